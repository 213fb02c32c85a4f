// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "BrightnessPaint.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "PixelFont.h"
#include "SkyClock.h"
#include "Translations.h"

namespace {

using namespace orvendel::real;

// The view's texts, for the translation files.
struct BrightnessText {
    Q_DECLARE_TR_FUNCTIONS(Brightness)
};

QString Number(double v, int decimals) {
    QString s = UiLocale().toString(v, 'f', decimals);
    return s.replace(QLatin1Char('-'), QChar(0x2212));
}

// A round step for marks at least minimum pixels apart.
double StepFor(double range, double pixels, double minimum) {
    for (double s : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0})
        if (s * pixels / range >= minimum) return s;
    return 50;
}

}  // namespace

std::vector<Phenomena> PhenomenaOver(const Period& period) {
    std::vector<Phenomena> out;
    out.reserve(period.days.size());
    for (const DaySample& d : period.days) out.push_back(PhenomenaOf(period.planet, d.jdTt));
    return out;
}

QString PhenomenaText(const Phenomena& ph) {
    return BrightnessText::tr("magnitude %1 ; diamètre apparent %2″").arg(Number(ph.magnitude, 1), Number(ph.diameterArcsec, 1));
}

void PaintBrightness(QPainter& p, const QRectF& area, const BrightnessPicture& pic) {
    p.save();
    p.fillRect(area, Qt::white);
    if (!pic.period || pic.period->days.size() < 2 || pic.days.size() != pic.period->days.size()) {
        p.restore();
        return;
    }
    const Period& period = *pic.period;
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plots = area.adjusted(56, 44, -56, -26);
    const double gap = 24, half = (plots.height() - gap) / 2;
    const QRectF top(plots.left(), plots.top(), plots.width(), half), bottom(plots.left(), plots.bottom() - half, plots.width(), half);
    const double first = period.days.front().jdTt, last = period.days.back().jdTt;
    const auto x = [&](double jd) { return plots.left() + (jd - first) / (last - first) * plots.width(); };
    double mLow = 1e9, mHigh = -1e9, dLow = 1e9, dHigh = 0;
    for (const Phenomena& ph : pic.days) {
        mLow = std::min(mLow, ph.magnitude);
        mHigh = std::max(mHigh, ph.magnitude);
        dLow = std::min(dLow, ph.diameterArcsec);
        dHigh = std::max(dHigh, ph.diameterArcsec);
    }
    const double mPad = std::max(0.2, (mHigh - mLow) * 0.1), dPad = std::max(0.5, (dHigh - dLow) * 0.1);
    mLow -= mPad;
    mHigh += mPad;
    dLow = std::max(0.0, dLow - dPad);
    dHigh += dPad;
    // Brighter upwards: the smaller magnitude higher.
    const auto yMag = [&](double m) { return top.top() + (m - mLow) / (mHigh - mLow) * top.height(); };
    const auto yDia = [&](double d) { return bottom.bottom() - (d - dLow) / (dHigh - dLow) * bottom.height(); };

    // The retrograde span, shaded across both.
    double station = 0;
    for (const RealEvent& e : period.events) {
        if (e.kind == orvendel::SkyEventKind::StationRetrograde) station = e.jdTt;
        if (e.kind == orvendel::SkyEventKind::StationDirect && station > 0)
            for (const QRectF& r : {top, bottom}) p.fillRect(QRectF(QPointF(x(station), r.top()), QPointF(x(e.jdTt), r.bottom())), QColor(255, 214, 196));
    }
    p.setFont(PixelFont(10));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    for (const QRectF& r : {top, bottom}) p.drawRect(r);
    const double mStep = StepFor(mHigh - mLow, top.height(), 18), dStep = StepFor(dHigh - dLow, bottom.height(), 18);
    for (double m = std::ceil(mLow / mStep) * mStep; m <= mHigh + 1e-9; m += mStep) {
        p.drawLine(QPointF(top.left() - 4, yMag(m)), QPointF(top.left(), yMag(m)));
        p.drawText(QRectF(area.left(), yMag(m) - 7, top.left() - area.left() - 6, 14), Qt::AlignRight | Qt::AlignVCenter,
                   Number(m, mStep < 1 ? 1 : 0));
    }
    for (double d = std::ceil(dLow / dStep) * dStep; d <= dHigh + 1e-9; d += dStep) {
        p.drawLine(QPointF(bottom.left() - 4, yDia(d)), QPointF(bottom.left(), yDia(d)));
        p.drawText(QRectF(area.left(), yDia(d) - 7, bottom.left() - area.left() - 6, 14), Qt::AlignRight | Qt::AlignVCenter,
                   Number(d, dStep < 1 ? 1 : 0) + QStringLiteral("″"));
    }
    // A date on the first of each month.
    for (const DaySample& d : period.days)
        if (RealLocalDate(d.jdTt).day() == 1) {
            const double at = x(d.jdTt);
            p.drawLine(QPointF(at, bottom.bottom()), QPointF(at, bottom.bottom() + 3));
            p.drawText(QRectF(at - 30, bottom.bottom() + 4, 60, 14), Qt::AlignCenter,
                       UiLocale().toString(RealLocalDate(d.jdTt), QStringLiteral("d MMM")));
        }
    const auto curve = [&](const auto& y, bool magnitude, const QColor& colour) {
        QPainterPath path;
        for (std::size_t i = 0; i < pic.days.size(); ++i) {
            const QPointF q(x(period.days[i].jdTt), y(magnitude ? pic.days[i].magnitude : pic.days[i].diameterArcsec));
            i == 0 ? path.moveTo(q) : path.lineTo(q);
        }
        p.setPen(QPen(colour, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    };
    curve(yMag, true, QColor(200, 110, 0));
    curve(yDia, false, QColor(180, 30, 30));
    // The opposition, and the cursor.
    for (const RealEvent& e : period.events)
        if (e.kind == orvendel::SkyEventKind::Opposition || e.kind == orvendel::SkyEventKind::InferiorConjunction) {
            p.setPen(QPen(QColor(220, 40, 40), 1, Qt::DashLine));
            for (const QRectF& r : {top, bottom}) p.drawLine(QPointF(x(e.jdTt), r.top()), QPointF(x(e.jdTt), r.bottom()));
        }
    const double cx = std::clamp(x(pic.cursorJd), plots.left(), plots.right());
    p.setPen(QPen(QColor(0, 80, 220), 1.5));
    for (const QRectF& r : {top, bottom}) p.drawLine(QPointF(cx, r.top()), QPointF(cx, r.bottom()));

    p.setPen(Qt::black);
    p.setFont(PixelFont(11));
    p.drawText(QRectF(top.left() + 6, top.top() + 2, top.width() - 12, 14), Qt::AlignLeft,
               BrightnessText::tr("magnitude (plus elle est petite, plus %1 brille)").arg(pic.planetName));
    p.drawText(QRectF(bottom.left() + 6, bottom.top() + 2, bottom.width() - 12, 14), Qt::AlignLeft,
               BrightnessText::tr("diamètre apparent du disque (secondes d'arc)"));
    p.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop,
               BrightnessText::tr("Éclat et taille de %1 dans le ciel, au fil des jours").arg(pic.planetName));
    p.setPen(QColor(0, 80, 220));
    p.drawText(area.adjusted(8, 20, -8, 0), Qt::AlignLeft | Qt::AlignTop,
               BrightnessText::tr("au curseur : %1").arg(PhenomenaText(pic.atCursor)));
    p.restore();
}
