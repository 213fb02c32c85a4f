// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "ProjectionLayout.h"

#include <algorithm>
#include <cmath>

#include "AreaScene.h"

namespace {

// What each view must hold round its centre, in the area's pixels: the
// heliocentric band of far stars (162) and its name; the geocentric band
// (262) and its name.
constexpr double kHelioHalf = 190, kGeoHalf = 285;
// The band at the top, for the day and the distance, and the gaps.
constexpr double kHeaderShare = 0.12, kGapShare = 0.015;

}  // namespace

QPointF ProjectionLayout::helioAt(QPointF areaPoint) const { return sun + (areaPoint - kOrbitCentre); }

ProjectionLayout LayoutFor(QSizeF window, const GeoZoom& zoom) {
    ProjectionLayout l;
    l.window = window;
    const double w = std::max(1.0, window.width()), h = std::max(1.0, window.height());
    const double gap = kGapShare * std::min(w, h);
    l.header = QRectF(gap, 0, w - 2 * gap, kHeaderShare * h);
    const double bodyTop = l.header.bottom(), bodyHeight = h - bodyTop - gap;
    l.unit = std::max(0.05, std::min((w - 3 * gap) / (2 * (kHelioHalf + kGeoHalf)), bodyHeight / (2 * kGeoHalf)));
    const double u = l.unit;
    // The pair in the middle of the window, each view in the middle of the body's height.
    const double pair = 2 * (kHelioHalf + kGeoHalf) * u + gap;
    const double left = (w - pair) / 2, midY = bodyTop + bodyHeight / 2;
    l.helio = QRectF(left / u, midY / u - kHelioHalf, 2 * kHelioHalf, 2 * kHelioHalf);
    l.geo = QRectF((left + gap) / u + 2 * kHelioHalf, midY / u - kGeoHalf, 2 * kGeoHalf, 2 * kGeoHalf);
    l.sun = l.helio.center();
    l.zoom = std::clamp(zoom.factor, 1.0, GeoZoom::kMax);
    l.earth = l.geo.center() - zoom.centre * l.zoom;
    return l;
}

GeoZoom FrameMarks(const orvendel::TraceRecord& trace, QSizeF window) {
    if (trace.MarkCount() < 2) return {};
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool first = true;
    trace.Replay([&](const orvendel::TraceMark& m) {
        x0 = first ? m.offset.dx : std::min<double>(x0, m.offset.dx);
        x1 = first ? m.offset.dx : std::max<double>(x1, m.offset.dx);
        y0 = first ? m.offset.dy : std::min<double>(y0, m.offset.dy);
        y1 = first ? m.offset.dy : std::max<double>(y1, m.offset.dy);
        first = false;
        return true;
    });
    const ProjectionLayout l = LayoutFor(window, {});
    // The marks' box fills 80 % of the view, less room round it for the
    // numbers, whose size does not change with the enlargement; and its
    // corners stay inside the band of far stars, so that the stars never
    // lie among the points.
    constexpr double kNumbers = 20;
    const double span = std::max({x1 - x0, y1 - y0, 1.0});
    const double halfDiagonal = std::max(std::hypot(x1 - x0, y1 - y0) / 2, 0.5);
    GeoZoom z;
    z.factor = std::clamp(std::min((0.8 * l.geo.width() - 2 * kNumbers) / span,
                                   (AreaScene::kGeoBandInner - kNumbers - 4) / halfDiagonal),
                          1.0, GeoZoom::kMax);
    if (z.factor == 1) return {};  // too large to enlarge: the whole view, Earth in the middle
    z.centre = QPointF((x0 + x1) / 2, (y0 + y1) / 2);
    return z;
}

GeoZoom ZoomedAt(const GeoZoom& zoom, QSizeF window, QPointF at, double factor) {
    const ProjectionLayout l = LayoutFor(window, zoom);
    const QPointF atUnits = at / l.unit;
    const QPointF offsetAt = (atUnits - l.earth) / l.zoom;  // the offset under the pointer
    GeoZoom z;
    z.factor = std::clamp(l.zoom * factor, 1.0, GeoZoom::kMax);
    if (z.factor == 1) return {};  // the whole view, Earth in the middle
    // Keep offsetAt under the pointer: geo.centre - centre * f + offsetAt * f = atUnits.
    z.centre = offsetAt - (atUnits - l.geo.center()) / z.factor;
    return z;
}
