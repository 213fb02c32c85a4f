// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "LabelPlacer.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

// Labels closer than this read as one: side by side on a line, as one
// phrase ("1 mars station 1 avr.") unless a wide gap parts them; one
// above the other, as two lines.
constexpr double kSpacing = 2, kSideSpacing = 7;

}  // namespace

bool LabelPlacer::free(const QRectF& r) const {
    if (!bounds_.contains(r)) return false;
    const QRectF padded = r.adjusted(-kSpacing, -kSpacing, kSpacing, kSpacing);
    const QRectF apart = r.adjusted(-kSideSpacing, -kSpacing, kSideSpacing, kSpacing);
    return std::none_of(taken_.begin(), taken_.end(), [&](const QRectF& t) { return t.intersects(padded); }) &&
           std::none_of(labels_.begin(), labels_.end(), [&](const QRectF& t) { return t.intersects(apart); });
}

QRectF LabelPlacer::place(const QFont& font, const QString& text, QPointF at, double gap, std::initializer_list<Where> where) {
    const QFontMetricsF m(font);
    const QSizeF size(m.horizontalAdvance(text) + 2, m.height());
    for (Where w : where) {
        QPointF centre = at;
        switch (w) {
            case Above: centre += QPointF(0, -gap - size.height() / 2); break;
            case Below: centre += QPointF(0, gap + size.height() / 2); break;
            case AboveFar: centre += QPointF(0, -gap - size.height() * 1.5 - kSpacing); break;
            case BelowFar: centre += QPointF(0, gap + size.height() * 1.5 + kSpacing); break;
            case Left: centre += QPointF(-gap - size.width() / 2, 0); break;
            case Right: centre += QPointF(gap + size.width() / 2, 0); break;
            case Centred: break;
        }
        const QRectF r(centre - QPointF(size.width() / 2, size.height() / 2), size);
        if (free(r)) {
            labels_.push_back(r);
            return r;
        }
    }
    return {};
}

QRectF LabelPlacer::placeNear(const QFont& font, const QString& text, QPointF at, double gap, int rings) {
    const QFontMetricsF m(font);
    const QSizeF size(m.horizontalAdvance(text) + 2, m.height());
    const double w = size.width() / 2, h = size.height() / 2;
    const double out[] = {0, 14, 28, 44, 62};
    for (int ring = 0; ring < std::clamp(rings, 1, 5); ++ring) {
        const double d = gap + out[ring];
        // Centres on a ring round the point, the label's near edge d away.
        const QPointF centres[] = {{0, -d - h}, {0, d + h}, {d + w, 0}, {-d - w, 0},
                                   {d + w, -d - h}, {-d - w, -d - h}, {d + w, d + h}, {-d - w, d + h}};
        for (const QPointF& c : centres) {
            const QRectF r(at + c - QPointF(w, h), size);
            if (free(r)) {
                labels_.push_back(r);
                return r;
            }
        }
    }
    return {};
}
