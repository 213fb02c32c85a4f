// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Two planets on circular, concentric orbits round the Sun, advanced one
// simulated day at a time, and the pixel positions of their markers.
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

struct OrbitModel {
    double EarthAngle = 0.0;
    double MarsAngle = 0.0;

    // Moves both planets on by n days; the angles only ever grow.
    void AdvanceDays(std::int32_t n);
    MarkerPos EarthMarker() const;
    MarkerPos MarsMarker() const;
};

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
