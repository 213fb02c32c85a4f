// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "LongitudePlot.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "sky.h"

// The plot's texts, for the translation files.
struct PlotText {
    Q_DECLARE_TR_FUNCTIONS(LongitudePlot)
};

namespace {

constexpr double kLeft = 52, kRight = 14, kTop = 30, kBottom = 34;
const QColor kStation(170, 60, 20);
constexpr double kStationDot = 3, kPointArm = 4;

// A step from the list that puts at least minGap pixels between ticks.
double TickStep(double unitsPerPixel, double minGap, std::initializer_list<double> steps) {
    for (double s : steps)
        if (s / unitsPerPixel >= minGap) return s;
    return *(steps.end() - 1);
}

// The angles between grid lines, 20 pixels apart at least: in whole turns
// and their multiples once the run has gone round many times.
double AngleStep(const LongitudePlotLayout& l) {
    return TickStep((l.highLon - l.lowLon) / l.plot.height(), 20,
                    {1, 2, 5, 10, 15, 30, 45, 90, 180, 360, 720, 1440, 3600, 7200, 14400, 36000, 72000, 144000, 360000});
}

QString DayLabel(long double day) { return PlotText::tr("jour %1").arg(static_cast<qint64>(std::llround(day))); }

// The last day the curve reaches: the current day or the last mark.
std::int64_t LastDay(const LongitudePlotData& d) { return std::max(d.day, d.reach); }

// The run's end on the plot: the last day reached, within the days shown.
double RunEnd(const LongitudePlotLayout& l, const LongitudePlotData& d) {
    return std::clamp<double>(static_cast<double>(LastDay(d)), l.firstDay, l.lastDay);
}

// The retrograde spans the run has entered, each as the part of it shaded:
// from the span's start or the clear, to its end or the day reached.
struct Shade {
    double from, to;
    double whole;  // the span's whole length
    double end;    // the day it ends, past the run's end while the run is in it
};
std::optional<Shade> ShadeFrom(const LongitudePlotLayout& l, double runEnd, long double station) {
    const long double span = orvendel::Cycle().retrogradeSpan();
    const double from = std::max<double>(static_cast<double>(station), l.firstDay);
    const double to = std::min<double>(static_cast<double>(station + span), runEnd);
    if (!(to > from)) return std::nullopt;
    return Shade{from, to, static_cast<double>(span), static_cast<double>(station + span)};
}
// Those that reach the days from fromDay to toDay.
std::vector<Shade> Shades(const LongitudePlotLayout& l, double runEnd, double fromDay, double toDay) {
    std::vector<Shade> shades;
    const long double span = orvendel::Cycle().retrogradeSpan();
    for (const auto& e : orvendel::EventsBetween(std::max(l.firstDay, fromDay) - span, std::min(runEnd, toDay)))
        if (e.kind == orvendel::SkyEventKind::StationRetrograde)
            if (const auto s = ShadeFrom(l, runEnd, e.day)) shades.push_back(*s);
    return shades;
}

QPointF OnCurve(const LongitudePlotLayout& l, double day) {
    return {l.xOf(day), l.yOf(orvendel::UnwrappedLongitudeDeg(static_cast<long double>(day)))};
}

double DaysPerPixel(const LongitudePlotLayout& l) { return (l.lastDay - l.firstDay) / l.plot.width(); }

// The pixels inside the frame's lines: a pen of one pixel draws the frame
// on the pixels right of and below its edges.
QRect InsideFrame(const QRectF& plot) { return plot.adjusted(1, 1, 0, 0).toAlignedRect(); }

// The cycles (counted from day 0's opposition) whose event at offset days
// from their opposition falls between from and to.
std::pair<long double, long double> CyclesWithEventBetween(long double offset, long double from, long double to) {
    const long double period = orvendel::Cycle().period;
    long double first = std::ceil((from - offset) / period), last = std::floor((to - offset) / period);
    while (first * period + offset < from) first += 1;
    while ((first - 1) * period + offset >= from) first -= 1;
    while (last * period + offset > to) last -= 1;
    while ((last + 1) * period + offset <= to) last += 1;
    return {first, last};
}

// A text centred on centre, moved in from the frame's sides if need be.
QRectF Centred(const QFontMetricsF& fm, const QRectF& plot, const QString& text, QPointF centre) {
    const QSizeF size(fm.horizontalAdvance(text) + 2, fm.height());
    QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
    if (box.width() < plot.width() - 4) box.moveLeft(std::clamp(box.left(), plot.left() + 2, plot.right() - 2 - box.width()));
    return box;
}

// Whether a label may stand at box: inside the frame, or outside it and
// within the area.
bool InItsPlace(const QRectF& area, const QRectF& plot, const QRectF& box, bool insideFrame) {
    const QRectF inner = plot.adjusted(1, 1, -1, -1);
    return insideFrame ? inner.contains(box) : !box.intersects(inner) && area.contains(box);
}

// A span's length, at the top of its shading.
PlotLabel SpanLabel(const QFontMetricsF& fm, const LongitudePlotLayout& l, const Shade& s) {
    const QString text = SpanLengthText(s.to - s.from, s.whole);
    return {Centred(fm, l.plot, text, {(l.xOf(s.from) + l.xOf(s.to)) / 2, l.plot.top() + 2 + fm.height() / 2}), text,
            kStation, Qt::AlignCenter};
}

// The curve for the days run, one point a pixel, each at the same day
// however far the run has gone, and one at the run's end.
class CurvePoints {
public:
    CurvePoints(const LongitudePlotLayout& l, double runEnd) : l_(l), daysPerPixel_(DaysPerPixel(l)), runEnd_(runEnd) {
        // The first point past the first one on or after the run's end.
        last_ = std::max(1, static_cast<int>(std::floor((runEnd - l.firstDay) / daysPerPixel_)));
        while (last_ > 1 && l.firstDay + (last_ - 1) * daysPerPixel_ >= runEnd) --last_;
        while (l.firstDay + last_ * daysPerPixel_ < runEnd) ++last_;
    }
    int last() const { return last_; }
    QPointF at(int i) const {
        if (i == 0) return OnCurve(l_, l_.firstDay);
        if (i < last_) return OnCurve(l_, l_.firstDay + i * daysPerPixel_);
        return OnCurve(l_, std::max(runEnd_, l_.firstDay + daysPerPixel_));
    }

private:
    const LongitudePlotLayout& l_;
    double daysPerPixel_, runEnd_;
    int last_;
};

}  // namespace

LongitudePlotData PlotDataOf(const Lesson& lesson) {
    const orvendel::TraceRecord& trace = lesson.trace();
    LongitudePlotData d{std::min(trace.StartDay(), lesson.day()), lesson.day(), {}, 0};
    // The days the marks stand on, from the record's entries alone: a run
    // marked each day covers the days after its start. After a return to
    // day 0 the model may mark days before the clear's, or stop short of
    // marks made later on.
    std::int64_t day = trace.StartDay();
    const auto marked = [&d](std::int64_t first, std::int64_t last) {
        d.from = std::min(d.from, first);
        d.reach = std::max(d.reach, last);
    };
    for (const orvendel::TraceEntry& e : trace.EntryList()) {
        if (e.step < 0) {
            day = 0;
        } else if (e.step == 0) {
            d.points.push_back(e.count);
            marked(e.count, e.count);
        } else {
            if (e.marked) marked(day + e.step, day + e.step * e.count);
            day += e.step * e.count;
        }
    }
    if (d.reach <= d.day) d.reach = 0;
    return d;
}

QString SpanLengthText(double shownDays, double wholeDays) {
    const qint64 shown = std::llround(shownDays), whole = std::llround(wholeDays);
    if (shown >= whole) return PlotText::tr("%1 jours").arg(whole);
    return PlotText::tr("%1 j visibles sur %2").arg(shown).arg(whole);
}

LongitudePlotLayout LayoutLongitudePlot(const QRectF& area, const LongitudePlotData& d) {
    LongitudePlotLayout l;
    l.plot = area.adjusted(kLeft, kTop, -kRight, -kBottom);
    l.firstDay = static_cast<double>(d.from);
    const double run = std::max(0.0, static_cast<double>(LastDay(d) - d.from));
    double span = kPlotLeastDays;
    while (span < run * 1.1) span *= 1.1;
    l.lastDay = l.firstDay + span;
    // The angles of the curve drawn so far, and room for the stations' labels.
    const double to = l.firstDay + std::min(run, span);
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i <= 200; ++i) {
        const double lon = orvendel::UnwrappedLongitudeDeg(static_cast<long double>(l.firstDay + (to - l.firstDay) * i / 200));
        lo = std::min(lo, lon);
        hi = std::max(hi, lon);
    }
    const double pad = (hi - lo) * 0.15 + 4;
    // Out to whole steps of a grid that the range picks, so that the scale
    // holds still until the curve passes a step.
    const double grid = TickStep((hi - lo + 2 * pad) / 8, 1, {1, 2, 5, 10, 15, 30, 45, 90, 180, 360, 720, 1440, 2880});
    l.lowLon = std::floor((lo - pad) / grid) * grid;
    l.highLon = std::ceil((hi + pad) / grid) * grid;
    return l;
}

namespace {
constexpr double kRoomColumn = 32;  // pixels
}

LongitudePlotLabels::Room::Room(double left, double width)
    : left_(left), columns_(static_cast<std::size_t>(std::max(1.0, std::ceil(width / kRoomColumn)))) {}

std::pair<std::size_t, std::size_t> LongitudePlotLabels::Room::columns(const QRectF& box) const {
    const double last = static_cast<double>(columns_.size()) - 1;
    const auto at = [&](double x) { return static_cast<std::size_t>(std::clamp(std::floor((x - left_) / kRoomColumn), 0.0, last)); };
    return {at(box.left()), at(box.right())};
}

void LongitudePlotLabels::Room::take(const QRectF& box) {
    const auto [first, last] = columns(box);
    for (std::size_t c = first; c <= last; ++c) columns_[c].push_back(box);
}

bool LongitudePlotLabels::Room::isFree(const QRectF& box) const {
    const auto [first, last] = columns(box);
    for (std::size_t c = first; c <= last; ++c)
        for (const QRectF& t : columns_[c])
            if (t.intersects(box)) return false;
    return true;
}

LongitudePlotLabels::LongitudePlotLabels(const QRectF& area, const LongitudePlotLayout& l, const LongitudePlotData& d,
                                         const QFont& font)
    : area_(area), font_(font), room_(area.left(), area.width()) {
    using orvendel::SkyEventKind;
    const orvendel::SynodicCycle& cycle = orvendel::Cycle();
    const QFontMetricsF fm(font);
    const QRectF& r = l.plot;
    const double runEnd = RunEnd(l, d);
    const double daysPerPixel = DaysPerPixel(l);
    // Where no label may go: the curve's marks, and the axes' frame. The
    // stations of a kind lie on a straight line a cycle apart: where
    // several fall within a pixel's width, one box holds their dots.
    const double dot = kStationDot + 1;
    const long double group = std::max(1.0L, std::floor(static_cast<long double>(daysPerPixel) / cycle.period));
    for (const long double offset : {-cycle.stationOffset, cycle.stationOffset}) {
        const auto [first, last] = CyclesWithEventBetween(offset, l.firstDay, runEnd);
        for (long double k = first; k <= last; k += group) {
            const QPointF a = OnCurve(l, static_cast<double>(k * cycle.period + offset));
            const QPointF b = OnCurve(l, static_cast<double>(std::min(k + group - 1, last) * cycle.period + offset));
            room_.take(QRectF(QPointF(std::min(a.x(), b.x()) - dot, std::min(a.y(), b.y()) - dot),
                              QPointF(std::max(a.x(), b.x()) + dot, std::max(a.y(), b.y()) + dot)));
        }
    }
    for (std::int64_t day : d.points)
        if (static_cast<double>(day) >= l.firstDay && static_cast<double>(day) <= runEnd) {
            const QPointF at = OnCurve(l, static_cast<double>(day));
            room_.take(QRectF(at - QPointF(kPointArm + 1, kPointArm + 1), at + QPointF(kPointArm + 1, kPointArm + 1)));
        }
    const auto place = [&](const QRectF& box, const QString& text, const QColor& colour, int flags, bool insideFrame) {
        if (!InItsPlace(area, r, box, insideFrame) || !room_.isFree(box)) return false;
        room_.take(box.adjusted(-2, 0, 2, 0));
        labels_.push_back({box, text, colour, flags});
        return true;
    };
    // The axes' values: the angle at the left, each once, the days below.
    const double lonStep = AngleStep(l);
    for (double lon = std::ceil(l.lowLon / lonStep) * lonStep; lon <= l.highLon + 1e-9; lon += lonStep) {
        const QString text = QStringLiteral("%1°").arg(std::lround(lon));
        const QSizeF size(fm.horizontalAdvance(text) + 2, fm.height());
        place(QRectF(QPointF(r.left() - 6 - size.width(), l.yOf(lon) - size.height() / 2), size), text, Qt::black,
              Qt::AlignRight | Qt::AlignVCenter, false);
    }
    const double dayStep = TickStep((l.lastDay - l.firstDay) / r.width(), 60, {5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000, 10000, 20000, 50000});
    for (double day = std::ceil(l.firstDay / dayStep) * dayStep; day <= l.lastDay + 1e-9; day += dayStep)
        place(Centred(fm, r, QString::number(std::llround(day)), QPointF(l.xOf(day), r.bottom() + 5 + fm.height() / 2)),
              QString::number(std::llround(day)), Qt::black, Qt::AlignCenter, false);

    // The cycles whose events are named: each one, or where a cycle is
    // narrower than the widest of its labels, one in so many, from the
    // first cycle that reaches the plot. Cycle k runs from its first
    // station, k periods less a station's offset, to its conjunction.
    const QString opposition = PlotText::tr("opposition"), conjunction = PlotText::tr("conjonction");
    const double span = static_cast<double>(cycle.retrogradeSpan());
    const double widest = std::max({fm.horizontalAdvance(DayLabel(l.lastDay)), fm.horizontalAdvance(opposition),
                                    fm.horizontalAdvance(conjunction), fm.horizontalAdvance(SpanLengthText(span, span))}) + 6;
    const long double stride = std::max(1.0L, std::ceil(widest * daysPerPixel / cycle.period));
    std::vector<std::vector<orvendel::SkyEvent>> cycles;
    for (long double k = std::floor(l.firstDay / cycle.period - 0.5L); k * cycle.period - cycle.stationOffset <= runEnd; k += stride)
        cycles.push_back(orvendel::EventsBetween(k * cycle.period - cycle.stationOffset - 1, (k + 0.5L) * cycle.period + 1));
    const auto reached = [&](const orvendel::SkyEvent& e) {
        return static_cast<double>(e.day) >= l.firstDay && static_cast<double>(e.day) <= runEnd;
    };
    // The stations, each with its day: above the curve where it turns back,
    // below where it goes on forwards; the other side if there is no room.
    for (const auto& events : cycles)
        for (const auto& e : events) {
            const bool back = e.kind == SkyEventKind::StationRetrograde;
            if ((!back && e.kind != SkyEventKind::StationDirect) || !reached(e)) continue;
            const QPointF at = OnCurve(l, static_cast<double>(e.day));
            const QString text = DayLabel(e.day);
            const double above = at.y() - kStationDot - 2 - fm.height() / 2, below = at.y() + kStationDot + 2 + fm.height() / 2;
            if (!place(Centred(fm, r, text, {at.x(), back ? above : below}), text, kStation, Qt::AlignCenter, true))
                place(Centred(fm, r, text, {at.x(), back ? below : above}), text, kStation, Qt::AlignCenter, true);
        }
    // The length of each span shaded, at its top; the span the run's end
    // is in, last.
    for (const auto& events : cycles)
        for (const auto& e : events) {
            if (e.kind != SkyEventKind::StationRetrograde) continue;
            const auto s = ShadeFrom(l, runEnd, e.day);
            if (!s) continue;
            if (s->to == runEnd && s->end > runEnd) {
                hasRunning_ = true;
                runningFrom_ = s->from;
                runningWhole_ = s->whole;
                runningEnd_ = s->end;
                continue;
            }
            const PlotLabel label = SpanLabel(fm, l, *s);
            place(label.box, label.text, label.colour, label.flags, true);
        }
    // The oppositions and conjunctions, named at the foot of their line.
    for (const auto& events : cycles)
        for (const auto& e : events) {
            const bool isOpposition = e.kind == SkyEventKind::Opposition;
            if ((!isOpposition && e.kind != SkyEventKind::Conjunction) || !reached(e)) continue;
            const QString& text = isOpposition ? opposition : conjunction;
            const double x = l.xOf(static_cast<double>(e.day));
            const QSizeF size(fm.horizontalAdvance(text) + 2, fm.height());
            if (!place(QRectF(QPointF(x + 3, r.bottom() - size.height() - 2), size), text, plot_colours::kEvent.darker(150), Qt::AlignLeft, true))
                place(QRectF(QPointF(x - 3 - size.width(), r.bottom() - size.height() - 2), size), text, plot_colours::kEvent.darker(150),
                      Qt::AlignRight, true);
        }
    if (hasRunning_) followRun(l, d);
}

QRegion LongitudePlotLabels::followRun(const LongitudePlotLayout& l, const LongitudePlotData& d) {
    if (!hasRunning_) return {};
    QRegion moved;
    const auto at = [](const QRectF& box) { return box.adjusted(-1, -1, 1, 1).toAlignedRect(); };
    if (running_ >= 0) {
        moved |= at(labels_[static_cast<std::size_t>(running_)].box);
        labels_.erase(labels_.begin() + running_);
        running_ = -1;
    }
    const double runEnd = RunEnd(l, d);
    const Shade s{runningFrom_, std::min(runningEnd_, runEnd), runningWhole_, runningEnd_};
    if (!(s.to > s.from)) return moved;
    const PlotLabel label = SpanLabel(QFontMetricsF(font_), l, s);
    if (InItsPlace(area_, l.plot, label.box, true) && room_.isFree(label.box)) {
        running_ = static_cast<int>(labels_.size());
        labels_.push_back(label);
        moved |= at(label.box);
    }
    return moved;
}

std::vector<PlotLabel> LabelLongitudePlot(const QRectF& area, const LongitudePlotLayout& l, const LongitudePlotData& d,
                                          const QFont& font) {
    return LongitudePlotLabels(area, l, d, font).labels();
}

QFont LongitudePlotFont(const QFont& painterFont) {
    QFont small = painterFont;
    small.setPixelSize(11);
    return small;
}

void PaintLongitudePlot(QPainter& p, const QRectF& area, const LongitudePlotData& d) {
    const LongitudePlotLayout l = LayoutLongitudePlot(area, d);
    PaintLongitudePlotRun(p, area, l, d, LabelLongitudePlot(area, l, d, LongitudePlotFont(p.font())));
    PaintLongitudePlotCursor(p, l, d);
}

void PaintLongitudePlotRun(QPainter& p, const QRectF& area, const LongitudePlotData& d) {
    const LongitudePlotLayout l = LayoutLongitudePlot(area, d);
    PaintLongitudePlotRun(p, area, l, d, LabelLongitudePlot(area, l, d, LongitudePlotFont(p.font())));
}

void PaintLongitudePlotRun(QPainter& p, const QRectF& area, const LongitudePlotLayout& l, const LongitudePlotData& d,
                           const std::vector<PlotLabel>& labels) {
    using namespace plot_colours;
    const QRectF& r = l.plot;
    const double runEnd = RunEnd(l, d);
    // What this paint reaches, and the days across it: what lies further
    // than its marks' reach outside it is left out. The curve's 1.5 pixel
    // pen and its smoothing reach 2 pixels past a point, a station's dot 4,
    // a cross 6.
    const QRectF clip = p.hasClipping() ? p.clipBoundingRect() : area;
    const auto reaches = [&clip](const QRectF& box) { return box.adjusted(-2, -2, 2, 2).intersects(clip); };
    const double daysPerPixel = DaysPerPixel(l);
    const auto dayAt = [&](double x) { return l.firstDay + (x - r.left()) * daysPerPixel; };
    const double fromDay = std::max(l.firstDay, dayAt(clip.left() - 8)), toDay = std::min(runEnd, dayAt(clip.right() + 8));
    const std::vector<orvendel::SkyEvent> events =
        fromDay <= toDay ? orvendel::EventsBetween(fromDay, toDay) : std::vector<orvendel::SkyEvent>{};
    p.save();
    p.fillRect(area, Qt::white);
    const QFont small = LongitudePlotFont(p.font());
    p.setFont(small);
    const QFontMetricsF fm(small);

    // The retrograde spans run so far, shaded.
    for (const Shade& s : Shades(l, runEnd, fromDay, toDay))
        p.fillRect(QRectF(QPointF(l.xOf(s.from), r.top()), QPointF(l.xOf(s.to), r.bottom())), kRetrograde);
    // The grid, the frame and the axes' names.
    const double lonStep = AngleStep(l);
    p.setPen(QColor(225, 225, 225));
    for (double lon = std::ceil(l.lowLon / lonStep) * lonStep; lon <= l.highLon + 1e-9; lon += lonStep)
        p.drawLine(QPointF(r.left(), l.yOf(lon)), QPointF(r.right(), l.yOf(lon)));
    const double dayStep = TickStep((l.lastDay - l.firstDay) / r.width(), 60, {5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000, 10000, 20000, 50000});
    p.setPen(Qt::black);
    for (double day = std::ceil(l.firstDay / dayStep) * dayStep; day <= l.lastDay + 1e-9; day += dayStep)
        p.drawLine(QPointF(l.xOf(day), r.bottom()), QPointF(l.xOf(day), r.bottom() + 4));
    p.drawRect(r);
    const QRectF title(area.left() + 6, area.top() + 4, area.width() - 12, fm.height() + 4);
    if (reaches(title))
        p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                   PlotText::tr("Direction de Mars vue de la Terre : angle cumulé depuis la direction du jour 0 (°)"));
    const QRectF days(r.left(), area.bottom() - fm.height() - 2, r.width(), fm.height());
    if (reaches(days)) p.drawText(days, Qt::AlignRight | Qt::AlignVCenter, PlotText::tr("jours"));

    p.save();
    p.setClipRect(r.adjusted(-4, -4, 4, 4), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    // Oppositions and conjunctions: dashed lines across the plot.
    for (const auto& e : events) {
        if (e.kind != orvendel::SkyEventKind::Opposition && e.kind != orvendel::SkyEventKind::Conjunction) continue;
        const double x = l.xOf(static_cast<double>(e.day));
        p.setPen(QPen(kEvent, 1, Qt::DashLine));
        p.drawLine(QPointF(x, r.top() + fm.height() + 4), QPointF(x, r.bottom()));
    }

    // The curve, from two points before the first whose segments reach the
    // clip to two after the last: the stroker walks every segment it is
    // given, however few of them reach the clip.
    {
        const CurvePoints points(l, runEnd);
        const int first = std::clamp(static_cast<int>(std::floor(clip.left() - r.left())) - 4, 0, points.last());
        const int last = std::clamp(static_cast<int>(std::ceil(clip.right() - r.left())) + 4, 0, points.last());
        if (first < last) {
            QPainterPath curve;
            curve.moveTo(points.at(first));
            for (int i = first + 1; i <= last; ++i) curve.lineTo(points.at(i));
            p.setPen(QPen(kCurve, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(curve);
        }
    }

    // The stations, the points placed by hand as red crosses.
    p.setPen(Qt::NoPen);
    p.setBrush(kStation);
    for (const auto& e : events)
        if (e.kind == orvendel::SkyEventKind::StationRetrograde || e.kind == orvendel::SkyEventKind::StationDirect)
            p.drawEllipse(OnCurve(l, static_cast<double>(e.day)), kStationDot, kStationDot);
    p.setPen(QPen(kPoint, 2));
    for (std::int64_t day : d.points) {
        if (static_cast<double>(day) < std::max(l.firstDay, dayAt(clip.left() - 8)) ||
            static_cast<double>(day) > std::min(runEnd, dayAt(clip.right() + 8)))
            continue;
        const QPointF at = OnCurve(l, static_cast<double>(day));
        p.drawLine(at - QPointF(kPointArm, 0), at + QPointF(kPointArm, 0));
        p.drawLine(at - QPointF(0, kPointArm), at + QPointF(0, kPointArm));
    }

    p.restore();

    // The labels, where they found room.
    for (const PlotLabel& label : labels) {
        if (!reaches(label.box)) continue;
        p.setPen(label.colour);
        p.drawText(label.box, label.flags, label.text);
    }
    p.restore();
}

void PaintLongitudePlotCursor(QPainter& p, const QRectF& area, const LongitudePlotData& d) {
    PaintLongitudePlotCursor(p, LayoutLongitudePlot(area, d), d);
}

void PaintLongitudePlotCursor(QPainter& p, const LongitudePlotLayout& l, const LongitudePlotData& d) {
    const double x = l.xOf(static_cast<double>(d.day));
    p.save();
    p.setClipRect(l.plot.adjusted(-4, -4, 4, 4), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(plot_colours::kCursor, 1.5));
    p.drawLine(QPointF(x, l.plot.top()), QPointF(x, l.plot.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(plot_colours::kCursor);
    p.drawEllipse(OnCurve(l, static_cast<double>(d.day)), 3.5, 3.5);
    p.restore();
}

QRect LongitudePlotCursorRect(const QRectF& area, const LongitudePlotData& d) {
    return LongitudePlotCursorRect(LayoutLongitudePlot(area, d), d);
}

QRect LongitudePlotCursorRect(const LongitudePlotLayout& l, const LongitudePlotData& d) {
    const double x = l.xOf(static_cast<double>(d.day));
    return QRectF(QPointF(x - 6, l.plot.top() - 4), QPointF(x + 6, l.plot.bottom() + 4)).toAlignedRect();
}

LongitudePlotView::LongitudePlotView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(360, 220);
    repaint_.setSingleShot(true);
    repaint_.setInterval(kRepaintMs);
    connect(&repaint_, &QTimer::timeout, this, [this] { update(bringUp()); });
    setAccessibleName(PlotText::tr("Longitude apparente de Mars"));
    setAccessibleDescription(PlotText::tr("Courbe de la longitude de Mars vue de la Terre en fonction des jours, rétrogradations en couleur"));
}

void LongitudePlotView::setData(LongitudePlotData data, bool now) {
    data_ = std::move(data);
    if (now) {
        repaint_.stop();
        update(bringUp());
    } else if (!repaint_.isActive()) {
        repaint_.start();
    }
}

void LongitudePlotView::resizeEvent(QResizeEvent*) { whole_ = true; }

QRegion LongitudePlotView::bringUp() {
    const QRectF area = rect();
    const LongitudePlotLayout l = LayoutLongitudePlot(area, data_);
    const qreal dpr = devicePixelRatioF();
    const bool sameScale = l.plot == drawnAt_.plot && l.firstDay == drawnAt_.firstDay && l.lastDay == drawnAt_.lastDay &&
                           l.lowLon == drawnAt_.lowLon && l.highLon == drawnAt_.highLon;
    // An event's label may reach past the run's end: a day or so to spare.
    const bool passesEvent = data_.day > drawn_.day &&
                             !orvendel::EventsBetween(static_cast<long double>(drawn_.day) - 1,
                                                      static_cast<long double>(data_.day) + 1).empty();
    if (run_.size() != (QSizeF(size()) * dpr).toSize() || run_.devicePixelRatio() != dpr || !sameScale ||
        data_.points != drawn_.points || data_.from != drawn_.from || data_.reach != drawn_.reach || data_.day < drawn_.day ||
        passesEvent)
        whole_ = true;
    QRegion changed;
    if (whole_) {
        run_ = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
        run_.setDevicePixelRatio(dpr);
        QPainter p(&run_);
        labels_ = LongitudePlotLabels(area, l, data_, LongitudePlotFont(p.font()));
        PaintLongitudePlotRun(p, area, l, data_, labels_.labels());
        changed = rect();
    } else {
        changed = LongitudePlotCursorRect(drawnAt_, drawn_) | LongitudePlotCursorRect(l, data_);
        const double before = RunEnd(l, drawn_), after = RunEnd(l, data_);
        if (after != before) {
            // The run's end and a few pixels each side, where the curve's
            // last points join, inside the frame; and where a span's
            // length was and is written, if the run is in one.
            QRegion redrawn = QRectF(QPointF(l.xOf(before) - 6, 0), QPointF(l.xOf(after) + 6, height())).toAlignedRect() &
                              InsideFrame(l.plot);
            redrawn |= labels_.followRun(l, data_);
            QPainter p(&run_);
            p.setClipRegion(redrawn);
            PaintLongitudePlotRun(p, area, l, data_, labels_.labels());
            changed |= redrawn;
        }
    }
    drawn_ = data_;
    drawnAt_ = l;
    whole_ = false;
    return changed;
}

void LongitudePlotView::paintEvent(QPaintEvent* event) {
    if (whole_) bringUp();
    QPainter p(this);
    const qreal dpr = run_.devicePixelRatio();
    for (const QRect& r : event->region())
        p.drawImage(r, run_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    p.setClipRegion(event->region());
    PaintLongitudePlotCursor(p, drawnAt_, drawn_);
}

LongitudePlotWindow::LongitudePlotWindow(const Lesson& lesson, QWidget* parent)
    : QWidget(parent, Qt::Window), lesson_(lesson), view_(new LongitudePlotView(this)) {
    setObjectName(QStringLiteral("LongitudePlotWindow"));
    setWindowTitle(PlotText::tr("Longitude apparente de Mars"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    resize(720, 400);
    connect(&lesson_, &Lesson::changed, this, [this] {
        if (isVisible()) follow(false);
    });
}

void LongitudePlotWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    follow(true);
}

// shown: the window has just been shown, and paints the lesson at once.
void LongitudePlotWindow::follow(bool shown) {
    LongitudePlotData d = PlotDataOf(lesson_);
    const LongitudePlotData& painted = view_->data();
    if (!shown && painted == d) return;
    view_->setData(std::move(d), shown || !lesson_.animating());
}
