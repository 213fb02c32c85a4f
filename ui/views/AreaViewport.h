// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Where the area's layers draw, and how large: the one thing a layer is
// handed besides a painter and the lesson. The painter's coordinates are
// units, one unit one of the area's pixels; the window's canvas, the files
// and the paper draw in the area's own viewport, where a unit is a pixel
// and every place is the area's; the projection draws both views enlarged
// at one scale (unit window pixels a unit), the heliocentric view moved to
// its own place and the geocentric one enlarged zoom times round a point
// of its own. Offsets are enlarged, never the strokes, the markers or the
// texts: those keep the area's size in units, the texts more where they
// would be too small to read from the back of a room.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QRegion>

#include "AreaGeometry.h"
#include "SightLayer.h"

struct AreaViewport {
    // The orbits' centre in the area's pixels: where the markers turn round.
    static constexpr QPointF kOrbitCentre{204.5, 204.5};

    // Window pixels a unit: the painter is scaled so by whoever draws.
    double unit = 1;
    // The heliocentric view: the orbits' centre at sun; helio, what its
    // layers may draw on.
    QPointF sun = kOrbitCentre;
    QRectF helio;
    // The geocentric view: offset (0, 0) at earth, offsets enlarged zoom
    // times; geo, the view; geoShown, the part of it a reader sees (the
    // guides and the predictions set their texts there).
    QPointF earth = area::GeoOrigin;
    double zoom = 1;
    QRectF geo, geoShown;
    // The whole picture; where the geocentric layers draw (the view, less
    // what stays readable under them); where the far stars' band is drawn
    // round each view, its name included.
    QRectF bounds;
    QRegion geoLayers;
    QRectF helioStars, geoStars;
    // The bands of very far stars round each view, and their names.
    SightLayer::Band helioBand, geoBand;
    // Where the fan's numbers may go in each view, and what they keep clear
    // of in the geocentric one beside the band's name (the area's legend,
    // the projection's view name).
    QRectF helioFan, geoFan, geoLabel;
    // The area's shapes (its markers, circles and axes) are drawn with an
    // aliased 1 px pen, which covers the pixels right of and below a line;
    // smoothed, as an enlarged viewport draws them, the same shapes stand
    // half a unit down and right, so that they cover the same units.
    bool smooth = false;
    // The least size of a text, in units; 0: the area's own sizes.
    int leastText = 0;
    // Every prediction numbered, not only the latest and the one waiting:
    // a class far from the screen cannot read the points' numbers beside them.
    bool numberEachPrediction = false;

    // The area's own, for the window's canvas, the files and the paper.
    static AreaViewport Area();

    QPointF helioAt(QPointF areaPoint) const { return sun == kOrbitCentre ? areaPoint : sun + (areaPoint - kOrbitCentre); }
    QPointF geoAt(QPointF offset) const { return earth + offset * zoom; }
    // Where the area's shapes of the heliocentric view go: moved with the
    // view, and half a unit when smoothed.
    QPointF helioShift() const { return sun - kOrbitCentre + (smooth ? QPointF(0.5, 0.5) : QPointF()); }
    // A text of the area's areaPixels, as this viewport sets it.
    int textPixels(int areaPixels) const { return areaPixels < leastText ? leastText : areaPixels; }
};
