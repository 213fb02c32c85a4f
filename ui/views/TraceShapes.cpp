// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TraceShapes.h"

#include <QPainter>

#include "TraceLayer.h"

void PaintTraceShapes(QPainter& p, const orvendel::TraceRecord& trace, QPointF origin) {
    // One shape a place: a long trace passes many times over the same pixels.
    orvendel::MarkedPlaces drawn;
    p.save();
    p.setPen(Qt::NoPen);
    trace.Replay([&](const orvendel::TraceMark& m) {
        if (!drawn.Insert(m.offset)) return true;
        p.fillPath(TraceLayer::CrossShape(origin.x() + m.offset.dx, origin.y() + m.offset.dy), QColor(255, 0, 0));
        return true;
    });
    p.restore();
}
