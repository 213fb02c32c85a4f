// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Mars as seen from Earth in the circular model: its apparent longitude, the
// rate at which it changes, and the events of each synodic cycle
// (oppositions, conjunctions and the two stations around each opposition),
// found in closed form from the two angular speeds and radii.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "orbit_model.h"

namespace orvendel {

// Apparent longitude of Mars from Earth, in degrees in [0, 360), counted in
// the sense in which both planets revolve, 0 along the line they start on.
double ApparentLongitudeDeg(double earthAngle, double marsAngle);
// From a model: on Kepler's ellipses, the direction on the ecliptic of
// J2000 (kepler::LessonSightOn), the same screen degrees.
double ApparentLongitudeDeg(const OrbitModel& m);

// Its rate in degrees a day: positive in direct motion, negative in retrograde.
double LongitudeRateDegPerDay(double earthAngle, double marsAngle);
bool IsRetrograde(const OrbitModel& m);

// The apparent longitude on a (fractional) day of the continuous model,
// unwrapped: it grows on through 360 instead of jumping back to 0, so a
// curve of it against days has no jump. Equal to ApparentLongitudeDeg
// modulo 360.
double UnwrappedLongitudeDeg(long double day);
// The same from the model's angles: ApparentLongitudeDeg unwrapped, the
// angle turned through from the direction of angles 0 (day 0's), growing
// with direct motion; negative from day 0 until Mars, which first goes
// back, comes round to that direction again.
double UnwrappedLongitudeDeg(double earthAngle, double marsAngle);

// Mars' model and an outer planet have oppositions and conjunctions; an
// inner planet (Mercury, Venus) has inferior and superior conjunctions and
// greatest elongations east (evening) and west (morning) of the Sun.
enum class SkyEventKind {
    Opposition,
    Conjunction,
    StationRetrograde,
    StationDirect,
    InferiorConjunction,
    SuperiorConjunction,
    GreatestElongationEast,
    GreatestElongationWest,
};

struct SkyEvent {
    long double day;  // fractional days from day 0
    SkyEventKind kind;
};

// "opposition", "conjonction", "station-retrograde", "station-directe",
// "conjonction-inferieure", "conjonction-superieure",
// "elongation-maximale-est", "elongation-maximale-ouest".
std::string_view EventKindName(SkyEventKind kind);

// The cycle's constants, derived from the angular speeds and radii.
struct SynodicCycle {
    long double period;        // days from one opposition to the next
    long double stationOffset;  // days from a station to its opposition
    long double retrogradeSpan() const { return 2 * stationOffset; }
};
const SynodicCycle& Cycle();

// Every event with from <= day <= to, sorted by day.
std::vector<SkyEvent> EventsBetween(long double from, long double to);
// The n first events from day 0 on (day 0 is an opposition).
std::vector<SkyEvent> FirstEvents(std::int64_t n);
// The same, each given to visit as it is found, none kept; stops early
// when visit returns false.
void VisitFirstEvents(std::int64_t n, const std::function<bool(const SkyEvent&)>& visit);
// The first event strictly after day.
SkyEvent NextEventAfter(long double day);

// Where day falls in its cycle: in retrograde motion or not, and if so the
// day of the current retrograde span, counted from 1 at its first station.
struct MotionState {
    bool retrograde;
    std::int64_t retrogradeDay;  // 1..74 while retrograde, else 0
};
MotionState MotionOn(long double day);

}  // namespace orvendel
