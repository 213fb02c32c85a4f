// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Two planets on circular, concentric orbits round the Sun, advanced one
// simulated day at a time, and the pixel positions of their markers; or,
// for a lesson run on the real orbits, the same two planets on Kepler's
// ellipses (kepler.h), their markers at a fixed scale.
#pragma once

#include <cstdint>

namespace orvendel {

// Top-left corner of a 9 x 9 planet marker, in window client pixels.
struct MarkerPos {
    std::int32_t Left;
    std::int32_t Top;
};

// Mars' marker position minus Earth's, in pixels, y growing downwards.
struct GeoOffset {
    std::int32_t dx;
    std::int32_t dy;
};

// Advance per simulated day, as 80-bit extended values (periods of 365.25
// and 687 days).
extern const long double EarthDayAngle;
extern const long double MarsDayAngle;

inline constexpr long double EarthOrbitRadius = 100.0L;
inline constexpr long double MarsOrbitRadius = 150.0L;
inline constexpr long double CentreOffset = 200.0L;
inline constexpr std::int32_t MarkerSize = 9;

// Kepler's ellipses drawn in the area: 90 px to the AU, round the same Sun
// as the circles. The farthest Mars can be from Earth, Earth's aphelion
// and Mars' opposite (1.017 + 1.666 AU), is then 242 px, inside every
// mark's reach (kFarthestOffset) and the geocentric band of stars; Mars'
// aphelion, 150 px from the Sun, is where the circle of Mars stands.
inline constexpr long double KeplerPixelsPerAu = 90.0L;
inline constexpr long double MillionKmPerAu = 149.597870700L;  // the IAU's astronomical unit
// The dates a lesson on the ellipses may start from (Julian dates, TT):
// 1600-01-01 to 2200-01-01, inside the mean elements' long fit (3000 BC to
// AD 3000) with eight centuries of the lesson after them; past its end the
// elements go on as their rates say, slowly losing the real sky.
inline constexpr double KeplerFirstStart = 2305447.5;
inline constexpr double KeplerLastStart = 2524593.5;

struct OrbitModel {
    double EarthAngle = 0.0;
    double MarsAngle = 0.0;
    // The circles while KeplerStart is 0. Otherwise Earth and Mars on
    // Kepler's ellipses: the Julian date (TT) of the lesson's day 0 and the
    // one the model stands on, a whole number of days after it; the angles
    // then stay 0.
    double KeplerStart = 0.0;
    double KeplerDate = 0.0;

    // Moves both planets on by n days; the angles only ever grow.
    void AdvanceDays(std::int32_t n);
    MarkerPos EarthMarker() const;
    MarkerPos MarsMarker() const;

    bool Kepler() const { return KeplerStart != 0.0; }
    // The same model on its day 0: the circles' starting line, or the
    // ellipses on their first date.
    OrbitModel DayZero() const { return {0.0, 0.0, KeplerStart, KeplerStart}; }
};

// The model on Kepler's ellipses whose day 0 is the Julian date start (TT).
inline OrbitModel KeplerModelFrom(double start) { return {0.0, 0.0, start, start}; }

// Rounds a pixel coordinate to the nearest integer, ties to even.
std::int32_t RoundToPixel(long double v);

// The offset between two markers as placed (after rounding).
GeoOffset OffsetBetween(MarkerPos earth, MarkerPos mars);

// The offset between the markers of a model taken day after day along a
// run (its angles growing), bit for bit as OffsetBetween(EarthMarker(),
// MarsMarker()) gives it, at a fraction of the cost: a replay of ten
// million days of the continuous trace no longer spends seconds in the
// 80-bit sines and cosines. Each planet's cosine and sine are carried from
// one angle to the next by a rotation in doubles, anchored afresh every 64
// angles; they then stand within 1e-13 of the true values, and a place
// within 1e-11 of a pixel coordinate. Only where that place falls within
// 1e-4 of a half pixel, where its rounding could go either way, is the
// marker computed as the model does.
// The ellipses have no such shortcut: their markers are computed each day.
class MarkerTrack {
public:
    GeoOffset Offset(const OrbitModel& model);

private:
    struct Circle {
        double angle = 0, cos = 1, sin = 0;  // the last angle, its cosine and sine
        double step = 0, stepCos = 1, stepSin = 0;
        int sinceAnchor = -1;  // rotations since the cosine and sine were computed; -1: none yet
        // The marker's place for angle, as the model gives it.
        MarkerPos place(double angle, long double radius);
    };
    Circle earth_, mars_;
};

}  // namespace orvendel
