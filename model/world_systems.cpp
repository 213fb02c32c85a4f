// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "world_systems.h"

#include <cmath>

namespace orvendel {

// The markers' places without their rounding: the same long double
// products as the model's, so that only the rounding to pixels separates
// the tip from a mark.
WorldSystems WorldSystemsOf(const OrbitModel& model) {
    const long double e = model.EarthAngle, m = model.MarsAngle;
    WorldSystems w;
    w.sun = {static_cast<double>(-std::cos(e) * EarthOrbitRadius), static_cast<double>(-std::sin(e) * EarthOrbitRadius)};
    w.marsFromSun = {static_cast<double>(std::cos(m) * MarsOrbitRadius), static_cast<double>(std::sin(m) * MarsOrbitRadius)};
    return w;
}

}  // namespace orvendel
