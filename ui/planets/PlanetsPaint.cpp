// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "PlanetsPaint.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "AreaGeometry.h"
#include "PixelFont.h"
#include "SightLayer.h"
#include "Translations.h"

namespace {

using orvendel::PlanetModel;

struct PlanetsText {
    Q_DECLARE_TR_FUNCTIONS(Planets)
};

// Room left round the views for the band of stars and the titles.
constexpr double kBand = 18, kTitle = 20;

QPointF Screen(QPointF centre, double scale, orvendel::OrbitPoint at) { return centre + QPointF(at.x, at.y) * scale; }

void Disc(QPainter& p, QPointF at, double r, const QColor& c) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(c);
    p.drawEllipse(at, r, r);
}

void Title(QPainter& p, const QRectF& area, const QString& text) {
    p.setPen(Qt::black);
    p.setFont(PixelFont(13, true));
    p.drawText(QRectF(area.left(), area.bottom() - kTitle, area.width(), kTitle), Qt::AlignCenter, text);
}

// The band of the very far stars round centre, just inside the view, and
// the line of sight from Earth to the planet and on to the star it is seen on.
void Sight(QPainter& p, const QRectF& view, QPointF centre, QPointF earth, QPointF planet, QPointF dashFrom, bool fromEarth) {
    const double outer = std::min(view.width(), view.height()) / 2 - 2;
    const SightLayer::Band band{centre, outer - 6, outer, QRectF(view.left(), view.bottom() + 2, view.width(), 14)};
    SightLayer::PaintBand(p, band);
    const double direction = area::ScreenAngleOf(earth, planet);
    const double distance = QLineF(earth, planet).length();
    SightLayer::PaintSight(p, band, {earth, distance, direction,
                                     fromEarth ? area::AtScreenAngle(earth, distance + SightLayer::kPastMars, direction) : dashFrom});
}

}  // namespace

double HelioScale(const QRectF& area, const PlanetModel& model) {
    const double side = std::min(area.width(), area.height() - kTitle) / 2 - kBand - 8;
    return side / std::max(model.Pair().earth.distance, model.Pair().planet.distance);
}

double GeoScale(const QRectF& area, const PlanetModel& model) {
    const double side = std::min(area.width(), area.height() - kTitle) / 2 - kBand - 8;
    return side / (model.Pair().earth.distance + model.Pair().planet.distance);
}

void PaintPlanetsHelio(QPainter& p, const QRectF& area, const PlanetsPicture& pic) {
    const PlanetModel& m = *pic.model;
    p.save();
    p.fillRect(area, Qt::white);
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF view(area.left(), area.top(), area.width(), area.height() - kTitle - 14);
    const QPointF sun = view.center();
    const double scale = HelioScale(area, m);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    for (double r : {m.Pair().earth.distance, m.Pair().planet.distance}) p.drawEllipse(sun, r * scale, r * scale);
    const QPointF earth = Screen(sun, scale, m.EarthAt(pic.day)), planet = Screen(sun, scale, m.PlanetAt(pic.day));
    if (pic.sight) Sight(p, view, sun, earth, planet, sun, false);
    Disc(p, sun, 8, planets_colours::kSun);
    Disc(p, earth, 5, planets_colours::kEarth);
    Disc(p, planet, 5, planets_colours::kPlanet);
    p.setFont(PixelFont(11));
    p.setPen(Qt::black);
    p.drawText(earth + QPointF(8, -6), PlanetsText::tr("Terre"));
    p.drawText(planet + QPointF(8, -6), pic.name);
    Title(p, area, PlanetsText::tr("Référentiel héliocentrique"));
    p.restore();
}

void PaintPlanetsGeo(QPainter& p, const QRectF& area, const PlanetsPicture& pic) {
    const PlanetModel& m = *pic.model;
    p.save();
    p.fillRect(area, Qt::white);
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF view(area.left(), area.top(), area.width(), area.height() - kTitle - 14);
    const QPointF earth = view.center();
    const double scale = GeoScale(area, m);
    // The axes through Earth, parallel to the heliocentric view's.
    p.setPen(QPen(QColor(150, 150, 150), 1));
    const double half = std::min(view.width(), view.height()) / 2 - kBand - 4;
    p.drawLine(earth - QPointF(half, 0), earth + QPointF(half, 0));
    p.drawLine(earth - QPointF(0, half), earth + QPointF(0, half));
    // The positions traced, a cross each, as the main window's.
    if (pic.trace) {
        p.setPen(QPen(planets_colours::kTrace, 1));
        for (const QPointF& t : *pic.trace) {
            const QPointF at = earth + t * scale;
            p.drawLine(at - QPointF(2, 0), at + QPointF(2, 0));
            p.drawLine(at - QPointF(0, 2), at + QPointF(0, 2));
        }
    }
    const orvendel::OrbitPoint e = m.EarthAt(pic.day), pl = m.PlanetAt(pic.day);
    const QPointF planet = earth + QPointF(pl.x - e.x, pl.y - e.y) * scale;
    if (pic.sight) Sight(p, view, earth, earth, planet, earth, true);
    Disc(p, earth, 5, planets_colours::kEarth);
    Disc(p, planet, 5, planets_colours::kPlanet);
    p.setFont(PixelFont(11));
    p.setPen(Qt::black);
    p.drawText(planet + QPointF(8, -6), pic.name);
    const QString hidden = HiddenBySunText(pic);
    if (!hidden.isEmpty()) {
        p.setFont(PixelFont(12, true));
        p.setPen(QColor(170, 60, 20));
        p.drawText(QRectF(view.left(), view.top() + 4, view.width(), 16), Qt::AlignCenter, hidden);
    }
    Title(p, area, PlanetsText::tr("Référentiel géocentrique"));
    p.restore();
}

QString HiddenBySunText(const PlanetsPicture& pic) {
    if (!pic.model || !pic.model->IsInner() || !pic.model->MotionOn(pic.day).retrograde) return {};
    return PlanetsText::tr("invisible pendant sa rétrogradation : trop près du Soleil (élongation %1°)")
        .arg(UiLocale().toString(std::abs(pic.model->ElongationDeg(pic.day)), 'f', 0));
}

void PaintPlanetsLongitude(QPainter& p, const QRectF& area, const PlanetsPicture& pic) {
    const PlanetModel& m = *pic.model;
    p.save();
    p.fillRect(area, Qt::white);
    p.setClipRect(area);
    const QRectF r = area.adjusted(44, 22, -10, -22);
    const double span = static_cast<double>(m.Cycle().period), last = std::max(pic.day, span), first = last - span;
    // The angle turned through since day 0's direction, a point a pixel: the
    // apparent longitude stays within 90 degrees of the planet's own angle
    // round the Sun (outer) or of the Sun's seen from Earth (inner), which
    // both grow steadily, so either unwraps it.
    const auto& pair = m.Pair();
    const auto turned = [&](double d) {
        const double steady = m.IsInner() ? 360.0 * d / pair.earth.period + 180.0 : 360.0 * d / pair.planet.period;
        return steady + std::remainder(m.ApparentLongitudeDeg(d) - steady, 360.0) - (m.IsInner() ? 180.0 : 0.0);
    };
    const int n = std::max(2, static_cast<int>(r.width()));
    double low = 1e9, high = -1e9;
    std::vector<double> days, lons;
    for (int i = 0; i <= n; ++i) {
        const double d = first + span * i / n, unwrapped = turned(d);
        days.push_back(d);
        lons.push_back(unwrapped);
        low = std::min(low, unwrapped);
        high = std::max(high, unwrapped);
    }
    low -= 2;
    high += 2;
    const auto x = [&](double d) { return r.left() + (d - first) / span * r.width(); };
    const auto y = [&](double l) { return r.bottom() - (l - low) / (high - low) * r.height(); };
    // The retrograde spans, shaded, with their length.
    p.setFont(PixelFont(11));
    double station = NAN;
    for (const orvendel::SkyEvent& e : m.EventsBetween(first - span, last + span)) {
        const double d = static_cast<double>(e.day);
        if (e.kind == orvendel::SkyEventKind::StationRetrograde) station = d;
        if (e.kind != orvendel::SkyEventKind::StationDirect || std::isnan(station)) continue;
        const QRectF shade(QPointF(std::max(x(station), r.left()), r.top()), QPointF(std::min(x(d), r.right()), r.bottom()));
        if (shade.width() > 0) {
            p.fillRect(shade, QColor(255, 214, 196));
            p.setPen(QColor(170, 60, 20));
            p.drawText(shade.adjusted(-30, 2, 30, 0), Qt::AlignHCenter | Qt::AlignTop,
                       PlanetsText::tr("%1 jours").arg(std::lround(d - station)));
        }
        station = NAN;
    }
    p.setPen(Qt::black);
    p.drawRect(r);
    double step = 10;
    for (double s : {10.0, 20.0, 30.0, 45.0, 90.0, 180.0})
        if ((step = s) * r.height() / (high - low) >= 16) break;
    for (double l = std::ceil(low / step) * step; l <= high; l += step)
        p.drawText(QRectF(area.left(), y(l) - 7, 40, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1°").arg(std::lround(l)));
    p.drawText(QRectF(r.left(), r.bottom() + 3, r.width(), 14), Qt::AlignLeft, PlanetsText::tr("jour %1").arg(std::lround(first)));
    p.drawText(QRectF(r.left(), r.bottom() + 3, r.width(), 14), Qt::AlignRight, PlanetsText::tr("jour %1").arg(std::lround(last)));
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    for (std::size_t i = 0; i < days.size(); ++i) i == 0 ? path.moveTo(x(days[i]), y(lons[i])) : path.lineTo(x(days[i]), y(lons[i]));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(path);
    p.setPen(QPen(QColor(0, 80, 220), 1.5));
    p.drawLine(QPointF(x(pic.day), r.top()), QPointF(x(pic.day), r.bottom()));
    p.setPen(Qt::black);
    p.drawText(area.adjusted(8, 3, -8, 0), Qt::AlignLeft | Qt::AlignTop,
               PlanetsText::tr("Direction de %1 vue de la Terre, angle tourné depuis celle du jour 0, sur une période synodique").arg(pic.name));
    p.restore();
}
