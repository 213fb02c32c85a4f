// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A lesson of its own, without a window, for a painter of frames to copy:
// day 0, the line of sight on, as a class sees it.
#pragma once

#include "Lesson.h"

struct LessonValues {
    Lesson lesson;
    LessonValues() { lesson.setView(Lesson::View::LineOfSight, true); }
};
