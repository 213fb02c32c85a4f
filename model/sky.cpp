// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "sky.h"

#include <cmath>
#include <numbers>

#include "kepler.h"

namespace orvendel {

// The geometry. With Earth at radius a and angle E = wE t, Mars at radius b
// and angle M = wM t, Mars seen from Earth lies along D = M - E:
//   D = (b cos M - a cos E, b sin M - a sin E),  longitude L = atan2(Dy, Dx).
// Its rate is dL/dt = (Dx Dy' - Dy Dx') / |D|^2, whose numerator reduces to
//   N(phi) = b^2 wM + a^2 wE - a b (wE + wM) cos(phi),   phi = E - M,
// the synodic angle, which grows at wS = wE - wM from 0 at day 0.
// So Mars moves backwards exactly while cos(phi) > c0, with
//   c0 = (b^2 wM + a^2 wE) / (a b (wE + wM)),
// and the events of cycle k (period P = 2 pi / wS) fall on
//   opposition          t = k P                 (phi = 0: Earth between Sun and Mars)
//   conjunction         t = (k + 1/2) P         (phi = pi: the Sun between them)
//   station-retrograde  t = k P - arccos(c0) / wS
//   station-directe     t = k P + arccos(c0) / wS
// With a = 100, b = 150, wE = 2 pi / 365.25, wM = 2 pi / 687:
//   wS = 0.0080567 rad/day, P = 779.881 days, c0 = 0.955928, arccos(c0) = 0.297993 rad,
//   arccos(c0) / wS = 36.987 days: a retrograde span of 73.975 days.

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr double kDegrees = 180.0 / std::numbers::pi;

long double SynodicSpeed() { return EarthDayAngle - MarsDayAngle; }

}  // namespace

const SynodicCycle& Cycle() {
    static const SynodicCycle c = [] {
        const long double a = EarthOrbitRadius, b = MarsOrbitRadius;
        const long double c0 = (b * b * MarsDayAngle + a * a * EarthDayAngle) / (a * b * (EarthDayAngle + MarsDayAngle));
        return SynodicCycle{2 * kPi / SynodicSpeed(), std::acos(c0) / SynodicSpeed()};
    }();
    return c;
}

double ApparentLongitudeDeg(double earthAngle, double marsAngle) {
    const long double e = earthAngle, m = marsAngle;
    const long double dx = MarsOrbitRadius * std::cos(m) - EarthOrbitRadius * std::cos(e);
    const long double dy = MarsOrbitRadius * std::sin(m) - EarthOrbitRadius * std::sin(e);
    double deg = static_cast<double>(std::atan2(dy, dx)) * kDegrees;
    if (deg < 0) deg += 360.0;
    return deg >= 360.0 ? 0.0 : deg;
}

double ApparentLongitudeDeg(const OrbitModel& m) {
    if (m.Kepler()) return kepler::LessonSightOn(m.KeplerDate).longitude;
    return ApparentLongitudeDeg(m.EarthAngle, m.MarsAngle);
}

bool IsRetrograde(const OrbitModel& m) {
    if (m.Kepler()) return kepler::LessonSightOn(m.KeplerDate).rate < 0;
    return LongitudeRateDegPerDay(m.EarthAngle, m.MarsAngle) < 0;
}

double LongitudeRateDegPerDay(double earthAngle, double marsAngle) {
    const long double a = EarthOrbitRadius, b = MarsOrbitRadius;
    const long double phi = static_cast<long double>(earthAngle) - static_cast<long double>(marsAngle);
    const long double numerator = b * b * MarsDayAngle + a * a * EarthDayAngle - a * b * (EarthDayAngle + MarsDayAngle) * std::cos(phi);
    const long double distance2 = a * a + b * b - 2 * a * b * std::cos(phi);
    return static_cast<double>(numerator / distance2) * kDegrees;
}

double UnwrappedLongitudeDeg(long double day) {
    return UnwrappedLongitudeDeg(static_cast<double>(EarthDayAngle * day), static_cast<double>(MarsDayAngle * day));
}

double UnwrappedLongitudeDeg(double e, double m) {
    // Mars' heliocentric angle grows steadily; its apparent longitude stays
    // within arcsin(a / b) of it, so the difference, brought into
    // (-180, 180], unwraps the longitude. Doubles are ample for a curve
    // (1e-9 degree at day 300,000) and cost a fraction of extended sines.
    const double a = static_cast<double>(EarthOrbitRadius), b = static_cast<double>(MarsOrbitRadius);
    const double apparent = std::atan2(b * std::sin(m) - a * std::sin(e), b * std::cos(m) - a * std::cos(e));
    return (m + std::remainder(apparent - m, 2 * std::numbers::pi)) * kDegrees;
}

std::string_view EventKindName(SkyEventKind kind) {
    switch (kind) {
        case SkyEventKind::Opposition: return "opposition";
        case SkyEventKind::Conjunction: return "conjonction";
        case SkyEventKind::StationRetrograde: return "station-retrograde";
        case SkyEventKind::StationDirect: return "station-directe";
        case SkyEventKind::InferiorConjunction: return "conjonction-inferieure";
        case SkyEventKind::SuperiorConjunction: return "conjonction-superieure";
        case SkyEventKind::GreatestElongationEast: return "elongation-maximale-est";
        case SkyEventKind::GreatestElongationWest: return "elongation-maximale-ouest";
    }
    return "";
}

namespace {

// The four events of cycle k, in order of day.
void CycleEvents(long double k, SkyEvent out[4]) {
    const SynodicCycle& c = Cycle();
    out[0] = {k * c.period - c.stationOffset, SkyEventKind::StationRetrograde};
    out[1] = {k * c.period, SkyEventKind::Opposition};
    out[2] = {k * c.period + c.stationOffset, SkyEventKind::StationDirect};
    out[3] = {(k + 0.5L) * c.period, SkyEventKind::Conjunction};
}

}  // namespace

std::vector<SkyEvent> EventsBetween(long double from, long double to) {
    std::vector<SkyEvent> events;
    if (!(from <= to)) return events;
    const SynodicCycle& c = Cycle();
    // Cycle k spans (k P - offset) to (k + 1/2) P.
    for (long double k = std::floor(from / c.period); k * c.period - c.stationOffset <= to; k += 1) {
        SkyEvent e[4];
        CycleEvents(k, e);
        for (const SkyEvent& ev : e)
            if (ev.day >= from && ev.day <= to) events.push_back(ev);
    }
    return events;
}

void VisitFirstEvents(std::int64_t n, const std::function<bool(const SkyEvent&)>& visit) {
    std::int64_t found = 0;
    for (long double k = 0; found < n; k += 1) {
        SkyEvent e[4];
        CycleEvents(k, e);
        for (const SkyEvent& ev : e)
            if (ev.day >= 0 && found < n) {
                ++found;
                if (!visit(ev)) return;
            }
    }
}

std::vector<SkyEvent> FirstEvents(std::int64_t n) {
    std::vector<SkyEvent> events;
    if (n <= 0) return events;
    events.reserve(static_cast<std::size_t>(n));
    VisitFirstEvents(n, [&](const SkyEvent& e) {
        events.push_back(e);
        return true;
    });
    return events;
}

SkyEvent NextEventAfter(long double day) {
    const SynodicCycle& c = Cycle();
    for (long double k = std::floor(day / c.period);; k += 1) {
        SkyEvent e[4];
        CycleEvents(k, e);
        for (const SkyEvent& ev : e)
            if (ev.day > day) return ev;
    }
}

MotionState MotionOn(long double day) {
    const SynodicCycle& c = Cycle();
    // Days since the nearest opposition, in (-P/2, P/2].
    const long double k = std::round(day / c.period);
    const long double fromOpposition = day - k * c.period;
    if (std::abs(fromOpposition) >= c.stationOffset) return {false, 0};
    const long double sinceStation = fromOpposition + c.stationOffset;
    return {true, static_cast<std::int64_t>(std::floor(sinceStation)) + 1};
}

}  // namespace orvendel
