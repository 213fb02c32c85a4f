// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The described area drawn as one canvas: the area's list of layers
// (AreaScene) painted by one widget, which the window's controls lie over
// as real widgets. What stays (the ground, and what lies over the planets:
// the Sun, the legend, the captions) is kept as two pictures made again
// only when the look or the screen's pixel ratio changes; the marks are
// kept as one picture that grows mark by mark. After each change of the
// lesson only the pixels that changed are drawn again, clipped, from the
// ordered list.
#pragma once

#include <QPixmap>

#include "AreaScene.h"
#include "Lesson.h"
#include "TPaintBox.h"

class AreaCanvas : public TPaintBox {
    Q_OBJECT

public:
    explicit AreaCanvas(const Lesson& lesson, QWidget* parent = nullptr);

    const AreaScene& scene() const { return scene_; }
    void setLook(const AreaLook& look);
    // The blink's white phase of Mars, on the screen only.
    void setMarsWhite(bool white);
    // A cross the described window draws by hand, kept with the marks.
    void plotCross(int dx, int dy);
    // The keyboard's prediction cross where it stands, or none.
    void showCross(std::optional<orvendel::GeoOffset> at);
    // The area shown zoom times its size (the window's zone; 1 otherwise):
    // what is kept as pixels is kept at the screen's pixel ratio times
    // zoom, so that the drawing stays sharp.
    void setZoom(qreal zoom);
    qreal zoom() const { return zoom_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void follow(Lesson::Parts parts);
    void makePictures();
    qreal ratio() const { return devicePixelRatioF() * zoom_; }

    AreaScene scene_;
    bool marsWhite_ = false;
    qreal zoom_ = 1;
    QPixmap ground_, over_;
};
