// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A place in space, in astronomical units (or any one unit), on the axes of
// the ecliptic: x towards longitude 0, y towards longitude 90 degrees, z
// towards the north of Earth's orbital plane; and the direction in which
// one place is seen from another, as ecliptic longitude and latitude.
#pragma once

#include <cmath>
#include <numbers>

namespace orvendel {

struct Vec3 {
    double x = 0, y = 0, z = 0;
    friend Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator*(double k, const Vec3& a) { return {k * a.x, k * a.y, k * a.z}; }
    double norm() const { return std::hypot(x, y, z); }
};

inline constexpr double kDegree = std::numbers::pi / 180.0;

// Ecliptic longitude in [0, 360) and latitude, degrees, of a direction.
struct SkyPlace {
    double longitude = 0, latitude = 0;
};
inline SkyPlace DirectionOf(const Vec3& v) {
    double lon = std::atan2(v.y, v.x) / kDegree;
    if (lon < 0) lon += 360.0;
    if (lon >= 360.0) lon -= 360.0;
    return {lon, std::atan2(v.z, std::hypot(v.x, v.y)) / kDegree};
}

// The rate of change of a direction's longitude, degrees a day, from the
// place's velocity (units a day): the turning of its projection on the
// ecliptic.
inline double LongitudeRateOf(const Vec3& at, const Vec3& velocity) {
    return (at.x * velocity.y - at.y * velocity.x) / (at.x * at.x + at.y * at.y) / kDegree;
}

}  // namespace orvendel
