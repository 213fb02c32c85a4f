// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SightLayer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

const QColor kStar(70, 70, 95);

}  // namespace

SightLayer::SightLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void SightLayer::setStarBand(QPointF centre, qreal inner, qreal outer) {
    centre_ = centre;
    inner_ = inner;
    outer_ = outer;
    stars_ = QPixmap();
    update();
}

// The same pattern every time: a small linear congruential sequence, so the
// class sees the same sky on every run.
void SightLayer::drawStars() {
    const qreal dpr = devicePixelRatioF();
    stars_ = QPixmap((QSizeF(size()) * dpr).toSize());
    stars_.setDevicePixelRatio(dpr);
    stars_.fill(Qt::transparent);
    QPainter p(&stars_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kStar);
    std::uint32_t seed = 20261216u;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / static_cast<double>(1u << 24);
    };
    for (int i = 0; i < 140; ++i) {
        const double a = next() * 2 * M_PI;
        const double r = inner_ + next() * (outer_ - inner_);
        const double size = next() < 0.2 ? 1.4 : 0.8;
        p.drawEllipse(centre_ + QPointF(std::cos(a), std::sin(a)) * r, size, size);
    }
}

// The pixels the line may cover, in strips along it: its bounding box would
// be most of the view for a diagonal line. Each strip is a piece of the
// line, with room for the smooth pen and, at the end, the ring.
QRegion SightLayer::stripsOf(const QLineF& l) const {
    if (l.isNull()) return {};
    constexpr qreal kPiece = 24, kPen = 3, kRing = 6;
    const int pieces = std::max(1, static_cast<int>(std::ceil(l.length() / kPiece)));
    QRegion strips;
    for (int i = 0; i < pieces; ++i)
        strips += QRectF(l.pointAt(qreal(i) / pieces), l.pointAt(qreal(i + 1) / pieces))
                      .normalized()
                      .adjusted(-kPen, -kPen, kPen, kPen)
                      .toAlignedRect();
    strips += QRectF(l.p2() - QPointF(kRing, kRing), l.p2() + QPointF(kRing, kRing)).toAlignedRect();
    return strips;
}

void SightLayer::setLine(const QLineF& line) {
    if (line == line_) return;
    const QRegion before = stripsOf(line_);
    line_ = line;
    update(before | stripsOf(line_));
}

void SightLayer::paintEvent(QPaintEvent* event) {
    QPainter p(this);  // clipped to the repaint's region
    if (outer_ > 0) {
        if (stars_.isNull() || stars_.devicePixelRatio() != devicePixelRatioF()) drawStars();
        for (const QRect& r : event->region()) p.drawPixmap(r, stars_, QRectF(QPointF(r.topLeft()) * stars_.devicePixelRatio(), QSizeF(r.size()) * stars_.devicePixelRatio()));
    }
    if (line_.isNull()) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kLineColour, 1.5));
    p.drawLine(line_);
    if (outer_ > 0) {  // where the line meets the stars
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(line_.p2(), 3.5, 3.5);
    }
}

QPointF ExitPoint(QPointF from, QPointF through, QPointF centre, qreal r) {
    const QPointF d = through - from;
    const qreal len2 = QPointF::dotProduct(d, d);
    if (len2 == 0) return through;
    // |from + s d - centre| = r, the root with s > 0.
    const QPointF f = from - centre;
    const qreal b = QPointF::dotProduct(f, d), c = QPointF::dotProduct(f, f) - r * r;
    const qreal s = (-b + std::sqrt(std::max<qreal>(0, b * b - len2 * c))) / len2;
    return from + d * s;
}
