// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The described area as one ordered list of layers, each drawn by one
// routine on any painter from the lesson and the area's look: the window's
// canvas, the files and the paper draw the same list. Bottom first:
// - the ground: the window's colour, the geocentric axes, the two orbits
//   (Kepler's ellipses for a lesson on them);
// - the line of sight in the heliocentric view, then the lines of sight
//   of the points (the fan), under the planets;
// - the planets' markers, where the lesson puts them, Mars white in its
//   blink's white phase on the screen only;
// - what lies over them: the Sun, Earth at the geocentric origin, the
//   legend and the captions;
// - the distance readout;
// - the snapshot "Copier" keeps;
// - the marks of the trace;
// - the geocentric line of sight and the fan, the points' numbers, the guides and the
//   class's predictions, each when the user asks for it;
// - the axes that travel with Earth, when shown;
// - the keyboard's prediction cross, on the screen only, while it is shown.
// The scene follows the lesson: after each change it brings every layer's
// state up to date and says which of the area's pixels must be drawn
// again, so that a tick redraws only what moved. The marks are written
// into one picture as they are made; a lesson replaced or taken back has
// them written again from the trace's record.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <optional>
#include <utility>

#include "AreaLook.h"
#include "AreaViewport.h"
#include "GeoGuides.h"
#include "Lesson.h"
#include "MarkNumbers.h"
#include "PredictionMarks.h"
#include "SightFan.h"
#include "SightLayer.h"
#include "trace_record.h"

class AreaScene {
public:
    enum class Layer {
        Ground,
        HelioSight,
        HelioFan,
        Planets,
        Over,
        Readout,
        Snapshot,
        Marks,
        GeoSight,
        GeoFan,
        Numbers,
        Guides,
        Predictions,
        AxesBox,
        Cross,
    };
    static constexpr int kLayers = static_cast<int>(Layer::Cross) + 1;

    // How the list is drawn: for the screen, Mars in the colour of its
    // blink's phase; for a file or paper, Mars in its colour.
    struct Show {
        bool marsWhite = false;
    };

    // The bands of very far stars, in the area's pixels: round the Sun,
    // outside Mars' orbit (150 px) and its marker; round Earth in the
    // geocentric view, outside every mark (251 px and the cross's arm).
    static constexpr double kHelioBandInner = 156, kHelioBandOuter = 162;
    static constexpr double kGeoBandInner = 256, kGeoBandOuter = 262;

    explicit AreaScene(const Lesson& lesson);

    void setLook(const AreaLook& look);
    const AreaLook& look() const { return look_; }
    // The screen's pixel ratio, at which the marks are kept; true when it
    // changed, and the marks are to be written again by the next follow.
    bool setPixelRatio(qreal dpr);

    // Every layer's state as the lesson now says, after a change of parts;
    // the area's pixels whose drawing changed.
    QRegion follow(Lesson::Parts parts);
    // A cross drawn as the described window draws one, at the geocentric
    // origin plus (dx, dy), whether or not the lesson records it.
    QRegion plotCross(int dx, int dy);
    // The keyboard's prediction cross at the geocentric origin plus at, or
    // none; the pixels to draw again.
    QRegion showCross(std::optional<orvendel::GeoOffset> at);

    // The layers from first to last on p, in the area's pixels; clip: the
    // part of the area to draw. On a device that keeps shapes (a PDF, an
    // SVG, paper) the circles and the marks are drawn as the shapes they
    // are, sharp at any zoom. The whole list, for files and paper, stops
    // below the cross, which is the keyboard's, not the lesson's.
    void paint(QPainter& p, Layer first, Layer last, const QRegion& clip, Show show) const;
    void paint(QPainter& p, const QRegion& clip, Show show) const { paint(p, Layer::Ground, Layer::AxesBox, clip, show); }

    // One layer drawn from the lesson alone in a viewport, on a painter in
    // its units, Mars in the look's colour: for a picture that keeps no
    // layer's state (the projection, an animation's frames). The same
    // routines as paint's, which draws from the state the scene keeps. The
    // lines of sight's layers draw the sight only: their bands, which stay,
    // are PaintBands', for a picture that keeps what stays. The readout,
    // the snapshot and the keyboard's cross are the area's window's alone,
    // and the marks are drawn mark by mark (PaintTraceMark): nothing here.
    static void PaintLayer(QPainter& p, Layer layer, const AreaViewport& viewport, const Lesson& lesson, const AreaLook& look);
    static void PaintBands(QPainter& p, const AreaViewport& viewport, const Lesson& lesson);

    // Where each planet's marker stands, and the axes box.
    QRect earthRect() const;
    QRect marsRect() const;
    QRect axesBoxRect() const;
    // Whether the ground's drawing changed (the circles or the ellipses of
    // another day 0) since the last call: a canvas that keeps it draws it again.
    bool takeGroundChanged() { return std::exchange(groundChanged_, false); }

    // The marks as the screen shows them, and the line of sight's two
    // layers, for the tests.
    const QImage& marks() const { return marks_; }
    const SightLayer& helioSight() const { return helio_; }
    const SightLayer& geoSight() const { return geo_; }
    const GeoGuides& guides() const { return guides_.guides(); }
    const SightFanLayer& helioFan() const { return helioFan_; }
    const SightFanLayer& geoFan() const { return geoFan_; }

    // The direction in which Earth sees Mars, in screen degrees (clockwise):
    // the model's, exact, so that the seen star goes back exactly while Mars
    // is retrograde; the markers' own while they stand where the window's
    // description put them, before the first advance.
    static double SightDirectionDeg(const Lesson& lesson);
    // The line of sight of each view as the viewport shows it.
    static SightLayer::Sight HelioSightOf(const Lesson& lesson, const AreaViewport& viewport);
    static SightLayer::Sight GeoSightOf(const Lesson& lesson, const AreaViewport& viewport);

    // The area's own drawings, for the described window's paint handlers:
    // the geocentric axes (in the area's viewport or another's), and the
    // axes that travel with Earth in their box's coordinates.
    static void PaintGeoAxes(QPainter& p);
    static void PaintGeoAxes(QPainter& p, const AreaViewport& viewport);
    static void PaintAxesBox(QPainter& p);

    // The layers' drawings of the look's shapes in a viewport, for the
    // canvas and the projection alike: the orbits, under the planets; what
    // lies over them (the Sun, Earth at the geocentric origin, the legend);
    // the planets' markers where the lesson puts them, Mars in marsColour;
    // the axes that travel with Earth.
    static void PaintOrbits(QPainter& p, const AreaViewport& viewport, const AreaLook& look, const Lesson& lesson);
    static void PaintOverShapes(QPainter& p, const AreaViewport& viewport, const AreaLook& look);
    static void PaintPlanets(QPainter& p, const AreaViewport& viewport, const Lesson& lesson, const AreaLook& look,
                             const QColor& marsColour);
    static void PaintEarthAxes(QPainter& p, const AreaViewport& viewport, const Lesson& lesson, const AreaLook& look);

private:
    QRegion followMarks();
    QRegion followOverlays();
    void paintLayer(QPainter& p, Layer layer, const QRegion& clip, Show show) const;
    bool vector(const QPainter& p) const;

    const Lesson& lesson_;
    const AreaViewport view_;  // the area's own
    AreaLook look_;
    // What each moving layer drew last: what to draw again when it moves.
    QRect earth_, mars_, axesBox_;
    bool axesShown_ = false;
    // The ground's orbits: 0 for the circles, or the day 0 of the
    // ellipses drawn; and whether they changed since the canvas last asked.
    double groundStart_ = 0;
    bool groundChanged_ = false;
    QString readout_;
    bool snapshot_ = false;
    // The marks, kept as pixels at the screen's pixel ratio; the record
    // up to where they are written.
    QImage marks_;
    orvendel::TraceCursor written_;
    orvendel::MarkedPlaces placed_;  // a cross where one stands changes no pixel
    SightLayer helio_, geo_;
    bool sight_ = false;
    SightFanLayer helioFan_{SightFanLayer::View::Helio}, geoFan_{SightFanLayer::View::Geo};
    MarkNumbersLayer numbers_;
    bool numbered_ = false;
    GeoGuidesLayer guides_;
    PredictionsLayer predictions_;
    bool predicting_ = false;
    std::optional<orvendel::GeoOffset> cross_;
};
