// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The orbit model: constants, advances, marker placement and the offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "orbit_model.h"
#include "readout.h"

using orvendel::GeoOffset;
using orvendel::MarkerPos;
using orvendel::OrbitModel;

namespace {

struct ExtendedBits {
    std::uint16_t exponent;
    std::uint64_t mantissa;
};

ExtendedBits BitsOf(long double v) {
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &v, sizeof v);
    ExtendedBits b{};
    std::memcpy(&b.mantissa, raw, 8);
    std::memcpy(&b.exponent, raw + 8, 2);
    return b;
}

// Bit patterns: exponent and mantissa of the 80-bit values nearest to
// 2*pi/365.25, 2*pi/687 and 1.025.
struct ConstantCase {
    const char* name;
    long double value;
    ExtendedBits bits;
};

TEST(Constants, HaveTheirExactBitPatterns) {
    const ConstantCase cases[] = {
        {"EarthDayAngle", orvendel::EarthDayAngle, {0x3FF9, 0x8CEC18F99BB58958ULL}},
        {"MarsDayAngle", orvendel::MarsDayAngle, {0x3FF8, 0x95D864568C6A64C4ULL}},
        {"DistanceFactor", orvendel::DistanceFactor, {0x3FFF, 0x8333333333333333ULL}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExtendedBits b = BitsOf(c.value);
        EXPECT_EQ(b.exponent, c.bits.exponent);
        EXPECT_EQ(b.mantissa, c.bits.mantissa);
    }
}

TEST(Constants, AreTheNearestValuesToTheirQuotients) {
    const long double pi2 = 2.0L * 3.14159265358979323846264338327950288L;
    EXPECT_LE(std::fabs(orvendel::EarthDayAngle - pi2 / 365.25L),
              std::ldexp(orvendel::EarthDayAngle, -64));
    EXPECT_LE(std::fabs(orvendel::MarsDayAngle - pi2 / 687.0L),
              std::ldexp(orvendel::MarsDayAngle, -64));
    EXPECT_EQ(orvendel::DistanceFactor, 1.025L);  // the literal rounds to the same nearest value
}

// Positions after advancing from the start state, as single advances of
// `days` days. Expected pixels: round(cos/sin(days * 2pi/T) * R + 200),
// computed independently in double precision (which gives the same pixels).
struct AdvanceCase {
    const char* name;
    std::int32_t days;
    MarkerPos earth;
    MarkerPos mars;
};

class Advance : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(Advance, PlacesBothMarkers) {
    const AdvanceCase& c = GetParam();
    OrbitModel m;
    m.AdvanceDays(c.days);
    EXPECT_EQ(m.EarthMarker().Left, c.earth.Left);
    EXPECT_EQ(m.EarthMarker().Top, c.earth.Top);
    EXPECT_EQ(m.MarsMarker().Left, c.mars.Left);
    EXPECT_EQ(m.MarsMarker().Top, c.mars.Top);
}

INSTANTIATE_TEST_SUITE_P(
    FromStart, Advance,
    ::testing::Values(AdvanceCase{"OneDay", 1, {300, 202}, {350, 201}},
                      AdvanceCase{"TwoDays", 2, {300, 203}, {350, 203}},
                      AdvanceCase{"ThirtyDays", 30, {287, 249}, {344, 241}},
                      AdvanceCase{"FirstLoop", 780, {266, 275}, {299, 313}},
                      AdvanceCase{"SecondLoop", 1560, {187, 299}, {181, 349}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AdvanceDays, FormsEachProductAndSumInExtendedPrecision) {
    OrbitModel m;
    m.EarthAngle = 1.0;
    m.MarsAngle = 2.0;
    m.AdvanceDays(30);
    EXPECT_EQ(m.EarthAngle, static_cast<double>(30.0L * orvendel::EarthDayAngle + 1.0L));
    EXPECT_EQ(m.MarsAngle, static_cast<double>(30.0L * orvendel::MarsDayAngle + 2.0L));
}

TEST(AdvanceDays, ThirtyDaysInOneStepIsOneOperation) {
    // One 30-day advance rounds once; thirty 1-day advances round thirty times.
    OrbitModel once;
    once.AdvanceDays(30);
    EXPECT_EQ(once.EarthAngle, static_cast<double>(30.0L * orvendel::EarthDayAngle));
    EXPECT_EQ(once.MarsAngle, static_cast<double>(30.0L * orvendel::MarsDayAngle));
}

TEST(AdvanceDays, StepThenTickIsThirtyOneDays) {
    OrbitModel m;
    m.AdvanceDays(30);
    m.AdvanceDays(1);
    EXPECT_EQ(m.EarthMarker().Left, 286);  // round(cos(31 * 2pi/365.25) * 100 + 200)
    EXPECT_EQ(m.EarthMarker().Top, 251);
    EXPECT_EQ(m.MarsMarker().Left, 344);
    EXPECT_EQ(m.MarsMarker().Top, 242);
}

// The geocentric offset comes from the placed markers, never from the angles.
TEST(Offset, IsTakenFromPlacedMarkers) {
    struct Case {
        const char* name;
        std::int32_t days;
        GeoOffset expected;
    } cases[] = {
        {"DayOne", 1, {50, -1}},  // (350, 201) - (300, 202)
        {"DayTwo", 2, {50, 0}},   // (350, 203) - (300, 203)
    };
    OrbitModel m;
    std::int32_t done = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m.AdvanceDays(c.days - done);
        done = c.days;
        const GeoOffset o = orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker());
        EXPECT_EQ(o.dx, c.expected.dx);
        EXPECT_EQ(o.dy, c.expected.dy);
    }
}

// Placement rounds half to even.
TEST(Placement, RoundsTiesToEven) {
    const struct {
        const char* name;
        long double value;
        std::int32_t rounded;
    } cases[] = {
        {"TieDown", 200.5L, 200},  // ties go to the even neighbour
        {"TieUp", 201.5L, 202},
        {"JustBelowHalf", 250.4999L, 250},
        {"JustAboveHalf", 250.5001L, 251},
        {"Exact", 300.0L, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orvendel::RoundToPixel(c.value), c.rounded);
    }
}

TEST(FullCycle, BothPlanetsReturnToTheirStart) {
    // 334,569 days = 916 Earth years = 487 Mars years.
    OrbitModel m;
    std::int32_t minLen2 = 1 << 30, maxLen2 = 0;
    for (int day = 0; day < 334569; ++day) {
        m.AdvanceDays(1);
        const MarkerPos e = m.EarthMarker();
        const MarkerPos s = m.MarsMarker();
        ASSERT_GE(e.Left, 100);
        ASSERT_LE(e.Left, 300);
        ASSERT_GE(s.Left, 50);
        ASSERT_LE(s.Left, 350);
        const GeoOffset o = orvendel::OffsetBetween(e, s);
        const std::int32_t len2 = o.dx * o.dx + o.dy * o.dy;
        minLen2 = std::min(minLen2, len2);
        maxLen2 = std::max(maxLen2, len2);
    }
    EXPECT_EQ(m.EarthMarker().Left, 300);
    EXPECT_EQ(m.EarthMarker().Top, 200);
    EXPECT_EQ(m.MarsMarker().Left, 350);
    EXPECT_EQ(m.MarsMarker().Top, 200);
    // The offset's length stays between about 48.8 and 251.2 pixels.
    EXPECT_GE(std::sqrt(minLen2), 48.7);
    EXPECT_LE(std::sqrt(maxLen2), 251.3);
}

// The replays' markers, carried from day to day in doubles, against the
// model's own 80-bit placement of the same model, day after day: the same
// offset bit for bit, at the start, at the farthest days a session reaches
// (where an angle has lost the most bits), with manual steps, and after a
// return to day 0. (Over every day to 10,000,000 they agree too: checked
// once, too long for the suite.)
TEST(MarkerTrack, GivesTheModelsOffsetsBitForBit) {
    const struct {
        const char* name;
        std::int64_t from, days;
        std::int32_t step;
    } cases[] = {
        {"FirstDays", 0, 300'000, 1},
        {"FarthestDays", 9'800'000, 200'000, 1},
        {"ManualSteps", 0, 30'000, 30},
        {"AfterAReturn", 0, 2'000, 1},
    };
    orvendel::MarkerTrack track;  // one for all: the return to day 0 in between
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrbitModel m;
        for (std::int64_t d = 0; d < c.from; ++d) m.AdvanceDays(1);
        std::int64_t differ = 0;
        for (std::int64_t d = 0; d < c.days; ++d) {
            m.AdvanceDays(c.step);
            const GeoOffset fast = track.Offset(m);
            const GeoOffset model = orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker());
            differ += fast.dx != model.dx || fast.dy != model.dy;
        }
        EXPECT_EQ(differ, 0);
    }
}

}  // namespace
