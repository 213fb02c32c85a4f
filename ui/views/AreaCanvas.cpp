// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "AreaCanvas.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

AreaCanvas::AreaCanvas(const Lesson& lesson, QWidget* parent) : TPaintBox(parent), scene_(lesson) {
    setObjectName(QStringLiteral("ClientArea"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&lesson, &Lesson::changed, this, [this](Lesson::Parts parts) { follow(parts); });
}

void AreaCanvas::setLook(const AreaLook& look) {
    scene_.setLook(look);
    ground_ = over_ = QPixmap();
    scene_.follow(Lesson::Part::Replaced);
    update();
}

void AreaCanvas::setMarsWhite(bool white) {
    if (white == marsWhite_) return;
    marsWhite_ = white;
    update(scene_.marsRect());
}

void AreaCanvas::setZoom(qreal zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    ground_ = over_ = QPixmap();
    if (scene_.setPixelRatio(ratio())) scene_.follow(Lesson::Part::Trace);
    update();
}

void AreaCanvas::plotCross(int dx, int dy) {
    if (scene_.setPixelRatio(ratio())) scene_.follow(Lesson::Part::Trace);
    update(scene_.plotCross(dx, dy));
}

void AreaCanvas::showCross(std::optional<orvendel::GeoOffset> at) { update(scene_.showCross(at)); }

void AreaCanvas::follow(Lesson::Parts parts) {
    if (scene_.setPixelRatio(ratio())) parts |= Lesson::Part::Trace;
    const QRegion changed = scene_.follow(parts);
    if (scene_.takeGroundChanged()) ground_ = QPixmap();  // made again at the next paint
    if (!changed.isEmpty()) update(changed);
}

void AreaCanvas::changeEvent(QEvent* event) {
    // Another screen, another pixel ratio: the pictures are made again.
    if (event->type() == QEvent::ScreenChangeInternal) {
        ground_ = over_ = QPixmap();
        follow(Lesson::Part::Replaced);
        update();
    }
    TPaintBox::changeEvent(event);
}

// What stays, drawn once at the screen's pixel ratio (times the zoom): the
// ground opaque, what lies over the planets on a transparent picture.
void AreaCanvas::makePictures() {
    const qreal dpr = ratio();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    const QRegion whole(rect());
    ground_ = QPixmap(pixels);
    ground_.setDevicePixelRatio(dpr);
    {
        QPainter p(&ground_);
        scene_.paint(p, AreaScene::Layer::Ground, AreaScene::Layer::Ground, whole, {});
    }
    over_ = QPixmap(pixels);
    over_.setDevicePixelRatio(dpr);
    over_.fill(Qt::transparent);
    QPainter p(&over_);
    scene_.paint(p, AreaScene::Layer::Over, AreaScene::Layer::Over, whole, {});
}

void AreaCanvas::paintEvent(QPaintEvent* event) {
    const qreal dpr = ratio();
    if (ground_.isNull() || ground_.devicePixelRatio() != dpr || ground_.size() != (QSizeF(size()) * dpr).toSize())
        makePictures();
    if (scene_.setPixelRatio(dpr)) scene_.follow(Lesson::Part::Trace);
    const QRegion& clip = event->region();
    QPainter p(this);
    const auto blit = [&](const QPixmap& picture) {
        for (const QRect& r : clip) p.drawPixmap(r, picture, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    };
    const AreaScene::Show show{marsWhite_};
    blit(ground_);
    scene_.paint(p, AreaScene::Layer::HelioSight, AreaScene::Layer::Planets, clip, show);
    blit(over_);
    scene_.paint(p, AreaScene::Layer::Readout, AreaScene::Layer::Cross, clip, show);
}
