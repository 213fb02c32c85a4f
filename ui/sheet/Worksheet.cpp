// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "Worksheet.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "Translations.h"
#include "points_csv.h"
#include "readout.h"
#include "sky.h"

namespace {

double PointsPerPixelAt(double millionKmPerCm) { return orvendel::kMillionKmPerPixel / millionKmPerCm * kPointsPerCm; }

bool Fits(const std::vector<SheetRow>& rows, QSizeF page, double millionKmPerCm) {
    const double s = PointsPerPixelAt(millionKmPerCm);
    const double width = page.width() - 2 * kSheetMargin, height = page.height() - 2 * kSheetMargin;
    const double plane = 2 * static_cast<double>(orvendel::MarsOrbitRadius) * s + 2 * kLabelRoom;
    if (plane > width || plane > height - kPlaneReserve) return false;
    // The frame holds the Sun's path round Earth and every Mars, Earth at its centre.
    double hx = static_cast<double>(orvendel::EarthOrbitRadius), hy = hx;
    for (const SheetRow& r : rows) {
        hx = std::max(hx, std::abs(r.seen.x));
        hy = std::max(hy, std::abs(r.seen.y));
    }
    return 2 * (hx * s + kFrameMargin) <= width && 2 * (hy * s + kFrameMargin) <= height - kFrameReserve;
}

}  // namespace

double Worksheet::pointsPerPixel() const { return PointsPerPixelAt(millionKmPerCm); }

QString Worksheet::number(double v, int decimals) const {
    QString text = QString::number(v, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0) text.remove(0, 1);
    return text.replace(QLatin1Char('.'), QString::fromStdString(decimalSeparator)).replace(QLatin1Char('-'), QChar(0x2212));
}

double SheetScaleFor(const std::vector<SheetRow>& rows, QSizeF page) {
    for (double k : kSheetScales)
        if (Fits(rows, page, k)) return k;
    return std::end(kSheetScales)[-1];
}

Worksheet WorksheetFrom(const orvendel::SheetPositions& positions, SheetKind kind, QSizeF page) {
    Worksheet w;
    w.kind = kind;
    w.byHand = positions.step == 0;
    w.step = positions.step;
    w.placedCount = positions.placedCount;
    w.page = page;
    for (const orvendel::SheetPosition& p : positions.positions) {
        SheetRow r{p.number, p.day, p.placed, orvendel::EarthFromSun(p.earthAngle), orvendel::MarsFromSun(p.marsAngle),
                   orvendel::MarsFromEarth(p.earthAngle, p.marsAngle), 0, 0, {}};
        r.distancePixels = std::hypot(r.seen.x, r.seen.y);
        r.directionDeg = orvendel::DirectionDeg(r.seen);
        // The readout's own text, without its unit.
        const std::string shown = orvendel::DistanceText(p.markers, ".");
        r.readout = QString::fromStdString(shown.substr(0, shown.find(' ')));
        w.rows.push_back(r);
    }
    w.opposition = positions.opposition;
    w.firstStation = positions.opposition - orvendel::Cycle().stationOffset;
    w.secondStation = positions.opposition + orvendel::Cycle().stationOffset;
    w.arcDeg = orvendel::UnwrappedLongitudeDeg(w.firstStation) - orvendel::UnwrappedLongitudeDeg(w.secondStation);
    w.millionKmPerCm = SheetScaleFor(w.rows, page);
    return w;
}

Worksheet WorksheetOf(const Lesson& lesson, const SheetChoice& choice, QSizeF page) {
    orvendel::SheetPositions positions;
    if (choice.source == SheetSource::HandPoints) positions = orvendel::HandSheetPositions(lesson.trace());
    if (positions.positions.empty()) positions = orvendel::EvenSheetPositions(lesson.day(), choice.step);
    Worksheet w = WorksheetFrom(positions, choice.kind, page);
    w.decimalSeparator = lesson.decimalSeparator();
    for (SheetRow& r : w.rows) r.readout.replace(QLatin1Char('.'), QString::fromStdString(w.decimalSeparator));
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
