// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The projection's picture: both views enlarged to fill a window for a
// class, from the lesson alone, drawn by the area's own layers in the
// projection's viewport (ProjectionViewport): the geocentric axes and the
// orbits, the Sun and Earth at the origin, the bands and the lines of
// sight, the fan, the planets, the marks, the numbers, the guides, the
// predictions and the axes that travel with Earth. What is the projection's
// own: the header with the day and the distance in large type, the white
// ground, the views' and the planets' names in its larger type, the ring
// round Mars while it waits (the area blinks its marker). It comes in
// layers so that a window can keep what stays (the still layer and the
// marks) in a picture and paint at each tick only what moves (the live
// layer):
// - still: the ground, the geocentric axes, the orbits, the Sun, Earth at
//   the geocentric origin, the names that stay, the bands of very far stars
//   when the line of sight is on;
// - marks: the area's cross for each mark of the trace;
// - live: the header; the area's layers that move, in the area's order
//   (the lines of sight, the fan, the planets, the numbers, the guides, the
//   predictions, the axes that travel with Earth); the planets' names and
//   Mars' ring.
// Every routine takes a painter in window pixels.
#pragma once

#include <QRect>
#include <QRegion>
#include <QString>

#include "AreaViewport.h"
#include "Lesson.h"
#include "ProjectionLayout.h"

class QPainter;

// The area's layers' viewport in the projection's layout: the
// heliocentric view at unit, the geocentric one at unit * zoom round earth,
// the texts large enough for the back of a room.
AreaViewport ProjectionViewport(const ProjectionLayout& l);

void PaintProjectionStill(QPainter& p, const ProjectionLayout& l, const Lesson& lesson);
void PaintProjectionMark(QPainter& p, const ProjectionLayout& l, orvendel::GeoOffset offset);
// exposed: the window pixels to paint, all when empty; the header's text is
// laid out only when they reach it.
void PaintProjectionLive(QPainter& p, const ProjectionLayout& l, const Lesson& lesson, const QRegion& exposed = {});
// The whole picture: the still layer, every mark, the live layer.
void PaintProjection(QPainter& p, const ProjectionLayout& l, const Lesson& lesson);

// The window pixels a mark covers.
QRect ProjectionMarkArea(const ProjectionLayout& l, orvendel::GeoOffset offset);
// The window pixels the live layer may cover, but the numbers (those
// change only with the points placed by hand) and the header's lines.
QRegion ProjectionLiveArea(const ProjectionLayout& l, const Lesson& lesson);
// The header's three lines: the day, the distance, the motion (while Mars
// waits, what a press on it gives).
struct ProjectionHeader {
    QString day, distance, motion;
};
ProjectionHeader ProjectionHeaderOf(const Lesson& lesson);
// The window pixels that change when the header's texts go from from to to.
QRegion ProjectionHeaderChange(const ProjectionLayout& l, const ProjectionHeader& from, const ProjectionHeader& to);

// Mars, where a press places its point, and how far from it a press may
// land: three markers' width, never less than 24 window pixels across.
struct MarsTarget {
    QPointF centre;  // window pixels
    double radius;
};
std::vector<MarsTarget> MarsTargets(const ProjectionLayout& l, const Lesson& lesson);
