// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "kepler.h"

#include <cmath>
#include <optional>

#include "sign_change.h"

namespace orvendel::kepler {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kMillionKmPerAu = 149.597870700;
// The general precession in longitude, as the star chart carries the
// catalogue's J2000 longitudes to the date: 50.29" a year.
constexpr double kPrecessionDegPerDay = 50.29 / 3600.0 / 365.25;

// E. M. Standish, "Keplerian Elements for Approximate Positions of the Major
// Planets", JPL Solar System Dynamics (ssd.jpl.nasa.gov, files
// p_elem_t1.txt and p_elem_t2.txt): a, e, I, L, long. peri., long. node,
// then their rates per century, as the tables print them.
constexpr MeanElements kEarthModern{1.00000261, 0.01671123,  -0.00001531, 100.46457166,   102.93768193, 0.0,
                                    0.00000562, -0.00004392, -0.01294668, 35999.37244981, 0.32327364,   0.0};
constexpr MeanElements kMarsModern{1.52371034, 0.09339410, 1.84969142,  -4.55343205,    -23.94362959, 49.55953891,
                                   0.00001847, 0.00007882, -0.00813131, 19140.30268499, 0.44441088,   -0.29257343};
constexpr MeanElements kEarthLong{1.00000018,  0.01673163,  -0.00054346, 100.46691572,   102.93005885, -5.11260389,
                                  -0.00000003, -0.00003661, -0.01337178, 35999.37306329, 0.31795260,   -0.24123856};
constexpr MeanElements kMarsLong{1.52371243, 0.09336511, 1.85181869,  -4.56813164,    -23.91744784, 49.71320984,
                                 0.00000097, 0.00009149, -0.00724757, 19140.29934243, 0.45223625,   -0.26852431};

double Wrapped(double radians) { return std::remainder(radians, 2 * std::numbers::pi); }

}  // namespace

const MeanElements& ElementsOf(Body body, Table table) {
    if (table == Table::Modern) return body == Body::Earth ? kEarthModern : kMarsModern;
    return body == Body::Earth ? kEarthLong : kMarsLong;
}

double Orbit::meanAnomaly() const { return Wrapped(meanLongitude - perihelion); }

Vec3 Orbit::InPlane(double anomaly, double distance) const {
    // From the ascending node along the orbit, then tilted about the line of nodes.
    const double u = perihelion - node + anomaly;
    const double cu = std::cos(u), su = std::sin(u), cn = std::cos(node), sn = std::sin(node);
    const double ci = std::cos(inclination), si = std::sin(inclination);
    return {distance * (cn * cu - sn * su * ci), distance * (sn * cu + cn * su * ci), distance * su * si};
}

Orbit OrbitAt(Body body, double jdTt, Table table, double inclinationFactor) {
    const MeanElements& m = ElementsOf(body, table);
    const double t = (jdTt - kJ2000) / kDaysPerCentury;
    Orbit o;
    o.a = m.a + m.aRate * t;
    o.e = m.e + m.eRate * t;
    o.inclination = (m.inclination + m.inclinationRate * t) * kDegree * inclinationFactor;
    o.node = (m.node + m.nodeRate * t) * kDegree;
    o.perihelion = (m.perihelion + m.perihelionRate * t) * kDegree;
    o.meanLongitude = (m.meanLongitude + m.meanLongitudeRate * t) * kDegree;
    o.meanMotion = (m.meanLongitudeRate - m.perihelionRate) * kDegree / kDaysPerCentury;
    return o;
}

double EccentricAnomaly(double meanAnomaly, double e) {
    const double m = Wrapped(meanAnomaly);
    // From M + e sin M, Newton converges in a handful of steps for a
    // planet's eccentricity; a step under 1e-12 ends it. The count bounds
    // it for any e below 1.
    double ecc = e < 0.8 ? m + e * std::sin(m) : std::numbers::pi * (m < 0 ? -1 : 1);
    for (int i = 0; i < 50; ++i) {
        const double step = (ecc - e * std::sin(ecc) - m) / (1 - e * std::cos(ecc));
        ecc -= step;
        if (std::abs(step) < 1e-13) break;
    }
    return ecc;
}

double TrueAnomaly(double meanAnomaly, double e) {
    const double ecc = EccentricAnomaly(meanAnomaly, e);
    return 2 * std::atan2(std::sqrt(1 + e) * std::sin(ecc / 2), std::sqrt(1 - e) * std::cos(ecc / 2));
}

State StateOn(const Orbit& o) {
    const double ecc = EccentricAnomaly(o.meanAnomaly(), o.e);
    const double b = std::sqrt(1 - o.e * o.e);
    // In the orbit's plane, x towards perihelion; the rate of E from dM/dt.
    const double x = o.a * (std::cos(ecc) - o.e), y = o.a * b * std::sin(ecc);
    const double eRate = o.meanMotion / (1 - o.e * std::cos(ecc));
    const double vx = -o.a * std::sin(ecc) * eRate, vy = o.a * b * std::cos(ecc) * eRate;
    // InPlane turns a vector given by its angle from perihelion and length.
    const auto turned = [&o](double px, double py) { return o.InPlane(std::atan2(py, px), std::hypot(px, py)); };
    return {turned(x, y), turned(vx, vy)};
}

State KeplerSky::Earth(double jdTt) const { return StateOn(OrbitAt(Body::Earth, jdTt, table_)); }
State KeplerSky::Mars(double jdTt) const { return StateOn(OrbitAt(Body::Mars, jdTt, table_, factor_)); }

KeplerSky::Seen KeplerSky::MarsFromEarth(double jdTt) const {
    const State e = Earth(jdTt), m = Mars(jdTt);
    const Vec3 at = m.position - e.position, v = m.velocity - e.velocity;
    const SkyPlace place = DirectionOf(at);
    return {real::LongitudeOfDate(place.longitude, jdTt), place.latitude, LongitudeRateOf(at, v) + kPrecessionDegPerDay,
            at.norm()};
}

LessonSight LessonSightOn(double jdTt) {
    const KeplerSky sky(kLessonTable);
    const State e = sky.Earth(jdTt), m = sky.Mars(jdTt);
    const Vec3 at = m.position - e.position;
    return {DirectionOf(at).longitude, LongitudeRateOf(at, m.velocity - e.velocity), at.norm()};
}

namespace {

// The apparent longitude brought next to Mars' mean longitude, which grows
// steadily: the two never lie 180 degrees apart (the planet's true place
// is within 11 degrees of its mean one, the apparent within 42 of that).
double Unwrapped(double jd) {
    const double mean = OrbitAt(Body::Mars, jd, kLessonTable).meanLongitude / kDegree;
    return mean + std::remainder(LessonSightOn(jd).longitude - mean, 360.0);
}

}  // namespace

double LessonTurnDeg(double start, double jdTt) { return Unwrapped(jdTt) - Unwrapped(start); }

namespace {

double DateOf(double start, std::int64_t day) { return start + static_cast<double>(day); }

// What tells the events apart on a date, from one place of each planet:
// whether Mars moves back, and its longitude less the Sun's on the
// ecliptic of J2000, in degrees (-180, 180]: 0 at conjunction, +-180 at
// opposition.
struct DayLook {
    bool back;
    double fromSun;
};

DayLook LookOn(double jd) {
    const KeplerSky sky(kLessonTable);
    const State e = sky.Earth(jd), m = sky.Mars(jd);
    const Vec3 at = m.position - e.position;
    return {LongitudeRateOf(at, m.velocity - e.velocity) < 0,
            std::remainder(DirectionOf(at).longitude - DirectionOf(-1.0 * e.position).longitude, 360.0)};
}

// What happened between two days a day apart: a station, an opposition,
// a conjunction, or nothing.
std::optional<SkyEventKind> Between(const DayLook& before, const DayLook& after) {
    if (before.back != after.back) return after.back ? SkyEventKind::StationRetrograde : SkyEventKind::StationDirect;
    // Mars falls back from the Sun by under 1.4 degrees a day: a sign
    // change near 0 is a conjunction, one across +-180 an opposition.
    if ((before.fromSun < 0) != (after.fromSun < 0))
        return std::abs(before.fromSun) < 90 ? SkyEventKind::Conjunction : SkyEventKind::Opposition;
    return std::nullopt;
}

constexpr int kEventReach = 1000;

}  // namespace

SkyEvent LessonEventFrom(double start, std::int64_t day, int direction) {
    const std::int64_t d = direction < 0 ? -1 : 1;
    // Each day is looked at once: the day shared by two pairs in a row is
    // carried from one to the next.
    DayLook carried = LookOn(DateOf(start, d > 0 ? day : day - 1));
    for (std::int64_t n = 1; n <= kEventReach; ++n) {
        const std::int64_t at = day + d * n;
        // The event of a day is the one between it and the day before.
        const DayLook next = LookOn(DateOf(start, d > 0 ? at : at - 1));
        const auto kind = d > 0 ? Between(carried, next) : Between(next, carried);
        if (kind) return {static_cast<long double>(at), *kind};
        carried = next;
    }
    return {static_cast<long double>(day + d * kEventReach), SkyEventKind::Opposition};
}

LessonMotion LessonMotionOn(double start, std::int64_t day) {
    const auto back = [&](std::int64_t d) { return LessonSightOn(DateOf(start, d)).rate < 0; };
    if (!back(day)) return {false, 0, 0};
    // A retrograde span lasts 60 to 81 days: both ends are found within 100.
    std::int64_t first = day, last = day;
    while (day - first < 100 && back(first - 1)) --first;
    while (last - day < 100 && back(last + 1)) ++last;
    return {true, static_cast<int>(day - first + 1), static_cast<int>(last - first + 1)};
}

std::vector<real::Apparition> KeplerSky::Apparitions(double jdFrom, double jdTo) const {
    // Mars' longitude less the Sun's, less 180 degrees: 0 at opposition. The
    // Sun is seen from Earth where Earth is seen from the Sun, turned round.
    const auto opposition = [this](double t) {
        const SkyPlace sun = DirectionOf(-1.0 * Earth(t).position);
        return std::remainder(MarsFromEarth(t).longitude - real::LongitudeOfDate(sun.longitude, t) - 180.0, 360.0);
    };
    const auto rate = [this](double t) { return MarsFromEarth(t).rate; };
    std::vector<real::Apparition> found;
    // The angle from the Sun always shrinks, by 0.2 to 1.4 degrees a day:
    // a step of 10 days never passes over an opposition.
    double t0 = jdFrom, o0 = opposition(t0);
    while (t0 < jdTo) {
        const double t1 = std::min(t0 + 10.0, jdTo), o1 = opposition(t1);
        if ((o0 < 0) != (o1 < 0) && std::abs(o0) < 90) {
            real::Apparition a{real::SignChangeBetween(opposition, t0, t1), 0, 0, 0, 0};
            // The stations fall 30 to 45 days either side.
            double r0 = rate(a.opposition - 60);
            for (double s = a.opposition - 60; s < a.opposition + 60; s += 1) {
                const double r1 = rate(s + 1);
                if (r0 >= 0 && r1 < 0) a.stationRetrograde = real::SignChangeBetween(rate, s, s + 1);
                if (r0 < 0 && r1 >= 0) a.stationDirect = real::SignChangeBetween(rate, s, s + 1);
                r0 = r1;
            }
            if (a.stationRetrograde != 0 && a.stationDirect != 0) {
                a.loopDegrees = std::abs(std::remainder(
                    MarsFromEarth(a.stationRetrograde).longitude - MarsFromEarth(a.stationDirect).longitude, 360.0));
                a.distanceAtOpposition = MarsFromEarth(a.opposition).distance * kMillionKmPerAu;
                found.push_back(a);
            }
        }
        t0 = t1;
        o0 = o1;
    }
    return found;
}

}  // namespace orvendel::kepler
