// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Where the projection window puts the two views: both at one scale, as
// large as the window allows, side by side under a band with the day and
// the distance. Everything is laid out in units: one unit is one of the
// area's pixels, drawn unit window pixels large, so that the area's own
// paint routines, marks and text draw here enlarged, for the back of a room.
// The geocentric view can be enlarged further round a point of its own.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "AreaViewport.h"
#include "trace_record.h"

// How the geocentric view is enlarged: by factor, with the offset centre
// (area pixels, y downwards) in the middle of the view.
struct GeoZoom {
    static constexpr double kMax = 20;
    double factor = 1;
    QPointF centre;
    bool operator==(const GeoZoom&) const = default;
};

struct ProjectionLayout {
    QSizeF window;         // the window's size, in its pixels
    double unit = 1;       // window pixels a unit
    QRectF header;         // the day and the distance, in window pixels
    QRectF helio, geo;     // the two views, in units
    QPointF sun;           // the Sun, the orbits' centre, in units
    QPointF earth;         // where the geocentric axes cross, in units
    double zoom = 1;       // the geocentric view's enlargement

    // A point of the area's heliocentric view, and a geocentric offset, in units.
    QPointF helioAt(QPointF areaPoint) const;
    QPointF geoAt(QPointF offset) const { return earth + offset * zoom; }
    // The geocentric offset under a point of the window (its pixels):
    // geoAt's inverse, in the area's pixels.
    QPointF offsetAt(QPointF windowPoint) const { return (windowPoint / unit - earth) / zoom; }
};

// The orbits' centre in the area's pixels: where the markers turn round.
inline constexpr QPointF kOrbitCentre = AreaViewport::kOrbitCentre;

ProjectionLayout LayoutFor(QSizeF window, const GeoZoom& zoom);

// The enlargement that frames the trace's marks in the geocentric view with
// a margin; the whole view when there are fewer than two. The marks are
// replayed, not kept: a long trace holds millions.
GeoZoom FrameMarks(const orvendel::TraceRecord& trace, QSizeF window);

// zoom enlarged by factor round the window point at, which stays put.
GeoZoom ZoomedAt(const GeoZoom& zoom, QSizeF window, QPointF at, double factor);
