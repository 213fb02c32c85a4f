// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The views of Kepler's model, each one routine on any painter: the two
// ellipses seen from the north of the ecliptic, to scale, with perihelion
// and aphelion; Mars' path round Earth through one opposition's loop, seen
// from above as the main window's geocentric view shows it, at a scale
// given so that two loops compare; and the retrograde spans of every
// opposition of 1900-2100 against Mars' distance at opposition, Kepler's
// model beside the real sky's and the circular model's 74 days.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "kepler.h"
#include "real_period.h"

class LabelPlacer;
class QPainter;

struct KeplerOrbitsPicture {
    orvendel::kepler::Orbit earth, mars;  // the elements on the date shown
    orvendel::Vec3 earthAt, marsAt;       // where the two planets are then
    QString when;                          // the date, in words
};
KeplerOrbitsPicture KeplerOrbitsOn(double jdTt);
void PaintKeplerOrbits(QPainter& p, const QRectF& area, const KeplerOrbitsPicture& picture);

struct KeplerLoopPicture {
    orvendel::real::Apparition apparition{};
    double first = 0;                    // TT of the first day
    std::vector<orvendel::Vec3> offsets;  // Mars less Earth, a day apart, AU
    QString when;                         // "opposition du 27 juillet 2018"
};
// The days either side of the opposition.
KeplerLoopPicture KeplerLoopAround(const orvendel::real::Apparition& apparition, int daysAround);
// AU across the loop's view, for the widest of those to be shown together.
double LoopReach(const std::vector<const KeplerLoopPicture*>& loops);
void PaintKeplerLoop(QPainter& p, const QRectF& area, const KeplerLoopPicture& picture, double reach);

struct SpansPicture {
    std::vector<orvendel::real::Apparition> kepler, real;
    double circularDays = 0;  // the main window's span
};
void PaintSpansPlot(QPainter& p, const QRectF& area, const SpansPicture& picture);
