// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The lesson, the program's one document: it owns all a lesson is (one
// LessonData) and changes it only through the operations below, which keep
// it whole: the model, its day and the trace's record always move
// together, and the markers stand where the model puts them once it has
// moved. Every view, window and output, and the main window itself, is
// handed the lesson const and follows its changed signal, which says what
// changed. Each change the user makes to where the lesson stands (a point,
// a clear, a return to day 0, a prediction, a step, a jump to a day, a run
// of the animation) is one entry of its undo stack; how the lesson runs and
// is shown (the mode, the speed, the step, the views) is not undone.
#pragma once

#include <QFlags>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QUndoStack>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "LessonData.h"
#include "orbit_model.h"
#include "predictions.h"
#include "trace_record.h"

class Lesson : public QObject {
    Q_OBJECT

public:
    using View = LessonView;
    using Views = LessonViews;

    // How a change is to be shown: at once (a step by hand, a command, the
    // end of a run), or at the pace of the animation's ticks, which the
    // status bar and a screen reader follow only a few times a second.
    enum class Pace { Tick, Now };
    Q_ENUM(Pace)

    // What a change touched, so that a reader redraws only what it must.
    enum class Part : unsigned {
        Day = 1,            // the model and its day, and so the markers
        Trace = 2,          // the marks: one more, or the record cleared or put back
        Predictions = 4,    // the class's predictions
        Readout = 8,        // the distance the readout shows
        Waiting = 16,       // Mars waiting to be placed, or not
        Snapshot = 32,      // the picture "Copier" keeps
        Settings = 64,      // the mode, the continuous trace, the pauses, the speed, the step
        Views = 128,        // the views that are on
        History = 256,      // what Annuler and Rétablir would do, or whether the lesson is saved
        Replaced = 512,     // a whole other lesson: every part
        DecimalSeparator = 1024,
    };
    Q_DECLARE_FLAGS(Parts, Part)

    // The edits, one entry each on the undo stack.
    enum class Edit { PlacePoint, ClearTrace, Restart, Predict, Step, GoToDay, Run, Orbits };
    Q_ENUM(Edit)

    // The farthest day "Aller au jour" reaches: past the model's whole
    // cycle of 334,569 days.
    static constexpr std::int64_t kLastGoToDay = 400000;
    // The most entries Annuler keeps: each holds the lesson as it stood
    // twice, whose record grows with the points placed.
    static constexpr int kUndoLimit = 100;

    explicit Lesson(QObject* parent = nullptr);

    const LessonData& data() const { return data_; }
    const LessonData::Course& course() const { return data_.course; }
    const orvendel::OrbitModel& model() const { return data_.course.model; }
    std::int64_t day() const { return data_.course.day; }
    const orvendel::TraceRecord& trace() const { return data_.course.trace; }
    const std::vector<orvendel::Prediction>& predictions() const { return data_.course.predictions; }
    bool animating() const { return data_.animating; }
    bool marsWaiting() const { return data_.course.marsWaiting; }
    bool continuousTrace() const { return data_.continuousTrace; }
    bool stopsAtStations() const { return data_.stopAtStations; }
    int speed() const { return data_.speed; }
    int stepDays() const { return data_.step; }
    Views views() const { return data_.views; }
    bool shows(View view) const { return data_.views.testFlag(view); }
    const std::optional<orvendel::GeoOffset>& readout() const { return data_.course.readout; }
    // The offset whose distance the readout shows: the last one shown; with
    // none shown yet, the markers' as they stand, but on the first picture,
    // where the window's first caption stays until the first tick.
    std::optional<orvendel::GeoOffset> readoutShown() const;
    const QImage& snapshot() const { return data_.course.snapshot; }
    // UTF-8, from the user's locale: how the readouts write a number.
    const std::string& decimalSeparator() const { return decimalSeparator_; }

    QPoint earthMarker() const { return data_.course.earthMarker; }
    QPoint marsMarker() const { return data_.course.marsMarker; }
    // The markers' centres, between pixels: a 9 px marker at (200, 200) has
    // its centre pixel at (204, 204).
    QPointF earthCentre() const { return QPointF(earthMarker()) + QPointF(4.5, 4.5); }
    QPointF marsCentre() const { return QPointF(marsMarker()) + QPointF(4.5, 4.5); }
    // Whether the markers stand where the model puts them: not so on the
    // first picture, before the model first moved.
    bool markersAtModel() const;
    // Mars' marker minus Earth's, as the geocentric view places it.
    orvendel::GeoOffset offset() const;

    // The animation: one day a tick; the days a hold let pass, at once.
    // Both mark each day when the continuous trace is on, and show the
    // day's distance. A run, from the animation's start to its stop, is one
    // entry of the undo stack.
    void tick();
    void runDays(std::int64_t days);
    void setAnimating(bool on);

    // The edits. Each is one entry of the undo stack when it changed
    // where the lesson stands.
    // "Point suivant": the step's days on, and Mars waits to be placed.
    void step();
    // The point of the day at the markers' offset, the wait ended, the
    // distance shown. False: the last point is of this day already, and
    // nothing is added.
    bool placePoint();
    // "Effacer": no mark, no prediction, no snapshot; the numbers start
    // again from 1.
    void clearTrace();
    // Day 0 again: both planets back on their starting line, the trace and
    // the snapshot cleared, the wait ended, the day's distance shown; the
    // mode, the speed and the step kept.
    void restart();
    // With the exercise on, while Mars waits in manual mode, where the
    // class expects the next point: a second press moves it.
    enum class Predicted { Made, NotAsked, NotWaiting };
    Predicted predict(orvendel::GeoOffset offset);
    // To day, as the steps take the model there: one day at a time
    // forward, from day 0 again backward, with no mark placed; in manual
    // mode Mars then waits as after a step.
    void goToDay(std::int64_t day);
    // The orbits the lesson runs on: the circles (none), or Kepler's
    // ellipses from the Julian date given (TT), clamped to the dates a
    // lesson may start from. It starts again from day 0 as "Recommencer"
    // does, the trace cleared.
    void setOrbits(std::optional<double> keplerStart);
    // The Julian date (TT) of a day of a lesson on the ellipses; none on the circles.
    std::optional<double> dateOf(std::int64_t day) const;
    // A Julian date's calendar day as the user's language writes it: "12 mars 2018".
    static QString DateText(double jd);

    // How the lesson runs and is shown: never undone.
    void setContinuousTrace(bool on);
    void setStopAtStations(bool on);
    void setSpeed(int speed);
    void setStep(int days);
    void setView(View view, bool on);
    void setDecimalSeparator(const std::string& separator);
    // What "Copier" took, kept in the geocentric view.
    void setSnapshot(const QImage& snapshot);

    // A lesson read from a file in place of this one, with nothing to undo:
    // saved as it stands when it is the file's; not saved when it is the
    // recovery copy of a lesson a program left unsaved.
    enum class Saved { Yes, No };
    void replace(const LessonData& data, Saved saved = Saved::Yes);

    // Annuler and Rétablir. While the animation runs, Annuler first stops
    // it: the run so far is then its last entry.
    bool canUndo() const;
    bool canRedo() const;
    QString undoText() const;
    QString redoText() const;
    void undo();
    void redo();
    const QUndoStack& history() const { return stack_; }
    // The lesson as it stands is in a file.
    void markSaved();
    // Whether something would be lost without a save: the lesson changed
    // since it was last saved or opened, and it, or a state Annuler can
    // reach, holds a point, a mark or a prediction.
    bool unsaved() const;
    // Whether the lesson as it stands holds a point, a mark or a
    // prediction: something a save keeps that running the model again
    // would not give back.
    bool holdsWork() const;

    // The name of each edit, as the Annuler and Rétablir entries say it.
    static QString NameOf(Edit edit);

signals:
    void changed(Lesson::Parts parts, Lesson::Pace pace);

private:
    friend class LessonCommand;
    // A command puts where the lesson stood back.
    void restoreCourse(const LessonData::Course& course);
    // The model, its day and the record moved on together, with no mark.
    void advance(std::int32_t days, bool marked);
    void markersToModel();
    // Day 0 of the model given, as "Recommencer" and the switch of orbits
    // make it: no wait, no mark, no prediction, no snapshot, its distance shown.
    void startFrom(const orvendel::OrbitModel& dayZero);
    // What a run's days changed, once made.
    Parts runDaysParts(std::int64_t days) const;
    // An edit: made by edit(), recorded as one entry if it changed the
    // course; a run under way is closed first and opened again after.
    template <class Make>
    bool editCourse(Edit kind, Parts parts, Pace pace, Make make);
    void push(Edit kind, const LessonData::Course& before, const QString& name = {});
    void closeRun();
    void openRun();
    void tell(Parts parts, Pace pace) { emit changed(parts, pace); }

    LessonData data_;
    std::string decimalSeparator_ = ".";
    QUndoStack stack_;
    // Where the lesson stood when the animation's run began; none while it
    // is stopped.
    std::optional<LessonData::Course> runStart_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Lesson::Parts)
