// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The views drawn over the described area, each a transparent layer that
// takes no presses: the line of sight in both views (with its band of
// stars) and the numbers of the points placed by hand. They follow the
// lesson, and are off until the user turns them on: while off they draw
// nothing and cost nothing at a tick.
#pragma once

#include <QObject>

#include "Lesson.h"

class MarkNumbersLayer;
class QWidget;
class SightLayer;

class AreaOverlays : public QObject {
    Q_OBJECT

public:
    // Where the band of stars lies round the Sun's centre, in the area's
    // pixels: outside Mars' orbit (150 px) and its marker, inside the
    // view's edge.
    static constexpr double kStarsInner = 156, kStarsOuter = 162;
    // How far the geocentric line reaches from the origin: past every mark.
    static constexpr double kGeoReach = 262;

    // The layers, made in area in this order: the heliocentric line just
    // under planets (over the orbits, under the planets and the Sun), then
    // the geocentric line and the numbers just under controls (over the
    // marks, under the buttons and boxes).
    AreaOverlays(const Lesson& lesson, QWidget* area, QWidget* planets, QWidget* controls);

    SightLayer* helioSight() const { return helio_; }
    SightLayer* geoSight() const { return geo_; }
    MarkNumbersLayer* numbers() const { return numbers_; }

private:
    void follow();

    const Lesson& lesson_;
    SightLayer* helio_;
    SightLayer* geo_;
    MarkNumbersLayer* numbers_;
};
