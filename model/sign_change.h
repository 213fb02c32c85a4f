// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Where a function of time changes sign between two instants, by halving
// the interval: the real sky's events and stations are all found so, once
// a coarser step has seen the sign change.
#pragma once

#include <functional>

namespace orvendel::real {

// The instant, within tolerance (days; a tenth of a second by default),
// where f changes sign between a and b.
inline double SignChangeBetween(const std::function<double(double)>& f, double a, double b, double tolerance = 1e-6) {
    double fa = f(a);
    for (int i = 0; i < 60 && b - a > tolerance; ++i) {
        const double m = (a + b) / 2, fm = f(m);
        if ((fa < 0) == (fm < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return (a + b) / 2;
}

}  // namespace orvendel::real
