// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TraceLayer.h"

#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

TraceLayer::TraceLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TraceLayer::ensureImage() {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (image_.size() == pixels && image_.devicePixelRatio() == dpr) return;
    crossed_.assign(static_cast<std::size_t>(width()) * static_cast<std::size_t>(std::max(height(), 0)), false);
    QImage fresh(pixels, QImage::Format_ARGB32_Premultiplied);
    fresh.setDevicePixelRatio(dpr);
    fresh.fill(Qt::transparent);
    if (!image_.isNull()) {
        QPainter p(&fresh);
        p.drawImage(QPoint(0, 0), image_);
    }
    image_ = fresh;
}

// The pixels a 2 px pen with square caps covers along the two arms: the
// horizontal arm spans x - 3 .. x + 3 and y - 1 .. y + 1 in the widget's
// coordinates, the vertical one the same turned a quarter. They are filled
// straight into the image, scaled to its pixel ratio, with no painter: a
// mark is plotted at every animation tick.
void TraceLayer::plotCross(int x, int y, Paint paint) {
    ensureImage();
    if (x >= 0 && y >= 0 && x < width() && y < height()) {
        const auto at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x);
        if (crossed_[at]) return;
        crossed_[at] = true;
    }
    const qreal dpr = image_.devicePixelRatio();
    const auto toPixels = [dpr](qreal left, qreal top, qreal w, qreal h) {
        const int x0 = qRound(left * dpr), y0 = qRound(top * dpr);
        return QRect(QPoint(x0, y0), QPoint(qRound((left + w) * dpr) - 1, qRound((top + h) * dpr) - 1));
    };
    const QRgb red = qRgb(255, 0, 0);
    for (const QRect& arm : {toPixels(x - 3, y - 1, 6, 2), toPixels(x - 1, y - 3, 2, 6)}) {
        const QRect r = arm.intersected(image_.rect());
        for (int row = r.top(); row <= r.bottom(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
            std::fill(line + r.left(), line + r.right() + 1, red);
        }
    }
    if (paint == Paint::Now) update(x - 4, y - 4, 9, 9);
}

void TraceLayer::clear() {
    image_.fill(Qt::transparent);
    std::fill(crossed_.begin(), crossed_.end(), false);
    update();
}

void TraceLayer::resizeEvent(QResizeEvent*) { ensureImage(); }

QPainterPath TraceLayer::CrossShape(qreal x, qreal y) {
    QPainterPath cross;
    cross.setFillRule(Qt::WindingFill);
    cross.addRect(x - 3, y - 1, 6, 2);
    cross.addRect(x - 1, y - 3, 2, 6);
    return cross;
}

void TraceLayer::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (p.paintEngine()->type() != QPaintEngine::Raster && vectorSource_) {
        vectorSource_(p);
        return;
    }
    ensureImage();
    // Only the rectangles that need it: most repaints are a mark or a marker wide.
    const qreal dpr = image_.devicePixelRatio();
    for (const QRect& r : event->region())
        p.drawImage(r, image_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}
