// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "LessonCommands.h"

#include <utility>

LessonCommand::LessonCommand(Lesson& lesson, Lesson::Edit kind, const QString& name, LessonData::Course before,
                             LessonData::Course after)
    : QUndoCommand(name), lesson_(lesson), kind_(kind), before_(std::move(before)), after_(std::move(after)) {}

void LessonCommand::redo() {
    // std::exchange returns true only on the first call and clears the flag, so the redo that
    // QUndoStack::push runs is skipped, and every later redo restores the after state.
    if (std::exchange(pushed_, false)) return;
    lesson_.restoreCourse(after_);
}

void LessonCommand::undo() { lesson_.restoreCourse(before_); }
