// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "tilt.h"

#include <algorithm>
#include <cmath>

#include "orbit_model.h"
#include "sky.h"

namespace orvendel {

namespace {

double Angle(long double day, long double dayAngle) { return static_cast<double>(day * dayAngle); }

}  // namespace

TiltedModel::TiltedModel(const TiltSettings& settings) : settings_(settings) {
    settings_.factor = std::clamp(settings_.factor, 1.0, kLargestTiltFactor);
    tanInclination_ = std::tan(InclinationDeg() * kDegree);
    // At an opposition of the model both angles point the same way; that
    // way is the anchor's longitude.
    offsetRad_ = std::remainder(settings_.anchorLongitude * kDegree - Angle(settings_.anchorDay, EarthDayAngle),
                                2 * std::numbers::pi);
}

double TiltedModel::InclinationDeg() const { return kMarsInclinationDeg * settings_.factor; }

double TiltedModel::MarsDistance() { return static_cast<double>(MarsOrbitRadius / EarthOrbitRadius); }

double TiltedModel::LongitudeOfAngleZero() const {
    const double deg = offsetRad_ / kDegree;
    return deg < 0 ? deg + 360.0 : deg;
}

Vec3 TiltedModel::EarthAt(long double day) const {
    const double a = Angle(day, EarthDayAngle) + offsetRad_;
    return {std::cos(a), std::sin(a), 0};
}

Vec3 TiltedModel::MarsAt(long double day) const {
    const double a = Angle(day, MarsDayAngle) + offsetRad_, r = MarsDistance();
    // Over the flat model's circle, in the plane tilted about the line of nodes.
    return {r * std::cos(a), r * std::sin(a), r * tanInclination_ * std::sin(a - settings_.nodeLongitude * kDegree)};
}

SkyPlace TiltedModel::MarsSeen(long double day) const {
    const Vec3 d = MarsAt(day) - EarthAt(day);
    // The longitude is the flat model's own, so that it agrees with the
    // main window's to the last bit; the latitude from the height.
    double lon = ApparentLongitudeDeg(Angle(day, EarthDayAngle), Angle(day, MarsDayAngle)) + LongitudeOfAngleZero();
    lon = std::fmod(lon, 360.0);
    return {lon, std::atan2(d.z, std::hypot(d.x, d.y)) / kDegree};
}

double LatitudeAtOppositionDeg(double inclinationDeg, double nodeLongitude, double oppositionLongitude,
                               double marsDistance) {
    const double height = marsDistance * std::tan(inclinationDeg * kDegree) * std::sin((oppositionLongitude - nodeLongitude) * kDegree);
    return std::atan2(height, marsDistance - 1) / kDegree;
}

long double OppositionNear(long double day) {
    const long double period = Cycle().period;
    return std::round(day / period) * period;
}

}  // namespace orvendel
