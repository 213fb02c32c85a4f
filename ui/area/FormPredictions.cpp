// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// "Prévoir puis vérifier": a press in the geocentric view, while Mars waits
// to be placed, records where the class expects the point. The press on
// Mars that follows places it as ever; the views check the one against the
// other.
#include <QAction>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>

#include "AreaGeometry.h"
#include "TImage.h"
#include "TPaintBox.h"
#include "Unit1.h"

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress && Lesson_->shows(Lesson::View::Predictions)) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            const QPoint at = Image1->mapTo(ClientArea_, press->position().toPoint()) - area::GeoOrigin;
            PredictPoint({at.x(), at.y()});
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// One prediction for the point Mars waits to place: a second press moves it.
void TForm1::PredictPoint(orvendel::GeoOffset offset) {
    if (Lesson_->predict(offset) == Lesson::Predicted::NotWaiting)
        statusBar()->showMessage(tr("Pour prévoir : mode manuel, « Point suivant », puis un clic où sera le point"),
                                 kStatusMessageMs);
}
