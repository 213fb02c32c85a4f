// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Places in the window's area that several parts of the program share, in
// the area's own pixels.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <cmath>
#include <numbers>

namespace area {

// Where the geocentric axes cross: a mark for offset (dx, dy) goes at
// GeoOrigin + (dx, dy), on the same scale as the heliocentric view.
inline constexpr QPoint GeoOrigin{640, 268};
// The area of the geocentric view that Image1 covers and "Copier" takes.
inline constexpr QRect GeoViewRect{368, 0, 537, 537};
// Where the mark for offset (dx, dy) goes in that view's own pixels, the
// trace layer's.
inline constexpr QPoint GeoMarkInView(int dx, int dy) { return GeoOrigin + QPoint(dx, dy) - GeoViewRect.topLeft(); }
// The heliocentric view on paper: the orbits, the title and the readout,
// without the buttons above them.
inline constexpr QRect HelioPrintRect{0, 44, 368, 426};
// The geocentric view on paper: the view and its title.
inline constexpr QRect GeoPrintRect{368, 0, 537, 592};

// Angles on the screen as the model turns its planets: in degrees,
// clockwise from the x axis, since y grows downwards (Qt's QLineF::angle,
// fromPolar and drawArc count them the other way). The point at angle deg
// and distance r from centre, and the angle of the direction from a to b.
inline QPointF AtScreenAngle(QPointF centre, double r, double deg) {
    const double rad = deg * std::numbers::pi / 180;
    return centre + QPointF(std::cos(rad), std::sin(rad)) * r;
}
inline double ScreenAngleOf(QPointF a, QPointF b) {
    const double deg = std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / std::numbers::pi;
    return deg < 0 ? deg + 360 : deg;
}

}  // namespace area
