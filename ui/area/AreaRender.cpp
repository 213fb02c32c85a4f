// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The area as the files and the page take it: drawn as shapes on a vector
// device, or grabbed as the screen shows it, and in both Mars in its
// colour. While Mars waits its marker blinks, white every other tenth of a
// second: white on white paper, it would be lost, so the picture draws it
// red over what the area drew, whatever the blink's phase on the screen.
#include <QPainter>

#include "TPaintBox.h"
#include "TShape.h"
#include "Unit1.h"

namespace {

const QColor kRed(255, 0, 0);

}  // namespace

// Only the Earth-centred axes box lies over Mars' marker: it is drawn
// again over the marker.
void TForm1::PaintMarsSteady(QPainter& p, const QRect& source) {
    const QRect mars = Shape2->geometry();
    if (Shape2->brushColor() == kRed || !source.intersects(mars)) return;
    p.save();
    p.translate(-source.topLeft());
    p.setClipRect(mars.intersected(source));
    TShape::PaintCircle(p, mars, kRed, false);
    if (PaintBox1->isVisibleTo(ClientArea_) && PaintBox1->geometry().intersects(mars)) {
        p.translate(PaintBox1->pos());
        PaintBox1Paint(p);
    }
    p.restore();
}

Scene TForm1::OutputScene() {
    return {*Lesson_, ClientArea_->size(),
            [this](QPainter& p, const QRect& source) {
                ClientArea_->render(&p, QPoint(), QRegion(source), QWidget::DrawWindowBackground | QWidget::DrawChildren);
                PaintMarsSteady(p, source);
            },
            [this](const QRect& source) {
                QImage image = ClientArea_->grab(source).toImage();
                QPainter p(&image);
                PaintMarsSteady(p, source);
                return image;
            },
            [this] { return ClientArea_->devicePixelRatioF(); }};
}
