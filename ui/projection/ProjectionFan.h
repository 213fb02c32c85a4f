// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The fan of lines of sight in the projection, which the area's fan layers
// draw there enlarged, spans both views: the window draws it again whole
// when what it shows changes.
#pragma once

#include <cstdint>
#include <vector>

#include "Lesson.h"

// What the fan shows, to know when the picture must be drawn again: each
// line's number and day, and whether the band is the fan's to draw.
std::vector<std::int64_t> ProjectionFanShown(const Lesson& lesson);
