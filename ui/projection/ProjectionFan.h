// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The fan of lines of sight in the projection, both views at once, drawn
// as the area draws it, enlarged; with the geocentric view enlarged round
// another point than Earth, each line's star is reached by its parallel
// from the band's centre, as today's line's is.
#pragma once

#include <QRectF>
#include <cstdint>
#include <vector>

#include "Lesson.h"
#include "ProjectionLayout.h"
#include "SightLayer.h"

class QPainter;

// In units (the painter scaled to one of the area's pixels); each view's
// band as the projection draws it; geoTitle: the geocentric view's name,
// which no number covers.
void PaintProjectionFan(QPainter& p, const ProjectionLayout& l, const Lesson& lesson, const SightLayer::Band& helioBand,
                        const SightLayer::Band& geoBand, const QRectF& geoTitle);

// What the fan shows, to know when the picture must be drawn again: each
// line's number and day, and whether the band is the fan's to draw.
std::vector<std::int64_t> ProjectionFanShown(const Lesson& lesson);
