// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The marks of the geocentric trace. The area's canvas keeps them as
// pixels in one picture, whatever repaints the window goes through, its
// memory fixed however many marks there are; this widget only stands over
// the geocentric view for a screen reader, drawing nothing and letting
// every press through to what lies below.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QWidget>

class TraceLayer : public QWidget {
    Q_OBJECT

public:
    explicit TraceLayer(QWidget* parent = nullptr);

    // A red plus sign drawn with a 2 px pen, arms reaching 2 px from (x, y)
    // in the picture's coordinates (before its pixel ratio), filled
    // straight into it with no painter: a mark is plotted at every tick.
    static void PlotCross(QImage& picture, int x, int y);

    // The shape of one mark centred between pixels at (x, y): what a 2 px
    // square-capped pen covers along the two 4 px arms.
    static QPainterPath CrossShape(qreal x, qreal y);
};
