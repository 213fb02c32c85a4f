// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SheetBuilder.h"

#include <QFontMetricsF>
#include <QLineF>
#include <algorithm>
#include <cmath>

#include "AreaGeometry.h"

namespace sheet {

namespace {

// Room kept round every text, so that two never read as one.
constexpr double kTextClear = 1.2;

// Sets the fields shared by every kind of item; each builder fills in the geometry.
SheetItem Shape(SheetItem::Kind kind, const QPen& pen, const QBrush& brush) {
    SheetItem item;
    item.kind = kind;
    item.pen = pen;
    item.brush = brush;
    return item;
}

// Whether the probe segment crosses the ink of item (a line, a polyline,
// a circle's outline or a rectangle's), sampled along it.
bool SegmentCrosses(const SheetItem& item, const SheetItem& probe) {
    // The probe is sampled about every 0.5 units, with at least two steps, and each sample is a
    // 0.4-wide square. A segment of length 10 gives 20 steps, so 21 samples.
    const QLineF l(probe.points[0], probe.points[1]);
    const int steps = std::max(2, static_cast<int>(l.length() / 0.5));
    for (int i = 0; i <= steps; ++i) {
        const QPointF at = l.pointAt(static_cast<double>(i) / steps);
        if (InkMeets(item, QRectF(at - QPointF(0.2, 0.2), QSizeF(0.4, 0.4)))) return true;
    }
    return false;
}

}  // namespace

// The size goes to setPixelSize, and hinting is turned off so that text measures the same wherever
// it is laid out.
QFont Font(int points, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(points);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Flat caps and mitred joins, so lines end exactly at their points.
QPen Pen(const QColor& c, double width, Qt::PenStyle style) {
    QPen pen(c, width, style, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

// Returns the stored item, so a caller can set more fields on it, as ScaleBar does with text.
SheetItem& PageBuilder::line(QPointF a, QPointF b, const QPen& pen) {
    SheetItem item = Shape(SheetItem::Kind::Line, pen, Qt::NoBrush);
    item.points = {a, b};
    page_.items.push_back(item);
    return page_.items.back();
}

SheetItem& PageBuilder::polyline(const QPolygonF& points, const QPen& pen) {
    SheetItem item = Shape(SheetItem::Kind::Polyline, pen, Qt::NoBrush);
    item.points = points;
    page_.items.push_back(item);
    return page_.items.back();
}

SheetItem& PageBuilder::circle(QPointF centre, double radius, const QPen& pen, const QBrush& brush) {
    SheetItem item = Shape(SheetItem::Kind::Circle, pen, brush);
    item.box = QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    page_.items.push_back(item);
    return page_.items.back();
}

SheetItem& PageBuilder::rect(const QRectF& r, const QPen& pen, const QBrush& brush) {
    SheetItem item = Shape(SheetItem::Kind::Rect, pen, brush);
    item.box = r;
    page_.items.push_back(item);
    return page_.items.back();
}

// The head is two 2.2 mm strokes at ±22° from the shaft, drawn back from the tip at b as a single
// polyline.
void PageBuilder::arrow(QPointF a, QPointF b, const QPen& pen) {
    line(a, b, pen);
    const QLineF back(b, a);
    const double head = 2.2 * kMm;
    QLineF l(b, back.pointAt(head / back.length()));
    l.setAngle(back.angle() + 22);
    QLineF r(b, back.pointAt(head / back.length()));
    r.setAngle(back.angle() - 22);
    polyline(QPolygonF{l.p2(), b, r.p2()}, pen);
}

SheetItem& PageBuilder::text(const QRectF& box, const QString& text, const QFont& font, const QColor& colour, int flags) {
    SheetItem item = Shape(SheetItem::Kind::Text, QPen(colour), Qt::NoBrush);
    item.box = box;
    item.text = text;
    item.font = font;
    item.flags = flags;
    page_.items.push_back(item);
    return page_.items.back();
}

// Measures the wrapped text in a box 1e5 tall, then rounds the height up and adds 1. The box
// returned lets the caller place the next item below it.
QRectF PageBuilder::paragraph(QPointF topLeft, double width, const QString& content, const QFont& font, const QColor& colour) {
    const QFontMetricsF fm(font);
    const QRectF used = fm.boundingRect(QRectF(topLeft, QSizeF(width, 1e5)), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, content);
    const QRectF box(topLeft, QSizeF(width, std::ceil(used.height()) + 1));
    text(box, content, font, colour, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop);
    return box;
}

// The width is rounded up and padded by 2, so the text never meets the edge of its box.
QSizeF PageBuilder::SizeOf(const QString& content, const QFont& font) {
    const QFontMetricsF fm(font);
    return {std::ceil(fm.horizontalAdvance(content)) + 2, std::ceil(fm.height())};
}

namespace {

// The distance from p to the nearest point of box.
double DistanceTo(QPointF p, const QRectF& box) {
    // Gives 0 inside the box. For example, p = (0, 0) and a box from (3, 4) to (5, 6) give
    // hypot(3, 4) = 5.
    return std::hypot(std::max({box.left() - p.x(), 0.0, p.x() - box.right()}),
                      std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()}));
}

}  // namespace

// For each distance in order, it tries 48 directions fanning out from preferDeg. The first box
// that stays within bounds, is clear of ink, belongs to its mark, and, if it needs a leader, has a
// leader crossing no other ink, is drawn and returned. If none is found, nothing is added and
// nullopt is returned.
std::optional<QRectF> PageBuilder::label(QPointF anchor, double markRadius, const QString& content, const QFont& font,
                                         const QColor& colour, double preferDeg, const std::vector<double>& distances,
                                         const std::vector<QPointF>& neighbours) {
    const QSizeF size = SizeOf(content, font);
    // A label with a leader is its mark's by the leader; one without, by
    // lying nearer its own mark than any other by 2 mm, and 2 mm off their
    // edges: never level with a neighbour.
    const auto owned = [&](const QRectF& box, bool leadered) {
        if (leadered) return true;
        const double own = DistanceTo(anchor, box);
        for (const QPointF& n : neighbours) {
            if (n == anchor) continue;
            const double other = DistanceTo(n, box);
            // Refused when the box is within 2 mm of another mark's edge, or is not at least 2 mm
            // nearer its own mark.
            if (other - markRadius < 2 * kMm || other < own + 2 * kMm) return false;
        }
        return true;
    };
    for (std::size_t d = 0; d < distances.size(); ++d)
        for (int turn = 0; turn < 48; ++turn) {
            // 0, +7.5, -7.5, +15...: the whole half-turns are meant. NOLINTNEXTLINE(bugprone-integer-division)
            const double angle = preferDeg + 7.5 * ((turn + 1) / 2) * (turn % 2 ? 1 : -1);
            const QPointF u = area::AtScreenAngle({}, 1, angle);
            // The box beyond the mark in that direction, its near side the
            // distance off the mark's edge.
            const QPointF near = area::AtScreenAngle(anchor, markRadius + distances[d], angle);
            // Moving the centre half the box's size along the direction puts its near side about
            // the distance away from the mark's edge.
            const QPointF middle = near + QPointF(u.x() * size.width() / 2, u.y() * size.height() / 2);
            const QRectF box(middle - QPointF(size.width() / 2, size.height() / 2), size);
            // Ink is tested with a margin of kTextClear around the box.
            if (!bounds_.contains(box) || !ClearOfInk(page_, box.adjusted(-kTextClear, -kTextClear, kTextClear, kTextClear)))
                continue;
            // From the mark's edge to the nearest point of the box; near
            // enough, the label reads as the mark's own without a leader.
            const QPointF to(std::clamp(anchor.x(), box.left(), box.right()), std::clamp(anchor.y(), box.top(), box.bottom()));
            const QLineF l(anchor, to);
            // A leader is drawn only for distances over 3 whose gap goes more than 3 beyond the
            // mark's edge.
            const bool leadered = distances[d] > 3 && l.length() > markRadius + 3;
            if (!owned(box, leadered)) continue;
            // At distances up to 3, the text is placed beside the mark without any leader.
            if (distances[d] > 3) {
                if (!leadered) {
                    text(box, content, font, colour, Qt::AlignCenter);
                    return box;
                }
                // Stopping short of both, so that it touches neither the mark nor the text.
                const QPointF from = l.pointAt((markRadius + 0.6) / l.length());
                const QPointF end = l.pointAt(1 - (kTextClear + 0.2) / l.length());
                SheetItem leader = Shape(SheetItem::Kind::Line, Pen(kQuiet, 0.35), Qt::NoBrush);
                leader.points = {from, end};
                // It crosses no ink but its own mark's: tested from a little off the mark.
                SheetItem probe = leader;
                probe.points = {l.pointAt(std::min(0.9, (markRadius + 2.5) / l.length())), end};
                const bool crosses = std::any_of(page_.items.begin(), page_.items.end(), [&](const SheetItem& i) {
                    // The mark's own item is one whose box contains the anchor: a circle, or a
                    // rectangle no wider than the mark.
                    const bool ownMark = i.box.contains(anchor) &&
                                         (i.kind == SheetItem::Kind::Circle ||
                                          (i.kind == SheetItem::Kind::Rect && i.box.width() <= 2 * markRadius + 0.01));
                    if (i.background || i.underlay || ownMark) return false;
                    if (i.kind == SheetItem::Kind::Text) return InkMeets(probe, i.box.adjusted(-0.5, -0.5, 0.5, 0.5));
                    return SegmentCrosses(i, probe);
                });
                if (crosses) continue;
                // The leader goes in before the text, so the two are added together.
                page_.items.push_back(leader);
            }
            text(box, content, font, colour, Qt::AlignCenter);
            return box;
        }
    return std::nullopt;
}

// Places the bold title and the optional lead, and returns a y 4 mm lower, where the content can
// start.
double Header(PageBuilder& b, const QString& title, const QString& lead) {
    const QRectF& r = b.bounds();
    const QFont big = Font(15, true);
    const QSizeF t = PageBuilder::SizeOf(title, big);
    b.text(QRectF(r.topLeft(), QSizeF(r.width(), t.height())), title, big, kText);
    double y = r.top() + t.height() + 3;
    if (!lead.isEmpty()) y = b.paragraph(QPointF(r.left(), y), r.width(), lead, Font(10)).bottom();
    return y + 4 * kMm;
}

// Draws a 5 cm bar with six ticks labelled i × millionKmPerCm, so 7.5 gives labels 0 through 37.5.
// Then it places the unit and the print note, and returns the lowest bottom of all of them.
double ScaleBar(PageBuilder& b, QPointF left, const Worksheet& w, double millionKmPerCm) {
    const double cm = kPointsPerCm, tick = 1.6 * kMm;
    const QPen pen = Pen(kText, 0.8);
    SheetItem& bar = b.line(left, left + QPointF(5 * cm, 0), pen);
    bar.text = QStringLiteral("scale");  // found by its text, as the suites measure it
    const QFont small = Font(8);
    double bottom = left.y(), valuesEnd = left.x();
    for (int i = 0; i <= 5; ++i) {
        const QPointF at = left + QPointF(i * cm, 0);
        b.line(at - QPointF(0, tick), at, pen);
        const QString value = w.scaleNumber(i * millionKmPerCm);
        const QSizeF s = PageBuilder::SizeOf(value, small);
        const QRectF box(QPointF(at.x() - s.width() / 2, at.y() + 1.5), s);
        b.text(box, value, small, kText, Qt::AlignCenter);
        // Every value box has the same bottom, and the last one also sets how far right the values
        // reach.
        bottom = box.bottom();
        valuesEnd = box.right();
    }
    const QFont body = Font(9);
    const QString unit = SheetText::tr("millions de km");
    const QSizeF us = PageBuilder::SizeOf(unit, body);
    // Past the last value, however wide it is (37,5).
    const double unitX = std::max(left.x() + 5 * cm + 3 * kMm, valuesEnd + 1.5 * kMm);
    b.text(QRectF(QPointF(unitX, left.y() - us.height() / 2), us), unit, body, kText);
    const QString note = SheetText::tr("1 cm pour %1 millions de km : imprimer à 100 % (taille réelle, sans ajuster à la page)")
                             .arg(w.scaleNumber(millionKmPerCm));
    const double x = unitX + us.width() + 4 * kMm;
    // The note fills the rest of the width up to the page's right bound, starting just above the
    // ticks.
    const QRectF box = b.paragraph(QPointF(x, left.y() - tick - 2), b.bounds().right() - x, note, Font(9, true));
    return std::max(bottom, box.bottom());
}

// Copies the sample and centres it 3 mm in. A circle or rectangle keeps its width; any other kind
// is drawn as a 5 mm line. The caption starts 7 mm in, and its bottom is returned.
double LegendLine(PageBuilder& b, QPointF topLeft, double width, const SheetItem& sample, const QString& caption) {
    const QFont body = Font(9);
    const double line = PageBuilder::SizeOf(caption, body).height();
    SheetItem s = sample;
    const QPointF centre = topLeft + QPointF(3 * kMm, line / 2);
    if (s.kind == SheetItem::Kind::Circle || s.kind == SheetItem::Kind::Rect) {
        const double r = s.box.width() / 2;
        s.box = QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r));
    } else {
        // A polyline sample becomes a straight line too, keeping only its pen.
        s.kind = SheetItem::Kind::Line;
        s.points = {centre - QPointF(2.5 * kMm, 0), centre + QPointF(2.5 * kMm, 0)};
    }
    b.page().items.push_back(s);
    return b.paragraph(topLeft + QPointF(7 * kMm, 0), width - 7 * kMm, caption, body).bottom();
}

}  // namespace sheet
