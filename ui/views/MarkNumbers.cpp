// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "MarkNumbers.h"
#include "PixelFont.h"

#include <QPainter>

void PaintMarkNumbers(QPainter& p, const std::vector<orvendel::TraceMark>& marks, QPointF origin) {
    if (marks.empty()) return;
    p.save();
    p.setFont(PixelFont(10, true));
    p.setPen(QColor(90, 0, 0));
    for (const orvendel::TraceMark& m : marks)
        p.drawText(origin + QPointF(m.offset.dx + 4, m.offset.dy - 3), QString::number(m.number));
    p.restore();
}

MarkNumbersLayer::MarkNumbersLayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAccessibleName(tr("Numéros des points"));
    setAccessibleDescription(tr("Le numéro de chaque point placé, à côté de sa croix"));
}

void MarkNumbersLayer::setMarks(std::vector<orvendel::TraceMark> marks, QPointF origin) {
    const bool same = origin == origin_ && marks.size() == marks_.size() &&
                      std::equal(marks.begin(), marks.end(), marks_.begin(), [](const auto& a, const auto& b) {
                          return a.number == b.number && a.offset.dx == b.offset.dx && a.offset.dy == b.offset.dy;
                      });
    if (same) return;
    marks_ = std::move(marks);
    origin_ = origin;
    update();
}

void MarkNumbersLayer::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    PaintMarkNumbers(p, marks_, origin_);
}
