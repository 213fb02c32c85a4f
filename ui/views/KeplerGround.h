// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The heliocentric view's orbits for a lesson on Kepler's ellipses, drawn
// in place of the two circles: Earth's and Mars' ellipses on the lesson's
// day 0 (they turn by under half a degree a century: a lesson of decades
// moves them by less than a pixel, and the ground stays one picture), at the markers' scale round the same Sun, which stands at a
// focus of each. Mars' line of apsides goes through the Sun from its perihelion (1.38 AU) to its aphelion (1.67 AU), both marked
// and named, so that the class sees the orbit off centre.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include "orbit_model.h"

class QPainter;

// sun: the Sun's centre, where the markers' centres stand for a place at
// the origin; model: a model on the ellipses; namePixels: the names' size.
// ground: the view's colour, which the names' boxes veil the dashed line with.
void PaintKeplerGround(QPainter& p, const orvendel::OrbitModel& model, QPointF sun, int namePixels = 11,
                       const QColor& ground = QColor(240, 240, 240));

// Where the ground draws Mars' perihelion and aphelion, for the tests.
struct KeplerApsides {
    QPointF perihelion, aphelion;
};
KeplerApsides KeplerApsidesOf(const orvendel::OrbitModel& model, QPointF sun);
