// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The lesson the main window runs, as every view, window, file and page of
// the program reads it: the model and its day, the record of the trace,
// how the animation runs and what the window shows. The window owns the
// state and publishes it here after every change; the readers are handed
// the lesson const and follow its changed signal. None of them needs the
// window, and what they draw is computed from the lesson alone.
#pragma once

#include <QFlags>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <cstdint>
#include <string>
#include <vector>

#include "orbit_model.h"
#include "predictions.h"
#include "trace_record.h"

class Lesson : public QObject {
    Q_OBJECT

public:
    // The views the user can turn on; all are off at start.
    enum class View : unsigned {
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
    };
    Q_ENUM(View)
    Q_DECLARE_FLAGS(Views, View)

    // How a change is to be shown: at once (a step by hand, a command, the
    // end of a run), or at the pace of the animation's ticks, which the
    // status bar and a screen reader follow only a few times a second.
    enum class Pace { Tick, Now };
    Q_ENUM(Pace)

    // The changes the user makes to the lesson itself, as against how it is
    // run or shown. Each comes through one path of the window and is
    // reported once, after it is made.
    enum class Edit {
        PlacePoint,  // a press on Mars (or M) places the point of the day
        ClearTrace,  // "Effacer": no mark, the numbers start again from 1
        Restart,     // day 0 again, the trace cleared
        Predict,     // a press in the geocentric view predicts the point about to be placed
    };
    Q_ENUM(Edit)

    // How the window runs and shows the lesson, as it last published it.
    struct Shown {
        bool animating = false;
        bool marsBlinking = false;  // waiting for the point to be placed
        // The markers' top-left corners, in the area's pixels: at day 0 they
        // stand where the window description puts them, not where the
        // model would.
        QPoint earthMarker, marsMarker;
        int speed = 0;  // the animation's speed, slowest first
        Views views;
        std::string decimalSeparator = ".";  // UTF-8, from the user's locale
    };

    // model, day and trace: the window's own, read through the lesson.
    Lesson(const orvendel::OrbitModel& model, const std::int64_t& day, const orvendel::TraceRecord& trace,
           const std::vector<orvendel::Prediction>& predictions, QObject* parent);

    const orvendel::OrbitModel& model() const { return model_; }
    // Simulated days since the start or the last restart.
    std::int64_t day() const { return day_; }
    // What re-creates the marks since the trace was last cleared.
    const orvendel::TraceRecord& trace() const { return trace_; }
    // The class's predictions since the trace was last cleared, oldest first.
    const std::vector<orvendel::Prediction>& predictions() const { return predictions_; }

    const Shown& shown() const { return shown_; }
    bool animating() const { return shown_.animating; }
    bool marsBlinking() const { return shown_.marsBlinking; }
    bool shows(View view) const { return shown_.views.testFlag(view); }
    const std::string& decimalSeparator() const { return shown_.decimalSeparator; }
    // The markers' centres, between pixels: a 9 px marker at (200, 200) has
    // its centre pixel at (204, 204).
    QPointF earthCentre() const { return QPointF(shown_.earthMarker) + QPointF(4.5, 4.5); }
    QPointF marsCentre() const { return QPointF(shown_.marsMarker) + QPointF(4.5, 4.5); }
    // Whether the markers stand where the model puts them: not so on the
    // first picture, before the model first moved, where they stand where
    // the window's description put them.
    bool markersAtModel() const {
        const orvendel::MarkerPos e = model_.EarthMarker(), m = model_.MarsMarker();
        return shown_.earthMarker == QPoint(e.Left, e.Top) && shown_.marsMarker == QPoint(m.Left, m.Top);
    }
    // Mars' marker minus Earth's, as the geocentric view places it.
    orvendel::GeoOffset offset() const {
        return orvendel::OffsetBetween({shown_.earthMarker.x(), shown_.earthMarker.y()},
                                       {shown_.marsMarker.x(), shown_.marsMarker.y()});
    }

    // For the window: the lesson as it now stands, told to every reader.
    void publish(const Shown& shown, Pace pace);
    // For the window: edit was made; then publish what it changed.
    void reportEdit(Edit edit) { emit edited(edit); }

signals:
    void changed(Lesson::Pace pace);
    void edited(Lesson::Edit edit);

private:
    const orvendel::OrbitModel& model_;
    const std::int64_t& day_;
    const orvendel::TraceRecord& trace_;
    const std::vector<orvendel::Prediction>& predictions_;
    Shown shown_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Lesson::Views)
