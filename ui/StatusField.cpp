// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "StatusField.h"
#include "PixelFont.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr int kMargin = 2;
}

StatusField::StatusField(const QString& longest, QWidget* parent, Width width)
    : QWidget(parent), width_(width), longestLength_(longest.size()) {
    // The window's narrow face, as in the area above, so that every field
    // fits the area's width.
    setFont(PixelFont(11));
    const QFontMetrics fm = fontMetrics();
    size_ = QSize(fm.horizontalAdvance(longest) + 2 * kMargin + 1, fm.height() + 4);
    if (width == Width::Fixed)
        setFixedSize(size_);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize StatusField::minimumSizeHint() const {
    return width_ == Width::Fixed ? size_ : QSize(fontMetrics().horizontalAdvance(QStringLiteral("Cliquez…")), size_.height());
}

// Only the part of the field whose pixels change is repainted: a day or a
// count of days changes in its last digits. Left of where the first glyph
// that differs may have a pixel, the field keeps its pixels.
void StatusField::setText(const QString& text) {
    make_ = nullptr;
    text_ = text;
    if (text_ == shown_) return;
    const qreal same = fits(shown_) && fits(text_) ? glyphs_.sameLeftOf(QFont(font(), this), this, shown_, text_)
                                                   : -std::numeric_limits<qreal>::infinity();
    shown_ = text_;
    const qreal from = kMargin + std::floor(same);
    if (from > 0)
        update(QRect(static_cast<int>(from), 0, width() - static_cast<int>(from), height()));
    else
        update();
}

const QString& StatusField::text() const {
    if (make_) text_ = std::exchange(make_, nullptr)();
    return text_;
}

bool StatusField::fits(const QString& text) const { return width_ == Width::Fixed && text.size() <= longestLength_; }

// A text set for later waits for a paint of the whole field: a paint of a
// part of it draws the text the rest of it shows.
void StatusField::paintEvent(QPaintEvent* event) {
    if (QRegion(rect()).subtracted(event->region()).isEmpty()) shown_ = text();
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect r = rect().adjusted(kMargin, 0, -kMargin, 0);
    // A fixed field is as wide as the longest text it is made for: a text no
    // longer than that is drawn as it is, without the second layout that
    // measuring it for an ellipsis costs at every tick.
    if (fits(shown_) && glyphs_.draw(p, r, shown_)) return;
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
               fits(shown_) ? shown_ : fontMetrics().elidedText(shown_, Qt::ElideRight, r.width()));
}
