// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What the tilt's views show, made from the model alone: the 260 days
// around one opposition, in the main window's circular model with Mars'
// orbit tilted or on Kepler's ellipses, the points to number, the
// stations and the opposition, and the moment shown.
#pragma once

#include <cstdint>
#include <vector>

#include "TiltPaint.h"
#include "tilt.h"

// A point placed by hand in the main window: its number and its day.
struct MarkDay {
    std::int64_t number, day;
    friend bool operator==(const MarkDay&, const MarkDay&) = default;
};

// Days shown either side of the opposition: as many as the real sky's
// chart shows, so that the two can be laid side by side.
inline constexpr int kTiltDaysAround = 130;

// The circular model round its opposition of settings.anchorDay; the marks
// of that period are the dots, numbered as in the main window, and without
// any a dot every 10 days. now: the model's day shown.
TiltPicture CircularTiltPicture(const orvendel::TiltSettings& settings, const std::vector<MarkDay>& marks, double now);
// Kepler's model round the opposition of oppositionJd (TT), the real
// inclination times factor, a dot every 10 days with its date.
TiltPicture KeplerTiltPicture(double factor, double oppositionJd, double nowJd);

// The oppositions a class can lay the strip beside, 2016-2035: their
// instants (TT) and where Mars stood in the sky. From the real sky, or
// from Kepler's model (within a day and a few hundredths of a degree of
// it) when the ephemeris files are missing.
struct TiltOpposition {
    double jdTt;
    double longitude;
};
const std::vector<TiltOpposition>& TiltOppositions();
