#include "StatusField.h"

#include <QPainter>

namespace {
constexpr int kMargin = 4;
}

StatusField::StatusField(const QString& longest, QWidget* parent) : QWidget(parent) {
    const QFontMetrics fm = fontMetrics();
    size_ = QSize(fm.horizontalAdvance(longest) + 2 * kMargin + 2, fm.height() + 2);
    setFixedSize(size_);
}

void StatusField::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

void StatusField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect().adjusted(kMargin, 0, -kMargin, 0), Qt::AlignLeft | Qt::AlignVCenter, text_);
}
