// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What a worksheet holds, computed from the lesson alone: which sheet (the
// pupil's or the answer key), the numbered positions of Earth and Mars,
// the scales they are drawn at, and the figures of the answer key. Page 1's
// scale is a round number of millions of km a centimetre, the largest at
// which Mars' orbit fits the page, so that a pupil measures in centimetres
// and converts with one multiplication. Page 2, Mars seen from Earth, has a
// scale of its own, larger, so that the loop is drawn large enough to be
// built and read: at least 6 cm across where the page has room, on a frame
// graduated in millions of km.
#pragma once

#include <QSizeF>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "Lesson.h"
#include "predictions.h"
#include "sheet_positions.h"

enum class SheetKind { Pupil, AnswerKey };
enum class SheetSource { HandPoints, EvenSteps };

// What the teacher chooses in the print and PDF dialogs. The points placed
// by hand are used when there are some; else the even steps.
struct SheetChoice {
    SheetKind kind = SheetKind::Pupil;
    SheetSource source = SheetSource::HandPoints;
    int step = orvendel::kSheetDefaultStep;
};

// Page 1's scales, largest first: 1 cm of paper for so many millions of km.
inline constexpr double kSheetScales[] = {30, 40, 50};
// Page 2's, largest first, and how wide its drawing of Mars' positions seen
// from Earth is to be at least, where the page holds it with Earth.
inline constexpr double kGeoSheetScales[] = {5, 7.5, 10, 15, 20, 25, 30, 40, 50};
inline constexpr double kLeastLoopCm = 6;
inline constexpr double kPointsPerCm = 72 / 2.54;
inline constexpr double kPointsPerMm = 72 / 25.4;
// The A4 page, in points.
inline constexpr QSizeF kA4Points{210 * kPointsPerMm, 297 * kPointsPerMm};
// Room on a page: its margins, and what the headers, legends and the scale
// bar take above and below the two drawings.
inline constexpr double kSheetMargin = 15 * kPointsPerMm;
inline constexpr double kLabelRoom = 12 * kPointsPerMm;      // beyond Mars' orbit, each side
inline constexpr double kPlaneReserve = 80 * kPointsPerMm;   // page 1 but its drawing
inline constexpr double kFrameMargin = 7 * kPointsPerMm;     // inside the frame, round the farthest point
inline constexpr double kFrameReserve = 95 * kPointsPerMm;   // page 2 but its frame
inline constexpr double kFrameScaleRoom = 10 * kPointsPerMm; // the graduations' values, left of and under the frame

// One position as the answer key gives it.
struct SheetRow {
    std::int64_t number, day;
    std::int64_t placed;               // its number on the screen, if placed by hand
    orvendel::PlanePoint earth, mars;  // from the Sun, in the views' pixels
    orvendel::PlanePoint seen;         // Mars from Earth
    double distancePixels;             // exact, from the angles
    double directionDeg;               // clockwise from x, as the planets turn
    QString readout;                   // what the window's readout shows that day
};

struct Worksheet {
    SheetKind kind = SheetKind::Pupil;
    bool byHand = false;               // the points placed by hand, not even steps
    std::int32_t step = 0;             // days between positions, when even
    std::int64_t placedCount = 0;      // the points placed by hand, if those are the positions
    std::vector<SheetRow> rows;
    long double opposition = 0;        // the opposition the sheet is about
    long double firstStation = 0, secondStation = 0;  // its retrograde span
    double arcDeg = 0;                 // the angle Mars goes back through, station to station
    QSizeF page = kA4Points;           // in points
    double millionKmPerCm = 30;        // page 1
    double geoMillionKmPerCm = 30;     // page 2
    bool earthInFrame = true;          // page 2 holds Earth, else only Mars' positions
    QString date;                      // the day it is printed
    std::int64_t lessonDay = 0;
    // The class's predictions of the points placed by hand, checked, when
    // those points are the sheet's positions; the answer key lists them.
    std::vector<orvendel::PredictionCheck> predictions;
    std::string decimalSeparator = ".";
    // The answer key's first page draws the lines of sight, numbered on a
    // band of far stars, as the lesson shows them.
    bool sightFan = false;

    // One pixel of the views on paper, in points, on page 1 and on page 2,
    // and a length in millions of km on page 1.
    double pointsPerPixel() const;
    double geoPointsPerPixel() const;
    double pointsOfMillionKm(double mkm) const { return mkm / millionKmPerCm * kPointsPerCm; }
    QString number(double v, int decimals) const;
    // A scale's millions of km, with its decimal where it has one (7,5).
    QString scaleNumber(double millionKm) const;
};

// The sheet of lesson for choice on a page of the size given (points).
Worksheet WorksheetOf(const Lesson& lesson, const SheetChoice& choice, QSizeF page = kA4Points);
// The same from positions, as the lesson's would give them.
Worksheet WorksheetFrom(const orvendel::SheetPositions& positions, SheetKind kind, QSizeF page);

// The largest scale at which page 1's drawing fits page.
double SheetScaleFor(QSizeF page);
// Page 2's scale for these rows: the largest at which its frame, Earth in
// it, fits page with Mars' positions at least kLeastLoopCm across; where
// none does, the largest at which the positions alone fit, Earth left out
// (second, false).
std::pair<double, bool> GeoSheetScaleFor(const std::vector<SheetRow>& rows, QSizeF page);
// Page 2's frame at scale, in points from Earth (y downwards as on the
// page), round the positions and Earth when withEarth.
QRectF GeoFrameOf(const std::vector<SheetRow>& rows, double pointsPerPixel, bool withEarth);
