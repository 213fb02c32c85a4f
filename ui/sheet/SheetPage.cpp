// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SheetPage.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Half the stroke, the amount by which ink spreads past its geometry; no pen spreads nothing, and
// a width under 0.1 counts as 0.1, so a hairline still keeps labels off.
double HalfWidth(const QPen& pen) { return pen.style() == Qt::NoPen ? 0 : std::max(pen.widthF(), 0.1) / 2; }

// The distance from c to the nearest and the farthest point of box.
double NearestDistance(QPointF c, const QRectF& box) {
    // Each gap is zero when c lies within the box's span on that axis: c at (0,0) and a box over x
    // 3..5, y −1..1 give dx 3, dy 0, distance 3.
    const double dx = std::max({box.left() - c.x(), 0.0, c.x() - box.right()});
    const double dy = std::max({box.top() - c.y(), 0.0, c.y() - box.bottom()});
    return std::hypot(dx, dy);
}
double FarthestDistance(QPointF c, const QRectF& box) {
    // The farther edge on each axis, taken apart, which together make the box's farthest corner.
    return std::hypot(std::max(std::abs(c.x() - box.left()), std::abs(c.x() - box.right())),
                      std::max(std::abs(c.y() - box.top()), std::abs(c.y() - box.bottom())));
}

// Whether segment ab, widened by w on each side, reaches into box.
bool SegmentMeets(QPointF a, QPointF b, const QRectF& box, double w) {
    // The box grown by w stands for the stroke's width; a segment lying wholly inside crosses no
    // edge, so it is caught here by its ends.
    const QRectF r = box.adjusted(-w, -w, w, w);
    if (r.contains(a) || r.contains(b)) return true;
    const QLineF s(a, b);
    const QLineF edges[] = {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()},
                            {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
    for (const QLineF& e : edges)
        if (s.intersects(e) == QLineF::BoundedIntersection) return true;
    return false;
}

}  // namespace

bool InkMeets(const SheetItem& item, const QRectF& box) {
    const double w = HalfWidth(item.pen);
    switch (item.kind) {
        case SheetItem::Kind::Text:
        // Texts and the plot are judged by their whole box.
        case SheetItem::Kind::Plot: return item.box.intersects(box);
        case SheetItem::Kind::Line:
        case SheetItem::Kind::Polyline:
            for (qsizetype i = 0; i + 1 < item.points.size(); ++i)
                if (SegmentMeets(item.points[i], item.points[i + 1], box, w)) return true;
            // A single point counts as a dot of the pen's width; an empty polygon meets nothing.
            return item.points.size() == 1 && box.adjusted(-w, -w, w, w).contains(item.points[0]);
        case SheetItem::Kind::Circle: {
            const QPointF c = item.box.center();
            const double r = item.box.width() / 2;
            const double nearest = NearestDistance(c, box);
            if (item.brush.style() != Qt::NoBrush) return nearest <= r + w;
            // An outline meets the box only if the box also reaches out past r − w: with r 10 and
            // w 0.5, a box lying wholly within 9.5 of the centre sits in the ring's hole and is
            // clear.
            return nearest <= r + w && FarthestDistance(c, box) >= r - w;
        }
        case SheetItem::Kind::Rect: {
            // A filled rectangle blocks its whole area; an outlined one only its four sides, so
            // texts may sit inside a frame.
            if (item.brush.style() != Qt::NoBrush) return item.box.adjusted(-w, -w, w, w).intersects(box);
            const QRectF& r = item.box;
            return SegmentMeets(r.topLeft(), r.topRight(), box, w) || SegmentMeets(r.topRight(), r.bottomRight(), box, w) ||
                   SegmentMeets(r.bottomRight(), r.bottomLeft(), box, w) || SegmentMeets(r.bottomLeft(), r.topLeft(), box, w);
        }
    }
    return false;
}

bool ClearOfInk(const SheetPage& page, const QRectF& box) {
    // Background items are skipped, so labels may lie on cells, frames and grid lines; underlays
    // are not skipped, so they keep texts off.
    return std::none_of(page.items.begin(), page.items.end(),
                        [&](const SheetItem& item) { return !item.background && InkMeets(item, box); });
}

void PaintSheetPage(QPainter& p, const SheetPage& page) {
    p.save();
    // Smoothed, so that a line thinner than a pixel of a preview stays a
    // line, fainter, rather than a row of dots.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const SheetItem& item : page.items) {
        // The pen is set for texts too, since drawText uses the pen's colour.
        p.setPen(item.pen);
        p.setBrush(item.brush);
        switch (item.kind) {
            case SheetItem::Kind::Text:
                p.setFont(item.font);
                p.drawText(item.box, item.flags, item.text);
                break;
            // value() gives (0,0) rather than reading past the end of a line with fewer than two
            // points.
            case SheetItem::Kind::Line: p.drawLine(item.points.value(0), item.points.value(1)); break;
            case SheetItem::Kind::Polyline: p.drawPolyline(item.points); break;
            case SheetItem::Kind::Circle: p.drawEllipse(item.box); break;
            case SheetItem::Kind::Rect: p.drawRect(item.box); break;
            case SheetItem::Kind::Plot: PaintLongitudePlotRun(p, item.box, item.plot); break;
        }
    }
    // Restores the pen, brush, font and hints, leaving the caller's painter as it was.
    p.restore();
}
