// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TShape.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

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

QRect TShape::circleRect() const {
    const int side = std::min(width(), height());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

// The circle is drawn once into a pixmap at the screen's pixel ratio and
// copied from there: a marker passing over an orbit repaints a few pixels of
// it at every tick, and rasterising a whole 300 px circle for them would
// cost more than the rest of the repaint.
// Drawn onto a vector device (a PDF, an SVG, paper), the circle is drawn
// there directly, so it stays a circle at any zoom.
void TShape::paintEvent(QPaintEvent* event) {
    // A marker passing over an orbit repaints a square of the orbit's shape
    // well inside its circle too: nothing of the circle is there.
    QVarLengthArray<QRect, 8> reached;
    for (const QRect& r : event->region())
        if (reaches(r)) reached.append(r);
    if (reached.isEmpty()) return;
    QPainter p(this);
    if (p.paintEngine()->type() != QPaintEngine::Raster) {
        p.setRenderHint(QPainter::Antialiasing);  // for previews of the page; a PDF's reader smooths its own
        drawCircle(p);
        return;
    }
    const qreal dpr = devicePixelRatioF();
    if (cache_.isNull() || cache_.deviceIndependentSize() != QSizeF(size()) || cache_.devicePixelRatio() != dpr) {
        cache_ = QPixmap((QSizeF(size()) * dpr).toSize());
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(Qt::transparent);
        QPainter c(&cache_);
        drawCircle(c);
    }
    for (const QRect& r : reached) p.drawPixmap(r, cache_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

// Whether r may hold a pixel of the circle, two pixels to spare: of its
// outline alone, for a circle with no brush.
bool TShape::reaches(const QRect& r) const {
    const QRectF c(circleRect());
    const QPointF centre = c.center();
    const qreal radius = c.width() / 2, spare = 2;
    const QRectF pixels(r);
    const qreal nearX = std::clamp(centre.x(), pixels.left(), pixels.right()) - centre.x();
    const qreal nearY = std::clamp(centre.y(), pixels.top(), pixels.bottom()) - centre.y();
    if (std::hypot(nearX, nearY) > radius + spare) return false;
    if (!brushClear_) return true;
    const qreal farX = std::max(std::abs(pixels.left() - centre.x()), std::abs(pixels.right() - centre.x()));
    const qreal farY = std::max(std::abs(pixels.top() - centre.y()), std::abs(pixels.bottom() - centre.y()));
    return std::hypot(farX, farY) >= radius - spare;
}

void TShape::drawCircle(QPainter& c) const {
    c.setPen(QPen(Qt::black, 1));
    c.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(brushColor_));
    // An aliased 1 px outline of rect (x, y, s - 1, s - 1) covers s pixels.
    c.drawEllipse(circleRect().adjusted(0, 0, -1, -1));
}

void TShape::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown();
}

void TShape::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown();
}
