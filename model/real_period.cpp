// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "real_period.h"

#include <algorithm>
#include <cmath>

#include "catalogue_lines.h"
#include "sign_change.h"

namespace orvendel::real {

double Period::RetrogradeDays() const {
    for (std::size_t i = 0; i + 1 < events.size(); ++i)
        if (events[i].kind == SkyEventKind::StationRetrograde)
            for (std::size_t j = i + 1; j < events.size(); ++j)
                if (events[j].kind == SkyEventKind::StationDirect) return events[j].jdTt - events[i].jdTt;
    return 0;
}

DaySample SampleAt(double t, Planet planet) { return {t, Geocentric(planet, t), Sun(t), EarthFromSun(t), FromSun(planet, t)}; }

Period ComputePeriod(double jdFrom, int days) {
    std::vector<double> instants;
    for (int d = 0; d <= days; ++d) instants.push_back(jdFrom + d);
    return ComputePeriod(instants);
}

Period ComputePeriod(const std::vector<double>& instants, Planet planet) {
    Period p;
    p.planet = planet;
    if (instants.empty()) return p;
    p.days.reserve(instants.size());
    for (double t : instants) p.days.push_back(SampleAt(t, planet));
    const double first = instants.front();
    p.events = EventsBetween(planet, first, instants.back());
    for (int d = 0; d <= 366; ++d) p.earthOrbit.push_back(EarthFromSun(first + d));
    // The planet's whole orbit, in 400 points whatever its period.
    constexpr double kPeriods[] = {87.97, 224.70, 686.98, 4332.59, 10759.22};
    const double period = kPeriods[static_cast<int>(planet)];
    for (int i = 0; i <= 400; ++i) p.planetOrbit.push_back(FromSun(planet, first + period * i / 400));
    return p;
}

namespace {

// The TT span from the start of fromYear to the end of toYear, held to the
// years the program answers for; false when none of it lies there.
bool YearSpan(int fromYear, int toYear, double& from, double& to) {
    fromYear = std::max(fromYear, kFirstYear);
    toYear = std::min(toYear, kLastYear);
    if (fromYear > toYear) return false;
    from = TtFromUtc({fromYear, 1, 1, 0, 0, 0}).jd;
    to = toYear < kLastYear ? TtFromUtc({toYear + 1, 1, 1, 0, 0, 0}).jd : TtFromUtc({toYear, 12, 31, 23, 59, 59}).jd;
    return true;
}

}  // namespace

std::vector<double> Oppositions(int fromYear, int toYear) {
    std::vector<double> found;
    double from, to;
    if (!YearSpan(fromYear, toYear, from, to)) return found;
    // Mars' elongation from the Sun always decreases, by 0.2 to 1.4 degrees
    // a day (Mars is never faster than the Sun): steps of 10 days cannot
    // miss an opposition, and cost a tenth of the daily search.
    const auto opposition = [](double t) { return std::remainder(Mars(t).longitude - Sun(t).longitude - 180.0, 360.0); };
    double t0 = from, o0 = opposition(t0);
    while (t0 < to) {
        const double t1 = std::min(t0 + 10.0, to), o1 = opposition(t1);
        if ((o0 < 0) != (o1 < 0) && std::abs(o0) < 90) {
            const double t = SignChangeBetween(opposition, t0, t1);
            if (t >= from && t < to) found.push_back(t);
        }
        t0 = t1;
        o0 = o1;
    }
    return found;
}

std::vector<double> RetrogradeCentres(Planet planet, int fromYear, int toYear) {
    if (planet == Planet::Mars) return Oppositions(fromYear, toYear);
    std::vector<double> found;
    double from, to;
    if (!YearSpan(fromYear, toYear, from, to)) return found;
    const SkyEventKind centre = IsInner(planet) ? SkyEventKind::InferiorConjunction : SkyEventKind::Opposition;
    for (const RealEvent& e : EventsBetween(planet, from, to))
        if (e.kind == centre) found.push_back(e.jdTt);
    return found;
}

RetrogradeStats RetrogradesOf(Planet planet, int fromYear, int toYear) {
    RetrogradeStats s;
    double from, to;
    if (!YearSpan(fromYear, toYear, from, to)) return s;
    const auto rate = [planet](double t) { return Geocentric(planet, t).speed; };
    const auto station = [&](double a, double b) { return SignChangeBetween(rate, a, b, 1e-4); };
    double t0 = from, r0 = rate(t0), turnedBack = NAN, total = 0, arcs = 0;
    // Past the end of the years for the last span's second station.
    const double end = to + 200;
    while (t0 < end) {
        const double t1 = t0 + 5, r1 = rate(t1);
        if (r0 >= 0 && r1 < 0 && t0 < to) turnedBack = station(t0, t1);
        if (r0 < 0 && r1 >= 0 && !std::isnan(turnedBack)) {
            const double goesOn = station(t0, t1), days = goesOn - turnedBack;
            s.shortestDays = s.count == 0 ? days : std::min(s.shortestDays, days);
            s.longestDays = std::max(s.longestDays, days);
            total += days;
            arcs += std::abs(std::remainder(Geocentric(planet, turnedBack).longitude - Geocentric(planet, goesOn).longitude, 360.0));
            ++s.count;
            turnedBack = NAN;
        }
        t0 = t1;
        r0 = r1;
    }
    if (s.count > 0) {
        s.meanDays = total / s.count;
        s.meanArc = arcs / s.count;
    }
    return s;
}

std::vector<Apparition> Apparitions(int fromYear, int toYear) {
    std::vector<Apparition> found;
    for (double opposition : Oppositions(fromYear, toYear)) {
        // The stations fall 30 to 45 days either side of the opposition.
        Apparition a{opposition, 0, 0, 0, 0};
        for (const RealEvent& e : EventsBetween(opposition - 60, opposition + 60)) {
            if (e.kind == SkyEventKind::StationRetrograde) a.stationRetrograde = e.jdTt;
            if (e.kind == SkyEventKind::StationDirect) a.stationDirect = e.jdTt;
        }
        if (a.stationRetrograde == 0 || a.stationDirect == 0) continue;  // at the ends of 1900-2100
        a.loopDegrees = std::abs(std::remainder(Mars(a.stationRetrograde).longitude - Mars(a.stationDirect).longitude, 360.0));
        const Heliocentric e = EarthFromSun(opposition), m = MarsFromSun(opposition);
        constexpr double kMillionKmPerAu = 149.597870700;
        a.distanceAtOpposition = std::hypot(m.x - e.x, m.y - e.y, m.z - e.z) * kMillionKmPerAu;
        found.push_back(a);
    }
    return found;
}

double UnixSecondsOfTt(double jdTt) {
    const UtcTime u = UtcFromTt(jdTt);
    // Days from 1970-01-01 by the civil calendar (Howard Hinnant's days_from_civil).
    const int y = u.year - (u.month <= 2);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (u.month + (u.month > 2 ? -3 : 9)) + 2) / 5 + u.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = static_cast<long long>(era) * 146097 + doe - 719468;
    return static_cast<double>(days) * 86400.0 + u.hour * 3600.0 + u.minute * 60.0 + u.second;
}

std::vector<Star> ParseStars(std::string_view csv) {
    std::vector<Star> stars;
    ForEachLine(csv, [&](const std::vector<std::string_view>& f) {
        Star s;
        if (f.size() >= 5 && Number(f[0], s.longitude) && Number(f[1], s.latitude) && Number(f[2], s.magnitude)) {
            s.name = std::string(f[4]);
            stars.push_back(std::move(s));
        }
    });
    return stars;
}

double LongitudeOfDate(double j2000Longitude, double jdTt) {
    const double years = (jdTt - 2451545.0) / 365.25;
    return std::fmod(j2000Longitude + years * 50.29 / 3600.0 + 360.0, 360.0);
}

}  // namespace orvendel::real
