// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "AreaOverlays.h"

#include <QWidget>

#include "AreaGeometry.h"
#include "MarkNumbers.h"
#include "SightLayer.h"

namespace {

// The Sun's centre, which both orbits share, in the area's pixels.
constexpr QPointF kSun{204.5, 204.5};
constexpr QPointF kGeoOrigin = area::GeoOrigin;
constexpr QRect kHelioLayer{40, 40, 328, 328};
constexpr QRect kGeoLayer = area::GeoViewRect;

}  // namespace

AreaOverlays::AreaOverlays(const Lesson& lesson, QWidget* area, QWidget* planets, QWidget* controls)
    : QObject(area), lesson_(lesson) {
    helio_ = new SightLayer(area);
    helio_->setObjectName(QStringLiteral("HelioSight"));
    helio_->setGeometry(kHelioLayer);
    helio_->setStarBand(kSun - QPointF(kHelioLayer.topLeft()), kStarsInner, kStarsOuter);
    helio_->stackUnder(planets);
    helio_->hide();
    geo_ = new SightLayer(area);
    geo_->setObjectName(QStringLiteral("GeoSight"));
    geo_->setGeometry(kGeoLayer);
    geo_->stackUnder(controls);
    geo_->hide();
    helio_->setAccessibleName(tr("Ligne de visée, vue héliocentrique"));
    helio_->setAccessibleDescription(tr("De la Terre à Mars et jusqu'aux étoiles lointaines"));
    geo_->setAccessibleName(tr("Ligne de visée, vue géocentrique"));
    geo_->setAccessibleDescription(tr("De la Terre vers Mars"));
    numbers_ = new MarkNumbersLayer(area);
    numbers_->setObjectName(QStringLiteral("MarkNumbers"));
    numbers_->setGeometry(kGeoLayer);
    numbers_->stackUnder(controls);
    numbers_->hide();
    connect(&lesson_, &Lesson::changed, this, &AreaOverlays::follow);
}

void AreaOverlays::follow() {
    const bool sight = lesson_.shows(Lesson::View::LineOfSight);
    if (sight) {
        const QPointF earth = lesson_.earthCentre(), mars = lesson_.marsCentre();
        const QPointF end = ExitPoint(earth, mars, kSun, kStarsOuter);
        helio_->setLine(QLineF(earth, end).translated(-QPointF(kHelioLayer.topLeft())));
        // The same direction from the geocentric origin, through Mars' place there.
        const QPointF offset = mars - earth;
        const QPointF reach = ExitPoint(kGeoOrigin, kGeoOrigin + offset, kGeoOrigin, kGeoReach);
        geo_->setLine(QLineF(kGeoOrigin, reach).translated(-QPointF(kGeoLayer.topLeft())));
    }
    helio_->setVisible(sight);
    geo_->setVisible(sight);
    const bool numbered = lesson_.shows(Lesson::View::NumberedPoints);
    if (numbered) numbers_->setMarks(lesson_.trace().HandMarks(), QPointF(area::GeoOrigin - kGeoLayer.topLeft()));
    numbers_->setVisible(numbered);
}
