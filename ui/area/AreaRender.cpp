// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The area's look as the window lays it out, for the canvas: its colour,
// its shapes and its captions as the described widgets stand, in the
// user's language and face. And the area as the files and the page take
// it: the canvas's list of layers drawn on their device, Mars in its
// colour (while it waits its marker blinks, white every other tenth of a
// second: white on white paper, it would be lost), the numbers of the
// points placed by hand whether or not the screen shows them; or, for a
// picture as the screen shows it, the screen's own pixels.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "AreaCanvas.h"
#include "CaptionLabel.h"
#include "TShape.h"
#include "Unit1.h"

namespace {

AreaLook::Shape ShapeOf(const TShape* s) { return {s->geometry(), s->brushColor(), s->brushClear()}; }

AreaLook::Caption CaptionOf(const QLabel* l) {
    const auto* c = qobject_cast<const CaptionLabel*>(l);
    return {l->geometry(), l->text(), l->font(), c ? c->drawFlags() : int(l->alignment())};
}

}  // namespace

AreaLook TForm1::LookOfArea() const {
    AreaLook look;
    look.background = ClientArea_->palette().color(QPalette::Window);
    look.text = ClientArea_->palette().color(QPalette::WindowText);
    look.orbits = {ShapeOf(Shape5), ShapeOf(Shape4)};
    look.over = {ShapeOf(Shape3), ShapeOf(Shape6), ShapeOf(Shape7), ShapeOf(Shape8), ShapeOf(Shape9)};
    look.earth = Shape1->brushColor();
    look.mars = QColor(255, 0, 0);
    look.earthMarker = Shape1->geometry();
    look.marsMarker = Shape2->geometry();
    for (const QLabel* l : {Label3, Label5, Label6, Label7, Label8, Label9}) look.captions.push_back(CaptionOf(l));
    look.readout = CaptionOf(Label4);
    look.readout.text.clear();  // the lesson's
    look.firstReadout = FirstReadout_;
    look.readoutUnit = Localized(" millions de km");
    for (const QWidget* w : std::initializer_list<const QWidget*>{GroupBox1, BitBtn1, CheckBox1, BitBtn2, BitBtn3, SpeedButton2})
        look.underControls += w->geometry();
    look.axesBoxSize = PaintBox1->size();
    return look;
}

Scene TForm1::OutputScene() {
    return {*Lesson_, ClientArea_->size(),
            [this](QPainter& p, const QRect& source) {
                AtOwnSize([&] {
                    p.save();
                    p.translate(-source.topLeft());
                    Layers().paint(p, QRegion(source), {});
                    p.restore();
                });
            },
            [this](const QRect& source) {
                QImage picture;
                AtOwnSize([&] { picture = ClientArea_->grab(source).toImage(); });
                return picture;
            },
            [this] { return ClientArea_->devicePixelRatioF(); }};
}
