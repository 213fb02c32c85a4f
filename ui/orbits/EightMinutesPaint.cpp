// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "EightMinutesPaint.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "PixelFont.h"
#include "Translations.h"

namespace {

using orvendel::kepler::Theory;
using orvendel::kepler::TheoryErrors;

// The view's texts, for the translation files.
struct EightMinutesText {
    // Gives the view's strings a tr() with the context "EightMinutes", which the translation files
    // use.
    Q_DECLARE_TR_FUNCTIONS(EightMinutes)
};

// kBand also marks the band's entry in the legend, where it is told apart by colour alone, so it
// must differ from the three theory colours.
const QColor kEquant(30, 90, 200), kEllipse(0, 140, 60), kCircle(160, 70, 170), kBand(255, 236, 150);

QString Number(double v, int decimals) { return UiLocale().toString(v, 'f', decimals); }

// A round step for marks at least minimum pixels apart.
double StepFor(double range, double pixels, double minimum) {
    // Returns the first step whose marks would be at least minimum pixels apart. For example, with
    // a range of 20 over 200 pixels and a minimum of 18, 0.5 gives 5 px and 1 gives 10 px, then 2
    // gives 20 px and is chosen. Past 500 it returns 1000.
    for (double s : {0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0})
        if (s * pixels / range >= minimum) return s;
    return 1000;
}

double YearOf(double jdTt) { return 2000 + (jdTt - 2451545.0) / 365.25; }

struct Panel {
    QRectF r;
    double low, high;  // in the panel's unit
    // Maps a value to a pixel row, with low at the bottom edge and high at the top. With low −10,
    // high 10, a top of 100 and a height of 200, the value 0 lands at 200, the middle.
    double y(double v) const { return r.bottom() - (v - low) / (high - low) * r.height(); }
};

}  // namespace

void PaintEightMinutes(QPainter& p, const QRectF& area, const EightMinutesPicture& pic) {
    p.save();
    p.fillRect(area, Qt::white);
    // With fewer than two samples only the white background is painted, because the time axis
    // below needs a first and a last sample.
    if (pic.errors.size() < 2) {
        p.restore();
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    // The largest errors are in minutes of arc: the upper panel and the circle's legend entry
    // divide by 60 to show degrees.
    const double circle = std::abs(orvendel::kepler::LargestError(pic.errors, Theory::Circle));
    const double equant = std::abs(orvendel::kepler::LargestError(pic.errors, Theory::Equant));
    const double ellipse = std::abs(orvendel::kepler::LargestError(pic.errors, Theory::Ellipse));

    // The margins leave room for the tick labels on the left, the title and legend on top, and the
    // years or days with their caption below.
    const QRectF plots = area.adjusted(64, 62, -16, -40);
    const double gap = 34;
    // The upper panel takes 40% of the height left after the gap between the panels, and the lower
    // one takes the rest.
    const double upperHeight = (plots.height() - gap) * 0.4;
    // Above in degrees, below in minutes of arc: the same errors through a
    // magnifying glass of 60.
    const double degrees = std::max(2.0, std::ceil(circle / 60 / 5 * 1.1) * 5);
    // Each range is the largest error plus a margin, rounded up to a multiple of 5. For the
    // equant, 7.9′ gives 7.9/5×1.15 ≈ 1.8, which rounds up to 2, so ±10′, the floor. For the
    // circle, 600′ is 10°, and 10/5×1.1 = 2.2 rounds up to 3, so ±15°.
    const double minutes = std::max(10.0, std::ceil(equant / 5 * 1.15) * 5);
    const Panel upper{QRectF(plots.left(), plots.top(), plots.width(), upperHeight), -degrees, degrees};
    const Panel lower{QRectF(plots.left(), plots.top() + upperHeight + gap, plots.width(), plots.height() - upperHeight - gap), -minutes,
                      minutes};
    const double first = pic.errors.front().jdTt, last = pic.errors.back().jdTt;
    // The first and last samples set the two ends of the time axis.
    const auto x = [&](double t) { return plots.left() + (t - first) / (last - first) * plots.width(); };

    // Tycho's precision, the band both panels show.
    p.fillRect(QRectF(QPointF(lower.r.left(), lower.y(kTychoPrecisionArcmin)), QPointF(lower.r.right(), lower.y(-kTychoPrecisionArcmin))),
               kBand);
    // In degrees the band is only ±2/60°, a thin strip. It is painted before the frames and curves
    // so that they are drawn over it.
    p.fillRect(QRectF(QPointF(upper.r.left(), upper.y(kTychoPrecisionArcmin / 60)), QPointF(upper.r.right(), upper.y(-kTychoPrecisionArcmin / 60))),
               kBand);
    p.setFont(PixelFont(10));
    for (const Panel* panel : {&upper, &lower}) {
        const bool inDegrees = panel == &upper;
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(panel->r);
        const double step = StepFor(panel->high - panel->low, panel->r.height(), 18);
        // The marks start at the first multiple of step at or above low. The 1e-9 allowance keeps
        // high itself when repeated addition falls just short of it. For example, low −10 with
        // step 2 gives −10, −8 and so on up to 10.
        for (double v = std::ceil(panel->low / step) * step; v <= panel->high + 1e-9; v += step) {
            const double y = panel->y(v);
            p.setPen(QColor(225, 225, 225));
            // Zero gets no light grid line because the darker zero line is drawn over it after the
            // loop.
            if (std::abs(v) > 1e-9) p.drawLine(QPointF(panel->r.left() + 1, y), QPointF(panel->r.right() - 1, y));
            p.setPen(Qt::black);
            p.drawLine(QPointF(panel->r.left() - 4, y), QPointF(panel->r.left(), y));
            // The sign is written out and uses the typographic minus. A decimal is shown only when
            // the step is 0.5.
            const QString text = (v > 1e-9 ? QStringLiteral("+") : v < -1e-9 ? QStringLiteral("−") : QString()) +
                                 Number(std::abs(v), step < 1 ? 1 : 0) + (inDegrees ? QStringLiteral("°") : QStringLiteral("′"));
            p.drawText(QRectF(area.left(), y - 7, panel->r.left() - area.left() - 6, 14), Qt::AlignRight | Qt::AlignVCenter, text);
        }
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawLine(QPointF(panel->r.left(), panel->y(0)), QPointF(panel->r.right(), panel->y(0)));
    }
    // The time axis, under each panel.
    for (const Panel* panel : {&upper, &lower}) {
        p.setPen(Qt::black);
        if (pic.geocentric) {
            // One mark every two years from the first whole year at or after the start. For
            // example, a start at 1580.2 gives 1581, 1583 and so on. Each year is turned back into
            // a Julian date to place it.
            for (int year = static_cast<int>(std::ceil(YearOf(first))); year <= YearOf(last) + 1e-6; year += 2) {
                const double t = 2451545.0 + (year - 2000) * 365.25, xx = x(t);
                p.drawLine(QPointF(xx, panel->r.bottom()), QPointF(xx, panel->r.bottom() + 4));
                p.drawText(QRectF(xx - 20, panel->r.bottom() + 4, 40, 13), Qt::AlignCenter, QString::number(year));
            }
        } else {
            // Marks every 100 days, counted from the first sample.
            for (int d = 0; d <= last - first; d += 100) {
                const double xx = x(first + d);
                p.drawLine(QPointF(xx, panel->r.bottom()), QPointF(xx, panel->r.bottom() + 4));
                p.drawText(QRectF(xx - 20, panel->r.bottom() + 4, 40, 13), Qt::AlignCenter, QString::number(d));
            }
        }
    }

    // Half a Mars year after perihelion, Mars is farthest from the Sun.
    if (!pic.geocentric) {
        const double xx = x(first + (last - first) / 2);
        p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
        for (const Panel* panel : {&upper, &lower}) p.drawLine(QPointF(xx, panel->r.top()), QPointF(xx, panel->r.bottom()));
        p.setPen(QColor(90, 90, 90));
        // The label sits just right of the dotted line, at the foot of the lower panel.
        p.drawText(QRectF(xx + 4, lower.r.bottom() - 16, 120, 14), Qt::AlignLeft, EightMinutesText::tr("aphélie"));
    }
    // The three theories; in minutes of arc the plain circle is left out,
    // forty times beyond the panel from the Sun, more from Earth.
    const auto curve = [&](const Panel& panel, Theory theory, double unit, const QColor& colour, double width) {
        QPainterPath path;
        for (std::size_t i = 0; i < pic.errors.size(); ++i) {
            // Dividing by 60 turns minutes of arc into degrees for the upper panel; the lower
            // panel uses a unit of 1.
            const QPointF q(x(pic.errors[i].jdTt), panel.y(pic.errors[i].of(theory) / unit));
            i == 0 ? path.moveTo(q) : path.lineTo(q);
        }
        p.save();
        // The clip cuts any curve that leaves the panel's range at its frame. The save and restore
        // keep this clip and pen from reaching the later drawing.
        p.setClipRect(panel.r);
        p.setPen(QPen(colour, width));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.restore();
    };
    curve(upper, Theory::Circle, 60, kCircle, 2);
    curve(upper, Theory::Equant, 60, kEquant, 2);
    // The curves are drawn in order, so the ellipse lies over the equant and the equant over the
    // circle.
    curve(upper, Theory::Ellipse, 60, kEllipse, 2);
    curve(lower, Theory::Equant, 1, kEquant, 2);
    curve(lower, Theory::Ellipse, 1, kEllipse, 2);

    p.setFont(PixelFont(11));
    p.setPen(Qt::black);
    p.drawText(QRectF(upper.r.left() + 6, upper.r.top() + 2, upper.r.width() - 12, 14), Qt::AlignLeft,
               EightMinutesText::tr("en degrés"));
    p.drawText(QRectF(lower.r.left() + 6, lower.r.top() + 2, lower.r.width() - 12, 14), Qt::AlignLeft,
               EightMinutesText::tr("à la loupe, en minutes d'arc (1° = 60′) : le cercle simple, bien plus loin, n'y tient pas"));
    p.drawText(QRectF(plots.left(), lower.r.bottom() + 18, plots.width(), 16), Qt::AlignCenter,
               pic.geocentric ? EightMinutesText::tr("années")
                              : EightMinutesText::tr("jours depuis le passage de Mars au plus près du Soleil (périhélie)"));
    p.save();
    p.translate(area.left() + 4, plots.center().y());
    // After the turn, the rectangle is centred on the origin and so on the plots' vertical middle,
    // and the caption runs upward along the left margin.
    p.rotate(-90);
    p.drawText(QRectF(-plots.height() / 2, 0, plots.height(), 14), Qt::AlignCenter,
               EightMinutesText::tr("modèle moins position réelle, en longitude"));
    p.restore();

    // The title, the legend with each theory's largest error.
    p.setFont(PixelFont(11, true));
    p.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop, pic.title);
    p.setFont(PixelFont(11));
    struct Entry {
        QColor colour;
        QString text;
    };
    // The equant and ellipse errors are shown in minutes of arc, and the circle's in degrees.
    const Entry entries[] = {
        {kEquant, EightMinutesText::tr("cercle à équant : jusqu'à %1′").arg(Number(equant, 1))},
        {kEllipse, EightMinutesText::tr("ellipse de Kepler : %1′").arg(Number(ellipse, 1))},
        {kCircle, EightMinutesText::tr("cercle simple : %1°").arg(Number(circle / 60, 1))},
        {kBand, EightMinutesText::tr("précision de Tycho : ±%1′").arg(Number(kTychoPrecisionArcmin, 0))},
    };
    double lx = area.left() + 10;
    const double ly = area.top() + 30;
    for (const Entry& e : entries) {
        // The band's entry is a filled swatch, not a line.
        if (e.colour == kBand) p.fillRect(QRectF(lx, ly - 5, 22, 10), kBand);
        else {
            p.setPen(QPen(e.colour, 2.5));
            p.drawLine(QPointF(lx, ly), QPointF(lx + 22, ly));
        }
        p.setPen(Qt::black);
        const QRectF r = p.boundingRect(QRectF(lx + 27, ly - 8, 400, 16), Qt::AlignLeft | Qt::AlignVCenter, e.text);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, e.text);
        // Each entry starts 18 px after the measured right edge of the previous text, so all four
        // sit in one row at the top.
        lx = r.right() + 18;
    }
    p.restore();
}
