// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "ProjectionFrames.h"

#include <QPainter>
#include <memory>
#include <vector>

#include "Lesson.h"
#include "ProjectionPaint.h"

namespace {

// The lesson as the painter runs it: a model, its day and its own trace.
struct Run {
    orvendel::OrbitModel startModel;
    std::int64_t startDay = 0;
    Lesson::Shown shown;
    int pointStep = 0;

    orvendel::OrbitModel model;
    std::int64_t day = 0;
    orvendel::TraceRecord trace;
    std::vector<orvendel::Prediction> predictions;  // none: the class's belong to the lesson's own trace

    orvendel::GeoOffset offset() const { return orvendel::OffsetBetween(model.EarthMarker(), model.MarsMarker()); }
    void restart() {
        model = startModel;
        day = startDay;
        trace.Start(model, day);
        if (pointStep > 0) trace.MarkedByHand(day, offset());
    }
    void advanceTo(std::int64_t to) {
        while (day < to) {
            model.AdvanceDays(1);
            ++day;
            const bool point = pointStep > 0 && (day - startDay) % pointStep == 0;
            trace.Advanced(1, pointStep <= 0);
            if (point) trace.MarkedByHand(day, offset());
        }
    }
    void paint(QPainter& p, QSize size, std::int64_t to) {
        if (to < day) restart();
        advanceTo(to);
        Lesson lesson(model, day, trace, predictions, nullptr);
        Lesson::Shown s = shown;
        s.animating = true;
        s.marsBlinking = false;
        const orvendel::MarkerPos e = model.EarthMarker(), m = model.MarsMarker();
        s.earthMarker = QPoint(e.Left, e.Top);
        s.marsMarker = QPoint(m.Left, m.Top);
        lesson.publish(s, Lesson::Pace::Now);
        PaintProjection(p, LayoutFor(QSizeF(size), GeoZoom{}), lesson);
    }
};

}  // namespace

ProjectionFramePainter ProjectionFrames(const Lesson& lesson, std::int64_t fromDay, int pointStep) {
    auto run = std::make_shared<Run>();
    // The model on fromDay: the lesson's own run on when it lies ahead, else from day 0 again.
    std::int64_t day = lesson.day();
    run->startModel = lesson.model();
    if (fromDay < day) {
        run->startModel = orvendel::OrbitModel{};
        day = 0;
    }
    for (; day < fromDay; ++day) run->startModel.AdvanceDays(1);
    run->startDay = fromDay;
    run->shown = lesson.shown();
    run->pointStep = pointStep;
    run->restart();
    // Shared by the painter's copies: one export runs one painter at a time.
    return [run](QPainter& p, QSize size, std::int64_t to) { run->paint(p, size, to); };
}
