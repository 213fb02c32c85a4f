// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "Worksheet.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "Translations.h"
#include "points_csv.h"
#include "readout.h"
#include "sky.h"

namespace {

// Points on the sheet per model pixel at a scale in millions of km per cm: millions of km per
// pixel over millions of km per cm gives centimetres per pixel, then times points per centimetre.
// Doubling the km per cm halves the drawing.
double PointsPerPixelAt(double millionKmPerCm) { return orvendel::kMillionKmPerPixel / millionKmPerCm * kPointsPerCm; }

// The heliocentric plane is square: Mars's orbit diameter at this scale, plus label room on both
// sides, must fit both the content width and the content height less kPlaneReserve.
bool Fits(QSizeF page, double millionKmPerCm) {
    const double s = PointsPerPixelAt(millionKmPerCm);
    const double width = page.width() - 2 * kSheetMargin, height = page.height() - 2 * kSheetMargin;
    const double plane = 2 * static_cast<double>(orvendel::MarsOrbitRadius) * s + 2 * kLabelRoom;
    return plane <= width && plane <= height - kPlaneReserve;
}

// Scale room is added on both sides across but only once down, and the height also leaves
// kFrameReserve free.
bool FrameFits(const QRectF& frame, QSizeF page) {
    const double width = page.width() - 2 * kSheetMargin, height = page.height() - 2 * kSheetMargin;
    return frame.width() + 2 * kFrameScaleRoom <= width && frame.height() + kFrameScaleRoom <= height - kFrameReserve;
}

}  // namespace

// The bounding box of the positions seen from Earth, scaled by s and padded by kFrameMargin on
// every side. withEarth starts the box at the origin, where Earth sits, so it is always inside;
// otherwise the box starts empty at ±1e9.
QRectF GeoFrameOf(const std::vector<SheetRow>& rows, double s, bool withEarth) {
    double x0 = withEarth ? 0 : 1e9, x1 = withEarth ? 0 : -1e9, y0 = x0, y1 = x1;
    for (const SheetRow& r : rows) {
        x0 = std::min(x0, r.seen.x * s);
        x1 = std::max(x1, r.seen.x * s);
        y0 = std::min(y0, r.seen.y * s);
        y1 = std::max(y1, r.seen.y * s);
    }
    // No rows and no Earth leave the box inverted; it then collapses to the origin, a frame
    // 2·kFrameMargin square.
    if (x0 > x1) x0 = x1 = y0 = y1 = 0;
    return QRectF(QPointF(x0, y0), QPointF(x1, y1)).adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
}

// Each stage tries kGeoSheetScales in order and the first scale that passes wins; the bool says
// whether Earth is in the frame.
std::pair<double, bool> GeoSheetScaleFor(const std::vector<SheetRow>& rows, QSizeF page) {
    const auto wide = [&](double s) {
        const QRectF path = GeoFrameOf(rows, s, false);
        // The path alone, margins removed, must span at least kLeastLoopCm on its longer side.
        return std::max(path.width(), path.height()) - 2 * kFrameMargin >= kLeastLoopCm * kPointsPerCm;
    };
    // Earth and a loop large enough; else the loop large enough alone; else
    // Earth and the positions, however small they are drawn.
    for (double k : kGeoSheetScales)
        if (wide(PointsPerPixelAt(k)) && FrameFits(GeoFrameOf(rows, PointsPerPixelAt(k), true), page)) return {k, true};
    for (double k : kGeoSheetScales)
        if (wide(PointsPerPixelAt(k)) && FrameFits(GeoFrameOf(rows, PointsPerPixelAt(k), false), page)) return {k, false};
    for (double k : kGeoSheetScales)
        if (FrameFits(GeoFrameOf(rows, PointsPerPixelAt(k), true), page)) return {k, true};
    // When no scale fits at all, the last one is used with Earth, and the frame may then overflow
    // the page.
    return {std::end(kGeoSheetScales)[-1], true};
}

double Worksheet::pointsPerPixel() const { return PointsPerPixelAt(millionKmPerCm); }
double Worksheet::geoPointsPerPixel() const { return PointsPerPixelAt(geoMillionKmPerCm); }

// Whole values print without decimals and others with one: 50 gives "50" and 12.5 gives "12.5".
QString Worksheet::scaleNumber(double millionKm) const { return number(millionKm, millionKm == std::round(millionKm) ? 0 : 1); }

QString Worksheet::number(double v, int decimals) const {
    QString text = QString::number(v, 'f', decimals);
    // A value that rounds to zero loses its sign: −0.04 at one decimal gives "-0.0", which becomes
    // "0.0".
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0) text.remove(0, 1);
    return text.replace(QLatin1Char('.'), QString::fromStdString(decimalSeparator)).replace(QLatin1Char('-'), QChar(0x2212));
}

// The first scale in kSheetScales whose heliocentric plane fits the page, or the last one when
// none does.
double SheetScaleFor(QSizeF page) {
    for (double k : kSheetScales)
        if (Fits(page, k)) return k;
    return std::end(kSheetScales)[-1];
}

Worksheet WorksheetFrom(const orvendel::SheetPositions& positions, SheetKind kind, QSizeF page) {
    Worksheet w;
    w.kind = kind;
    // A step of 0 marks positions placed by hand.
    w.byHand = positions.step == 0;
    w.step = positions.step;
    w.placedCount = positions.placedCount;
    w.page = page;
    for (const orvendel::SheetPosition& p : positions.positions) {
        SheetRow r{p.number, p.day, p.placed, orvendel::EarthFromSun(p.earthAngle), orvendel::MarsFromSun(p.marsAngle),
                   orvendel::MarsFromEarth(p.earthAngle, p.marsAngle), 0, 0, {}};
        // The distance is the length of the Mars-from-Earth vector in model pixels, and the
        // direction is taken from the same vector.
        r.distancePixels = std::hypot(r.seen.x, r.seen.y);
        r.directionDeg = orvendel::DirectionDeg(r.seen);
        // The readout's own text, without its unit.
        const std::string shown = orvendel::DistanceText(p.markers, ".");
        // Keeps the text up to the first space; with no space, find gives npos and substr keeps
        // the whole string.
        r.readout = QString::fromStdString(shown.substr(0, shown.find(' ')));
        w.rows.push_back(r);
    }
    w.opposition = positions.opposition;
    // The two stations lie symmetrically around the opposition, stationOffset days either side.
    w.firstStation = positions.opposition - orvendel::Cycle().stationOffset;
    w.secondStation = positions.opposition + orvendel::Cycle().stationOffset;
    // Positive when the longitude at the first station exceeds the longitude at the second.
    w.arcDeg = orvendel::UnwrappedLongitudeDeg(w.firstStation) - orvendel::UnwrappedLongitudeDeg(w.secondStation);
    w.millionKmPerCm = SheetScaleFor(page);
    std::tie(w.geoMillionKmPerCm, w.earthInFrame) = GeoSheetScaleFor(w.rows, page);
    return w;
}

Worksheet WorksheetOf(const Lesson& lesson, const SheetChoice& choice, QSizeF page) {
    orvendel::SheetPositions positions;
    // Hand points are used when the choice asks for them and any come back; otherwise evenly
    // spaced positions every choice.step days.
    if (choice.source == SheetSource::HandPoints) positions = orvendel::HandSheetPositions(lesson.trace());
    if (positions.positions.empty()) positions = orvendel::EvenSheetPositions(lesson.day(), choice.step);
    Worksheet w = WorksheetFrom(positions, choice.kind, page);
    w.decimalSeparator = lesson.decimalSeparator();
    // The readouts were written with "." as separator and now take the lesson's.
    for (SheetRow& r : w.rows) r.readout.replace(QLatin1Char('.'), QString::fromStdString(w.decimalSeparator));
    // Today's date, written in the interface locale's long format.
    w.date = UiLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    w.lessonDay = lesson.day();
    w.sightFan = lesson.shows(Lesson::View::SightFan);
    // The predictions of the sheet's own points: of more than 25 points
    // placed, the sheet keeps 25.
    if (w.byHand)
        for (const orvendel::PredictionCheck& c :
             orvendel::CheckPredictions(lesson.predictions(), lesson.trace().HandMarksWithAngles()))
            if (std::any_of(w.rows.begin(), w.rows.end(), [&](const SheetRow& r) { return r.placed == c.prediction.number; }))
                w.predictions.push_back(c);
    return w;
}
