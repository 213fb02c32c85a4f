// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The axes the window draws itself: the geocentric view's pair, and the
// small pair that travels with Earth.
#include <QPainter>

#include "Unit1.h"

namespace {

// The geocentric axes' two long lines, from (640, 468) to (640, 68) and from
// (440, 268) to (840, 268), as the pixels a 2 px square-capped pen covers,
// and their arrowheads, pointing up and right.
const QRect kVertical(QPoint(639, 67), QPoint(640, 468));
const QRect kHorizontal(QPoint(439, 267), QPoint(840, 268));
const QPoint kUp[] = {{640, 68}, {632, 80}, {648, 80}, {640, 68}};
const QPoint kRight[] = {{840, 268}, {828, 260}, {828, 276}, {840, 268}};
constexpr int kPen = 2;

}  // namespace

// The long lines are filled as rectangles: stroking 400 px lines through
// the rasteriser at every repaint of a mark would cost far more than the
// rest of the repaint.
void TForm1::FormPaint(QPainter& p) {
    p.fillRect(kVertical, Qt::black);
    p.fillRect(kHorizontal, Qt::black);
    p.setPen(QPen(Qt::black, kPen));
    p.drawPolyline(kUp, 4);
    p.drawPolyline(kRight, 4);
}

void TForm1::PaintBox1Paint(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    const QPoint vertical[] = {{72, 129}, {72, 1}, {66, 12}, {78, 12}, {72, 1}};
    const QPoint horizontal[] = {{1, 64}, {144, 64}, {133, 58}, {133, 70}, {144, 64}};
    p.drawPolyline(vertical, 5);
    p.drawPolyline(horizontal, 5);
}
