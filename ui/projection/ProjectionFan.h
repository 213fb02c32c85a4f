// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The fan of lines of sight in the projection, drawn as the area draws it,
// enlarged; with the geocentric view enlarged round
// another point than Earth, each line's star is reached by its parallel
// from the band's centre, as today's line's is.
#pragma once

#include <cstdint>
#include <vector>

#include "AreaViewport.h"
#include "Lesson.h"
#include "SightFan.h"

class QPainter;

// In units (the painter scaled to one of the area's pixels), one view's
// fan as the projection's viewport shows it; the geocentric one but what
// of it lies outside the window.
void PaintProjectionFan(QPainter& p, const Lesson& lesson, const AreaViewport& viewport, SightFanLayer::View view);

// What the fan shows, to know when the picture must be drawn again: each
// line's number and day, and whether the band is the fan's to draw.
std::vector<std::int64_t> ProjectionFanShown(const Lesson& lesson);
