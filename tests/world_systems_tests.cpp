// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The epicycle and the Sun-centred-on-Earth system give, day after day,
// exactly the crosses the geocentric trace draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "orbit_model.h"
#include "trace_record.h"
#include "world_systems.h"

namespace {

using orvendel::OrbitModel;
using orvendel::PixelVector;
using orvendel::WorldSystems;

double Length(PixelVector v) { return std::hypot(v.x, v.y); }

// Every mark of a continuous trace over a whole synodic period and a bit
// (780 days: the model's synodic period is 779.88 days), from the start and
// from a state far into a run, against the tip of the constructions at the
// mark's day. The marks are the markers' offset after each marker was
// rounded to a pixel, so the tip lies within a pixel of each on each axis.
TEST(WorldSystems, TipIsTheTraceMarkOnEveryDayOfASynodicPeriod) {
    const struct {
        const char* name;
        std::int32_t startDays;
    } cases[] = {
        {"from day 0", 0},
        {"after ten synodic periods", 7799},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrbitModel model;
        model.AdvanceDays(c.startDays);
        orvendel::TraceRecord trace;
        trace.Start(model, c.startDays);
        for (int day = 0; day < 780; ++day) trace.Advanced(1, true);
        const std::vector<orvendel::TraceMark> marks = trace.Marks();
        ASSERT_EQ(marks.size(), 780u);
        double worst = 0;
        for (const orvendel::TraceMark& m : marks) {
            const WorldSystems w = orvendel::WorldSystemsOf(OrbitModel{m.earthAngle, m.marsAngle});
            const PixelVector tip = w.Mars();
            worst = std::max({worst, std::abs(tip.x - m.offset.dx), std::abs(tip.y - m.offset.dy)});
            // The deferent and the epicycle keep their radii, and the
            // epicycle's radius (centre -> Mars) is the vector Earth -> Sun.
            EXPECT_NEAR(Length(w.EpicycleCentre()), 150, 1e-9) << "day " << m.day;
            EXPECT_NEAR(Length(tip - w.EpicycleCentre()), 100, 1e-9) << "day " << m.day;
            const PixelVector radius = tip - w.EpicycleCentre();
            EXPECT_NEAR(radius.x, w.sun.x, 1e-9);
            EXPECT_NEAR(radius.y, w.sun.y, 1e-9);
        }
        EXPECT_LE(worst, 1.0);
    }
}

// On day 0 Earth is to the right of the Sun (angle 0), so the Sun is 100 px
// to the left of Earth and Mars, 150 px right of the Sun, is 50 px right
// of Earth.
TEST(WorldSystems, DayZero) {
    const WorldSystems w = orvendel::WorldSystemsOf(OrbitModel{});
    EXPECT_DOUBLE_EQ(w.sun.x, -100);
    EXPECT_DOUBLE_EQ(w.sun.y, 0);
    EXPECT_DOUBLE_EQ(w.Mars().x, 50);
    EXPECT_DOUBLE_EQ(w.Mars().y, 0);
}

}  // namespace
