// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The marks of the geocentric trace: a transparent image over the view that
// keeps every mark plotted until it is cleared, whatever repaints the window
// goes through. It keeps pixels only, so its memory does not grow with the
// number of marks, and it lets mouse presses through to what lies below.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <functional>
#include <vector>
#include <QWidget>

class TraceLayer : public QWidget {
    Q_OBJECT

public:
    explicit TraceLayer(QWidget* parent = nullptr);

    // A red plus sign drawn with a 2 px pen, arms reaching 2 px from (x, y)
    // in this widget's coordinates.
    // Now: repaints the mark's few pixels. Later: leaves the repaint to
    // one update() after many marks, which would otherwise each add a
    // rectangle to the region to repaint.
    // A cross where one already stands changes no pixel and is passed
    // over: a trace of ten million days, replayed, marks the same few
    // hundred thousand places over and over.
    enum class Paint { Now, Later };
    void plotCross(int x, int y, Paint paint = Paint::Now);
    void clear();

    // Drawn onto a vector device (a PDF, an SVG, paper), the marks come from
    // this instead of the image: each drawn as the shape it is, sharp at any
    // zoom. It draws in this layer's coordinates.
    void setVectorSource(std::function<void(QPainter&)> source) { vectorSource_ = std::move(source); }

    // The shape of one mark centred between pixels at (x, y): what a 2 px
    // square-capped pen covers along the two 4 px arms.
    static QPainterPath CrossShape(qreal x, qreal y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the image match the widget's size at the screen's pixel ratio,
    // keeping the marks when only the ratio stays the same.
    void ensureImage();

    QImage image_;
    // The places, in this widget's coordinates, where a cross stands since
    // the last clear or resize: one bit each.
    std::vector<bool> crossed_;
    std::function<void(QPainter&)> vectorSource_;
};
