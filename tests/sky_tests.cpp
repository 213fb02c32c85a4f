// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The sky of the circular model: apparent longitude, its rate, and the
// events in closed form, against an independent numerical search that
// knows only the two planets' positions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "orbit_model.h"
#include "same_events.h"
#include "sky.h"

namespace {

using orvendel::SkyEvent;
using orvendel::SkyEventKind;

constexpr double kPi = std::numbers::pi;

// The positions, from the periods and radii alone (365.25 and 687 days,
// 100 and 150 pixels): nothing of the closed forms.
struct Positions {
    double ex, ey, mx, my;
};
Positions At(double day) {
    const double e = 2 * kPi * day / 365.25, m = 2 * kPi * day / 687.0;
    return {100 * std::cos(e), 100 * std::sin(e), 150 * std::cos(m), 150 * std::sin(m)};
}
double Longitude(double day) {  // radians, (-pi, pi]
    const Positions p = At(day);
    return std::atan2(p.my - p.ey, p.mx - p.ex);
}
double Rate(double day) {  // central difference, unwrapped
    const double h = 1e-3;
    return std::remainder(Longitude(day + h) - Longitude(day - h), 2 * kPi) / (2 * h);
}
// Mars and Earth in line with the Sun: the cross product of their
// positions changes sign; the dot product tells opposition from conjunction.
double Cross(double day) {
    const Positions p = At(day);
    return p.ex * p.my - p.ey * p.mx;
}
bool SameSide(double day) {
    const Positions p = At(day);
    return p.ex * p.mx + p.ey * p.my > 0;
}

double Bisect(const std::function<double(double)>& f, double lo, double hi) {
    for (int i = 0; i < 100; ++i) {
        const double mid = (lo + hi) / 2;
        ((f(lo) < 0) == (f(mid) < 0) ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Every event in [from, to], found by stepping half a day and bisecting
// each change of sign.
std::vector<SkyEvent> Search(double from, double to) {
    std::vector<SkyEvent> found;
    const double step = 0.5;
    for (double t = from - step; t < to; t += step) {
        const double a = t, b = t + step;
        if ((Rate(a) < 0) != (Rate(b) < 0)) {
            const double s = Bisect(Rate, a, b);
            found.push_back({s, Rate(a) > 0 ? SkyEventKind::StationRetrograde : SkyEventKind::StationDirect});
        }
        if ((Cross(a) < 0) != (Cross(b) < 0) || Cross(a) == 0) {
            const double s = Cross(a) == 0 ? a : Bisect(Cross, a, b);
            found.push_back({s, SameSide(s) ? SkyEventKind::Opposition : SkyEventKind::Conjunction});
        }
    }
    std::erase_if(found, [&](const SkyEvent& e) { return e.day < from - 1e-6 || e.day > to; });
    std::sort(found.begin(), found.end(), [](const SkyEvent& x, const SkyEvent& y) { return x.day < y.day; });
    return found;
}


// The cycle: 1 / (1 / 365.25 - 1 / 687) days between oppositions; the span
// of about 74 days is the search's.
TEST(Sky, CycleConstants) {
    const auto& c = orvendel::Cycle();
    EXPECT_NEAR(static_cast<double>(c.period), 1.0 / (1.0 / 365.25 - 1.0 / 687.0), 1e-9);
    const auto events = Search(700, 860);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_NEAR(static_cast<double>(c.retrogradeSpan()), static_cast<double>(events[2].day - events[0].day), 1e-6);
    EXPECT_NEAR(static_cast<double>(c.retrogradeSpan()), 73.975, 0.001);
}

TEST(Sky, EventsAgreeWithANumericalSearch) {
    const struct {
        const char* name;
        double from, to;
    } cases[] = {
        {"FromDayZero", 0, 1600},           // the first six and more
        {"FarRange", 300000, 301600},       // rounding must not drift far out
        {"StartsInsideASpan", 760, 2400},   // 760 lies between the stations at 742.89 and 816.87
        {"ShortRangeWithNothing", 100, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = orvendel::EventsBetween(c.from, c.to);
        ExpectSameEvents(got, Search(c.from, c.to), 1e-4 * std::max(1.0, c.from / 1000));
        EXPECT_TRUE(std::is_sorted(got.begin(), got.end(), [](auto& x, auto& y) { return x.day < y.day; }));
    }
    // The first six from day 0 on, day 0 itself an opposition.
    const auto first = orvendel::FirstEvents(6);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0].kind, SkyEventKind::Opposition);
    EXPECT_EQ(first[0].day, 0.0L);
    auto searched = Search(0, static_cast<double>(first[5].day) + 1);
    searched.resize(6);
    ExpectSameEvents(first, searched, 1e-4);
    EXPECT_TRUE(orvendel::EventsBetween(10, 5).empty());
}

// Direct motion before a retrograde station, retrograde after, and the
// reverse at a direct station; the same read from the model's angles.
TEST(Sky, RateChangesSignAtEachStation) {
    for (const SkyEvent& e : orvendel::EventsBetween(0, 5000)) {
        if (e.kind != SkyEventKind::StationRetrograde && e.kind != SkyEventKind::StationDirect) continue;
        SCOPED_TRACE(static_cast<double>(e.day));
        const double sign = e.kind == SkyEventKind::StationRetrograde ? 1 : -1;
        for (double d : {0.5, 3.0}) {
            const double before = static_cast<double>(e.day) - d, after = static_cast<double>(e.day) + d;
            const auto rate = [](double day) {
                return orvendel::LongitudeRateDegPerDay(2 * kPi * day / 365.25, 2 * kPi * day / 687.0);
            };
            EXPECT_GT(sign * rate(before), 0);
            EXPECT_LT(sign * rate(after), 0);
            EXPECT_NEAR(rate(before), Rate(before) * 180 / kPi, 1e-4);
            EXPECT_EQ(orvendel::MotionOn(before).retrograde, sign < 0);
            EXPECT_EQ(orvendel::MotionOn(after).retrograde, sign > 0);
        }
    }
}

TEST(Sky, LongitudeFromTheModelsAngles) {
    orvendel::OrbitModel m;
    EXPECT_EQ(orvendel::ApparentLongitudeDeg(m), 0.0);  // both on their starting line
    for (int day = 1; day <= 2000; ++day) {
        m.AdvanceDays(1);
        const double want = std::fmod(Longitude(day) * 180 / kPi + 360, 360);
        ASSERT_NEAR(orvendel::ApparentLongitudeDeg(m), want, 1e-6) << "day " << day;
        ASSERT_GE(orvendel::ApparentLongitudeDeg(m), 0.0);
        ASSERT_LT(orvendel::ApparentLongitudeDeg(m), 360.0);
        ASSERT_EQ(orvendel::IsRetrograde(m), Rate(day) < 0) << "day " << day;
    }
}

// Unwrapped, the longitude runs on without a jump, equal to the wrapped one
// modulo 360.
TEST(Sky, UnwrappedLongitudeHasNoJump) {
    double previous = orvendel::UnwrappedLongitudeDeg(0);
    EXPECT_EQ(previous, 0.0);
    for (long double day = 0.25L; day <= 4000; day += 0.25L) {
        const double now = orvendel::UnwrappedLongitudeDeg(day);
        ASSERT_LT(std::abs(now - previous), 1.0) << "day " << static_cast<double>(day);
        ASSERT_NEAR(std::remainder(now - Longitude(static_cast<double>(day)) * 180 / kPi, 360.0), 0.0, 1e-6);
        previous = now;
    }
    // Over one cycle it gains what Mars gains round the Sun: 779.88 / 687 turns.
    const double gained = orvendel::UnwrappedLongitudeDeg(orvendel::Cycle().period) - orvendel::UnwrappedLongitudeDeg(0);
    EXPECT_NEAR(gained, 360.0 * static_cast<double>(orvendel::Cycle().period) / 687.0, 1e-6);
}

// Which day of its retrograde span a day is: 1 from the first station on.
TEST(Sky, MotionStateCountsTheDayOfTheSpan) {
    const double station = static_cast<double>(orvendel::Cycle().period - orvendel::Cycle().stationOffset);  // 742.89
    const struct {
        const char* name;
        double day;
        bool retrograde;
        std::int64_t spanDay;
    } cases[] = {
        {"DayZeroIsAnOpposition", 0, true, 37},  // 36.99 days after the station before it
        {"BeforeTheStation", station - 0.01, false, 0},
        {"JustAfterTheStation", station + 0.01, true, 1},
        {"TheNextDay", station + 1.01, true, 2},
        {"LastDay", station + 73.9, true, 74},
        {"AfterTheSpan", station + 74, false, 0},
        {"Conjunction", 390, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = orvendel::MotionOn(c.day);
        EXPECT_EQ(s.retrograde, c.retrograde);
        EXPECT_EQ(s.retrogradeDay, c.spanDay);
    }
    const SkyEvent next = orvendel::NextEventAfter(0);
    EXPECT_EQ(next.kind, SkyEventKind::StationDirect);
    EXPECT_NEAR(static_cast<double>(next.day), 36.99, 0.005);
    EXPECT_EQ(orvendel::NextEventAfter(station).kind, SkyEventKind::Opposition);
}

}  // namespace
