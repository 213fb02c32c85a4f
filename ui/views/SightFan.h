// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The fan of lines of sight, the figure of the textbooks: each point placed
// by hand keeps the line along which Earth saw Mars that day, ended on the
// band of very far stars at the star Mars was seen against, with the
// point's number there. Read along the band, the numbers go forward, stop,
// go back between the two stations and go forward again; the span of the
// band between the stations is marked with the arc gone back, in degrees.
// With no point placed by hand, a continuous trace gives a line every
// step's days (the step of "Point suivant"), the last few dozen, the older
// ones lighter.
//
// Fixed stars are infinitely far: the seen star is given by the direction
// alone, at that angle from the band's centre. In the geocentric view the
// band is round Earth, so each line runs from Earth through its cross
// straight to its star. In the heliocentric view each line runs from Earth
// where it stood through Mars where it stood, and a dashed line parallel to
// it, from the Sun at the band's centre, reaches the star, as for today's
// line of sight.
//
// The geometry is a function of the lesson alone; the picture is plain
// geometry in a painter's coordinates, drawn by one routine on any painter
// (the area's layers, the projection, the files); the worksheet sets its
// numbers by the same placement.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QCoreApplication>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "AreaViewport.h"
#include "Lesson.h"
#include "SightLayer.h"

class QPainter;

// One line of the fan.
struct FanLine {
    // The point's number; in a continuous trace, the line's own count of
    // the lines since the trace began, so that it keeps its number.
    std::int64_t number;
    std::int64_t day;
    QPointF earth, mars;  // the markers' centres that day, in the area's pixels
    QPointF seen;         // Mars from Earth, where its cross stands
    double directionDeg;  // the direction Earth saw Mars in, screen degrees (clockwise)
    double weight;        // 1 drawn full; the older lines of a continuous trace lighter
};

// The retrograde motion the fan's days reach over, station to station.
struct FanRetreat {
    long double firstStation, secondStation;  // days
    double fromDeg, toDeg;                    // the directions at them
    double arcDeg;                            // the arc gone back, from the first to the second
};

struct SightFan {
    std::vector<FanLine> lines;  // oldest first
    std::optional<FanRetreat> retreat;
};

// The most lines a fan holds: the newest ones.
inline constexpr int kMostFanLines = 40;
// How light the oldest line of a continuous trace is drawn.
inline constexpr double kOldestFanWeight = 0.25;

// The lesson's fan: its points placed by hand since the last "Effacer", or
// with none, its continuous trace every step's days; empty otherwise.
SightFan SightFanOf(const Lesson& lesson);

// The fan as one view draws it, in the painter's coordinates.
struct FanPicture {
    struct Ray {
        std::int64_t number;
        QPointF from, through;  // Earth, and Mars
        double directionDeg;
        double weight;
    };
    SightLayer::Band band;  // where the lines end, and its name
    bool bandToo = false;   // the band drawn here too: the line of sight, which draws it, is off
    std::vector<Ray> rays;
    std::optional<FanRetreat> retreat;
    QRectF bounds;                  // where the numbers and the arc's text may go
    std::vector<QRectF> keepClear;  // and where they may not (the band's name, a legend)
    QString decimalPoint = QStringLiteral(".");
    double unit = 1;  // the length of one of the area's pixels: strokes, text and marks scale by it
    // On paper: the texts outside the band only, and only where clear says
    // the page has no ink.
    bool outsideOnly = false;
    std::function<bool(const QRectF&)> clear;
};

// The heliocentric view's: helioAt takes a point of the area's
// heliocentric view to the painter's.
FanPicture HelioFanPicture(const SightFan& fan, const std::function<QPointF(QPointF)>& helioAt, const SightLayer::Band& band,
                           const QRectF& bounds, double unit = 1);
// The geocentric view's: Earth at earth, Mars' offsets enlarged zoom times.
FanPicture GeoFanPicture(const SightFan& fan, QPointF earth, double zoom, const SightLayer::Band& band, const QRectF& bounds,
                         double unit = 1);

// Where the texts go. A number stands on its star's ray from the band's
// centre, just outside the band where there is room, else just inside;
// numbers whose stars lie too close for one row stack along their rays,
// so that none covers another and each stays at its star's angle. A
// number that finds no room is left out. The arc's text goes at the arc's
// middle, clear of the numbers.
struct FanText {
    QString text;
    QRectF box;
    double directionDeg;  // the ray it stands on
    double weight;
};
struct FanTexts {
    std::vector<FanText> numbers;  // in the order of the rays
    std::optional<FanText> retreat;
};
FanTexts PlaceFanTexts(const FanPicture& picture, const QFont& numberFont, const QFont& retreatFont);
QString FanRetreatText(const FanRetreat& retreat, const QString& decimalPoint);
QFont FanNumberFont(double unit = 1);
QFont FanRetreatFont(double unit = 1);

void PaintSightFan(QPainter& p, const FanPicture& picture);

// The fan over one of the area's two views, one of the area's layers:
// while the view is off it holds nothing and its lines are not worked out.
class SightFanLayer {
    Q_DECLARE_TR_FUNCTIONS(SightFanLayer)

public:
    enum class View { Helio, Geo };
    // In the area's pixels: what each view's fan may cover.
    static QRect AreaOf(View view);
    explicit SightFanLayer(View view) : view_(view) {}

    // The fan as the lesson now says, in the area's pixels: the pixels
    // whose drawing changed.
    QRegion follow(const Lesson& lesson, const AreaViewport& viewport);
    bool shown() const { return shown_; }
    const FanPicture& picture() const { return picture_; }
    void paint(QPainter& p) const;

private:
    View view_;
    bool shown_ = false;
    FanPicture picture_;
};

// The fan of one view as the viewport shows it: its band, where its
// numbers may go and what they keep clear of.
FanPicture FanPictureOf(const SightFan& fan, const Lesson& lesson, const AreaViewport& viewport, SightFanLayer::View view);
