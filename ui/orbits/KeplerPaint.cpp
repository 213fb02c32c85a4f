// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "KeplerPaint.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "LabelPlacer.h"
#include "PixelFont.h"
#include "SkyClock.h"
#include "Translations.h"

namespace {

using namespace orvendel;

// The views' texts, for the translation files.
struct KeplerText {
    // Gives the struct a static tr() under the translation context "Kepler"; the struct is never
    // built, it only carries that context for every text painted below.
    Q_DECLARE_TR_FUNCTIONS(Kepler)
};

// One astronomical unit in millions of km. For example, the loop's 0.5 AU scale bar becomes 74.8,
// printed with no decimals as 75.
constexpr double kMillionKmPerAu = 149.597870700;
const QColor kEarthBlue(40, 90, 220), kMarsRed(210, 40, 30);

// Fixed-point text with the given decimals, with separators following UiLocale rather than the C
// locale.
QString Number(double v, int decimals) { return UiLocale().toString(v, 'f', decimals); }
// Day and short month with no year, for the station labels; the loop's title already gives the
// year.
QString ShortDate(double jdTt) { return UiLocale().toString(RealLocalDate(jdTt), QStringLiteral("d MMM")); }

// Screen x to the right along longitude 0, y up along longitude 90: the
// ecliptic seen from its north, as the real sky's window draws the orbits.
struct TopView {
    QPointF centre;
    double scale;
    // Drops z and turns AU into pixels. Qt's y grows downward, so y is negated to put longitude 90
    // up: with scale 100, (1, 0.5) lands at centre + (100, -50).
    QPointF operator()(const Vec3& v) const { return centre + QPointF(v.x * scale, -v.y * scale); }
};

// A name near its point, on a patch of the paper so that it reads over
// the lines it crosses; left out where it finds no room.
void PaintLabel(QPainter& p, LabelPlacer& labels, const QString& text, QPointF at, const QColor& colour) {
    // A null rectangle means the placer found no free spot, so the name is skipped rather than
    // drawn over something else.
    const QRectF r = labels.placeNear(p.font(), text, at, 6, 4);
    if (r.isNull()) return;
    // The patch is 2 px wider than the text on each side and almost opaque (alpha 215), so lines
    // behind it still show faintly.
    p.fillRect(r.adjusted(-2, 0, 2, 0), QColor(255, 255, 255, 215));
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// The orbit whole, from its perihelion round, as a closed path.
QPainterPath Ellipse(const kepler::Orbit& o, const TopView& view) {
    QPainterPath path;
    // Uses 361 points, with i = 360 repeating perihelion so the path closes. The radius is the
    // focal polar form r = a(1 - e²)/(1 + e cos ν): ν = 0 gives a(1 - e) at perihelion and ν = π
    // gives a(1 + e) at aphelion.
    for (int i = 0; i <= 360; ++i) {
        const double nu = i * kDegree, r = o.a * (1 - o.e * o.e) / (1 + o.e * std::cos(nu));
        const QPointF q = view(o.InPlane(nu, r));
        i == 0 ? path.moveTo(q) : path.lineTo(q);
    }
    return path;
}

// Where the orbit is at a mean anomaly.
Vec3 AtMeanAnomaly(kepler::Orbit o, double m) {
    // The orbit is taken by value, so the caller's elements are untouched. Since mean longitude is
    // perihelion longitude plus mean anomaly, setting it to perihelion + m makes StateOn give the
    // point at mean anomaly m.
    o.meanLongitude = o.perihelion + m;
    return kepler::StateOn(o).position;
}

}  // namespace

// The elements come from the Modern table at the date, and the two positions from KeplerSky at the
// same instant. The date text carries the full month and year for the title.
KeplerOrbitsPicture KeplerOrbitsOn(double jdTt) {
    const kepler::KeplerSky sky;
    KeplerOrbitsPicture pic;
    pic.earth = kepler::OrbitAt(kepler::Body::Earth, jdTt, kepler::Table::Modern);
    pic.mars = kepler::OrbitAt(kepler::Body::Mars, jdTt, kepler::Table::Modern);
    pic.earthAt = sky.Earth(jdTt).position;
    pic.marsAt = sky.Mars(jdTt).position;
    pic.when = UiLocale().toString(RealLocalDate(jdTt), QStringLiteral("d MMMM yyyy"));
    return pic;
}

void PaintKeplerOrbits(QPainter& p, const QRectF& area, const KeplerOrbitsPicture& pic) {
    p.save();
    p.fillRect(area, Qt::white);
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves 44 px at the top for the title and its two wrapped lines, and 10 px on the other
    // sides.
    const QRectF room = area.adjusted(10, 44, -10, -10);
    // Mars' aphelion plus 8% must fit in half the room's shorter side. For a 580 by 406 room and a
    // reach of 1.8 AU, the scale is 203 / 1.8, about 113 px per AU.
    const double reach = pic.mars.aphelionDistance() * 1.08;
    const TopView view{room.center(), std::min(room.width(), room.height()) / 2 / reach};

    // Equal areas in equal times: Mars' 40 days round perihelion and round
    // aphelion, shaded from the Sun.
    const double sweep = pic.mars.meanMotion * 40;
    // Mean anomaly 0 is perihelion and π is aphelion. meanMotion × 40 is the mean anomaly covered
    // in 40 days, so each fan runs 20 days either side of its middle. Equal times must then sweep
    // equal areas about the Sun at view({}).
    for (const double middle : {0.0, std::numbers::pi}) {
        QPainterPath sector;
        sector.moveTo(view({}));
        // Uses 21 points along the arc, so each step is 2 days; the wedge starts and closes at the
        // Sun.
        for (int i = 0; i <= 20; ++i) sector.lineTo(view(AtMeanAnomaly(pic.mars, middle - sweep / 2 + sweep * i / 20)));
        sector.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 190));
        p.drawPath(sector);
    }
    // A circle of the same size round the Sun: the ellipse is off centre.
    p.setPen(QPen(QColor(170, 170, 170), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // Radius a, the semi-major axis, centred on the Sun rather than on the ellipse's centre. This
    // makes the ellipse's offset visible against it.
    const double circle = pic.mars.a * view.scale;
    p.drawEllipse(view({}), circle, circle);
    // The line of apsides, through the Sun from perihelion to aphelion.
    const Vec3 perihelion = pic.mars.InPlane(0, pic.mars.perihelionDistance());
    const Vec3 aphelion = pic.mars.InPlane(std::numbers::pi, pic.mars.aphelionDistance());
    p.setPen(QPen(QColor(150, 60, 50), 1, Qt::DashDotLine));
    p.drawLine(view(perihelion), view(aphelion));
    p.setPen(QPen(kEarthBlue, 1.5));
    p.drawPath(Ellipse(pic.earth, view));
    p.setPen(QPen(kMarsRed, 2));
    p.drawPath(Ellipse(pic.mars, view));
    // The ellipse's centre, halfway between perihelion and aphelion.
    const QPointF centre = (view(perihelion) + view(aphelion)) / 2;
    p.setPen(QPen(QColor(150, 60, 50), 1.5));
    // Two 8 px diagonals make an x, so the centre reads as a point that is not a body.
    p.drawLine(centre - QPointF(4, 4), centre + QPointF(4, 4));
    p.drawLine(centre - QPointF(4, -4), centre + QPointF(4, -4));
    p.setPen(QPen(QColor(200, 140, 0), 1));
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(view({}), 7, 7);
    p.setPen(QPen(Qt::black, 1));
    for (const Vec3& v : {perihelion, aphelion}) {
        p.setBrush(kMarsRed);
        p.drawEllipse(view(v), 3.5, 3.5);
    }
    // The green line is the line of sight from Earth to Mars on the date.
    const QPointF earth = view(pic.earthAt), mars = view(pic.marsAt);
    p.setPen(QPen(QColor(0, 140, 70), 1.5));
    p.drawLine(earth, mars);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(128, 128, 255));
    p.drawEllipse(earth, 5, 5);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(mars, 5, 5);

    // Reserves a 14 px square over each marked point before any text is placed, so no name covers
    // a planet, the Sun, an apsis or the centre.
    LabelPlacer labels(area.adjusted(4, 4, -4, -4));
    for (const QPointF q : {earth, mars, view({}), view(perihelion), view(aphelion), centre})
        labels.take(QRectF(q - QPointF(7, 7), QSizeF(14, 14)));
    p.setFont(PixelFont(11));
    const auto name = [&](const QString& text, QPointF q, QColor colour) { PaintLabel(p, labels, text, q, colour); };
    // Example: 1.381 AU gives "1.38" (locale separator) and 1.381 × 149.6 ≈ 206.6, printed as
    // "207".
    const auto distance = [](double au) {
        return KeplerText::tr("%1 ua (%2 millions de km)").arg(Number(au, 2), Number(au * kMillionKmPerAu, 0));
    };
    name(KeplerText::tr("périhélie : %1").arg(distance(pic.mars.perihelionDistance())), view(perihelion), kMarsRed);
    name(KeplerText::tr("aphélie : %1").arg(distance(pic.mars.aphelionDistance())), view(aphelion), kMarsRed);
    name(KeplerText::tr("Soleil, à un foyer"), view({}), QColor(150, 100, 0));
    name(KeplerText::tr("centre de l'ellipse"), centre, QColor(150, 60, 50));
    name(KeplerText::tr("Terre"), earth, kEarthBlue);
    name(KeplerText::tr("Mars"), mars, kMarsRed);
    // Each "40 jours" label sits at the leading edge of its fan, half a sweep past perihelion or
    // aphelion.
    name(KeplerText::tr("40 jours"), view(AtMeanAnomaly(pic.mars, sweep / 2)), QColor(190, 90, 80));
    name(KeplerText::tr("40 jours"), view(AtMeanAnomaly(pic.mars, std::numbers::pi + sweep / 2)), QColor(190, 90, 80));

    p.setPen(Qt::black);
    // The title sits 4 px from the top and the wrapped note at 18 px, both inside the 44 px kept
    // clear of the orbits.
    p.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop,
               KeplerText::tr("Les orbites de Kepler vues du nord, à l'échelle, le %1").arg(pic.when));
    p.setFont(PixelFont(10));
    p.setPen(QColor(70, 70, 70));
    p.drawText(area.adjusted(8, 18, -8, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               KeplerText::tr("Le Soleil n'est pas au centre des ellipses (pointillés : un cercle centré sur le Soleil). "
                              "En 40 jours, Mars balaie la même aire au périhélie, où elle va plus vite, qu'à l'aphélie."));
    // Pairs with the save above and undoes the clip, pens, brush, font and antialiasing for the
    // caller.
    p.restore();
}

// Takes 2 × daysAround + 1 daily samples, with sample d at opposition - daysAround + d. Each is
// Mars less Earth in AU, so Earth is the origin. With 130 days that makes 261 offsets.
KeplerLoopPicture KeplerLoopAround(const real::Apparition& a, int daysAround) {
    const kepler::KeplerSky sky;
    KeplerLoopPicture pic;
    pic.apparition = a;
    pic.first = a.opposition - daysAround;
    for (int d = 0; d <= 2 * daysAround; ++d) {
        const double t = pic.first + d;
        pic.offsets.push_back(sky.Mars(t).position - sky.Earth(t).position);
    }
    pic.when = KeplerText::tr("opposition du %1").arg(UiLocale().toString(RealLocalDate(a.opposition), QStringLiteral("d MMMM yyyy")));
    return pic;
}

// Only samples within 90 days of opposition count, so the far tails of a 130-day path cannot
// shrink the loops. The reach never falls below 0.5 AU and gets a 5% margin: a widest in-window
// sample of 0.8 AU gives 0.84.
double LoopReach(const std::vector<const KeplerLoopPicture*>& loops) {
    // The loops and where they close, within 90 days of the opposition;
    // the path's ends may leave the view.
    double reach = 0.5;
    for (const KeplerLoopPicture* l : loops)
        for (std::size_t i = 0; i < l->offsets.size(); ++i)
            if (std::abs(l->first + static_cast<double>(i) - l->apparition.opposition) <= 90)
                reach = std::max(reach, std::hypot(l->offsets[i].x, l->offsets[i].y));
    return reach * 1.05;
}

void PaintKeplerLoop(QPainter& p, const QRectF& area, const KeplerLoopPicture& pic, double reach) {
    p.save();
    p.fillRect(area, Qt::white);
    p.setClipRect(area);
    p.setRenderHint(QPainter::Antialiasing);
    // With no samples there is nothing to index, so only the white background is painted.
    if (pic.offsets.empty()) {
        p.restore();
        return;
    }
    // Leaves 58 px at the top for the title, the retrograde line and the note.
    const QRectF room = area.adjusted(8, 58, -8, -8);
    const TopView view{room.center(), std::min(room.width(), room.height()) / 2 / reach};
    const real::Apparition& a = pic.apparition;
    const auto at = [&](double t) {
        // Picks the sample nearest to time t: the rounded day index, clamped into the sampled
        // range. With first = opposition - 130 and t = opposition - 35.4, the index is round(94.6)
        // = 95. Events outside the span are pinned to the ends.
        const std::size_t i = static_cast<std::size_t>(std::clamp(std::lround(t - pic.first), 0L, static_cast<long>(pic.offsets.size()) - 1));
        return view(pic.offsets[i]);
    };
    // Axes through Earth, parallel to the orbits' view: longitude 0 to the right.
    p.setPen(QPen(QColor(200, 200, 200), 1));
    // The offsets are relative to Earth, so view.centre is Earth; these axes run along longitude 0
    // and 90 through it.
    p.drawLine(QPointF(room.left(), view.centre.y()), QPointF(room.right(), view.centre.y()));
    p.drawLine(QPointF(view.centre.x(), room.top()), QPointF(view.centre.x(), room.bottom()));
    // A scale: 0.5 AU.
    p.setPen(QPen(Qt::black, 1));
    // A bar of 0.5 AU in pixels at the bottom left, labelled in millions of km with the same
    // constant.
    const double half = 0.5 * view.scale;
    const QPointF bar(room.left() + 6, room.bottom() - 8);
    p.drawLine(bar, bar + QPointF(half, 0));
    p.setFont(PixelFont(10));
    p.drawText(QRectF(bar.x(), bar.y() - 15, 200, 13), Qt::AlignLeft,
               KeplerText::tr("%1 millions de km").arg(Number(0.5 * kMillionKmPerAu, 0)));

    QPainterPath path, back;
    for (std::size_t i = 0; i < pic.offsets.size(); ++i) {
        const double t = pic.first + static_cast<double>(i);
        const QPointF q = view(pic.offsets[i]);
        i == 0 ? path.moveTo(q) : path.lineTo(q);
        // back collects only the days between the two stations. Its first in-range sample starts
        // the subpath, and it is drawn thicker in orange over the whole path.
        if (t >= a.stationRetrograde && t <= a.stationDirect) back.elementCount() == 0 ? back.moveTo(q) : back.lineTo(q);
    }
    p.setPen(QPen(QColor(150, 40, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 130, 40), 3));
    p.drawPath(back);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 40, 30));
    // Draws a dot at every tenth sample, which is every 10 days counted from the first day, not
    // from opposition.
    for (std::size_t i = 0; i < pic.offsets.size(); i += 10) p.drawEllipse(view(pic.offsets[i]), 2.5, 2.5);
    // The stations and the opposition, and Earth.
    const QColor station(20, 140, 200), opposition(220, 30, 30);
    // The white outline keeps the markers distinct where they lie on the thick orange stretch.
    p.setPen(QPen(Qt::white, 1));
    for (const double t : {a.stationRetrograde, a.stationDirect}) {
        p.setBrush(station);
        p.drawEllipse(at(t), 4.5, 4.5);
    }
    p.setBrush(opposition);
    p.drawEllipse(at(a.opposition), 4.5, 4.5);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(128, 128, 255));
    p.drawEllipse(view.centre, 6, 6);

    LabelPlacer labels(room);
    // Reserves a 4 px square at every daily sample, so names are kept off the track.
    for (std::size_t i = 0; i < pic.offsets.size(); ++i) labels.take(QRectF(view(pic.offsets[i]) - QPointF(2, 2), QSizeF(4, 4)));
    labels.take(QRectF(view.centre - QPointF(7, 7), QSizeF(14, 14)));
    p.setFont(PixelFont(11));
    const auto name = [&](const QString& text, QPointF q, QColor colour) { PaintLabel(p, labels, text, q, colour); };
    name(KeplerText::tr("Terre"), view.centre, kEarthBlue);
    name(KeplerText::tr("opposition"), at(a.opposition), opposition);
    name(KeplerText::tr("station %1").arg(ShortDate(a.stationRetrograde)), at(a.stationRetrograde), station);
    name(KeplerText::tr("station %1").arg(ShortDate(a.stationDirect)), at(a.stationDirect), station);

    p.setPen(Qt::black);
    p.setFont(PixelFont(11, true));
    p.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop, KeplerText::tr("Mars autour de la Terre : %1").arg(pic.when));
    p.setFont(PixelFont(11));
    // Apparition distances are already in millions of km, given one decimal; the span is rounded
    // to whole days.
    p.drawText(area.adjusted(8, 20, -8, 0), Qt::AlignLeft | Qt::AlignTop,
               KeplerText::tr("rétrogradation de %1 jours ; à l'opposition, Mars à %2 millions de km")
                   .arg(std::lround(a.spanDays()))
                   .arg(Number(a.distanceAtOpposition, 1)));
    p.setFont(PixelFont(10));
    p.setPen(QColor(70, 70, 70));
    p.drawText(area.adjusted(8, 36, -8, 0), Qt::AlignLeft | Qt::AlignTop,
               KeplerText::tr("vu du nord, un point tous les 10 jours, la rétrogradation en orange"));
    p.restore();
}

void PaintSpansPlot(QPainter& p, const QRectF& area, const SpansPicture& pic) {
    p.save();
    p.fillRect(area, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    // Margins are 58 px left for tick numbers and the rotated axis title, 48 top for title and
    // legend, and 44 bottom for tick numbers and the axis title.
    const QRectF r = area.adjusted(58, 48, -16, -44);
    // The axes' ranges: every opposition, and the circular model's span.
    double dLow = 1e9, dHigh = 0, sLow = pic.circularDays, sHigh = pic.circularDays;
    for (const auto* list : {&pic.kepler, &pic.real})
        for (const real::Apparition& a : *list) {
            dLow = std::min(dLow, a.distanceAtOpposition);
            dHigh = std::max(dHigh, a.distanceAtOpposition);
            sLow = std::min(sLow, a.spanDays());
            sHigh = std::max(sHigh, a.spanDays());
        }
    // With no apparitions, or all at one distance, x would divide by zero, so a fixed 50 to 105
    // range is used instead.
    if (dHigh <= dLow) {
        dLow = 50;
        dHigh = 105;
    }
    // Distances round out to tens and spans to fives with a day of slack. Spans of 60.3 to 81.2
    // give 59 to 86; distances of 55.8 to 101.4 give 50 to 110.
    dLow = std::floor(dLow / 10) * 10;
    dHigh = std::ceil(dHigh / 10) * 10;
    sLow = std::floor(sLow / 5) * 5 - 1;
    sHigh = std::ceil(sHigh / 5) * 5 + 1;
    const auto x = [&](double d) { return r.left() + (d - dLow) / (dHigh - dLow) * r.width(); };
    const auto y = [&](double s) { return r.bottom() - (s - sLow) / (sHigh - sLow) * r.height(); };
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setFont(PixelFont(10));
    // Ticks fall every 10 million km; the 1e-9 keeps the last tick despite accumulated rounding.
    for (double d = dLow; d <= dHigh + 1e-9; d += 10) {
        p.drawLine(QPointF(x(d), r.bottom()), QPointF(x(d), r.bottom() + 4));
        p.drawText(QRectF(x(d) - 20, r.bottom() + 5, 40, 13), Qt::AlignCenter, Number(d, 0));
    }
    // The first tick is the first multiple of 5 inside the range: with sLow 59, ticks fall at 60,
    // 65 and so on to 85.
    for (double s = std::ceil(sLow / 5) * 5; s <= sHigh; s += 5) {
        p.drawLine(QPointF(r.left() - 4, y(s)), QPointF(r.left(), y(s)));
        // The number's box runs from the area's left edge to 7 px short of the axis and is
        // right-aligned against the ticks.
        p.drawText(QRectF(area.left(), y(s) - 7, r.left() - area.left() - 7, 14), Qt::AlignRight | Qt::AlignVCenter, Number(s, 0));
    }
    p.setFont(PixelFont(11));
    p.drawText(QRectF(r.left(), r.bottom() + 20, r.width(), 16), Qt::AlignCenter,
               KeplerText::tr("distance de la Terre à Mars à l'opposition (millions de km)"));
    // The inner save and restore undo only the translate and rotate, so the vertical title does
    // not shift anything drawn after it.
    p.save();
    p.translate(area.left() + 4, r.center().y());
    p.rotate(-90);
    // After rotating by -90°, x runs up the screen, so a box from -h/2 to h/2 centres the title on
    // the plot's height.
    p.drawText(QRectF(-r.height() / 2, 0, r.height(), 16), Qt::AlignCenter, KeplerText::tr("durée de la rétrogradation (jours)"));
    p.restore();
    // The circular model: the same span at every opposition.
    p.setPen(QPen(QColor(0, 110, 60), 1.5, Qt::DashLine));
    p.drawLine(QPointF(r.left(), y(pic.circularDays)), QPointF(r.right(), y(pic.circularDays)));
    p.setPen(QColor(0, 110, 60));
    p.drawText(QRectF(r.left() + 6, y(pic.circularDays) - 16, r.width() - 12, 14), Qt::AlignRight,
               KeplerText::tr("modèle circulaire : %1 jours à chaque opposition").arg(std::lround(pic.circularDays)));
    // The real sky, rings; Kepler's model, dots inside them.
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::NoBrush);
    // Rings of radius 5 for the real sky and dots of 2.5 for Kepler's model, so where both agree
    // the dot sits inside its ring.
    for (const real::Apparition& a : pic.real) p.drawEllipse(QPointF(x(a.distanceAtOpposition), y(a.spanDays())), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kMarsRed);
    for (const real::Apparition& a : pic.kepler) p.drawEllipse(QPointF(x(a.distanceAtOpposition), y(a.spanDays())), 2.5, 2.5);
    // The years of the nearest and farthest oppositions, and of 2018 and 2027.
    p.setFont(PixelFont(10));
    p.setPen(QColor(60, 60, 60));
    LabelPlacer labels(r);
    // Reserves each ring's square so year labels sit beside points, not on them.
    for (const real::Apparition& a : pic.real) labels.take(QRectF(QPointF(x(a.distanceAtOpposition), y(a.spanDays())) - QPointF(5, 5), QSizeF(10, 10)));
    const auto year = [](const real::Apparition& a) { return RealLocalDate(a.opposition).year(); };
    if (!pic.real.empty()) {
        // std::minmax_element yields the first smallest and the last largest distance, so ties
        // give one label each.
        const auto [nearest, farthest] = std::minmax_element(pic.real.begin(), pic.real.end(), [](const auto& u, const auto& v) {
            return u.distanceAtOpposition < v.distanceAtOpposition;
        });
        for (const real::Apparition& a : pic.real) {
            // Comparing addresses works because both iterators point into pic.real. Only the
            // nearest, the farthest, 2018 and 2027 get a year.
            if (&a != &*nearest && &a != &*farthest && year(a) != 2018 && year(a) != 2027) continue;
            const QPointF q(x(a.distanceAtOpposition), y(a.spanDays()));
            const QRectF place = labels.placeNear(p.font(), QString::number(year(a)), q, 7, 3);
            if (!place.isNull()) p.drawText(place, Qt::AlignCenter, QString::number(year(a)));
        }
    }
    // The legend and the title.
    p.setFont(PixelFont(11, true));
    p.setPen(Qt::black);
    p.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop,
               KeplerText::tr("Durée de la rétrogradation et distance à l'opposition, %1 oppositions de 1900 à 2100")
                   .arg(pic.real.empty() ? pic.kepler.size() : pic.real.size()));
    p.setFont(PixelFont(11));
    // The legend row is 30 px down: a ring, its text 10 px right, then a dot 110 px right with its
    // text.
    const QPointF legend(area.left() + 14, area.top() + 30);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(legend, 5, 5);
    p.drawText(QRectF(legend.x() + 10, legend.y() - 8, 200, 16), Qt::AlignLeft | Qt::AlignVCenter, KeplerText::tr("ciel réel"));
    p.setPen(Qt::NoPen);
    p.setBrush(kMarsRed);
    p.drawEllipse(legend + QPointF(110, 0), 2.5, 2.5);
    p.setPen(Qt::black);
    p.drawText(QRectF(legend.x() + 120, legend.y() - 8, 400, 16), Qt::AlignLeft | Qt::AlignVCenter,
               KeplerText::tr("modèle de Kepler (ellipses)"));
    p.restore();
}
