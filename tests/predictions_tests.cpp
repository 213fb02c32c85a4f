// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The class's predictions checked against the points placed.
#include <gtest/gtest.h>

#include <cmath>

#include "predictions.h"

namespace {

using orvendel::GeoOffset;
using orvendel::Prediction;
using orvendel::TraceMark;

TraceMark Hand(std::int64_t number, std::int64_t day, GeoOffset o) { return {number, day, o, 0, 0, true}; }

// Two points placed: no. 1 on day 10 straight right of Earth, no. 2 on day
// 20 slightly up (y grows downwards): its direction turned back, against
// the planets' clockwise turn on the screen.
const std::vector<TraceMark> kHand = {Hand(1, 10, {100, 0}), Hand(2, 20, {100, -5})};

TEST(Predictions, EachIsCheckedAgainstItsPoint) {
    const struct {
        const char* name;
        Prediction prediction;
        bool checked;
        double millionKm, degrees;  // 1.5 million km a pixel; the angle from atan2 of both offsets
        std::optional<bool> predictedForward, wentForward;
    } cases[] = {
        {"exact, going back", {2, 20, {100, -5}}, true, 0, 0, false, false},
        {"forward while it went back", {2, 20, {100, 5}}, true, 15, 2 * std::atan2(5, 100) * 180 / M_PI, true, false},
        {"twice as far, same direction", {2, 20, {200, -10}}, true, std::hypot(100, 5) * 1.5, 0, false, false},
        {"first point: no motion to compare", {1, 10, {100, 10}}, true, 15, std::atan2(10, 100) * 180 / M_PI,
         std::nullopt, std::nullopt},
        {"on Earth: no direction", {2, 20, {0, 0}}, true, std::hypot(100, 5) * 1.5, 0, std::nullopt, false},
        {"point not yet placed", {3, 30, {90, 0}}, false, 0, 0, std::nullopt, std::nullopt},
        {"made on another day than its point's", {2, 19, {100, -5}}, false, 0, 0, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto checks = orvendel::CheckPredictions({c.prediction}, kHand);
        ASSERT_EQ(checks.size(), c.checked ? 1u : 0u);
        if (!c.checked) continue;
        EXPECT_NEAR(checks[0].errorMillionKm, c.millionKm, 1e-9);
        EXPECT_NEAR(checks[0].errorDegrees, c.degrees, 1e-9);
        EXPECT_EQ(checks[0].predictedForward, c.predictedForward);
        EXPECT_EQ(checks[0].wentForward, c.wentForward);
    }
}

TEST(Predictions, TallyAndPending) {
    const std::vector<Prediction> made = {{1, 10, {100, 10}}, {2, 20, {100, 5}}, {3, 30, {80, 0}}};
    const orvendel::PredictionTally t = orvendel::TallyOf(orvendel::CheckPredictions(made, kHand));
    EXPECT_EQ(t.checked, 2);
    EXPECT_NEAR(t.meanErrorMillionKm, 15, 1e-9);  // 15 million km each
    EXPECT_EQ(t.forwardWhileBack, 1);
    EXPECT_EQ(orvendel::TallyOf({}).checked, 0);
    EXPECT_EQ(orvendel::TallyOf({}).meanErrorMillionKm, 0);

    EXPECT_EQ(orvendel::PendingPrediction(made, 3, 30), &made[2]);
    EXPECT_EQ(orvendel::PendingPrediction(made, 3, 31), nullptr);
    EXPECT_EQ(orvendel::PendingPrediction(made, 4, 30), nullptr);
}

}  // namespace
