// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "ProjectionPaint.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "AreaGeometry.h"
#include "AreaScene.h"
#include "FrameStatus.h"
#include "GeoGuides.h"
#include "KeplerGround.h"
#include "MarkNumbers.h"
#include "PixelFont.h"
#include "PredictionMarks.h"
#include "ProjectionFan.h"
#include "SightLayer.h"
#include "readout.h"

// The projection's texts, for the translation files.
struct ProjectionText {
    Q_DECLARE_TR_FUNCTIONS(Projection)
};

namespace {

const QColor kEarth(128, 128, 255), kMars(255, 0, 0), kSun(255, 255, 0), kCross(255, 0, 0);
const QColor kTitle(40, 40, 40), kName(70, 70, 70);
// The planets a little larger than the area's 9 px markers, for a room.
constexpr double kPlanetRadius = 6, kSunRadius = 9, kWaitRing = 12;
// The cross: arms of 4 units each way, 2 units thick (the area's are 3 and 2).
constexpr double kArm = 4, kArmWidth = 2;
// The geocentric axes run 200 px each way from Earth, as in the area; the
// ones that travel with Earth, 64 and 72.
constexpr double kAxis = 200;

// Which way the picture's units go: one unit is one of the area's pixels.
struct Units {
    Units(QPainter& painter, const ProjectionLayout& l) : p(painter) {
        p.save();
        p.scale(l.unit, l.unit);
        p.setRenderHint(QPainter::Antialiasing);
    }
    ~Units() { p.restore(); }
    QPainter& p;
};

QRectF Around(QPointF c, double r) { return {c - QPointF(r, r), c + QPointF(r, r)}; }

// A text's size in units: the area's, or more where its capitals would be
// less than 1.5 % of the window's height once enlarged, for the back of a
// room.
constexpr double kLeastTextShare = 0.015;
int TextUnits(const ProjectionLayout& l, int areaPixels) {
    static const double capShare = QFontMetricsF(PixelFont(100)).capHeight() / 100;
    return std::max(areaPixels, static_cast<int>(std::ceil(kLeastTextShare * l.window.height() / l.unit / capShare)));
}
// How much larger than the area's the names beside the planets are.
double NameGrowth(const ProjectionLayout& l) { return TextUnits(l, 11) / 11.0; }
QRect ToWindow(const ProjectionLayout& l, const QRectF& units) {
    return QRectF(units.topLeft() * l.unit, units.bottomRight() * l.unit).toAlignedRect().adjusted(-2, -2, 2, 2);
}

// The bands' names as large as the projection's other texts.
SightLayer::Band HelioBand(const ProjectionLayout& l) {
    const double grow = TextUnits(l, 10) / 10.0;
    return {l.sun, AreaScene::kHelioBandInner, AreaScene::kHelioBandOuter,
            QRectF(l.sun.x() - 150 * grow, l.sun.y() + AreaScene::kHelioBandOuter + 3, 300 * grow, 14 * grow), false,
            TextUnits(l, 10)};
}
// Round the view's middle: Earth, until the view is enlarged round another
// point; then the seen star lies on the line of sight from Earth.
SightLayer::Band GeoBand(const ProjectionLayout& l) {
    const QPointF c = l.geo.center();
    const double grow = TextUnits(l, 10) / 10.0;
    return {c, AreaScene::kGeoBandInner, AreaScene::kGeoBandOuter,
            QRectF(c.x() - 150 * grow, c.y() + AreaScene::kGeoBandOuter + 3, 300 * grow, 14 * grow), QLineF(l.earth, c).length() >= 1e-6,
            TextUnits(l, 10)};
}

struct Sights {
    SightLayer::Sight helio, geo;
};
Sights SightsOf(const ProjectionLayout& l, const Lesson& lesson) {
    const double direction = AreaScene::SightDirectionDeg(lesson);
    const QPointF earth = lesson.earthCentre(), mars = lesson.marsCentre();
    const double distance = QLineF(earth, mars).length();
    Sights s;
    s.helio = {l.helioAt(earth), distance, direction, l.sun};
    const QPointF tip = area::AtScreenAngle(l.earth, distance * l.zoom + SightLayer::kPastMars, direction);
    // The dashed line goes on from the arrow's tip, along the line of sight.
    s.geo = {l.earth, distance * l.zoom, direction, tip};
    return s;
}

// The part of the geocentric view inside the window, in units: what the
// guides and the predictions set their texts in.
QRectF VisibleGeo(const ProjectionLayout& l) { return l.geo & QRectF(QPointF(), l.window / l.unit); }

// The predictions as the projection shows them: every circle numbered, the
// texts readable from the back of the room.
PredictionScene PredictionsOf(const ProjectionLayout& l, const Lesson& lesson) {
    QRectF view = VisibleGeo(l);
    // Above the far stars' name, when they are shown.
    if (lesson.shows(Lesson::View::LineOfSight)) view.setBottom(std::min(view.bottom(), GeoBand(l).name.top() - 2));
    PredictionScene s = PredictionSceneOf(lesson, l.earth, view, l.zoom);
    s.textPixels = TextUnits(l, 10);
    s.numberEach = true;
    return s;
}

GeoGuides GuidesOf(const ProjectionLayout& l, const Lesson& lesson) {
    GeoGuides g = GeoGuidesOf(lesson, l.earth, VisibleGeo(l));
    g.zoom = l.zoom;
    g.textPixels = TextUnits(l, 10);
    return g;
}

// The geocentric axes, clipped to the view, with their arrowheads.
void PaintGeoAxes(QPainter& p, const ProjectionLayout& l) {
    const QRectF v = l.geo.adjusted(2, 2, -2, -2);
    const double left = std::max(v.left(), l.earth.x() - kAxis * l.zoom), right = std::min(v.right(), l.earth.x() + kAxis * l.zoom);
    const double top = std::max(v.top(), l.earth.y() - kAxis * l.zoom), bottom = std::min(v.bottom(), l.earth.y() + kAxis * l.zoom);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap));
    if (l.earth.y() >= v.top() && l.earth.y() <= v.bottom() && left < right) {
        p.drawLine(QPointF(left, l.earth.y()), QPointF(right, l.earth.y()));
        const QPointF tip(right, l.earth.y());
        const QPointF head[] = {tip, tip + QPointF(-12, -8), tip + QPointF(-12, 8), tip};
        p.drawPolyline(head, 4);
    }
    if (l.earth.x() >= v.left() && l.earth.x() <= v.right() && top < bottom) {
        p.drawLine(QPointF(l.earth.x(), top), QPointF(l.earth.x(), bottom));
        const QPointF tip(l.earth.x(), top);
        const QPointF head[] = {tip, tip + QPointF(-8, 12), tip + QPointF(8, 12), tip};
        p.drawPolyline(head, 4);
    }
}

void PaintPlanet(QPainter& p, QPointF c, const QColor& fill, double r) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

QString DayLine(const Lesson& lesson) { return FrameStatus::dayText(lesson.day()); }

// What the area's readout says, as it says it.
QString DistanceLine(const Lesson& lesson) {
    const QString distance = FrameStatus::readoutText(lesson);
    return distance.isEmpty() ? QString() : ProjectionText::tr("Distance Terre-Mars : %1").arg(distance);
}

QFont HeaderFont(const ProjectionLayout& l, double share, bool bold) {
    return PixelFont(std::max(8, static_cast<int>(std::lround(l.header.height() * share))), bold);
}

// The header's two lines: where each is written, in window pixels.
struct HeaderLines {
    QRectF day, distance, motion;
};
HeaderLines HeaderOf(const ProjectionLayout& l) {
    const QRectF h = l.header;
    HeaderLines r;
    r.day = QRectF(h.left(), h.top() + 0.08 * h.height(), 0.25 * h.width(), 0.52 * h.height());
    r.distance = QRectF(r.day.right(), r.day.top(), h.width() - r.day.width(), r.day.height());
    r.motion = QRectF(h.left(), r.day.bottom(), h.width(), 0.36 * h.height());
    return r;
}

// Where a view's name is written, at its top left, in units.
QRectF TitleBox(const ProjectionLayout& l, const QRectF& view, const QString& title) {
    const QFontMetricsF fm(PixelFont(TextUnits(l, 13), true));
    return QRectF(view.left(), view.top() - 2, fm.horizontalAdvance(title) + 4, fm.height() + 2);
}
QString GeoTitle() { return ProjectionText::tr("Référentiel géocentrique"); }

// The day and the distance, for the back of the room, and the motion.
void PaintHeader(QPainter& p, const ProjectionLayout& l, const Lesson& lesson) {
    const HeaderLines h = HeaderOf(l);
    const ProjectionHeader t = ProjectionHeaderOf(lesson);
    p.save();
    p.setPen(Qt::black);
    p.setFont(HeaderFont(l, 0.42, true));
    p.drawText(h.day, Qt::AlignLeft | Qt::AlignVCenter, t.day);
    p.setFont(HeaderFont(l, 0.34, false));
    p.drawText(h.distance, Qt::AlignLeft | Qt::AlignVCenter, t.distance);
    p.setPen(kTitle);
    p.setFont(HeaderFont(l, 0.24, false));
    p.drawText(h.motion, Qt::AlignLeft | Qt::AlignVCenter, t.motion);
    p.restore();
}

}  // namespace

void PaintProjectionStill(QPainter& p, const ProjectionLayout& l, const Lesson& lesson) {
    p.fillRect(QRectF(QPointF(), l.window), Qt::white);
    Units u(p, l);
    p.setPen(kTitle);
    p.setFont(PixelFont(TextUnits(l, 13), true));
    p.drawText(l.helio.adjusted(0, -2, 0, 0), Qt::AlignLeft | Qt::AlignTop, ProjectionText::tr("Référentiel héliocentrique"));
    p.drawText(l.geo.adjusted(0, -2, 0, 0), Qt::AlignLeft | Qt::AlignTop, GeoTitle());
    // The orbits, round the point the markers turn round: the circles, or
    // the lesson's ellipses as the area draws them.
    if (lesson.model().Kepler()) {
        PaintKeplerGround(p, lesson.model(), l.sun, TextUnits(l, 11));
    } else {
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(l.sun, static_cast<double>(orvendel::EarthOrbitRadius), static_cast<double>(orvendel::EarthOrbitRadius));
        p.drawEllipse(l.sun, static_cast<double>(orvendel::MarsOrbitRadius), static_cast<double>(orvendel::MarsOrbitRadius));
    }
    PaintPlanet(p, l.sun, kSun, kSunRadius);
    p.setPen(kName);
    p.setFont(PixelFont(TextUnits(l, 11)));
    const double g = NameGrowth(l);
    p.drawText(QRectF(l.sun.x() + kSunRadius + 3, l.sun.y() - 7 * g, 80 * g, 14 * g), Qt::AlignLeft | Qt::AlignVCenter,
               ProjectionText::tr("Soleil"));
    p.save();
    p.setClipRect(l.geo);
    PaintGeoAxes(p, l);
    p.restore();
    if (lesson.shows(Lesson::View::LineOfSight)) {
        SightLayer::PaintBand(p, HelioBand(l));
        p.save();
        p.setClipRect(l.geo.adjusted(0, 0, 0, 20));
        SightLayer::PaintBand(p, GeoBand(l));
        p.restore();
    }
}

QRect ProjectionMarkArea(const ProjectionLayout& l, orvendel::GeoOffset o) {
    return ToWindow(l, Around(l.geoAt(QPointF(o.dx, o.dy)), kArm + kArmWidth));
}

void PaintProjectionMark(QPainter& p, const ProjectionLayout& l, orvendel::GeoOffset o) {
    const QPointF c = l.geoAt(QPointF(o.dx, o.dy));
    if (!l.geo.contains(c)) return;
    Units u(p, l);
    p.setPen(QPen(kCross, kArmWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c - QPointF(kArm, 0), c + QPointF(kArm, 0));
    p.drawLine(c - QPointF(0, kArm), c + QPointF(0, kArm));
}

void PaintProjectionLive(QPainter& p, const ProjectionLayout& l, const Lesson& lesson, const QRegion& exposed) {
    if (exposed.isEmpty() || exposed.intersects(l.header.toAlignedRect())) PaintHeader(p, l, lesson);
    Units u(p, l);
    const QPointF earth = l.helioAt(lesson.earthCentre()), mars = l.helioAt(lesson.marsCentre());
    if (lesson.shows(Lesson::View::EarthAxes)) {
        p.setPen(QPen(Qt::black, 1));
        const QPointF up = earth + QPointF(0, -63), right = earth + QPointF(72, 0);
        p.drawLine(earth + QPointF(0, 65), up);
        p.drawLine(earth + QPointF(-71, 0), right);
        const QPointF headUp[] = {up + QPointF(-6, 11), up, up + QPointF(6, 11)};
        const QPointF headRight[] = {right + QPointF(-11, -6), right, right + QPointF(-11, 6)};
        p.drawPolyline(headUp, 3);
        p.drawPolyline(headRight, 3);
    }
    PaintProjectionFan(p, l, lesson, HelioBand(l), GeoBand(l), TitleBox(l, l.geo, GeoTitle()));
    p.save();
    // The view, but its name, which stays readable under the lines.
    p.setClipRegion(QRegion(l.geo.toAlignedRect()) - QRegion(TitleBox(l, l.geo, GeoTitle()).toAlignedRect()));
    const GeoGuides g = GuidesOf(l, lesson);
    if (g.any()) PaintGeoGuides(p, g);
    if (lesson.shows(Lesson::View::NumberedPoints)) {
        // The numbers where the enlarged marks stand, set as the area sets them.
        std::vector<orvendel::TraceMark> hand = lesson.trace().HandMarks();
        for (orvendel::TraceMark& m : hand)
            m.offset = {static_cast<std::int32_t>(std::lround(m.offset.dx * l.zoom)),
                        static_cast<std::int32_t>(std::lround(m.offset.dy * l.zoom))};
        PaintMarkNumbers(p, hand, l.earth, l.geo, TextUnits(l, 10));
    }
    if (lesson.shows(Lesson::View::Predictions)) PaintPredictions(p, PredictionsOf(l, lesson));
    if (lesson.shows(Lesson::View::LineOfSight)) SightLayer::PaintSight(p, GeoBand(l), SightsOf(l, lesson).geo);
    if (l.geo.contains(l.earth)) PaintPlanet(p, l.earth, kEarth, kPlanetRadius);
    p.restore();
    if (lesson.shows(Lesson::View::LineOfSight)) SightLayer::PaintSight(p, HelioBand(l), SightsOf(l, lesson).helio);
    PaintPlanet(p, earth, kEarth, kPlanetRadius);
    PaintPlanet(p, mars, kMars, kPlanetRadius);
    p.setPen(kName);
    p.setFont(PixelFont(TextUnits(l, 11)));
    const double grow = NameGrowth(l);
    p.drawText(QRectF(earth.x() + kPlanetRadius + 2, earth.y() + 1, 60 * grow, 14 * grow), Qt::AlignLeft | Qt::AlignTop, ProjectionText::tr("Terre"));
    const double off = lesson.marsWaiting() ? kWaitRing + 2 : kPlanetRadius + 2;
    p.drawText(QRectF(mars.x() + off, mars.y() + 1, 60 * grow, 14 * grow), Qt::AlignLeft | Qt::AlignTop, ProjectionText::tr("Mars"));
    if (lesson.marsWaiting()) {
        // Waiting to be placed: a ring that stays, where the area blinks.
        p.setPen(QPen(kMars, 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(mars, kWaitRing, kWaitRing);
    }
}

void PaintProjection(QPainter& p, const ProjectionLayout& l, const Lesson& lesson) {
    PaintProjectionStill(p, l, lesson);
    orvendel::MarkedPlaces drawn;  // each place once, as the window draws them
    lesson.trace().Replay([&](const orvendel::TraceMark& m) {
        if (drawn.Insert(m.offset)) PaintProjectionMark(p, l, m.offset);
        return true;
    });
    PaintProjectionLive(p, l, lesson);
}

ProjectionHeader ProjectionHeaderOf(const Lesson& lesson) {
    // While Mars waits, what the press on it gives, as the status bar says it.
    // On the ellipses the third line starts with the day's date.
    const QString third = lesson.marsWaiting() ? FrameStatus::WaitingHint(lesson.day()) : FrameStatus::motionTextOf(lesson);
    const auto date = lesson.dateOf(lesson.day());
    return {DayLine(lesson), DistanceLine(lesson),
            date ? ProjectionText::tr("%1 · %2").arg(Lesson::DateText(*date), third) : third};
}

QRegion ProjectionHeaderChange(const ProjectionLayout& l, const ProjectionHeader& from, const ProjectionHeader& to) {
    QRegion r;
    const HeaderLines h = HeaderOf(l);
    // Each line from where the two texts part (a letter before, for the
    // kerning) to the end of the longer; nothing where they are the same.
    const auto line = [&](const QRectF& box, double share, bool bold, const QString& a, const QString& b) {
        if (a == b) return;
        qsizetype same = 0;
        while (same < a.size() && same < b.size() && a[same] == b[same]) ++same;
        const QFontMetricsF fm(HeaderFont(l, share, bold));
        const double left = box.left() + (same > 1 ? fm.horizontalAdvance(a.left(same - 1)) - 2 : 0);
        const double right = box.left() + std::max(fm.horizontalAdvance(a), fm.horizontalAdvance(b)) + 8;
        r += QRectF(QPointF(left, box.top()), QPointF(std::min(right, box.right()), box.bottom())).toAlignedRect();
    };
    line(h.day, 0.42, true, from.day, to.day);
    line(h.distance, 0.34, false, from.distance, to.distance);
    line(h.motion, 0.24, false, from.motion, to.motion);
    return r;
}

QRegion ProjectionLiveArea(const ProjectionLayout& l, const Lesson& lesson) {
    QRegion r;
    const QPointF earth = l.helioAt(lesson.earthCentre()), mars = l.helioAt(lesson.marsCentre());
    const double grow = NameGrowth(l);
    r += ToWindow(l, Around(earth, kPlanetRadius + 1) | QRectF(earth.x(), earth.y(), kPlanetRadius + 64 * grow, 16 * grow));
    r += ToWindow(l, Around(mars, kWaitRing + 2) | QRectF(mars.x(), mars.y(), kWaitRing + 64 * grow, 16 * grow));
    if (lesson.shows(Lesson::View::EarthAxes)) r += ToWindow(l, QRectF(earth - QPointF(72, 64), earth + QPointF(74, 66)));
    const QTransform toWindow = QTransform::fromScale(l.unit, l.unit);
    if (lesson.shows(Lesson::View::LineOfSight)) {
        const Sights s = SightsOf(l, lesson);
        r += toWindow.map(SightLayer::AreaOf(HelioBand(l), s.helio));
        r += toWindow.map(SightLayer::AreaOf(GeoBand(l), s.geo)) & ToWindow(l, l.geo);
    }
    const GeoGuides g = GuidesOf(l, lesson);
    if (g.sun) r += ToWindow(l, SunDiscArea(g));
    if (g.mars) r += ToWindow(l, MarsNowArea(g));
    // The constructions turn with the day across the whole view.
    if (g.epicycle || g.tycho) r += ToWindow(l, l.geo);
    if (lesson.shows(Lesson::View::Predictions))
        r += ToWindow(l, PredictionsArea(PredictionsOf(l, lesson)));
    return r;
}

std::vector<MarsTarget> MarsTargets(const ProjectionLayout& l, const Lesson& lesson) {
    const double radius = std::max(3 * 2 * kPlanetRadius * l.unit, 24.0) / 2;
    std::vector<MarsTarget> t{{l.helioAt(lesson.marsCentre()) * l.unit, radius}};
    const QPointF geo = l.geoAt(lesson.marsCentre() - lesson.earthCentre());
    if (lesson.shows(Lesson::View::MarsNow) && l.geo.contains(geo)) t.push_back({geo * l.unit, radius});
    return t;
}
