// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "ReadoutLabel.h"

#include "LabelBackground.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The digits of a usual reading at most: 1234, 1,234, 12,34 or 123,4.
constexpr int kDigits = 4;

bool Whole(qreal v) { return std::abs(v - std::round(v)) < 1e-9; }

}  // namespace

void ReadoutLabel::setReadingForm(const QString& separator, const QString& unit) {
    separator_ = separator;
    usualWidth_ = -1;
    if (unit == unit_) return;
    unit_ = unit;
    pictures_.clear();
    checked_ = false;
    update();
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

// An opaque readout fills its background itself, in the paint that draws
// its reading, instead of in a paint of Qt's before it.
bool ReadoutLabel::event(QEvent* e) {
    if (e->type() == QEvent::Polish || e->type() == QEvent::PaletteChange)
        setAttribute(Qt::WA_OpaquePaintEvent, autoFillBackground() && palette().brush(backgroundRole()).isOpaque());
    return QLabel::event(e);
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

bool ReadoutLabel::unitStandsAlone() const {
    if (checked_ && checkedFont_ == font()) return standsAlone_;
    checked_ = true;
    checkedFont_ = font();
    const QFontMetricsF fm(font());
    const qreal unit = fm.horizontalAdvance(unit_);
    standsAlone_ = !unit_.isEmpty();
    for (QChar d = u'0'; standsAlone_ && d <= u'9'; d = QChar(d.unicode() + 1))
        standsAlone_ = fm.horizontalAdvance(QString(d) + unit_) == fm.horizontalAdvance(d) + unit;
    return standsAlone_;
}

// The unit on the label's background, from offset onwards, as the label
// draws it after a number that ends that far into a pixel. Glyphs fall on
// the same pixels whenever they start the same fraction into one, so a
// picture drawn at the fraction and copied at the whole pixels is what the
// label would draw there.
const QPixmap& ReadoutLabel::unitPicture(qreal offset) {
    const QColor background = palette().color(backgroundRole()), text = palette().color(foregroundRole());
    if (pictureFont_ != font() || pictureBackground_ != background || pictureText_ != text || pictureSize_ != size() ||
        pictureRatio_ != devicePixelRatioF()) {
        pictures_.clear();
        pictureFont_ = font();
        pictureBackground_ = background;
        pictureText_ = text;
        pictureSize_ = size();
        pictureRatio_ = devicePixelRatioF();
    }
    const int key = static_cast<int>(std::lround(offset * 64));
    auto at = pictures_.find(key);
    if (at != pictures_.end()) return *at;
    QPixmap picture(size() * devicePixelRatioF());
    picture.setDevicePixelRatio(devicePixelRatioF());
    picture.fill(background);
    QPainter p(&picture);
    p.setFont(font());
    p.setPen(text);
    p.drawText(QRectF(contentsRect()).adjusted(offset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight,
               unit_);
    return *pictures_.insert(key, picture);
}

void ReadoutLabel::paintEvent(QPaintEvent* event) {
    inPieces_ = false;
    const QString& all = text();
    const bool plain = textFormat() != Qt::RichText && !(textFormat() == Qt::AutoText && Qt::mightBeRichText(all));
    const bool simple = plain && autoFillBackground() && isEnabled() && alignment() == (Qt::AlignLeft | Qt::AlignVCenter) &&
                        layoutDirection() == Qt::LeftToRight && indent() <= 0 && margin() == 0 &&
                        contentsRect() == rect() && Whole(devicePixelRatioF());
    const bool ownBackground = testAttribute(Qt::WA_OpaquePaintEvent) && autoFillBackground();
    if (!simple || !all.endsWith(unit_) || all.size() == unit_.size() || !all[all.size() - unit_.size() - 1].isDigit() ||
        !unitStandsAlone()) {
        if (ownBackground) LabelBackground::Fill(*this, event->region());
        return QLabel::paintEvent(event);
    }
    const QString number = all.chopped(unit_.size());
    QPainter p(this);
    qreal unitAt = digits_.advance(p.font(), p.device(), number);
    const bool looked = unitAt >= 0;
    if (!looked) unitAt = QFontMetricsF(font()).horizontalAdvance(number);
    const qreal whole = std::floor(unitAt);
    if (ownBackground) p.fillRect(QRect(0, 0, static_cast<int>(whole), height()), palette().brush(backgroundRole()));
    p.drawPixmap(QPoint(static_cast<int>(whole), 0), unitPicture(unitAt - whole));
    p.setPen(palette().color(foregroundRole()));
    if (!looked || !digits_.draw(p, contentsRect(), number))
        p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight, number);
    inPieces_ = true;
}
