// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// All a lesson is, as one value: where it stands (the model and its day,
// the record that re-creates the trace, the class's predictions, the
// markers as shown, Mars waiting to be placed, the readout's last
// distance, the snapshot "Copier" keeps) and how it is run and shown (the
// mode, the step, the continuous trace, the pauses at stations, the speed,
// the views that are on). The lesson holds one, a session file is one, and
// Annuler puts back where a lesson stood, bit for bit.
#pragma once

#include <QFlags>
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <optional>
#include <vector>

#include "orbit_model.h"
#include "predictions.h"
#include "trace_record.h"

// The views the user can turn on; all are off at start.
enum class LessonView : unsigned {
    EarthAxes = 1,       // the axes that travel with Earth
    LineOfSight = 2,     // from Earth towards Mars, in both views
    LongitudePlot = 4,   // Mars' apparent longitude, in a window
    NumberedPoints = 8,  // each point placed by hand with its number
    RealSky = 16,        // the real sky's window
    SunFromEarth = 32,   // the Sun seen from Earth and its path, in the geocentric view
    MarsNow = 64,        // Mars where it is today, in the geocentric view
    GeoAxesNames = 128,  // what the geocentric axes are, and a scale
    Epicycle = 256,      // the deferent and the epicycle, in the geocentric view
    Tycho = 512,         // the Sun round Earth and Mars round the Sun, in the geocentric view
    Predictions = 1024,  // the exercise: a press in the geocentric view predicts the next point
    SightFan = 2048,     // each point's line of sight kept, numbered on the band of stars, in both views
    WindowSizedArea = 4096,  // the area scaled to the main window
};
Q_DECLARE_FLAGS(LessonViews, LessonView)
Q_DECLARE_OPERATORS_FOR_FLAGS(LessonViews)

// The markers' top-left corners before the model first moves: where the
// window's description puts them, not where the model would on day 0.
inline constexpr QPoint kEarthStart{296, 296};
inline constexpr QPoint kMarsStart{328, 192};
// The speeds of the animation, slowest first, and the one it starts at.
inline constexpr int kSpeeds = 5;
inline constexpr int kNormalSpeed = 2;

struct LessonData {
    // Where the lesson stands: what the user's edits change, and what
    // Annuler and Rétablir put back whole.
    struct Course {
        orvendel::OrbitModel model;
        std::int64_t day = 0;  // simulated days since the start or the last return to day 0
        // What re-creates the marks since the trace was last cleared.
        orvendel::TraceRecord trace;
        // The class's predictions since the trace was last cleared, oldest first.
        std::vector<orvendel::Prediction> predictions;
        // The markers' top-left corners, in the area's pixels: the model's
        // places, or on the first picture the description's.
        QPoint earthMarker = kEarthStart, marsMarker = kMarsStart;
        bool marsWaiting = false;  // Mars blinks until its point is placed
        // The offset whose distance the readout shows; none: its first caption.
        std::optional<orvendel::GeoOffset> readout;
        // What "Copier" took and the geocentric view keeps showing; none yet.
        QImage snapshot;

        friend bool operator==(const Course& a, const Course& b);
    };

    Course course;
    bool animating = true;  // the program starts animating
    bool continuousTrace = false;
    bool stopAtStations = false;
    int speed = kNormalSpeed;  // 0 to kSpeeds - 1
    int step = 1;              // days per manual step, 1 to 30
    LessonViews views;

    friend bool operator==(const LessonData& a, const LessonData& b) {
        return a.course == b.course && a.animating == b.animating && a.continuousTrace == b.continuousTrace &&
               a.stopAtStations == b.stopAtStations && a.speed == b.speed && a.step == b.step && a.views == b.views;
    }
};

// Bit for bit: the angles compared as the doubles they are.
inline bool operator==(const LessonData::Course& a, const LessonData::Course& b) {
    const auto sameOffset = [](const std::optional<orvendel::GeoOffset>& x, const std::optional<orvendel::GeoOffset>& y) {
        return x.has_value() == y.has_value() && (!x || (x->dx == y->dx && x->dy == y->dy));
    };
    return a.model.EarthAngle == b.model.EarthAngle && a.model.MarsAngle == b.model.MarsAngle &&
           a.model.KeplerStart == b.model.KeplerStart && a.model.KeplerDate == b.model.KeplerDate && a.day == b.day &&
           a.trace == b.trace && a.predictions == b.predictions && a.earthMarker == b.earthMarker &&
           a.marsMarker == b.marsMarker && a.marsWaiting == b.marsWaiting && sameOffset(a.readout, b.readout) &&
           a.snapshot == b.snapshot;
}
