// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What re-creates the geocentric trace exactly: the state the model was in
// when the trace was last cleared, then the model's advances in runs
// (a step size, how many steps, whether each step was marked) and the marks
// placed by hand between them. A continuous trace of any length is one run,
// so the record grows only with what the user does, never with the length
// of a run; replaying it through the model gives every mark with its day
// and offset, bit for bit as the window placed it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "orbit_model.h"

namespace orvendel {

struct TraceMark {
    std::int64_t number;  // a point placed by hand: 1, 2, ... since the trace was cleared; 0 for the continuous trace's
    std::int64_t day;
    GeoOffset offset;      // Mars' marker minus Earth's, as placed
    double earthAngle;     // the model's angles on that day
    double marsAngle;
    bool byHand;           // placed by a press on Mars (or M), not by the continuous trace
};

class TraceRecord;

// Where a replay stopped, so that a view which has drawn every mark so far
// draws only those recorded since: a continuous trace then costs a view
// the day's mark at each tick, not a replay of the whole run.
class TraceCursor {
    friend class TraceRecord;
    std::uint64_t generation_ = 0;  // the record's, when the cursor was last moved; 0 for none
    OrbitModel model_;
    std::int64_t day_ = 0, placed_ = 0;
    std::size_t entry_ = 0;
    std::int64_t done_ = 0;  // advances made of that entry
};

class TraceRecord {
public:
    TraceRecord();
    // A copy is another record: a cursor of the one is no cursor of the other.
    TraceRecord(const TraceRecord& other);
    TraceRecord& operator=(const TraceRecord& other);

    // A fresh trace from the model's state on day.
    void Start(const OrbitModel& model, std::int64_t day);
    // The model advanced by n days; marked: a mark followed (the continuous trace).
    void Advanced(std::int32_t n, bool marked);
    // The model went back to its state of day 0, to run forward again; the
    // marks already made stay.
    void Rewound();
    // A mark placed by hand on day, at the offset of the markers as they
    // stood (before the first advance they stand where the window put them,
    // not where the model would). One point a day: false, and nothing
    // recorded, when the last point placed by hand is of this day and the
    // model has not moved since.
    bool MarkedByHand(std::int64_t day, GeoOffset offset);

    // The day the trace was last cleared (or started).
    std::int64_t StartDay() const { return startDay_; }
    std::int64_t MarkCount() const { return marks_; }
    std::size_t Entries() const { return entries_.size(); }
    // Every mark, in order; stops early when visit returns false.
    void Replay(const std::function<bool(const TraceMark&)>& visit) const;
    std::vector<TraceMark> Marks() const;
    // The marks recorded since cursor last stood, and the cursor moved on
    // past them. A cursor of another record, or of this one before it was
    // cleared or replaced, starts again from the first mark: the return
    // value is true then, so that the caller forgets what it drew.
    bool ReplayFrom(TraceCursor& cursor, const std::function<void(const TraceMark&)>& visit) const;
    // The marks placed by hand, oldest first, without a replay (their
    // angles are left 0).
    std::vector<TraceMark> HandMarks() const;

private:
    struct Entry {
        std::int32_t step;   // days per advance; 0 for a mark by hand; -1 back to day 0
        std::int64_t count;  // advances in the run; for a mark by hand, its day
        bool marked;
        GeoOffset offset;    // a mark by hand's
    };
    OrbitModel start_;
    std::int64_t startDay_ = 0;
    std::vector<Entry> entries_;
    std::int64_t marks_ = 0;
    // Changes whenever the record does other than grow at its end.
    std::uint64_t generation_;
};

}  // namespace orvendel
