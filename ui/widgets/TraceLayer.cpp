// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TraceLayer.h"

#include <algorithm>

TraceLayer::TraceLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

// The pixels a 2 px pen with square caps covers along the two arms: the
// horizontal arm spans x - 3 .. x + 3 and y - 1 .. y + 1, the vertical one
// the same turned a quarter, scaled to the picture's pixel ratio.
void TraceLayer::PlotCross(QImage& picture, int x, int y) {
    const qreal dpr = picture.devicePixelRatio();
    const auto toPixels = [dpr](qreal left, qreal top, qreal w, qreal h) {
        const int x0 = qRound(left * dpr), y0 = qRound(top * dpr);
        return QRect(QPoint(x0, y0), QPoint(qRound((left + w) * dpr) - 1, qRound((top + h) * dpr) - 1));
    };
    const QRgb red = qRgb(255, 0, 0);
    for (const QRect& arm : {toPixels(x - 3, y - 1, 6, 2), toPixels(x - 1, y - 3, 2, 6)}) {
        const QRect r = arm.intersected(picture.rect());
        for (int row = r.top(); row <= r.bottom(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
            std::fill(line + r.left(), line + r.right() + 1, red);
        }
    }
}

QPainterPath TraceLayer::CrossShape(qreal x, qreal y) {
    QPainterPath cross;
    cross.setFillRule(Qt::WindingFill);
    cross.addRect(x - 3, y - 1, 6, 2);
    cross.addRect(x - 1, y - 3, 2, 6);
    return cross;
}
