// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "ephemeris.h"

#include <erfa.h>
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <mutex>

namespace orvendel::real {

namespace {

// Debian installs the ephemeris files here (package swe-basic-data); the
// Windows program carries them in a folder beside it.
std::string& EphemerisPath() {
    static std::string path = "/usr/share/libswe/ephe";
    return path;
}
constexpr double kMjdZero = 2400000.5;

void OpenEphemeris() {
    static std::once_flag once;
    std::call_once(once, [] { swe_set_ephe_path(EphemerisPath().c_str()); });
}

// The position of body in the flags' frame; flags tell whether the files
// answered (SEFLG_SWIEPH), not the library's built-in approximation.
bool Compute(double jdTt, int body, int flags, double out[6]) {
    OpenEphemeris();
    char error[AS_MAXCH];
    const int got = swe_calc(jdTt, body, flags | SEFLG_SWIEPH, out, error);
    return got >= 0 && (got & SEFLG_SWIEPH);
}

Apparent ApparentOf(double jdTt, int body) {
    double x[6] = {};
    Compute(jdTt, body, SEFLG_SPEED, x);
    return {x[0], x[1], x[3]};
}

Heliocentric HeliocentricOf(double jdTt, int body) {
    double x[6] = {};
    Compute(jdTt, body, SEFLG_HELCTR | SEFLG_XYZ, x);
    return {x[0], x[1], x[2]};
}

// Geometric, J2000 ecliptic; from the files, or from the analytic theory
// where they do not reach.
Heliocentric TrueHeliocentricOf(double jdTt, int body, Source source) {
    OpenEphemeris();
    constexpr int kFlags = SEFLG_HELCTR | SEFLG_XYZ | SEFLG_TRUEPOS | SEFLG_J2000 | SEFLG_NONUT;
    double x[6] = {};
    char error[AS_MAXCH];
    swe_calc(jdTt, body, kFlags | (source == Source::Files ? SEFLG_SWIEPH : SEFLG_MOSEPH), x, error);
    return {x[0], x[1], x[2]};
}

int Body(Planet planet) {
    switch (planet) {
        case Planet::Mercury: return SE_MERCURY;
        case Planet::Venus: return SE_VENUS;
        case Planet::Mars: return SE_MARS;
        case Planet::Jupiter: return SE_JUPITER;
        case Planet::Saturn: return SE_SATURN;
    }
    return SE_MARS;
}

}  // namespace

const char* EphemerisDirectory() { return EphemerisPath().c_str(); }

void SetEphemerisDirectory(const std::string& directory) { EphemerisPath() = directory; }

std::optional<std::string> Unavailable() {
    double x[6];
    if (Compute(2451545.0, SE_MARS, 0, x)) return std::nullopt;
    return std::string("les fichiers d'éphémérides sont introuvables dans ") + EphemerisPath() +
           " (paquet swe-basic-data)";
}

namespace {

constexpr int kFirstUtc = 1960;

// TT - UT in days at a UT Julian date: the ephemeris library's Delta T,
// tabulated from observations in the past, predicted in the future.
double DeltaTDays(double jdUt) {
    OpenEphemeris();
    char error[AS_MAXCH];
    return swe_deltat_ex(jdUt, SEFLG_SWIEPH, error);
}

// TT Julian dates where UTC's table begins and ends (the start of 1960 and
// the end of LastUtcYear).
double UtcTableStartTt();
double UtcTableEndTt();

}  // namespace

int FirstUtcYear() { return kFirstUtc; }

int LastUtcYear() {
    // The time-scale library calls a year dubious when it lies too far past
    // its release for a leap second to have been announced.
    static const int last = [] {
        for (int y = kFirstUtc;; ++y) {
            double dat;
            if (eraDat(y + 1, 1, 1, 0.0, &dat) != 0) return y;
        }
    }();
    return last;
}

namespace {

double UtcTableStartTt() {
    static const double t = TtFromUtc({kFirstUtc, 1, 1, 0, 0, 0.0}).jd;
    return t;
}

double UtcTableEndTt() {
    static const double t = TtFromUtc({LastUtcYear() + 1, 1, 1, 0, 0, 0.0}).jd;
    return t;
}

}  // namespace

TtOrError TtFromUtc(const UtcTime& utc) {
    if (utc.year < kFirstYear || utc.year > kLastYear)
        return {0, "la date doit être comprise entre " + std::to_string(kFirstYear) + " et " + std::to_string(kLastYear),
                DateFault::OutOfRange};
    const bool table = utc.year >= kFirstUtc && utc.year <= LastUtcYear();
    // Outside the table the clock is UT: a day of 86,400 seconds, no leap second.
    double u1, u2;
    if (eraDtf2d(table ? "UTC" : "UT1", utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second, &u1, &u2) < 0)
        return {0, "cette date n'existe pas", DateFault::NoSuchDate};
    if (!table) return {u1 + u2 + DeltaTDays(u1 + u2), {}};
    double a1, a2, t1, t2;
    eraUtctai(u1, u2, &a1, &a2);
    eraTaitt(a1, a2, &t1, &t2);
    return {t1 + t2, {}};
}

UtcTime UtcFromTt(double jdTt) {
    int y, m, d, hmsf[4];
    if (ScaleAt(jdTt) == TimeScale::Utc) {
        double a1, a2, u1, u2;
        eraTttai(kMjdZero, jdTt - kMjdZero, &a1, &a2);
        eraTaiutc(a1, a2, &u1, &u2);
        eraD2dtf("UTC", 3, u1, u2, &y, &m, &d, hmsf);
    } else {
        // Delta T changes by well under a second a day: two rounds converge.
        double ut = jdTt - DeltaTDays(jdTt);
        ut = jdTt - DeltaTDays(ut);
        eraD2dtf("UT1", 3, kMjdZero, ut - kMjdZero, &y, &m, &d, hmsf);
    }
    return {y, m, d, hmsf[0], hmsf[1], hmsf[2] + hmsf[3] / 1000.0};
}

TimeScale ScaleAt(double jdTt) {
    if (jdTt < UtcTableStartTt()) return TimeScale::Ut;
    return jdTt < UtcTableEndTt() ? TimeScale::Utc : TimeScale::UtForecast;
}

std::string_view ScaleName(TimeScale scale) {
    switch (scale) {
        case TimeScale::Ut: return "TU";
        case TimeScale::Utc: return "UTC";
        case TimeScale::UtForecast: return "TU (prévision)";
    }
    return "";
}

double TtMinusCivilSeconds(double jdTt) {
    const UtcTime u = UtcFromTt(jdTt);
    double c1, c2;
    eraDtf2d("UT1", u.year, u.month, u.day, u.hour, u.minute, u.second, &c1, &c2);
    return ((kMjdZero - c1) + (jdTt - kMjdZero - c2)) * 86400.0;
}

bool IsInner(Planet planet) { return planet == Planet::Mercury || planet == Planet::Venus; }

Apparent Geocentric(Planet planet, double jdTt) { return ApparentOf(jdTt, Body(planet)); }
Apparent Mars(double jdTt) { return Geocentric(Planet::Mars, jdTt); }
Apparent Sun(double jdTt) { return ApparentOf(jdTt, SE_SUN); }
Heliocentric FromSun(Planet planet, double jdTt) { return HeliocentricOf(jdTt, Body(planet)); }
Heliocentric EarthFromSun(double jdTt) { return HeliocentricOf(jdTt, SE_EARTH); }
Heliocentric MarsFromSun(double jdTt) { return FromSun(Planet::Mars, jdTt); }

Heliocentric TrueFromSunJ2000(Planet planet, double jdTt, Source source) {
    return TrueHeliocentricOf(jdTt, Body(planet), source);
}
Heliocentric TrueEarthFromSunJ2000(double jdTt, Source source) { return TrueHeliocentricOf(jdTt, SE_EARTH, source); }

Phenomena PhenomenaOf(Planet planet, double jdTt) {
    OpenEphemeris();
    // attr: phase angle, lit fraction, elongation, diameter (degrees), magnitude.
    double attr[20] = {};
    char error[AS_MAXCH];
    swe_pheno(jdTt, Body(planet), SEFLG_SWIEPH, attr, error);
    return {attr[4], attr[3] * 3600.0, attr[0], attr[1]};
}

std::string UtcMinuteText(double jdTt) {
    const UtcTime u = UtcFromTt(jdTt + 30.0 / 86400.0);  // to the nearest minute
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02dZ", u.year, u.month, u.day, u.hour, u.minute);
    return text;
}

TtOrError DayStart(const std::string& iso) {
    int y = 0, m = 0, d = 0;
    char end = 0;
    if (iso.size() != 10 || std::sscanf(iso.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &end) != 3 || iso[4] != '-' ||
        iso[7] != '-')
        return {0, "« " + iso + " » n'est pas une date AAAA-MM-JJ", DateFault::NotIso};
    TtOrError t = TtFromUtc({y, m, d, 0, 0, 0.0});
    if (!t.ok()) t.error = "« " + iso + " » : " + t.error;
    return t;
}

}  // namespace orvendel::real

// ---------------------------------------------------------------------------
// Right ascension and declination of B1875.0.
//
// The rotations carry the frame, not the place: a place of the ecliptic of
// date carried to B1875.0 keeps what it holds, so the chart's apparent path
// and the boundaries drawn on it agree as the eye sees them. The
// constellation a planet is in is looked up from its astrometric place,
// since the boundaries are drawn for mean places: the apparent one is up to
// 20.5" off by the annual aberration, which on 1 September 2018 put Mars in
// Capricornus for the half hour before it left Sagittarius. The old
// catalogue frame of B1875.0 and the one the IAU 2006 precession is reckoned
// from differ by under an arcsecond.

namespace orvendel::real {

namespace {

constexpr double kDegree = 1.745329251994329576923691e-2;  // radians

struct Rotation {
    double r[3][3];
};

// The ecliptic of date is turned onto the true equator of date by the true
// obliquity, brought back to the celestial reference frame through the
// precession-nutation of date, then carried forward to the mean equator of
// B1875.0. Nutation is costly (about 1400 terms), and boundary lines are
// drawn a point at a time for one date, so the last date's rotation is kept.
Rotation EclipticOfDateToB1875(double jdTt) {
    thread_local double lastJd = std::nan("");
    thread_local Rotation last;
    if (lastJd == jdTt) return last;
    const double d2 = jdTt - kMjdZero;
    double dpsi, deps, toEquator[3][3], npb[3][3], fromDate[3][3], toB1875[3][3], tmp[3][3];
    eraNut06a(kMjdZero, d2, &dpsi, &deps);
    eraIr(toEquator);
    eraRx(-(eraObl06(kMjdZero, d2) + deps), toEquator);
    eraPnm06a(kMjdZero, d2, npb);
    eraTr(npb, fromDate);
    eraPmat06(kMjdZero, kB1875 - kMjdZero, toB1875);
    eraRxr(fromDate, toEquator, tmp);
    eraRxr(toB1875, tmp, last.r);
    lastJd = jdTt;
    return last;
}

}  // namespace

Equatorial B1875FromEclipticOfDate(double lonDeg, double latDeg, double jdTt) {
    double v[3], w[3], ra, dec;
    eraS2c(lonDeg * kDegree, latDeg * kDegree, v);
    Rotation rot = EclipticOfDateToB1875(jdTt);
    eraRxp(rot.r, v, w);
    eraC2s(w, &ra, &dec);
    return {eraAnp(ra) / kDegree, dec / kDegree};
}

Equatorial AstrometricB1875(Planet planet, double jdTt) {
    double x[6] = {}, v[3], w[3], toB1875[3][3], ra, dec;
    Compute(jdTt, Body(planet), SEFLG_ASTROMETRIC | SEFLG_EQUATORIAL | SEFLG_ICRS | SEFLG_J2000 | SEFLG_NONUT | SEFLG_XYZ, x);
    v[0] = x[0];
    v[1] = x[1];
    v[2] = x[2];
    eraPmat06(kMjdZero, kB1875 - kMjdZero, toB1875);
    eraRxp(toB1875, v, w);
    eraC2s(w, &ra, &dec);
    return {eraAnp(ra) / kDegree, dec / kDegree};
}

Ecliptic EclipticOfDateFromB1875(const Equatorial& b1875, double jdTt) {
    double v[3], w[3], lon, lat;
    eraS2c(b1875.ra * kDegree, b1875.dec * kDegree, v);
    Rotation rot = EclipticOfDateToB1875(jdTt);
    eraTrxp(rot.r, v, w);
    eraC2s(w, &lon, &lat);
    return {eraAnp(lon) / kDegree, lat / kDegree};
}

}  // namespace orvendel::real
