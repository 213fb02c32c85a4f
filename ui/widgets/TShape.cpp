// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TShape.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

TShape::TShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }

void TShape::setBrushColor(const QColor& c) {
    if (c == brushColor_) return;
    brushColor_ = c;
    update();
}

void TShape::setBrushClear(bool clear) {
    if (clear == brushClear_) return;
    brushClear_ = clear;
    update();
}

QRect TShape::CircleRect(QSize size) {
    const int side = std::min(size.width(), size.height());
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

void TShape::DrawCircle(QPainter& c, QSize size, const QColor& brush, bool clear) {
    c.setPen(QPen(Qt::black, 1));
    c.setBrush(clear ? QBrush(Qt::NoBrush) : QBrush(brush));
    // An aliased 1 px outline of rect (x, y, s - 1, s - 1) covers s pixels.
    c.drawEllipse(CircleRect(size).adjusted(0, 0, -1, -1));
}

void TShape::PaintCircle(QPainter& p, const QRect& rect, const QColor& brush, bool clear) {
    p.save();
    p.translate(rect.topLeft());
    // For previews of the page; a PDF's reader smooths its own.
    if (p.paintEngine()->type() != QPaintEngine::Raster) p.setRenderHint(QPainter::Antialiasing);
    DrawCircle(p, rect.size(), brush, clear);
    p.restore();
}

void TShape::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown();
}

void TShape::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown();
}
