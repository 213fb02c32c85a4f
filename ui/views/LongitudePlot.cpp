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
};
std::vector<Shade> Shades(const LongitudePlotLayout& l, double runEnd) {
    std::vector<Shade> shades;
    const long double span = orvendel::Cycle().retrogradeSpan();
    for (const auto& e : orvendel::EventsBetween(l.firstDay - span, runEnd)) {
        if (e.kind != orvendel::SkyEventKind::StationRetrograde) continue;
        const double from = std::max<double>(static_cast<double>(e.day), l.firstDay);
        const double to = std::min<double>(static_cast<double>(e.day + span), runEnd);
        if (to > from) shades.push_back({from, to, static_cast<double>(span)});
    }
    return shades;
}

QPointF OnCurve(const LongitudePlotLayout& l, double day) {
    return {l.xOf(day), l.yOf(orvendel::UnwrappedLongitudeDeg(static_cast<long double>(day)))};
}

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

std::vector<PlotLabel> LabelLongitudePlot(const QRectF& area, const LongitudePlotLayout& l, const LongitudePlotData& d,
                                          const QFont& font) {
    const QFontMetricsF fm(font);
    const QRectF& r = l.plot;
    const double runEnd = RunEnd(l, d);
    std::vector<PlotLabel> labels;
    // Where no label may go: the curve's marks, and the axes' frame.
    std::vector<QRectF> taken;
    const auto mark = [&](QPointF at, double radius) { taken.push_back(QRectF(at - QPointF(radius, radius), at + QPointF(radius, radius))); };
    for (const auto& e : orvendel::EventsBetween(l.firstDay, runEnd))
        if (e.kind == orvendel::SkyEventKind::StationRetrograde || e.kind == orvendel::SkyEventKind::StationDirect)
            mark(OnCurve(l, static_cast<double>(e.day)), kStationDot + 1);
    for (std::int64_t day : d.points)
        if (static_cast<double>(day) >= l.firstDay && static_cast<double>(day) <= runEnd) mark(OnCurve(l, static_cast<double>(day)), kPointArm + 1);
    const auto place = [&](QRectF box, const QString& text, const QColor& colour, int flags, bool insideFrame) {
        const QRectF inner = r.adjusted(1, 1, -1, -1);
        if (insideFrame ? !inner.contains(box) : (box.intersects(inner) || !area.contains(box))) return false;
        for (const QRectF& t : taken)
            if (t.intersects(box)) return false;
        taken.push_back(box.adjusted(-2, 0, 2, 0));
        labels.push_back({box, text, colour, flags});
        return true;
    };
    // A text centred on centre, moved in from the frame's sides if need be.
    const auto fit = [&](const QString& text, QPointF centre) {
        const QSizeF size(fm.horizontalAdvance(text) + 2, fm.height());
        QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
        if (box.width() < r.width() - 4) box.moveLeft(std::clamp(box.left(), r.left() + 2, r.right() - 2 - box.width()));
        return box;
    };
    // The axes' values: the angle at the left, each once, the days below.
    const double lonStep = TickStep((l.highLon - l.lowLon) / r.height(), 20, {1, 2, 5, 10, 15, 30, 45, 90, 180, 360, 720, 1440});
    for (double lon = std::ceil(l.lowLon / lonStep) * lonStep; lon <= l.highLon + 1e-9; lon += lonStep) {
        const QString text = QStringLiteral("%1°").arg(std::lround(lon));
        const QSizeF size(fm.horizontalAdvance(text) + 2, fm.height());
        place(QRectF(QPointF(r.left() - 6 - size.width(), l.yOf(lon) - size.height() / 2), size), text, Qt::black,
              Qt::AlignRight | Qt::AlignVCenter, false);
    }
    const double dayStep = TickStep((l.lastDay - l.firstDay) / r.width(), 60, {5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000, 10000, 20000, 50000});
    for (double day = std::ceil(l.firstDay / dayStep) * dayStep; day <= l.lastDay + 1e-9; day += dayStep)
        place(fit(QString::number(std::llround(day)), QPointF(l.xOf(day), r.bottom() + 5 + fm.height() / 2)),
              QString::number(std::llround(day)), Qt::black, Qt::AlignCenter, false);
    // The stations, each with its day: above the curve where it turns back,
    // below where it goes on forwards; the other side if there is no room.
    for (const auto& e : orvendel::EventsBetween(l.firstDay, runEnd)) {
        const bool back = e.kind == orvendel::SkyEventKind::StationRetrograde;
        if (!back && e.kind != orvendel::SkyEventKind::StationDirect) continue;
        const QPointF at = OnCurve(l, static_cast<double>(e.day));
        const QString text = DayLabel(e.day);
        const double above = at.y() - kStationDot - 2 - fm.height() / 2, below = at.y() + kStationDot + 2 + fm.height() / 2;
        if (!place(fit(text, {at.x(), back ? above : below}), text, kStation, Qt::AlignCenter, true))
            place(fit(text, {at.x(), back ? below : above}), text, kStation, Qt::AlignCenter, true);
    }
    // The length of each span shaded, at its top.
    for (const Shade& s : Shades(l, runEnd)) {
        const QString text = SpanLengthText(s.to - s.from, s.whole);
        place(fit(text, {(l.xOf(s.from) + l.xOf(s.to)) / 2, r.top() + 2 + fm.height() / 2}), text, kStation, Qt::AlignCenter, true);
    }
    // The oppositions and conjunctions, named at the foot of their line.
    for (const auto& e : orvendel::EventsBetween(l.firstDay, runEnd)) {
        const bool opposition = e.kind == orvendel::SkyEventKind::Opposition;
        if (!opposition && e.kind != orvendel::SkyEventKind::Conjunction) continue;
        const QString text = opposition ? PlotText::tr("opposition") : PlotText::tr("conjonction");
        const double x = l.xOf(static_cast<double>(e.day));
        const QSizeF size(fm.horizontalAdvance(text) + 2, fm.height());
        if (!place(QRectF(QPointF(x + 3, r.bottom() - size.height() - 2), size), text, plot_colours::kEvent.darker(150), Qt::AlignLeft, true))
            place(QRectF(QPointF(x - 3 - size.width(), r.bottom() - size.height() - 2), size), text, plot_colours::kEvent.darker(150),
                  Qt::AlignRight, true);
    }
    return labels;
}

void PaintLongitudePlot(QPainter& p, const QRectF& area, const LongitudePlotData& d) {
    PaintLongitudePlotRun(p, area, d);
    PaintLongitudePlotCursor(p, area, d);
}

void PaintLongitudePlotRun(QPainter& p, const QRectF& area, const LongitudePlotData& d) {
    using namespace plot_colours;
    const LongitudePlotLayout l = LayoutLongitudePlot(area, d);
    const QRectF& r = l.plot;
    const double runEnd = RunEnd(l, d);
    p.save();
    p.fillRect(area, Qt::white);
    QFont small = p.font();
    small.setPixelSize(11);
    p.setFont(small);
    const QFontMetricsF fm(small);

    // The retrograde spans run so far, shaded.
    for (const Shade& s : Shades(l, runEnd)) p.fillRect(QRectF(QPointF(l.xOf(s.from), r.top()), QPointF(l.xOf(s.to), r.bottom())), kRetrograde);
    // The grid, the frame and the axes' names.
    const double lonStep = TickStep((l.highLon - l.lowLon) / r.height(), 20, {1, 2, 5, 10, 15, 30, 45, 90, 180, 360, 720, 1440});
    p.setPen(QColor(225, 225, 225));
    for (double lon = std::ceil(l.lowLon / lonStep) * lonStep; lon <= l.highLon + 1e-9; lon += lonStep)
        p.drawLine(QPointF(r.left(), l.yOf(lon)), QPointF(r.right(), l.yOf(lon)));
    const double dayStep = TickStep((l.lastDay - l.firstDay) / r.width(), 60, {5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000, 10000, 20000, 50000});
    p.setPen(Qt::black);
    for (double day = std::ceil(l.firstDay / dayStep) * dayStep; day <= l.lastDay + 1e-9; day += dayStep)
        p.drawLine(QPointF(l.xOf(day), r.bottom()), QPointF(l.xOf(day), r.bottom() + 4));
    p.drawRect(r);
    p.drawText(QRectF(area.left() + 6, area.top() + 4, area.width() - 12, fm.height() + 4), Qt::AlignLeft | Qt::AlignVCenter,
               PlotText::tr("Direction de Mars vue de la Terre : angle cumulé depuis la direction du jour 0 (°)"));
    p.drawText(QRectF(r.left(), area.bottom() - fm.height() - 2, r.width(), fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               PlotText::tr("jours"));

    p.save();
    p.setClipRect(r.adjusted(-4, -4, 4, 4), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    // Oppositions and conjunctions: dashed lines across the plot.
    for (const auto& e : orvendel::EventsBetween(l.firstDay, runEnd)) {
        if (e.kind != orvendel::SkyEventKind::Opposition && e.kind != orvendel::SkyEventKind::Conjunction) continue;
        const double x = l.xOf(static_cast<double>(e.day));
        p.setPen(QPen(kEvent, 1, Qt::DashLine));
        p.drawLine(QPointF(x, r.top() + fm.height() + 4), QPointF(x, r.bottom()));
    }

    // The curve for the days run, one point a pixel, each at the same day
    // however far the run has gone, and one at the run's end.
    {
        QPainterPath curve;
        const double daysPerPixel = (l.lastDay - l.firstDay) / r.width();
        curve.moveTo(OnCurve(l, l.firstDay));
        for (int i = 1; l.firstDay + i * daysPerPixel < runEnd; ++i) curve.lineTo(OnCurve(l, l.firstDay + i * daysPerPixel));
        curve.lineTo(OnCurve(l, std::max(runEnd, l.firstDay + daysPerPixel)));
        p.setPen(QPen(kCurve, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
    }

    // The stations, the points placed by hand as red crosses.
    p.setPen(Qt::NoPen);
    p.setBrush(kStation);
    for (const auto& e : orvendel::EventsBetween(l.firstDay, runEnd))
        if (e.kind == orvendel::SkyEventKind::StationRetrograde || e.kind == orvendel::SkyEventKind::StationDirect)
            p.drawEllipse(OnCurve(l, static_cast<double>(e.day)), kStationDot, kStationDot);
    p.setPen(QPen(kPoint, 2));
    for (std::int64_t day : d.points) {
        if (static_cast<double>(day) < l.firstDay || static_cast<double>(day) > runEnd) continue;
        const QPointF at = OnCurve(l, static_cast<double>(day));
        p.drawLine(at - QPointF(kPointArm, 0), at + QPointF(kPointArm, 0));
        p.drawLine(at - QPointF(0, kPointArm), at + QPointF(0, kPointArm));
    }

    p.restore();

    // The labels, where they found room.
    for (const PlotLabel& label : LabelLongitudePlot(area, l, d, small)) {
        p.setPen(label.colour);
        p.drawText(label.box, label.flags, label.text);
    }
    p.restore();
}

void PaintLongitudePlotCursor(QPainter& p, const QRectF& area, const LongitudePlotData& d) {
    const LongitudePlotLayout l = LayoutLongitudePlot(area, d);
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
    const LongitudePlotLayout l = LayoutLongitudePlot(area, d);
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
    QRegion changed = LongitudePlotCursorRect(area, drawn_) | LongitudePlotCursorRect(area, data_);
    if (whole_ || data_.day != drawn_.day) {
        QRect columns = rect();
        if (whole_) {
            run_ = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
            run_.setDevicePixelRatio(dpr);
        } else {
            // The run's end and a few pixels each side, where the curve's
            // last points join; inside a retrograde span, the whole span
            // shaded so far, whose length its label says, and as far each
            // side as the label reaches past it ("1 j visibles sur 74" is
            // some 100 pixels wide).
            double left = l.xOf(static_cast<double>(drawn_.day)) - 6, right = l.xOf(static_cast<double>(data_.day)) + 6;
            const long double span = orvendel::Cycle().retrogradeSpan();
            for (const auto& e : orvendel::EventsBetween(static_cast<long double>(drawn_.day) - span, static_cast<long double>(data_.day)))
                if (e.kind == orvendel::SkyEventKind::StationRetrograde && e.day + span > static_cast<long double>(drawn_.day)) {
                    left = std::min(left, l.xOf(std::max<double>(static_cast<double>(e.day), l.firstDay)) - 70);
                    right += 70;
                }
            columns = QRectF(QPointF(left, 0), QPointF(right, height())).toAlignedRect();
        }
        QPainter p(&run_);
        p.setClipRect(columns);
        PaintLongitudePlotRun(p, area, data_);
        changed |= columns;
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
    PaintLongitudePlotCursor(p, rect(), drawn_);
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
