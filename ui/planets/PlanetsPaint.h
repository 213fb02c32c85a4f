// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The other planets in the circular model, each view one routine on any
// painter: the heliocentric view (the Sun, Earth's orbit and the planet's,
// scaled to fit), the geocentric view (Earth fixed, the planet's positions
// relative to it traced day by day), with the line of sight to the very
// far stars, and the apparent longitude against the days. The screen is
// y down and the planets turn clockwise, as in the main window.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <cstddef>
#include <vector>

#include "planet_model.h"

class QPainter;

// The days the geocentric trace has a cross on, kept as what re-creates
// them: runs of days one after the other, each its first day and its
// length. A cross's place is the model's on its day, so that what is kept
// grows only with the times the trace is turned on again, never with the
// length of a run.
class PlanetsTrace {
public:
    struct Run {
        double first;        // the day of its first cross
        std::size_t length;  // its crosses, a day apart
    };
    // A cross on day: the last run goes on when day is the one after its
    // last, and a new run starts otherwise.
    void Add(double day);
    void clear();
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const std::vector<Run>& runs() const { return runs_; }
    // The days of the crosses from the one at index from on, in order.
    template <class Visit>
    void ForEachDay(std::size_t from, Visit visit) const {
        for (const Run& r : runs_) {
            if (from >= r.length) {
                from -= r.length;
                continue;
            }
            for (std::size_t k = from; k < r.length; ++k) visit(r.first + static_cast<double>(k));
            from = 0;
        }
    }

private:
    std::vector<Run> runs_;
    std::size_t size_ = 0;
};

struct PlanetsPicture {
    const orvendel::PlanetModel* model = nullptr;
    QString name;  // "Vénus"
    double day = 0;
    const PlanetsTrace* trace = nullptr;
    bool sight = false;
};

// Pixels a unit of distance in each view: the heliocentric one fits the
// wider orbit, the geocentric one the farthest the planet gets from Earth.
double HelioScale(const QRectF& area, const orvendel::PlanetModel& model);
double GeoScale(const QRectF& area, const orvendel::PlanetModel& model);

// What a routine draws: the whole view, or only what stays the same from
// day to day (the background, orbits, axes, band of stars, titles, the
// plot's curve while its days stay the same), or only what moves on top of
// that (the planets, their names, the line of sight, the plot's day). The
// geocentric trace is in the whole view only: PaintPlanetsTrace draws it
// between the two, so that a view kept as a picture adds the new crosses alone.
enum class PlanetsLayer { Whole, Still, Moving };

void PaintPlanetsHelio(QPainter& p, const QRectF& area, const PlanetsPicture& picture, PlanetsLayer layer = PlanetsLayer::Whole);
void PaintPlanetsGeo(QPainter& p, const QRectF& area, const PlanetsPicture& picture, PlanetsLayer layer = PlanetsLayer::Whole);
// The trace's crosses from the one at index from on, in the geocentric view.
void PaintPlanetsTrace(QPainter& p, const QRectF& area, const PlanetsPicture& picture, std::size_t from);
// The apparent longitude over a synodic period, the retrograde spans
// shaded, a line on the day shown. The period shown starts on day 0 and,
// once the day passes its end, moves on a quarter of a period at a time,
// so that the day stays within its last quarter.
void PaintPlanetsLongitude(QPainter& p, const QRectF& area, const PlanetsPicture& picture, PlanetsLayer layer = PlanetsLayer::Whole);
double PlanetsLongitudeFirstDay(const orvendel::PlanetModel& model, double day);

// The two views side by side above the plot.
struct PlanetsPanes {
    QRectF helio, geo, longitude;
};
PlanetsPanes PlanetsPanesOf(const QRectF& area);
// All three on one painter.
void PaintPlanets(QPainter& p, const QRectF& area, const PlanetsPicture& picture);
// Where the moving layer of the three panes may draw: a rectangle for each
// thing that moves (a marker, its name), always in the same order so that
// a day's may be set against the next's; one for each thing drawn the same
// wherever its rectangle stays the same (the Sun, Earth in the geocentric
// view, the plot's day, which steps a whole pixel at a time); the warning,
// and the lines of sight.
struct PlanetsMoving {
    std::vector<QRect> things;
    std::vector<QRect> stepwise;
    QRect warning;
    QString warningText;
    QRegion sight;
};
PlanetsMoving PlanetsMovingParts(const PlanetsPanes& panes, const PlanetsPicture& picture);
// What a day on repaints: each moving thing's rectangles of both days in
// one, the markers moving only a few pixels a day; a stepwise thing only as
// it steps, comes or goes; the warning as its words change; and the lines
// of sight of both.
QRegion PlanetsMovedArea(const PlanetsPanes& panes, const PlanetsPicture& before, const PlanetsPicture& after);
// Where the trace's crosses from the one at index from on are.
QRegion PlanetsTraceArea(const QRectF& geoArea, const PlanetsPicture& picture, std::size_t from);

// How near the Sun a planet is lost in its light: a naked-eye planet is
// seldom seen less than about 10 degrees from it, by day or in the bright
// twilight. Venus, its retrograde's middle at inferior conjunction, is
// that close for about a week either side of it (its elongation changes by
// 1.6 degrees a day there); at its stations it is 29 degrees out, near its
// brightest, and Mercury's stations, 15 to 22 degrees out, are often seen
// in twilight.
inline constexpr double kGlareDeg = 10;
// "Vénus à 4° du Soleil : difficile ou impossible à voir dans sa lumière"
// while the planet is within kGlareDeg of the Sun (around an inner planet's
// inferior or superior conjunction, an outer one's conjunction); empty
// otherwise.
QString HiddenBySunText(const PlanetsPicture& picture);

// The discs of a view and the names beside them, where they are drawn:
// each name at the first of its places round its disc that stays inside
// the pane and clear of every disc, of the names before it and, in the
// geocentric view, of the warning. The heliocentric view's Sun, Earth and
// planet; the geocentric view's Earth and planet; the Sun and the
// geocentric Earth have no name.
struct PlanetsNamed {
    QRectF disc;   // the disc's square
    QString name;  // empty where the disc has no name
    QPointF at;    // where the name starts: its baseline's left end
    QRectF box;    // the name's ink
};
std::vector<PlanetsNamed> PlanetsHelioNames(const QRectF& area, const PlanetsPicture& picture);
std::vector<PlanetsNamed> PlanetsGeoNames(const QRectF& area, const PlanetsPicture& picture);

namespace planets_colours {
inline const QColor kEarth{128, 128, 255};
inline const QColor kPlanet{255, 0, 0};
inline const QColor kTrace{255, 0, 0};
inline const QColor kSun{255, 255, 0};
}  // namespace planets_colours
