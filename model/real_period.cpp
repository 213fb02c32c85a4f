// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "real_period.h"

#include <cmath>

#include "catalogue_lines.h"

namespace orvendel::real {

double Period::RetrogradeDays() const {
    for (std::size_t i = 0; i + 1 < events.size(); ++i)
        if (events[i].kind == SkyEventKind::StationRetrograde)
            for (std::size_t j = i + 1; j < events.size(); ++j)
                if (events[j].kind == SkyEventKind::StationDirect) return events[j].jdTt - events[i].jdTt;
    return 0;
}

Period ComputePeriod(double jdFrom, int days) {
    Period p;
    p.days.reserve(static_cast<std::size_t>(std::max(days, 0)) + 1);
    for (int d = 0; d <= days; ++d) {
        const double t = jdFrom + d;
        p.days.push_back({t, Mars(t), Sun(t), EarthFromSun(t), MarsFromSun(t)});
    }
    p.events = EventsBetween(jdFrom, jdFrom + days);
    for (int d = 0; d <= 366; ++d) p.earthOrbit.push_back(EarthFromSun(jdFrom + d));
    for (int d = 0; d <= 687; ++d) p.marsOrbit.push_back(MarsFromSun(jdFrom + d));
    return p;
}

std::vector<double> Oppositions(int fromYear, int toYear) {
    std::vector<double> found;
    const TtOrError a = TtFromUtc({fromYear, 1, 1, 0, 0, 0}), b = TtFromUtc({toYear + 1, 1, 1, 0, 0, 0});
    const double end = b.ok() ? b.jd : TtFromUtc({toYear, 12, 31, 23, 59, 59}).jd;
    if (!a.ok()) return found;
    for (const RealEvent& e : EventsBetween(a.jd, end))
        if (e.kind == SkyEventKind::Opposition) found.push_back(e.jdTt);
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

std::vector<ZodiacSegment> ParseZodiac(std::string_view csv) {
    std::vector<ZodiacSegment> zodiac;
    ForEachLine(csv, [&](const std::vector<std::string_view>& f) {
        ZodiacSegment z;
        if (f.size() >= 4 && Number(f[2], z.from) && Number(f[3], z.to)) {
            z.abbreviation = std::string(f[0]);
            z.name = std::string(f[1]);
            zodiac.push_back(std::move(z));
        }
    });
    return zodiac;
}

double LongitudeOfDate(double j2000Longitude, double jdTt) {
    const double years = (jdTt - 2451545.0) / 365.25;
    return std::fmod(j2000Longitude + years * 50.29 / 3600.0 + 360.0, 360.0);
}

}  // namespace orvendel::real
