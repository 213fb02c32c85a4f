// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// One period of the real sky, day by day: where a planet and the Sun are
// seen from Earth, where Earth and the planet are round the Sun, and the
// events of the period; and the catalogue of stars drawn behind it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ephemeris.h"

namespace orvendel::real {

struct DaySample {
    double jdTt;
    Apparent planet, sun;
    Heliocentric earthFromSun, planetFromSun;
};

struct Period {
    Planet planet = Planet::Mars;
    std::vector<DaySample> days;  // one a day from the first
    std::vector<RealEvent> events;
    // Both orbits whole, a point a day from the first day, to draw them to scale.
    std::vector<Heliocentric> earthOrbit, planetOrbit;
    // Days from the station where Mars turns back to the one where it goes
    // on, when the period holds both; 0 otherwise.
    double RetrogradeDays() const;
};

// days days from jdFrom (TT), noon to noon.
Period ComputePeriod(double jdFrom, int days);
// A sample at each instant (TT, increasing: one a day), the events from the
// first to the last; Mars unless another planet is given.
Period ComputePeriod(const std::vector<double>& instants, Planet planet = Planet::Mars);
// One day's sample, at any instant.
DaySample SampleAt(double jdTt, Planet planet = Planet::Mars);

// The instants a planet's retrograde is centred on: its oppositions, or an
// inner planet's inferior conjunctions, from the start of fromYear to the
// end of toYear.
std::vector<double> RetrogradeCentres(Planet planet, int fromYear, int toYear);

// The oppositions of Mars from the start of fromYear to the end of toYear.
std::vector<double> Oppositions(int fromYear, int toYear);

// A planet's retrogrades over some years: how many, and their lengths and
// arcs, mean, shortest and longest.
struct RetrogradeStats {
    int count = 0;
    double meanDays = 0, shortestDays = 0, longestDays = 0;
    double meanArc = 0;  // degrees of longitude gone back
};
// Those whose first station falls from the start of fromYear to the end of
// toYear. Only the longitude's rate is followed, five days a step (the
// shortest retrograde, Mercury's, lasts three weeks), and each station
// found to a few seconds: a fortieth of the events' whole search.
RetrogradeStats RetrogradesOf(Planet planet, int fromYear, int toYear);

// An opposition and the retrograde loop around it.
struct Apparition {
    double opposition, stationRetrograde, stationDirect;  // TT
    double loopDegrees;           // longitude gone back, from one station to the other
    double distanceAtOpposition;  // Earth to Mars, millions of km
    double spanDays() const { return stationDirect - stationRetrograde; }
};
// The apparitions whose oppositions fall from the start of fromYear to the
// end of toYear.
std::vector<Apparition> Apparitions(int fromYear, int toYear);

// Seconds since 1970-01-01 00:00 UTC of a TT instant, for the window's clock.
double UnixSecondsOfTt(double jdTt);

struct Star {
    double longitude, latitude;  // J2000 ecliptic, degrees
    double magnitude;
    std::string name;
};
// The catalogue file's lines, "#" lines skipped.
std::vector<Star> ParseStars(std::string_view csv);

// J2000 ecliptic longitude carried to the equinox of jdTt (general
// precession in longitude, 50.29 arcseconds a year).
double LongitudeOfDate(double j2000Longitude, double jdTt);

}  // namespace orvendel::real
