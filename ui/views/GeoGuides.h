// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What a class also needs to see in the geocentric view, each shown on
// request: the Sun seen from Earth, where it stands on the day and its
// path round Earth over a year (in the geocentric frame the Sun goes round
// Earth, and Mars at opposition stands opposite it); Mars where it is
// today, even with no trace; and what the axes are, with a scale drawn as
// a length in millions of km. The axes keep the directions of the
// heliocentric view, pointing to the far stars: the geocentric view is the
// heliocentric one moved with Earth, never turned. Then the two older
// constructions of the same motion, seen from Earth: the epicycle carried
// on its deferent, and the Sun going round Earth with Mars round the Sun;
// with both, the parallelogram that shows them one sum in two orders.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QRegion>

#include "AreaViewport.h"
#include "Lesson.h"
#include "world_systems.h"

// What the guides show, in the view's coordinates.
struct GeoGuides {
    QPointF origin;            // Earth, where the axes cross
    QRectF view;               // the geocentric view
    bool sun = false, mars = false, names = false;
    bool epicycle = false, tycho = false;
    QPointF sunOffset;         // the Sun from Earth, in pixels, y downwards
    QPointF marsOffset;        // Mars from Earth
    // How many times the view enlarges the offsets: the discs, the text and
    // the strokes keep their size, the scale bar its length near 100 px.
    double zoom = 1;
    // The texts' size in pixels: the area's 10, larger on a projection so
    // that the back of the room reads them.
    int textPixels = 10;
    // The two vectors the constructions add, in the area's pixels: the
    // model's own once the markers stand where it puts them, the markers'
    // on the first picture, before the model first moved.
    orvendel::WorldSystems systems;

    bool any() const { return sun || mars || names || epicycle || tycho; }
};
// The guides of lesson, for the view with origin in view.
GeoGuides GeoGuidesOf(const Lesson& lesson, QPointF origin, const QRectF& view);
// As the viewport shows them: round its Earth, enlarged as it enlarges,
// their texts in its size.
GeoGuides GeoGuidesOf(const Lesson& lesson, const AreaViewport& viewport);

// Where each moving part may have pixels.
QRectF SunDiscArea(const GeoGuides& g);
QRectF MarsNowArea(const GeoGuides& g);

void PaintGeoGuides(QPainter& p, const GeoGuides& g);

// The area's layer of the guides, each when the user asks for it.
class GeoGuidesLayer {
public:
    // Returns what changed: the Sun's and Mars' old and new places, or the
    // whole view when a guide comes or goes.
    QRegion setGuides(const GeoGuides& g);
    const GeoGuides& guides() const { return guides_; }
    void paint(QPainter& p) const { PaintGeoGuides(p, guides_); }

private:
    GeoGuides guides_;
};
