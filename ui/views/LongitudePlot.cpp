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

// A step from the list that puts at least minGap pixels between ticks.
double TickStep(double unitsPerPixel, double minGap, std::initializer_list<double> steps) {
    for (double s : steps)
        if (s / unitsPerPixel >= minGap) return s;
    return *(steps.end() - 1);
}

QString DayLabel(long double day) { return PlotText::tr("jour %1").arg(static_cast<qint64>(std::llround(day))); }

}  // namespace

LongitudePlotData PlotDataOf(const Lesson& lesson) {
    LongitudePlotData d{lesson.day(), {}};
    for (const orvendel::TraceMark& m : lesson.trace().HandMarks()) d.points.push_back(m.day);
    return d;
}

LongitudePlotLayout LayoutLongitudePlot(const QRectF& area, const LongitudePlotData& d) {
    LongitudePlotLayout l;
    l.plot = area.adjusted(kLeft, kTop, -kRight, -kBottom);
    const std::int64_t pages = std::max<std::int64_t>(0, (d.day - kPlotSpanDays + kPlotPageDays - 1) / kPlotPageDays);
    l.lastDay = static_cast<double>(kPlotSpanDays + pages * kPlotPageDays);
    l.firstDay = l.lastDay - kPlotSpanDays;
    // The longitudes over the whole span, run or not, so the scale holds
    // still while the curve grows into it.
    double lo = 1e300, hi = -1e300;
    for (int i = 0; i <= 400; ++i) {
        const double lon = orvendel::UnwrappedLongitudeDeg(l.firstDay + (l.lastDay - l.firstDay) * i / 400.0L);
        lo = std::min(lo, lon);
        hi = std::max(hi, lon);
    }
    // Room above and below the curve for the labels of its stations.
    const double pad = (hi - lo) * 0.15 + 5;
    l.lowLon = lo - pad;
    l.highLon = hi + pad;
    return l;
}

void PaintLongitudePlot(QPainter& p, const QRectF& area, const LongitudePlotData& d) {
    PaintLongitudePlotRun(p, area, d);
    PaintLongitudePlotCursor(p, area, d);
}

void PaintLongitudePlotRun(QPainter& p, const QRectF& area, const LongitudePlotData& d) {
    using namespace plot_colours;
    const LongitudePlotLayout l = LayoutLongitudePlot(area, d);
    const QRectF& r = l.plot;
    const double runEnd = std::min<double>(static_cast<double>(d.day), l.lastDay);
    p.save();
    p.fillRect(area, Qt::white);
    QFont small = p.font();
    small.setPixelSize(11);
    p.setFont(small);
    const QFontMetricsF fm(small);

    // The retrograde spans run so far, shaded, with their length.
    const auto& cycle = orvendel::Cycle();
    const QString spanText = PlotText::tr("%1 jours").arg(std::llround(cycle.retrogradeSpan()));
    const auto events = orvendel::EventsBetween(l.firstDay - cycle.retrogradeSpan(), runEnd);
    for (const auto& e : events) {
        if (e.kind != orvendel::SkyEventKind::StationRetrograde) continue;
        const double from = std::max<double>(static_cast<double>(e.day), l.firstDay);
        const double to = std::min<double>(static_cast<double>(e.day + cycle.retrogradeSpan()), runEnd);
        if (to <= from) continue;
        const QRectF shade(QPointF(l.xOf(from), r.top()), QPointF(l.xOf(to), r.bottom()));
        p.fillRect(shade, kRetrograde);
        const double mid = l.xOf(static_cast<double>(e.day + cycle.stationOffset));
        p.setPen(QColor(170, 60, 20));
        p.drawText(QRectF(mid - 40, r.top() + 2, 80, fm.height()), Qt::AlignCenter, spanText);
    }

    // Axes, grid and labels: longitude modulo 360 on the left, days below.
    p.setPen(QColor(225, 225, 225));
    // Steps that divide 180, so labels modulo 360 still tell the lines apart.
    const double lonStep = TickStep((l.highLon - l.lowLon) / r.height(), 20, {15, 30, 45, 90, 180});
    for (double lon = std::ceil(l.lowLon / lonStep) * lonStep; lon <= l.highLon; lon += lonStep) {
        const double y = l.yOf(lon);
        p.setPen(QColor(225, 225, 225));
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        p.setPen(Qt::black);
        const double mod = std::fmod(std::fmod(lon, 360.0) + 360.0, 360.0);
        p.drawText(QRectF(area.left(), y - 8, kLeft - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1°").arg(std::lround(mod)));
    }
    const double dayStep = TickStep((l.lastDay - l.firstDay) / r.width(), 70, {50, 100, 200, 250, 500, 1000, 2000});
    for (double day = std::ceil(l.firstDay / dayStep) * dayStep; day <= l.lastDay; day += dayStep) {
        const double x = l.xOf(day);
        p.setPen(Qt::black);
        p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() + 4));
        p.drawText(QRectF(x - 40, r.bottom() + 5, 80, fm.height()), Qt::AlignCenter, QString::number(std::llround(day)));
    }
    p.setPen(Qt::black);
    p.drawRect(r);
    p.drawText(QRectF(area.left() + 6, area.top() + 4, area.width() - 12, fm.height() + 4), Qt::AlignLeft | Qt::AlignVCenter,
               PlotText::tr("Longitude apparente de Mars vue de la Terre (degrés, modulo 360)"));
    p.drawText(QRectF(r.left(), area.bottom() - fm.height() - 2, r.width(), fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               PlotText::tr("jours"));

    p.setClipRect(r.adjusted(-4, -4, 4, 4), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    // Oppositions and conjunctions: dashed lines across the plot.
    for (const auto& e : events) {
        if (e.day < l.firstDay) continue;
        const bool opposition = e.kind == orvendel::SkyEventKind::Opposition;
        if (!opposition && e.kind != orvendel::SkyEventKind::Conjunction) continue;
        const double x = l.xOf(static_cast<double>(e.day));
        p.setPen(QPen(kEvent, 1, Qt::DashLine));
        p.drawLine(QPointF(x, r.top() + fm.height() + 4), QPointF(x, r.bottom()));
        p.setPen(kEvent.darker(150));
        const QString name = opposition ? PlotText::tr("opposition") : PlotText::tr("conjonction");
        p.drawText(QRectF(x + 3, r.bottom() - fm.height() - 2, fm.horizontalAdvance(name) + 4, fm.height()), Qt::AlignLeft, name);
    }

    // The curve for the days run, one point a pixel, each at the same day
    // however far the run has gone, and one at the run's end.
    if (runEnd > l.firstDay || d.day == 0) {
        QPainterPath curve;
        const double daysPerPixel = (l.lastDay - l.firstDay) / r.width();
        const auto pointAt = [&](double day) { return QPointF(l.xOf(day), l.yOf(orvendel::UnwrappedLongitudeDeg(day))); };
        curve.moveTo(pointAt(l.firstDay));
        for (int i = 1; l.firstDay + i * daysPerPixel < runEnd; ++i) curve.lineTo(pointAt(l.firstDay + i * daysPerPixel));
        curve.lineTo(pointAt(std::max(runEnd, l.firstDay + daysPerPixel)));
        p.setPen(QPen(kCurve, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
    }

    // The stations, each with its day: above the curve where it turns back,
    // below where it goes on forwards.
    for (const auto& e : events) {
        const bool back = e.kind == orvendel::SkyEventKind::StationRetrograde;
        if ((!back && e.kind != orvendel::SkyEventKind::StationDirect) || e.day < l.firstDay) continue;
        const QPointF at(l.xOf(static_cast<double>(e.day)), l.yOf(orvendel::UnwrappedLongitudeDeg(e.day)));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 60, 20));
        p.drawEllipse(at, 3, 3);
        p.setPen(QColor(170, 60, 20));
        const QString label = DayLabel(e.day);
        const double w = fm.horizontalAdvance(label) + 4;
        p.drawText(QRectF(at.x() - w / 2, back ? at.y() - fm.height() - 4 : at.y() + 4, w, fm.height()), Qt::AlignCenter, label);
    }

    // The points placed by hand, as red crosses on the curve.
    p.setPen(QPen(kPoint, 2));
    for (std::int64_t day : d.points) {
        if (static_cast<double>(day) < l.firstDay || static_cast<double>(day) > runEnd) continue;
        const QPointF at(l.xOf(static_cast<double>(day)), l.yOf(orvendel::UnwrappedLongitudeDeg(day)));
        p.drawLine(at - QPointF(4, 0), at + QPointF(4, 0));
        p.drawLine(at - QPointF(0, 4), at + QPointF(0, 4));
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
    p.drawEllipse(QPointF(x, l.yOf(orvendel::UnwrappedLongitudeDeg(d.day))), 3.5, 3.5);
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
        data_.points != drawn_.points || data_.day < drawn_.day || passesEvent)
        whole_ = true;
    QRegion changed = LongitudePlotCursorRect(area, drawn_) | LongitudePlotCursorRect(area, data_);
    if (whole_ || data_.day != drawn_.day) {
        QRect columns = rect();
        if (whole_) {
            run_ = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
            run_.setDevicePixelRatio(dpr);
        } else {  // the run's end and a few pixels each side, where the curve's last points join
            columns = QRectF(QPointF(l.xOf(static_cast<double>(drawn_.day)) - 6, 0),
                             QPointF(l.xOf(static_cast<double>(data_.day)) + 6, height())).toAlignedRect();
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
    if (!shown && painted.day == d.day && painted.points == d.points) return;
    view_->setData(std::move(d), shown || !lesson_.animating());
}
