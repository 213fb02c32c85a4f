// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "KeplerGround.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kepler.h"

namespace {

namespace kepler = orvendel::kepler;

// Where the labels may go: the heliocentric view's drawing round the Sun,
// inside its band, from 42 to 366 px in the area.
constexpr double kLeft = 162.5, kRight = 161.5;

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

// A name beside its point: above it when the point lies above the Sun,
// below it otherwise, kept inside the view.
void PaintName(QPainter& p, QPointF at, QPointF sun, const QString& text) {
    const QFontMetricsF fm(p.font());
    const double w = fm.horizontalAdvance(text), h = fm.height();
    const double x = std::clamp(at.x() - w / 2, sun.x() - kLeft, sun.x() + kRight - w);
    const double y = at.y() < sun.y() ? at.y() - 5 - h : at.y() + 5;
    p.drawText(QRectF(x, y, w, h), Qt::AlignCenter, text);
}

QString AuText(double au) { return QCoreApplication::translate("KeplerGround", "%1 UA").arg(QLocale().toString(au, 'f', 2)); }

}  // namespace

KeplerApsides KeplerApsidesOf(const orvendel::OrbitModel& model, QPointF sun) {
    const kepler::Orbit mars = kepler::OrbitAt(kepler::Body::Mars, model.KeplerStart, kepler::kLessonTable);
    return {OnScreen(mars.InPlane(0, mars.perihelionDistance()), sun),
            OnScreen(mars.InPlane(std::numbers::pi, mars.aphelionDistance()), sun)};
}

void PaintKeplerGround(QPainter& p, const orvendel::OrbitModel& model, QPointF sun) {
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
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(QColor(120, 0, 0));
    PaintName(p, apsides.perihelion, sun,
              QCoreApplication::translate("KeplerGround", "périhélie %1").arg(AuText(mars.perihelionDistance())));
    PaintName(p, apsides.aphelion, sun,
              QCoreApplication::translate("KeplerGround", "aphélie %1").arg(AuText(mars.aphelionDistance())));
    p.restore();
}
