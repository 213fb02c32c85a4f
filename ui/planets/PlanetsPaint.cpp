// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "PlanetsPaint.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "AreaGeometry.h"
#include "LongitudePlot.h"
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

// Drawn afresh each time: a disc kept for each size and colour and copied
// in place saved nothing beyond the machine's noise, 1.04 [0.90-1.37] and
// 1.15 [0.68-1.82] times this cost against 1.15 [0.80-1.28] and
// 1.11 [0.78-1.46] for this build against itself (process_bench --planets,
// program + X server, 5 and 6 interleaved rounds of 8 s).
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

// The band of the very far stars round centre, just inside the view.
SightLayer::Band BandOf(const QRectF& view, QPointF centre) {
    const double outer = std::min(view.width(), view.height()) / 2 - 2;
    return {centre, outer - 6, outer, QRectF(view.left(), view.bottom() + 2, view.width(), 14)};
}

// The line of sight from Earth to the planet and on to the star it is seen on.
SightLayer::Sight SightOf(QPointF earth, QPointF planet, QPointF dashFrom, bool fromEarth) {
    const double direction = area::ScreenAngleOf(earth, planet);
    const double distance = QLineF(earth, planet).length();
    return {earth, distance, direction,
            fromEarth ? area::AtScreenAngle(earth, distance + SightLayer::kPastMars, direction) : dashFrom};
}

QRect Around(QPointF at, double r) { return QRectF(at - QPointF(r, r), at + QPointF(r, r)).toAlignedRect(); }

// A marker's name in the markers' face: its box from its baseline's start,
// laid out once for each name rather than at every tick.
QFont LabelFont() { return PixelFont(11); }
QRectF LabelBox(const QString& text) {
    static QHash<QString, QRectF> boxes;
    auto it = boxes.constFind(text);
    if (it == boxes.cend()) it = boxes.insert(text, QFontMetricsF(LabelFont()).boundingRect(text));
    return *it;
}

// What a name written from at (its baseline's start) may cover.
QRect TextAt(QPointF at, const QString& text) { return LabelBox(text).translated(at).adjusted(-3, -3, 3, 3).toAlignedRect(); }

// The discs' radii.
constexpr double kSunRadius = 8, kPlanetRadius = 5;

// Where each view draws: the part above the band's name and the title.
QRectF ViewOf(const QRectF& area) { return QRectF(area.left(), area.top(), area.width(), area.height() - kTitle - 14); }

// The warning's face, and where its words go: across the top of the
// geocentric view, wrapped to its width.
QFont WarningFont() { return PixelFont(12, true); }
constexpr int kWarningFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
QRectF WarningRect(const QRectF& area, const QString& text) {
    const QRectF view = ViewOf(area);
    const QRectF room(view.left() + 6, view.top() + 4, view.width() - 12, view.height() / 3);
    return QFontMetricsF(WarningFont()).boundingRect(room, kWarningFlags, text);
}

// Each name at the first of its places round its disc (up and to the
// right, the other corners, the sides, above, below) that keeps it inside
// the pane and clear of every disc, of the names placed before it and of
// what else is kept clear; at the first inside the pane if none is clear.
// A planet passing between the Sun and Earth, or close by Earth, would
// otherwise have its name printed over the other's.
void PlaceNames(std::vector<PlanetsNamed>& named, const QRectF& area, const std::vector<QRectF>& keepClear) {
    const QRectF inside = area.adjusted(2, 2, -2, -2);
    std::vector<QRectF> taken = keepClear;
    for (const PlanetsNamed& n : named) taken.push_back(n.disc.adjusted(-1, -1, 1, 1));
    for (PlanetsNamed& n : named) {
        if (n.name.isEmpty()) continue;
        const QRectF box = LabelBox(n.name);
        const QPointF d = n.disc.center();
        const double r = n.disc.width() / 2, middle = (box.top() + box.bottom()) / 2, centre = (box.left() + box.right()) / 2;
        const QPointF places[] = {
            {d.x() + 8, d.y() - 6},
            {d.x() - 8 - box.right(), d.y() - 6},
            {d.x() + 8, d.y() + 6 - box.top()},
            {d.x() - 8 - box.right(), d.y() + 6 - box.top()},
            {d.x() + r + 4 - box.left(), d.y() - middle},
            {d.x() - r - 4 - box.right(), d.y() - middle},
            {d.x() - centre, d.y() - r - 3 - box.bottom()},
            {d.x() - centre, d.y() + r + 3 - box.top()},
        };
        const QPointF* chosen = nullptr;
        for (const QPointF& at : places) {
            const QRectF b = box.translated(at);
            if (!inside.contains(b)) continue;
            if (!chosen) chosen = &at;
            const QRectF padded = b.adjusted(-2, -2, 2, 2);
            if (std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(padded); })) {
                chosen = &at;
                break;
            }
        }
        n.at = chosen ? *chosen : places[0];
        n.box = box.translated(n.at);
        taken.push_back(n.box);
    }
}

struct HelioPlaces {
    QPointF sun, earth, planet;
};
HelioPlaces HelioAt(const QRectF& area, const PlanetsPicture& pic) {
    const PlanetModel& m = *pic.model;
    const QPointF sun = ViewOf(area).center();
    const double scale = HelioScale(area, m);
    return {sun, Screen(sun, scale, m.EarthAt(pic.day)), Screen(sun, scale, m.PlanetAt(pic.day))};
}

QRectF DiscSquare(QPointF at, double r) { return QRectF(at - QPointF(r, r), at + QPointF(r, r)); }

struct GeoPlaces {
    QPointF earth, planet;
    double scale;
};
// The planet's place relative to Earth on day, in the model's unit of distance.
QPointF FromEarth(const PlanetModel& m, double day) {
    const orvendel::OrbitPoint e = m.EarthAt(day), p = m.PlanetAt(day);
    return {p.x - e.x, p.y - e.y};
}
GeoPlaces GeoAt(const QRectF& area, const PlanetsPicture& pic) {
    const PlanetModel& m = *pic.model;
    const QPointF earth = ViewOf(area).center();
    const double scale = GeoScale(area, m);
    const orvendel::OrbitPoint e = m.EarthAt(pic.day), pl = m.PlanetAt(pic.day);
    return {earth, earth + QPointF(pl.x - e.x, pl.y - e.y) * scale, scale};
}

}  // namespace

std::vector<PlanetsNamed> PlanetsHelioNames(const QRectF& area, const PlanetsPicture& pic) {
    const HelioPlaces at = HelioAt(area, pic);
    std::vector<PlanetsNamed> named{{DiscSquare(at.sun, kSunRadius), {}, {}, {}},
                                    {DiscSquare(at.earth, kPlanetRadius), PlanetsText::tr("Terre"), {}, {}},
                                    {DiscSquare(at.planet, kPlanetRadius), pic.name, {}, {}}};
    PlaceNames(named, area, {});
    return named;
}

std::vector<PlanetsNamed> PlanetsGeoNames(const QRectF& area, const PlanetsPicture& pic) {
    const GeoPlaces at = GeoAt(area, pic);
    std::vector<PlanetsNamed> named{{DiscSquare(at.earth, kPlanetRadius), {}, {}, {}},
                                    {DiscSquare(at.planet, kPlanetRadius), pic.name, {}, {}}};
    const QString warning = HiddenBySunText(pic);
    PlaceNames(named, area, warning.isEmpty() ? std::vector<QRectF>{} : std::vector<QRectF>{WarningRect(area, warning)});
    return named;
}

namespace {

void TraceCross(QPainter& p, QPointF at) {
    p.drawLine(at - QPointF(2, 0), at + QPointF(2, 0));
    p.drawLine(at - QPointF(0, 2), at + QPointF(0, 2));
}

// The plot's frame inside its pane.
QRectF PlotOf(const QRectF& area) { return area.adjusted(44, 22, -10, -22); }

// The plot's line on the day shown, two pixels wide from a whole pixel: it
// steps a pixel at a time, and is painted again only as it does.
QRect PlotDayArea(const QRectF& area, const PlanetsPicture& pic) {
    const QRectF plot = PlotOf(area);
    const double first = PlanetsLongitudeFirstDay(*pic.model, pic.day), span = static_cast<double>(pic.model->Cycle().period);
    const int x = static_cast<int>(std::lround(plot.left() + (pic.day - first) / span * plot.width()));
    return QRectF(QPointF(x - 1, plot.top()), QPointF(x + 1, plot.bottom())).toAlignedRect();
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

void PaintPlanetsHelio(QPainter& p, const QRectF& area, const PlanetsPicture& pic, PlanetsLayer layer) {
    const PlanetModel& m = *pic.model;
    const QRectF view = ViewOf(area);
    const HelioPlaces at = HelioAt(area, pic);
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    if (layer != PlanetsLayer::Moving) {
        p.fillRect(area, Qt::white);
        const double scale = HelioScale(area, m);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        for (double r : {m.Pair().earth.distance, m.Pair().planet.distance}) p.drawEllipse(at.sun, r * scale, r * scale);
        if (pic.sight) SightLayer::PaintBand(p, BandOf(view, at.sun));
        Title(p, area, PlanetsText::tr("Référentiel héliocentrique"));
    }
    if (layer != PlanetsLayer::Still) {
        if (pic.sight) SightLayer::PaintSight(p, BandOf(view, at.sun), SightOf(at.earth, at.planet, at.sun, false));
        Disc(p, at.sun, kSunRadius, planets_colours::kSun);
        Disc(p, at.earth, kPlanetRadius, planets_colours::kEarth);
        Disc(p, at.planet, kPlanetRadius, planets_colours::kPlanet);
        p.setFont(LabelFont());
        p.setPen(Qt::black);
        for (const PlanetsNamed& n : PlanetsHelioNames(area, pic))
            if (!n.name.isEmpty()) p.drawText(n.at, n.name);
    }
    p.restore();
}

void PaintPlanetsGeo(QPainter& p, const QRectF& area, const PlanetsPicture& pic, PlanetsLayer layer) {
    const QRectF view = ViewOf(area);
    const GeoPlaces at = GeoAt(area, pic);
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    if (layer != PlanetsLayer::Moving) {
        p.fillRect(area, Qt::white);
        // The axes through Earth, parallel to the heliocentric view's.
        p.setPen(QPen(QColor(150, 150, 150), 1));
        const double half = std::min(view.width(), view.height()) / 2 - kBand - 4;
        p.drawLine(at.earth - QPointF(half, 0), at.earth + QPointF(half, 0));
        p.drawLine(at.earth - QPointF(0, half), at.earth + QPointF(0, half));
        if (pic.sight) SightLayer::PaintBand(p, BandOf(view, at.earth));
        Title(p, area, PlanetsText::tr("Référentiel géocentrique"));
    }
    if (layer == PlanetsLayer::Whole) PaintPlanetsTrace(p, area, pic, 0);
    if (layer != PlanetsLayer::Still) {
        if (pic.sight) SightLayer::PaintSight(p, BandOf(view, at.earth), SightOf(at.earth, at.planet, at.earth, true));
        Disc(p, at.earth, kPlanetRadius, planets_colours::kEarth);
        Disc(p, at.planet, kPlanetRadius, planets_colours::kPlanet);
        p.setFont(LabelFont());
        p.setPen(Qt::black);
        for (const PlanetsNamed& n : PlanetsGeoNames(area, pic))
            if (!n.name.isEmpty()) p.drawText(n.at, n.name);
        const QString hidden = HiddenBySunText(pic);
        if (!hidden.isEmpty()) {
            p.setFont(WarningFont());
            p.setPen(QColor(170, 60, 20));
            p.drawText(WarningRect(area, hidden), kWarningFlags, hidden);
        }
    }
    p.restore();
}

// The positions traced, a cross each, as the main window's.
void PaintPlanetsTrace(QPainter& p, const QRectF& area, const PlanetsPicture& pic, std::size_t from) {
    if (!pic.trace || from >= pic.trace->size()) return;
    const GeoPlaces at = GeoAt(area, pic);
    p.save();
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(planets_colours::kTrace, 1));
    pic.trace->ForEachDay(from, [&](double day) { TraceCross(p, at.earth + FromEarth(*pic.model, day) * at.scale); });
    p.restore();
}

QRegion PlanetsTraceArea(const QRectF& area, const PlanetsPicture& pic, std::size_t from) {
    QRegion r;
    if (!pic.trace || from >= pic.trace->size()) return r;
    // Past a tick's few crosses (a window that was not painted for a while),
    // the view: a rectangle a cross would cost a walk of them all at every tick.
    if (pic.trace->size() - from > 64) return area.toAlignedRect();
    const GeoPlaces at = GeoAt(area, pic);
    pic.trace->ForEachDay(from, [&](double day) { r += Around(at.earth + FromEarth(*pic.model, day) * at.scale, 4); });
    return r;
}

void PlanetsTrace::Add(double day) {
    if (runs_.empty() || runs_.back().first + static_cast<double>(runs_.back().length) != day)
        runs_.push_back({day, 0});
    ++runs_.back().length;
    ++size_;
}

void PlanetsTrace::clear() {
    runs_.clear();
    size_ = 0;
}

PlanetsMoving PlanetsMovingParts(const PlanetsPanes& panes, const PlanetsPicture& pic) {
    PlanetsMoving m;
    if (!pic.model) return m;
    // A marker and its name: two things, their rectangles kept apart, so
    // that the room between them is not repainted.
    const auto marker = [&m](const PlanetsNamed& n) {
        m.things.push_back(Around(n.disc.center(), 7));
        m.things.push_back(TextAt(n.at, n.name));
    };
    {
        const HelioPlaces at = HelioAt(panes.helio, pic);
        const std::vector<PlanetsNamed> named = PlanetsHelioNames(panes.helio, pic);
        m.stepwise.push_back(Around(at.sun, 10));
        marker(named[1]);
        marker(named[2]);
        if (pic.sight) m.sight += SightLayer::AreaOf(BandOf(ViewOf(panes.helio), at.sun), SightOf(at.earth, at.planet, at.sun, false));
    }
    {
        const QRectF view = ViewOf(panes.geo);
        const GeoPlaces at = GeoAt(panes.geo, pic);
        m.stepwise.push_back(Around(at.earth, 7));
        marker(PlanetsGeoNames(panes.geo, pic)[1]);
        if (pic.sight) m.sight += SightLayer::AreaOf(BandOf(view, at.earth), SightOf(at.earth, at.planet, at.earth, true));
        m.warningText = HiddenBySunText(pic);
        if (!m.warningText.isEmpty()) m.warning = WarningRect(panes.geo, m.warningText).adjusted(-2, -2, 2, 2).toAlignedRect();
    }
    m.stepwise.push_back(PlotDayArea(panes.longitude, pic));
    return m;
}

QRegion PlanetsMovedArea(const PlanetsPanes& panes, const PlanetsPicture& before, const PlanetsPicture& after) {
    const PlanetsMoving a = PlanetsMovingParts(panes, before), b = PlanetsMovingParts(panes, after);
    QRegion r = a.sight + b.sight;
    const auto pairs = [](const std::vector<QRect>& x, const std::vector<QRect>& y, auto add) {
        for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i)
            add(i < x.size() ? x[i] : QRect(), i < y.size() ? y[i] : QRect());
    };
    pairs(a.things, b.things, [&](const QRect& one, const QRect& two) { r += one.united(two); });
    // What is drawn the same wherever its rectangle is the same is painted
    // again only as it steps, comes or goes, or where a moving thing passes
    // over it.
    pairs(a.stepwise, b.stepwise, [&](const QRect& one, const QRect& two) {
        if (one != two) r += one.united(two);
    });
    if (a.warningText != b.warningText) r += a.warning.united(b.warning);
    return r;
}

PlanetsPanes PlanetsPanesOf(const QRectF& a) {
    const double top = std::round(a.height() * 0.68), half = std::round(a.width() / 2);
    return {QRectF(a.left(), a.top(), half - 2, top - 4), QRectF(a.left() + half + 2, a.top(), a.width() - half - 2, top - 4),
            QRectF(a.left(), a.top() + top, a.width(), a.height() - top)};
}

void PaintPlanets(QPainter& p, const QRectF& area, const PlanetsPicture& pic) {
    const PlanetsPanes panes = PlanetsPanesOf(area);
    PaintPlanetsHelio(p, panes.helio, pic);
    PaintPlanetsGeo(p, panes.geo, pic);
    PaintPlanetsLongitude(p, panes.longitude, pic);
}

double PlanetsLongitudeFirstDay(const PlanetModel& m, double day) {
    const double span = static_cast<double>(m.Cycle().period), step = span / 4;
    if (day <= span) return 0;
    return std::ceil((day - span) / step) * step;
}

QString HiddenBySunText(const PlanetsPicture& pic) {
    if (!pic.model) return {};
    const double elongation = std::abs(pic.model->ElongationDeg(pic.day));
    if (elongation >= kGlareDeg) return {};
    return PlanetsText::tr("%1 à %2° du Soleil : difficile ou impossible à voir dans sa lumière")
        .arg(pic.name, UiLocale().toString(elongation, 'f', 0));
}

namespace {

// The plot but for the day's line: the curve, the retrograde spans, the
// scale and the caption, unchanged while the days shown stay the same.
void PlotStill(QPainter& p, const QRectF& area, const PlanetsPicture& pic, double first) {
    const PlanetModel& m = *pic.model;
    p.fillRect(area, Qt::white);
    const QRectF r = PlotOf(area);
    const double span = static_cast<double>(m.Cycle().period), last = first + span;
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
        const double from = std::max(station, first), to = std::min(d, last);
        const QRectF shade(QPointF(x(from), r.top()), QPointF(x(to), r.bottom()));
        if (shade.width() > 0) {
            p.fillRect(shade, QColor(255, 214, 196));
            p.setPen(QColor(170, 60, 20));
            // Centred on the shade, moved in from the frame's sides.
            const QString text = SpanLengthText(to - from, d - station);
            const double w = QFontMetricsF(p.font()).horizontalAdvance(text) + 2;
            const double left = std::clamp(shade.center().x() - w / 2, r.left() + 2, std::max(r.left() + 2, r.right() - 2 - w));
            p.drawText(QRectF(left, shade.top() + 2, w, 14), Qt::AlignHCenter | Qt::AlignTop, text);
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
    p.setPen(Qt::black);
    p.drawText(area.adjusted(8, 3, -8, 0), Qt::AlignLeft | Qt::AlignTop,
               PlanetsText::tr("Direction de %1 vue de la Terre : angle tourné depuis le jour 0").arg(pic.name));
}

}  // namespace

void PaintPlanetsLongitude(QPainter& p, const QRectF& area, const PlanetsPicture& pic, PlanetsLayer layer) {
    p.save();
    p.setClipRect(area);
    if (layer != PlanetsLayer::Moving) PlotStill(p, area, pic, PlanetsLongitudeFirstDay(*pic.model, pic.day));
    if (layer != PlanetsLayer::Still) p.fillRect(PlotDayArea(area, pic), QColor(0, 80, 220));  // the day shown
    p.restore();
}

