// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "ReadoutLabel.h"

#include <algorithm>

namespace {

// The digits of a usual reading at most: 1234, 1,234, 12,34 or 123,4.
constexpr int kDigits = 4;

}  // namespace

void ReadoutLabel::setReadingForm(const QString& separator, const QString& unit) {
    separator_ = separator;
    unit_ = unit;
    usualWidth_ = -1;
}

bool ReadoutLabel::isUsualReading(const QString& text) const {
    if (!text.endsWith(unit_)) return false;
    const QString number = text.chopped(unit_.size());
    const qsizetype separator = number.indexOf(separator_);
    const qsizetype digits = number.size() - (separator < 0 ? 0 : separator_.size());
    if (digits < 1 || digits > kDigits) return false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        if (separator >= 0 && i >= separator && i < separator + separator_.size()) continue;
        if (!number[i].isDigit()) return false;
    }
    return true;
}

// Every digit in every place, so that neither a face whose digits differ in
// width nor a kerning pair between a digit and the separator makes a
// reading wider than the label.
int ReadoutLabel::widestUsualReading() const {
    const QFontMetrics fm = fontMetrics();
    int widest = 0;
    for (QChar d = u'0'; d <= u'9'; d = QChar(d.unicode() + 1)) {
        const QString digits(kDigits, d);
        widest = std::max(widest, fm.horizontalAdvance(digits + unit_));
        for (int at = 1; at < kDigits; ++at)
            widest = std::max(widest, fm.horizontalAdvance(digits.left(at) + separator_ + digits.mid(at) + unit_));
    }
    return widest;
}

void ReadoutLabel::showReading(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    const bool usual = isUsualReading(text);
    const bool fixed = minimumSize() == maximumSize();
    if (usual && fixed && usualWidth_ >= 0 && width() >= usualWidth_ && font() == measuredAt_) return;
    QSize size = sizeHint();
    if (usual) {
        // The label's margins, and a pixel for a measure rounded down.
        const int margins = std::max(0, size.width() - fontMetrics().horizontalAdvance(text));
        usualWidth_ = widestUsualReading() + margins + 1;
        measuredAt_ = font();
        size.setWidth(std::max(size.width(), usualWidth_));
    }
    setFixedSize(size);
}
