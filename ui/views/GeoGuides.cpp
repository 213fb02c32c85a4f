// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "GeoGuides.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "PixelFont.h"
#include "orbit_model.h"
#include "points_csv.h"

// The guides' texts, for the translation files.
struct GeoGuidesText {
    Q_DECLARE_TR_FUNCTIONS(GeoGuides)
};

namespace {

constexpr QPointF kSunCentre{204.5, 204.5};  // the Sun's centre in the area's pixels
constexpr double kSunRadius = 8, kMarsRadius = 4.5;
const QColor kSunFill(255, 255, 0), kPath(200, 150, 0), kText(60, 60, 60);
// The epicycle's construction in violet, the Sun-round-Earth system in
// brown, both readable on the white view and on paper.
const QColor kEpicycle(120, 40, 170), kTycho(170, 85, 0), kSum(150, 150, 150, 45);
// A scale of 100 px: Earth's orbit's radius.
constexpr double kScalePixels = 100;

}  // namespace

GeoGuides GeoGuidesOf(const Lesson& lesson, QPointF origin, const QRectF& view) {
    GeoGuides g;
    g.origin = origin;
    g.view = view;
    g.sun = lesson.shows(Lesson::View::SunFromEarth);
    g.mars = lesson.shows(Lesson::View::MarsNow);
    g.names = lesson.shows(Lesson::View::GeoAxesNames);
    g.epicycle = lesson.shows(Lesson::View::Epicycle);
    g.tycho = lesson.shows(Lesson::View::Tycho);
    // From the markers as shown, as the marks are placed.
    g.sunOffset = kSunCentre - lesson.earthCentre();
    g.marsOffset = lesson.marsCentre() - lesson.earthCentre();
    // The circles' systems from the model's angles; on the ellipses, which
    // have none, from the markers.
    if (lesson.markersAtModel() && !lesson.model().Kepler()) {
        g.systems = orvendel::WorldSystemsOf(lesson.model());
    } else {
        const QPointF marsFromSun = lesson.marsCentre() - kSunCentre;
        g.systems = {{g.sunOffset.x(), g.sunOffset.y()}, {marsFromSun.x(), marsFromSun.y()}};
    }
    return g;
}

GeoGuides GeoGuidesOf(const Lesson& lesson, const AreaViewport& v) {
    GeoGuides g = GeoGuidesOf(lesson, v.earth, v.geoShown);
    g.zoom = v.zoom;
    g.textPixels = v.textPixels(g.textPixels);
    return g;
}

QRectF SunDiscArea(const GeoGuides& g) {
    const QPointF c = g.origin + g.sunOffset * g.zoom;
    return QRectF(c - QPointF(kSunRadius + 2, kSunRadius + 2), c + QPointF(kSunRadius + 2, kSunRadius + 2));
}

QRectF MarsNowArea(const GeoGuides& g) {
    const QPointF c = g.origin + g.marsOffset * g.zoom;
    return QRectF(c - QPointF(kMarsRadius + 2, kMarsRadius + 2), c + QPointF(kMarsRadius + 2, kMarsRadius + 2));
}

namespace {

QPointF At(const GeoGuides& g, orvendel::PixelVector v) { return g.origin + QPointF(v.x, v.y) * g.zoom; }

// The line from a to b and a small head at b, so that each radius reads as
// the vector it is.
void Arrow(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    const QLineF back(b, a);
    if (back.length() < 12) return;
    for (const double turn : {25.0, -25.0}) {
        QLineF barb = back;
        barb.setLength(8);
        barb.setAngle(back.angle() + turn);
        p.drawLine(barb);
    }
}

// One of the two sums: a circle round Earth (solid) that carries via, a
// circle round via (dashed) that carries Mars, and both radii as arrows.
void PaintSum(QPainter& p, const QColor& colour, QPointF earth, QPointF via, QPointF mars, double aroundEarth,
              double aroundVia) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1));
    p.drawEllipse(earth, aroundEarth, aroundEarth);
    p.setPen(QPen(colour, 1, Qt::DashLine));
    p.drawEllipse(via, aroundVia, aroundVia);
    p.setPen(QPen(colour, 1.5));
    Arrow(p, earth, via);
    p.setPen(QPen(colour, 2));
    Arrow(p, via, mars);
}

// A key in the view's top-right corner: a sample line and what it is.
void Key(QPainter& p, const GeoGuides& g, int row, const QColor& colour, const QString& text) {
    const QFontMetricsF fm(p.font());
    const double width = fm.horizontalAdvance(text) + 26;
    const double y = g.view.top() + 8 + row * (fm.height() + 2);
    const QRectF box(g.view.right() - width - 6, y, width, fm.height());
    p.setPen(QPen(colour, 2));
    p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.left() + 18, box.center().y()));
    p.setPen(colour.darker(120));
    p.drawText(box.adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void PaintConstructions(QPainter& p, const GeoGuides& g) {
    const orvendel::WorldSystems& w = g.systems;
    const QPointF earth = g.origin, sun = At(g, w.sun), centre = At(g, w.EpicycleCentre()), mars = At(g, w.Mars());
    const double deferent = static_cast<double>(orvendel::MarsOrbitRadius) * g.zoom;
    const double epicycle = static_cast<double>(orvendel::EarthOrbitRadius) * g.zoom;
    p.setBrush(Qt::NoBrush);
    if (g.epicycle && g.tycho) {
        // One sum in two orders: Earth, the Sun, Mars and the epicycle's centre.
        p.setPen(Qt::NoPen);
        p.setBrush(kSum);
        const QPointF corners[] = {earth, sun, mars, centre};
        p.drawPolygon(corners, 4);
        p.setBrush(Qt::NoBrush);
    }
    int row = 0;
    if (g.epicycle) {
        PaintSum(p, kEpicycle, earth, centre, mars, deferent, epicycle);
        p.setPen(Qt::NoPen);
        p.setBrush(kEpicycle);
        p.drawEllipse(centre, 3, 3);
        p.setBrush(Qt::NoBrush);
        Key(p, g, row++, kEpicycle, GeoGuidesText::tr("déférent (trait plein) et épicycle (tirets) de Ptolémée"));
        Key(p, g, row++, kEpicycle, GeoGuidesText::tr("rayon de l'épicycle parallèle à Terre → Soleil"));
    }
    if (g.tycho) {
        PaintSum(p, kTycho, earth, sun, mars, epicycle, deferent);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(kSunFill);
        p.drawEllipse(sun, 6, 6);
        p.setBrush(Qt::NoBrush);
        Key(p, g, row++, kTycho, GeoGuidesText::tr("Tycho : le Soleil autour de la Terre (trait plein)"));
        Key(p, g, row++, kTycho, GeoGuidesText::tr("et Mars autour du Soleil (tirets)"));
    }
    // Where both sums end: Mars seen from Earth.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(mars, 3.5, 3.5);
}

}  // namespace

void PaintGeoGuides(QPainter& p, const GeoGuides& g) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(PixelFont(g.textPixels));
    const QFontMetricsF fm(p.font());
    const double grow = g.textPixels / 10.0;  // the boxes grow with their texts
    const double orbit = static_cast<double>(orvendel::EarthOrbitRadius) * g.zoom;
    if (g.epicycle || g.tycho) PaintConstructions(p, g);
    if (g.sun) {
        // Its path over a year: a circle of Earth's orbit's radius round Earth.
        p.setPen(QPen(kPath, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(g.origin, orbit, orbit);
        p.setPen(kPath.darker(130));
        const QString path = GeoGuidesText::tr("trajectoire du Soleil dans le référentiel géocentrique (1 an)");
        // Above the path, where the view has room for it.
        const QRectF above(g.origin.x() - 200 * grow, g.origin.y() - orbit - fm.height() - 3, 400 * grow, fm.height());
        if (g.view.contains(above.center())) p.drawText(above, Qt::AlignCenter, path);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(kSunFill);
        p.drawEllipse(g.origin + g.sunOffset * g.zoom, kSunRadius, kSunRadius);
    }
    if (g.mars) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(g.origin + g.marsOffset * g.zoom, kMarsRadius, kMarsRadius);
    }
    if (g.names) {
        p.setPen(kText);
        // The axes' ends, 200 px from Earth, or the view's edge: x to the
        // right, y upwards, as in the heliocentric view.
        p.drawText(QPointF(std::min(g.origin.x() + 206 * g.zoom, g.view.right() - 12), g.origin.y() - 6), QStringLiteral("x"));
        p.drawText(QPointF(g.origin.x() + 8, std::max(g.origin.y() - 196 * g.zoom, g.view.top() + fm.ascent() + 4)), QStringLiteral("y"));
        const QRectF note(g.view.left() + 4, g.view.bottom() - 3 * fm.height() - 6, 150 * grow, 3 * fm.height());
        p.drawText(note, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                   GeoGuidesText::tr("axes parallèles à ceux de la vue héliocentrique (translation, sans rotation)"));
        // A length on the views' scale, said in millions of km: Earth's
        // orbit's radius, or half, a fifth, a tenth or a 25th of it when enlarged.
        double bar = kScalePixels;
        for (const double part : {0.5, 0.2, 0.1, 0.04})
            if (bar * g.zoom > 1.3 * kScalePixels) bar = kScalePixels * part;
        bar *= g.zoom;
        const double right = g.view.right() - 10, y = g.view.bottom() - 10;
        p.setPen(QPen(kText, 1.5));
        p.drawLine(QPointF(right - bar, y), QPointF(right, y));
        p.drawLine(QPointF(right - bar, y - 4), QPointF(right - bar, y + 4));
        p.drawLine(QPointF(right, y - 4), QPointF(right, y + 4));
        // Its box as wide as its text at least: a box narrower than the text
        // would cut its first figures off ("0 millions" for 30).
        const QString length = GeoGuidesText::tr("%1 millions de km").arg(bar / g.zoom * orvendel::kMillionKmPerPixel);
        const double width = std::max(bar + 30 * grow, std::ceil(fm.horizontalAdvance(length)) + 2);
        p.drawText(QRectF(right - width, y - fm.height() - 6, width, fm.height()), Qt::AlignRight | Qt::AlignBottom, length);
    }
    p.restore();
}

QRegion GeoGuidesLayer::setGuides(const GeoGuides& g) {
    const GeoGuides before = guides_;
    guides_ = g;
    const QRect whole = (before.view | g.view).toAlignedRect();
    if (before.sun != g.sun || before.mars != g.mars || before.names != g.names || before.origin != g.origin ||
        before.epicycle != g.epicycle || before.tycho != g.tycho)
        return before.any() || g.any() ? QRegion(whole) : QRegion();
    // The constructions turn with the day across the whole view.
    if ((g.epicycle || g.tycho) && before.systems != g.systems) return whole;
    QRegion changed;
    if (g.sun && before.sunOffset != g.sunOffset) changed += (SunDiscArea(before) | SunDiscArea(g)).toAlignedRect();
    if (g.mars && before.marsOffset != g.marsOffset) changed += (MarsNowArea(before) | MarsNowArea(g)).toAlignedRect();
    return changed;
}
