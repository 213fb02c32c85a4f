// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "AreaZone.h"

#include <QGraphicsProxyWidget>
#include <algorithm>
#include <cmath>

#include "AreaCanvas.h"

namespace {

// Tab and Maj+Tab go round the area's controls, from the last back to the
// first, as they do in the window at the area's own size: the proxy alone
// stops at the last, the scene having no other item to give the focus to.
class AreaProxy : public QGraphicsProxyWidget {
protected:
    bool focusNextPrevChild(bool next) override {
        QWidget* from = widget() ? widget()->focusWidget() : nullptr;
        if (!from) return QGraphicsProxyWidget::focusNextPrevChild(next);
        const bool moved = QGraphicsProxyWidget::focusNextPrevChild(next);
        if (widget()->focusWidget() != from) return moved;
        for (QWidget* w = from;;) {
            w = next ? w->nextInFocusChain() : w->previousInFocusChain();
            if (w == from) return moved;
            if (widget()->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
    }
};

}  // namespace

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
    // A press on the window's colour round the area leaves the focus where
    // it is, as a press beside the controls does at the area's own size.
    scene_.setStickyFocus(true);
    setScene(&scene_);
    proxy_ = new AreaProxy;
    scene_.addItem(proxy_);
    proxy_->setWidget(area);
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
