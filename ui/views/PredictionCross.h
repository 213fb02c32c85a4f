// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The keyboard's way to make a prediction. While the class predicts (the
// exercise on, Mars waiting to be placed in manual mode) the arrow keys
// show a cross in the geocentric view and move it one of the area's pixels
// a press: from the prediction already made for the point Mars waits to
// place, else from the last point placed, else from Mars as it stands. Entrée
// records the prediction where the cross stands, as a press there would;
// Échap takes the cross away. A prediction recorded by any means, or the
// wait ended, hides it. The main window and the projection show the same
// cross, each at its own scale; it is not part of the lesson, nor undone.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <optional>

#include "Lesson.h"

class QPainter;

class PredictionCross : public QObject {
    Q_OBJECT

public:
    explicit PredictionCross(const Lesson& lesson, QObject* parent = nullptr);

    // Whether the arrow keys move it now.
    bool available() const;
    bool shown() const { return at_.has_value(); }
    // Where it stands, from Earth in the area's pixels; where it would start
    // while it is not shown.
    orvendel::GeoOffset at() const { return at_.value_or(startAt()); }
    orvendel::GeoOffset startAt() const;
    // Shown if it was not, and moved by (dx, dy); within the view.
    void move(int dx, int dy);
    // Where it stood, and it hidden; nothing when it was not shown.
    std::optional<orvendel::GeoOffset> take();
    void hide();

signals:
    // Shown, moved or hidden.
    void changed();

private:
    void follow(Lesson::Parts parts);

    const Lesson& lesson_;
    std::optional<orvendel::GeoOffset> at_;
};

// The cross at centre, scale times its size on the area: a ring the size
// of a prediction's and four arms out of it, in the predictions' blue
// edged with white, 28 of the area's pixels across.
void PaintPredictionCross(QPainter& p, QPointF centre, double scale = 1);
// The pixels it may cover.
QRectF PredictionCrossArea(QPointF centre, double scale = 1);
