// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky of each naked-eye planet: its distances from the Sun.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "ephemeris.h"

namespace {

using namespace orvendel::real;

const char* Name(Planet planet) {
    static const char* const names[] = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn"};
    return names[static_cast<int>(planet)];
}

// "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS", UTC, as a TT Julian date.
double Utc(const char* text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double s = 0;
    EXPECT_GE(std::sscanf(text, "%d-%d-%dT%d:%d:%lf", &y, &mo, &d, &h, &mi, &s), 5) << text;
    const TtOrError t = TtFromUtc({y, mo, d, h, mi, s});
    EXPECT_TRUE(t.ok()) << t.error;
    return t.jd;
}

class PlanetSky : public ::testing::Test {
protected:
    void SetUp() override {
        if (const auto why = Unavailable()) GTEST_SKIP() << *why;
    }
};

// Heliocentric places over one revolution, between perihelion and aphelion
// (NASA's Planetary Fact Sheet, millions of km; 1% either side, for the
// perturbations the mean orbit leaves out).
TEST_F(PlanetSky, DistancesFromTheSun) {
    constexpr double kKmPerAu = 149.597870700;  // millions
    const struct {
        Planet planet;
        double perihelion, aphelion;  // millions of km
        double period;                // days
    } cases[] = {
        {Planet::Mercury, 46.0, 69.8, 88.0},     {Planet::Venus, 107.5, 108.9, 224.7},
        {Planet::Mars, 206.7, 249.3, 687.0},     {Planet::Jupiter, 740.6, 816.4, 4331},
        {Planet::Saturn, 1357.6, 1506.5, 10747},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.planet));
        double nearest = 1e9, farthest = 0;
        const double start = Utc("2000-01-01T00:00");
        for (double t = start; t < start + c.period; t += c.period / 400) {
            const Heliocentric h = FromSun(c.planet, t);
            const double r = std::hypot(h.x, h.y, h.z) * kKmPerAu;
            nearest = std::min(nearest, r);
            farthest = std::max(farthest, r);
        }
        EXPECT_NEAR(nearest, c.perihelion, c.perihelion * 0.01);
        EXPECT_NEAR(farthest, c.aphelion, c.aphelion * 0.01);
    }
}

}  // namespace
