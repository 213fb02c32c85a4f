// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TraceShapes.h"

#include <QPainter>
#include <algorithm>
#include <vector>

#include "TraceLayer.h"

void PaintTraceShapes(QPainter& p, const orvendel::TraceRecord& trace, QPointF origin) {
    // One shape a place: a long trace passes many times over the same pixels.
    std::vector<bool> drawn(501 * 501, false);
    p.save();
    p.setPen(Qt::NoPen);
    trace.Replay([&](const orvendel::TraceMark& m) {
        const int dx = std::clamp(m.offset.dx, -250, 250), dy = std::clamp(m.offset.dy, -250, 250);
        auto cell = drawn.begin() + (dy + 250) * 501 + (dx + 250);
        if (*cell) return true;
        *cell = true;
        p.fillPath(TraceLayer::CrossShape(origin.x() + m.offset.dx, origin.y() + m.offset.dy), QColor(255, 0, 0));
        return true;
    });
    p.restore();
}
