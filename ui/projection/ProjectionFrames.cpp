// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "ProjectionFrames.h"

#include <QPainter>
#include <memory>

#include "Lesson.h"
#include "ProjectionPaint.h"

namespace {

// The lesson as the painter runs it: a lesson of its own, from a copy of
// the lesson's values on the first day, with its trace formed afresh.
struct Run {
    LessonData start;
    int pointStep = 0;
    Lesson lesson;

    void restart() {
        lesson.replace(start);
        if (pointStep > 0) lesson.placePoint();
    }
    void advanceTo(std::int64_t to) {
        while (lesson.day() < to) {
            lesson.tick();
            if (pointStep > 0 && (lesson.day() - start.course.day) % pointStep == 0) lesson.placePoint();
        }
    }
    void paint(QPainter& p, QSize size, std::int64_t to) {
        if (to < lesson.day()) restart();
        advanceTo(to);
        PaintProjection(p, LayoutFor(QSizeF(size), GeoZoom{}), lesson);
    }
};

}  // namespace

ProjectionFramePainter ProjectionFrames(const Lesson& lesson, std::int64_t fromDay, int pointStep) {
    auto run = std::make_shared<Run>();
    // The lesson on fromDay: its own run on when it lies ahead, else from
    // day 0 again; the trace, the predictions and the snapshot left behind.
    Lesson& l = run->lesson;
    l.replace(lesson.data());
    l.setDecimalSeparator(lesson.decimalSeparator());
    l.setAnimating(false);
    l.goToDay(fromDay);
    LessonData start = l.data();
    start.course.trace.Start(start.course.model, start.course.day);
    start.course.predictions.clear();
    start.course.snapshot = QImage();
    start.course.marsWaiting = false;
    start.course.readout = l.offset();
    start.animating = false;  // no run for Annuler to keep
    start.continuousTrace = pointStep <= 0;
    run->start = start;
    run->pointStep = pointStep;
    run->restart();
    // Shared by the painter's copies: one export runs one painter at a time.
    return [run](QPainter& p, QSize size, std::int64_t to) { run->paint(p, size, to); };
}
