// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Earth and any one planet in the circular model: both on circles round the
// Sun in one plane, revolving the same way at constant angular speeds, and
// in line with the Sun at day 0 (an opposition for a planet farther out
// than Earth, an inferior conjunction for one closer in). The planet's
// apparent longitude and its rate, and the events of each synodic cycle,
// in closed form from the two distances and periods alone: no law ties
// the periods to the distances, so Mars as the main window draws it fits
// as well as the real planets do.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "sky.h"

namespace orvendel {

struct PlanetOrbit {
    double distance;  // from the Sun: AU, or any unit Earth's distance shares
    double period;    // sidereal, days
};

struct PlanetPair {
    PlanetOrbit earth;
    PlanetOrbit planet;
};

// A place in the plane of the orbits, from the Sun, in the pair's unit of
// distance; x along the line of day 0, angles growing towards y.
struct OrbitPoint {
    double x, y;
};

struct NakedEyePlanet {
    std::string_view french, english;
    PlanetOrbit orbit;  // mean distance (AU) and sidereal period
};

// Mean distances and sidereal periods, from NASA's planetary fact sheets
// (NSSDCA, nssdc.gsfc.nasa.gov/planetary/factsheet/): the semimajor axis
// of each sheet's "Mean Orbital Elements (J2000)" and the "Sidereal orbit
// period (days)" of its "Orbital parameters".
inline constexpr PlanetOrbit kEarthMeanOrbit{1.00000011, 365.256};
inline constexpr std::array<NakedEyePlanet, 5> kNakedEyePlanets{{
    {"Mercure", "Mercury", {0.38709893, 87.969}},
    {"Vénus", "Venus", {0.72333199, 224.701}},
    {"Mars", "Mars", {1.52366231, 686.980}},
    {"Jupiter", "Jupiter", {5.20336301, 4332.589}},
    {"Saturne", "Saturn", {9.53707032, 10759.22}},
}};
// One of the table's planets with Earth's mean orbit.
inline constexpr PlanetPair MeanPair(const NakedEyePlanet& p) { return {kEarthMeanOrbit, p.orbit}; }

// Mars as the main window draws it: radii of 100 and 150 pixels, periods
// of 365.25 and 687 days (orbit_model.h), the pair sky.h's events are of.
inline constexpr PlanetPair kDrawnMars{{100.0, 365.25}, {150.0, 687.0}};

class PlanetModel {
public:
    // Throws std::invalid_argument unless both distances and both periods
    // are finite and positive, the distances differ (on one circle the
    // planet would pass through Earth) and the periods differ (the two
    // would never part, and there would be no cycle).
    explicit PlanetModel(const PlanetPair& pair);

    const PlanetPair& Pair() const { return pair_; }
    // Closer to the Sun than Earth: conjunctions and elongations in place
    // of oppositions.
    bool IsInner() const { return pair_.planet.distance < pair_.earth.distance; }

    // The planet seen from Earth on a (fractional) day: its longitude in
    // degrees in [0, 360), counted in the sense both revolve, 0 along the
    // line they start on; its rate in degrees a day, negative while it goes
    // back; and its elongation, the angle from the Sun to it, in degrees in
    // (-180, 180], positive east of the Sun (evening sky), negative west
    // (morning sky).
    double ApparentLongitudeDeg(long double day) const;
    double LongitudeRateDegPerDay(long double day) const;
    double ElongationDeg(long double day) const;
    // Where Earth and the planet are on a (fractional) day.
    OrbitPoint EarthAt(long double day) const;
    OrbitPoint PlanetAt(long double day) const;

    // The synodic period, days from one opposition (or inferior
    // conjunction) to the next, and the days from each station to it.
    const SynodicCycle& Cycle() const { return cycle_; }
    // The angle between the two planets, seen from the Sun, at each
    // station, counted from the opposition or inferior conjunction; the
    // longitude the planet goes back between its two stations. Both are 0
    // for a pair whose planet never goes back.
    double StationAngleDeg() const { return stationAngleDeg_; }
    double RetrogradeArcDeg() const { return retrogradeArcDeg_; }
    // The largest elongation the planet reaches: arcsin(b / a) for an inner
    // planet, 180 for an outer one (at each opposition).
    double GreatestElongationDeg() const { return greatestElongationDeg_; }

    // Every event with from <= day <= to, sorted by day: the stations, if
    // the planet goes back at all, and for an outer planet its oppositions
    // and conjunctions, for an inner one its inferior and superior
    // conjunctions and greatest elongations.
    std::vector<SkyEvent> EventsBetween(long double from, long double to) const;

    // In retrograde motion or not, and if so the day of the span, counted
    // from 1 at its first station.
    MotionState MotionOn(long double day) const;

private:
    PlanetPair pair_;
    long double earthSpeed_, planetSpeed_;  // radians a day
    SynodicCycle cycle_;
    long double elongationOffset_;  // days from inferior conjunction to a greatest elongation
    double stationAngleDeg_, retrogradeArcDeg_, greatestElongationDeg_;
};

}  // namespace orvendel
