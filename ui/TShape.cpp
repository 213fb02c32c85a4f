#include "TShape.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

// Only the circle is painted: with no background of its own, the corners
// show what lies below.
TShape::TShape(QWidget* parent) : QWidget(parent) {}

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

QRect TShape::circleRect() const {
    const int side = std::min(width(), height());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(brushColor_));
    // An aliased 1 px outline of rect (x, y, s - 1, s - 1) covers s pixels.
    p.drawEllipse(circleRect().adjusted(0, 0, -1, -1));
}

void TShape::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown();
}

void TShape::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown();
}
