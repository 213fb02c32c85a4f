// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SightLayer.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "AreaGeometry.h"
#include "PixelFont.h"

namespace {

const QColor kStar(70, 70, 95);
const QColor kName(90, 90, 110);
constexpr double kArrowLength = 8, kArrowHalfWidth = 3.5, kMarkRadius = 4.5;

// The strips a line may cover: its bounding box would be most of the view
// for a diagonal line. Each strip is a piece of it, with room for a smooth pen.
QRegion StripsAlong(const QLineF& l, double unit) {
    const qreal piece = 24 * unit, pen = 3 * unit;
    const int pieces = std::max(1, static_cast<int>(std::ceil(l.length() / piece)));
    QRegion strips;
    for (int i = 0; i < pieces; ++i)
        strips += QRectF(l.pointAt(qreal(i) / pieces), l.pointAt(qreal(i + 1) / pieces))
                      .normalized()
                      .adjusted(-pen, -pen, pen, pen)
                      .toAlignedRect();
    return strips;
}

QRect Around(QPointF p, double r) { return QRectF(p - QPointF(r, r), p + QPointF(r, r)).toAlignedRect(); }

}  // namespace

// The same sky every time: a small linear congruential sequence.
const std::vector<SightLayer::Star>& SightLayer::Stars() {
    static const std::vector<Star> stars = [] {
        std::vector<Star> s;
        std::uint32_t seed = 20261216u;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) / static_cast<double>(1u << 24);
        };
        for (int i = 0; i < 140; ++i) {
            const double angle = next() * 360, across = next(), radius = next() < 0.2 ? 1.4 : 0.8;
            s.push_back({angle, across, radius});
        }
        return s;
    }();
    return stars;
}

void SightLayer::setBand(const Band& band) {
    band_ = band;
    bandPicture_ = QPixmap();
    area_ = AreaOf(band_, sight_);
}

QRect SightLayer::bandBounds() const {
    const double r = band_.outer + 2;
    return (QRectF(band_.centre - QPointF(r, r), band_.centre + QPointF(r, r)) | band_.name).toAlignedRect();
}

QLineF SightLayer::line() const {
    if (sight_.marsDistance <= 0) return {};
    return {sight_.earth, area::AtScreenAngle(sight_.earth, sight_.marsDistance + kPastMars, sight_.directionDeg)};
}

QPointF SightLayer::seenStar() const { return SeenStar(band_, sight_); }

QPointF SightLayer::SeenStar(const Band& band, const Sight& sight) {
    const double r = (band.inner + band.outer) / 2;
    if (band.alongSight) {
        // The far root of |earth + t u - centre| = r, where the line meets it.
        const QPointF u = area::AtScreenAngle({}, 1, sight.directionDeg), d = sight.earth - band.centre;
        const double b = QPointF::dotProduct(d, u), c = QPointF::dotProduct(d, d) - r * r;
        if (b * b - c >= 0 && -b + std::sqrt(b * b - c) > 0) return sight.earth + u * (-b + std::sqrt(b * b - c));
    }
    return area::AtScreenAngle(band.centre, r, sight.directionDeg);
}

QRegion SightLayer::AreaOf(const Band& band, const Sight& s, double unit) {
    if (s.marsDistance <= 0) return {};
    const QPointF tip = area::AtScreenAngle(s.earth, s.marsDistance + kPastMars * unit, s.directionDeg);
    const QPointF star = SeenStar(band, s);
    QRegion r = StripsAlong(QLineF(s.earth, tip), unit) | StripsAlong(QLineF(s.dashFrom, star), unit);
    r += Around(tip, (kArrowLength + 2) * unit);
    r += Around(star, (kMarkRadius + 3) * unit);
    return r;
}

QRegion SightLayer::setSight(const Sight& sight) {
    if (sight.earth == sight_.earth && sight.marsDistance == sight_.marsDistance &&
        sight.directionDeg == sight_.directionDeg && sight.dashFrom == sight_.dashFrom)
        return {};
    const QRegion before = area_;
    sight_ = sight;
    area_ = AreaOf(band_, sight_);
    return before | area_;
}

void SightLayer::PaintBand(QPainter& p, const Band& band, double unit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kStar);
    for (const Star& s : Stars())
        p.drawEllipse(area::AtScreenAngle(band.centre, band.inner + s.across * (band.outer - band.inner), s.angleDeg),
                      s.radius * unit, s.radius * unit);
    p.setPen(kName);
    p.setFont(PixelFont(band.namePixels > 0 ? band.namePixels : std::max(1, static_cast<int>(std::lround(10 * unit)))));
    p.drawText(band.name, Qt::AlignCenter, tr("étoiles très lointaines (pas à l'échelle)"));
    p.restore();
}

void SightLayer::PaintSight(QPainter& p, const Band& band, const Sight& sight, double unit) {
    if (sight.marsDistance <= 0) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The seen star: the direction alone, from the band's centre.
    const QPointF star = SeenStar(band, sight);
    const QPointF dashTo = area::AtScreenAngle(star, kMarkRadius * unit, sight.directionDeg + 180);
    // None where the line of sight already reaches the mark.
    if (QPointF::dotProduct(dashTo - sight.dashFrom, area::AtScreenAngle({}, 1, sight.directionDeg)) > 0) {
        p.setPen(QPen(kLineColour, 1.2 * unit, Qt::DashLine));
        p.drawLine(QLineF(sight.dashFrom, dashTo));
    }
    p.setPen(QPen(kLineColour, 1.5 * unit));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(star, kMarkRadius * unit, kMarkRadius * unit);
    // Earth to Mars, on to the arrowhead.
    const QPointF tip = area::AtScreenAngle(sight.earth, sight.marsDistance + kPastMars * unit, sight.directionDeg);
    const QPointF back = area::AtScreenAngle(tip, kArrowLength * unit, sight.directionDeg + 180);
    p.drawLine(QLineF(sight.earth, back));
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(area::AtScreenAngle(back, kArrowHalfWidth * unit, sight.directionDeg + 90));
    arrow.lineTo(area::AtScreenAngle(back, kArrowHalfWidth * unit, sight.directionDeg - 90));
    arrow.closeSubpath();
    p.fillPath(arrow, kLineColour);
    p.restore();
}

// The band and its name, drawn once and kept as a picture: at the pixels
// the painter puts on its device, so that a screen that shows the area
// enlarged (the window's zone) shows it sharp; on a device that keeps
// shapes, at the device's own ratio as ever.
void SightLayer::paint(QPainter& p, const QRegion& clip) const {
    if (band_.outer > 0) {
        const QRect bounds = bandBounds();
        qreal dpr = p.device()->devicePixelRatioF();
        if (p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster)
            dpr = std::max(dpr, std::abs(p.deviceTransform().m11()));
        if (bandPicture_.isNull() || bandPicture_.devicePixelRatio() != dpr) {
            bandPicture_ = QPixmap((QSizeF(bounds.size()) * dpr).toSize());
            bandPicture_.setDevicePixelRatio(dpr);
            bandPicture_.fill(Qt::transparent);
            QPainter b(&bandPicture_);
            b.translate(-bounds.topLeft());
            PaintBand(b, band_);
        }
        for (const QRect& r : clip & bounds)
            p.drawPixmap(r, bandPicture_, QRectF(QPointF(r.topLeft() - bounds.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    }
    PaintSight(p, band_, sight_);
}
