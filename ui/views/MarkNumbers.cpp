// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "MarkNumbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "AreaGeometry.h"
#include "PixelFont.h"

namespace {

const QColor kNumber(90, 0, 0);
const QColor kLeader(150, 90, 90);
// A cross's arms reach 3 px from its centre; the numbers keep a pixel more
// off, and a space's width off each other, so that two never read as one.
constexpr double kArm = 3, kClear = 1, kApartX = 3, kApartY = 1;
// The distances tried from the point, nearest first: beyond the first, a leader.
constexpr double kDistances[] = {5, 10, 16, 24, 34};

QFont NumberFont(int pixels) { return PixelFont(pixels, true); }

// Rectangles sorted into the cells of a grid over the bounds, each in every
// cell it overlaps, so that a box is tested only against those of the
// cells it covers: the same answer as testing it against all of them, at
// the cost of a few neighbours. A lesson may hold thousands of points, and
// each number tries up to forty places.
class RectGrid {
public:
    explicit RectGrid(const QRectF& bounds)
        : bounds_(bounds), cellW_(std::max(bounds.width() / kCells, 1.0)), cellH_(std::max(bounds.height() / kCells, 1.0)),
          cells_(kCells * kCells) {}
    void add(const QRectF& r) {
        const Span s = spanOf(r);
        for (int y = s.top; y <= s.bottom; ++y)
            for (int x = s.left; x <= s.right; ++x) cells_[y * kCells + x].push_back(r);
    }
    // For a box inside the bounds.
    bool anyIntersects(const QRectF& box) const {
        const Span s = spanOf(box);
        for (int y = s.top; y <= s.bottom; ++y)
            for (int x = s.left; x <= s.right; ++x)
                for (const QRectF& r : cells_[y * kCells + x])
                    if (r.intersects(box)) return true;
        return false;
    }

private:
    static constexpr int kCells = 32;
    struct Span {
        int left, top, right, bottom;
    };
    // The cells a rectangle overlaps; a part outside the bounds counts in
    // the cells of their edge, which only boxes that cannot reach it share.
    Span spanOf(const QRectF& r) const {
        const auto cell = [](double v, double size) {
            return static_cast<int>(std::clamp(std::floor(v / size), 0.0, double{kCells - 1}));
        };
        return {cell(r.left() - bounds_.left(), cellW_), cell(r.top() - bounds_.top(), cellH_),
                cell(r.right() - bounds_.left(), cellW_), cell(r.bottom() - bounds_.top(), cellH_)};
    }

    QRectF bounds_;
    double cellW_, cellH_;
    std::vector<std::vector<QRectF>> cells_;
};

}  // namespace

std::vector<PlacedNumber> PlaceMarkNumbers(const std::vector<orvendel::TraceMark>& marks, QPointF origin,
                                           const QRectF& bounds, const QFont& font) {
    std::vector<PlacedNumber> placed;
    if (marks.empty() || !bounds.isValid()) return placed;
    const QFontMetricsF fm(font);
    std::vector<QPointF> points;
    RectGrid crosses(bounds), numbers(bounds);
    // Points placed at the same offset share one cross.
    std::set<std::pair<std::int32_t, std::int32_t>> offsets;
    QPointF centre;
    for (const orvendel::TraceMark& m : marks) {
        const QPointF p = origin + QPointF(m.offset.dx, m.offset.dy);
        points.push_back(p);
        if (offsets.insert({m.offset.dx, m.offset.dy}).second)
            crosses.add(QRectF(p - QPointF(kArm, kArm), p + QPointF(kArm, kArm)).adjusted(-kClear, -kClear, kClear, kClear));
        centre += p;
    }
    centre /= static_cast<qreal>(points.size());
    const auto clear = [&](const QRectF& box) {
        return bounds.contains(box) && !crosses.anyIntersects(box) && !numbers.anyIntersects(box);
    };
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const QString text = QString::number(marks[i].number);
        const QSizeF size(fm.horizontalAdvance(text), fm.ascent());
        const QPointF p = points[i];
        // Away from the loop's middle first, then turning either way.
        const double away = p == centre ? 315 : area::ScreenAngleOf(centre, p);
        bool done = false;
        for (std::size_t d = 0; d < std::size(kDistances) && !done; ++d)
            for (int turn = 0; turn < 8 && !done; ++turn) {
                // 0, +45, -45, +90...: the whole half-turns are meant. NOLINTNEXTLINE(bugprone-integer-division)
                const double angle = away + 45 * ((turn + 1) / 2) * (turn % 2 ? 1 : -1);
                const QPointF u = area::AtScreenAngle({}, 1, angle);
                // The box beyond the point in that direction, its near side
                // the distance off the cross.
                const QPointF near = area::AtScreenAngle(p, kArm + kDistances[d], angle);
                const QPointF middle = near + QPointF(u.x() * size.width() / 2, u.y() * size.height() / 2);
                const QRectF box(middle - QPointF(size.width() / 2, size.height() / 2), size);
                if (!clear(box)) continue;
                placed.push_back({marks[i].number, p, box, d > 0});
                numbers.add(box.adjusted(-kApartX, -kApartY, kApartX, kApartY));
                done = true;
            }
    }
    return placed;
}

void PaintMarkNumbers(QPainter& p, const std::vector<orvendel::TraceMark>& marks, QPointF origin, const QRectF& bounds,
                      int pixels) {
    if (marks.empty()) return;
    const QFont font = NumberFont(pixels);
    const std::vector<PlacedNumber> placed = PlaceMarkNumbers(marks, origin, bounds, font);
    p.save();
    p.setFont(font);
    for (const PlacedNumber& n : placed) {
        if (n.leader) {
            // From the cross's edge to the nearest point of the number's box.
            const QPointF to(std::clamp(n.point.x(), n.box.left(), n.box.right()), std::clamp(n.point.y(), n.box.top(), n.box.bottom()));
            const QLineF l(n.point, to);
            p.setPen(QPen(kLeader, 0.8));
            p.drawLine(QLineF(l.pointAt(std::min(1.0, (kArm + kClear) / l.length())), to));
        }
        p.setPen(kNumber);
        p.drawText(QPointF(n.box.left(), n.box.bottom()), QString::number(n.number));
    }
    p.restore();
}

std::vector<orvendel::TraceMark> MarksEnlarged(std::vector<orvendel::TraceMark> marks, double zoom) {
    if (zoom == 1) return marks;
    for (orvendel::TraceMark& m : marks)
        m.offset = {static_cast<std::int32_t>(std::lround(m.offset.dx * zoom)),
                    static_cast<std::int32_t>(std::lround(m.offset.dy * zoom))};
    return marks;
}

bool MarkNumbersLayer::setMarks(std::vector<orvendel::TraceMark> marks, QPointF origin, const QRectF& bounds, int pixels) {
    const bool same = origin == origin_ && bounds == bounds_ && pixels == pixels_ && marks.size() == marks_.size() &&
                      std::equal(marks.begin(), marks.end(), marks_.begin(), [](const auto& a, const auto& b) {
                          return a.number == b.number && a.offset.dx == b.offset.dx && a.offset.dy == b.offset.dy;
                      });
    if (same) return false;
    marks_ = std::move(marks);
    origin_ = origin;
    bounds_ = bounds;
    pixels_ = pixels;
    return true;
}

void MarkNumbersLayer::paint(QPainter& p) const {
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    PaintMarkNumbers(p, marks_, origin_, bounds_, pixels_);
    p.restore();
}
