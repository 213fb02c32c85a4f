// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "orbit_model.h"

#include <cmath>

#include "extended.h"
#include "kepler.h"

namespace orvendel {

const long double EarthDayAngle = detail::FromExtendedBits(0x3FF9, 0x8CEC18F99BB58958ULL);
const long double MarsDayAngle = detail::FromExtendedBits(0x3FF8, 0x95D864568C6A64C4ULL);

namespace {

MarkerPos Place(double angle, long double radius) {
    const long double a = angle;
    return {RoundToPixel(std::cos(a) * radius + CentreOffset),
            RoundToPixel(std::sin(a) * radius + CentreOffset)};
}

// A planet's place on the ellipses, projected on the ecliptic, at the
// area's scale: x to the right along the equinox's direction, y down, so
// that longitudes grow clockwise on the screen as the circles' angles do.
MarkerPos KeplerPlace(kepler::Body body, double jd) {
    const Vec3 p = kepler::StateOn(kepler::OrbitAt(body, jd, kepler::kLessonTable)).position;
    return {RoundToPixel(static_cast<long double>(p.x) * KeplerPixelsPerAu + CentreOffset),
            RoundToPixel(static_cast<long double>(p.y) * KeplerPixelsPerAu + CentreOffset)};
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
    if (Kepler()) {
        KeplerDate += n;  // whole days on a date of x.5: exact
        return;
    }
    EarthAngle = Advance(EarthAngle, n, EarthDayAngle);
    MarsAngle = Advance(MarsAngle, n, MarsDayAngle);
}

MarkerPos OrbitModel::EarthMarker() const {
    return Kepler() ? KeplerPlace(kepler::Body::Earth, KeplerDate) : Place(EarthAngle, EarthOrbitRadius);
}

MarkerPos OrbitModel::MarsMarker() const {
    return Kepler() ? KeplerPlace(kepler::Body::Mars, KeplerDate) : Place(MarsAngle, MarsOrbitRadius);
}

GeoOffset OffsetBetween(MarkerPos earth, MarkerPos mars) {
    return {mars.Left - earth.Left, mars.Top - earth.Top};
}

namespace {

constexpr int kAnchorEvery = 64;
// How near a half pixel a place computed in doubles may fall before its
// rounding is left to the model's own 80-bit computation: ten million times
// the error the doubles can have.
constexpr double kHalfPixelGuard = 1e-4;

// The pixel that v, a place computed in doubles (50 to 350), rounds to;
// or, too near a half pixel, the one exact(), the model's own rounding, gives.
template <class Exact>
std::int32_t Rounded(double v, Exact exact) {
    const auto below = static_cast<std::int32_t>(v);  // v is positive: its floor
    const double fraction = v - below;
    if (std::fabs(fraction - 0.5) < kHalfPixelGuard) return exact();
    return below + (fraction > 0.5);
}

}  // namespace

// The cosine and sine carried to the new angle, then rounded to pixels.
MarkerPos MarkerTrack::Circle::place(double to, long double radius) {
    if (sinceAnchor < 0 || sinceAnchor >= kAnchorEvery || !(to >= angle)) {
        cos = std::cos(to);
        sin = std::sin(to);
        sinceAnchor = 0;
    } else if (to != angle) {
        const double d = to - angle;
        if (d != step) {
            step = d;
            stepCos = std::cos(d);
            stepSin = std::sin(d);
        }
        const double c = cos * stepCos - sin * stepSin;
        sin = sin * stepCos + cos * stepSin;
        cos = c;
        ++sinceAnchor;
    }
    angle = to;
    const auto r = static_cast<double>(radius), centre = static_cast<double>(CentreOffset);
    return {Rounded(cos * r + centre, [&] { return Place(to, radius).Left; }),
            Rounded(sin * r + centre, [&] { return Place(to, radius).Top; })};
}

GeoOffset MarkerTrack::Offset(const OrbitModel& m) {
    if (m.Kepler()) return OffsetBetween(m.EarthMarker(), m.MarsMarker());
    return OffsetBetween(earth_.place(m.EarthAngle, EarthOrbitRadius), mars_.place(m.MarsAngle, MarsOrbitRadius));
}

}  // namespace orvendel
