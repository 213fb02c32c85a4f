// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TShape.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

// Only the circle is painted: with no background of its own, the corners
// show what lies below.
TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::setBrushColor(const QColor& c) {
    if (c == brushColor_) return;
    brushColor_ = c;
    cache_ = QPixmap();
    update();
}

void TShape::setBrushClear(bool clear) {
    if (clear == brushClear_) return;
    brushClear_ = clear;
    cache_ = QPixmap();
    update();
}

QRect TShape::CircleRect(QSize size) {
    const int side = std::min(size.width(), size.height());
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

// The circle is drawn once into a pixmap at the screen's pixel ratio and
// copied from there: a marker passing over an orbit repaints a few pixels of
// it at every tick, and rasterising a whole 300 px circle for them would
// cost more than the rest of the repaint.
// Drawn onto a vector device (a PDF, an SVG, paper), the circle is drawn
// there directly, so it stays a circle at any zoom.
void TShape::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (p.paintEngine()->type() != QPaintEngine::Raster) {
        PaintCircle(p, rect(), brushColor_, brushClear_);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    if (cache_.isNull() || cache_.deviceIndependentSize() != QSizeF(size()) || cache_.devicePixelRatio() != dpr) {
        cache_ = QPixmap((QSizeF(size()) * dpr).toSize());
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(Qt::transparent);
        QPainter c(&cache_);
        DrawCircle(c, size(), brushColor_, brushClear_);
    }
    for (const QRect& r : event->region()) p.drawPixmap(r, cache_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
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
