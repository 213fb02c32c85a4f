// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The other planets in the circular model, each view one routine on any
// painter: the heliocentric view (the Sun, Earth's orbit and the planet's,
// scaled to fit), the geocentric view (Earth fixed, the planet's positions
// relative to it traced day by day), with the line of sight to the very
// far stars, and the apparent longitude against the days. The screen is
// y down and the planets turn clockwise, as in the main window.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "planet_model.h"

class QPainter;

struct PlanetsPicture {
    const orvendel::PlanetModel* model = nullptr;
    QString name;  // "Vénus"
    double day = 0;
    // The planet's positions relative to Earth on the days traced, in the
    // model's unit of distance.
    const std::vector<QPointF>* trace = nullptr;
    bool sight = false;
};

// Pixels a unit of distance in each view: the heliocentric one fits the
// wider orbit, the geocentric one the farthest the planet gets from Earth.
double HelioScale(const QRectF& area, const orvendel::PlanetModel& model);
double GeoScale(const QRectF& area, const orvendel::PlanetModel& model);

void PaintPlanetsHelio(QPainter& p, const QRectF& area, const PlanetsPicture& picture);
void PaintPlanetsGeo(QPainter& p, const QRectF& area, const PlanetsPicture& picture);
// The apparent longitude over the synodic period that ends on the day
// shown, the retrograde spans shaded.
void PaintPlanetsLongitude(QPainter& p, const QRectF& area, const PlanetsPicture& picture);

// "trop près du Soleil pour être vue" while an inner planet goes back: its
// retrograde happens by the Sun, lost in its light; empty otherwise.
QString HiddenBySunText(const PlanetsPicture& picture);

namespace planets_colours {
inline const QColor kEarth{128, 128, 255};
inline const QColor kPlanet{255, 0, 0};
inline const QColor kTrace{255, 0, 0};
inline const QColor kSun{255, 255, 0};
}  // namespace planets_colours
