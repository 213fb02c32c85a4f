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
    for (const QRect& r : event->region()) p.drawPixmap(r, cache_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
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
