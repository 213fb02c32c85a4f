// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SightFan.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "AreaGeometry.h"
#include "AreaScene.h"
#include "PixelFont.h"
#include "kepler.h"
#include "orbit_model.h"
#include "sky.h"

namespace {

const QColor kFan(0, 110, 170), kFanText(0, 70, 120);
const QColor kRetreat(235, 120, 20), kRetreatText(160, 70, 0);
// In the area's pixels: between the band and a text; between two texts,
// side by side a space's width and more, so that two never read as one,
// one over the other a little.
constexpr double kGap = 2, kApartX = 5, kApartY = 1.5;
// The places a text tries on its ray, on each side of the band: so many
// pixels apart, as far as so many of them.
constexpr double kStep = 2;
constexpr int kSteps = 40;
constexpr double kStar = 2;  // the seen star's mark, radius

// The model's angles on day: the model advances its angles by the day's
// angle every day from angles 0 on day 0, so a day's are its multiple (to
// the rounding of the many additions, far below a pixel). On Kepler's
// ellipses (zero: the lesson's model on its day 0), the date day after.
orvendel::OrbitModel ModelOn(const orvendel::OrbitModel& zero, std::int64_t day) {
    if (zero.Kepler()) {
        orvendel::OrbitModel m = zero;
        m.KeplerDate += static_cast<double>(day);
        return m;
    }
    const auto d = static_cast<long double>(day);
    return {static_cast<double>(d * orvendel::EarthDayAngle), static_cast<double>(d * orvendel::MarsDayAngle)};
}

QPointF CentreOf(orvendel::MarkerPos m) { return QPointF(m.Left + 4.5, m.Top + 4.5); }

// A line of day whose cross stands at offset (that of the markers as the
// window placed them: on the first picture, before the model first moved,
// the window's description's places, not the model's).
FanLine LineOn(const orvendel::OrbitModel& zero, std::int64_t number, std::int64_t day, orvendel::GeoOffset offset,
               double weight) {
    const orvendel::OrbitModel m = ModelOn(zero, day);
    FanLine l{number, day, CentreOf(m.EarthMarker()), CentreOf(m.MarsMarker()), QPointF(offset.dx, offset.dy),
              orvendel::ApparentLongitudeDeg(m), weight};
    const QPoint first = kMarsStart - kEarthStart;
    const orvendel::GeoOffset model = orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker());
    if (!zero.Kepler() && day == 0 && offset.dx == first.x() && offset.dy == first.y() &&
        (model.dx != offset.dx || model.dy != offset.dy)) {
        l.earth = QPointF(kEarthStart) + QPointF(4.5, 4.5);
        l.mars = QPointF(kMarsStart) + QPointF(4.5, 4.5);
        l.directionDeg = area::ScreenAngleOf(l.earth, l.mars);
    }
    return l;
}

// The continuous trace's lines: the days it marked that are multiples of
// step, the newest kMostFanLines of them, numbered from the trace's start.
std::vector<FanLine> ContinuousLines(const orvendel::TraceRecord& trace, int step) {
    const orvendel::OrbitModel zero = trace.StartState().DayZero();
    struct Sample {
        std::int64_t number, day;
    };
    std::vector<Sample> kept;
    std::int64_t day = trace.StartDay(), count = 0;
    for (const orvendel::TraceEntry& e : trace.EntryList()) {
        if (e.step < 0) {
            day = 0;
            continue;
        }
        if (e.step == 0) continue;
        const std::int64_t end = day + static_cast<std::int64_t>(e.step) * e.count;
        if (e.marked) {
            // Marked days day + 1 to end; their multiples of step.
            const std::int64_t first = (day / step + 1) * step, last = end / step * step;
            if (last >= first) {
                const std::int64_t n = (last - first) / step + 1;
                const std::int64_t skip = std::max<std::int64_t>(0, n - kMostFanLines);
                for (std::int64_t i = skip; i < n; ++i) kept.push_back({count + i + 1, first + i * step});
                count += n;
                if (kept.size() > static_cast<std::size_t>(kMostFanLines))
                    kept.erase(kept.begin(), kept.end() - kMostFanLines);
            }
        }
        day = end;
    }
    std::vector<FanLine> lines;
    const auto n = static_cast<double>(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const orvendel::OrbitModel m = ModelOn(zero, kept[i].day);
        const double weight = n < 2 ? 1 : kOldestFanWeight + (1 - kOldestFanWeight) * static_cast<double>(i) / (n - 1);
        lines.push_back(
            LineOn(zero, kept[i].number, kept[i].day, orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker()), weight));
    }
    return lines;
}

double DirectionOn(const orvendel::OrbitModel& zero, long double day) {
    if (zero.Kepler()) return orvendel::kepler::LessonSightOn(zero.KeplerStart + static_cast<double>(day)).longitude;
    return orvendel::ApparentLongitudeDeg(static_cast<double>(day * orvendel::EarthDayAngle),
                                          static_cast<double>(day * orvendel::MarsDayAngle));
}

// The last retrograde motion whose both stations fall within the lines' days.
std::optional<FanRetreat> RetreatOf(const orvendel::OrbitModel& zero, const std::vector<FanLine>& lines) {
    if (lines.size() < 2) return std::nullopt;
    std::int64_t first = lines.front().day, last = first;
    for (const FanLine& l : lines) {
        first = std::min(first, l.day);
        last = std::max(last, l.day);
    }
    std::optional<FanRetreat> found;
    long double station = -1;
    std::vector<orvendel::SkyEvent> events;
    if (zero.Kepler()) {
        // The ellipses' own stations, on the first day of each motion.
        for (std::int64_t day = first;;) {
            const orvendel::SkyEvent e = orvendel::kepler::LessonEventFrom(zero.KeplerStart, day, 1);
            day = std::llround(e.day);
            if (day > last) break;
            events.push_back(e);
        }
    } else {
        events = orvendel::EventsBetween(first, last);
    }
    for (const orvendel::SkyEvent& e : events) {
        if (e.kind == orvendel::SkyEventKind::StationRetrograde) station = e.day;
        if (e.kind == orvendel::SkyEventKind::StationDirect && station >= 0) {
            const double from = DirectionOn(zero, station), to = DirectionOn(zero, e.day);
            found = FanRetreat{station, e.day, from, to, std::fmod(from - to + 360.0, 360.0)};
            station = -1;
        }
    }
    return found;
}

QPointF At(QPointF centre, double r, double deg) { return area::AtScreenAngle(centre, r, deg); }

}  // namespace

SightFan SightFanOf(const Lesson& lesson) {
    SightFan fan;
    const orvendel::OrbitModel zero = lesson.trace().StartState().DayZero();
    const std::vector<orvendel::TraceMark> hand = lesson.trace().HandMarks();
    if (!hand.empty()) {
        const std::size_t from = hand.size() > static_cast<std::size_t>(kMostFanLines) ? hand.size() - kMostFanLines : 0;
        for (std::size_t i = from; i < hand.size(); ++i)
            fan.lines.push_back(LineOn(zero, hand[i].number, hand[i].day, hand[i].offset, 1));
    } else {
        fan.lines = ContinuousLines(lesson.trace(), std::max(1, lesson.stepDays()));
    }
    fan.retreat = RetreatOf(zero, fan.lines);
    return fan;
}

FanPicture HelioFanPicture(const SightFan& fan, const std::function<QPointF(QPointF)>& helioAt, const SightLayer::Band& band,
                           const QRectF& bounds, double unit) {
    FanPicture p;
    p.band = band;
    p.bounds = bounds;
    p.unit = unit;
    p.retreat = fan.retreat;
    for (const FanLine& l : fan.lines) p.rays.push_back({l.number, helioAt(l.earth), helioAt(l.mars), l.directionDeg, l.weight});
    return p;
}

FanPicture GeoFanPicture(const SightFan& fan, QPointF earth, double zoom, const SightLayer::Band& band, const QRectF& bounds,
                         double unit) {
    FanPicture p;
    p.band = band;
    p.bounds = bounds;
    p.unit = unit;
    p.retreat = fan.retreat;
    for (const FanLine& l : fan.lines) p.rays.push_back({l.number, earth, earth + l.seen * zoom, l.directionDeg, l.weight});
    return p;
}

QFont FanNumberFont(double unit) { return PixelFont(std::max(1, static_cast<int>(std::lround(10 * unit))), true); }
QFont FanRetreatFont(double unit) { return PixelFont(std::max(1, static_cast<int>(std::lround(10 * unit))), true); }

QString FanRetreatText(const FanRetreat& r, const QString& decimalPoint) {
    QString arc = QString::number(r.arcDeg, 'f', 1);
    arc.replace(QLatin1Char('.'), decimalPoint);
    return SightFanLayer::tr("recul de %1°").arg(arc);
}

namespace {

enum class Side { Outside, Inside };

// Where a text of size goes on the ray at deg, on one side of the band: at
// the first place free going away from the band, a few pixels at a time,
// while inside the bounds and no deeper into the band's circle than a
// third of its radius.
std::optional<QRectF> PlaceOnRay(const FanPicture& pic, double deg, QSizeF size, const std::vector<QRectF>& taken, Side side) {
    if (side == Side::Inside && pic.outsideOnly) return std::nullopt;
    const QPointF u = At({}, 1, deg);
    const double gap = kGap * pic.unit;
    const double half = (std::abs(u.x()) * size.width() + std::abs(u.y()) * size.height()) / 2;
    for (int t = 0; t < kSteps; ++t) {
        const double d = side == Side::Outside ? pic.band.outer + gap + half + t * kStep * pic.unit
                                               : pic.band.inner - gap - half - t * kStep * pic.unit;
        if (d - half < pic.band.inner / 3) break;
        const QPointF c = pic.band.centre + u * d;
        const QRectF box(c - QPointF(size.width() / 2, size.height() / 2), size);
        if (!pic.bounds.contains(box)) {
            if (side == Side::Outside) break;  // farther out is farther off still
            continue;
        }
        const QRectF room = box.adjusted(-kApartX * pic.unit, -kApartY * pic.unit, kApartX * pic.unit, kApartY * pic.unit);
        const auto meets = [&](const QRectF& r) { return r.intersects(room); };
        if (std::none_of(pic.keepClear.begin(), pic.keepClear.end(), [&](const QRectF& r) { return r.intersects(box); }) &&
            std::none_of(taken.begin(), taken.end(), meets) && (!pic.clear || pic.clear(room)))
            return box;
    }
    return std::nullopt;
}

// The numbers all on one side of the band, in the order of the rays; those
// that find no room there, on the other side.
std::vector<FanText> PlaceNumbers(const FanPicture& pic, const QFontMetricsF& fm, Side side, std::vector<QRectF>& taken) {
    std::vector<FanText> placed;
    std::vector<std::optional<QRectF>> boxes;
    for (const FanPicture::Ray& r : pic.rays) {
        const QString text = QString::number(r.number);
        // Digits: no part below the baseline.
        boxes.push_back(PlaceOnRay(pic, r.directionDeg, QSizeF(fm.horizontalAdvance(text), fm.ascent()), taken, side));
        if (boxes.back()) taken.push_back(*boxes.back());
    }
    const Side other = side == Side::Outside ? Side::Inside : Side::Outside;
    for (std::size_t i = 0; i < pic.rays.size(); ++i) {
        const FanPicture::Ray& r = pic.rays[i];
        const QString text = QString::number(r.number);
        if (!boxes[i]) {
            boxes[i] = PlaceOnRay(pic, r.directionDeg, QSizeF(fm.horizontalAdvance(text), fm.ascent()), taken, other);
            if (boxes[i]) taken.push_back(*boxes[i]);
        }
        if (boxes[i]) placed.push_back({text, *boxes[i], r.directionDeg, r.weight});
    }
    return placed;
}

}  // namespace

FanTexts PlaceFanTexts(const FanPicture& pic, const QFont& numberFont, const QFont& retreatFont) {
    FanTexts texts;
    const QFontMetricsF fm(numberFont);
    // Outside the band where the numbers have room there, else inside it:
    // the side that keeps more of them, then more of them on it.
    const auto onSide = [&](const std::vector<FanText>& v, Side s) {
        return std::count_if(v.begin(), v.end(), [&](const FanText& t) {
            const double d = QLineF(pic.band.centre, t.box.center()).length();
            return s == Side::Outside ? d > pic.band.outer : d < pic.band.inner;
        });
    };
    std::vector<QRectF> taken, inside;
    texts.numbers = PlaceNumbers(pic, fm, Side::Outside, taken);
    std::vector<FanText> in = PlaceNumbers(pic, fm, Side::Inside, inside);
    Side side = Side::Outside;
    if (in.size() > texts.numbers.size() ||
        (in.size() == texts.numbers.size() && 3 * onSide(texts.numbers, Side::Outside) < 2 * static_cast<std::ptrdiff_t>(texts.numbers.size()) && onSide(in, Side::Inside) > onSide(texts.numbers, Side::Outside))) {
        texts.numbers = std::move(in);
        taken = std::move(inside);
        side = Side::Inside;
    }
    if (pic.retreat) {
        // At the arc's middle, across the band from the numbers first.
        const QString text = FanRetreatText(*pic.retreat, pic.decimalPoint);
        const QFontMetricsF rm(retreatFont);
        const double middle = pic.retreat->fromDeg - pic.retreat->arcDeg / 2;
        const QSizeF size(rm.horizontalAdvance(text) + 4, rm.height());
        std::optional<QRectF> box = PlaceOnRay(pic, middle, size, taken, side == Side::Outside ? Side::Inside : Side::Outside);
        if (!box) box = PlaceOnRay(pic, middle, size, taken, side);
        if (box) texts.retreat = FanText{text, *box, middle, 1};
    }
    return texts;
}

void PaintSightFan(QPainter& p, const FanPicture& pic) {
    if (pic.rays.empty()) return;
    const double u = pic.unit;
    const SightLayer::Band& band = pic.band;
    const double middle = (band.inner + band.outer) / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (pic.bandToo) SightLayer::PaintBand(p, band, u);
    if (pic.retreat) {
        // The band's span between the stations, and a stroke across it at each.
        const FanRetreat& r = *pic.retreat;
        QColor shade = kRetreat;
        shade.setAlpha(120);
        QPainterPath arc;
        const QRectF circle(band.centre - QPointF(middle, middle), QSizeF(2 * middle, 2 * middle));
        // Qt counts angles anticlockwise: the screen's clockwise degrees negated.
        arc.arcMoveTo(circle, -r.fromDeg);
        arc.arcTo(circle, -r.fromDeg, r.arcDeg);
        p.setPen(QPen(shade, band.outer - band.inner + 4 * u, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        p.setPen(QPen(kRetreat, 1.5 * u, Qt::SolidLine, Qt::FlatCap));
        for (double deg : {r.fromDeg, r.toDeg}) p.drawLine(At(band.centre, band.inner - 3 * u, deg), At(band.centre, band.outer + 3 * u, deg));
    }
    for (const FanPicture::Ray& r : pic.rays) {
        QColor c = kFan;
        c.setAlphaF(static_cast<float>(0.2 + 0.6 * r.weight));
        const QPointF star = At(band.centre, middle, r.directionDeg);
        const bool fromCentre = QLineF(r.from, band.centre).length() < 1e-6;
        if (fromCentre) {
            // From Earth at the band's centre, through the cross, to its
            // star; fainter up to the cross, where the lines crowd round Earth.
            QColor near = c;
            near.setAlphaF(c.alphaF() * 0.35f);
            p.setPen(QPen(near, 1 * u));
            p.drawLine(r.from, r.through);
            p.setPen(QPen(c, 1 * u));
            p.drawLine(r.through, At(band.centre, band.inner, r.directionDeg));
        } else {
            // Earth through Mars, a little on; its parallel from the
            // band's centre reaches the star.
            QLineF l(r.from, r.through);
            if (l.length() > 0) l.setLength(l.length() + SightLayer::kPastMars * u);
            p.setPen(QPen(c, 1 * u));
            p.drawLine(l);
            QColor parallel = c;
            parallel.setAlphaF(c.alphaF() * 0.3f);
            p.setPen(QPen(parallel, 0.7 * u));
            p.drawLine(band.centre, At(band.centre, band.inner, r.directionDeg));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(star, kStar * u, kStar * u);
    }
    const FanTexts texts = PlaceFanTexts(pic, FanNumberFont(u), FanRetreatFont(u));
    p.setFont(FanNumberFont(u));
    for (const FanText& t : texts.numbers) {
        // Over the lines, on a ground of its own.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawRect(t.box.adjusted(-u, 0, u, u));
        QColor c = kFanText;
        c.setAlphaF(static_cast<float>(0.45 + 0.55 * t.weight));
        p.setPen(c);
        p.drawText(QPointF(t.box.left(), t.box.bottom()), t.text);
    }
    if (texts.retreat) {
        p.setFont(FanRetreatFont(u));
        // On a ground of its own: it may stand over the lines.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 210));
        p.drawRoundedRect(texts.retreat->box, 2 * u, 2 * u);
        p.setPen(kRetreatText);
        p.drawText(texts.retreat->box, Qt::AlignCenter, texts.retreat->text);
    }
    p.restore();
}

namespace {

bool SameRays(const FanPicture& a, const FanPicture& b) {
    if (a.rays.size() != b.rays.size() || a.bandToo != b.bandToo || a.decimalPoint != b.decimalPoint ||
        a.retreat.has_value() != b.retreat.has_value())
        return false;
    if (a.retreat && (a.retreat->fromDeg != b.retreat->fromDeg || a.retreat->toDeg != b.retreat->toDeg)) return false;
    for (std::size_t i = 0; i < a.rays.size(); ++i) {
        const FanPicture::Ray &x = a.rays[i], &y = b.rays[i];
        if (x.number != y.number || x.from != y.from || x.through != y.through || x.directionDeg != y.directionDeg ||
            x.weight != y.weight)
            return false;
    }
    return true;
}

}  // namespace

FanPicture FanPictureOf(const SightFan& fan, const Lesson& lesson, const AreaViewport& v, SightFanLayer::View view) {
    FanPicture picture;
    if (view == SightFanLayer::View::Helio) {
        picture = HelioFanPicture(
            fan, [&v](QPointF a) { return v.helioAt(a); }, v.helioBand, v.helioFan);
    } else {
        picture = GeoFanPicture(fan, v.earth, v.zoom, v.geoBand, v.geoFan);
        picture.keepClear.push_back(v.geoLabel);
    }
    // The band's name, where its text lies in its row, in the size it is written.
    const SightLayer::Band& band = picture.band;
    const QString name = SightLayer::tr("étoiles très lointaines (pas à l'échelle)");
    const double width = QFontMetricsF(PixelFont(band.namePixels > 0 ? band.namePixels : 10)).horizontalAdvance(name) + 4;
    picture.keepClear.push_back(QRectF(band.name.center().x() - width / 2, band.name.top(), width, band.name.height()));
    picture.bandToo = !lesson.shows(Lesson::View::LineOfSight);
    picture.decimalPoint = QString::fromStdString(lesson.decimalSeparator());
    return picture;
}

QRect SightFanLayer::AreaOf(View view) {
    const AreaViewport v = AreaViewport::Area();
    return (view == View::Helio ? v.helioFan : v.geoFan).toRect();
}

QRegion SightFanLayer::follow(const Lesson& lesson, const AreaViewport& viewport) {
    const QRect area = AreaOf(view_);
    if (!lesson.shows(Lesson::View::SightFan)) {
        const bool was = shown_;
        shown_ = false;
        picture_ = {};
        return was ? QRegion(area) : QRegion();
    }
    FanPicture next = FanPictureOf(SightFanOf(lesson), lesson, viewport, view_);
    if (shown_ && SameRays(next, picture_)) return {};
    shown_ = true;
    picture_ = std::move(next);
    return area;
}

void SightFanLayer::paint(QPainter& p) const {
    if (shown_) PaintSightFan(p, picture_);
}
