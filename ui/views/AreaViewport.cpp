// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "AreaViewport.h"

#include "AreaScene.h"

AreaViewport AreaViewport::Area() {
    AreaViewport v;
    // The heliocentric view between the buttons above and its band's name
    // below; the geocentric one as Image1 covers it.
    v.helio = QRectF(40, 40, 328, 344);
    v.geo = v.geoShown = QRectF(area::GeoViewRect);
    v.bounds = QRectF(0, 0, 908, 622);
    v.geoLayers = area::GeoViewRect;
    v.helioStars = v.helio;
    v.geoStars = QRectF(area::GeoViewRect.x(), area::GeoViewRect.y(), area::GeoViewRect.width(), 556);
    v.helioBand = {kOrbitCentre, AreaScene::kHelioBandInner, AreaScene::kHelioBandOuter, QRectF(40, 370, 328, 14)};
    v.geoBand = {QPointF(area::GeoOrigin), AreaScene::kGeoBandInner, AreaScene::kGeoBandOuter,
                 QRectF(area::GeoViewRect.x(), 540, area::GeoViewRect.width(), 14)};
    // The fan's numbers: left of the heliocentric view too, where they stand
    // outside the band; in the row under the geocentric view, where the band
    // is named; clear of the legend of the planets at its top left.
    v.helioFan = QRectF(0, 41, 368, 359);
    v.geoFan = QRectF(area::GeoViewRect.x(), area::GeoViewRect.y(), area::GeoViewRect.width(), 556);
    v.geoLabel = QRectF(QPointF(372, 10), QPointF(428, 84));
    return v;
}
