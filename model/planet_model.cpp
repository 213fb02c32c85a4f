// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "planet_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace orvendel {

// The geometry, as sky.cpp has it for Mars, with Earth at distance a and
// angle E = nE t, the planet at distance b and angle P = nP t, and
// phi = E - P the angle between them seen from the Sun, 0 at day 0. The
// planet seen from Earth lies along D = (b cos P - a cos E, b sin P - a sin E);
// its longitude changes at (Dx Dy' - Dy Dx') / |D|^2, whose numerator is
//   N(phi) = a^2 nE + b^2 nP - a b (nE + nP) cos(phi),
// so the planet goes back exactly while cos(phi) > c0, with
//   c0 = (a^2 nE + b^2 nP) / (a b (nE + nP)).
// c0 - 1 = (b - a)(b nP - a nE) / (a b (nE + nP)): the planet goes back
// round day 0 only if, of the two, the one farther out is the slower along
// its circle; otherwise c0 >= 1 and it never does.
// phi turns through 2 pi in the synodic period S = 1 / |1 / TE - 1 / TP|,
// so the events of cycle k fall on
//   opposition or inferior conjunction   t = k S                     (phi = 0)
//   conjunction or superior conjunction  t = (k + 1/2) S             (phi = pi)
//   stations                             t = k S -+ arccos(c0) S / (2 pi)
//   greatest elongations (inner)         t = k S -+ arccos(b / a) S / (2 pi)
// Seen from Earth, the angle from the Sun to the planet is
//   atan2(b sin(phi), a - b cos(phi)),
// positive east of the Sun; an inner planet's is largest, arcsin(b / a),
// where the line from Earth touches its circle: cos(phi) = b / a. There
// c0 - b / a = (a^2 - b^2) nE / (a b (nE + nP)) > 0, so the stations always
// lie nearer the inferior conjunction than the greatest elongations.
// An inner planet faster than Earth draws ahead of it after the inferior
// conjunction: phi < 0, so it is west of the Sun, rising before it in the
// morning sky; its greatest elongation west comes first, then the superior
// conjunction, then its greatest elongation east, in the evening sky.

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kDegrees = 180.0L / kPi;

bool Positive(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

PlanetModel::PlanetModel(const PlanetPair& pair) : pair_(pair) {
    const PlanetOrbit& e = pair.earth;
    const PlanetOrbit& p = pair.planet;
    if (!Positive(e.distance) || !Positive(e.period) || !Positive(p.distance) || !Positive(p.period))
        throw std::invalid_argument("distances and periods must be finite and positive");
    if (e.distance == p.distance) throw std::invalid_argument("the planet's distance must differ from Earth's");
    if (e.period == p.period) throw std::invalid_argument("the planet's period must differ from Earth's");

    const long double a = e.distance, b = p.distance;
    earthSpeed_ = 2 * kPi / e.period;
    planetSpeed_ = 2 * kPi / p.period;
    const long double period = 1 / std::abs(1.0L / e.period - 1.0L / p.period);
    const long double synodicSpeed = 2 * kPi / period;

    const long double c0 = (a * a * earthSpeed_ + b * b * planetSpeed_) / (a * b * (earthSpeed_ + planetSpeed_));
    const long double stationAngle = c0 < 1 ? std::acos(c0) : 0;
    cycle_ = {period, stationAngle / synodicSpeed};
    stationAngleDeg_ = static_cast<double>(stationAngle * kDegrees);

    elongationOffset_ = IsInner() ? std::acos(b / a) / synodicSpeed : 0;
    greatestElongationDeg_ = IsInner() ? static_cast<double>(std::asin(b / a) * kDegrees) : 180.0;

    // The longitude falls from the first station to the second; the arc is
    // less than half a turn, so the difference brought into (-180, 180] is it.
    retrogradeArcDeg_ = 0;
    if (cycle_.stationOffset > 0)
        retrogradeArcDeg_ = std::remainder(ApparentLongitudeDeg(-cycle_.stationOffset) - ApparentLongitudeDeg(cycle_.stationOffset), 360.0);
}

double PlanetModel::ApparentLongitudeDeg(long double day) const {
    const long double a = pair_.earth.distance, b = pair_.planet.distance;
    const long double e = earthSpeed_ * day, p = planetSpeed_ * day;
    const long double deg = std::atan2(b * std::sin(p) - a * std::sin(e), b * std::cos(p) - a * std::cos(e)) * kDegrees;
    const double wrapped = static_cast<double>(deg < 0 ? deg + 360 : deg);
    return wrapped >= 360.0 ? 0.0 : wrapped;
}

OrbitPoint PlanetModel::EarthAt(long double day) const {
    const long double e = earthSpeed_ * day;
    return {static_cast<double>(pair_.earth.distance * std::cos(e)), static_cast<double>(pair_.earth.distance * std::sin(e))};
}

OrbitPoint PlanetModel::PlanetAt(long double day) const {
    const long double p = planetSpeed_ * day;
    return {static_cast<double>(pair_.planet.distance * std::cos(p)), static_cast<double>(pair_.planet.distance * std::sin(p))};
}

double PlanetModel::LongitudeRateDegPerDay(long double day) const {
    const long double a = pair_.earth.distance, b = pair_.planet.distance;
    const long double cosPhi = std::cos((earthSpeed_ - planetSpeed_) * day);
    const long double numerator = a * a * earthSpeed_ + b * b * planetSpeed_ - a * b * (earthSpeed_ + planetSpeed_) * cosPhi;
    const long double distance2 = a * a + b * b - 2 * a * b * cosPhi;
    return static_cast<double>(numerator / distance2 * kDegrees);
}

double PlanetModel::ElongationDeg(long double day) const {
    const long double a = pair_.earth.distance, b = pair_.planet.distance;
    const long double phi = (earthSpeed_ - planetSpeed_) * day;
    const double deg = static_cast<double>(std::atan2(b * std::sin(phi), a - b * std::cos(phi)) * kDegrees);
    return deg <= -180.0 ? 180.0 : deg;
}

std::vector<SkyEvent> PlanetModel::EventsBetween(long double from, long double to) const {
    std::vector<SkyEvent> events;
    if (!(from <= to) || !std::isfinite(from) || !std::isfinite(to)) return events;
    const bool inner = IsInner();
    const long double s = cycle_.period, station = cycle_.stationOffset, elongation = elongationOffset_;
    // The elongation that follows the inferior conjunction is west when the
    // planet draws ahead of Earth.
    const bool westFirst = pair_.planet.period < pair_.earth.period;
    const auto add = [&](long double day, SkyEventKind kind) {
        if (day >= from && day <= to) events.push_back({day, kind});
    };
    // Cycle k's events lie within half a period of k S.
    for (long double k = std::floor(from / s - 0.5L); k <= std::ceil(to / s + 0.5L); k += 1) {
        add(k * s, inner ? SkyEventKind::InferiorConjunction : SkyEventKind::Opposition);
        add((k + 0.5L) * s, inner ? SkyEventKind::SuperiorConjunction : SkyEventKind::Conjunction);
        if (station > 0) {
            add(k * s - station, SkyEventKind::StationRetrograde);
            add(k * s + station, SkyEventKind::StationDirect);
        }
        if (inner) {
            add(k * s - elongation, westFirst ? SkyEventKind::GreatestElongationEast : SkyEventKind::GreatestElongationWest);
            add(k * s + elongation, westFirst ? SkyEventKind::GreatestElongationWest : SkyEventKind::GreatestElongationEast);
        }
    }
    std::sort(events.begin(), events.end(), [](const SkyEvent& x, const SkyEvent& y) { return x.day < y.day; });
    return events;
}

MotionState PlanetModel::MotionOn(long double day) const {
    // Days since the nearest opposition or inferior conjunction, as
    // sky.cpp's MotionOn counts them for Mars.
    const long double k = std::round(day / cycle_.period);
    const long double fromMiddle = day - k * cycle_.period;
    if (!(std::abs(fromMiddle) < cycle_.stationOffset)) return {false, 0};  // a day that is no number too
    const long double sinceStation = fromMiddle + cycle_.stationOffset;
    return {true, static_cast<std::int64_t>(std::floor(sinceStation)) + 1};
}

}  // namespace orvendel
