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
#include "MarkNumbers.h"
#include "PixelFont.h"
#include "PredictionMarks.h"
#include "ProjectionFan.h"
#include "SightLayer.h"
#include "TShape.h"
#include "TraceShapes.h"
#include "orbit_model.h"
#include "readout.h"

// The projection's texts, for the translation files.
struct ProjectionText {
    Q_DECLARE_TR_FUNCTIONS(Projection)
};

namespace {

const QColor kTitle(40, 40, 40), kName(70, 70, 70);
// Round Mars while it waits, clear of its marker.
constexpr double kWaitRing = 12;

// What the projection shows of the area's look: a white ground, for a
// screen in a lit room; the orbits where the model turns the planets and
// the Sun at their centre, where the described window's shapes stand a
// pixel or a few off them (the area keeps its own, as described); the
// markers of the area's size and colours. No captions: the projection
// names its views and planets in its own larger type.
const AreaLook& Look() {
    static const AreaLook look = [] {
        AreaLook l;
        l.background = Qt::white;
        // A shape covers as many pixels across as it is wide from its
        // corner on, its middle half its width on: an odd width puts it
        // round the orbits' centre, which lies in a pixel's middle.
        const auto circle = [](double radius) {
            const int across = static_cast<int>(2 * radius) + 1;
            return QRect((AreaViewport::kOrbitCentre - QPointF(across, across) / 2).toPoint(), QSize(across, across));
        };
        l.orbits = {{circle(static_cast<double>(orvendel::MarsOrbitRadius)), Qt::white},
                    {circle(static_cast<double>(orvendel::EarthOrbitRadius)), Qt::white}};
        l.over = {{circle(8), QColor(255, 255, 0)}};  // the Sun, the area's 17 px
        return l;
    }();
    return look;
}
// Half a marker: where the names beside the planets start.
double MarkerRadius() { return Look().earthMarker.width() / 2.0; }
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

// Where a view's name is written, at its top left, in units. Its size is
// kept from one call to the next: the viewport, which keeps the view's
// name clear, is made a few times a tick (on an export's thread too).
QRectF TitleBox(const ProjectionLayout& l, const QRectF& view, const QString& title) {
    struct Measured {
        int pixels = 0;
        QString title;
        QSizeF size;
    };
    thread_local Measured m;
    if (const int pixels = TextUnits(l, 13); pixels != m.pixels || title != m.title) {
        const QFontMetricsF fm(PixelFont(pixels, true));
        m = {pixels, title, QSizeF(fm.horizontalAdvance(title) + 4, fm.height() + 2)};
    }
    return QRectF(QPointF(view.left(), view.top() - 2), m.size);
}
QString GeoTitle() { return ProjectionText::tr("Référentiel géocentrique"); }

}  // namespace

AreaViewport ProjectionViewport(const ProjectionLayout& l) {
    AreaViewport v;
    v.unit = l.unit;
    v.sun = l.sun;
    v.helio = l.helio;
    v.earth = l.earth;
    v.zoom = l.zoom;
    v.geo = l.geo;
    v.geoShown = l.geo & QRectF(QPointF(), l.window / l.unit);
    v.leastText = TextUnits(l, 0);
    // The bands' names as large as the projection's other texts. The
    // geocentric band is round the view's middle: Earth, until the view is
    // enlarged round another point; then the seen star lies on the line of
    // sight from Earth.
    const int name = v.textPixels(10);
    const double grow = name / 10.0;
    v.helioBand = {l.sun,
                   AreaScene::kHelioBandInner,
                   AreaScene::kHelioBandOuter,
                   QRectF(l.sun.x() - 150 * grow, l.sun.y() + AreaScene::kHelioBandOuter + 3, 300 * grow, 14 * grow),
                   false,
                   name};
    const QPointF c = l.geo.center();
    v.geoBand = {c,
                 AreaScene::kGeoBandInner,
                 AreaScene::kGeoBandOuter,
                 QRectF(c.x() - 150 * grow, c.y() + AreaScene::kGeoBandOuter + 3, 300 * grow, 14 * grow),
                 QLineF(l.earth, c).length() >= 1e-6,
                 name};
    // The fan's numbers under the heliocentric view's name; in the part of
    // the geocentric view inside the window and the row under it, clear of
    // the view's name.
    v.helioFan = l.helio.adjusted(0, 16, 0, 0);
    v.geoFan = v.geoShown.adjusted(0, 0, 0, 20);
    v.geoLabel = TitleBox(l, l.geo, GeoTitle());
    v.bounds = QRectF(QPointF(), l.window / l.unit);
    // The geocentric layers draw none of the view's name, which stays
    // readable under the lines; the bands' names below the views.
    v.geoLayers = QRegion(l.geo.toAlignedRect()) - QRegion(v.geoLabel.toAlignedRect());
    v.helioStars = l.helio.adjusted(0, 0, 0, 20);
    v.geoStars = l.geo.adjusted(0, 0, 0, 20);
    v.numberEachPrediction = true;
    v.smooth = true;
    return v;
}

namespace {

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
    Units u(p, l);
    const AreaViewport v = ProjectionViewport(l);
    AreaScene::PaintLayer(p, AreaScene::Layer::Ground, v, lesson, Look());
    AreaScene::PaintBands(p, v, lesson);
    AreaScene::PaintLayer(p, AreaScene::Layer::Over, v, lesson, Look());
    // Earth at the geocentric origin, which the area's look has among the
    // shapes over the planets where it never moves: here it moves with the
    // view's enlargement.
    if (l.geo.contains(v.earth)) {
        p.save();
        p.setClipRect(l.geo);
        const QSize marker = Look().earthMarker.size();
        p.translate(v.earth - QPointF(marker.width(), marker.height()) / 2 + QPointF(0.5, 0.5));
        TShape::PaintCircle(p, QRect(QPoint(), marker), Look().earth, false);
        p.restore();
    }
    // The projection's own: the views' and the Sun's names, in its type.
    p.setPen(kTitle);
    p.setFont(PixelFont(TextUnits(l, 13), true));
    p.drawText(l.helio.adjusted(0, -2, 0, 0), Qt::AlignLeft | Qt::AlignTop, ProjectionText::tr("Référentiel héliocentrique"));
    p.drawText(l.geo.adjusted(0, -2, 0, 0), Qt::AlignLeft | Qt::AlignTop, GeoTitle());
    p.setPen(kName);
    p.setFont(PixelFont(TextUnits(l, 11)));
    const double g = NameGrowth(l);
    const double sun = Look().over.front().rect.width() / 2.0;
    p.drawText(QRectF(l.sun.x() + sun + 3, l.sun.y() - 7 * g, 80 * g, 14 * g), Qt::AlignLeft | Qt::AlignVCenter,
               ProjectionText::tr("Soleil"));
}

QRect ProjectionMarkArea(const ProjectionLayout& l, orvendel::GeoOffset o) {
    return ToWindow(l, TraceMarkArea(ProjectionViewport(l), o));
}

void PaintProjectionMark(QPainter& p, const ProjectionLayout& l, orvendel::GeoOffset o) {
    const AreaViewport v = ProjectionViewport(l);
    if (!v.geo.contains(v.geoAt(QPointF(o.dx, o.dy)))) return;
    Units u(p, l);
    PaintTraceMark(p, v, o);
}

void PaintProjectionLive(QPainter& p, const ProjectionLayout& l, const Lesson& lesson, const QRegion& exposed) {
    if (exposed.isEmpty() || exposed.intersects(l.header.toAlignedRect())) PaintHeader(p, l, lesson);
    Units u(p, l);
    const AreaViewport v = ProjectionViewport(l);
    // The area's layers that move, in the area's order.
    for (const AreaScene::Layer layer : {AreaScene::Layer::HelioSight, AreaScene::Layer::HelioFan, AreaScene::Layer::Planets,
                                         AreaScene::Layer::GeoSight, AreaScene::Layer::GeoFan, AreaScene::Layer::Numbers,
                                         AreaScene::Layer::Guides, AreaScene::Layer::Predictions, AreaScene::Layer::AxesBox})
        AreaScene::PaintLayer(p, layer, v, lesson, Look());
    // The projection's own: the planets' names, and Mars circled while it
    // waits, a ring that stays where the area's marker blinks (a blink
    // across a room reads as a fault of the projector).
    const QPointF earth = v.helioAt(lesson.earthCentre()), mars = v.helioAt(lesson.marsCentre());
    p.setPen(kName);
    p.setFont(PixelFont(TextUnits(l, 11)));
    const double grow = NameGrowth(l), marker = MarkerRadius();
    p.drawText(QRectF(earth.x() + marker + 2, earth.y() + 1, 60 * grow, 14 * grow), Qt::AlignLeft | Qt::AlignTop,
               ProjectionText::tr("Terre"));
    const double off = lesson.marsWaiting() ? kWaitRing + 2 : marker + 2;
    p.drawText(QRectF(mars.x() + off, mars.y() + 1, 60 * grow, 14 * grow), Qt::AlignLeft | Qt::AlignTop, ProjectionText::tr("Mars"));
    if (lesson.marsWaiting()) {
        p.setPen(QPen(Look().mars, 1.5, Qt::DashLine));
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
    const AreaViewport v = ProjectionViewport(l);
    const QPointF earth = l.helioAt(lesson.earthCentre()), mars = l.helioAt(lesson.marsCentre());
    const double grow = NameGrowth(l), marker = MarkerRadius();
    r += ToWindow(l, Around(earth, marker + 1) | QRectF(earth.x(), earth.y(), marker + 64 * grow, 16 * grow));
    r += ToWindow(l, Around(mars, kWaitRing + 2) | QRectF(mars.x(), mars.y(), kWaitRing + 64 * grow, 16 * grow));
    if (lesson.shows(Lesson::View::EarthAxes))
        r += ToWindow(l,
                      QRectF(QPointF(lesson.earthMarker() + Look().axesBoxOffset) + v.helioShift(), QSizeF(Look().axesBoxSize)));
    const QTransform toWindow = QTransform::fromScale(l.unit, l.unit);
    if (lesson.shows(Lesson::View::LineOfSight)) {
        r += toWindow.map(SightLayer::AreaOf(v.helioBand, AreaScene::HelioSightOf(lesson, v)));
        r += toWindow.map(SightLayer::AreaOf(v.geoBand, AreaScene::GeoSightOf(lesson, v))) & ToWindow(l, l.geo);
    }
    const GeoGuides g = GeoGuidesOf(lesson, v);
    if (g.sun) r += ToWindow(l, SunDiscArea(g));
    if (g.mars) r += ToWindow(l, MarsNowArea(g));
    // The constructions turn with the day across the whole view.
    if (g.epicycle || g.tycho) r += ToWindow(l, l.geo);
    if (lesson.shows(Lesson::View::Predictions)) r += ToWindow(l, PredictionsArea(PredictionSceneOf(lesson, v)));
    return r;
}

std::vector<MarsTarget> MarsTargets(const ProjectionLayout& l, const Lesson& lesson) {
    const double radius = std::max(3 * Look().marsMarker.width() * l.unit, 24.0) / 2;
    std::vector<MarsTarget> t{{l.helioAt(lesson.marsCentre()) * l.unit, radius}};
    const QPointF geo = l.geoAt(lesson.marsCentre() - lesson.earthCentre());
    if (lesson.shows(Lesson::View::MarsNow) && l.geo.contains(geo)) t.push_back({geo * l.unit, radius});
    return t;
}
