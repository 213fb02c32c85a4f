// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The numbers of the points placed by hand, written beside their marks, so
// a worksheet can ask how many days lie between point 4 and point 9. On
// screen a layer over the geocentric view shows them when the user asks;
// pictures, files and paper always carry them, through the same routine.
// Near a station the points stand 2 or 3 pixels apart: each number is set
// beside its point, away from the loop, clear of every other number and
// every cross, with a thin leader where it had to move off; a number that
// finds no room is left out.
#pragma once

#include <QRectF>
#include <vector>

#include "trace_record.h"

class QFont;
class QPainter;

// Where a point's number goes.
struct PlacedNumber {
    std::int64_t number;
    QPointF point;  // the cross's centre
    QRectF box;     // the number's text
    bool leader;    // set off from the point, with a line to it
};

// The numbers of marks placed in bounds, in font; origin: where offset
// (0, 0) falls. Those that find no room are not in the list.
std::vector<PlacedNumber> PlaceMarkNumbers(const std::vector<orvendel::TraceMark>& marks, QPointF origin,
                                           const QRectF& bounds, const QFont& font);
// Writes them, as placed, in the painter's coordinates, pixels high (the
// area's 10; larger on a projection, for the back of a room).
void PaintMarkNumbers(QPainter& p, const std::vector<orvendel::TraceMark>& marks, QPointF origin, const QRectF& bounds,
                      int pixels = 10);

// The marks with their offsets enlarged zoom times, to the nearest unit:
// where a view enlarged round Earth shows them.
std::vector<orvendel::TraceMark> MarksEnlarged(std::vector<orvendel::TraceMark> marks, double zoom);

// The area's layer of the numbers, when the user asks for them.
class MarkNumbersLayer {
public:
    // origin: the geocentric origin in the painter's coordinates; bounds:
    // the part the numbers may take; pixels: their size. False when
    // nothing changed.
    bool setMarks(std::vector<orvendel::TraceMark> marks, QPointF origin, const QRectF& bounds, int pixels = 10);
    void paint(QPainter& p) const;

private:
    std::vector<orvendel::TraceMark> marks_;
    QPointF origin_;
    QRectF bounds_;
    int pixels_ = 10;
};
