// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TImage.h"

TImage::TImage(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }

void TImage::setPicture(const QImage& picture) {
    if (picture.isNull()) return clearPicture();
    picture_ = picture;
}

void TImage::clearPicture() {
    if (picture_.isNull()) return;
    picture_ = QImage();
}

