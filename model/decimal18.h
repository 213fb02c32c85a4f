// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The 18-significant-digit decimal of a positive extended value, rounded to
// nearest, which the readouts cut down to the digits they show.
#pragma once

#include <array>

namespace orvendel::detail {

inline constexpr int kDecimalDigits = 18;

// v = d0.d1d2...d17 x 10^exponent, digits as characters '0'..'9'.
struct Decimal {
    std::array<char, kDecimalDigits> digits{};
    int exponent = 0;
};

// For finite v > 0. Values from 1 up to 1e17 take an exact integer path;
// others go through the C library's conversion, which is also exact.
Decimal ToDecimal18(long double v);

// The C library's conversion alone, which the integer path must agree with.
Decimal ToDecimal18Printf(long double v);

}  // namespace orvendel::detail
