// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky: events on real dates against published almanac times, the
// UTC/TT conversion across a leap second, universal time before and after
// the table of leap seconds, and the range the program answers for.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris.h"
#include "sky.h"

namespace {

using orvendel::SkyEventKind;
using namespace orvendel::real;

double Tt(int y, int m, int d, int h = 0, int mi = 0, double s = 0) {
    const TtOrError t = TtFromUtc({y, m, d, h, mi, s});
    EXPECT_TRUE(t.ok()) << t.error;
    return t.jd;
}

class RealSky : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = Unavailable()) GTEST_SKIP() << *why;
    }
};

// The apparition of 2024-2025. Almanac times, apparent positions (two
// independent almanac computations agree within half a minute): station
// 6 December 2024 at 23:33-23:34 UTC, opposition 16 January 2025 at
// 02:39 UTC, station 24 February 2025 at 02:00 UTC. Within 3 minutes at
// the opposition, 5 at the stations.
TEST_F(RealSky, EventsOfTheApparitionOf2025AgreeWithTheAlmanacs) {
    const struct {
        SkyEventKind kind;
        double almanac;  // TT Julian date of the almanac's UTC minute
        double tolerance;  // minutes
    } cases[] = {
        {SkyEventKind::StationRetrograde, Tt(2024, 12, 6, 23, 33, 30), 5},
        {SkyEventKind::Opposition, Tt(2025, 1, 16, 2, 39), 3},
        {SkyEventKind::StationDirect, Tt(2025, 2, 24, 2, 0), 5},
    };
    const auto events = EventsBetween(Tt(2024, 12, 1), Tt(2025, 3, 31));
    ASSERT_EQ(events.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, cases[i].kind);
        EXPECT_NEAR((events[i].jdTt - cases[i].almanac) * 1440, 0, cases[i].tolerance);
    }
    EXPECT_EQ(UtcMinuteText(events[1].jdTt), "2025-01-16T02:39Z");
}

// At opposition Mars stands 180 degrees from the Sun in apparent longitude,
// and the two stations bracket it with the motion turning round.
TEST_F(RealSky, EventsAreWhatTheirNamesSay) {
    const auto events = EventsBetween(Tt(2016, 1, 1), Tt(2036, 1, 1));
    int oppositions = 0, conjunctions = 0;
    for (const RealEvent& e : events) {
        const double elong = std::remainder(Mars(e.jdTt).longitude - Sun(e.jdTt).longitude, 360.0);
        switch (e.kind) {
            case SkyEventKind::Opposition: ++oppositions; EXPECT_NEAR(std::abs(elong), 180, 1e-4); break;
            case SkyEventKind::Conjunction: ++conjunctions; EXPECT_NEAR(elong, 0, 1e-4); break;
            case SkyEventKind::StationRetrograde:
                EXPECT_GT(Mars(e.jdTt - 1).speed, 0);
                EXPECT_LT(Mars(e.jdTt + 1).speed, 0);
                break;
            case SkyEventKind::StationDirect:
                EXPECT_LT(Mars(e.jdTt - 1).speed, 0);
                EXPECT_GT(Mars(e.jdTt + 1).speed, 0);
                break;
            default: ADD_FAILURE() << "Mars, an outer planet, has no " << orvendel::EventKindName(e.kind); break;
        }
    }
    // Ten oppositions from 2016 to 2035, one every 2 years and 50 days or so:
    // 2016, 2018, 2020, 2022, 2025, 2027, 2029, 2031, 2033, 2035.
    EXPECT_EQ(oppositions, 10);
    EXPECT_GE(conjunctions, 9);
}

// UTC in, TT inside: TT - UTC = 32.184 s + TAI - UTC, which went from 36 s to
// 37 s with the leap second at the end of 2016 (23:59:60 UTC).
TEST(TimeScales, UtcToTtAcrossALeapSecond) {
    const double before = Tt(2016, 12, 31, 23, 59, 59), after = Tt(2017, 1, 1, 0, 0, 0);
    EXPECT_NEAR((after - before) * 86400, 2.0, 1e-4);  // 23:59:59, 23:59:60, 00:00:00
    EXPECT_NEAR((Tt(2016, 6, 1) - 2457540.5) * 86400, 68.184, 1e-4);
    EXPECT_NEAR((Tt(2017, 6, 1) - 2457905.5) * 86400, 69.184, 1e-4);
    const UtcTime back = UtcFromTt(Tt(2024, 12, 6, 23, 33, 41.5));
    EXPECT_EQ(back.year, 2024);
    EXPECT_EQ(back.day, 6);
    EXPECT_EQ(back.hour, 23);
    EXPECT_EQ(back.minute, 33);
    EXPECT_NEAR(back.second, 41.5, 1e-3);
}

// Outside UTC's table the clock is universal time, and TT - UT is Delta T:
// measured in the past, predicted in the future. Expected values from
// outside the library under test, so that the test is not circular.
TEST(TimeScales, UniversalTimeOutsideTheTableOfLeapSeconds) {
    if (const auto why = Unavailable()) GTEST_SKIP() << *why;
    const struct {
        const char* name;
        int year;
        double low, high;  // seconds, TT - civil time
        TimeScale scale;
    } cases[] = {
        // Delta T at 1901.0 from the lunar occultations, as the Astronomical
        // Almanac tabulates it: -1.5 s; 1 s either side.
        {"1901: measured", 1901, -2.5, -0.5, TimeScale::Ut},
        // Within the table: 32.184 s + the 37 s of TAI - UTC since 2017.
        {"2020: leap seconds", 2020, 69.184 - 1e-3, 69.184 + 1e-3, TimeScale::Utc},
        // 2099: the published predictions range from about 90 s (the
        // long-term parabola of the tidal models) to about 230 s
        // (polynomial extrapolations of the last century's rate).
        {"2099: predicted", 2099, 90, 230, TimeScale::UtForecast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double t = Tt(c.year, 1, 1, 12, 0, 0);
        EXPECT_GE(TtMinusCivilSeconds(t), c.low);
        EXPECT_LE(TtMinusCivilSeconds(t), c.high);
        EXPECT_EQ(ScaleAt(t), c.scale);
        // Back to the same clock time.
        const UtcTime back = UtcFromTt(t);
        EXPECT_EQ(back.year, c.year);
        EXPECT_EQ(back.month, 1);
        EXPECT_EQ(back.day, 1);
        EXPECT_EQ(back.hour, 12);
        EXPECT_NEAR(back.minute * 60 + back.second, 0, 1e-3);
    }
    EXPECT_EQ(ScaleName(TimeScale::Ut), "TU");
    EXPECT_EQ(ScaleName(TimeScale::UtForecast), "TU (prévision)");
}

// Where the table begins and ends, the clock goes on with a jump of under a
// second: one second of the clock is one second of TT, give or take one.
TEST(TimeScales, NoJumpWhereTheTableBeginsOrEnds) {
    if (const auto why = Unavailable()) GTEST_SKIP() << *why;
    EXPECT_EQ(FirstUtcYear(), 1960);
    EXPECT_GE(LastUtcYear(), 2024);  // no leap second since 2017 is announced to 2024 at least
    for (int year : {FirstUtcYear(), LastUtcYear() + 1}) {
        SCOPED_TRACE(year);
        const double step = (Tt(year, 1, 1, 0, 0, 0) - Tt(year - 1, 12, 31, 23, 59, 59)) * 86400;
        EXPECT_NEAR(step, 1.0, 1.0);
        EXPECT_NE(ScaleAt(Tt(year - 1, 12, 31, 23, 59, 58)), ScaleAt(Tt(year, 1, 1, 0, 0, 1)));
    }
}

TEST(TimeScales, DatesOutsideTheRangeOrThatDoNotExist) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"1900-01-01", true}, {"2100-12-31", true}, {"1899-12-31", false}, {"2101-01-01", false},
        {"2025-02-29", false}, {"2024-02-29", true}, {"2025-13-01", false}, {"2025-1-1", false},
        {"25-01-01", false}, {"2025/01/01", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TtOrError t = DayStart(c.text);
        EXPECT_EQ(t.ok(), c.ok) << t.error;
        if (!c.ok) {
            EXPECT_NE(t.error.find(c.text), std::string::npos);
        }
    }
}

}  // namespace
