// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "PictureView.h"

#include <QPainter>

PictureView::PictureView(const QString& name, const QString& description, QSize minimum, QWidget* parent) : QWidget(parent) {
    // Qt need not erase the background first, since paintEvent fills the whole rectangle with the
    // palette's window colour before the routine draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(minimum);
    setAccessibleName(name);
    setAccessibleDescription(description);
}

void PictureView::setPaint(Paint paint) {
    paint_ = std::move(paint);
    update();
}

void PictureView::paintInto(QPainter& p, const QRectF& area) const {
    // With no routine set nothing is drawn, and the background is filled only by paintEvent, so a
    // caller painting elsewhere gets the routine's drawing alone.
    if (paint_) paint_(p, area);
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    paintInto(p, rect());
}
