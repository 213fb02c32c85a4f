// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "AreaZone.h"

#include <QGraphicsProxyWidget>
#include <algorithm>
#include <cmath>

#include "AreaCanvas.h"

AreaZone::AreaZone(AreaCanvas* area, QWidget* parent) : QGraphicsView(parent), area_(area) {
    setObjectName(QStringLiteral("AreaZone"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The window's colour round the area, as the scroll area shows it.
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);
    // What the area asks to repaint, exactly, mapped through the scale: it
    // draws nothing past the pixels it says changed.
    setOptimizationFlags(QGraphicsView::DontAdjustForAntialiasing);
    setMinimumSize(area->size());
    setScene(&scene_);
    proxy_ = scene_.addWidget(area);
    fit();
}

AreaCanvas* AreaZone::release() {
    area_->hide();
    proxy_->setWidget(nullptr);
    area_->setZoom(1);
    return area_;
}

qreal AreaZone::areaScale() const { return proxy_->scale(); }
QPointF AreaZone::areaOffset() const { return proxy_->pos(); }

qreal AreaZone::ScaleFor(QSizeF room, QSizeF area) {
    return std::max(1.0, std::min(room.width() / area.width(), room.height() / area.height()));
}

void AreaZone::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fit();
}

// The scene is the view's room, in its pixels; the area in its middle, on
// whole pixels of the screen so that its pictures fall on them.
void AreaZone::fit() {
    if (!proxy_->widget()) return;
    const QSizeF room = viewport()->size(), area = area_->size();
    const qreal s = ScaleFor(room, area);
    const qreal dpr = devicePixelRatioF();
    const auto middle = [dpr](qreal free) { return std::round(std::max(0.0, free / 2) * dpr) / dpr; };
    scene_.setSceneRect(QRectF(QPointF(), room));
    proxy_->setScale(s);
    proxy_->setPos(middle(room.width() - area.width() * s), middle(room.height() - area.height() * s));
    area_->setZoom(s);
}
