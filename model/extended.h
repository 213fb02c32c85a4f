// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Building 80-bit extended values from their exponent and mantissa, so that
// constants are exactly the bit patterns we mean and not whatever a decimal
// literal happens to round to.
#pragma once

#include <cstdint>
#include <limits>

namespace orvendel::detail {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");

// Value of a normal 80-bit number with biased exponent `exponent` and
// explicit-integer-bit mantissa `mantissa`: mantissa * 2^(exponent - 16383 - 63).
constexpr long double FromExtendedBits(std::uint16_t exponent, std::uint64_t mantissa) {
    long double v = static_cast<long double>(mantissa);  // exact: 64-bit mantissa
    int shift = static_cast<int>(exponent) - 16383 - 63;
    for (; shift < 0; ++shift) v /= 2.0L;  // powers of two: every step is exact
    for (; shift > 0; --shift) v *= 2.0L;
    return v;
}

}  // namespace orvendel::detail
