// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "decimal18.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace orvendel::detail {

namespace {

__extension__ typedef unsigned __int128 u128;

// Exact, correctly rounded (ties to even) 18-digit decimal of 1 <= v < 1e17,
// in integers: v = m * 2^e with a 64-bit m and e < 0, so v * 10^k with
// k = 17 - exponent <= 17 needs at most 64 + 57 bits.
bool ToDecimal18Fast(long double v, Decimal& d) {
    static constexpr std::uint64_t kPow10[] = {
        1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
        100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL,
        10000000000000ULL, 100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
        100000000000000000ULL, 1000000000000000000ULL};
    if (!(v >= 1.0L && v < 1e17L)) return false;
    int exponent = 0;
    while (exponent < 17 && v >= static_cast<long double>(kPow10[exponent + 1])) ++exponent;
    int binExp = 0;
    const long double frac = std::frexp(v, &binExp);  // v = frac * 2^binExp, 0.5 <= frac < 1
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(frac, 64));  // exact
    const int shift = 64 - binExp;  // v = mantissa * 2^-shift, 7 <= shift <= 63
    const u128 product =
        static_cast<u128>(mantissa) * kPow10[kDecimalDigits - 1 - exponent];
    auto q = static_cast<std::uint64_t>(product >> shift);
    const u128 rest = product & ((static_cast<u128>(1) << shift) - 1);
    const u128 half = static_cast<u128>(1) << (shift - 1);
    if (rest > half || (rest == half && (q & 1U) != 0)) ++q;
    if (q == kPow10[kDecimalDigits]) {
        q = kPow10[kDecimalDigits - 1];
        ++exponent;
    }
    for (int i = kDecimalDigits - 1; i >= 0; --i) {
        d.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    d.exponent = exponent;
    return true;
}

}  // namespace

Decimal ToDecimal18Printf(long double v) {
    // "%.17Le" gives 18 significant digits, correctly rounded by the C library.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", kDecimalDigits - 1, v);
    Decimal d;
    int n = 0;
    const char* p = buf;
    for (; *p != 'e' && *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9' && n < kDecimalDigits) d.digits[static_cast<std::size_t>(n++)] = *p;
    if (*p == 'e') d.exponent = std::atoi(p + 1);
    return d;
}

Decimal ToDecimal18(long double v) {
    Decimal d;
    if (ToDecimal18Fast(v, d)) return d;
    return ToDecimal18Printf(v);
}

}  // namespace orvendel::detail
