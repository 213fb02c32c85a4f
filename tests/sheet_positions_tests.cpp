// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The positions a worksheet hands out: at equal steps around the opposition
// whose loop is not over, or the points placed by hand, with the model's
// angles of their days and the offsets the window places.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "orbit_model.h"
#include "sheet_positions.h"
#include "trace_record.h"

namespace {

using orvendel::SheetPositions;

// The oppositions fall every 779.881 days (2 pi / (2 pi / 365.25 - 2 pi / 687)).
struct EvenCase {
    std::string name;
    std::int64_t day;
    std::int32_t step;
    std::int64_t first, last;
    std::size_t count;
};

class EvenPositions : public ::testing::TestWithParam<EvenCase> {};

TEST_P(EvenPositions, AroundTheOpposition) {
    const EvenCase& c = GetParam();
    const SheetPositions s = orvendel::EvenSheetPositions(c.day, c.step);
    ASSERT_EQ(s.positions.size(), c.count);
    EXPECT_EQ(s.positions.front().day, c.first);
    EXPECT_EQ(s.positions.back().day, c.last);
    for (std::size_t i = 0; i < s.positions.size(); ++i) {
        const orvendel::SheetPosition& p = s.positions[i];
        EXPECT_EQ(p.number, static_cast<std::int64_t>(i) + 1);
        EXPECT_EQ(p.day - s.positions.front().day, static_cast<std::int64_t>(i) * s.step);
        // The model's own angles and markers for the day.
        orvendel::OrbitModel m;
        m.AdvanceDays(static_cast<std::int32_t>(p.day));
        EXPECT_EQ(p.earthAngle, m.EarthAngle);
        EXPECT_EQ(p.marsAngle, m.MarsAngle);
        const orvendel::GeoOffset o = orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker());
        EXPECT_EQ(p.markers.dx, o.dx);
        EXPECT_EQ(p.markers.dy, o.dy);
    }
    // The middle position is the opposition's nearest step.
    EXPECT_LE(std::abs(static_cast<long double>(s.positions[c.count / 2].day) - s.opposition), s.step / 2.0L);
}

// Counts: about 160 days' worth, odd, within 15..25.
INSTANTIATE_TEST_SUITE_P(Sheet, EvenPositions,
                         ::testing::Values(EvenCase{"FreshLesson", 0, 10, 700, 860, 17},
                                           EvenCase{"InTheLoop", 790, 10, 700, 860, 17},
                                           EvenCase{"LastDayOfTheLoop", 860, 10, 700, 860, 17},
                                           EvenCase{"PastTheLoop", 861, 10, 1480, 1640, 17},
                                           EvenCase{"EveryFiveDays", 0, 5, 720, 840, 25},
                                           EvenCase{"EveryThirtyDays", 0, 30, 570, 990, 15},
                                           EvenCase{"NoStepIsOneDay", 0, 0, 768, 792, 25},
                                           EvenCase{"TooLongAStepIsThirty", 0, 99, 570, 990, 15}),
                         [](const auto& row) { return row.param.name; });

// A record with a point placed by hand every step days from the start.
orvendel::TraceRecord HandPoints(int count, std::int32_t step, std::int64_t fromDay) {
    orvendel::OrbitModel m;
    m.AdvanceDays(static_cast<std::int32_t>(fromDay));
    orvendel::TraceRecord t;
    t.Start(m, fromDay);
    std::int64_t day = fromDay;
    for (int i = 0; i < count; ++i) {
        m.AdvanceDays(step);
        day += step;
        t.Advanced(step, false);
        t.MarkedByHand(day, orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker()));
    }
    return t;
}

TEST(HandPositions, AreThePointsPlacedInTheirOrder) {
    EXPECT_TRUE(orvendel::HandSheetPositions(orvendel::TraceRecord{}).positions.empty());
    const orvendel::TraceRecord t = HandPoints(12, 15, 690);
    const SheetPositions s = orvendel::HandSheetPositions(t);
    EXPECT_EQ(s.step, 0);
    EXPECT_EQ(s.placedCount, 12);
    const std::vector<orvendel::TraceMark> marks = t.Marks();
    ASSERT_EQ(s.positions.size(), marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(s.positions[i].number, marks[i].number);
        EXPECT_EQ(s.positions[i].placed, marks[i].number);
        EXPECT_EQ(s.positions[i].day, marks[i].day);
        EXPECT_EQ(s.positions[i].earthAngle, marks[i].earthAngle);
        EXPECT_EQ(s.positions[i].markers.dx, marks[i].offset.dx);
        EXPECT_EQ(s.positions[i].markers.dy, marks[i].offset.dy);
    }
    // Days 705 to 870: the opposition of day 779.9.
    EXPECT_NEAR(static_cast<double>(s.opposition), 779.881, 0.001);
}

// Of more than 25, the 25 in a row whose middle is nearest an opposition,
// numbered again from 1.
TEST(HandPositions, OfManyTheTwentyFiveNearestAnOpposition) {
    const struct {
        const char* name;
        int count;
        std::int32_t step;
        std::int64_t from;
        std::int64_t firstPlaced;
    } cases[] = {
        // Points 1..40 on days 20..800: the windows' middles run from day
        // 260 (points 1..25, 260 days after day 0's opposition) to day 560
        // (points 16..40, 220 days before day 780's): the last wins.
        {"LaterLoop", 40, 20, 0, 16},
        // Points 1..30 on days 3..90: points 1..25 (days 3..75) have their
        // middle at 39, nearest day 0's opposition.
        {"DayZerosLoop", 30, 3, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetPositions s = orvendel::HandSheetPositions(HandPoints(c.count, c.step, c.from));
        ASSERT_EQ(s.positions.size(), 25u);
        EXPECT_EQ(s.placedCount, c.count);
        EXPECT_EQ(s.positions.front().number, 1);
        EXPECT_EQ(s.positions.front().placed, c.firstPlaced);
        EXPECT_EQ(s.positions.back().placed, c.firstPlaced + 24);
    }
}

// At opposition Mars is 50 px from Earth, straight out from the Sun; at
// day 0 it lies along the x axis.
TEST(HandPositions, GeometryOfTheDrawing) {
    const orvendel::PlanePoint atOpposition = orvendel::MarsFromEarthOn(779.881L);
    EXPECT_NEAR(std::hypot(atOpposition.x, atOpposition.y), 50, 1e-3);
    const orvendel::PlanePoint mars = orvendel::MarsFromSun(2 * std::numbers::pi * 779.881 / 687);
    EXPECT_NEAR(orvendel::DirectionDeg(atOpposition), orvendel::DirectionDeg(mars), 1e-3);
    EXPECT_EQ(orvendel::DirectionDeg(orvendel::MarsFromEarth(0, 0)), 0);
    EXPECT_NEAR(orvendel::DirectionDeg({0, 10}), 90, 1e-12);  // y downwards: clockwise on the sheet
}

}  // namespace
