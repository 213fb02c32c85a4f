// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The direction of Mars seen from Earth against days, since the trace was
// last cleared: the angle turned through since day 0's direction (the
// CSV's column), the retrograde spans shaded with the length shaded, the
// stations with their day, the oppositions and conjunctions, a cursor on
// the current day and the points placed by hand. The axes fit what
// happened: the days run so far and a margin, the angles the curve covers.
// Labels are set where they cross no other label, mark or axis, and left
// out where they cannot be. One paint routine draws it on any QPainter
// (the screen, a file, paper); the window shows it and follows the
// animation.
#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <utility>
#include <vector>

#include "Lesson.h"

class QFont;
class QPainter;

struct LongitudePlotData {
    std::int64_t from = 0;               // the first day shown: the clear's, or an earlier mark's or day's
    std::int64_t day = 0;                // the current day
    std::vector<std::int64_t> points;    // days of the points placed by hand
    // The last day a mark of the trace stands on, when it is past the
    // current day (the model went back to an earlier day): the curve
    // runs on to it.
    std::int64_t reach = 0;
    friend bool operator==(const LongitudePlotData&, const LongitudePlotData&) = default;
};

// What the plot shows of lesson: the days from the clear (or from the
// earliest mark or day, if the model went back before it) to the current
// day or the last mark, whichever is later, whatever the order the days
// were reached in.
LongitudePlotData PlotDataOf(const Lesson& lesson);

// A retrograde span's label: its whole length, and the part shown where
// the plot's edge or the run's end cuts it ("37 j visibles sur 74").
QString SpanLengthText(double shownDays, double wholeDays);

// Where things go: days to x, the angle in degrees to y.
struct LongitudePlotLayout {
    QRectF plot;               // the area inside the axes
    double firstDay, lastDay;  // the days across it
    double lowLon, highLon;    // the angles from bottom to top
    double xOf(double day) const { return plot.left() + (day - firstDay) / (lastDay - firstDay) * plot.width(); }
    double yOf(double lon) const { return plot.bottom() - (lon - lowLon) / (highLon - lowLon) * plot.height(); }
};

// The days across the plot: from the clear, at least 30, and the days run
// with a margin of 10 to 21 %; the span grows by a tenth at a time, so that
// the scale holds still while the curve runs into its margin.
inline constexpr double kPlotLeastDays = 30;

LongitudePlotLayout LayoutLongitudePlot(const QRectF& area, const LongitudePlotData& data);

// A text of the plot where it is drawn.
struct PlotLabel {
    QRectF box;
    QString text;
    QColor colour;
    int flags;
};
// The labels of the plot, each clear of the others, of the curve's marks
// and of the axes; those that found no room are not in the list.
std::vector<PlotLabel> LabelLongitudePlot(const QRectF& area, const LongitudePlotLayout& layout,
                                          const LongitudePlotData& data, const QFont& font);

// The labels of one picture of the plot, and the room they take. Placed
// once for a whole picture; as the run goes on inside a retrograde span,
// only that span's length, placed last, is placed again, against the room
// the others leave. Where a cycle of events is narrower than its labels,
// only every few cycles are labelled, so that the cost of placing them
// follows the plot's width, not the length of the run.
class LongitudePlotLabels {
public:
    LongitudePlotLabels() = default;
    LongitudePlotLabels(const QRectF& area, const LongitudePlotLayout& layout, const LongitudePlotData& data, const QFont& font);
    const std::vector<PlotLabel>& labels() const { return labels_; }
    // The running span's label placed again for data's run on the same
    // layout; returns where it was and where it is now, if anywhere.
    QRegion followRun(const LongitudePlotLayout& layout, const LongitudePlotData& data);

private:
    // Where no label may go: boxes, found by the columns they cross.
    class Room {
    public:
        Room() = default;
        Room(double left, double width);
        void take(const QRectF& box);
        bool isFree(const QRectF& box) const;

    private:
        std::pair<std::size_t, std::size_t> columns(const QRectF& box) const;
        double left_ = 0;
        std::vector<std::vector<QRectF>> columns_;
    };

    QRectF area_;
    QFont font_;
    Room room_;  // everything but the running span's label
    std::vector<PlotLabel> labels_;
    // The span the run's end is in, if its label is placed: its shaded
    // start, whole length and last day, and its label's place in labels_
    // if it found room.
    bool hasRunning_ = false;
    double runningFrom_ = 0, runningWhole_ = 0, runningEnd_ = 0;
    int running_ = -1;
};

// The whole plot; the same as PaintLongitudePlotRun, then PaintLongitudePlotCursor.
void PaintLongitudePlot(QPainter& p, const QRectF& area, const LongitudePlotData& data);
// All but the cursor: what stays as the run goes on, but at its end.
void PaintLongitudePlotRun(QPainter& p, const QRectF& area, const LongitudePlotData& data);
// The same, laid out and labelled already; only what reaches the
// painter's clip is drawn.
void PaintLongitudePlotRun(QPainter& p, const QRectF& area, const LongitudePlotLayout& layout, const LongitudePlotData& data,
                           const std::vector<PlotLabel>& labels);
// The cursor on the current day, and where it may have pixels.
void PaintLongitudePlotCursor(QPainter& p, const QRectF& area, const LongitudePlotData& data);
void PaintLongitudePlotCursor(QPainter& p, const LongitudePlotLayout& layout, const LongitudePlotData& data);
QRect LongitudePlotCursorRect(const QRectF& area, const LongitudePlotData& data);
QRect LongitudePlotCursorRect(const LongitudePlotLayout& layout, const LongitudePlotData& data);
// The face the plot's texts are drawn in, from the painter's.
QFont LongitudePlotFont(const QFont& painterFont);

namespace plot_colours {
inline const QColor kCurve{0, 0, 0};
inline const QColor kRetrograde{255, 214, 196};
inline const QColor kCursor{0, 80, 220};
inline const QColor kPoint{255, 0, 0};
inline const QColor kEvent{120, 120, 120};
}  // namespace plot_colours

// The plot on screen. The run is kept as a picture, laid out and labelled
// when it is drawn whole; as the run goes on, only the few new columns at
// its end inside the frame are drawn again into it, with the label of a
// span it is in, and only they and the cursor's old and new places are
// repainted. The picture is drawn whole when the window's size, the
// scale, the points or the run's start change, or the run passes an
// event, whose label reaches past its end.
class LongitudePlotView : public QWidget {
    Q_OBJECT

public:
    // At most this often while the animation runs: the cursor moves a pixel
    // or two between repaints.
    static constexpr int kRepaintMs = 100;

    explicit LongitudePlotView(QWidget* parent = nullptr);
    // now: repaint at once (a step by hand), not at the next kRepaintMs.
    void setData(LongitudePlotData data, bool now);
    const LongitudePlotData& data() const { return data_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Brings the picture up to data_; returns what changed on screen.
    QRegion bringUp();

    LongitudePlotData data_;
    QTimer repaint_;
    QImage run_;                   // the run, at the screen's pixel ratio
    LongitudePlotData drawn_;      // what run_ shows
    LongitudePlotLayout drawnAt_{};
    LongitudePlotLabels labels_;   // run_'s labels
    bool whole_ = true;            // run_ is to be drawn whole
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
