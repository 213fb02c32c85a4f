// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The edits of the lesson, one command each on one undo stack: a point
// placed, the trace cleared, day 0 again, a prediction made. A command keeps the lesson as it
// stood before its edit and after it, and undoing or redoing puts one of
// the two back whole, the model's angles bit for bit: never an advance by
// minus n days, which would not give the same bits back. Ticks, steps and
// views are not edits and never touch the stack; an undo after them goes
// back to the lesson as the edit found it.
#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QUndoStack>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Lesson.h"
#include "orbit_model.h"
#include "predictions.h"
#include "trace_record.h"

// What an edit changes, and so what an undo puts back: the model and its
// day, the trace's record, the markers as shown, Mars waiting to be placed,
// the readout's last distance (none yet: the window's first caption) and
// the snapshot "Copier" keeps (a shared image: a copy costs nothing), and
// the class's predictions.
struct LessonState {
    orvendel::OrbitModel model;
    std::int64_t day = 0;
    orvendel::TraceRecord trace;
    QPoint earthMarker, marsMarker;
    bool marsWaiting = false;
    QColor marsColour;
    std::optional<orvendel::GeoOffset> readout;
    QImage snapshot;
    std::vector<orvendel::Prediction> predictions;

    // Whether an undo would show anything else.
    bool sameAs(const LessonState& o) const;
};

class LessonHistory : public QObject {
    Q_OBJECT

public:
    // The most edits kept: each holds two records, which grow with the
    // points placed, and perhaps a snapshot.
    static constexpr int kLimit = 100;

    // restore: puts a state back in the window.
    LessonHistory(std::function<void(const LessonState&)> restore, QObject* parent);

    // edit was made, from before to after; pushed unless it changed nothing.
    void record(Lesson::Edit edit, LessonState before, LessonState after);
    // A new lesson (a session opened): nothing to undo, and clean.
    void reset();
    QUndoStack& stack() { return stack_; }
    const QUndoStack& stack() const { return stack_; }

    // The name of each edit, as the Annuler and Rétablir entries say it.
    static QString NameOf(Lesson::Edit edit);

private:
    QUndoStack stack_;
    std::function<void(const LessonState&)> restore_;
};
