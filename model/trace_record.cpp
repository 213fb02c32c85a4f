// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "trace_record.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace orvendel {

namespace {
// A counter shared by every record; the pre-increment makes the first generation 1, so a default
// cursor, whose generation is 0, never matches a record.
std::uint64_t NewGeneration() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
}  // namespace

TraceRecord::TraceRecord() : generation_(NewGeneration()) {}

// The copy takes a fresh generation, so a cursor walked on the original restarts from the first
// mark when used on the copy.
TraceRecord::TraceRecord(const TraceRecord& other)
    : start_(other.start_), startDay_(other.startDay_), entries_(other.entries_), marks_(other.marks_),
      generation_(NewGeneration()) {}

TraceRecord& TraceRecord::operator=(const TraceRecord& other) {
    start_ = other.start_;
    startDay_ = other.startDay_;
    entries_ = other.entries_;
    marks_ = other.marks_;
    generation_ = NewGeneration();
    return *this;
}

// The trace is replaced rather than grown, so a new generation sends every cursor back to the
// start.
void TraceRecord::Start(const OrbitModel& model, std::int64_t day) {
    generation_ = NewGeneration();
    start_ = model;
    startDay_ = day;
    entries_.clear();
    marks_ = 0;
}

// Consecutive advances with the same step and marking fold into one run: three calls of
// Advanced(1, true) leave one entry {1, 3, true}. The generation stays, because growth at the end
// is what Walk resumes through.
void TraceRecord::Advanced(std::int32_t n, bool marked) {
    if (!entries_.empty() && entries_.back().step == n && entries_.back().marked == marked)
        ++entries_.back().count;
    else
        entries_.push_back({n, 1, marked, {}});
    marks_ += marked;
}

// A return is step -1 with count 0, the only shape Restore accepts for it.
void TraceRecord::Rewound() { entries_.push_back({-1, 0, false, {}}); }

bool TraceRecord::MarkedByHand(std::int64_t day, GeoOffset offset) {
    // A hand mark keeps its day in count, so this catches a second press on the same day; any
    // advance or return in between makes the last entry something else and lets it through.
    if (!entries_.empty() && entries_.back().step == 0 && entries_.back().count == day) return false;
    entries_.push_back({0, day, true, offset});
    ++marks_;
    return true;
}

std::vector<TraceMark> TraceRecord::HandMarks() const {
    std::vector<TraceMark> marks;
    for (const TraceEntry& e : entries_)
        if (e.step == 0) marks.push_back({static_cast<std::int64_t>(marks.size()) + 1, e.count, e.offset, 0.0, 0.0, true});
    return marks;
}

std::vector<TraceMark> TraceRecord::HandMarksWithAngles() const {
    std::vector<TraceMark> marks;
    std::size_t last = entries_.size();
    while (last > 0 && entries_[last - 1].step != 0) --last;
    OrbitModel model = start_;
    for (std::size_t i = 0; i < last; ++i) {
        const TraceEntry& e = entries_[i];
        if (e.step < 0) {
            model = start_.DayZero();
        } else if (e.step == 0) {
            marks.push_back({static_cast<std::int64_t>(marks.size()) + 1, e.count, e.offset, model.EarthAngle,
                             model.MarsAngle, true});
        } else {
            // One advance at a time, as the window made them, so the rounding of the angles
            // matches a replay.
            for (std::int64_t n = 0; n < e.count; ++n) model.AdvanceDays(e.step);
        }
    }
    return marks;
}

void TraceRecord::Replay(const std::function<bool(const TraceMark&)>& visit) const {
    TraceCursor c;
    Begin(c);
    Walk(c, visit);
}

void TraceRecord::EndState(OrbitModel& model, std::int64_t& day) const {
    model = start_;
    day = startDay_;
    for (const TraceEntry& e : entries_) {
        if (e.step < 0) {
            model = start_.DayZero();
            day = 0;
        }
        // Returns and hand marks move the model no further; only runs add step * count days.
        if (e.step <= 0) continue;
        for (std::int64_t i = 0; i < e.count; ++i) model.AdvanceDays(e.step);
        day += e.step * e.count;
    }
}

namespace {

bool Within(long double angle, std::int64_t day, long double dayAngle) {
    const long double expected = static_cast<long double>(day) * dayAngle;
    // The tolerance grows with the angle: an expected angle of 100 radians allows 1.01e-4.
    return std::isfinite(angle) && angle >= 0 && std::fabs(angle - expected) <= 1e-6L * (1 + expected);
}

}  // namespace

bool MarkedPlaces::Insert(GeoOffset o) {
    // Offsets outside the grid are not tracked, so they always count as new.
    if (std::abs(o.dx) > kFarthestOffset || std::abs(o.dy) > kFarthestOffset) return true;
    // Row-major over a 501-wide square shifted by 250: offset (0, 0) lands at 250 * 501 + 250 =
    // 125500.
    auto bit = bits_[static_cast<std::size_t>(o.dy + kFarthestOffset) * kSide + static_cast<std::size_t>(o.dx + kFarthestOffset)];
    // For std::vector<bool>, auto holds a reference proxy, so the assignment below writes the bit
    // itself.
    if (bit) return false;
    bit = true;
    return true;
}

void MarkedPlaces::Clear() { std::fill(bits_.begin(), bits_.end(), false); }

bool PlausibleState(const OrbitModel& model, std::int64_t day) {
    if (model.Kepler() || model.KeplerDate != 0) {
        // The ellipses: a start date in the lessons' reach, on a date's
        // midnight (x.5), and the date the model stands on day after it.
        const double start = model.KeplerStart;
        return model.EarthAngle == 0 && model.MarsAngle == 0 && start >= KeplerFirstStart && start <= KeplerLastStart &&
               start - std::floor(start) == 0.5 && model.KeplerDate == start + static_cast<double>(day);
    }
    return Within(model.EarthAngle, day, EarthDayAngle) && Within(model.MarsAngle, day, MarsDayAngle);
}

// The checks need no replay but day sums: what a file can make the program
// do is bounded before any model advances.
RecordFault TraceRecord::Restore(const OrbitModel& start, std::int64_t startDay, std::vector<TraceEntry> entries) {
    if (startDay < 0 || startDay > kLastRecordedDay) return RecordFault::StartDay;
    if (!PlausibleState(start, startDay)) return RecordFault::StartAngles;
    // day follows the model and drops to 0 on a return, giving each hand mark's day; days sums
    // every advance, returns and all, bounding the replay's work.
    std::int64_t day = startDay, days = 0, marks = 0, byHand = 0;
    for (const TraceEntry& e : entries) {
        if (e.step < -1 || e.step > kLongestStep) return RecordFault::Step;
        if (e.step < 0) {
            if (e.count != 0) return RecordFault::Count;
            if (e.marked) return RecordFault::Marked;
            day = 0;
        } else if (e.step == 0) {
            if (!e.marked) return RecordFault::Marked;
            if (e.count != day) return RecordFault::MarkDay;
            if (std::abs(e.offset.dx) > kFarthestOffset || std::abs(e.offset.dy) > kFarthestOffset)
                return RecordFault::Offset;
            if (++byHand > kMostPointsByHand) return RecordFault::TooManyPoints;
            ++marks;
        } else {
            if (e.count < 1) return RecordFault::Count;
            if (e.marked && e.step != 1) return RecordFault::Marked;
            // Checking count first keeps step * count at most 30 * 10,000,000, far from
            // overflowing.
            if (e.count > kLastRecordedDay || e.step * e.count > kLastRecordedDay - day) return RecordFault::TooFar;
            if (e.step * e.count > kLastRecordedDay - days) return RecordFault::TooLong;
            day += e.step * e.count;
            days += e.step * e.count;
            if (e.marked) marks += e.count;
        }
        // Only a hand mark may carry an offset; runs and returns must hold {0, 0}.
        if (e.step != 0 && (e.offset.dx != 0 || e.offset.dy != 0)) return RecordFault::Offset;
    }
    // Nothing is assigned until every entry has passed, so a faulty record leaves this one
    // untouched.
    start_ = start;
    startDay_ = startDay;
    entries_ = std::move(entries);
    marks_ = marks;
    generation_ = NewGeneration();
    return RecordFault::None;
}

std::vector<TraceMark> TraceRecord::Marks() const {
    std::vector<TraceMark> marks;
    // marks_ counts hand marks plus marked advances, exactly the marks Replay visits.
    marks.reserve(static_cast<std::size_t>(marks_));
    Replay([&](const TraceMark& t) {
        marks.push_back(t);
        return true;
    });
    return marks;
}

void TraceRecord::Begin(TraceCursor& c) const {
    c.generation_ = generation_;
    c.model_ = start_;
    c.markers_ = {};
    c.day_ = startDay_;
    c.placed_ = 0;
    c.entry_ = 0;
    c.done_ = 0;
}

// The cursor moves past each entry or advance before its mark is visited,
// so that it stands right after the last mark visited when visit stops.
// The record only grew since it last stood: its entries up to the cursor's
// are as they were, the cursor's own may have more advances.
void TraceRecord::Walk(TraceCursor& c, const std::function<bool(const TraceMark&)>& visit) const {
    for (; c.entry_ < entries_.size(); ++c.entry_, c.done_ = 0) {
        const TraceEntry& e = entries_[c.entry_];
        if (e.step <= 0) {
            // done_ set to 1 before visiting, so a walk stopped at this hand mark does not give it
            // again when resumed.
            if (c.done_ == 0) {
                c.done_ = 1;
                if (e.step < 0) {
                    c.model_ = start_.DayZero();
                    c.day_ = 0;
                } else if (!visit({++c.placed_, e.count, e.offset, c.model_.EarthAngle, c.model_.MarsAngle, true})) {
                    return;
                }
            }
        } else {
            while (c.done_ < e.count) {
                // The cursor advances before visiting, so when visit stops it already stands past
                // this mark.
                c.model_.AdvanceDays(e.step);
                c.day_ += e.step;
                ++c.done_;
                if (e.marked && !visit({0, c.day_, c.markers_.Offset(c.model_), c.model_.EarthAngle, c.model_.MarsAngle, false}))
                    return;
            }
        }
        // Staying on the last entry, with done_ kept, lets a later walk pick up advances added to
        // its count; stepping past it would miss them.
        if (c.entry_ + 1 == entries_.size()) break;  // its run may go on, or the record grow
    }
}

bool TraceRecord::ReplayFrom(TraceCursor& c, const std::function<void(const TraceMark&)>& visit) const {
    const bool again = c.generation_ != generation_;
    // A cursor from another generation is reset and walked from the first mark; the true result
    // tells the caller to discard what it drew.
    if (again) Begin(c);
    Walk(c, [&](const TraceMark& m) {
        visit(m);
        return true;
    });
    return again;
}

}  // namespace orvendel
