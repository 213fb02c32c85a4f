// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky: where the Sun and the naked-eye planets are seen from Earth
// on a real date, as almanacs give them (apparent geocentric ecliptic
// longitude and latitude of date: precession, nutation, aberration and light
// time applied), and the events of each planet's real cycle. This is the only
// code that calls the ephemeris and time-scale libraries. Times come in and
// go out as civil time of the zero meridian; the computations run in TT.
// Where UTC's table of leap seconds holds, civil time is UTC; before it
// (1960) it is universal time, TT - UT being the ephemeris library's Delta T,
// and after it the same Delta T, a prediction.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sky.h"

namespace orvendel::real {

// A civil instant of the zero meridian (UTC, or UT where UTC does not
// hold: see ScaleAt), to the second.
struct UtcTime {
    int year, month, day, hour, minute;
    double second;
};

// The years the program answers for; outside them it says so, never a guess.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2100;

// What is wrong with a date given: not written AAAA-MM-JJ, outside
// 1900-2100, or a day that does not exist.
enum class DateFault { None, NotIso, OutOfRange, NoSuchDate };

// A Julian date in TT, or the French reason it cannot be had, and which
// fault it is, for a caller that says it in another language.
struct TtOrError {
    double jd = 0;
    std::string error;
    DateFault fault = DateFault::None;
    bool ok() const { return error.empty(); }
};
TtOrError TtFromUtc(const UtcTime& utc);
UtcTime UtcFromTt(double jdTt);

// Which civil time the program's clock times are in at a TT instant.
enum class TimeScale {
    Ut,          // before 1960: universal time, from Delta T
    Utc,         // within the table of leap seconds
    UtForecast,  // past the table: universal time from a predicted Delta T
};
TimeScale ScaleAt(double jdTt);
// "TU", "UTC", "TU (prévision)".
std::string_view ScaleName(TimeScale scale);
// TT - civil time at a TT instant, in seconds.
double TtMinusCivilSeconds(double jdTt);
// The first and last years that UTC's table covers: 1960 and the last year
// the time-scale library vouches for.
int FirstUtcYear();
int LastUtcYear();

// The planets seen with the naked eye. Mercury and Venus go round the Sun
// inside Earth's orbit: they never stray far from it in the sky and pass
// between it and Earth. Mars, Jupiter and Saturn go round outside: they come
// opposite the Sun in the sky.
enum class Planet { Mercury, Venus, Mars, Jupiter, Saturn };
bool IsInner(Planet planet);

struct Apparent {
    double longitude;  // degrees, [0, 360)
    double latitude;   // degrees
    double speed;      // longitude, degrees a day
};
Apparent Geocentric(Planet planet, double jdTt);
Apparent Mars(double jdTt);  // Geocentric(Planet::Mars, jdTt)
Apparent Sun(double jdTt);

// Heliocentric ecliptic positions of date, in astronomical units, for
// drawing the orbits to scale.
struct Heliocentric {
    double x, y, z;
};
Heliocentric FromSun(Planet planet, double jdTt);
Heliocentric EarthFromSun(double jdTt);
Heliocentric MarsFromSun(double jdTt);  // FromSun(Planet::Mars, jdTt)

// Where the planets truly are, not where they are seen: the geometric
// position from the Sun at the instant (no light time, no aberration), in
// the ecliptic and equinox of J2000, the frame published mean orbital
// elements are referred to, so that an orbit drawn from them and the real
// one are compared in one frame. Files: the ephemeris files (1800-2400);
// Analytic: the library's own analytic theory, which needs no file and
// holds over the centuries before them (Tycho's 1580s).
enum class Source { Files, Analytic };
Heliocentric TrueFromSunJ2000(Planet planet, double jdTt, Source source = Source::Files);
Heliocentric TrueEarthFromSunJ2000(double jdTt, Source source = Source::Files);

// How a planet looks from Earth on a date: its brightness (visual
// magnitude: the smaller, the brighter) and the apparent diameter of its
// disc, in arcseconds, from the ephemeris library's phenomena; the phase
// angle (Sun-planet-Earth, degrees) and the lit fraction of the disc.
struct Phenomena {
    double magnitude;
    double diameterArcsec;
    double phaseAngle;
    double illuminated;
};
Phenomena PhenomenaOf(Planet planet, double jdTt);

// Why the ephemeris cannot be used here (its data files missing), or none;
// in French. Where it looks for the files.
std::optional<std::string> Unavailable();
const char* EphemerisDirectory();
// Where to look for the files instead, told before the ephemeris is first
// used (the program's own folder, where the system has no such package).
void SetEphemerisDirectory(const std::string& directory);

// The angle between the planet and the Sun along the great circle through
// them, in degrees: its elongation.
double AngleFromSun(Planet planet, double jdTt);

struct RealEvent {
    double jdTt;
    SkyEventKind kind;
};
// Every event of planet with jdFrom <= t < jdTo, sorted: its stations, where
// its motion in longitude turns round; for an outer planet its oppositions
// and conjunctions, for an inner one its inferior and superior conjunctions
// (both in apparent longitude of date) and its greatest elongations east and
// west, where its angle from the Sun, along the great circle, is largest.
// Found by stepping a day at a time and bisecting to a tenth of a second;
// the code is in real_events.cpp.
std::vector<RealEvent> EventsBetween(Planet planet, double jdFrom, double jdTo);
// Mars' events.
std::vector<RealEvent> EventsBetween(double jdFrom, double jdTo);

// "YYYY-MM-DDTHH:MMZ": the UTC minute nearest to jdTt.
std::string UtcMinuteText(double jdTt);

// "YYYY-MM-DD" as the start of that day (00:00 UTC) in TT; the French
// reason when the text is no such date or lies outside 1900-2100.
TtOrError DayStart(const std::string& isoDate);

}  // namespace orvendel::real

// ---------------------------------------------------------------------------
// Right ascension and declination of B1875.0: the frame the IAU drew the
// constellation boundaries in, to and from the ecliptic of date Mars() uses.

namespace orvendel::real {

// B1875.0 as a Julian date in TT.
inline constexpr double kB1875 = 2405889.258550475;

struct Equatorial {
    double ra, dec;  // degrees, ra in [0, 360)
};
struct Ecliptic {
    double longitude, latitude;  // degrees, longitude in [0, 360)
};

// From the true ecliptic and equinox of jdTt (Mars()'s longitude and
// latitude) to the mean equator and equinox of B1875.0, and back.
Equatorial B1875FromEclipticOfDate(double lonDeg, double latDeg, double jdTt);
Ecliptic EclipticOfDateFromB1875(const Equatorial& b1875, double jdTt);
// Where planet is seen from Earth at jdTt, as the boundaries are drawn: its
// astrometric place (light time allowed for, but not the aberration nor the
// Sun's deflection of the light, which the apparent place holds: up to 20"
// where Mars can cross a boundary in under an hour), carried from the
// celestial reference frame to the mean equator and equinox of B1875.0.
Equatorial AstrometricB1875(Planet planet, double jdTt);

}  // namespace orvendel::real
