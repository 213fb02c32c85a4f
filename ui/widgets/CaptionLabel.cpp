// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "CaptionLabel.h"

#include <QStyle>

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {}

int CaptionLabel::drawFlags() const {
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    return align | (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
}

void CaptionLabel::paintEvent(QPaintEvent*) {}
