// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The status bar's fields: the simulated day, Mars' motion on that day and
// the next event of its cycle, the mode, the speed and, while Mars blinks,
// what to do next; while the class predicts the points, the tally of its
// predictions. Each field is repainted only when its text changes, so
// a tick that changes only the day touches only the day. While the
// animation runs, the figures that follow the day are kept up to date at
// every tick and painted ten times a second: at fifty days a second they
// could not be read, and painting them at every tick cost more than the
// rest of the tick. In a narrow window the least needed fields drop out,
// rather than write over one another.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "Lesson.h"
#include "MonotonicClock.h"

class StatusField;
class QStatusBar;

class FrameStatus : public QObject {
    Q_OBJECT

public:
    struct State {
        std::int64_t day;
        bool animating;
        QString speed;  // "×1"
        bool marsBlinking;
    };

    static constexpr std::int64_t kFiguresIntervalMs = 100;

    // Follows lesson in bar; speedNames: the speeds' names, slowest first.
    FrameStatus(QStatusBar* bar, const Lesson& lesson, QStringList speedNames);

    // now: paint every change at once (a step, a mode change, the end of
    // the animation), not only at the next tenth of a second.
    void show(const State& s, bool now = false);
    void setClock(MonotonicClock clock) {
        clock_ = std::move(clock);
        figuresShownAt_ = INT64_MIN / 2;
    }

    // The fields, for the accessibility layer and the tests.
    StatusField* dayField() const { return day_; }
    StatusField* motionField() const { return motion_; }
    StatusField* nextEventField() const { return next_; }
    StatusField* modeField() const { return mode_; }
    StatusField* speedField() const { return speed_; }
    StatusField* hintField() const { return hint_; }

    // The fields that fit the bar's width, given the texts' widths: the
    // hint drops out first, then the speed, then the next event; the day,
    // the motion and the mode always stay. While the bar shows a message,
    // the speed, the next event and then the mode leave it room to show
    // whole.
    void fitFields();
    // The room a message needs left of the fields to show whole.
    int messageWidth(const QString& message) const;

    // What the hint says while Mars blinks, waiting for the point of day.
    static QString WaitingHint(std::int64_t day);
    // The distance the area's readout shows, in the user's language; empty
    // before the first.
    static QString readoutText(const Lesson& lesson);
    static QString dayText(std::int64_t day);
    static QString motionText(std::int64_t day);
    static QString nextEventText(std::int64_t day);
    // The motion of the lesson's day, on its orbits (the ellipses have
    // their own retrograde spans).
    static QString motionTextOf(const Lesson& lesson);
    // What the hint says while the class predicts the points.
    static QString predictionText(const Lesson& lesson);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStatusBar* bar_;
    const Lesson& lesson_;
    QStringList speedNames_;
    StatusField* day_;
    StatusField* motion_;
    StatusField* next_;
    StatusField* mode_;
    StatusField* speed_;
    StatusField* hint_;
    MonotonicClock clock_;
    std::int64_t figuresShownAt_ = INT64_MIN / 2;
};
