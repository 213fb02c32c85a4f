// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "ProjectionFan.h"

#include "SightFan.h"

// The result is empty when the fan is not shown. Otherwise it holds the line-of-sight flag, then
// each line's number and day, so a change in any of them changes the vector.
std::vector<std::int64_t> ProjectionFanShown(const Lesson& lesson) {
    std::vector<std::int64_t> shown;
    if (!lesson.shows(Lesson::View::SightFan)) return shown;
    shown.push_back(lesson.shows(Lesson::View::LineOfSight));
    for (const FanLine& line : SightFanOf(lesson).lines) {
        shown.push_back(line.number);
        shown.push_back(line.day);
    }
    return shown;
}
