// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The class's predictions in the geocentric view: a hollow blue circle
// where the class expects the next cross, numbered as the point it is for;
// once the point is placed, a line from the prediction to its cross, and
// beside the latest one how far off it was, in millions of km and in
// degrees of direction seen from Earth; in the view's bottom left corner,
// the tally of all of them. The screen's layer, the files, the
// paper and the projection draw them through the same routine.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "AreaViewport.h"
#include "Lesson.h"
#include "predictions.h"

struct PredictionScene {
    std::optional<orvendel::Prediction> pending;     // waiting for its point
    std::vector<orvendel::PredictionCheck> checks;   // oldest first
    QPointF origin;  // Earth, where offset (0, 0) falls
    QRectF view;
    double zoom = 1;
    QString decimalPoint = QStringLiteral(",");
    bool belowTaken = false;  // the axes' note takes the view's bottom left
    int textPixels = 10;      // the texts' size, larger on a projection
    bool numberEach = false;  // every circle its number, not only the latest and the one waiting
};
// The predictions of lesson, for the view with origin in view.
PredictionScene PredictionSceneOf(const Lesson& lesson, QPointF origin, const QRectF& view, double zoom = 1);
// As the viewport shows them, above the far stars' name where the line of
// sight shows the band.
PredictionScene PredictionSceneOf(const Lesson& lesson, const AreaViewport& viewport);

// How far a check was off, as the picture and the status bar say it:
// "12 millions de km, 4,2°".
QString PredictionErrorText(const orvendel::PredictionCheck& check, const QString& decimalPoint);

void PaintPredictions(QPainter& p, const PredictionScene& scene);
// Where the predictions may have pixels.
QRectF PredictionsArea(const PredictionScene& scene);

// The area's layer of the predictions, while the class predicts.
class PredictionsLayer {
public:
    // False when nothing changed.
    bool setScene(PredictionScene scene);
    void paint(QPainter& p) const { PaintPredictions(p, scene_); }

private:
    PredictionScene scene_;
};
