// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "predictions.h"

#include <cmath>
#include <numbers>

#include "points_csv.h"
#include "sky.h"

namespace orvendel {

namespace {

// The direction of an offset from Earth, in radians, growing as the
// planets turn (clockwise on the screen, y growing downwards).
double Direction(GeoOffset o) { return std::atan2(static_cast<double>(o.dy), static_cast<double>(o.dx)); }

// a - b, in (-pi, pi].
double Turn(double a, double b) {
    double d = std::remainder(a - b, 2 * std::numbers::pi);
    if (d <= -std::numbers::pi) d += 2 * std::numbers::pi;
    return d;
}

bool OnEarth(GeoOffset o) { return o.dx == 0 && o.dy == 0; }

// Whether Mars' direction from Earth turned as the planets do from one
// mark to the next, from the model's angles on their days: near an
// opposition it moves a quarter of a pixel a day, less than the markers'
// rounding to whole pixels, so their offsets cannot tell.
bool WentForward(const TraceMark& before, const TraceMark& after) {
    const double turn = std::remainder(ApparentLongitudeDeg(after.earthAngle, after.marsAngle) -
                                           ApparentLongitudeDeg(before.earthAngle, before.marsAngle),
                                       360.0);
    return turn > 0;
}

}  // namespace

std::vector<PredictionCheck> CheckPredictions(const std::vector<Prediction>& predictions,
                                              const std::vector<TraceMark>& hand) {
    std::vector<PredictionCheck> checks;
    for (const Prediction& p : predictions) {
        if (p.number < 1 || p.number > static_cast<std::int64_t>(hand.size())) continue;
        const TraceMark& point = hand[static_cast<std::size_t>(p.number - 1)];
        if (point.day != p.day) continue;
        PredictionCheck c{p, point.offset, 0, 0, std::nullopt, std::nullopt};
        c.errorMillionKm = std::hypot(static_cast<double>(p.offset.dx - point.offset.dx),
                                      static_cast<double>(p.offset.dy - point.offset.dy)) *
                           kMillionKmPerPixel;
        if (!OnEarth(p.offset) && !OnEarth(point.offset))
            c.errorDegrees = std::abs(Turn(Direction(p.offset), Direction(point.offset))) * 180 / std::numbers::pi;
        if (p.number >= 2) {
            const TraceMark& before = hand[static_cast<std::size_t>(p.number - 2)];
            // The class pressed against the cross it saw: the press is
            // judged against the point before as drawn.
            if (!OnEarth(before.offset) && !OnEarth(p.offset))
                c.predictedForward = Turn(Direction(p.offset), Direction(before.offset)) > 0;
            c.wentForward = WentForward(before, point);
        }
        checks.push_back(c);
    }
    return checks;
}

PredictionTally TallyOf(const std::vector<PredictionCheck>& checks) {
    PredictionTally t;
    for (const PredictionCheck& c : checks) {
        ++t.checked;
        t.meanErrorMillionKm += c.errorMillionKm;
        t.meanErrorDegrees += c.errorDegrees;
        if (c.predictedForward == true && c.wentForward == false) ++t.forwardWhileBack;
    }
    if (t.checked > 0) {
        t.meanErrorMillionKm /= t.checked;
        t.meanErrorDegrees /= t.checked;
    }
    return t;
}

const Prediction* PendingPrediction(const std::vector<Prediction>& predictions, std::int64_t nextNumber,
                                    std::int64_t day) {
    for (const Prediction& p : predictions)
        if (p.number == nextNumber && p.day == day) return &p;
    return nullptr;
}

}  // namespace orvendel
