// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "orbit_model.h"

#include <cmath>

#include "extended.h"

namespace orvendel {

const long double EarthDayAngle = detail::FromExtendedBits(0x3FF9, 0x8CEC18F99BB58958ULL);
const long double MarsDayAngle = detail::FromExtendedBits(0x3FF8, 0x95D864568C6A64C4ULL);

namespace {

MarkerPos Place(double angle, long double radius) {
    const long double a = angle;
    return {RoundToPixel(std::cos(a) * radius + CentreOffset),
            RoundToPixel(std::sin(a) * radius + CentreOffset)};
}

double Advance(double angle, std::int32_t n, long double dayAngle) {
    return static_cast<double>(static_cast<long double>(n) * dayAngle + static_cast<long double>(angle));
}

}  // namespace

// lrint rounds in the current rounding mode, which is to nearest, ties to
// even, unless something changed it; nothing in this program does. (nearbyint
// gives the same result but saves and restores the whole floating-point
// environment on every call, which costs more than the sine.)
std::int32_t RoundToPixel(long double v) { return static_cast<std::int32_t>(std::lrint(v)); }

void OrbitModel::AdvanceDays(std::int32_t n) {
    EarthAngle = Advance(EarthAngle, n, EarthDayAngle);
    MarsAngle = Advance(MarsAngle, n, MarsDayAngle);
}

MarkerPos OrbitModel::EarthMarker() const { return Place(EarthAngle, EarthOrbitRadius); }

MarkerPos OrbitModel::MarsMarker() const { return Place(MarsAngle, MarsOrbitRadius); }

GeoOffset OffsetBetween(MarkerPos earth, MarkerPos mars) {
    return {mars.Left - earth.Left, mars.Top - earth.Top};
}

}  // namespace orvendel
