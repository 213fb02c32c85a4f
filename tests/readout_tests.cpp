// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Texts of the distance and step-size readouts.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "decimal18.h"
#include "readout.h"

using orvendel::GeoOffset;

namespace {

// Distances in pixels are sqrt(dx^2 + dy^2) * 1.5 * 1.025 (the 80-bit value
// just below 1.025), shown with 4 significant digits.
struct DistanceCase {
    const char* name;
    GeoOffset offset;
    const char* text;  // with "." as separator
};

class Distance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(Distance, ReadsAsExpected) {
    const DistanceCase& c = GetParam();
    EXPECT_EQ(orvendel::DistanceText(c.offset, "."), std::string(c.text) + " millions de km");
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, Distance,
    ::testing::Values(
        // 50 * 1.5 * 1.025 = 76.875 exactly at extended precision; the fifth digit 5 rounds up.
        DistanceCase{"DayTwo", {50, 0}, "76.88"},
        DistanceCase{"DayOne", {50, -1}, "76.89"},  // sqrt(2501) * 1.5375 = 76.8904...
        DistanceCase{"Hundred", {100, 0}, "153.8"},     // 153.75 exactly
        DistanceCase{"Farthest", {-250, 0}, "384.4"},   // 384.375 exactly
        // sqrt is exactly 220, v = 338.25: half up, not to even (338.2).
        DistanceCase{"TieNotToEven", {-132, 176}, "338.3"},
        // v just below 202.95, but its 18-digit decimal is 202.950000...: 203,
        // with no separator. A double or a one-step rounding gives 202.9.
        DistanceCase{"EighteenDigitsFirst", {0, -132}, "203"},
        DistanceCase{"JustBelow89_175_Horizontal", {58, 0}, "89.18"},
        DistanceCase{"JustBelow89_175_Diagonal", {40, -42}, "89.18"},
        DistanceCase{"JustBelow325_95", {-212, 0}, "326"}),
    [](const auto& row) { return std::string(row.param.name); });

struct FormatCase {
    const char* name;
    long double value;
    const char* separator;
    const char* text;
};

TEST(FormatGeneral4, FixedNotationSeparatorsAndCarries) {
    const FormatCase cases[] = {
        {"TrailingZerosDropped", 120.0L, ".", "120"},
        {"CarryThroughNines", 99.996L, ".", "100"},
        {"CarryToNextPower", 9.9996L, ".", "10"},
        {"NoCarryBelowHalf", 99.994L, ".", "99.99"},
        {"Comma", 76.875L, ",", "76,88"},
        {"MultiByteSeparator", 153.75L, "\xD9\xAB", "153\xD9\xAB" "8"},  // U+066B
        {"WordSeparator", 1.5L, "<sep>", "1<sep>5"},
        {"BelowOne", 0.5L, ".", "0.5"},
        {"TenThousandth", 0.00012345L, ".", "0.0001235"},
        {"One", 1.0L, ",", "1"},
        {"Zero", 0.0L, ".", "0"},
        {"Negative", -76.875L, ".", "-76.88"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orvendel::FormatGeneral4(c.value, c.separator), c.text);
    }
}

TEST(FormatGeneral4, ScientificOutsideTheFixedRange) {
    // Five integer digits after rounding, or below a ten-thousandth.
    const FormatCase cases[] = {
        {"FiveIntegerDigits", 12345.0L, ".", "1.235E+4"},
        {"RoundsUpToFiveDigits", 9999.6L, ",", "1E+4"},
        {"Tiny", 0.000012345L, ".", "1.235E-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orvendel::FormatGeneral4(c.value, c.separator), c.text);
    }
}

TEST(StepLabelText, SingularUpToOneAndPluralAbove) {
    const struct {
        const char* name;
        std::int32_t days;
        const char* text;
    } cases[] = {
        {"One", 1, "1 jour "},
        {"Two", 2, "2 jours "},
        {"Thirty", 30, "30 jours "},
        {"Zero", 0, "0 jour "},
        {"Negative", -3, "-3 jour "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orvendel::StepLabelText(c.days), c.text);
    }
}

}  // namespace

namespace {

// The integer path of the 18-digit conversion must agree with the C library
// on every value, ties and powers of ten included.
TEST(Decimal18, IntegerPathAgreesWithTheCLibrary) {
    std::mt19937_64 rng(20261215);
    std::vector<long double> values = {
        1.0L, 10.0L, 1e16L, 99999999999999999.0L, 76.875L, 338.25L, 202.95L,
        // Exact 19-digit values ending in 5: ties at the 18th digit, to even.
        123456789012345.6875L, 123456789012345.6625L, 999999999999999.9375L,
        999999999999999.9995L};
    // Random mantissas across the whole integer path's range.
    for (int i = 0; i < 200000; ++i) {
        const long double v = std::ldexp(static_cast<long double>(rng() | (1ULL << 63)),
                                         -63 + static_cast<int>(rng() % 57));
        values.push_back(v);
    }
    for (int i = 0; i < 20000; ++i)  // the readouts themselves: s = dx^2 + dy^2
        values.push_back(std::sqrt(static_cast<long double>(rng() % 125001)) * 1.5L * 1.025L);
    for (long double v : values) {
        if (!(v >= 1.0L)) continue;
        const auto a = orvendel::detail::ToDecimal18(v);
        const auto b = orvendel::detail::ToDecimal18Printf(v);
        ASSERT_EQ(std::string(a.digits.data(), a.digits.size()),
                  std::string(b.digits.data(), b.digits.size()))
            << static_cast<double>(v);
        ASSERT_EQ(a.exponent, b.exponent) << static_cast<double>(v);
    }
}

}  // namespace
