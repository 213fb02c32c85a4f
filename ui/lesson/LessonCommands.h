// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The entries of the lesson's undo stack. Each keeps where the lesson
// stood before its edit and after it, and undoing or redoing puts one of
// the two back whole, the model's angles bit for bit: never an advance by
// minus n days, which would not give the same bits back. A command acts on
// the lesson alone, never on a window or a view.
#pragma once

#include <QUndoCommand>

#include "Lesson.h"
#include "LessonData.h"

class LessonCommand : public QUndoCommand {
public:
    // The edit is made already when the command is pushed: its first redo
    // does nothing.
    LessonCommand(Lesson& lesson, Lesson::Edit kind, const QString& name, LessonData::Course before,
                  LessonData::Course after);

    void redo() override;
    void undo() override;

    Lesson::Edit kind() const { return kind_; }
    const LessonData::Course& before() const { return before_; }
    const LessonData::Course& after() const { return after_; }

private:
    Lesson& lesson_;
    Lesson::Edit kind_;
    LessonData::Course before_, after_;
    bool pushed_ = true;
};
