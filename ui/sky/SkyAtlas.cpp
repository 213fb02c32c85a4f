// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SkyAtlas.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <map>

#include "ClipLine.h"
#include "LabelPlacer.h"
#include "PixelFont.h"
#include "RealSkyPaint.h"

namespace {

using namespace orvendel::real;

// Reads a whole Qt resource into a string; if the resource cannot be opened, the result is an
// empty string.
std::string Resource(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The grid the names are placed on, in pixels.
constexpr double kNameStep = 10;

}  // namespace

// The names file is parsed first and its result handed to the boundary parser, so both resources
// are read on every call.
SkyAtlas LoadSkyAtlas() {
    return {ParseBoundaries(Resource(QStringLiteral(":/sky/constellation_boundaries.csv")),
                            ParseConstellations(Resource(QStringLiteral(":/sky/constellation_names.csv"))))};
}

const Constellation* ConstellationOf(const SkyAtlas& atlas, Planet planet, double jdTt) {
    // With no strips loaded, which happens when the boundaries resource could not be read or
    // parsed, there is no constellation to find, so the answer is nullptr.
    if (atlas.boundaries.Strips().empty()) return nullptr;
    return ConstellationOf(atlas.boundaries, planet, jdTt);
}

QString ConstellationName(const Constellation& c, bool english) {
    return QString::fromStdString(english ? c.english : c.french);
}

// Each boundary line is converted from its B1875 equatorial points to ecliptic coordinates of
// date, and skipped unless some point lies within two degrees of the chart's latitudes. It is
// drawn once for every 360-degree shift that overlaps the chart's longitudes, and clipped segment
// by segment.
void PaintAtlasLines(QPainter& p, const SkyPathLayout& l, const SkyAtlas& atlas, double jdTt) {
    p.save();
    p.setPen(QPen(QColor(95, 115, 175), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    const double margin = 2;  // degrees of latitude beyond the chart
    for (const BoundaryLine& line : atlas.boundaries.Lines()) {
        // Longitudes made continuous along the line.
        std::vector<Ecliptic> points;
        points.reserve(line.size());
        bool near = false;
        for (const Equatorial& e : line) {
            Ecliptic c = EclipticOfDateFromB1875(e, jdTt);
            // Unwraps longitude so a line crossing 0° stays continuous: after 359°, a point at 1°
            // gives remainder(1 − 359, 360) = 2 and becomes 361°.
            if (!points.empty()) c.longitude = points.back().longitude + std::remainder(c.longitude - points.back().longitude, 360.0);
            near = near || (c.latitude > l.lowLat - margin && c.latitude < l.highLat + margin);
            points.push_back(c);
        }
        // A single point makes no segment, so such lines are skipped along with those far from the
        // chart.
        if (!near || points.size() < 2) continue;
        const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                                  [](const Ecliptic& a, const Ecliptic& b) { return a.longitude < b.longitude; });
        // The line once for each turn of 360 degrees that brings it into the chart.
        for (double k = std::floor((l.lowLon - hi->longitude) / 360.0); lo->longitude + 360 * k <= l.highLon; k += 1) {
            if (hi->longitude + 360 * k < l.lowLon) continue;
            // Clipped here, not by the painter: a saved SVG keeps no clip.
            QPainterPath path;
            // NaN equals no point, so the first kept segment always opens with a moveTo.
            QPointF last(NAN, NAN);
            for (std::size_t i = 1; i < points.size(); ++i) {
                const QLineF segment(QPointF(l.xOf(points[i - 1].longitude + 360 * k), l.yOf(points[i - 1].latitude)),
                                     QPointF(l.xOf(points[i].longitude + 360 * k), l.yOf(points[i].latitude)));
                const auto inside = ClipLine(segment, l.plot);
                if (!inside) continue;
                // Segments that meet end to start join into one stroke; a gap left by clipping
                // starts a new subpath.
                if (inside->p1() != last) path.moveTo(inside->p1());
                path.lineTo(inside->p2());
                last = inside->p2();
            }
            p.drawPath(path);
        }
    }
    p.restore();
}

std::vector<PlacedLabel> PaintAtlasNames(QPainter& p, const SkyPathLayout& l, const SkyAtlas& atlas, double jdTt, bool english,
                                         LabelPlacer& labels) {
    std::vector<PlacedLabel> placed;
    // Without boundaries, no cell can be looked up, so no names are drawn and the list is empty.
    if (atlas.boundaries.Strips().empty()) return placed;
    // The chart's cells, a lookup each, gathered by constellation.
    const auto at = [&](double x, double y) {
        // The longitude is brought into [0, 360) before conversion: for example, −30 gives fmod
        // −30, then 330, then 330. The point is then taken to B1875, the frame the boundaries are
        // in.
        const Equatorial e = B1875FromEclipticOfDate(std::fmod(std::fmod(l.lonOf(x), 360) + 360, 360), l.latOf(y), jdTt);
        return ConstellationAt(atlas.boundaries, e.ra, e.dec);
    };
    std::map<const Constellation*, std::vector<QPointF>> cells;
    // Samples the centre of every 10-pixel cell: a plot 400 pixels wide gives x = 5, 15, …, 395,
    // which is 40 columns.
    for (double y = l.plot.top() + kNameStep / 2; y < l.plot.bottom(); y += kNameStep)
        for (double x = l.plot.left() + kNameStep / 2; x < l.plot.right(); x += kNameStep)
            if (const Constellation* c = at(x, y)) cells[c].emplace_back(x, y);
    p.save();
    const QFont font = PixelFont(11, true);
    p.setFont(font);
    p.setPen(QColor(150, 170, 230));
    for (auto& [c, points] : cells) {
        if (points.size() < 6) continue;  // a corner too small to be named
        // From the middle of the constellation's part of the chart outwards.
        QPointF mean;
        for (const QPointF& q : points) mean += q;
        mean /= static_cast<double>(points.size());
        // Candidates are ordered by distance from the centroid of the constellation's cells, so
        // the name lands as near the middle as the checks allow.
        std::sort(points.begin(), points.end(), [&](const QPointF& a, const QPointF& b) {
            return QLineF(a, mean).length() < QLineF(b, mean).length();
        });
        const QString name = ConstellationName(*c, english);
        const double half = QFontMetricsF(font).horizontalAdvance(name) / 2;
        for (const QPointF& q : points) {
            // The whole name inside the constellation, where the labels leave room.
            if (at(q.x() - half, q.y()) != c || at(q.x() + half, q.y()) != c) continue;
            // A null rectangle from the placer means no room here, so the next nearest cell is
            // tried.
            const QRectF r = labels.place(font, name, q, 0, {LabelPlacer::Centred});
            if (r.isNull()) continue;
            p.drawText(r, Qt::AlignCenter, name);
            placed.push_back({name, r});
            // At most one name per constellation: the first cell that fits ends the search.
            break;
        }
    }
    p.restore();
    return placed;
}
