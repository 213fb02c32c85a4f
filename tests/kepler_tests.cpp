// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// From the loop to the real sky: the tilted circular model against its
// closed form and the real sky's latitudes; Kepler's ellipses against
// Kepler's equation, the law of areas and every opposition of 1900-2100 in
// the real sky; and Kepler's eight minutes, the circle with an equant
// checked by a computation of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <vector>

#include "eight_minutes.h"
#include "ephemeris.h"
#include "kepler.h"
#include "real_period.h"
#include "sky.h"
#include "tilt.h"

namespace {

using namespace orvendel;
using kepler::Table;
using kepler::Theory;

constexpr double kPi = std::numbers::pi;

bool NoFiles() { return real::Unavailable().has_value(); }

// ---------------------------------------------------------------------------
// The tilt.

// At opposition Mars stands over the line from the Sun through Earth: its
// latitude seen from Earth is atan(r tan(i) sin(lon - node) / (r - 1)),
// derived here from the triangle alone; the model finds it from its two
// planets' places in space.
TEST(Tilt, LatitudeAtOppositionIsTheClosedForm) {
    const struct {
        const char* name;
        double factor, node, anchor;
        long double anchorDay;
    } cases[] = {
        // 2018: opposition at 304.1 degrees (the real sky), far from the
        // nodes, Mars well south: a loop.
        {"real tilt, far from a node", 1, kMarsNodeDeg, 304.1, 0},
        // At the ascending node itself: on the ecliptic.
        {"at the node", 1, kMarsNodeDeg, kMarsNodeDeg, 0},
        // A quarter turn past it, the largest latitude north.
        {"highest north", 1, kMarsNodeDeg, kMarsNodeDeg + 90, 0},
        {"tilt x20, highest south", 20, kMarsNodeDeg, kMarsNodeDeg - 90, 0},
        {"tilt x7, node moved, a later opposition", 7, 130, 20, 2 * Cycle().period},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TiltedModel m({c.factor, c.node, c.anchor, c.anchorDay});
        const double r = TiltedModel::MarsDistance();
        const double expected = std::atan(r * std::tan(kMarsInclinationDeg * c.factor * kDegree) *
                                          std::sin((c.anchor - c.node) * kDegree) / (r - 1)) / kDegree;
        const SkyPlace seen = m.MarsSeen(c.anchorDay);
        EXPECT_NEAR(seen.latitude, expected, 1e-9);
        EXPECT_NEAR(LatitudeAtOppositionDeg(kMarsInclinationDeg * c.factor, c.node, c.anchor, r), expected, 1e-12);
        // Seen where the anchor says, opposite the Sun.
        EXPECT_NEAR(std::remainder(seen.longitude - c.anchor, 360.0), 0, 1e-9);
        EXPECT_NEAR(std::remainder(DirectionOf(m.EarthAt(c.anchorDay)).longitude - c.anchor, 360.0), 0, 1e-9);
    }
}

// With the real node, anchored to each real opposition of 2016-2035, the
// model puts Mars north or south of the ecliptic as the real sky does, at
// both stations and at opposition, wherever the real latitude is beyond
// 0.2 degrees (closer to the ecliptic the model's other distances may
// tip it over).
TEST(Tilt, LatitudeSignsAreTheRealSkys2016To2035) {
    if (NoFiles()) GTEST_SKIP() << *real::Unavailable();
    const auto apparitions = real::Apparitions(2016, 2035);
    ASSERT_EQ(apparitions.size(), 10u);  // one opposition every 780 days or so
    int compared = 0;
    for (const real::Apparition& a : apparitions) {
        const TiltedModel m({1, kMarsNodeDeg, real::Mars(a.opposition).longitude, 0});
        const long double station = Cycle().stationOffset;
        const struct {
            double realJd;
            long double modelDay;
        } moments[] = {{a.stationRetrograde, -station}, {a.opposition, 0}, {a.stationDirect, station}};
        for (const auto& at : moments) {
            const double real = real::Mars(at.realJd).latitude;
            SCOPED_TRACE(real::UtcMinuteText(at.realJd));
            if (std::abs(real) <= 0.2) continue;
            EXPECT_EQ(m.MarsSeen(at.modelDay).latitude > 0, real > 0) << "real latitude " << real;
            ++compared;
        }
    }
    EXPECT_GE(compared, 25);  // of 30: at most a few lie within 0.2 degrees
}

// ---------------------------------------------------------------------------
// Kepler's ellipses.

TEST(Kepler, EquationSolvedTo1e12) {
    const struct {
        const char* name;
        double e;
    } cases[] = {
        {"circle", 0},
        {"Earth", 0.0167},
        {"Mars", 0.0934},
        {"Mercury", 0.2056},
        {"Halley's comet", 0.967},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = -720; k <= 720; ++k) {
            const double m = k * kPi / 360;  // every quarter degree over two turns, both ways
            const double ecc = kepler::EccentricAnomaly(m, c.e);
            EXPECT_LT(std::abs(std::remainder(ecc - c.e * std::sin(ecc) - m, 2 * kPi)), 1e-12) << "M = " << m;
        }
    }
}

// The ellipse's shape and Kepler's second law: perihelion and aphelion
// where a(1 - e) and a(1 + e) put them (Mars: 1.38 and 1.67 AU, the mean
// elements of J2000), and r x v, twice the area swept a day, the same all
// round the orbit: n a^2 sqrt(1 - e^2).
TEST(Kepler, EllipseSweepsEqualAreasBetweenPerihelionAndAphelion) {
    const struct {
        const char* name;
        kepler::Body body;
        double perihelion, aphelion;  // AU
    } cases[] = {
        {"Mars", kepler::Body::Mars, 1.381, 1.666},
        {"Earth", kepler::Body::Earth, 0.983, 1.017},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kepler::Orbit o = kepler::OrbitAt(c.body, 2451545.0, Table::Modern);
        EXPECT_NEAR(o.perihelionDistance(), c.perihelion, 1e-3);
        EXPECT_NEAR(o.aphelionDistance(), c.aphelion, 1e-3);
        const double twiceArea = o.meanMotion * o.a * o.a * std::sqrt(1 - o.e * o.e);
        for (int k = 0; k < 12; ++k) {
            o.meanLongitude = o.perihelion + k * kPi / 6;
            const kepler::State s = kepler::StateOn(o);
            const Vec3 r = s.position, v = s.velocity;
            const double swept = Vec3{r.y * v.z - r.z * v.y, r.z * v.x - r.x * v.z, r.x * v.y - r.y * v.x}.norm();
            EXPECT_NEAR(swept / twiceArea, 1, 1e-12);
            if (k == 0) {
                EXPECT_NEAR(r.norm(), c.perihelion, 1e-3);
            }
            if (k == 6) {
                EXPECT_NEAR(r.norm(), c.aphelion, 1e-3);
            }
        }
    }
}

// Every opposition of 1900-2100: the Kepler model's stations and span
// within a day of the real sky's (the Swiss Ephemeris), and Mars' latitude
// within 0.1 degrees of the real one through each retrograde, a day at a
// time from the first station to the second. The worst cases are printed
// for the record.
TEST(Kepler, EveryOppositionOf1900To2100WithinADayOfTheRealSky) {
    if (NoFiles()) GTEST_SKIP() << *real::Unavailable();
    const auto real = real::Apparitions(1900, 2100);
    const kepler::KeplerSky sky;
    const auto model = sky.Apparitions(real.front().opposition - 50, real.back().opposition + 50);
    ASSERT_EQ(model.size(), real.size());
    double span = 0, station = 0, latitude = 0;
    const real::Apparition *spanWorst = nullptr, *stationWorst = nullptr;
    for (std::size_t i = 0; i < real.size(); ++i) {
        const real::Apparition &r = real[i], &k = model[i];
        SCOPED_TRACE(real::UtcMinuteText(r.opposition));
        EXPECT_NEAR(k.opposition, r.opposition, 1.0);
        EXPECT_NEAR(k.stationRetrograde, r.stationRetrograde, 1.0);
        EXPECT_NEAR(k.stationDirect, r.stationDirect, 1.0);
        EXPECT_NEAR(k.spanDays(), r.spanDays(), 1.0);
        if (std::abs(k.spanDays() - r.spanDays()) > span) {
            span = std::abs(k.spanDays() - r.spanDays());
            spanWorst = &r;
        }
        const double s = std::max(std::abs(k.stationRetrograde - r.stationRetrograde), std::abs(k.stationDirect - r.stationDirect));
        if (s > station) {
            station = s;
            stationWorst = &r;
        }
        for (double t = r.stationRetrograde; t <= r.stationDirect; t += 1)
            latitude = std::max(latitude, std::abs(sky.MarsFromEarth(t).latitude - real::Mars(t).latitude));
    }
    EXPECT_LT(latitude, 0.1);
    std::cout << real.size() << " oppositions; worst span " << span << " days (" << real::UtcMinuteText(spanWorst->opposition)
              << "), worst station " << station << " days (" << real::UtcMinuteText(stationWorst->opposition)
              << "), worst latitude in a retrograde " << latitude << " degrees\n";
}

// ---------------------------------------------------------------------------
// The eight minutes.

// The circle with an equant found another way: Mars on the circle at the
// angle theta about its centre, theta bisected until the line from the
// equant makes the mean anomaly with the apsides. Then the largest angle by
// which it departs from the ellipse, both at the same mean anomaly.
double EquantAnomalyByBisection(double m, double e) {
    const auto fromEquant = [e](double theta) {
        // Centre (-e, 0), equant (-2e, 0), radius 1.
        return std::atan2(std::sin(theta), -e + std::cos(theta) + 2 * e);
    };
    const double target = std::remainder(m, 2 * kPi);
    double lo = target - 0.5, hi = target + 0.5;  // theta lies within e of M
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (std::remainder(fromEquant(mid) - target, 2 * kPi) < 0 ? lo : hi) = mid;
    }
    const double theta = (lo + hi) / 2;
    return std::atan2(std::sin(theta), -e + std::cos(theta));
}

TEST(EightMinutes, EquantIsEightToNineMinutesOffAndTheEllipseUnderOne) {
    // The circle with an equant against Kepler's ellipse, both of Mars'
    // modern eccentricity 0.0934, computed here: at most 8.96', at a mean
    // anomaly of 315 degrees (and 45), between the apsides.
    double closed = 0;
    for (int k = 0; k < 3600; ++k) {
        const double m = k * kPi / 1800, e = 0.0934;
        const double equant = kepler::EquantPlace(m, 1, e).anomaly;
        EXPECT_NEAR(std::remainder(equant - EquantAnomalyByBisection(m, e), 2 * kPi), 0, 1e-12) << "M = " << m;
        closed = std::max(closed, std::abs(std::remainder(equant - kepler::TrueAnomaly(m, e), 2 * kPi)) * 60 / kDegree);
    }
    EXPECT_GT(closed, 8.9);
    EXPECT_LE(closed, 9.0);

    // Against Mars' real longitude seen from the Sun over a Mars year of
    // Tycho's time (the ephemeris library's analytic theory): the equant
    // within 7'-10', the ellipse under 1', the plain circle some 10.7
    // degrees (2e radians), as the three theories say.
    const double from = kepler::TychoMarsYearStart();
    const auto errors = kepler::HeliocentricErrors(from, from + kepler::MarsYearDays(Table::Long), 0.5, Table::Long,
                                                   real::Source::Analytic);
    const double equant = std::abs(kepler::LargestError(errors, Theory::Equant));
    const double ellipse = std::abs(kepler::LargestError(errors, Theory::Ellipse));
    const double circle = std::abs(kepler::LargestError(errors, Theory::Circle)) / 60;
    EXPECT_GE(equant, 7.0);
    EXPECT_LE(equant, 10.0);
    EXPECT_LT(ellipse, 1.0);
    EXPECT_NEAR(circle, 2 * 0.0934 / kDegree, 0.15);
    std::cout << "Mars year from " << 2000 + (from - 2451545.0) / 365.25 << ": equant " << equant << "', ellipse " << ellipse
              << "', plain circle " << circle << " degrees (closed form " << closed << "')\n";
}

}  // namespace
