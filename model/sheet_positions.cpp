// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "sheet_positions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sky.h"

namespace orvendel {

namespace {

// An odd count, so that the middle position falls on the opposition.
int PositionCount(std::int32_t step) {
    int n = static_cast<int>(std::lround(kSheetSpanDays / step)) + 1;
    if (n % 2 == 0) ++n;
    return std::clamp(n, kSheetLeastPositions, kSheetMostPositions);
}

SheetPosition PositionOn(std::int64_t number, std::int64_t day) {
    OrbitModel m;
    // Advanced in one go, as a jump to the day does (within int32: a
    // lesson of 5.8 million years).
    m.AdvanceDays(static_cast<std::int32_t>(day));
    return {number, 0, day, m.EarthAngle, m.MarsAngle, OffsetBetween(m.EarthMarker(), m.MarsMarker())};
}

long double NearestOpposition(long double day) {
    const long double period = Cycle().period;
    return std::max(0.0L, std::round(day / period)) * period;
}

}  // namespace

SheetPositions EvenSheetPositions(std::int64_t day, std::int32_t step) {
    step = std::clamp(step, 1, kSheetLongestStep);
    const int n = PositionCount(step);
    const std::int64_t half = (n - 1) / 2;
    const long double period = Cycle().period;
    // Day 0 is itself an opposition, with no days before it: the first is the next.
    long double opposition = period;
    const auto centreOf = [step](long double o) { return std::llround(o / step) * step; };
    while (centreOf(opposition) + half * step < day) opposition += period;
    const std::int64_t centre = centreOf(opposition);
    SheetPositions s;
    s.step = step;
    s.opposition = opposition;
    for (int i = 0; i < n; ++i) s.positions.push_back(PositionOn(i + 1, centre + (i - half) * step));
    return s;
}

SheetPositions HandSheetPositions(const TraceRecord& trace) {
    std::vector<TraceMark> hand;
    trace.Replay([&](const TraceMark& m) {
        if (m.byHand) hand.push_back(m);
        return true;
    });
    SheetPositions s;
    s.placedCount = static_cast<std::int64_t>(hand.size());
    if (hand.empty()) return s;
    std::size_t first = 0;
    if (hand.size() > static_cast<std::size_t>(kSheetMostPositions)) {
        long double best = 1e30L;
        for (std::size_t i = 0; i + kSheetMostPositions <= hand.size(); ++i) {
            const long double middle = (hand[i].day + hand[i + kSheetMostPositions - 1].day) / 2.0L;
            const long double off = std::abs(middle - NearestOpposition(middle));
            if (off < best) {
                best = off;
                first = i;
            }
        }
    }
    const std::size_t count = std::min(hand.size() - first, static_cast<std::size_t>(kSheetMostPositions));
    for (std::size_t i = 0; i < count; ++i) {
        const TraceMark& m = hand[first + i];
        s.positions.push_back({static_cast<std::int64_t>(i + 1), m.number, m.day, m.earthAngle, m.marsAngle, m.offset});
    }
    s.opposition = NearestOpposition((s.positions.front().day + s.positions.back().day) / 2.0L);
    return s;
}

PlanePoint EarthFromSun(double earthAngle) {
    const double r = static_cast<double>(EarthOrbitRadius);
    return {r * std::cos(earthAngle), r * std::sin(earthAngle)};
}

PlanePoint MarsFromSun(double marsAngle) {
    const double r = static_cast<double>(MarsOrbitRadius);
    return {r * std::cos(marsAngle), r * std::sin(marsAngle)};
}

PlanePoint MarsFromEarth(double earthAngle, double marsAngle) {
    const PlanePoint e = EarthFromSun(earthAngle), m = MarsFromSun(marsAngle);
    return {m.x - e.x, m.y - e.y};
}

PlanePoint MarsFromEarthOn(long double day) {
    return MarsFromEarth(static_cast<double>(EarthDayAngle * day), static_cast<double>(MarsDayAngle * day));
}

double DirectionDeg(PlanePoint p) {
    const double deg = std::atan2(p.y, p.x) * 180 / std::numbers::pi;
    return deg < 0 ? deg + 360 : (deg >= 360 ? 0 : deg);
}

}  // namespace orvendel
