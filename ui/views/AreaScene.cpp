// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "AreaScene.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "AreaGeometry.h"
#include "KeplerGround.h"
#include "PredictionCross.h"
#include "TShape.h"
#include "TraceLayer.h"
#include "TraceShapes.h"
#include "readout.h"
#include "sky.h"

namespace {

using Part = Lesson::Part;
using Parts = Lesson::Parts;

constexpr QPointF kGeoOrigin = area::GeoOrigin;
// What each view's layers may draw on: the view, with a row below it for
// the band's name.
constexpr QRect kHelioLayer{40, 40, 328, 344};
constexpr QRect kGeoLayer{area::GeoViewRect.x(), area::GeoViewRect.y(), area::GeoViewRect.width(), 556};
const QRect kGeoView = area::GeoViewRect;

// A caption as a label of the window draws it: its background, then its
// text in its face, aligned in its rectangle.
void PaintCaption(QPainter& p, const AreaLook::Caption& c, const AreaLook& look) {
    if (c.rect.isEmpty()) return;
    p.fillRect(c.rect, look.background);
    if (c.text.isEmpty()) return;
    p.save();
    p.setFont(c.font);
    p.setPen(look.text);
    p.drawText(c.rect, c.flags, c.text);
    p.restore();
}

void PaintShapes(QPainter& p, const std::vector<AreaLook::Shape>& shapes) {
    for (const AreaLook::Shape& s : shapes) TShape::PaintCircle(p, s.rect, s.brush, s.clear);
}

// The painter moved to where the heliocentric view's shapes go: nowhere in
// the area's own viewport.
void ToHelio(QPainter& p, const AreaViewport& v) {
    if (const QPointF shift = v.helioShift(); !shift.isNull()) p.translate(shift);
}

}  // namespace

AreaScene::AreaScene(const Lesson& lesson) : lesson_(lesson), view_(AreaViewport::Area()) {
    helio_.setBand(view_.helioBand);
    geo_.setBand(view_.geoBand);
}

void AreaScene::setLook(const AreaLook& look) { look_ = look; }

bool AreaScene::setPixelRatio(qreal dpr) {
    if (!marks_.isNull() && marks_.devicePixelRatio() == dpr) return false;
    marks_ = QImage((QSizeF(kGeoView.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    marks_.setDevicePixelRatio(dpr);
    marks_.fill(Qt::transparent);
    placed_.Clear();
    written_ = {};  // written again from the record at the next follow
    return true;
}

double AreaScene::SightDirectionDeg(const Lesson& lesson) {
    if (!lesson.markersAtModel()) return area::ScreenAngleOf(lesson.earthCentre(), lesson.marsCentre());
    return orvendel::ApparentLongitudeDeg(lesson.model());
}

// Round the Sun, the star at the end of a line from the Sun; round Earth,
// at the end of the line of sight drawn on. One direction for both views:
// the same star in both.
SightLayer::Sight AreaScene::HelioSightOf(const Lesson& lesson, const AreaViewport& v) {
    const QPointF earth = lesson.earthCentre();
    return {v.helioAt(earth), QLineF(earth, lesson.marsCentre()).length(), SightDirectionDeg(lesson), v.sun};
}

SightLayer::Sight AreaScene::GeoSightOf(const Lesson& lesson, const AreaViewport& v) {
    const double distance = QLineF(lesson.earthCentre(), lesson.marsCentre()).length() * v.zoom;
    const double direction = SightDirectionDeg(lesson);
    return {v.earth, distance, direction, area::AtScreenAngle(v.earth, distance + SightLayer::kPastMars, direction)};
}

QRect AreaScene::earthRect() const { return QRect(lesson_.earthMarker(), look_.earthMarker.size()); }
QRect AreaScene::marsRect() const { return QRect(lesson_.marsMarker(), look_.marsMarker.size()); }
QRect AreaScene::axesBoxRect() const { return QRect(lesson_.earthMarker() + look_.axesBoxOffset, look_.axesBoxSize); }

QRegion AreaScene::follow(Lesson::Parts parts) {
    const bool all = parts.testFlag(Part::Replaced);
    QRegion changed;
    // The orbits drawn: the circles or the ellipses of the lesson's model.
    if (lesson_.model().KeplerStart != groundStart_) {
        groundStart_ = lesson_.model().KeplerStart;
        groundChanged_ = true;
        changed += kHelioLayer;
    }
    if (all || parts.testAnyFlags(Parts(Part::Day) | Part::Views)) {
        for (auto [drawn, now] : {std::pair{&earth_, earthRect()}, std::pair{&mars_, marsRect()}}) {
            if (*drawn == now) continue;
            changed += *drawn;
            changed += now;
            *drawn = now;
        }
        const bool shown = lesson_.shows(Lesson::View::EarthAxes);
        if (shown != axesShown_ || (shown && axesBox_ != axesBoxRect())) {
            if (axesShown_) changed += axesBox_;
            if (shown) changed += axesBoxRect();
            axesShown_ = shown;
            axesBox_ = axesBoxRect();
        }
    }
    if (all || parts.testAnyFlags(Parts(Part::Readout) | Part::DecimalSeparator | Part::Day)) {
        QString text = look_.firstReadout;
        if (const auto offset = lesson_.readoutShown()) {
            text = QString::fromStdString(orvendel::DistanceText(*offset, lesson_.decimalSeparator(), lesson_.model()));
            const QString unit = QStringLiteral(" millions de km");
            if (text.endsWith(unit)) text = text.chopped(unit.size()) + look_.readoutUnit;
        }
        if (text != readout_) {
            readout_ = text;
            changed += look_.readout.rect;
        }
    }
    if (all || parts.testFlag(Part::Snapshot)) {
        const bool shown = !lesson_.snapshot().isNull();
        if (shown || snapshot_) changed += kGeoView;
        snapshot_ = shown;
    }
    if (all || parts.testFlag(Part::Trace)) changed += followMarks();
    // The fan's lines come from the points and the step; its band and
    // numbers from the line of sight's being shown and the decimal point.
    if (all || parts.testAnyFlags(Parts(Part::Trace) | Part::Views | Part::Settings | Part::DecimalSeparator)) {
        changed += helioFan_.follow(lesson_, view_);
        changed += geoFan_.follow(lesson_, view_);
    }
    changed += followOverlays();
    return changed;
}

// The marks recorded since the picture was last written: a tick's one
// mark; after a hold, an undo or a lesson opened, the picture written
// again from the record.
QRegion AreaScene::followMarks() {
    if (marks_.isNull()) setPixelRatio(1);
    const orvendel::TraceRecord& trace = lesson_.trace();
    QRegion changed;
    if (!trace.Continues(written_)) {
        marks_.fill(Qt::transparent);
        placed_.Clear();
        changed += kGeoView;
    }
    int count = 0;
    trace.ReplayFrom(written_, [&](const orvendel::TraceMark& m) {
        if (!placed_.Insert(m.offset)) return;
        const QPoint at = area::GeoMarkInView(m.offset.dx, m.offset.dy);
        TraceLayer::PlotCross(marks_, at.x(), at.y());
        if (++count < 16) changed += QRect(at + kGeoView.topLeft() - QPoint(4, 4), QSize(9, 9));
    });
    if (count >= 16) changed += kGeoView;
    return changed;
}

QRegion AreaScene::plotCross(int dx, int dy) {
    if (marks_.isNull()) setPixelRatio(1);
    const QPoint at = area::GeoMarkInView(dx, dy);
    TraceLayer::PlotCross(marks_, at.x(), at.y());
    return QRect(at + kGeoView.topLeft() - QPoint(4, 4), QSize(9, 9));
}

QRegion AreaScene::followOverlays() {
    QRegion changed;
    const bool sight = lesson_.shows(Lesson::View::LineOfSight);
    if (sight) {
        changed += helio_.setSight(HelioSightOf(lesson_, view_)) & kHelioLayer;
        changed += geo_.setSight(GeoSightOf(lesson_, view_)) & kGeoLayer;
    }
    if (sight != sight_) changed += QRegion(kHelioLayer) + kGeoLayer;
    sight_ = sight;

    const bool numbered = lesson_.shows(Lesson::View::NumberedPoints);
    if (numbered) {
        if (numbers_.setMarks(MarksEnlarged(lesson_.trace().HandMarks(), view_.zoom), view_.earth, view_.geo,
                              view_.textPixels(10)))
            changed += kGeoLayer;
    }
    if (numbered != numbered_) changed += kGeoLayer;
    numbered_ = numbered;

    changed += guides_.setGuides(GeoGuidesOf(lesson_, view_)) & kGeoView;

    const bool predicting = lesson_.shows(Lesson::View::Predictions);
    if (predicting && predictions_.setScene(PredictionSceneOf(lesson_, view_)))
        changed += kGeoView;
    if (predicting != predicting_) changed += kGeoView;
    predicting_ = predicting;
    return changed;
}

bool AreaScene::vector(const QPainter& p) const {
    return p.paintEngine() && p.paintEngine()->type() != QPaintEngine::Raster;
}

QRegion AreaScene::showCross(std::optional<orvendel::GeoOffset> at) {
    const auto area = [](const std::optional<orvendel::GeoOffset>& c) {
        return c ? QRegion(PredictionCrossArea(kGeoOrigin + QPointF(c->dx, c->dy)).toAlignedRect()) : QRegion();
    };
    QRegion changed = area(cross_);
    cross_ = at;
    return changed + area(cross_);
}

void AreaScene::paint(QPainter& p, Layer first, Layer last, const QRegion& clip, Show show) const {
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
        p.save();
        paintLayer(p, static_cast<Layer>(i), clip, show);
        p.restore();
    }
}

void AreaScene::paintLayer(QPainter& p, Layer layer, const QRegion& clip, Show show) const {
    const auto within = [&](const QRect& r) {
        const QRegion part = clip & r;
        if (part.isEmpty()) return false;
        p.setClipRegion(part);
        return true;
    };
    switch (layer) {
        case Layer::Ground:
            p.fillRect(clip.boundingRect(), look_.background);
            PaintGeoAxes(p);
            PaintOrbits(p, view_, look_, lesson_);
            return;
        case Layer::HelioSight:
            if (lesson_.shows(Lesson::View::LineOfSight) && within(kHelioLayer)) helio_.paint(p, clip & kHelioLayer);
            return;
        case Layer::HelioFan:
            if (helioFan_.shown() && within(SightFanLayer::AreaOf(SightFanLayer::View::Helio))) helioFan_.paint(p);
            return;
        case Layer::Planets:
            PaintPlanets(p, view_, lesson_, look_, show.marsWhite ? QColor(255, 255, 255) : look_.mars);
            return;
        case Layer::Over:
            PaintLayer(p, layer, view_, lesson_, look_);
            return;
        case Layer::Readout: {
            AreaLook::Caption c = look_.readout;
            c.text = readout_;
            PaintCaption(p, c, look_);
            return;
        }
        case Layer::Snapshot:
            // Never under the controls that paint over it: a snapshot that
            // took their pixels would show through their translucent edges.
            if (lesson_.snapshot().isNull()) return;
            if (const QRegion part = (clip & kGeoView) - look_.underControls; !part.isEmpty()) {
                p.setClipRegion(part);
                p.drawImage(kGeoView.topLeft(), lesson_.snapshot());
            }
            return;
        case Layer::Marks:
            if (!within(kGeoView)) return;
            if (vector(p)) {
                PaintTraceShapes(p, lesson_.trace(), view_);
            } else {
                const qreal dpr = marks_.devicePixelRatio();
                for (const QRect& r : clip & kGeoView)
                    p.drawImage(r, marks_, QRectF(QPointF(r.topLeft() - kGeoView.topLeft()) * dpr, QSizeF(r.size()) * dpr));
            }
            return;
        case Layer::GeoSight:
            if (lesson_.shows(Lesson::View::LineOfSight) && within(kGeoLayer)) geo_.paint(p, clip & kGeoLayer);
            return;
        case Layer::GeoFan:
            if (geoFan_.shown() && within(SightFanLayer::AreaOf(SightFanLayer::View::Geo))) geoFan_.paint(p);
            return;
        case Layer::Numbers:
            if (!within(kGeoLayer)) return;
            if (lesson_.shows(Lesson::View::NumberedPoints)) numbers_.paint(p);
            return;
        case Layer::Guides:
            if (guides_.guides().any() && within(kGeoView)) guides_.paint(p);
            return;
        case Layer::Predictions:
            if (lesson_.shows(Lesson::View::Predictions) && within(kGeoView)) predictions_.paint(p);
            return;
        case Layer::AxesBox:
            if (lesson_.shows(Lesson::View::EarthAxes) && within(axesBoxRect())) PaintLayer(p, layer, view_, lesson_, look_);
            return;
        case Layer::Cross:
            if (cross_) PaintPredictionCross(p, kGeoOrigin + QPointF(cross_->dx, cross_->dy));
            return;
    }
}

void AreaScene::PaintBands(QPainter& p, const AreaViewport& v, const Lesson& lesson) {
    if (!lesson.shows(Lesson::View::LineOfSight)) return;
    for (const auto& [band, within] : {std::pair{&v.helioBand, v.helioStars}, std::pair{&v.geoBand, v.geoStars}}) {
        p.save();
        p.setClipRect(within, Qt::IntersectClip);
        SightLayer::PaintBand(p, *band);
        p.restore();
    }
}

void AreaScene::PaintLayer(QPainter& p, Layer layer, const AreaViewport& v, const Lesson& lesson, const AreaLook& look) {
    p.save();
    // The geocentric layers draw in their view alone; a clip is set only
    // where a layer draws, each a cost at every repaint.
    const auto inGeo = [&] { p.setClipRegion(v.geoLayers, Qt::IntersectClip); };
    const auto fan = [&](SightFanLayer::View view, const QRectF& within) {
        if (!lesson.shows(Lesson::View::SightFan)) return;
        const SightFan f = SightFanOf(lesson);
        if (f.lines.empty()) return;
        p.setClipRect(within, Qt::IntersectClip);
        PaintSightFan(p, FanPictureOf(f, lesson, v, view));
    };
    switch (layer) {
        case Layer::Ground:
            p.fillRect(v.bounds, look.background);
            p.save();
            p.setClipRect(v.geo, Qt::IntersectClip);
            PaintGeoAxes(p, v);
            p.restore();
            PaintOrbits(p, v, look, lesson);
            break;
        case Layer::HelioSight:
            if (lesson.shows(Lesson::View::LineOfSight)) SightLayer::PaintSight(p, v.helioBand, HelioSightOf(lesson, v));
            break;
        case Layer::HelioFan:
            fan(SightFanLayer::View::Helio, v.helioStars);
            break;
        case Layer::Planets:
            PaintPlanets(p, v, lesson, look, look.mars);
            break;
        case Layer::Over:
            PaintOverShapes(p, v, look);
            for (const AreaLook::Caption& c : look.captions) PaintCaption(p, c, look);
            break;
        case Layer::GeoSight:
            if (!lesson.shows(Lesson::View::LineOfSight)) break;
            inGeo();
            SightLayer::PaintSight(p, v.geoBand, GeoSightOf(lesson, v));
            break;
        case Layer::GeoFan:
            fan(SightFanLayer::View::Geo, v.geoFan);
            break;
        case Layer::Numbers:
            if (!lesson.shows(Lesson::View::NumberedPoints)) break;
            inGeo();
            PaintMarkNumbers(p, MarksEnlarged(lesson.trace().HandMarks(), v.zoom), v.earth, v.geo, v.textPixels(10));
            break;
        case Layer::Guides:
            if (const GeoGuides g = GeoGuidesOf(lesson, v); g.any()) {
                inGeo();
                PaintGeoGuides(p, g);
            }
            break;
        case Layer::Predictions:
            if (!lesson.shows(Lesson::View::Predictions)) break;
            inGeo();
            PaintPredictions(p, PredictionSceneOf(lesson, v));
            break;
        case Layer::AxesBox:
            if (lesson.shows(Lesson::View::EarthAxes)) PaintEarthAxes(p, v, lesson, look);
            break;
        case Layer::Readout:
        case Layer::Snapshot:
        case Layer::Marks:
        case Layer::Cross:
            break;
    }
    p.restore();
}

void AreaScene::PaintGeoAxes(QPainter& p) {
    static const AreaViewport area = AreaViewport::Area();
    PaintGeoAxes(p, area);
}

// The axes run 200 px each way from Earth, enlarged with the view and cut
// at its edge, their arrowheads at their ends. The long lines are filled as
// rectangles, the pixels a 2 px square-capped pen covers: stroking 400 px
// lines through the rasteriser at every repaint of a mark would cost far
// more than the rest of the repaint.
void AreaScene::PaintGeoAxes(QPainter& p, const AreaViewport& v) {
    const QRectF view = v.geo.adjusted(2, 2, -2, -2);
    const QPointF o = v.earth;
    const double reach = 200 * v.zoom;
    const double left = std::max(view.left(), o.x() - reach), right = std::min(view.right(), o.x() + reach);
    const double top = std::max(view.top(), o.y() - reach), bottom = std::min(view.bottom(), o.y() + reach);
    p.save();
    p.setPen(QPen(Qt::black, 2));
    if (o.y() >= view.top() && o.y() <= view.bottom() && left < right) {
        p.fillRect(QRectF(left - 1, o.y() - 1, right - left + 2, 2), Qt::black);
        const QPointF tip(right, o.y());
        const QPointF head[] = {tip, tip + QPointF(-12, -8), tip + QPointF(-12, 8), tip};
        p.drawPolyline(head, 4);
    }
    if (o.x() >= view.left() && o.x() <= view.right() && top < bottom) {
        p.fillRect(QRectF(o.x() - 1, top - 1, 2, bottom - top + 2), Qt::black);
        const QPointF tip(o.x(), top);
        const QPointF head[] = {tip, tip + QPointF(-8, 12), tip + QPointF(8, 12), tip};
        p.drawPolyline(head, 4);
    }
    p.restore();
}

// The ground's orbits, drawn in this one place for every viewport.
void AreaScene::PaintOrbits(QPainter& p, const AreaViewport& v, const AreaLook& look, const Lesson& lesson) {
    p.save();
    ToHelio(p, v);
    // On Kepler's ellipses, the ellipses round the point the markers turn
    // round; the look's circles are the circular model's.
    if (lesson.model().Kepler())
        PaintKeplerGround(p, lesson.model(), AreaViewport::kOrbitCentre, v.textPixels(11), look.background);
    else
        PaintShapes(p, look.orbits);
    p.restore();
}

void AreaScene::PaintOverShapes(QPainter& p, const AreaViewport& v, const AreaLook& look) {
    p.save();
    ToHelio(p, v);
    PaintShapes(p, look.over);
    p.restore();
}

void AreaScene::PaintPlanets(QPainter& p, const AreaViewport& v, const Lesson& lesson, const AreaLook& look,
                             const QColor& marsColour) {
    p.save();
    ToHelio(p, v);
    TShape::PaintCircle(p, QRect(lesson.earthMarker(), look.earthMarker.size()), look.earth, false);
    TShape::PaintCircle(p, QRect(lesson.marsMarker(), look.marsMarker.size()), marsColour, false);
    p.restore();
}

void AreaScene::PaintEarthAxes(QPainter& p, const AreaViewport& v, const Lesson& lesson, const AreaLook& look) {
    p.save();
    ToHelio(p, v);
    p.translate(lesson.earthMarker() + look.axesBoxOffset);
    PaintAxesBox(p);
    p.restore();
}

void AreaScene::PaintAxesBox(QPainter& p) {
    p.save();
    p.setPen(QPen(Qt::black, 1));
    const QPoint vertical[] = {{72, 129}, {72, 1}, {66, 12}, {78, 12}, {72, 1}};
    const QPoint horizontal[] = {{1, 64}, {144, 64}, {133, 58}, {133, 70}, {144, 64}};
    p.drawPolyline(vertical, 5);
    p.drawPolyline(horizontal, 5);
    p.restore();
}
