// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TImage.h"

#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QImage& picture) {
    if (picture.isNull()) return clearPicture();
    picture_ = picture;
    update();
}

void TImage::clearPicture() {
    if (picture_.isNull()) return;
    picture_ = QImage();
    update();  // what lies below shows again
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
