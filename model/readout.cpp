// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "readout.h"

#include <cmath>
#include <cstdlib>

#include "decimal18.h"
#include "extended.h"

namespace orvendel {

const long double DistanceFactor = detail::FromExtendedBits(0x3FFF, 0x8333333333333333ULL);

namespace {

constexpr int kShownDigits = 4;
using detail::Decimal;
using detail::kDecimalDigits;

// Keeps the first four digits, rounding up when the fifth is 5 or more; a
// carry through nines moves the exponent (99.996 becomes 100.0).
void RoundToShown(Decimal& d) {
    if (d.digits[kShownDigits] < '5') return;
    int i = kShownDigits - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else {
        d.digits[0] = '1';
        ++d.exponent;
    }
}

std::string Fixed(const Decimal& d, std::string_view sep) {
    int last = kShownDigits - 1;  // last non-zero digit kept
    while (last > 0 && d.digits[last] == '0') --last;
    std::string out;
    if (d.exponent < 0) {
        out = "0";
        out += sep;
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out.append(d.digits.data(), static_cast<std::size_t>(last + 1));
        return out;
    }
    const int intDigits = d.exponent + 1;
    out.append(d.digits.data(), static_cast<std::size_t>(intDigits));
    if (last >= intDigits) {
        out += sep;
        out.append(d.digits.data() + intDigits, static_cast<std::size_t>(last + 1 - intDigits));
    }
    return out;
}

std::string Scientific(const Decimal& d, std::string_view sep) {
    int last = kShownDigits - 1;
    while (last > 0 && d.digits[last] == '0') --last;
    std::string out(1, d.digits[0]);
    if (last > 0) {
        out += sep;
        out.append(d.digits.data() + 1, static_cast<std::size_t>(last));
    }
    out += d.exponent < 0 ? "E-" : "E+";
    out += std::to_string(std::abs(d.exponent));
    return out;
}

}  // namespace

std::string FormatGeneral4(long double v, std::string_view decimalSeparator) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    if (v == 0.0L) return "0";
    std::string sign = v < 0 ? "-" : "";
    Decimal d = detail::ToDecimal18(std::fabs(v));
    RoundToShown(d);
    // Fixed notation while the integer part fits in the shown digits and the
    // value is not below a ten-thousandth; scientific notation otherwise.
    const bool fixed = d.exponent < kShownDigits && d.exponent >= -4;
    return sign + (fixed ? Fixed(d, decimalSeparator) : Scientific(d, decimalSeparator));
}

std::string DistanceText(GeoOffset offset, std::string_view decimalSeparator) {
    // 64-bit so that no offset can overflow; exact for every offset the model gives.
    const std::int64_t s = std::int64_t{offset.dx} * offset.dx + std::int64_t{offset.dy} * offset.dy;
    const long double v = (std::sqrt(static_cast<long double>(s)) * 1.5L) * DistanceFactor;
    return FormatGeneral4(v, decimalSeparator) + " millions de km";
}

std::string DistanceText(GeoOffset offset, std::string_view decimalSeparator, const OrbitModel& model) {
    if (!model.Kepler()) return DistanceText(offset, decimalSeparator);
    const std::int64_t s = std::int64_t{offset.dx} * offset.dx + std::int64_t{offset.dy} * offset.dy;
    const long double v = std::sqrt(static_cast<long double>(s)) / KeplerPixelsPerAu * MillionKmPerAu;
    return FormatGeneral4(v, decimalSeparator) + " millions de km";
}

std::string StepLabelText(std::int32_t n) {
    return std::to_string(n) + (n <= 1 ? " jour " : " jours ");
}

}  // namespace orvendel
