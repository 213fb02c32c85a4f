// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The class's predictions of the next cross in the geocentric view: made
// after a step by hand, before Mars is placed, each for the point that
// press will place (its number and day). Once the point is placed, a
// prediction is checked against it: the distance between the two in
// millions of km, the angle between their directions seen from Earth, and
// whether the class expected Mars to go on forward when it went back.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "orbit_model.h"
#include "trace_record.h"

namespace orvendel {

// How far from Earth a prediction can lie: the geocentric view's edge.
inline constexpr std::int32_t kFarthestPrediction = 300;

struct Prediction {
    std::int64_t number;  // the point it is for: 1, 2, ... as the points by hand are numbered
    std::int64_t day;     // the day Mars waited to be placed
    GeoOffset offset;     // where the class pressed, from Earth, in the area's pixels
    friend bool operator==(const Prediction& a, const Prediction& b) {
        return a.number == b.number && a.day == b.day && a.offset.dx == b.offset.dx && a.offset.dy == b.offset.dy;
    }
};

// A prediction beside the point it was for.
struct PredictionCheck {
    Prediction prediction;
    GeoOffset placed;          // the point's offset
    double errorMillionKm;     // from the prediction to the point
    double errorDegrees;       // between their directions seen from Earth, 0 to 180
    // Against the point before it, when there is one: the motion the class
    // expected (direct: the direction from Earth turning as the planets
    // do), from the press and the cross before as drawn, unless either is
    // on Earth; and the one Mars made, from the model's angles.
    std::optional<bool> predictedForward, wentForward;
};

// Each prediction whose point has been placed on its day, oldest first;
// hand: the points placed by hand with their angles, as
// TraceRecord::HandMarksWithAngles gives them.
std::vector<PredictionCheck> CheckPredictions(const std::vector<Prediction>& predictions,
                                              const std::vector<TraceMark>& hand);

struct PredictionTally {
    int checked = 0;
    double meanErrorMillionKm = 0;
    double meanErrorDegrees = 0;
    int forwardWhileBack = 0;  // expected forward, went back
};
PredictionTally TallyOf(const std::vector<PredictionCheck>& checks);

// The prediction waiting for the point about to be placed, if any: the one
// for the next number, made on the day Mars waits.
const Prediction* PendingPrediction(const std::vector<Prediction>& predictions, std::int64_t nextNumber,
                                    std::int64_t day);

}  // namespace orvendel
