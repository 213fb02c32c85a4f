// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "LabelBackground.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

void LabelBackground::Take(std::initializer_list<QLabel*> labels) {
    if (labels.size() == 0) return;
    auto* filter = new LabelBackground(*labels.begin());
    for (QLabel* l : labels) {
        if (!l->autoFillBackground()) continue;
        l->setAutoFillBackground(false);
        l->installEventFilter(filter);
    }
}

// The rectangles of the paint in the label's background brush.
void LabelBackground::Fill(QLabel& label, const QRegion& region) {
    QPainter p(&label);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QBrush brush = label.palette().brush(label.backgroundRole());
    for (const QRect& r : region) p.fillRect(r, brush);
}

// Before the label draws its text.
bool LabelBackground::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) Fill(*static_cast<QLabel*>(watched), static_cast<QPaintEvent*>(event)->region());
    return false;
}
