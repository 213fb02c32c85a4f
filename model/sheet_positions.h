// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The simultaneous positions of Earth and Mars that a worksheet hands out,
// numbered 1..n as the pupils write T1..Tn and M1..Mn: either at equal
// steps around an opposition, or the points placed by hand. Each keeps the
// model's angles of its day, from which the sheet draws both planets round
// the Sun and Mars seen from Earth, and the offset the window's markers
// would show, from which the readout's distance comes.
#pragma once

#include <cstdint>
#include <vector>

#include "orbit_model.h"
#include "trace_record.h"

namespace orvendel {

// A sheet shows from 15 to 25 positions: enough to see the loop and keep
// the labels apart. At equal steps they cover about 160 days, twice the
// retrograde span, centred on the opposition.
inline constexpr int kSheetLeastPositions = 15;
inline constexpr int kSheetMostPositions = 25;
inline constexpr int kSheetDefaultStep = 10;
inline constexpr int kSheetLongestStep = 30;
inline constexpr double kSheetSpanDays = 160;

// A point of the plane in the views' pixels, y growing downwards.
struct PlanePoint {
    double x, y;
};

struct SheetPosition {
    std::int64_t number;  // 1..n on the sheet
    std::int64_t placed;  // a point placed by hand: its number on the screen; else 0
    std::int64_t day;
    double earthAngle, marsAngle;  // the model's angles that day
    GeoOffset markers;             // Mars' marker minus Earth's, as the window places them
};

struct SheetPositions {
    std::vector<SheetPosition> positions;
    std::int32_t step = 0;          // days between positions; 0 for points placed by hand
    std::int64_t placedCount = 0;   // the points placed by hand, taken or not
    long double opposition = 0;     // the opposition they are about: the one nearest their middle
};

// Every step days (1..30) around the next opposition whose loop is not
// over on day: the first after day 0 with its last position on or after
// day, so that a lesson in the middle of a loop gets that loop. Days 700
// to 860 for a fresh lesson, every 10 days.
SheetPositions EvenSheetPositions(std::int64_t day, std::int32_t step);

// The points placed by hand since the trace was cleared, in the order they
// were placed; of more than 25, the 25 in a row whose middle day is
// nearest an opposition. Empty when none was placed.
SheetPositions HandSheetPositions(const TraceRecord& trace);

// Where the planets stand round the Sun, and Mars seen from Earth, from
// the exact angles (not rounded to pixels).
PlanePoint EarthFromSun(double earthAngle);
PlanePoint MarsFromSun(double marsAngle);
PlanePoint MarsFromEarth(double earthAngle, double marsAngle);
// On a fractional day of the continuous model.
PlanePoint MarsFromEarthOn(long double day);

// The direction of p from the origin, in degrees [0, 360) from the x axis
// in the sense the planets turn (clockwise on the screen and the sheet, y
// growing downwards), as the CSV's angle is counted.
double DirectionDeg(PlanePoint p);

}  // namespace orvendel
