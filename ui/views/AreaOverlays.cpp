// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "AreaOverlays.h"

#include <QWidget>

#include "AreaGeometry.h"
#include "GeoGuides.h"
#include "MarkNumbers.h"
#include "PredictionMarks.h"
#include "SightFan.h"
#include "SightLayer.h"
#include "sky.h"

namespace {

// The Sun's centre, which both orbits share, in the area's pixels.
constexpr QPointF kSun{204.5, 204.5};
constexpr QPointF kGeoOrigin = area::GeoOrigin;
// Each view with a row below it for the band's name.
constexpr QRect kHelioLayer{40, 40, 328, 344};
constexpr QRect kGeoLayer{area::GeoViewRect.x(), area::GeoViewRect.y(), area::GeoViewRect.width(), 556};

}  // namespace

double AreaOverlays::SightDirectionDeg(const Lesson& lesson) {
    if (!lesson.markersAtModel()) return area::ScreenAngleOf(lesson.earthCentre(), lesson.marsCentre());
    return orvendel::ApparentLongitudeDeg(lesson.model());
}

AreaOverlays::AreaOverlays(const Lesson& lesson, QWidget* area, QWidget* planets, QWidget* controls)
    : QObject(area), lesson_(lesson) {
    helio_ = new SightLayer(area);
    helio_->setObjectName(QStringLiteral("HelioSight"));
    helio_->setGeometry(kHelioLayer);
    helio_->setBand({kSun - QPointF(kHelioLayer.topLeft()), kHelioBandInner, kHelioBandOuter, QRectF(0, 330, 328, 14)});
    helio_->stackUnder(planets);
    helio_->hide();
    geo_ = new SightLayer(area);
    geo_->setObjectName(QStringLiteral("GeoSight"));
    geo_->setGeometry(kGeoLayer);
    geo_->setBand({kGeoOrigin - QPointF(kGeoLayer.topLeft()), kGeoBandInner, kGeoBandOuter, QRectF(0, 540, 537, 14)});
    geo_->stackUnder(controls);
    geo_->hide();
    helio_->setAccessibleName(tr("Ligne de visée, vue héliocentrique"));
    helio_->setAccessibleDescription(tr("De la Terre vers Mars, et l'étoile lointaine sur laquelle Mars se voit"));
    geo_->setAccessibleName(tr("Ligne de visée, vue géocentrique"));
    geo_->setAccessibleDescription(tr("De la Terre vers Mars, et l'étoile lointaine sur laquelle Mars se voit"));
    // The lines of sight of the points, each view's under today's line; they follow the lesson themselves.
    for (auto [view, above] : {std::pair{SightFanLayer::View::Helio, helio_}, std::pair{SightFanLayer::View::Geo, geo_}})
        (new SightFanLayer(lesson, view, area))->stackUnder(above);
    numbers_ = new MarkNumbersLayer(area);
    numbers_->setObjectName(QStringLiteral("MarkNumbers"));
    numbers_->setGeometry(kGeoLayer);
    numbers_->stackUnder(controls);
    numbers_->hide();
    guides_ = new GeoGuidesLayer(area);
    guides_->setObjectName(QStringLiteral("GeoGuides"));
    guides_->setGeometry(area::GeoViewRect);
    guides_->stackUnder(controls);
    guides_->hide();
    predictions_ = new PredictionsLayer(area);
    predictions_->setObjectName(QStringLiteral("Predictions"));
    predictions_->setGeometry(area::GeoViewRect);
    predictions_->stackUnder(controls);
    predictions_->hide();
    connect(&lesson_, &Lesson::changed, this, &AreaOverlays::follow);
}

void AreaOverlays::follow() {
    const bool sight = lesson_.shows(Lesson::View::LineOfSight);
    if (sight) {
        // One direction for both views: the same star in both.
        const double direction = SightDirectionDeg(lesson_);
        const QPointF earth = lesson_.earthCentre(), mars = lesson_.marsCentre();
        const double distance = QLineF(earth, mars).length();
        const QPointF helioShift(kHelioLayer.topLeft()), geoShift(kGeoLayer.topLeft());
        // Round the Sun, the star at the end of a line from the Sun; round
        // Earth, at the end of the line of sight drawn on.
        helio_->setSight({earth - helioShift, distance, direction, kSun - helioShift});
        const QPointF geoEarth = kGeoOrigin - geoShift;
        geo_->setSight({geoEarth, distance, direction,
                        area::AtScreenAngle(geoEarth, distance + SightLayer::kPastMars, direction)});
    }
    helio_->setVisible(sight);
    geo_->setVisible(sight);
    const bool numbered = lesson_.shows(Lesson::View::NumberedPoints);
    if (numbered)
        numbers_->setMarks(lesson_.trace().HandMarks(), QPointF(area::GeoOrigin - kGeoLayer.topLeft()),
                           QRectF(QPointF(), area::GeoViewRect.size()));
    numbers_->setVisible(numbered);
    const GeoGuides g = GeoGuidesOf(lesson_, QPointF(area::GeoOrigin - area::GeoViewRect.topLeft()),
                                    QRectF(QPointF(), area::GeoViewRect.size()));
    if (g.any()) guides_->setGuides(g);
    guides_->setVisible(g.any());
    const bool predicting = lesson_.shows(Lesson::View::Predictions);
    if (predicting)
        predictions_->setScene(PredictionSceneOf(lesson_, QPointF(area::GeoOrigin - area::GeoViewRect.topLeft()),
                                                 QRectF(QPointF(), area::GeoViewRect.size())));
    predictions_->setVisible(predicting);
}
