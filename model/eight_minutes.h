// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Kepler's eight minutes: the best circle Kepler had for Mars against
// Tycho's observations, and the ellipse that replaced it. Three theories of
// Mars' orbit round the Sun, each in the plane and with the period, mean
// longitude and line of apsides of the published mean orbit (kepler.h):
//   - the ellipse: Kepler's, the Sun at a focus, equal areas in equal times;
//   - the circle with an equant: a circle whose centre lies off the Sun by
//     a e towards aphelion, Mars turning at a steady rate about the equant,
//     a point as far again beyond the centre: the eccentricity 2 a e of the
//     ancient theory "bisected" between the centre and the equant, so that
//     perihelion and aphelion fall where the ellipse's do;
//   - the plain circle centred on the Sun at a steady pace, the main
//     window's model.
// Each against Mars' real place: how far off in longitude, seen from the
// Sun, and seen from Earth over the twenty years of Tycho's observations.
#pragma once

#include <vector>

#include "ephemeris.h"
#include "kepler.h"

namespace orvendel::kepler {

enum class Theory { Equant, Ellipse, Circle };

// Where the circle with an equant puts a planet at a mean anomaly (the
// angle turned about the equant since perihelion, radians), for a circle of
// radius a and the ellipse's eccentricity e: the angle from perihelion seen
// from the Sun, and the distance from it.
struct OrbitPlace {
    double anomaly, distance;
};
OrbitPlace EquantPlace(double meanAnomaly, double a, double e);

// Mars by a theory at an instant: AU, ecliptic of J2000.
Vec3 MarsByTheory(Theory theory, double jdTt, Table table);

// Each theory's longitude less the real one, in arcminutes, at an instant.
struct TheoryErrors {
    double jdTt;
    double equant, ellipse, circle;
    double of(Theory theory) const;
};
// Seen from the Sun: a sample every step days from jdFrom to jdTo.
std::vector<TheoryErrors> HeliocentricErrors(double jdFrom, double jdTo, double step, Table table, real::Source source);
// Seen from Earth: Mars by each theory, from where Earth really was.
std::vector<TheoryErrors> GeocentricErrors(double jdFrom, double jdTo, double step, Table table, real::Source source);

// The largest error of a theory in a series, arcminutes, with its sign.
double LargestError(const std::vector<TheoryErrors>& errors, Theory theory);

// The instant of Mars' mean perihelion passage (mean anomaly 0) nearest
// to jdTt, and the span of a Mars year from it (its anomalistic period).
double MarsPerihelionNear(double jdTt, Table table);
double MarsYearDays(Table table);

// The twenty years of Tycho's observations of Mars, 1580-1600, as Julian
// dates (TT): the years counted in Julian years from J2000.
inline constexpr double kTychoFirst = 2451545.0 - 420 * 365.25;
inline constexpr double kTychoLast = 2451545.0 - 400 * 365.25;
// Mars' year in Tycho's time shown seen from the Sun: from the perihelion
// passage of 1589.
double TychoMarsYearStart();

}  // namespace orvendel::kepler
