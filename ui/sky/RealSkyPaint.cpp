// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "RealSkyPaint.h"
#include "Translations.h"
#include "PixelFont.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace {

using namespace orvendel::real;

// The views' texts, for the translation files.
struct RealSkyText {
    Q_DECLARE_TR_FUNCTIONS(RealSky)
};

QString ShortDate(double jdTt) { return UiLocale().toString(RealLocalTime(jdTt).date(), QStringLiteral("d MMM")); }

// Which longitude, among lon + 360 k, falls in [low, high]; NaN when none.
double IntoWindow(double lon, double low, double high) {
    const double k = std::ceil((low - lon) / 360.0);
    const double l = lon + 360.0 * k;
    return l <= high ? l : NAN;
}

}  // namespace

QDateTime RealLocalTime(double jdTt) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(UnixSecondsOfTt(jdTt) * 1000.0)), QTimeZone::utc())
        .toLocalTime();
}

std::vector<double> UnwrappedMarsLongitudes(const Period& period) {
    std::vector<double> lon;
    for (const DaySample& d : period.days)
        lon.push_back(lon.empty() ? d.mars.longitude : lon.back() + std::remainder(d.mars.longitude - lon.back(), 360.0));
    return lon;
}

double UnwrappedMarsLongitudeAt(const Period& period, const std::vector<double>& days, double jdTt) {
    const auto i = static_cast<std::size_t>(
        std::clamp(jdTt - period.days.front().jdTt, 0.0, static_cast<double>(days.size() - 1)));
    return days[i] + std::remainder(Mars(jdTt).longitude - days[i], 360.0);
}

SkyPathLayout LayoutSkyPath(const QRectF& area, const Period& period) {
    SkyPathLayout l;
    l.plot = area.adjusted(10, 24, -10, -34);
    const auto lon = UnwrappedMarsLongitudes(period);
    double lo = 1e9, hi = -1e9, blo = 1e9, bhi = -1e9;
    for (std::size_t i = 0; i < lon.size(); ++i) {
        lo = std::min(lo, lon[i]);
        hi = std::max(hi, lon[i]);
        blo = std::min(blo, period.days[i].mars.latitude);
        bhi = std::max(bhi, period.days[i].mars.latitude);
    }
    const double padLon = (hi - lo) * 0.08 + 3;
    l.lowLon = lo - padLon;
    l.highLon = hi + padLon;
    // Latitude drawn larger than longitude, as on charts of a planet's loop,
    // the ecliptic always in view; at most 4 times larger.
    const double sameScale = (l.highLon - l.lowLon) * l.plot.height() / l.plot.width();
    const double low = std::min(blo, 0.0) - 1.5, high = std::max(bhi, 0.0) + 1.5;
    const double span = std::max(high - low, sameScale / 4);
    l.lowLat = (low + high) / 2 - span / 2;
    l.highLat = (low + high) / 2 + span / 2;
    return l;
}

void PaintSkyPath(QPainter& p, const QRectF& area, const RealSkyPicture& pic) {
    using namespace real_colours;
    const Period& period = *pic.period;
    if (period.days.empty()) return;
    const SkyPathLayout l = LayoutSkyPath(area, period);
    p.save();
    p.fillRect(area, kNight);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(area);
    const double midJd = period.days[period.days.size() / 2].jdTt;

    // The ecliptic, the constellations' boundaries on it and their names.
    p.setPen(QPen(QColor(90, 110, 170), 1, Qt::DashLine));
    p.drawLine(QPointF(l.plot.left(), l.yOf(0)), QPointF(l.plot.right(), l.yOf(0)));
    p.setFont(PixelFont(12, true));
    if (pic.zodiac)
        for (const ZodiacSegment& z : *pic.zodiac) {
            const double from = LongitudeOfDate(z.from, midJd);
            double to = LongitudeOfDate(z.to, midJd);
            if (to < from) to += 360;
            for (double shift : {-360.0, 0.0, 360.0, 720.0}) {
                const double a = from + shift, b = to + shift;
                if (b < l.lowLon || a > l.highLon) continue;
                p.setPen(QPen(QColor(150, 170, 230), 1));
                for (double edge : {a, b})
                    if (edge >= l.lowLon && edge <= l.highLon)
                        p.drawLine(QPointF(l.xOf(edge), l.yOf(0) - 6), QPointF(l.xOf(edge), l.yOf(0) + 6));
                const double x = l.xOf((std::max(a, l.lowLon) + std::min(b, l.highLon)) / 2);
                p.setPen(QColor(170, 185, 235));
                p.drawText(QRectF(x - 60, l.plot.bottom() + 4, 120, 16), Qt::AlignCenter, QString::fromStdString(z.name));
            }
        }
    // The stars, by brightness; the brightest named.
    p.setPen(Qt::NoPen);
    p.setFont(PixelFont(10));
    if (pic.stars)
        for (const Star& s : *pic.stars) {
            const double lon = IntoWindow(LongitudeOfDate(s.longitude, midJd), l.lowLon, l.highLon);
            if (std::isnan(lon) || s.latitude < l.lowLat || s.latitude > l.highLat) continue;
            const QPointF at(l.xOf(lon), l.yOf(s.latitude));
            p.setBrush(QColor(235, 240, 255));
            const double r = std::max(0.9, 3.4 - 0.65 * s.magnitude);
            p.drawEllipse(at, r, r);
            if (s.magnitude < 1.6) {
                p.setPen(QColor(200, 210, 240));
                p.drawText(at + QPointF(r + 3, 4), QString::fromStdString(s.name));
                p.setPen(Qt::NoPen);
            }
        }

    // Mars' path, a tick and a date every 10 days.
    const auto lon = UnwrappedMarsLongitudes(period);
    QPainterPath path;
    for (std::size_t i = 0; i < lon.size(); ++i) {
        const QPointF at(l.xOf(lon[i]), l.yOf(period.days[i].mars.latitude));
        i == 0 ? path.moveTo(at) : path.lineTo(at);
    }
    p.setPen(QPen(kPath, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setFont(PixelFont(10));
    std::vector<QPointF> labelled;  // a date only where it has room
    for (std::size_t i = 0; i < lon.size(); i += 10) {
        const QPointF at(l.xOf(lon[i]), l.yOf(period.days[i].mars.latitude));
        p.setPen(Qt::NoPen);
        p.setBrush(kPath);
        p.drawEllipse(at, 2.5, 2.5);
        const bool room = std::none_of(labelled.begin(), labelled.end(), [&](QPointF q) {
            return std::abs(q.x() - at.x()) < 44 && std::abs(q.y() - at.y()) < 14;
        });
        if (!room) continue;
        labelled.push_back(at);
        p.setPen(QColor(255, 205, 160));
        p.drawText(at + QPointF(-18, 14), ShortDate(period.days[i].jdTt));
    }
    // The stations and the opposition, with their dates.
    p.setFont(PixelFont(11, true));
    for (const RealEvent& e : period.events) {
        const bool opposition = e.kind == orvendel::SkyEventKind::Opposition;
        if (!opposition && e.kind != orvendel::SkyEventKind::StationRetrograde &&
            e.kind != orvendel::SkyEventKind::StationDirect)
            continue;
        const QPointF at(l.xOf(UnwrappedMarsLongitudeAt(period, lon, e.jdTt)), l.yOf(Mars(e.jdTt).latitude));
        const QColor c = opposition ? kOpposition : kStation;
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(c);
        p.drawEllipse(at, 5, 5);
        p.setPen(c);
        const QString what = opposition ? RealSkyText::tr("opposition") : RealSkyText::tr("station");
        p.drawText(QRectF(at.x() - 70, at.y() - 30, 140, 16), Qt::AlignCenter, what + QStringLiteral(" ") + ShortDate(e.jdTt));
    }
    // Mars on the cursor's day.
    const auto c = static_cast<std::size_t>(std::clamp<int>(pic.cursor, 0, static_cast<int>(lon.size()) - 1));
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(255, 60, 30));
    p.drawEllipse(QPointF(l.xOf(lon[c]), l.yOf(period.days[c].mars.latitude)), 6, 6);
    p.setPen(QColor(200, 210, 240));
    p.setFont(PixelFont(11));
    p.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop,
               RealSkyText::tr("Mars parmi les étoiles : longitude écliptique (croissante vers la gauche) et latitude (agrandie ×%1)")
                   .arg(UiLocale().toString((l.highLon - l.lowLon) / l.plot.width() / ((l.highLat - l.lowLat) / l.plot.height()),
                                            'f', 1)));
    p.restore();
}

void PaintRealOrbits(QPainter& p, const QRectF& area, const RealSkyPicture& pic) {
    const Period& period = *pic.period;
    if (period.days.empty()) return;
    p.save();
    p.fillRect(area, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(area.width(), area.height() - 20) - 16;
    const QPointF sun = area.center() + QPointF(0, 10);
    const double scale = side / 2 / 1.7;  // pixels an astronomical unit: Mars reaches 1.67
    // x towards the equinox to the right, seen from the ecliptic's north: y up.
    const auto at = [&](const Heliocentric& h) { return sun + QPointF(h.x * scale, -h.y * scale); };
    const auto orbit = [&](const std::vector<Heliocentric>& points) {
        QPainterPath path;
        for (std::size_t i = 0; i < points.size(); ++i) i == 0 ? path.moveTo(at(points[i])) : path.lineTo(at(points[i]));
        path.closeSubpath();
        return path;
    };
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(orbit(period.earthOrbit));
    p.drawPath(orbit(period.marsOrbit));
    p.setBrush(QColor(255, 255, 0));
    p.drawEllipse(sun, 7, 7);
    const auto c = static_cast<std::size_t>(std::clamp<int>(pic.cursor, 0, static_cast<int>(period.days.size()) - 1));
    const QPointF earth = at(period.days[c].earthFromSun), mars = at(period.days[c].marsFromSun);
    // The line of sight, from Earth through Mars on out.
    const QPointF d = mars - earth;
    const double len = std::hypot(d.x(), d.y());
    p.setPen(QPen(QColor(0, 140, 70), 1.5));
    if (len > 0) p.drawLine(earth, mars + d / len * side * 0.35);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(128, 128, 255));
    p.drawEllipse(earth, 5, 5);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(mars, 5, 5);
    p.setPen(Qt::black);
    p.setFont(PixelFont(11));
    p.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop, RealSkyText::tr("Les orbites vues de dessus, à l'échelle"));
    p.restore();
}

void PaintRealLongitude(QPainter& p, const QRectF& area, const RealSkyPicture& pic) {
    const Period& period = *pic.period;
    if (period.days.empty()) return;
    p.save();
    p.fillRect(area, Qt::white);
    const QRectF r = area.adjusted(44, 24, -10, -26);
    const auto lon = UnwrappedMarsLongitudes(period);
    const auto [lo, hi] = std::minmax_element(lon.begin(), lon.end());
    const double low = *lo - 2, high = *hi + 2;
    const double first = period.days.front().jdTt, last = period.days.back().jdTt;
    const auto x = [&](double jd) { return r.left() + (jd - first) / (last - first) * r.width(); };
    const auto y = [&](double l) { return r.bottom() - (l - low) / (high - low) * r.height(); };
    // The retrograde span, shaded, with its length.
    double station = 0;
    p.setFont(PixelFont(11));
    for (const RealEvent& e : period.events) {
        if (e.kind == orvendel::SkyEventKind::StationRetrograde) station = e.jdTt;
        if (e.kind == orvendel::SkyEventKind::StationDirect && station > 0) {
            p.fillRect(QRectF(QPointF(x(station), r.top()), QPointF(x(e.jdTt), r.bottom())), QColor(255, 214, 196));
            p.setPen(QColor(170, 60, 20));
            p.drawText(QRectF(x(station) - 40, r.top() + 2, x(e.jdTt) - x(station) + 80, 14), Qt::AlignCenter,
                       RealSkyText::tr("%1 jours").arg(std::lround(e.jdTt - station)));
        }
    }
    p.setPen(Qt::black);
    p.drawRect(r);
    for (double l = std::ceil(low / 10) * 10; l <= high; l += 10) {
        p.drawText(QRectF(area.left(), y(l) - 7, 40, 14), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("%1°").arg(std::lround(std::fmod(std::fmod(l, 360) + 360, 360))));
    }
    for (std::size_t i = 0; i < period.days.size(); i += 30)
        p.drawText(QRectF(x(period.days[i].jdTt) - 30, r.bottom() + 4, 60, 14), Qt::AlignCenter, ShortDate(period.days[i].jdTt));
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath curve;
    for (std::size_t i = 0; i < lon.size(); ++i) {
        const QPointF at(x(period.days[i].jdTt), y(lon[i]));
        i == 0 ? curve.moveTo(at) : curve.lineTo(at);
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(curve);
    const auto c = static_cast<std::size_t>(std::clamp<int>(pic.cursor, 0, static_cast<int>(lon.size()) - 1));
    p.setPen(QPen(QColor(0, 80, 220), 1.5));
    p.drawLine(QPointF(x(period.days[c].jdTt), r.top()), QPointF(x(period.days[c].jdTt), r.bottom()));
    p.setPen(Qt::black);
    p.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop, RealSkyText::tr("Longitude écliptique de Mars au fil des jours"));
    p.restore();
}
