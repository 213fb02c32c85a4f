/*
 * Holds one image, paints it unscaled at the top-left corner, and asks for a repaint whenever the
 * image is set or cleared.
 */
#include "TImage.h"

#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void TImage::clearPicture() {
    // Clearing a picture that is already empty asks for no repaint.
    if (picture_.isNull()) return;
    picture_ = QImage();
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), picture_);
}
