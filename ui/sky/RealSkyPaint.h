// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky's three views, each one routine on any painter: Mars' path
// against the stars (ecliptic longitude growing to the left, as on a chart
// facing south), the orbits seen from above the ecliptic to scale, and the
// longitude against time with the retrograde span.
#pragma once

#include <QColor>
#include <QRectF>
#include <vector>

#include "real_period.h"

class QDateTime;
class QPainter;

// A TT instant as a date and time in the user's time zone.
QDateTime RealLocalTime(double jdTt);

struct RealSkyPicture {
    const orvendel::real::Period* period = nullptr;
    int cursor = 0;  // the day shown, from the period's first
    const std::vector<orvendel::real::Star>* stars = nullptr;
    const std::vector<orvendel::real::ZodiacSegment>* zodiac = nullptr;
};

// Where the path view puts a longitude (unwrapped, degrees) and a latitude.
struct SkyPathLayout {
    QRectF plot;
    double lowLon, highLon, lowLat, highLat;
    double xOf(double lon) const { return plot.right() - (lon - lowLon) / (highLon - lowLon) * plot.width(); }
    double yOf(double lat) const { return plot.bottom() - (lat - lowLat) / (highLat - lowLat) * plot.height(); }
};

// Mars' longitude day by day, unwrapped from the first day's.
std::vector<double> UnwrappedMarsLongitudes(const orvendel::real::Period& period);
// Mars' longitude at jdTt (an event's time), unwrapped as the period's
// days are (unwrapped: what UnwrappedMarsLongitudes gave).
double UnwrappedMarsLongitudeAt(const orvendel::real::Period& period, const std::vector<double>& unwrapped, double jdTt);

SkyPathLayout LayoutSkyPath(const QRectF& area, const orvendel::real::Period& period);
void PaintSkyPath(QPainter& p, const QRectF& area, const RealSkyPicture& picture);
void PaintRealOrbits(QPainter& p, const QRectF& area, const RealSkyPicture& picture);
void PaintRealLongitude(QPainter& p, const QRectF& area, const RealSkyPicture& picture);

namespace real_colours {
inline const QColor kNight{18, 22, 44};
inline const QColor kPath{255, 150, 60};
inline const QColor kStation{120, 220, 255};
inline const QColor kOpposition{255, 70, 70};
}  // namespace real_colours
