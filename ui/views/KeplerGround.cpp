// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "KeplerGround.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "PixelFont.h"
#include "kepler.h"

namespace {

namespace kepler = orvendel::kepler;

// A label's room: so far from its point, and outside the orbit only as
// far from the Sun as the band of very far stars reaches, and within the
// heliocentric view, which stands 164 px on each side of the Sun.
constexpr double kApart = 5, kOutsideReach = 185, kViewReach = 163;

QPointF OnScreen(const orvendel::Vec3& p, QPointF sun) {
    const auto s = static_cast<double>(orvendel::KeplerPixelsPerAu);
    return sun + QPointF(p.x * s, p.y * s);  // y down: longitudes clockwise, as the markers go
}

// The place at an eccentric anomaly, in the ecliptic's axes.
orvendel::Vec3 AtEccentric(const kepler::Orbit& o, double ecc) {
    const double x = o.a * (std::cos(ecc) - o.e), y = o.a * std::sqrt(1 - o.e * o.e) * std::sin(ecc);
    return o.InPlane(std::atan2(y, x), std::hypot(x, y));
}

QPainterPath EllipseOf(const kepler::Orbit& o, QPointF sun) {
    QPainterPath path;
    constexpr int kSides = 360;
    for (int i = 0; i <= kSides; ++i) {
        const QPointF at = OnScreen(AtEccentric(o, 2 * std::numbers::pi * i / kSides), sun);
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// A name and its distance on two lines by the point, on the line of
// apsides: outside the orbit where it fits within the view's round (the
// perihelion's), inside it otherwise (the aphelion's, which the orbit
// would cross), on a ground of the window's colour over the dashed line.
void PaintName(QPainter& p, QPointF at, QPointF sun, const QString& name, const QString& distance, const QColor& ground) {
    const QFontMetricsF fm(p.font());
    const double w = std::max(fm.horizontalAdvance(name), fm.horizontalAdvance(distance)) + 4, h = 2 * fm.height();
    const QLineF ray(sun, at);
    const QPointF u = (at - sun) / ray.length();
    const double half = (std::abs(u.x()) * w + std::abs(u.y()) * h) / 2;
    const auto boxAt = [&](bool out) {
        const QPointF centre = at + u * (out ? kApart + half : -(kApart + half));
        return QRectF(centre - QPointF(w / 2, h / 2), QSizeF(w, h));
    };
    const QRectF view(sun - QPointF(kViewReach, kViewReach), QSizeF(2 * kViewReach, 2 * kViewReach));
    const bool outside = ray.length() + kApart + 2 * half <= kOutsideReach && view.contains(boxAt(true));
    const QRectF box = boxAt(outside);
    QColor veil = ground;
    veil.setAlpha(220);
    p.fillRect(box, veil);
    p.drawText(box, Qt::AlignCenter, name + QLatin1Char('\n') + distance);
}

QString AuText(double au) { return QCoreApplication::translate("KeplerGround", "%1 ua").arg(QLocale().toString(au, 'f', 2)); }

}  // namespace

KeplerApsides KeplerApsidesOf(const orvendel::OrbitModel& model, QPointF sun) {
    const kepler::Orbit mars = kepler::OrbitAt(kepler::Body::Mars, model.KeplerStart, kepler::kLessonTable);
    return {OnScreen(mars.InPlane(0, mars.perihelionDistance()), sun),
            OnScreen(mars.InPlane(std::numbers::pi, mars.aphelionDistance()), sun)};
}

void PaintKeplerGround(QPainter& p, const orvendel::OrbitModel& model, QPointF sun, int namePixels, const QColor& ground) {
    const kepler::Orbit earth = kepler::OrbitAt(kepler::Body::Earth, model.KeplerStart, kepler::kLessonTable);
    const kepler::Orbit mars = kepler::OrbitAt(kepler::Body::Mars, model.KeplerStart, kepler::kLessonTable);
    const KeplerApsides apsides = KeplerApsidesOf(model, sun);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The line of apsides first, under the orbits: it shows the Sun off
    // the middle of Mars' orbit.
    p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    p.drawLine(apsides.perihelion, apsides.aphelion);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(EllipseOf(mars, sun));
    p.drawPath(EllipseOf(earth, sun));
    p.setBrush(QColor(160, 0, 0));
    p.setPen(Qt::NoPen);
    for (const QPointF& at : {apsides.perihelion, apsides.aphelion}) p.drawEllipse(at, 2.5, 2.5);
    p.setFont(PixelFont(namePixels));
    p.setPen(QColor(120, 0, 0));
    PaintName(p, apsides.perihelion, sun, QCoreApplication::translate("KeplerGround", "périhélie"),
              AuText(mars.perihelionDistance()), ground);
    PaintName(p, apsides.aphelion, sun, QCoreApplication::translate("KeplerGround", "aphélie"), AuText(mars.aphelionDistance()),
              ground);
    p.restore();
}
