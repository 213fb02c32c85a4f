// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The views drawn over the described area, each a transparent layer that
// takes no presses: the line of sight in both views, with the band of very
// far stars and the star Mars is seen against, the numbers of the points
// placed by hand, the geocentric view's guides (the Sun seen from Earth,
// Mars today, the axes' names and a scale, the epicycle and Tycho's
// system) and the class's predictions. They follow the lesson, and are off until the user
// turns them on: while off they draw nothing and cost nothing at a tick.
#pragma once

#include <QObject>

#include "Lesson.h"

class GeoGuidesLayer;
class MarkNumbersLayer;
class PredictionsLayer;
class QWidget;
class SightLayer;

class AreaOverlays : public QObject {
    Q_OBJECT

public:
    // The bands of very far stars, in the area's pixels: round the Sun,
    // outside Mars' orbit (150 px) and its marker; round Earth in the
    // geocentric view, outside every mark (251 px and the cross's arm).
    static constexpr double kHelioBandInner = 156, kHelioBandOuter = 162;
    static constexpr double kGeoBandInner = 256, kGeoBandOuter = 262;

    // The layers, made in area in this order: the heliocentric line just
    // under planets (over the orbits, under the planets and the Sun), then
    // the geocentric line, the numbers and the guides just under controls
    // (over the marks, under the buttons and boxes).
    AreaOverlays(const Lesson& lesson, QWidget* area, QWidget* planets, QWidget* controls);

    SightLayer* helioSight() const { return helio_; }
    SightLayer* geoSight() const { return geo_; }
    MarkNumbersLayer* numbers() const { return numbers_; }
    GeoGuidesLayer* guides() const { return guides_; }
    PredictionsLayer* predictions() const { return predictions_; }

    // The direction in which Earth sees Mars, in screen degrees (clockwise):
    // the model's, exact, so that the seen star goes back exactly while Mars
    // is retrograde; the markers' own while they stand where the window's
    // description put them, before the first advance.
    static double SightDirectionDeg(const Lesson& lesson);

private:
    void follow();

    const Lesson& lesson_;
    SightLayer* helio_;
    SightLayer* geo_;
    MarkNumbersLayer* numbers_;
    GeoGuidesLayer* guides_;
    PredictionsLayer* predictions_;
};
