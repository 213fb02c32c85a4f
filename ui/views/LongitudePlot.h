// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Mars' apparent longitude against days: the curve for the days already run,
// the retrograde spans shaded with their length, the stations with their
// day, the oppositions and conjunctions, a cursor on the current day and the
// points placed by hand. One paint routine draws it on any QPainter (the
// screen, a file, paper); the window shows it and follows the animation.
#pragma once

#include <QRectF>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "Lesson.h"

class QPainter;

struct LongitudePlotData {
    std::int64_t day = 0;                // the current day
    std::vector<std::int64_t> points;    // days of the points placed by hand
};

// What the plot shows of lesson: its day and the days of the points placed
// by hand.
LongitudePlotData PlotDataOf(const Lesson& lesson);

// Where things go: days to x, unwrapped longitude in degrees to y.
struct LongitudePlotLayout {
    QRectF plot;               // the area inside the axes
    double firstDay, lastDay;  // the days across it
    double lowLon, highLon;    // the longitudes from bottom to top
    double xOf(double day) const { return plot.left() + (day - firstDay) / (lastDay - firstDay) * plot.width(); }
    double yOf(double lon) const { return plot.bottom() - (lon - lowLon) / (highLon - lowLon) * plot.height(); }
};

// Days shown: the run so far, at least 1,600 days (two cycles and more) wide,
// the latest 1,600 once the run is longer.
inline constexpr int kPlotSpanDays = 1600;

LongitudePlotLayout LayoutLongitudePlot(const QRectF& area, const LongitudePlotData& data);
void PaintLongitudePlot(QPainter& p, const QRectF& area, const LongitudePlotData& data);

namespace plot_colours {
inline const QColor kCurve{0, 0, 0};
inline const QColor kRetrograde{255, 214, 196};
inline const QColor kCursor{0, 80, 220};
inline const QColor kPoint{255, 0, 0};
inline const QColor kEvent{120, 120, 120};
}  // namespace plot_colours

class LongitudePlotView : public QWidget {
    Q_OBJECT

public:
    // At most this often while the animation runs: the cursor moves a pixel
    // or two between repaints, and a repaint costs more than a tick.
    static constexpr int kRepaintMs = 100;

    explicit LongitudePlotView(QWidget* parent = nullptr);
    // now: repaint at once (a step by hand), not at the next kRepaintMs.
    void setData(LongitudePlotData data, bool now);
    const LongitudePlotData& data() const { return data_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LongitudePlotData data_;
    QTimer repaint_;
};

// The plot's own window, resizable, not modal, following the lesson while
// it is shown: each step by hand at once, the animation's days at the
// plot's pace.
class LongitudePlotWindow : public QWidget {
    Q_OBJECT

public:
    LongitudePlotWindow(const Lesson& lesson, QWidget* parent);
    LongitudePlotView* view() const { return view_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void follow(bool shown);

    const Lesson& lesson_;
    LongitudePlotView* view_;
};
