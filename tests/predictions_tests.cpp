// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The class's predictions checked against the points placed.
#include <gtest/gtest.h>

#include <cmath>

#include "predictions.h"
#include "sky.h"

namespace {

using orvendel::GeoOffset;
using orvendel::Prediction;
using orvendel::TraceMark;

// A point with the model's angles on modelDay: the motion Mars made is
// judged from them, the distances and directions from the offset.
TraceMark Hand(std::int64_t number, std::int64_t day, GeoOffset o, std::int32_t modelDay) {
    orvendel::OrbitModel m;
    m.AdvanceDays(modelDay);
    return {number, day, o, m.EarthAngle, m.MarsAngle, true};
}

// Two points placed: no. 1 on day 10 straight right of Earth, no. 2 on day
// 20 slightly up (y grows downwards): its direction turned back, against
// the planets' clockwise turn on the screen; their angles are those of
// days 760 and 770, inside the model's retrograde (742.9 to 816.9).
const std::vector<TraceMark> kHand = {Hand(1, 10, {100, 0}, 760), Hand(2, 20, {100, -5}, 770)};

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
        {"on Earth: no direction expected", {2, 20, {0, 0}}, true, std::hypot(100, 5) * 1.5, 0, std::nullopt, false},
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

// Points placed every day, or every two days, from ten days before the
// retrograde to ten days after it, each predicted a little forward of the
// point before. Near the opposition Mars moves a quarter of a pixel a day,
// less than the markers' rounding: the motion is judged from the model's
// angles, and every pair of points inside the retrograde went back.
TEST(Predictions, MotionThroughTheWholeRetrograde) {
    const orvendel::SynodicCycle& cycle = orvendel::Cycle();
    // The model's first stations around its second opposition, from its
    // closed form (sky.cpp): 742.89 and 816.87.
    const long double first = cycle.period - cycle.stationOffset, second = cycle.period + cycle.stationOffset;
    const struct {
        const char* name;
        std::int32_t gap;
        int pairsInside;  // pairs of points both within the two stations: 743 to 816
    } cases[] = {{"one day apart", 1, 73}, {"two days apart", 2, 36}, {"three days apart", 3, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        orvendel::OrbitModel model;
        orvendel::TraceRecord record;
        record.Start(model, 0);
        std::vector<Prediction> predictions;
        std::int64_t day = 0;
        const auto advance = [&](std::int32_t n) {
            for (std::int32_t i = 0; i < n; ++i) model.AdvanceDays(1);
            for (std::int32_t i = 0; i < n; ++i) record.Advanced(1, false);
            day += n;
        };
        advance(static_cast<std::int32_t>(first) - 10);
        GeoOffset before{};
        for (std::int64_t number = 1; day <= static_cast<std::int64_t>(second) + 10; ++number, advance(c.gap)) {
            const GeoOffset placed = orvendel::OffsetBetween(model.EarthMarker(), model.MarsMarker());
            if (number >= 2) {
                // The point before turned by 5 degrees the way the planets go.
                const double a = 5 * M_PI / 180;
                predictions.push_back({number, day,
                                       {static_cast<std::int32_t>(std::lround(before.dx * std::cos(a) - before.dy * std::sin(a))),
                                        static_cast<std::int32_t>(std::lround(before.dx * std::sin(a) + before.dy * std::cos(a)))}});
            }
            ASSERT_TRUE(record.MarkedByHand(day, placed));
            before = placed;
        }
        const std::vector<TraceMark> hand = record.HandMarksWithAngles();
        const auto checks = orvendel::CheckPredictions(predictions, hand);
        ASSERT_EQ(checks.size(), predictions.size());
        int inside = 0, back = 0;
        for (const orvendel::PredictionCheck& check : checks) {
            const std::int64_t from = hand[static_cast<std::size_t>(check.prediction.number - 2)].day,
                               to = check.prediction.day;
            SCOPED_TRACE(to);
            EXPECT_EQ(check.predictedForward, true);
            // The closed-form longitude of the continuous model on each day.
            const bool forward = orvendel::UnwrappedLongitudeDeg(static_cast<long double>(to)) >
                                 orvendel::UnwrappedLongitudeDeg(static_cast<long double>(from));
            EXPECT_EQ(check.wentForward, forward);
            back += !forward;
            if (from > first && to < second) {
                ++inside;
                EXPECT_EQ(check.wentForward, false);
            }
        }
        EXPECT_EQ(inside, c.pairsInside);
        // Every pair that went back, those across a station too, as each was predicted forward.
        EXPECT_EQ(orvendel::TallyOf(checks).forwardWhileBack, back);
        EXPECT_GE(back, c.pairsInside);
        // The angles are those a replay gives the same points.
        std::vector<TraceMark> replayed;
        for (const TraceMark& m : record.Marks())
            if (m.byHand) replayed.push_back(m);
        ASSERT_EQ(replayed.size(), hand.size());
        for (std::size_t i = 0; i < hand.size(); ++i) {
            EXPECT_EQ(hand[i].earthAngle, replayed[i].earthAngle);
            EXPECT_EQ(hand[i].marsAngle, replayed[i].marsAngle);
        }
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
