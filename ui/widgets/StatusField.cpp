// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "StatusField.h"
#include "PixelFont.h"

#include <QPainter>
#include <algorithm>

namespace {
constexpr int kMargin = 2;
}

StatusField::StatusField(const QString& longest, QWidget* parent, Width width) : QWidget(parent), width_(width) {
    // The window's narrow face, as in the area above, so that every field
    // fits the area's width.
    setFont(PixelFont(11));
    const QFontMetrics fm = fontMetrics();
    size_ = QSize(fm.horizontalAdvance(longest) + 2 * kMargin + 1, fm.lineSpacing() + 4);
    if (width == Width::Fixed)
        setFixedSize(size_);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize StatusField::minimumSizeHint() const {
    return width_ == Width::Fixed ? size_ : QSize(fontMetrics().horizontalAdvance(QStringLiteral("Cliquez…")), size_.height());
}

void StatusField::setText(const QString& text, Paint paint) {
    text_ = text;
    if (paint == Paint::Later || text_ == shown_) return;
    // Repainted as far as the words shown and the new ones reach: a wide
    // field with a short text changing at every step sends the screen only
    // that text's pixels. With the whole field repainted instead, the other
    // planets' window animating cost 1.10 [1.03-1.33] and 1.43 [0.55-2.00]
    // times as much, program + X server, in two runs where the build against
    // itself gave 1.15 [0.80-1.28] and 1.11 [0.78-1.46]; the X server's
    // share 2.0 % of a core against 1.4-1.7 % in both (process_bench
    // --planets, 5 and 6 interleaved rounds of 8 s).
    const QFontMetrics fm = fontMetrics();
    const int reach = std::max(fm.horizontalAdvance(shown_), fm.horizontalAdvance(text_)) + 2 * kMargin + 2;
    shown_ = text_;
    update(QRect(0, 0, std::min(width(), reach), height()));
}

void StatusField::paintEvent(QPaintEvent*) {
    shown_ = text_;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QRect r = rect().adjusted(kMargin, 0, -kMargin, 0);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(shown_, Qt::ElideRight, r.width()));
}
