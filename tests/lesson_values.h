// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A lesson made of values of its own, without a window, for a painter of
// frames to copy: day 0, the line of sight on, as a class sees it.
#pragma once

#include <cstdint>
#include <vector>

#include "Lesson.h"

struct LessonValues {
    orvendel::OrbitModel model;
    std::int64_t day = 0;
    orvendel::TraceRecord trace;
    std::vector<orvendel::Prediction> predictions;
    Lesson lesson{model, day, trace, predictions, nullptr};
    LessonValues() {
        Lesson::Shown shown;
        shown.views = Lesson::View::LineOfSight;
        lesson.publish(shown, Lesson::Pace::Now);
    }
};
