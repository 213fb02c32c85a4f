// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Kepler's eight minutes, one routine on any painter: how far each theory
// of Mars' orbit puts Mars from where it really was, in longitude, over
// time. Two panels share the time axis: above, in degrees, the plain
// circle's error dwarfs the others; below, in minutes of arc, the circle
// with an equant leaves the band of Tycho's precision (2') where the
// ellipse stays inside it.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "eight_minutes.h"

class QPainter;

struct EightMinutesPicture {
    std::vector<orvendel::kepler::TheoryErrors> errors;
    bool geocentric = false;  // seen from Earth over years, else from the Sun over a Mars year
    QString title;
};

// Tycho's precision, minutes of arc either way.
inline constexpr double kTychoPrecisionArcmin = 2;

void PaintEightMinutes(QPainter& p, const QRectF& area, const EightMinutesPicture& picture);
