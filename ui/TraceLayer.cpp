/*
 * Keeps the plotted red crosses in an off-screen image matching the widget's pixels and copies it
 * to the screen on repaint. Mouse presses pass through to what lies below. plotCross draws into
 * the image and repaints only its own square; clear empties the image.
 */
#include "TraceLayer.h"

#include <QPaintEvent>
#include <QPainter>

TraceLayer::TraceLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TraceLayer::ensureImage() {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (image_.size() == pixels && image_.devicePixelRatio() == dpr) return;
    QImage fresh(pixels, QImage::Format_ARGB32_Premultiplied);
    fresh.setDevicePixelRatio(dpr);
    fresh.fill(Qt::transparent);
    // A resize keeps the marks already plotted, anchored at the top-left; a smaller image crops
    // them.
    if (!image_.isNull()) {
        QPainter p(&fresh);
        p.drawImage(QPoint(0, 0), image_);
    }
    image_ = fresh;
}

void TraceLayer::plotCross(int x, int y) {
    ensureImage();
    {
        QPainter p(&image_);
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(x - 2, y, x + 2, y);
        p.drawLine(x, y - 2, x, y + 2);
    }
    // The square from x - 4 to x + 4 holds the cross's arms, x - 2 to x + 2, with room for the
    // ends of the 2 px pen.
    update(x - 4, y - 4, 9, 9);
}

void TraceLayer::clear() {
    image_.fill(Qt::transparent);
    update();
}

void TraceLayer::resizeEvent(QResizeEvent*) { ensureImage(); }

void TraceLayer::paintEvent(QPaintEvent* event) {
    ensureImage();
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), image_);
}
