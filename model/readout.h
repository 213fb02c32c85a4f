// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Texts of the two numeric readouts: the Earth-Mars distance and the step size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "orbit_model.h"

namespace orvendel {

// The scale factor applied after 1.5 million km per pixel, as the 80-bit
// value nearest to 1.025 (just below it).
extern const long double DistanceFactor;

// General format with 4 significant digits: v is written as an 18-digit
// decimal, cut to 4 digits with the fifth rounding half up, and shown in
// fixed notation without trailing zeros. decimalSeparator is UTF-8 text.
std::string FormatGeneral4(long double v, std::string_view decimalSeparator);

// "<distance> millions de km" for the offset between the two markers.
std::string DistanceText(GeoOffset offset, std::string_view decimalSeparator);
// The same for a model's markers: on Kepler's ellipses the offset at their
// scale (KeplerPixelsPerAu), the AU of 149.6 million km, with no factor.
std::string DistanceText(GeoOffset offset, std::string_view decimalSeparator, const OrbitModel& model);

// "<n> jour " for n <= 1, "<n> jours " otherwise.
std::string StepLabelText(std::int32_t n);

}  // namespace orvendel
