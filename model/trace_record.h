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
    MarkerTrack markers_;  // the continuous trace's marks, day after day
    std::int64_t day_ = 0, placed_ = 0;
    std::size_t entry_ = 0;
    std::int64_t done_ = 0;  // advances made of that entry
};

// One entry of the record as it is kept and written to a session: a run of
// advances, a mark placed by hand, or a return to day 0.
struct TraceEntry {
    std::int32_t step;   // days per advance; 0 for a mark by hand; -1 back to day 0
    std::int64_t count;  // advances in the run; for a mark by hand, its day; 0 for a return
    bool marked;         // a run: each advance marked (the continuous trace); a mark by hand: true
    GeoOffset offset;    // a mark by hand's; {0, 0} otherwise
    friend bool operator==(const TraceEntry& a, const TraceEntry& b) {
        return a.step == b.step && a.count == b.count && a.marked == b.marked && a.offset.dx == b.offset.dx &&
               a.offset.dy == b.offset.dy;
    }
};

// The farthest day a record read back reaches: some 27,000 years of the
// model, 14 hours of animation at its fastest. Its runs, returns to day 0
// and all, take the model through as many days at most: that bounds the
// work of re-creating a record read from a file, some half a second.
inline constexpr std::int64_t kLastRecordedDay = 10'000'000;
// The steps a run can have: a tick's day, or the manual step of 1 to 30.
inline constexpr std::int32_t kLongestStep = 30;
// How far a mark's offset can lie from Earth: Mars' orbit plus Earth's.
inline constexpr std::int32_t kFarthestOffset = 250;
// The most points placed by hand a record read back holds: a point every
// day of twenty-seven years of the model, where a class places a few
// hundred in a lesson. It bounds the work of numbering them.
inline constexpr std::int64_t kMostPointsByHand = 10'000;

// The offsets marked so far, a bit each over those a mark can have, for a
// view that draws each place of a long trace once: ten million days of the
// continuous trace mark the same few hundred thousand places over and over.
class MarkedPlaces {
public:
    // True the first time offset is given since the last Clear(), and
    // always for one beyond kFarthestOffset.
    bool Insert(GeoOffset offset);
    void Clear();

private:
    static constexpr std::size_t kSide = 2 * kFarthestOffset + 1;
    std::vector<bool> bits_ = std::vector<bool>(kSide * kSide);
};

// What is wrong with a record read back, the first fault found.
enum class RecordFault {
    None,
    StartDay,       // the start day is negative or beyond kLastRecordedDay
    StartAngles,    // the start angles are not those of a model on that day
    Step,           // an entry's step is not -1, 0 or 1 to kLongestStep
    Count,          // a run of no advance, a return with a count
    Marked,         // a run marked with another step than 1, a mark by hand not marked
    MarkDay,        // a mark by hand on another day than the model's
    Offset,         // a mark by hand's offset beyond kFarthestOffset
    TooFar,         // the runs go past kLastRecordedDay
    TooLong,        // the runs add up to more than kLastRecordedDay days
    TooManyPoints,  // more than kMostPointsByHand marks by hand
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

    // A record made of the parts another one gave (a session read back):
    // the state on the start day and the entries, checked first. Returns the
    // first fault, and leaves this record as it was, unless there is none.
    RecordFault Restore(const OrbitModel& start, std::int64_t startDay, std::vector<TraceEntry> entries);
    const OrbitModel& StartState() const { return start_; }
    const std::vector<TraceEntry>& EntryList() const { return entries_; }
    // Where the advances recorded bring the model: its state and the day,
    // bit for bit as the window reached them.
    void EndState(OrbitModel& model, std::int64_t& day) const;
    friend bool operator==(const TraceRecord& a, const TraceRecord& b) {
        return a.start_.EarthAngle == b.start_.EarthAngle && a.start_.MarsAngle == b.start_.MarsAngle &&
               a.start_.KeplerStart == b.start_.KeplerStart && a.start_.KeplerDate == b.start_.KeplerDate &&
               a.startDay_ == b.startDay_ && a.entries_ == b.entries_;
    }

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
    // Whether a replay from cursor would only add marks to those it gave:
    // false for a cursor of another record, or of this one before it was
    // cleared or replaced, which starts again from the first mark.
    bool Continues(const TraceCursor& cursor) const { return cursor.generation_ == generation_; }
    // The marks placed by hand, oldest first, without a replay (their
    // angles are left 0).
    std::vector<TraceMark> HandMarks() const;
    // The same with the model's angles on their days, bit for bit as a
    // replay gives them: the advances are walked up to the last of them.
    std::vector<TraceMark> HandMarksWithAngles() const;

private:
    OrbitModel start_;
    std::int64_t startDay_ = 0;
    std::vector<TraceEntry> entries_;
    std::int64_t marks_ = 0;
    // A cursor at the record's start, and the one walk of the entries that
    // both replays take, from the cursor on until visit says stop.
    void Begin(TraceCursor& cursor) const;
    void Walk(TraceCursor& cursor, const std::function<bool(const TraceMark&)>& visit) const;
    // Changes whenever the record does other than grow at its end.
    std::uint64_t generation_;
};

// Whether the angles are those of a model on day: each within a millionth
// of the day's whole turn (the rounding of ten million advances stays
// below a hundredth of that), neither negative nor a NaN. On Kepler's
// ellipses: a start date lessons may have, and the date day after it.
bool PlausibleState(const OrbitModel& model, std::int64_t day);

}  // namespace orvendel
