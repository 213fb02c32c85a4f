// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky's three views, each one routine on any painter: Mars' path
// against the stars (ecliptic longitude growing to the left, as on a chart
// facing south), the orbits seen from above the ecliptic to scale, and the
// longitude against time with the retrograde span.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <cmath>
#include <vector>

#include "real_period.h"

class QPainter;

struct SkyAtlas;

struct RealSkyPicture {
    const orvendel::real::Period* period = nullptr;
    int cursor = 0;  // the day shown, from the period's first
    // Where everything is at the instant shown: the cursor's day at noon,
    // or an event's own time.
    orvendel::real::DaySample at{};
    const std::vector<orvendel::real::Star>* stars = nullptr;
    const SkyAtlas* atlas = nullptr;  // the constellations, when loaded
    // Latitude drawn this many times larger than longitude; 1: one scale.
    double latitudeStretch = 1;
    // The constellations' names in English rather than French.
    bool englishNames = false;
    QString planetName = QStringLiteral("Mars");  // in the user's language
    // The path drawn from the period's first day to this one only, its
    // events and dates with it (an animation's path growing night by
    // night); all of it when negative.
    int pathUpTo = -1;
};

// Degrees of longitude across the path chart, the same for every period of
// a planet: each fits the widest period shown around the retrograde's
// middle in 2016-2035 with room to spare (for Mars, 260 days that cover
// 71.9 degrees in 2035), so that two loops can be compared by eye.
inline constexpr double kChartLongitudeSpan = 80;
double ChartLongitudeSpan(orvendel::real::Planet planet);
// Days shown each side of the retrograde's middle: the span and room for
// the motion before and after it.
int DaysAround(orvendel::real::Planet planet);

// Where the path view puts a longitude (unwrapped, degrees) and a latitude.
struct SkyPathLayout {
    QRectF plot;
    double lowLon, highLon, lowLat, highLat;
    double xOf(double lon) const { return plot.right() - (lon - lowLon) / (highLon - lowLon) * plot.width(); }
    double yOf(double lat) const { return plot.bottom() - (lat - lowLat) / (highLat - lowLat) * plot.height(); }
    double lonOf(double x) const { return lowLon + (plot.right() - x) / plot.width() * (highLon - lowLon); }
    double latOf(double y) const { return lowLat + (plot.bottom() - y) / plot.height() * (highLat - lowLat); }
    double pixelsPerDegreeLon() const { return plot.width() / (highLon - lowLon); }
    double pixelsPerDegreeLat() const { return plot.height() / (highLat - lowLat); }
};

// Mars' longitude day by day, unwrapped from the first day's.
std::vector<double> UnwrappedLongitudes(const orvendel::real::Period& period);
// A longitude unwrapped as the period's days are, at jdTt (unwrapped: what
// UnwrappedLongitudes gave).
double UnwrappedNear(const orvendel::real::Period& period, const std::vector<double>& unwrapped, double jdTt,
                     double longitude);
double UnwrappedLongitudeAt(const orvendel::real::Period& period, const std::vector<double>& unwrapped, double jdTt);

// The chart's rectangle in degrees: kChartLongitudeSpan across, centred on
// the period's path (on the instant shown when the path is wider), and in
// latitude the same scale centred on the ecliptic, or stretch times larger
// centred on the path.
SkyPathLayout LayoutSkyPath(const QRectF& area, const RealSkyPicture& picture);
// The chart's frame and its axes: longitudes below, growing to the left,
// latitudes on the left, each in degrees with its name, on a night sky's
// colours; latitudeTitle names the latitudes' scale.
void PaintSkyAxes(QPainter& p, const QRectF& area, const SkyPathLayout& layout, const QString& latitudeTitle);
// Returns where each label went, none touching another. A label of a mark
// (an event's disc, a dated dot, a star, the edge the path leaves by)
// stands within kLabelReach of it, and one farther than kLabelNear has a
// line back to it.
inline constexpr double kLabelNear = 8, kLabelReach = 48;
struct PlacedLabel {
    QString text;
    QRectF rect;
    QPointF mark{NAN, NAN};  // what it names; NaN for a constellation's, which names a region
    bool leader = false;     // drawn with a line back to its mark
};
std::vector<PlacedLabel> PaintSkyPath(QPainter& p, const QRectF& area, const RealSkyPicture& picture);
void PaintRealOrbits(QPainter& p, const QRectF& area, const RealSkyPicture& picture);
// Where the retrograde span's length goes in the longitude plot: centred at
// the top of its shade, or beside the cursor's line at cursorX where that
// would cross it, and inside the plot.
QRectF SpanLabelBox(const QRectF& shade, double cursorX, const QRectF& plot, double width);
void PaintRealLongitude(QPainter& p, const QRectF& area, const RealSkyPicture& picture);

namespace real_colours {
inline const QColor kNight{18, 22, 44};
inline const QColor kPath{255, 150, 60};
inline const QColor kStation{120, 220, 255};
inline const QColor kOpposition{255, 70, 70};
inline const QColor kCursor{255, 255, 140};
}  // namespace real_colours
