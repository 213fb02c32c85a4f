// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The events of a planet's real cycle, from its apparent place and the
// Sun's: stepping a day at a time, a quantity whose sign changes between
// two days brackets an event, which bisection then pins down.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "ephemeris.h"
#include "sign_change.h"

namespace orvendel::real {

namespace {

constexpr double kRadian = std::numbers::pi / 180.0;

// Half the span, in days, of the centred difference that gives the rate at
// which the angle from the Sun widens. Its own error, the span squared times
// the angle's third derivative, is far below what a greatest elongation, a
// flat maximum, can be timed to.
constexpr double kHalfSpan = 0.01;

// The angle from b to a in longitude, in degrees in (-180, 180].
double Towards(double a, double b) { return std::remainder(a - b, 360.0); }

// The rate in apparent longitude, degrees a day: the library's speed. It is
// smooth at the stations, and departs from the slope of the longitudes
// themselves (their centred difference over a fiftieth of a day) by at most
// 0.012"/day for Saturn, whose rate changes by only 0.002 degrees a day each
// day there: a station found from it lies within 0.85 minute of where the
// longitude turns round (1900-2100), within a quarter of a minute for the
// other planets. One call a day, where the slope would take two.
double Rate(Planet planet, double t) { return Geocentric(planet, t).speed; }

// The planet's longitude less the Sun's, in (-180, 180]: 0 at conjunction,
// 180 at opposition, positive east of the Sun.
double LongitudeFromSun(Planet planet, double t) { return Towards(Geocentric(planet, t).longitude, Sun(t).longitude); }

// Degrees a day by which the angle from the Sun widens.
double Widening(Planet planet, double t) {
    return (AngleFromSun(planet, t + kHalfSpan) - AngleFromSun(planet, t - kHalfSpan)) / (2 * kHalfSpan);
}


bool SignChanges(double a, double b) { return (a < 0) != (b < 0); }

}  // namespace

double AngleFromSun(Planet planet, double jdTt) {
    const Apparent p = Geocentric(planet, jdTt), s = Sun(jdTt);
    const auto unit = [](const Apparent& a, double v[3]) {
        v[0] = std::cos(a.latitude * kRadian) * std::cos(a.longitude * kRadian);
        v[1] = std::cos(a.latitude * kRadian) * std::sin(a.longitude * kRadian);
        v[2] = std::sin(a.latitude * kRadian);
    };
    double u[3], w[3];
    unit(p, u);
    unit(s, w);
    // atan2 of the cross and dot products keeps its precision at every angle.
    const double cross = std::hypot(u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]);
    const double dot = u[0] * w[0] + u[1] * w[1] + u[2] * w[2];
    return std::atan2(cross, dot) / kRadian;
}

std::vector<RealEvent> EventsBetween(Planet planet, double jdFrom, double jdTo) {
    const bool inner = IsInner(planet);
    const auto rate = [planet](double t) { return Rate(planet, t); };
    const auto conjunction = [planet](double t) { return LongitudeFromSun(planet, t); };
    const auto opposition = [planet](double t) { return Towards(LongitudeFromSun(planet, t), 180.0); };
    const auto widening = [planet](double t) { return Widening(planet, t); };
    // What each day is looked at for; an inner planet never comes near
    // opposition, an outer one has no greatest elongation.
    struct Day {
        double rate, conjunction, opposition, widening;
    };
    const auto day = [&](double t) {
        return Day{rate(t), conjunction(t), inner ? 0.0 : opposition(t), inner ? widening(t) : 0.0};
    };

    std::vector<RealEvent> events;
    double t0 = jdFrom;
    Day d0 = day(t0);
    while (t0 < jdTo) {
        const double t1 = std::min(t0 + 1.0, jdTo);
        const Day d1 = day(t1);
        if (SignChanges(d0.rate, d1.rate))
            events.push_back({SignChangeBetween(rate, t0, t1), d0.rate > 0 ? SkyEventKind::StationRetrograde : SkyEventKind::StationDirect});
        // A change of sign across a small value, not the jump at +-180.
        if (SignChanges(d0.conjunction, d1.conjunction) && std::abs(d0.conjunction) < 90) {
            const double t = SignChangeBetween(conjunction, t0, t1);
            // An inner planet passes between Earth and the Sun in the middle
            // of its retrograde arc, and behind the Sun in direct motion.
            const SkyEventKind kind = !inner          ? SkyEventKind::Conjunction
                                      : rate(t) < 0 ? SkyEventKind::InferiorConjunction
                                                    : SkyEventKind::SuperiorConjunction;
            events.push_back({t, kind});
        }
        if (!inner && SignChanges(d0.opposition, d1.opposition) && std::abs(d0.opposition) < 90)
            events.push_back({SignChangeBetween(opposition, t0, t1), SkyEventKind::Opposition});
        // The angle stops widening at its greatest; it stops narrowing near a
        // conjunction, which is found above.
        if (inner && d0.widening >= 0 && d1.widening < 0) {
            const double t = SignChangeBetween(widening, t0, t1);
            events.push_back({t, conjunction(t) > 0 ? SkyEventKind::GreatestElongationEast : SkyEventKind::GreatestElongationWest});
        }
        t0 = t1;
        d0 = d1;
    }
    std::erase_if(events, [&](const RealEvent& e) { return e.jdTt < jdFrom || e.jdTt >= jdTo; });
    std::sort(events.begin(), events.end(), [](const RealEvent& a, const RealEvent& b) { return a.jdTt < b.jdTt; });
    return events;
}

std::vector<RealEvent> EventsBetween(double jdFrom, double jdTo) { return EventsBetween(Planet::Mars, jdFrom, jdTo); }

}  // namespace orvendel::real
