// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "trace_record.h"

namespace orvendel {

void TraceRecord::Start(const OrbitModel& model, std::int64_t day) {
    start_ = model;
    startDay_ = day;
    entries_.clear();
    marks_ = 0;
}

void TraceRecord::Advanced(std::int32_t n, bool marked) {
    if (!entries_.empty() && entries_.back().step == n && entries_.back().marked == marked)
        ++entries_.back().count;
    else
        entries_.push_back({n, 1, marked, {}});
    marks_ += marked;
}

void TraceRecord::Rewound() { entries_.push_back({-1, 0, false, {}}); }

bool TraceRecord::MarkedByHand(std::int64_t day, GeoOffset offset) {
    if (!entries_.empty() && entries_.back().step == 0 && entries_.back().count == day) return false;
    entries_.push_back({0, day, true, offset});
    ++marks_;
    return true;
}

std::vector<TraceMark> TraceRecord::HandMarks() const {
    std::vector<TraceMark> marks;
    for (const Entry& e : entries_)
        if (e.step == 0) marks.push_back({static_cast<std::int64_t>(marks.size()) + 1, e.count, e.offset, 0.0, 0.0, true});
    return marks;
}

void TraceRecord::Replay(const std::function<bool(const TraceMark&)>& visit) const {
    OrbitModel m = start_;
    std::int64_t day = startDay_, placed = 0;
    for (const Entry& e : entries_) {
        if (e.step == 0) {
            if (!visit({++placed, e.count, e.offset, m.EarthAngle, m.MarsAngle, true})) return;
            continue;
        }
        if (e.step < 0) {
            m = OrbitModel{};
            day = 0;
            continue;
        }
        for (std::int64_t i = 0; i < e.count; ++i) {
            m.AdvanceDays(e.step);
            day += e.step;
            if (e.marked && !visit({0, day, OffsetBetween(m.EarthMarker(), m.MarsMarker()), m.EarthAngle, m.MarsAngle, false}))
                return;
        }
    }
}

std::vector<TraceMark> TraceRecord::Marks() const {
    std::vector<TraceMark> marks;
    marks.reserve(static_cast<std::size_t>(marks_));
    Replay([&](const TraceMark& t) {
        marks.push_back(t);
        return true;
    });
    return marks;
}

}  // namespace orvendel
