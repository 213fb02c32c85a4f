// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The two views of Mars' tilted orbit, each one routine on any painter:
// the sky strip, Mars seen from Earth in ecliptic longitude (growing to the
// left, as on the real sky's chart) and latitude, dot by dot with the
// points' numbers, a loop or a Z; and the two orbits seen obliquely, from
// a few degrees above Earth's plane, Mars' orbit tilted through it. Both
// are drawn from a picture made of the model alone (TiltScene.h).
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "sky.h"
#include "space.h"

class QPainter;

struct TiltPoint {
    double t = 0;  // the model's day, or a TT Julian date for Kepler's
    double longitude = 0;  // ecliptic, degrees, unwrapped along the path
    double latitude = 0;   // degrees
    orvendel::Vec3 earth, mars;  // from the Sun: Earth's orbit of radius 1, or AU
};

struct TiltPicture {
    bool kepler = false;  // Kepler's ellipses, else the main window's circles
    double factor = 1;    // how many times the real inclination
    double node = 0;      // the ascending node's longitude, degrees
    QString when;         // "opposition du 27 juillet 2018"
    std::vector<TiltPoint> path;  // a point a day over the period
    struct Dot {
        TiltPoint at;
        QString label;
        bool byHand;  // a point placed in the main window, with its number
    };
    std::vector<Dot> dots;
    struct Event {
        TiltPoint at;
        orvendel::SkyEventKind kind;  // a station or the opposition
    };
    std::vector<Event> events;
    TiltPoint now;  // the moment shown in both views
    std::vector<orvendel::Vec3> earthOrbit, marsOrbit;  // each whole, for the oblique view
    // Where the oblique view is seen from: the longitude and the height
    // above Earth's plane, degrees.
    double azimuth = 0, elevation = 10;
};

// The oblique view's heights: from 2 to 40 degrees above Earth's plane.
inline constexpr double kLowestElevation = 2, kHighestElevation = 40;

void PaintTiltStrip(QPainter& p, const QRectF& area, const TiltPicture& picture);
void PaintTiltOblique(QPainter& p, const QRectF& area, const TiltPicture& picture);
