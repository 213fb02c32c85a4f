// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "ProjectionFan.h"

#include <QFontMetricsF>
#include <QPainter>

#include "PixelFont.h"
#include "SightFan.h"

namespace {

// Where the band's name is written, its text's own width.
QRectF NameText(const SightLayer::Band& band, double unit) {
    const double width = QFontMetricsF(PixelFont(std::max(1, static_cast<int>(std::lround(10 * unit))))).horizontalAdvance(
                             SightLayer::tr("étoiles très lointaines (pas à l'échelle)")) + 4 * unit;
    return QRectF(band.name.center().x() - width / 2, band.name.top(), width, band.name.height());
}

}  // namespace

void PaintProjectionFan(QPainter& p, const ProjectionLayout& l, const Lesson& lesson, const SightLayer::Band& helioBand,
                        const SightLayer::Band& geoBand, const QRectF& geoTitle) {
    if (!lesson.shows(Lesson::View::SightFan)) return;
    const SightFan fan = SightFanOf(lesson);
    if (fan.lines.empty()) return;
    const bool bandToo = !lesson.shows(Lesson::View::LineOfSight);
    const QString point = QString::fromStdString(lesson.decimalSeparator());
    // The heliocentric view's name at its top left, and the view's own room.
    FanPicture helio = HelioFanPicture(fan, [&l](QPointF a) { return l.helioAt(a); }, helioBand, l.helio.adjusted(0, 16, 0, 0));
    helio.keepClear.push_back(NameText(helioBand, 1));
    helio.bandToo = bandToo;
    helio.decimalPoint = point;
    PaintSightFan(p, helio);
    // The geocentric view, but what of it lies outside the window.
    const QRectF visible = l.geo & QRectF(QPointF(), l.window / l.unit);
    FanPicture geo = GeoFanPicture(fan, l.earth, l.zoom, geoBand, visible.adjusted(0, 0, 0, 20));
    geo.keepClear = {NameText(geoBand, 1), geoTitle};
    geo.bandToo = bandToo;
    geo.decimalPoint = point;
    p.save();
    p.setClipRect(visible.adjusted(0, 0, 0, 20));
    PaintSightFan(p, geo);
    p.restore();
}

std::vector<std::int64_t> ProjectionFanShown(const Lesson& lesson) {
    std::vector<std::int64_t> shown;
    if (!lesson.shows(Lesson::View::SightFan)) return shown;
    shown.push_back(lesson.shows(Lesson::View::LineOfSight));
    for (const FanLine& line : SightFanOf(lesson).lines) {
        shown.push_back(line.number);
        shown.push_back(line.day);
    }
    return shown;
}
