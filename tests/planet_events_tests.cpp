// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky of each naked-eye planet: its events of 2024-2026 against
// an almanac's times where one was found and against an independent
// computation elsewhere, what each event is, the order of each cycle, and
// the planets' distances from the Sun.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "ephemeris.h"
#include "real_period.h"
#include "sky.h"

namespace {

using orvendel::SkyEventKind;
using namespace orvendel::real;

constexpr Planet kPlanets[] = {Planet::Mercury, Planet::Venus, Planet::Mars, Planet::Jupiter, Planet::Saturn};

const char* Name(Planet planet) {
    static const char* const names[] = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
    return names[static_cast<int>(planet)];
}

// "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS", UTC, as a TT Julian date.
double Utc(const char* text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double s = 0;
    EXPECT_GE(std::sscanf(text, "%d-%d-%dT%d:%d:%lf", &y, &mo, &d, &h, &mi, &s), 5) << text;
    const TtOrError t = TtFromUtc({y, mo, d, h, mi, s});
    EXPECT_TRUE(t.ok()) << t.error;
    return t.jd;
}

class PlanetSky : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = Unavailable()) GTEST_SKIP() << *why;
    }
};

// Minutes either side of the expected time.
//
// An almanac's: within 3 minutes at conjunctions and oppositions, 5 at
// stations.
constexpr double kAlmanacSun = 3;
constexpr double kAlmanacStation = 5;
// PyEphem's (4.1.4: libastro's VSOP87, good to about an arcsecond). Its
// apparent right ascension and declination of date are turned to the
// ecliptic of date, and its events found as here, from the same
// definitions: conjunctions and oppositions in longitude, stations where
// the longitude's centred difference over 0.02 day changes sign, greatest
// elongations where the angle from the Sun along the great circle is
// largest. An arcsecond moves a conjunction by seconds, but a station by
// minutes: Saturn's rate changes by 0.002 degrees a day each day there, so a
// rate 0.02"/day off moves it by 4 minutes (Jupiter's and Saturn's differ
// from PyEphem's by up to 3.4 minutes). A greatest elongation is a flat
// maximum, timed to a few minutes by either; its angle, given beside it,
// agrees to 0.01 degree.
constexpr double kPyEphemSun = 3;
constexpr double kPyEphemStation = 5;
constexpr double kPyEphemSlowStation = 8;
constexpr double kPyEphemElongation = 10;

// Every event of the five planets from 2024-01-01 to 2026-12-31, in order.
// Times from PyEphem (UT to the second) except where a comment names an
// almanac:
// - Mars' stations and opposition: the almanac times of the Mars tests in
//   ephemeris_tests.cpp.
// - The oppositions of Jupiter on 10 January 2026 and of Saturn on
//   8 September 2024: the US Naval Observatory's MICA, as J. L. Hunt gives
//   it in Central time on "When the Curves Line Up" ("2026, January 10:
//   Jupiter at Opposition"; "2024, September 7: Saturn at Opposition").
// - Venus' inferior conjunction of 23 March 2025, to the hour: "at 1 UTC
//   on March 23, 2025" (G. Ottewell, "Superb inferior Venus", reprinted by
//   EarthSky on 18 March 2025).
// No almanac found gives the other times to the minute, nor the angles of
// greatest elongation to better than a tenth of a degree (47.2 degrees for
// Venus on 10 January 2025, about 18 for Mercury on 8 March 2025: 47.169
// and 18.248 here).
TEST_F(PlanetSky, EventsOf2024To2026) {
    using K = SkyEventKind;
    using P = Planet;
    const struct Row {
        Planet planet;
        SkyEventKind kind;
        const char* utc;
        double minutes;
        double angle;  // degrees from the Sun, for a greatest elongation
    } rows[] = {
        // Mercury
        {P::Mercury, K::StationDirect, "2024-01-02T03:07:31", kPyEphemStation, 0},
        {P::Mercury, K::GreatestElongationWest, "2024-01-12T14:37:25", kPyEphemElongation, 23.502},
        {P::Mercury, K::SuperiorConjunction, "2024-02-28T08:42:41", kPyEphemSun, 0},
        {P::Mercury, K::GreatestElongationEast, "2024-03-24T22:34:06", kPyEphemElongation, 18.702},
        {P::Mercury, K::StationRetrograde, "2024-04-01T22:14:21", kPyEphemStation, 0},
        {P::Mercury, K::InferiorConjunction, "2024-04-11T23:02:46", kPyEphemSun, 0},
        {P::Mercury, K::StationDirect, "2024-04-25T12:54:01", kPyEphemStation, 0},
        {P::Mercury, K::GreatestElongationWest, "2024-05-09T21:29:21", kPyEphemElongation, 26.366},
        {P::Mercury, K::SuperiorConjunction, "2024-06-14T16:32:27", kPyEphemSun, 0},
        {P::Mercury, K::GreatestElongationEast, "2024-07-22T06:38:32", kPyEphemElongation, 26.936},
        {P::Mercury, K::StationRetrograde, "2024-08-05T04:55:56", kPyEphemStation, 0},
        {P::Mercury, K::InferiorConjunction, "2024-08-19T01:57:49", kPyEphemSun, 0},
        {P::Mercury, K::StationDirect, "2024-08-28T21:13:45", kPyEphemStation, 0},
        {P::Mercury, K::GreatestElongationWest, "2024-09-05T02:30:16", kPyEphemElongation, 18.053},
        {P::Mercury, K::SuperiorConjunction, "2024-09-30T21:09:11", kPyEphemSun, 0},
        {P::Mercury, K::GreatestElongationEast, "2024-11-16T08:09:17", kPyEphemElongation, 22.550},
        {P::Mercury, K::StationRetrograde, "2024-11-26T02:42:25", kPyEphemStation, 0},
        {P::Mercury, K::InferiorConjunction, "2024-12-06T02:17:43", kPyEphemSun, 0},
        {P::Mercury, K::StationDirect, "2024-12-15T20:56:13", kPyEphemStation, 0},
        {P::Mercury, K::GreatestElongationWest, "2024-12-25T02:30:15", kPyEphemElongation, 22.049},
        {P::Mercury, K::SuperiorConjunction, "2025-02-09T12:07:55", kPyEphemSun, 0},
        {P::Mercury, K::GreatestElongationEast, "2025-03-08T06:09:13", kPyEphemElongation, 18.248},
        {P::Mercury, K::StationRetrograde, "2025-03-15T06:45:59", kPyEphemStation, 0},
        {P::Mercury, K::InferiorConjunction, "2025-03-24T19:48:09", kPyEphemSun, 0},
        {P::Mercury, K::StationDirect, "2025-04-07T11:07:27", kPyEphemStation, 0},
        {P::Mercury, K::GreatestElongationWest, "2025-04-21T18:49:04", kPyEphemElongation, 27.390},
        {P::Mercury, K::SuperiorConjunction, "2025-05-30T04:12:40", kPyEphemSun, 0},
        {P::Mercury, K::GreatestElongationEast, "2025-07-04T04:38:27", kPyEphemElongation, 25.934},
        {P::Mercury, K::StationRetrograde, "2025-07-18T04:45:00", kPyEphemStation, 0},
        {P::Mercury, K::InferiorConjunction, "2025-07-31T23:41:04", kPyEphemSun, 0},
        {P::Mercury, K::StationDirect, "2025-08-11T07:29:26", kPyEphemStation, 0},
        {P::Mercury, K::GreatestElongationWest, "2025-08-19T09:47:59", kPyEphemElongation, 18.583},
        {P::Mercury, K::SuperiorConjunction, "2025-09-13T10:51:35", kPyEphemSun, 0},
        {P::Mercury, K::GreatestElongationEast, "2025-10-29T22:02:04", kPyEphemElongation, 23.883},
        {P::Mercury, K::StationRetrograde, "2025-11-09T19:01:38", kPyEphemStation, 0},
        {P::Mercury, K::InferiorConjunction, "2025-11-20T09:23:10", kPyEphemSun, 0},
        {P::Mercury, K::StationDirect, "2025-11-29T17:38:26", kPyEphemStation, 0},
        {P::Mercury, K::GreatestElongationWest, "2025-12-07T21:02:56", kPyEphemElongation, 20.729},
        {P::Mercury, K::SuperiorConjunction, "2026-01-21T15:48:44", kPyEphemSun, 0},
        {P::Mercury, K::GreatestElongationEast, "2026-02-19T17:41:04", kPyEphemElongation, 18.123},
        {P::Mercury, K::StationRetrograde, "2026-02-26T06:47:58", kPyEphemStation, 0},
        {P::Mercury, K::InferiorConjunction, "2026-03-07T11:01:31", kPyEphemSun, 0},
        {P::Mercury, K::StationDirect, "2026-03-20T19:32:40", kPyEphemStation, 0},
        {P::Mercury, K::GreatestElongationWest, "2026-04-03T22:33:28", kPyEphemElongation, 27.820},
        {P::Mercury, K::SuperiorConjunction, "2026-05-14T14:24:17", kPyEphemSun, 0},
        {P::Mercury, K::GreatestElongationEast, "2026-06-15T19:59:48", kPyEphemElongation, 24.517},
        {P::Mercury, K::StationRetrograde, "2026-06-29T17:35:41", kPyEphemStation, 0},
        {P::Mercury, K::InferiorConjunction, "2026-07-13T01:25:37", kPyEphemSun, 0},
        {P::Mercury, K::StationDirect, "2026-07-23T22:57:54", kPyEphemStation, 0},
        {P::Mercury, K::GreatestElongationWest, "2026-08-02T08:07:26", kPyEphemElongation, 19.468},
        {P::Mercury, K::SuperiorConjunction, "2026-08-27T17:03:36", kPyEphemSun, 0},
        {P::Mercury, K::GreatestElongationEast, "2026-10-12T10:03:17", kPyEphemElongation, 25.161},
        {P::Mercury, K::StationRetrograde, "2026-10-24T07:12:38", kPyEphemStation, 0},
        {P::Mercury, K::InferiorConjunction, "2026-11-04T14:24:13", kPyEphemSun, 0},
        {P::Mercury, K::StationDirect, "2026-11-13T15:53:42", kPyEphemStation, 0},
        {P::Mercury, K::GreatestElongationWest, "2026-11-20T23:31:13", kPyEphemElongation, 19.622},
        // Venus
        {P::Venus, K::SuperiorConjunction, "2024-06-04T15:33:17", kPyEphemSun, 0},
        {P::Venus, K::GreatestElongationEast, "2025-01-10T05:01:23", kPyEphemElongation, 47.169},
        {P::Venus, K::StationRetrograde, "2025-03-02T00:35:23", kPyEphemStation, 0},
        {P::Venus, K::InferiorConjunction, "2025-03-23T01:06:59", kPyEphemSun, 0},  // EarthSky (G. Ottewell): "1 UTC"
        {P::Venus, K::StationDirect, "2025-04-13T01:01:43", kPyEphemStation, 0},
        {P::Venus, K::GreatestElongationWest, "2025-06-01T03:28:28", kPyEphemElongation, 45.883},
        {P::Venus, K::SuperiorConjunction, "2026-01-06T16:36:00", kPyEphemSun, 0},
        {P::Venus, K::GreatestElongationEast, "2026-08-15T06:30:39", kPyEphemElongation, 45.892},
        {P::Venus, K::StationRetrograde, "2026-10-03T07:15:52", kPyEphemStation, 0},
        {P::Venus, K::InferiorConjunction, "2026-10-24T03:43:59", kPyEphemSun, 0},
        {P::Venus, K::StationDirect, "2026-11-14T00:27:02", kPyEphemStation, 0},
        // Mars
        {P::Mars, K::StationRetrograde, "2024-12-06T23:33:30", kAlmanacStation, 0},  // almanacs
        {P::Mars, K::Opposition, "2025-01-16T02:39", kAlmanacSun, 0},                // almanacs
        {P::Mars, K::StationDirect, "2025-02-24T02:00", kAlmanacStation, 0},         // almanacs
        {P::Mars, K::Conjunction, "2026-01-09T11:41:19", kPyEphemSun, 0},
        // Jupiter
        {P::Jupiter, K::Conjunction, "2024-05-18T18:45:29", kPyEphemSun, 0},
        {P::Jupiter, K::StationRetrograde, "2024-10-09T07:03:43", kPyEphemSlowStation, 0},
        {P::Jupiter, K::Opposition, "2024-12-07T20:57:47", kPyEphemSun, 0},
        {P::Jupiter, K::StationDirect, "2025-02-04T09:38:53", kPyEphemSlowStation, 0},
        {P::Jupiter, K::Conjunction, "2025-06-24T15:17:10", kPyEphemSun, 0},
        {P::Jupiter, K::StationRetrograde, "2025-11-11T16:40:39", kPyEphemSlowStation, 0},
        {P::Jupiter, K::Opposition, "2026-01-10T08:42", kAlmanacSun, 0},  // MICA: 2:42 a.m. CST
        {P::Jupiter, K::StationDirect, "2026-03-11T03:28:56", kPyEphemSlowStation, 0},
        {P::Jupiter, K::Conjunction, "2026-07-29T12:17:55", kPyEphemSun, 0},
        {P::Jupiter, K::StationRetrograde, "2026-12-13T00:55:11", kPyEphemSlowStation, 0},
        // Saturn
        {P::Saturn, K::Conjunction, "2024-02-28T21:25:40", kPyEphemSun, 0},
        {P::Saturn, K::StationRetrograde, "2024-06-29T19:08:52", kPyEphemSlowStation, 0},
        {P::Saturn, K::Opposition, "2024-09-08T04:35", kAlmanacSun, 0},  // MICA: 11:35 p.m. CDT on the 7th
        {P::Saturn, K::StationDirect, "2024-11-15T14:20:27", kPyEphemSlowStation, 0},
        {P::Saturn, K::Conjunction, "2025-03-12T10:29:08", kPyEphemSun, 0},
        {P::Saturn, K::StationRetrograde, "2025-07-13T04:10:14", kPyEphemSlowStation, 0},
        {P::Saturn, K::Opposition, "2025-09-21T05:45:50", kPyEphemSun, 0},
        {P::Saturn, K::StationDirect, "2025-11-28T03:49:40", kPyEphemSlowStation, 0},
        {P::Saturn, K::Conjunction, "2026-03-25T08:55:24", kPyEphemSun, 0},
        {P::Saturn, K::StationRetrograde, "2026-07-26T19:59:26", kPyEphemSlowStation, 0},
        {P::Saturn, K::Opposition, "2026-10-04T12:29:23", kPyEphemSun, 0},
        {P::Saturn, K::StationDirect, "2026-12-10T23:29:00", kPyEphemSlowStation, 0},
    };
    for (Planet planet : kPlanets) {
        SCOPED_TRACE(Name(planet));
        std::vector<const Row*> expected;
        for (const Row& r : rows)
            if (r.planet == planet) expected.push_back(&r);
        const auto events = EventsBetween(planet, Utc("2024-01-01T00:00"), Utc("2027-01-01T00:00"));
        ASSERT_EQ(events.size(), expected.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            const Row& r = *expected[i];
            SCOPED_TRACE(std::string(orvendel::EventKindName(r.kind)) + " " + r.utc);
            EXPECT_EQ(events[i].kind, r.kind);
            EXPECT_NEAR((events[i].jdTt - Utc(r.utc)) * 1440, 0, r.minutes);
            if (r.angle != 0) {
                EXPECT_NEAR(AngleFromSun(planet, events[i].jdTt), r.angle, 0.01);
            }
        }
    }
}

// Each event is what its name says, and each planet's events come round in
// the order of its cycle, none missing, over twenty years.
TEST_F(PlanetSky, EventsAreWhatTheirNamesSayInTheOrderOfTheCycle) {
    using K = SkyEventKind;
    // What follows each event: an outer planet goes from conjunction to its
    // first station, opposition and second station; an inner one from its
    // greatest elongation east (evening) to its first station, inferior
    // conjunction, second station, greatest elongation west (morning) and
    // superior conjunction.
    const std::map<K, K> outer = {{K::Conjunction, K::StationRetrograde}, {K::StationRetrograde, K::Opposition},
                                  {K::Opposition, K::StationDirect}, {K::StationDirect, K::Conjunction}};
    const std::map<K, K> inner = {{K::GreatestElongationEast, K::StationRetrograde},
                                  {K::StationRetrograde, K::InferiorConjunction},
                                  {K::InferiorConjunction, K::StationDirect},
                                  {K::StationDirect, K::GreatestElongationWest},
                                  {K::GreatestElongationWest, K::SuperiorConjunction},
                                  {K::SuperiorConjunction, K::GreatestElongationEast}};
    for (Planet planet : kPlanets) {
        SCOPED_TRACE(Name(planet));
        const std::map<K, K>& next = IsInner(planet) ? inner : outer;
        const auto events = EventsBetween(planet, Utc("2016-01-01T00:00"), Utc("2036-01-01T00:00"));
        ASSERT_FALSE(events.empty());
        for (std::size_t i = 0; i < events.size(); ++i) {
            const RealEvent& e = events[i];
            SCOPED_TRACE(UtcMinuteText(e.jdTt) + " " + std::string(orvendel::EventKindName(e.kind)));
            ASSERT_TRUE(next.count(e.kind));
            if (i + 1 < events.size()) {
                EXPECT_EQ(events[i + 1].kind, next.at(e.kind));
            }
            const double fromSun = std::remainder(Geocentric(planet, e.jdTt).longitude - Sun(e.jdTt).longitude, 360.0);
            const double before = Geocentric(planet, e.jdTt - 0.5).speed, after = Geocentric(planet, e.jdTt + 0.5).speed;
            switch (e.kind) {
                case K::Opposition: EXPECT_NEAR(std::abs(fromSun), 180, 1e-4); break;
                case K::Conjunction: EXPECT_NEAR(fromSun, 0, 1e-4); break;
                // Between Earth and the Sun, moving backwards; behind the Sun, forwards.
                case K::InferiorConjunction:
                    EXPECT_NEAR(fromSun, 0, 1e-4);
                    EXPECT_LT(Geocentric(planet, e.jdTt).speed, 0);
                    break;
                case K::SuperiorConjunction:
                    EXPECT_NEAR(fromSun, 0, 1e-4);
                    EXPECT_GT(Geocentric(planet, e.jdTt).speed, 0);
                    break;
                case K::StationRetrograde:
                    EXPECT_GT(before, 0);
                    EXPECT_LT(after, 0);
                    break;
                case K::StationDirect:
                    EXPECT_LT(before, 0);
                    EXPECT_GT(after, 0);
                    break;
                // The angle is largest, and east means the evening sky: a
                // longitude greater than the Sun's.
                case K::GreatestElongationEast:
                case K::GreatestElongationWest: {
                    const double angle = AngleFromSun(planet, e.jdTt);
                    EXPECT_GT(angle, AngleFromSun(planet, e.jdTt - 0.1));
                    EXPECT_GT(angle, AngleFromSun(planet, e.jdTt + 0.1));
                    EXPECT_EQ(fromSun > 0, e.kind == K::GreatestElongationEast);
                    break;
                }
            }
        }
    }
}

// Heliocentric places over one revolution, between perihelion and aphelion
// (NASA's Planetary Fact Sheet, millions of km; 1% either side, for the
// perturbations the mean orbit leaves out).
TEST_F(PlanetSky, DistancesFromTheSun) {
    constexpr double kKmPerAu = 149.597870700;  // millions
    const struct {
        Planet planet;
        double perihelion, aphelion;  // millions of km
        double period;                // days
    } cases[] = {
        {Planet::Mercury, 46.0, 69.8, 88.0},     {Planet::Venus, 107.5, 108.9, 224.7},
        {Planet::Mars, 206.7, 249.3, 687.0},     {Planet::Jupiter, 740.6, 816.4, 4331},
        {Planet::Saturn, 1357.6, 1506.5, 10747},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.planet));
        double nearest = 1e9, farthest = 0;
        const double start = Utc("2000-01-01T00:00");
        for (double t = start; t < start + c.period; t += c.period / 400) {
            const Heliocentric h = FromSun(c.planet, t);
            const double r = std::hypot(h.x, h.y, h.z) * kKmPerAu;
            nearest = std::min(nearest, r);
            farthest = std::max(farthest, r);
        }
        EXPECT_NEAR(nearest, c.perihelion, c.perihelion * 0.01);
        EXPECT_NEAR(farthest, c.aphelion, c.aphelion * 0.01);
    }
}

// The retrogrades' figures from the rate alone agree with the whole search
// of events: Mars' spans of 2016-2035 run from 61 to 81 days (the
// apparitions' table, from the stations found a day at a time); and each
// planet goes back once a synodic period, 51 years / S times from 2000 to
// 2050 (S from the mean orbits: 115.9, 583.9, 779.9, 398.9, 378.1 days).
TEST_F(PlanetSky, RetrogradesFromTheRateAlone) {
    const RetrogradeStats mars = RetrogradesOf(Planet::Mars, 2016, 2035);
    double shortest = 1e9, longest = 0;
    for (const Apparition& a : Apparitions(2016, 2035)) {
        shortest = std::min(shortest, a.spanDays());
        longest = std::max(longest, a.spanDays());
    }
    EXPECT_EQ(mars.count, 10);
    EXPECT_NEAR(mars.shortestDays, shortest, 1e-3);
    EXPECT_NEAR(mars.longestDays, longest, 1e-3);
    const struct {
        const char* name;
        Planet planet;
        double synodic;
    } cases[] = {
        {"Mercury", Planet::Mercury, 115.9}, {"Venus", Planet::Venus, 583.9}, {"Mars", Planet::Mars, 779.9},
        {"Jupiter", Planet::Jupiter, 398.9}, {"Saturn", Planet::Saturn, 378.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RetrogradeStats s = RetrogradesOf(c.planet, 2000, 2050);
        EXPECT_NEAR(s.count, 51 * 365.25 / c.synodic, 1.0);
        EXPECT_LE(s.shortestDays, s.meanDays);
        EXPECT_LE(s.meanDays, s.longestDays);
    }
}

}  // namespace
