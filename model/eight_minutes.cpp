// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "eight_minutes.h"

#include <cmath>

namespace orvendel::kepler {

namespace {

constexpr double kArcminutesPerRadian = 60.0 / kDegree;

double LongitudeOf(const Vec3& v) { return std::atan2(v.y, v.x); }
double Arcminutes(double radians) { return std::remainder(radians, 2 * std::numbers::pi) * kArcminutesPerRadian; }

Vec3 RealMars(double jdTt, real::Source source) {
    const real::Heliocentric h = real::TrueFromSunJ2000(real::Planet::Mars, jdTt, source);
    return {h.x, h.y, h.z};
}

Vec3 RealEarth(double jdTt, real::Source source) {
    const real::Heliocentric h = real::TrueEarthFromSunJ2000(jdTt, source);
    return {h.x, h.y, h.z};
}

template <typename Difference>
std::vector<TheoryErrors> Errors(double from, double to, double step, Difference difference) {
    std::vector<TheoryErrors> out;
    for (int i = 0;; ++i) {
        const double t = from + i * step;
        if (t > to + 1e-9) break;
        out.push_back({t, difference(Theory::Equant, t), difference(Theory::Ellipse, t), difference(Theory::Circle, t)});
    }
    return out;
}

}  // namespace

OrbitPlace EquantPlace(double meanAnomaly, double a, double e) {
    // Perihelion along +x: the centre at (-a e, 0), the equant at (-2 a e, 0).
    // Mars lies along the equant's ray at angle M, at the length t that puts
    // it on the circle: t^2 - 2 a e t cos M + a^2 e^2 - a^2 = 0.
    const double c = std::cos(meanAnomaly), s = std::sin(meanAnomaly);
    const double t = a * (e * c + std::sqrt(1 - e * e * s * s));
    const double x = -2 * a * e + t * c, y = t * s;
    return {std::atan2(y, x), std::hypot(x, y)};
}

Vec3 MarsByTheory(Theory theory, double jdTt, Table table) {
    const Orbit o = OrbitAt(Body::Mars, jdTt, table);
    switch (theory) {
        case Theory::Ellipse: return StateOn(o).position;
        case Theory::Equant: {
            const OrbitPlace p = EquantPlace(o.meanAnomaly(), o.a, o.e);
            return o.InPlane(p.anomaly, p.distance);
        }
        case Theory::Circle: return o.InPlane(o.meanAnomaly(), o.a);
    }
    return {};
}

double TheoryErrors::of(Theory theory) const {
    switch (theory) {
        case Theory::Equant: return equant;
        case Theory::Ellipse: return ellipse;
        case Theory::Circle: return circle;
    }
    return 0;
}

std::vector<TheoryErrors> HeliocentricErrors(double from, double to, double step, Table table, real::Source source) {
    return Errors(from, to, step, [&](Theory theory, double t) {
        return Arcminutes(LongitudeOf(MarsByTheory(theory, t, table)) - LongitudeOf(RealMars(t, source)));
    });
}

std::vector<TheoryErrors> GeocentricErrors(double from, double to, double step, Table table, real::Source source) {
    return Errors(from, to, step, [&](Theory theory, double t) {
        const Vec3 earth = RealEarth(t, source);
        return Arcminutes(LongitudeOf(MarsByTheory(theory, t, table) - earth) - LongitudeOf(RealMars(t, source) - earth));
    });
}

double LargestError(const std::vector<TheoryErrors>& errors, Theory theory) {
    double largest = 0;
    for (const TheoryErrors& e : errors)
        if (std::abs(e.of(theory)) > std::abs(largest)) largest = e.of(theory);
    return largest;
}

double MarsPerihelionNear(double jdTt, Table table) {
    // Two rounds: the mean anomaly's rate barely changes in a Mars year.
    double t = jdTt;
    for (int i = 0; i < 2; ++i) {
        const Orbit o = OrbitAt(Body::Mars, t, table);
        t -= o.meanAnomaly() / o.meanMotion;
    }
    return t;
}

double MarsYearDays(Table table) {
    const MeanElements& m = ElementsOf(Body::Mars, table);
    return 360.0 / ((m.meanLongitudeRate - m.perihelionRate) / 36525.0);
}

double TychoMarsYearStart() { return MarsPerihelionNear(2451545.0 - 410.5 * 365.25, Table::Long); }

}  // namespace orvendel::kepler
