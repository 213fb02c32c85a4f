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

// Before the label draws its text, the rectangles of the paint in its
// background brush, as Qt's automatic fill paints them.
bool LabelBackground::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        auto* label = static_cast<QLabel*>(watched);
        QPainter p(label);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const QBrush brush = label->palette().brush(label->backgroundRole());
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) p.fillRect(r, brush);
    }
    return false;
}
