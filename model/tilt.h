// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The main window's circular model with Mars' orbit tilted out of Earth's
// plane: why Mars, seen from Earth, draws a loop in the sky at one
// opposition and a Z at another. Seen from above, nothing changes: Mars
// stays over the same circle at the same pace, so the loop of the
// geocentric view is the same; only its height above Earth's plane is
// added, in the plane through the line of nodes tilted by the inclination.
// Seen from Earth, that height is Mars' ecliptic latitude.
//
// The model's directions are anchored to the sky: the direction in which
// Mars stands at one of the model's oppositions is given the longitude of
// a real opposition, so that the model's path can be laid beside the real
// sky's chart of that opposition, and the line of nodes is placed at a
// real longitude (Mars' ascending node: 49.6 degrees).
#pragma once

#include <vector>

#include "space.h"

namespace orvendel {

// Mars' orbit: its inclination to Earth's (1.85 degrees) and the longitude
// of its ascending node, where Mars rises north of Earth's plane (49.6
// degrees), both rounded from the mean elements of J2000 (kepler.h).
inline constexpr double kMarsInclinationDeg = 1.85;
inline constexpr double kMarsNodeDeg = 49.6;
inline constexpr double kLargestTiltFactor = 20;

struct TiltSettings {
    double factor = 1;                 // the inclination made this many times larger: 1 to 20
    double nodeLongitude = kMarsNodeDeg;  // degrees
    // The model's opposition of anchorDay (a multiple of the synodic
    // period) is seen at this ecliptic longitude.
    double anchorLongitude = 0;
    long double anchorDay = 0;
};

class TiltedModel {
public:
    // The factor is held to 1..kLargestTiltFactor.
    explicit TiltedModel(const TiltSettings& settings);
    const TiltSettings& Settings() const { return settings_; }
    double InclinationDeg() const;
    // Mars' distance from the Sun over Earth's, as the main window draws them.
    static double MarsDistance();

    // Where Earth and Mars are on a (fractional) day of the model, Earth's
    // orbit of radius 1, on the ecliptic's axes.
    Vec3 EarthAt(long double day) const;
    Vec3 MarsAt(long double day) const;
    // Mars seen from Earth: its ecliptic longitude (the flat model's
    // apparent longitude, turned by the anchor) and latitude.
    SkyPlace MarsSeen(long double day) const;
    // The longitude of the sky the model's angle 0 (day 0's direction) points at.
    double LongitudeOfAngleZero() const;

private:
    TiltSettings settings_;
    double tanInclination_;
    double offsetRad_;  // sky longitude less the model's angle
};

// Mars' latitude seen from Earth at an opposition in the sky's direction
// oppositionLongitude, for an inclination and node (degrees), Mars at
// marsDistance times Earth's distance from the Sun: at opposition Mars
// stands over the line from the Sun through Earth, marsDistance - 1 beyond
// Earth, at a height of marsDistance tan(i) sin(lon - node).
double LatitudeAtOppositionDeg(double inclinationDeg, double nodeLongitude, double oppositionLongitude,
                               double marsDistance);

// The model's opposition nearest to a day: a whole number of synodic
// periods from day 0.
long double OppositionNear(long double day);

}  // namespace orvendel
