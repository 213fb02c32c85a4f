// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TraceShapes.h"

#include <QPainter>

#include "TraceLayer.h"

void PaintTraceMark(QPainter& p, const AreaViewport& v, orvendel::GeoOffset o) {
    const QPointF at = v.geoAt(QPointF(o.dx, o.dy));
    p.fillPath(TraceLayer::CrossShape(at.x(), at.y()), QColor(255, 0, 0));
}

QRectF TraceMarkArea(const AreaViewport& v, orvendel::GeoOffset o) {
    const QPointF at = v.geoAt(QPointF(o.dx, o.dy));
    return {at - QPointF(4, 4), at + QPointF(4, 4)};
}

void PaintTraceShapes(QPainter& p, const orvendel::TraceRecord& trace, const AreaViewport& v) {
    // One shape a place: a long trace passes many times over the same pixels.
    orvendel::MarkedPlaces drawn;
    trace.Replay([&](const orvendel::TraceMark& m) {
        if (drawn.Insert(m.offset)) PaintTraceMark(p, v, m.offset);
        return true;
    });
}
