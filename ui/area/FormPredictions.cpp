// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// "Prévoir puis vérifier": a press in the geocentric view, while Mars waits
// to be placed, records where the class expects the point; so does the
// keyboard's cross, and a press in the projection's geocentric view. The
// press on Mars that follows places it as ever; the views check the one
// against the other.
#include <QAction>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>

#include "AreaGeometry.h"
#include "MainActions.h"
#include "PredictionCross.h"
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

void TForm1::ConnectPredictionKeys() {
    Cross_ = new PredictionCross(*Lesson_, this);
    // Over every layer of the geocentric view, shown only with the cross.
    connect(Cross_, &PredictionCross::changed, ClientArea_, [this] {
        ClientArea_->showCross(Cross_->shown() ? std::optional(Cross_->at()) : std::nullopt);
    });
    const MainActions& a = *Actions_;
    const QPoint steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (std::size_t i = 0; i < a.CrossMoves.size(); ++i)
        connect(a.CrossMoves[i], &QAction::triggered, Cross_, [this, d = steps[i]] { Cross_->move(d.x(), d.y()); });
    connect(a.CrossRecord, &QAction::triggered, this, [this] {
        if (const auto at = Cross_->take()) PredictPoint(*at);
    });
    connect(a.CrossCancel, &QAction::triggered, Cross_, &PredictionCross::hide);
    // The keys are the controls' own the rest of the time.
    const auto enable = [this] {
        for (QAction* move : Actions_->CrossMoves) move->setEnabled(Cross_->available());
        Actions_->CrossRecord->setEnabled(Cross_->shown());
        Actions_->CrossCancel->setEnabled(Cross_->shown());
    };
    connect(Lesson_, &Lesson::changed, this, enable);
    connect(Cross_, &PredictionCross::changed, this, enable);
    enable();
    // Wherever the focus is among the area's controls; not in the windows
    // beside this one, whose own lists and views take the arrows.
    QList<QAction*> keys(a.CrossMoves.begin(), a.CrossMoves.end());
    keys << a.CrossRecord << a.CrossCancel;
    centralWidget()->addActions(keys);
}

ProjectionWindow::Input TForm1::ProjectionInput() {
    QList<QAction*> keys(Actions_->CrossMoves.begin(), Actions_->CrossMoves.end());
    keys << Actions_->CrossRecord << Actions_->CrossCancel;
    return {Actions_->PlaceMars, [this](orvendel::GeoOffset at) { PredictPoint(at); }, Cross_, keys};
}
