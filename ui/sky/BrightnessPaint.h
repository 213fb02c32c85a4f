// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky's fourth view, one routine on any painter: how bright the
// planet is (its magnitude, brighter upwards) and how large its disc looks
// (apparent diameter, in seconds of arc) over the period shown, the
// retrograde shaded and the cursor's day marked.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "real_period.h"

class QPainter;

struct BrightnessPicture {
    const orvendel::real::Period* period = nullptr;
    std::vector<orvendel::real::Phenomena> days;  // one for each of the period's days
    double cursorJd = 0;
    orvendel::real::Phenomena atCursor{};
    QString planetName;
};

// The phenomena of each of the period's days.
std::vector<orvendel::real::Phenomena> PhenomenaOver(const orvendel::real::Period& period);
void PaintBrightness(QPainter& p, const QRectF& area, const BrightnessPicture& picture);
// "magnitude −2,8 ; diamètre apparent 24,3″"
QString PhenomenaText(const orvendel::real::Phenomena& phenomena);
