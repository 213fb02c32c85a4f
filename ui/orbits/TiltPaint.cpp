// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TiltPaint.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "LabelPlacer.h"
#include "PixelFont.h"
#include "RealSkyPaint.h"
#include "Translations.h"

namespace {

using orvendel::SkyEventKind;
using orvendel::Vec3;

// The views' texts, for the translation files.
struct TiltText {
    Q_DECLARE_TR_FUNCTIONS(Tilt)
};

QString Number(double v, int decimals) { return UiLocale().toString(v, 'f', decimals); }
QString FactorText(double factor) { return QStringLiteral("×%1").arg(UiLocale().toString(factor, 'g', 3)); }

// The strip's rectangle in degrees: as wide as the real sky's chart, centred
// on the path; latitude at the same scale, the ecliptic across the middle
// where the path fits so, else the path's middle, else the scale reduced
// until it fits.
struct StripLayout {
    SkyPathLayout l;
    bool reduced = false;
};

StripLayout LayoutStrip(const QRectF& area, const TiltPicture& pic) {
    StripLayout s;
    SkyPathLayout& l = s.l;
    // The real sky's chart's margins: the two charts laid side by side match.
    l.plot = area.adjusted(44, 24, -10, -38);
    double lo = 1e9, hi = -1e9, blo = 1e9, bhi = -1e9;
    for (const TiltPoint& t : pic.path) {
        lo = std::min(lo, t.longitude);
        hi = std::max(hi, t.longitude);
        blo = std::min(blo, t.latitude);
        bhi = std::max(bhi, t.latitude);
    }
    constexpr double kMargin = 2;
    double middle = (lo + hi) / 2;
    if (hi - lo > kChartLongitudeSpan - 2 * kMargin)
        middle = std::clamp(pic.now.longitude, lo + kChartLongitudeSpan / 2 - kMargin, hi - kChartLongitudeSpan / 2 + kMargin);
    l.lowLon = middle - kChartLongitudeSpan / 2;
    l.highLon = middle + kChartLongitudeSpan / 2;
    double latSpan = kChartLongitudeSpan * l.plot.height() / std::max(1.0, l.plot.width());
    double latMiddle = 0;
    if (std::max(std::abs(blo), std::abs(bhi)) >= latSpan / 2 - 0.5) latMiddle = (blo + bhi) / 2;
    if (bhi - blo > latSpan - 1) {
        latSpan = (bhi - blo) * 1.3;
        s.reduced = true;
    }
    l.lowLat = latMiddle - latSpan / 2;
    l.highLat = latMiddle + latSpan / 2;
    return s;
}

QString EventName(SkyEventKind kind) {
    return kind == SkyEventKind::Opposition ? TiltText::tr("opposition") : TiltText::tr("station");
}

}  // namespace

void PaintTiltStrip(QPainter& p, const QRectF& area, const TiltPicture& pic) {
    using namespace real_colours;
    if (pic.path.empty()) return;
    const StripLayout layout = LayoutStrip(area, pic);
    const SkyPathLayout& l = layout.l;
    p.save();
    p.fillRect(area, kNight);
    p.setRenderHint(QPainter::Antialiasing);
    PaintSkyAxes(p, area, l,
                 layout.reduced ? TiltText::tr("latitude (°), inclinaison %1, échelle réduite").arg(FactorText(pic.factor))
                                : TiltText::tr("latitude (°), inclinaison %1").arg(FactorText(pic.factor)));
    p.setFont(PixelFont(11));
    p.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop, TiltText::tr("Mars vue de la Terre : %1").arg(pic.when));

    p.setClipRect(l.plot);
    LabelPlacer labels(l.plot);
    const auto at = [&](const TiltPoint& t) { return QPointF(l.xOf(t.longitude), l.yOf(t.latitude)); };
    // The ecliptic: Earth's orbital plane seen edge on.
    p.setPen(QPen(QColor(90, 110, 170), 1, Qt::DashLine));
    p.drawLine(QPointF(l.plot.left(), l.yOf(0)), QPointF(l.plot.right(), l.yOf(0)));
    p.setPen(QColor(150, 165, 215));
    p.setFont(PixelFont(10));
    const QRectF eclipticName(l.plot.left() + 6, l.yOf(0) - 14, 160, 13);
    p.drawText(eclipticName, Qt::AlignLeft | Qt::AlignVCenter, TiltText::tr("écliptique"));
    labels.take(p.boundingRect(eclipticName, Qt::AlignLeft | Qt::AlignVCenter, TiltText::tr("écliptique")));

    QPainterPath path;
    for (std::size_t i = 0; i < pic.path.size(); ++i) i == 0 ? path.moveTo(at(pic.path[i])) : path.lineTo(at(pic.path[i]));
    p.setPen(QPen(kPath, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    for (const TiltPoint& t : pic.path) labels.take(QRectF(at(t) - QPointF(2, 2), QSizeF(4, 4)));

    // The points: those placed by hand in the main window, or one every 10 days.
    for (const TiltPicture::Dot& d : pic.dots) {
        p.setPen(d.byHand ? QPen(Qt::white, 1) : Qt::NoPen);
        p.setBrush(d.byHand ? QColor(255, 60, 60) : kPath);
        const double r = d.byHand ? 4 : 3;
        p.drawEllipse(at(d.at), r, r);
        labels.take(QRectF(at(d.at) - QPointF(r, r), QSizeF(2 * r, 2 * r)));
    }
    struct Mark {
        QPointF at;
        QString text;
        QColor colour;
    };
    std::vector<Mark> marks;
    for (const TiltPicture::Event& e : pic.events) {
        const QColor c = e.kind == SkyEventKind::Opposition ? kOpposition : kStation;
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(c);
        p.drawEllipse(at(e.at), 5, 5);
        labels.take(QRectF(at(e.at) - QPointF(6, 6), QSizeF(12, 12)));
        marks.push_back({at(e.at), EventName(e.kind), c});
    }
    // The moment shown: a ring, as on the real sky's chart.
    const QPointF now = at(pic.now);
    p.setPen(QPen(kCursor, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(now, 9, 9);
    labels.take(QRectF(now - QPointF(10, 10), QSizeF(20, 20)));

    p.setFont(PixelFont(11, true));
    for (const Mark& m : marks) {
        const QRectF r = labels.placeNear(p.font(), m.text, m.at, 8);
        if (r.isNull()) continue;
        p.setPen(m.colour);
        p.drawText(r, Qt::AlignCenter, m.text);
    }
    for (const TiltPicture::Dot& d : pic.dots) {
        p.setFont(d.byHand ? PixelFont(11, true) : PixelFont(10));
        const QRectF r = labels.placeNear(p.font(), d.label, at(d.at), 4, 2);
        if (r.isNull()) continue;
        p.setPen(d.byHand ? QColor(255, 255, 255) : QColor(255, 205, 160));
        p.drawText(r, Qt::AlignCenter, d.label);
    }

    // What the strip can and cannot say, at its foot.
    p.setFont(PixelFont(10));
    p.setPen(QColor(200, 210, 240));
    const QString note =
        pic.kepler ? (pic.factor == 1 ? TiltText::tr("Les latitudes sont celles du ciel réel, à quelques centièmes de degré près.")
                                      : TiltText::tr("Latitudes agrandies : l'inclinaison est %1 fois la vraie.").arg(UiLocale().toString(pic.factor, 'g', 3)))
                   : TiltText::tr("Les distances du modèle circulaire ne sont pas les vraies : ses latitudes n'ont pas la "
                                  "taille de celles du ciel réel, seulement leur sens (nord ou sud).");
    p.drawText(l.plot.adjusted(6, 0, -6, -3), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, note);
    p.restore();
}

namespace {

// The oblique view's projection: seen from the direction at azimuth and
// elevation, x to the right and y up on the screen.
struct Oblique {
    double ca, sa, ce, se;
    QPointF centre;
    double scale;
    Oblique(double azimuth, double elevation, QPointF c, double s)
        : ca(std::cos(azimuth * orvendel::kDegree)), sa(std::sin(azimuth * orvendel::kDegree)),
          ce(std::cos(elevation * orvendel::kDegree)), se(std::sin(elevation * orvendel::kDegree)), centre(c), scale(s) {}
    QPointF operator()(const Vec3& v) const {
        const double right = -v.x * sa + v.y * ca;
        const double up = -se * (v.x * ca + v.y * sa) + ce * v.z;
        return centre + QPointF(right * scale, -up * scale);
    }
};

}  // namespace

void PaintTiltOblique(QPainter& p, const QRectF& area, const TiltPicture& pic) {
    if (pic.marsOrbit.empty()) return;
    p.save();
    p.fillRect(area, QColor(250, 250, 246));
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    double reach = 1;
    for (const Vec3& v : pic.marsOrbit) reach = std::max(reach, std::hypot(v.x, v.y));
    const double plane = reach * 1.12;  // Earth's plane drawn a little beyond Mars' orbit
    const double elevation = std::clamp(pic.elevation, kLowestElevation, kHighestElevation);
    // The widest the view gets, and its height with the tilt.
    double top = 0;
    for (const Vec3& v : pic.marsOrbit) top = std::max(top, std::abs(v.z));
    const double halfHeight = plane * std::sin(elevation * orvendel::kDegree) + top * std::cos(elevation * orvendel::kDegree);
    const QRectF room = area.adjusted(10, 40, -10, -34);
    const double scale = std::min(room.width() / 2 / plane, room.height() / 2 / std::max(halfHeight, 0.05));
    const Oblique view(pic.azimuth, elevation, room.center(), scale);

    const QColor earthBlue(40, 90, 220), marsRed(210, 40, 30), below(210, 150, 140);
    // The orbit of Mars in parts above and below Earth's plane, with a line
    // down (or up) to the plane every 10 degrees: the parts below first,
    // seen through the plane.
    const auto marsPart = [&](bool above) {
        QPainterPath part;
        bool drawing = false;
        for (const Vec3& v : pic.marsOrbit) {
            if ((v.z >= 0) != above) {
                drawing = false;
                continue;
            }
            drawing ? part.lineTo(view(v)) : part.moveTo(view(v));
            drawing = true;
        }
        p.setPen(above ? QPen(marsRed, 2) : QPen(below, 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(part);
        p.setPen(QPen(above ? QColor(170, 120, 110) : QColor(215, 185, 180), 1));
        for (std::size_t i = 0; i + 1 < pic.marsOrbit.size(); i += 10) {
            const Vec3& v = pic.marsOrbit[i];
            if ((v.z >= 0) == above) p.drawLine(view(v), view({v.x, v.y, 0}));
        }
    };
    marsPart(false);

    // Earth's orbital plane, a pane of glass, and Earth's orbit in it.
    QPainterPath disc;
    for (int i = 0; i <= 120; ++i) {
        const double a = i * 2 * std::numbers::pi / 120;
        const QPointF q = view({plane * std::cos(a), plane * std::sin(a), 0});
        i == 0 ? disc.moveTo(q) : disc.lineTo(q);
    }
    p.setPen(QPen(QColor(120, 150, 200), 1));
    p.setBrush(QColor(170, 200, 245, 120));
    p.drawPath(disc);
    QPainterPath earthOrbit;
    for (std::size_t i = 0; i < pic.earthOrbit.size(); ++i)
        i == 0 ? earthOrbit.moveTo(view(pic.earthOrbit[i])) : earthOrbit.lineTo(view(pic.earthOrbit[i]));
    p.setPen(QPen(earthBlue, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(earthOrbit);
    // The line of nodes, where Mars' orbit crosses Earth's plane.
    const double node = pic.node * orvendel::kDegree;
    const Vec3 ascending{reach * std::cos(node), reach * std::sin(node), 0};
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashDotLine));
    p.drawLine(view(ascending), view(-1.0 * ascending));
    // The Sun, on the plane.
    p.setPen(QPen(QColor(200, 140, 0), 1));
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(view({0, 0, 0}), 7, 7);
    marsPart(true);

    // Earth and Mars at the moment shown, Mars' height over the plane, and
    // the line of sight from Earth through Mars.
    const QPointF earth = view(pic.now.earth), mars = view(pic.now.mars), foot = view({pic.now.mars.x, pic.now.mars.y, 0});
    p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DotLine));
    p.drawLine(mars, foot);
    const QPointF d = mars - earth;
    const double len = std::hypot(d.x(), d.y());
    p.setPen(QPen(QColor(0, 140, 70), 1.5, pic.now.mars.z >= 0 ? Qt::SolidLine : Qt::DashLine));
    if (len > 0) p.drawLine(earth, mars + d / len * scale * 0.6);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(128, 128, 255));
    p.drawEllipse(earth, 5, 5);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(mars, 5, 5);

    // Names: the nodes, Mars above and below, the planets.
    p.setFont(PixelFont(11));
    LabelPlacer labels(area.adjusted(4, 4, -4, -4));
    for (const QPointF q : {earth, mars, view({0, 0, 0})}) labels.take(QRectF(q - QPointF(7, 7), QSizeF(14, 14)));
    const auto name = [&](const QString& text, QPointF q, QColor colour) {
        const QRectF r = labels.placeNear(p.font(), text, q, 6, 3);
        if (r.isNull()) return;
        p.fillRect(r.adjusted(-2, 0, 2, 0), QColor(250, 250, 246, 215));
        p.setPen(colour);
        p.drawText(r, Qt::AlignCenter, text);
    };
    name(TiltText::tr("Terre"), earth, earthBlue);
    name(TiltText::tr("Mars"), mars, marsRed);
    name(TiltText::tr("nœud ascendant"), view(ascending), QColor(70, 70, 70));
    name(TiltText::tr("nœud descendant"), view(-1.0 * ascending), QColor(70, 70, 70));
    const auto highest = std::max_element(pic.marsOrbit.begin(), pic.marsOrbit.end(), [](const Vec3& a, const Vec3& b) { return a.z < b.z; });
    const auto lowest = std::min_element(pic.marsOrbit.begin(), pic.marsOrbit.end(), [](const Vec3& a, const Vec3& b) { return a.z < b.z; });
    name(TiltText::tr("au-dessus du plan de la Terre"), view(*highest), marsRed);
    name(TiltText::tr("au-dessous"), view(*lowest), QColor(170, 100, 90));

    p.setPen(Qt::black);
    p.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop,
               TiltText::tr("Les orbites vues de biais, %1° au-dessus du plan de l'orbite de la Terre ; inclinaison %2")
                   .arg(Number(elevation, 0), FactorText(pic.factor)));
    p.setFont(PixelFont(10));
    p.setPen(QColor(70, 70, 70));
    p.drawText(area.adjusted(8, 18, -8, 0), Qt::AlignLeft | Qt::AlignTop,
               TiltText::tr("Mars au-dessus du plan : trait plein ; au-dessous : pointillés, vu à travers le plan. "
                            "Faire glisser pour tourner la vue."));
    p.restore();
}
