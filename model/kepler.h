// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Earth and Mars on Kepler's ellipses: each planet on a fixed ellipse with
// the Sun at a focus, sweeping equal areas in equal times, the ellipse
// itself turning and changing slowly as published mean elements and their
// rates say. Days are real dates (Julian dates in TT). Mars seen from
// Earth in this model: where it is in the sky, when it turns back and goes
// on, how far it is at each opposition. No perturbation of one planet by
// another is followed: what is left of them is the model's error, a few
// hundredths of a degree in the sky.
#pragma once

#include <vector>

#include "real_period.h"
#include "sky.h"
#include "space.h"

namespace orvendel::kepler {

// Mean orbital elements at J2000 (2000-01-01 12:00 TT) and their rates per
// Julian century (36,525 days), in the ecliptic and equinox of J2000:
// semi-major axis (AU), eccentricity, inclination, mean longitude,
// longitude of perihelion and of the ascending node (degrees).
struct MeanElements {
    double a, e, inclination, meanLongitude, perihelion, node;
    double aRate, eRate, inclinationRate, meanLongitudeRate, perihelionRate, nodeRate;
};

enum class Body { Earth, Mars };  // Earth: the centre of mass of Earth and Moon

// Which fit of the elements: E. M. Standish (JPL Solar System Dynamics),
// "Keplerian Elements for Approximate Positions of the Major Planets",
// Table 1, fitted to the JPL ephemeris DE405 over 1800-2050 (errors for
// Mars: 40" in right ascension, 2" in declination), or Table 2a, fitted over
// 3000 BC - AD 3000 (100" and 40"), which reaches Tycho's observations.
enum class Table { Modern, Long };
const MeanElements& ElementsOf(Body body, Table table);
// The fit the main lesson's ellipses follow: it reaches every date a
// lesson can start from and run to.
inline constexpr Table kLessonTable = Table::Long;

// The elements at an instant: AU, radians.
struct Orbit {
    double a, e, inclination, node, perihelion, meanLongitude;
    double meanMotion;  // radians a day, of the mean anomaly
    double meanAnomaly() const;
    double perihelionDistance() const { return a * (1 - e); }
    double aphelionDistance() const { return a * (1 + e); }
    // The place on this orbit at an angle from perihelion, seen from the
    // Sun, and a distance from it: in the orbit's plane, turned into the
    // ecliptic's axes.
    Vec3 InPlane(double anomaly, double distance) const;
};
// inclinationFactor: the inclination made that many times larger, to show
// what the tilt does (1: the real one).
Orbit OrbitAt(Body body, double jdTt, Table table, double inclinationFactor = 1);

// Kepler's equation E - e sin E = M: the eccentric anomaly E (radians) for
// a mean anomaly M and an eccentricity 0 <= e < 1, by Newton's method,
// to 1e-12 radians.
double EccentricAnomaly(double meanAnomaly, double e);
// The angle from perihelion seen from the Sun, for a mean anomaly.
double TrueAnomaly(double meanAnomaly, double e);

struct State {
    Vec3 position;  // AU
    Vec3 velocity;  // AU a day
};
State StateOn(const Orbit& orbit);

// Earth and Mars together: Mars' inclination as large as the factor says.
class KeplerSky {
public:
    explicit KeplerSky(Table table = Table::Modern, double inclinationFactor = 1) : table_(table), factor_(inclinationFactor) {}
    Table table() const { return table_; }
    State Earth(double jdTt) const;
    State Mars(double jdTt) const;

    struct Seen {
        double longitude;  // ecliptic longitude of date, degrees in [0, 360)
        double latitude;   // degrees
        double rate;       // longitude, degrees a day
        double distance;   // Earth to Mars, AU
    };
    // Mars seen from Earth: the direction of its geometric place, the
    // longitude carried from J2000's equinox to the date's.
    Seen MarsFromEarth(double jdTt) const;

    // The oppositions of this model from jdFrom to jdTo, each with its two
    // stations (those whose stations both fall in the model's reach) and its
    // distance at opposition, in millions of km.
    std::vector<real::Apparition> Apparitions(double jdFrom, double jdTo) const;

private:
    Table table_;
    double factor_;
};

// Mars seen from Earth in the main lesson's ellipses, on the ecliptic and
// equinox of J2000 as the area draws them (its x axis the equinox's
// direction): the direction of Mars' geometric place in degrees [0, 360),
// its rate in degrees a day (negative while retrograde), the distance in AU.
struct LessonSight {
    double longitude, rate, distance;
};
LessonSight LessonSightOn(double jdTt);
// The direction's angle turned through from the lesson's day 0 (start) to
// jdTt, in degrees, without jumps of 360: growing with direct motion.
double LessonTurnDeg(double start, double jdTt);

// The events of a lesson on the ellipses whose day 0 is the Julian date
// start, in its whole days. An event falls on the first day past it: a
// station on the first day of the new motion, an opposition or a
// conjunction on the first day past the instant. The first after day
// (direction 1) or before it (direction -1), searched a day at a time (the
// next is never more than 800 days away); none within 1,000 days gives a
// day 1,000 days away and the kind of an opposition.
SkyEvent LessonEventFrom(double start, std::int64_t day, int direction);
// Mars' motion on day: retrograde or not, and while it is, the day of the
// span counted from 1 at its first retrograde day and the span's days.
struct LessonMotion {
    bool retrograde;
    int day, span;
};
LessonMotion LessonMotionOn(double start, std::int64_t day);

}  // namespace orvendel::kepler
