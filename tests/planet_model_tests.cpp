// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Earth and any planet in the circular model: the window's Mars against
// sky.h's, the naked-eye planets' cycles against NASA's synodic periods,
// and the events, longitude, rate, elongation and motion against an
// independent numerical search that knows only the two planets' positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "orbit_model.h"
#include "planet_model.h"
#include "same_events.h"
#include "sky.h"

namespace {

using orvendel::PlanetModel;
using orvendel::PlanetPair;
using orvendel::SkyEvent;
using orvendel::SkyEventKind;

constexpr double kPi = std::numbers::pi;
constexpr double kDegrees = 180 / kPi;

// The table's planet of that French name, with Earth's mean orbit.
PlanetPair Mean(std::string_view french) {
    for (const auto& p : orvendel::kNakedEyePlanets)
        if (p.french == french) return orvendel::MeanPair(p);
    throw std::logic_error("no such planet in the table");
}

// The two planets' positions from the distances and periods alone, and what
// Earth sees of the planet: nothing of the closed forms.
struct Geometry {
    PlanetPair pair;

    struct Positions {
        double ex, ey, px, py;
    };
    Positions At(double day) const {
        const double e = 2 * kPi * day / pair.earth.period, p = 2 * kPi * day / pair.planet.period;
        const double a = pair.earth.distance, b = pair.planet.distance;
        return {a * std::cos(e), a * std::sin(e), b * std::cos(p), b * std::sin(p)};
    }
    bool Inner() const { return pair.planet.distance < pair.earth.distance; }
    double Longitude(double day) const {  // radians, (-pi, pi]
        const Positions q = At(day);
        return std::atan2(q.py - q.ey, q.px - q.ex);
    }
    // From the Sun's direction to the planet's, seen from Earth: radians,
    // positive counterclockwise, the way longitudes grow: east.
    double Elongation(double day) const {
        const Positions q = At(day);
        const double sx = -q.ex, sy = -q.ey, dx = q.px - q.ex, dy = q.py - q.ey;
        return std::atan2(sx * dy - sy * dx, sx * dx + sy * dy);
    }
    // Earth and the planet in line with the Sun: the cross product of their
    // positions changes sign; the dot product tells on which side.
    double Cross(double day) const {
        const Positions q = At(day);
        return q.ex * q.py - q.ey * q.px;
    }
    bool SameSide(double day) const {
        const Positions q = At(day);
        return q.ex * q.px + q.ey * q.py > 0;
    }
};

// Central differences, unwrapped: radians a day.
double Derivative(const std::function<double(double)>& f, double day) {
    const double h = 1e-3;
    return std::remainder(f(day + h) - f(day - h), 2 * kPi) / (2 * h);
}

double Bisect(const std::function<double(double)>& f, double lo, double hi) {
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        ((f(lo) < 0) == (f(mid) < 0) ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Every event in [from, to], found by stepping a day and bisecting each
// change of sign: of the longitude's rate (stations), of the cross product
// (alignments) and, for an inner planet, of the elongation's rate
// (greatest elongations, east when the planet is east of the Sun).
std::vector<SkyEvent> Search(const Geometry& g, double from, double to) {
    const auto rate = [&](double t) { return Derivative([&](double u) { return g.Longitude(u); }, t); };
    const auto cross = [&](double t) { return g.Cross(t); };
    const auto swing = [&](double t) { return Derivative([&](double u) { return g.Elongation(u); }, t); };
    std::vector<SkyEvent> found;
    for (double lo = from - 1; lo < to; lo += 1) {
        const double hi = lo + 1;
        if ((rate(lo) < 0) != (rate(hi) < 0))
            found.push_back({Bisect(rate, lo, hi), rate(lo) > 0 ? SkyEventKind::StationRetrograde : SkyEventKind::StationDirect});
        if ((cross(lo) < 0) != (cross(hi) < 0)) {
            const double s = Bisect(cross, lo, hi);
            const bool same = g.SameSide(s);
            found.push_back({s, g.Inner() ? (same ? SkyEventKind::InferiorConjunction : SkyEventKind::SuperiorConjunction)
                                          : (same ? SkyEventKind::Opposition : SkyEventKind::Conjunction)});
        }
        if (g.Inner() && (swing(lo) < 0) != (swing(hi) < 0)) {
            const double s = Bisect(swing, lo, hi);
            found.push_back({s, g.Elongation(s) > 0 ? SkyEventKind::GreatestElongationEast : SkyEventKind::GreatestElongationWest});
        }
    }
    std::erase_if(found, [&](const SkyEvent& e) { return e.day < from - 1e-6 || e.day > to; });
    std::sort(found.begin(), found.end(), [](const SkyEvent& x, const SkyEvent& y) { return x.day < y.day; });
    return found;
}


double Ratio(long double got, long double want) { return static_cast<double>(got / want); }

// Mars as the window draws it is sky.h's Mars: its cycle, events,
// longitude, rate and motion, to rounding.
TEST(PlanetModel, DrawnMarsIsSkyMars) {
    const PlanetModel m(orvendel::kDrawnMars);
    const orvendel::SynodicCycle& want = orvendel::Cycle();
    EXPECT_NEAR(Ratio(m.Cycle().period, want.period), 1, 1e-9);
    EXPECT_NEAR(Ratio(m.Cycle().stationOffset, want.stationOffset), 1, 1e-9);
    // sky.cpp's worked figures: P = 779.881 days, a span of 73.975 days,
    // arccos(c0) = 0.297993 rad.
    EXPECT_NEAR(static_cast<double>(m.Cycle().period), 779.88, 0.005);
    EXPECT_NEAR(static_cast<double>(m.Cycle().retrogradeSpan()), 73.975, 0.001);
    EXPECT_NEAR(m.StationAngleDeg(), 0.297993 * kDegrees, 1e-4);
    // The arc: sky.h's own unwrapped longitude from one station to the
    // other, round the opposition of day P; 17.94 degrees.
    const double arc = orvendel::UnwrappedLongitudeDeg(want.period - want.stationOffset) -
                       orvendel::UnwrappedLongitudeDeg(want.period + want.stationOffset);
    EXPECT_NEAR(m.RetrogradeArcDeg() / arc, 1, 1e-9);
    EXPECT_NEAR(arc, 17.94, 0.005);
    EXPECT_FALSE(m.IsInner());

    const struct {
        const char* name;
        long double from, to;
    } ranges[] = {{"FromDayZero", 0, 5000}, {"FarOut", 300000, 301600}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.name);
        ExpectSameEvents(m.EventsBetween(r.from, r.to), orvendel::EventsBetween(r.from, r.to),
                         1e-9 * static_cast<double>(std::max(1.0L, r.to)));
    }
    for (long double day = 0; day < 5000; day += 0.37L) {
        const double e = static_cast<double>(orvendel::EarthDayAngle * day), ma = static_cast<double>(orvendel::MarsDayAngle * day);
        ASSERT_NEAR(std::remainder(m.ApparentLongitudeDeg(day) - orvendel::ApparentLongitudeDeg(e, ma), 360.0), 0, 1e-9)
            << "day " << static_cast<double>(day);
        ASSERT_NEAR(m.LongitudeRateDegPerDay(day), orvendel::LongitudeRateDegPerDay(e, ma), 1e-9) << "day " << static_cast<double>(day);
        const auto got = m.MotionOn(day), sky = orvendel::MotionOn(day);
        ASSERT_EQ(got.retrograde, sky.retrograde) << "day " << static_cast<double>(day);
        ASSERT_EQ(got.retrogradeDay, sky.retrogradeDay) << "day " << static_cast<double>(day);
    }
}

// The naked-eye planets from their mean elements: the synodic period
// against NASA's, the span against the numerical search round the second
// opposition or inferior conjunction, and the arc gone back against the
// longitude the search's geometry gives at those two stations.
TEST(PlanetModel, NakedEyePlanetsCycles) {
    const struct {
        std::string_view french;
        double synodic;  // NSSDCA fact sheets, "Synodic period (days)"
        double span;     // S arccos(c0) / pi from these elements, worked out apart from this code
    } cases[] = {
        {"Mercure", 115.88, 22.90},
        {"Vénus", 583.92, 42.16},
        {"Mars", 779.94, 72.73},
        {"Jupiter", 398.88, 120.60},
        {"Saturne", 378.09, 137.60},
    };
    ASSERT_EQ(std::size(cases), orvendel::kNakedEyePlanets.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.french);
        ASSERT_EQ(orvendel::kNakedEyePlanets[i].french, c.french);
        const PlanetModel m(Mean(c.french));
        const double s = static_cast<double>(m.Cycle().period);
        EXPECT_NEAR(s, c.synodic, 0.01);
        EXPECT_NEAR(static_cast<double>(m.Cycle().retrogradeSpan()), c.span, 0.01);

        const Geometry g{m.Pair()};
        auto stations = Search(g, 0.6 * s, 1.4 * s);
        std::erase_if(stations, [](const SkyEvent& e) {
            return e.kind != SkyEventKind::StationRetrograde && e.kind != SkyEventKind::StationDirect;
        });
        ASSERT_EQ(stations.size(), 2u);
        const double first = static_cast<double>(stations[0].day), second = static_cast<double>(stations[1].day);
        EXPECT_NEAR(static_cast<double>(m.Cycle().retrogradeSpan()), second - first, 1e-6);
        EXPECT_NEAR(m.RetrogradeArcDeg(), std::remainder(g.Longitude(first) - g.Longitude(second), 2 * kPi) * kDegrees, 1e-6);
        EXPECT_GT(m.RetrogradeArcDeg(), 0);
    }
}

// A pair whose planet never goes back: farther out than Earth but faster
// along its circle (2 AU in 200 days), or closer in but slower (0.5 AU in
// 1000 days): both beyond what gravity allows, both in line with the Sun
// each cycle all the same.
constexpr PlanetPair kOuterFastAlong{{1, 365.25}, {2, 200}};
constexpr PlanetPair kInnerSlow{{1, 365.25}, {0.5, 1000}};

TEST(PlanetModel, EventsAgreeWithANumericalSearch) {
    const struct {
        const char* name;
        PlanetPair pair;
        double from, to;
    } cases[] = {
        {"MercuryFromDayZero", Mean("Mercure"), 0, 400},
        {"VenusFromDayZero", Mean("Vénus"), 0, 1300},
        {"VenusStartsInsideASpan", Mean("Vénus"), 575, 1800},  // 575 is 9 days before the inferior conjunction at 583.92
        {"VenusFarOut", Mean("Vénus"), 300000, 301300},
        {"JupiterFromDayZero", Mean("Jupiter"), 0, 900},
        {"JupiterShortRangeWithNothing", Mean("Jupiter"), 70, 190},  // after the station at 60.3, before the conjunction at 199.4
        {"SaturnFarOut", Mean("Saturne"), 300000, 301000},
        {"OuterFastAlongItsCircle", kOuterFastAlong, 0, 1500},
        {"InnerSlowerThanEarth", kInnerSlow, 0, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanetModel m(c.pair);
        const Geometry g{c.pair};
        const auto got = m.EventsBetween(c.from, c.to);
        ExpectSameEvents(got, Search(g, c.from, c.to), 1e-4 * std::max(1.0, c.from / 1000));

        // Along the way, half a day off the grid: what the model says Earth
        // sees against what the positions show.
        for (double day = c.from + 0.5; day < c.to; day += 1) {
            const double rate = Derivative([&](double u) { return g.Longitude(u); }, day);
            ASSERT_NEAR(std::remainder(m.ApparentLongitudeDeg(day) - g.Longitude(day) * kDegrees, 360.0), 0, 1e-6) << "day " << day;
            ASSERT_NEAR(m.LongitudeRateDegPerDay(day), rate * kDegrees, 1e-4) << "day " << day;
            ASSERT_NEAR(std::remainder(m.ElongationDeg(day) - g.Elongation(day) * kDegrees, 360.0), 0, 1e-6) << "day " << day;
            if (std::abs(rate) > 1e-6) {
                ASSERT_EQ(m.MotionOn(day).retrograde, rate < 0) << "day " << day;
            }
        }
    }
    EXPECT_TRUE(PlanetModel(Mean("Vénus")).EventsBetween(10, 5).empty());
    EXPECT_TRUE(PlanetModel(Mean("Vénus")).EventsBetween(0, std::numeric_limits<long double>::infinity()).empty());
}

// An inner planet's greatest elongations, where the line from Earth touches
// its circle, reach arcsin(b / a) on the geometry's own reckoning; after
// the inferior conjunction it draws ahead of Earth, west of the Sun, into
// the morning sky, and its greatest elongation west comes first.
TEST(PlanetModel, ElongationsReachArcsinBOverA) {
    const struct {
        const char* name;
        PlanetPair pair;
        double greatest;  // degrees: arcsin(b / a), 180 for an outer planet (at opposition)
    } cases[] = {
        {"Mercury", Mean("Mercure"), std::asin(0.38709893 / 1.00000011) * kDegrees},  // 22.77
        {"Venus", Mean("Vénus"), std::asin(0.72333199 / 1.00000011) * kDegrees},      // 46.33
        {"InnerSlowerThanEarth", kInnerSlow, 30},                                      // arcsin(1/2)
        {"Jupiter", Mean("Jupiter"), 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanetModel m(c.pair);
        const Geometry g{c.pair};
        EXPECT_NEAR(m.GreatestElongationDeg(), c.greatest, 1e-9);
        int seen = 0;
        for (const SkyEvent& e : m.EventsBetween(0, 3 * m.Cycle().period)) {
            if (e.kind != SkyEventKind::GreatestElongationEast && e.kind != SkyEventKind::GreatestElongationWest) continue;
            ++seen;
            const double day = static_cast<double>(e.day), sign = e.kind == SkyEventKind::GreatestElongationEast ? 1 : -1;
            SCOPED_TRACE(day);
            EXPECT_NEAR(g.Elongation(day) * kDegrees, sign * c.greatest, 1e-9);
            EXPECT_LT(std::abs(g.Elongation(day - 1)), std::abs(g.Elongation(day)));
            EXPECT_LT(std::abs(g.Elongation(day + 1)), std::abs(g.Elongation(day)));
        }
        EXPECT_EQ(seen, m.IsInner() ? 6 : 0);
        if (!m.IsInner()) {
            EXPECT_NEAR(std::abs(g.Elongation(0)) * kDegrees, 180, 1e-9);
        }
    }

    // Venus' cycle from its inferior conjunction at day 0, in order.
    const PlanetModel venus(Mean("Vénus"));
    const auto events = venus.EventsBetween(0, venus.Cycle().period);
    const SkyEventKind order[] = {
        SkyEventKind::InferiorConjunction, SkyEventKind::StationDirect,     SkyEventKind::GreatestElongationWest,
        SkyEventKind::SuperiorConjunction, SkyEventKind::GreatestElongationEast, SkyEventKind::StationRetrograde,
        SkyEventKind::InferiorConjunction,
    };
    ASSERT_EQ(events.size(), std::size(order));
    for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].kind, order[i]) << i;
    EXPECT_LT(Geometry{venus.Pair()}.Elongation(10), 0);  // west of the Sun ten days on
}

// Which day of its retrograde span a day is, as MotionOn counts Mars':
// 1 from the first station on; never for a planet that does not go back.
TEST(PlanetModel, MotionStateCountsTheDayOfTheSpan) {
    const PlanetModel venus(Mean("Vénus"));
    const double s = static_cast<double>(venus.Cycle().period), offset = static_cast<double>(venus.Cycle().stationOffset);
    const double station = s - offset;  // 562.85, before the inferior conjunction of day 583.92
    const struct {
        const char* name;
        double day;
        bool retrograde;
        std::int64_t spanDay;
    } cases[] = {
        {"DayZeroIsAnInferiorConjunction", 0, true, 22},  // 21.08 days after the station before it
        {"BeforeTheStation", station - 0.01, false, 0},
        {"JustAfterTheStation", station + 0.01, true, 1},
        {"TheNextDay", station + 1.01, true, 2},
        {"LastDay", station + 2 * offset - 0.01, true, 43},  // a span of 42.16 days
        {"AfterTheSpan", station + 2 * offset + 0.01, false, 0},
        {"SuperiorConjunction", s / 2, false, 0},
        {"NotADay", std::numeric_limits<double>::quiet_NaN(), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = venus.MotionOn(c.day);
        EXPECT_EQ(m.retrograde, c.retrograde);
        EXPECT_EQ(m.retrogradeDay, c.spanDay);
    }

    for (const PlanetPair& pair : {kOuterFastAlong, kInnerSlow}) {
        const PlanetModel never(pair);
        EXPECT_EQ(never.Cycle().stationOffset, 0.0L);
        EXPECT_EQ(never.StationAngleDeg(), 0.0);
        EXPECT_EQ(never.RetrogradeArcDeg(), 0.0);
        for (double day = 0; day < 1000; day += 0.5) ASSERT_FALSE(never.MotionOn(day).retrograde) << day;
    }
}

TEST(PlanetModel, RejectsPairsWithoutACycle) {
    constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        PlanetPair pair;
    } cases[] = {
        {"ZeroDistance", {{1, 365.25}, {0, 687}}},
        {"NegativeEarthDistance", {{-1, 365.25}, {1.5, 687}}},
        {"ZeroPeriod", {{1, 365.25}, {1.5, 0}}},
        {"NegativeEarthPeriod", {{1, -365.25}, {1.5, 687}}},
        {"InfiniteDistance", {{1, 365.25}, {inf, 687}}},
        {"InfinitePeriod", {{1, 365.25}, {1.5, inf}}},
        {"NotANumber", {{nan, 365.25}, {1.5, 687}}},
        {"SameCircle", {{1, 365.25}, {1, 687}}},
        {"SamePeriod", {{1, 365.25}, {1.5, 365.25}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(PlanetModel{c.pair}, std::invalid_argument);
    }
}

}  // namespace

namespace {

// The places the window draws agree with the longitudes: the planet seen
// from Earth lies along the apparent longitude, each at its distance.
TEST(PlanetModel, PlacesAgreeWithTheLongitude) {
    for (const orvendel::NakedEyePlanet& planet : orvendel::kNakedEyePlanets) {
        SCOPED_TRACE(planet.english);
        const orvendel::PlanetModel m(orvendel::MeanPair(planet));
        for (long double day : {0.0L, 13.7L, 400.0L, 12345.6L}) {
            const orvendel::OrbitPoint e = m.EarthAt(day), p = m.PlanetAt(day);
            const double seen = std::atan2(p.y - e.y, p.x - e.x) * 180 / std::numbers::pi;
            EXPECT_NEAR(std::remainder(seen - m.ApparentLongitudeDeg(day), 360.0), 0, 1e-9);
            EXPECT_NEAR(std::hypot(p.x, p.y), planet.orbit.distance, 1e-12);
            EXPECT_NEAR(std::hypot(e.x, e.y), orvendel::kEarthMeanOrbit.distance, 1e-12);
        }
    }
}

}  // namespace
