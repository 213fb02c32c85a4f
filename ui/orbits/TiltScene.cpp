// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TiltScene.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "SkyClock.h"
#include "Translations.h"
#include "ephemeris.h"
#include "kepler.h"
#include "real_period.h"

namespace {

using namespace orvendel;

// Longitudes unwrapped from the first point's, so that a path across 0 degrees has no jump.
void Unwrap(std::vector<TiltPoint>& path) {
    // Each longitude becomes the previous one plus the difference brought into -180..180: 359 then
    // 1 gives remainder(-358, 360) = 2, so 361. Empty or one-point paths are left as they are.
    for (std::size_t i = 1; i < path.size(); ++i)
        path[i].longitude = path[i - 1].longitude + std::remainder(path[i].longitude - path[i - 1].longitude, 360.0);
}

// A point unwrapped as the path's nearest point is.
TiltPoint NearPath(const std::vector<TiltPoint>& path, TiltPoint point) {
    // The nearest point is chosen by time, not by position, and on a tie the first wins. An empty
    // path leaves the point unchanged. Example: longitude 2 near a path point at 361 gives 361 +
    // remainder(-359, 360) = 362.
    const auto nearest = std::min_element(path.begin(), path.end(), [&](const TiltPoint& a, const TiltPoint& b) {
        return std::abs(a.t - point.t) < std::abs(b.t - point.t);
    });
    if (nearest != path.end()) point.longitude = nearest->longitude + std::remainder(point.longitude - nearest->longitude, 360.0);
    return point;
}

// The day stays long double for the model's calls and is narrowed to double only for the point's
// t.
TiltPoint CircularPoint(const TiltedModel& m, long double day) {
    const SkyPlace s = m.MarsSeen(day);
    return {static_cast<double>(day), s.longitude, s.latitude, m.EarthAt(day), m.MarsAt(day)};
}

TiltPoint KeplerPoint(const kepler::KeplerSky& sky, double t) {
    const kepler::KeplerSky::Seen s = sky.MarsFromEarth(t);
    return {t, s.longitude, s.latitude, sky.Earth(t).position, sky.Mars(t).position};
}

// The picture's texts, for the translation files.
struct TiltSceneText {
    Q_DECLARE_TR_FUNCTIONS(Tilt)
};

// "−40 j", "+40 j": days from the opposition.
QString DaysFrom(long double days) {
    // Rounded to whole days, so -39.6 gives -40 and the text "−40 j". Zero has no sign, and the
    // sign is written apart from the absolute value.
    const long d = std::lround(static_cast<double>(days));
    if (d == 0) return QStringLiteral("0");
    return TiltSceneText::tr("%1%2 j").arg(d > 0 ? QStringLiteral("+") : QStringLiteral("−")).arg(std::abs(d));
}

}  // namespace

TiltPicture CircularTiltPicture(const TiltSettings& settings, const std::vector<MarkDay>& marks, double now) {
    const TiltedModel m(settings);
    TiltPicture pic;
    pic.factor = m.Settings().factor;
    pic.node = settings.nodeLongitude;
    const long double centre = settings.anchorDay;
    // 2 × kTiltDaysAround + 1 daily points, from centre - 130 to centre + 130, so day d sits at
    // index d + kTiltDaysAround.
    for (int d = -kTiltDaysAround; d <= kTiltDaysAround; ++d) pic.path.push_back(CircularPoint(m, centre + d));
    Unwrap(pic.path);
    const long double first = centre - kTiltDaysAround, last = centre + kTiltDaysAround;
    // Marks outside the period are dropped, and each kept mark is unwrapped to sit on the path.
    for (const MarkDay& mark : marks)
        if (mark.day >= first && mark.day <= last)
            pic.dots.push_back({NearPath(pic.path, CircularPoint(m, mark.day)), QString::number(mark.number), true});
    // Only with no marks in the period: one dot every 10 days from -120 to +120, 25 in all,
    // indexing the path from 10 to 250.
    if (pic.dots.empty())
        for (int d = -kTiltDaysAround + 10; d < kTiltDaysAround; d += 10)
            pic.dots.push_back({pic.path[static_cast<std::size_t>(d + kTiltDaysAround)], DaysFrom(d), false});
    // The two stations are placed symmetrically, stationOffset days either side of the opposition.
    const long double station = Cycle().stationOffset;
    pic.events = {{NearPath(pic.path, CircularPoint(m, centre - station)), SkyEventKind::StationRetrograde},
                  {NearPath(pic.path, CircularPoint(m, centre)), SkyEventKind::Opposition},
                  {NearPath(pic.path, CircularPoint(m, centre + station)), SkyEventKind::StationDirect}};
    // The moment is clamped into the period so the ring always lies on the strip.
    pic.now = NearPath(pic.path, CircularPoint(m, std::clamp<long double>(now, first, last)));
    constexpr int kOrbitPoints = 360;
    // 361 samples each: the span of 365.25 days for Earth and 687 for Mars, split into 360 steps.
    for (int i = 0; i <= kOrbitPoints; ++i) {
        pic.earthOrbit.push_back(m.EarthAt(365.25L * i / kOrbitPoints));
        pic.marsOrbit.push_back(m.MarsAt(687.0L * i / kOrbitPoints));
    }
    // The oblique view starts 60 degrees of longitude short of Earth's direction at the moment
    // shown.
    pic.azimuth = DirectionOf(pic.now.earth).longitude - 60;
    return pic;
}

TiltPicture KeplerTiltPicture(double factor, double oppositionJd, double nowJd) {
    // The factor is clamped to 1..kLargestTiltFactor both for the sky computed and for the
    // picture's stated factor, so the two agree.
    const kepler::KeplerSky sky(kepler::Table::Modern, std::clamp(factor, 1.0, kLargestTiltFactor));
    TiltPicture pic;
    pic.kepler = true;
    pic.factor = std::clamp(factor, 1.0, kLargestTiltFactor);
    // The node comes from Mars' orbit at the opposition's date, divided by kDegree to give
    // degrees.
    pic.node = kepler::OrbitAt(kepler::Body::Mars, oppositionJd, kepler::Table::Modern).node / kDegree;
    for (int d = -kTiltDaysAround; d <= kTiltDaysAround; ++d) pic.path.push_back(KeplerPoint(sky, oppositionJd + d));
    Unwrap(pic.path);
    // Dots every 10 days as in the circular model, but labelled with their local dates.
    for (int d = -kTiltDaysAround + 10; d < kTiltDaysAround; d += 10)
        pic.dots.push_back({pic.path[static_cast<std::size_t>(d + kTiltDaysAround)],
                            UiLocale().toString(RealLocalDate(oppositionJd + d), QStringLiteral("d MMM")), false});
    // Apparitions within five days of the opposition. Each one found replaces the events, so with
    // none the strip shows no events.
    for (const real::Apparition& a : sky.Apparitions(oppositionJd - 5, oppositionJd + 5))
        pic.events = {{NearPath(pic.path, KeplerPoint(sky, a.stationRetrograde)), SkyEventKind::StationRetrograde},
                      {NearPath(pic.path, KeplerPoint(sky, a.opposition)), SkyEventKind::Opposition},
                      {NearPath(pic.path, KeplerPoint(sky, a.stationDirect)), SkyEventKind::StationDirect}};
    // The moment is clamped to the strip's days, as Julian dates.
    pic.now = NearPath(pic.path, KeplerPoint(sky, std::clamp(nowJd, oppositionJd - kTiltDaysAround, oppositionJd + kTiltDaysAround)));
    constexpr int kOrbitPoints = 360;
    for (int i = 0; i <= kOrbitPoints; ++i) {
        // The orbits are sampled from the opposition onward, over 365.256 and 686.98 days.
        pic.earthOrbit.push_back(sky.Earth(oppositionJd + 365.256 * i / kOrbitPoints).position);
        pic.marsOrbit.push_back(sky.Mars(oppositionJd + 686.98 * i / kOrbitPoints).position);
    }
    pic.azimuth = DirectionOf(pic.now.earth).longitude - 60;
    return pic;
}

const std::vector<TiltOpposition>& TiltOppositions() {
    // Built once on the first call and kept for the program's life. Every caller shares the same
    // vector, and the window indexes its combo box by it.
    static const std::vector<TiltOpposition> found = [] {
        std::vector<TiltOpposition> out;
        if (!real::Unavailable()) {
            // The real sky's oppositions for the years 2016 to 2035, each with Mars' longitude at
            // that instant.
            for (double jd : real::Oppositions(2016, 2035)) out.push_back({jd, real::Mars(jd).longitude});
            return out;
        }
        // Kepler's model stands in only when the real ephemeris is unavailable.
        const kepler::KeplerSky sky;
        // 2016-01-01 to 2036-01-01, TT.
        for (const real::Apparition& a : sky.Apparitions(2457388.5, 2464693.5))
            out.push_back({a.opposition, sky.MarsFromEarth(a.opposition).longitude});
        return out;
    }();
    return found;
}
