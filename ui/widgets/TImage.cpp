// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TImage.h"

#include <QPaintEvent>
#include <QPainter>

// While it holds no picture it has nothing to paint and takes no paint:
// the marks of the trace, below it, are repainted at every tick.
TImage::TImage(QWidget* parent) : QWidget(parent) { setUpdatesEnabled(false); }

void TImage::setPicture(const QImage& picture) {
    if (picture.isNull()) return clearPicture();
    picture_ = picture;
    setUpdatesEnabled(true);
    update();
}

void TImage::clearPicture() {
    if (picture_.isNull()) return;
    picture_ = QImage();
    setUpdatesEnabled(false);
    // What lies below shows again, painted by the parent.
    if (QWidget* parent = parentWidget())
        parent->update(geometry());
    else
        update();
}

void TImage::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) return;
    QRegion visible = event->region();
    for (const QWidget* w : coveredBy_)
        if (w->isVisible() && w->parentWidget() == parentWidget())
            visible -= QRegion(w->geometry().translated(-pos()));
    QPainter p(this);
    p.setClipRegion(visible);
    p.drawImage(QPoint(0, 0), picture_);
}
