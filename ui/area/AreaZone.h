// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// "Zone à la taille de la fenêtre": the area, drawing and controls
// together, scaled to the room the window gives it, by
// s = min(W / 908, H / 622) and never below 1, centred on the window's
// colour. The area's canvas, with every control on it, is embedded whole
// in a graphics view through a proxy, and the proxy is scaled.
//
// Why a proxy rather than a canvas that paints with a scale and controls
// placed and sized by it: through the proxy Qt maps every press, drag,
// wheel turn, key, focus change and tool tip through one transform, and
// the buttons, the slider and the check box are painted through the
// painter's scale exactly as they are drawn at scale 1. Controls resized
// by hand would be drawn by the style at another size (its indicators,
// grooves and frames do not grow with them), and every place that reads a
// control's geometry in the area's pixels (the markers the lesson moves,
// the presses that predict a point, the captions the canvas paints)
// would have to learn the scale. Here the area keeps its own pixels; only
// what the canvas keeps as pictures is made at the scale, so that the
// drawing stays sharp, and a tick's repaint is mapped through the scale.
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>

class AreaCanvas;
class QGraphicsProxyWidget;

class AreaZone : public QGraphicsView {
public:
    // Takes area, which must have no parent, and shows it scaled.
    explicit AreaZone(AreaCanvas* area, QWidget* parent = nullptr);
    // Gives the area back, out of the view, with no parent, at zoom 1.
    AreaCanvas* release();

    // The scale and where the area's top-left stands in the view.
    qreal areaScale() const;
    QPointF areaOffset() const;
    // The scale of an area of size area in a room of size room.
    static qreal ScaleFor(QSizeF room, QSizeF area);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QGraphicsScene scene_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    AreaCanvas* area_;
};
