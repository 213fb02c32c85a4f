// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "Lesson.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <utility>

#include "LessonCommands.h"

namespace {

using Part = Lesson::Part;
using Parts = Lesson::Parts;

// Every part of where the lesson stands.
constexpr Parts kCourse = Parts(Part::Day) | Part::Trace | Part::Predictions | Part::Readout | Part::Waiting | Part::Snapshot;

// Whether a lesson standing there holds something a save keeps and a
// class could not get back by running the model again.
bool WorthKeeping(const LessonData::Course& c) { return c.trace.MarkCount() > 0 || !c.predictions.empty(); }

}  // namespace

Lesson::Lesson(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Lesson"));
    stack_.setUndoLimit(kUndoLimit);
    openRun();
}

// Compares the stored markers with the model's current positions, both as top-left pixels.
bool Lesson::markersAtModel() const {
    const orvendel::MarkerPos e = model().EarthMarker(), m = model().MarsMarker();
    return earthMarker() == QPoint(e.Left, e.Top) && marsMarker() == QPoint(m.Left, m.Top);
}

std::optional<orvendel::GeoOffset> Lesson::readoutShown() const {
    if (readout()) return readout();
    // Day 0 with both markers on their starting places is the first picture, where no readout
    // shows until something sets one.
    const bool firstPicture = day() == 0 && earthMarker() == kEarthStart && marsMarker() == kMarsStart;
    if (firstPicture) return std::nullopt;
    return offset();
}

orvendel::GeoOffset Lesson::offset() const {
    return orvendel::OffsetBetween({earthMarker().x(), earthMarker().y()}, {marsMarker().x(), marsMarker().y()});
}

// Model, day and record move by the same days, so none drifts from the others; the markers follow
// only through markersToModel.
void Lesson::advance(std::int32_t days, bool marked) {
    data_.course.model.AdvanceDays(days);
    data_.course.day += days;
    data_.course.trace.Advanced(days, marked);
}

void Lesson::markersToModel() {
    const orvendel::MarkerPos e = model().EarthMarker(), m = model().MarsMarker();
    data_.course.earthMarker = {e.Left, e.Top};
    data_.course.marsMarker = {m.Left, m.Top};
}

// The first day of a run makes it something Annuler can take back.
Lesson::Parts Lesson::runDaysParts(std::int64_t days) const {
    // True only for a run's first move: begun at day 10, its first tick reaches day 11, and 11 − 1
    // = 10, so History is told as canUndo turns true.
    const bool first = runStart_ && runStart_->day == data_.course.day - days;
    return Parts(Part::Day) | Part::Readout | (data_.continuousTrace ? Parts(Part::Trace) : Parts()) |
           (first ? Parts(Part::History) : Parts());
}

void Lesson::tick() {
    advance(1, data_.continuousTrace);
    markersToModel();
    data_.course.readout = offset();
    tell(runDaysParts(1), Pace::Tick);
}

void Lesson::runDays(std::int64_t days) {
    if (days <= 0) return;
    // One day per call, as tick makes them, so held days reach the model and trace as ticks would
    // have.
    for (std::int64_t i = 0; i < days; ++i) advance(1, data_.continuousTrace);
    markersToModel();
    data_.course.readout = offset();
    tell(runDaysParts(days), Pace::Now);
}

void Lesson::openRun() {
    // A copy of the whole course, taken only while animating: the before of the run's entry.
    if (data_.animating) runStart_ = data_.course;
}

// A run that moved the lesson is one entry, from where it began to here.
void Lesson::closeRun() {
    if (!runStart_) return;
    // runStart_ is emptied first, so a second call does nothing; a run that left the course
    // unchanged pushes no entry.
    const LessonData::Course start = *std::exchange(runStart_, std::nullopt);
    if (start.day != data_.course.day || !(start == data_.course))
        push(Edit::Run, start, tr("animation du jour %1 au jour %2").arg(start.day).arg(data_.course.day));
}

void Lesson::setAnimating(bool on) {
    // A repeat returns silently, so a second stop pushes no second run.
    if (on == data_.animating) return;
    data_.animating = on;
    if (on)
        openRun();
    else
        closeRun();
    tell(Parts(Part::Settings) | Part::History, Pace::Now);
}

void Lesson::push(Edit kind, const LessonData::Course& before, const QString& name) {
    // The stack owns the command, which holds the course before and as it now stands, already
    // changed.
    stack_.push(new LessonCommand(*this, kind, name.isEmpty() ? NameOf(kind) : name, before, data_.course));
}

template <class Make>
bool Lesson::editCourse(Edit kind, Parts parts, Pace pace, Make make) {
    // The run is closed first, so its days stay their own entry, then reopened from the edited
    // course; only a made edit that changed the course is pushed, but readers are told either way.
    const bool running = runStart_.has_value();
    closeRun();
    const LessonData::Course before = data_.course;
    const bool made = make();
    if (made && !(before == data_.course)) push(kind, before);
    if (running) openRun();
    tell(parts | Part::History, pace);
    return made;
}

void Lesson::step() {
    const int days = data_.step;
    const bool running = runStart_.has_value();
    // Always pushed: setStep keeps the step at one day or more, so the course always moves.
    closeRun();
    const LessonData::Course before = data_.course;
    advance(days, false);
    markersToModel();
    data_.course.marsWaiting = true;
    push(Edit::Step, before, days == 1 ? tr("avancer d'un jour") : tr("avancer de %1 jours").arg(days));
    if (running) openRun();
    tell(Parts(Part::Day) | Part::Waiting | Part::History, Pace::Now);
}

// The wait ends and the distance shows at every press, as the described
// window's does; a second press on the same day adds no point.
bool Lesson::placePoint() {
    return editCourse(Edit::PlacePoint, Parts(Part::Trace) | Part::Waiting | Part::Readout | Part::Predictions,
                      Pace::Now, [this] {
                          LessonData::Course& c = data_.course;
                          // Wait and readout change before the mark is tried; on a second press
                          // the same day they stay changed, but made is false and nothing is
                          // pushed.
                          c.marsWaiting = false;
                          const orvendel::GeoOffset o = offset();
                          c.readout = o;
                          if (!c.trace.MarkedByHand(c.day, o)) return false;
                          // A prediction for this number made on another day (Mars was
                          // stepped on since) was not for this point.
                          const auto number = static_cast<std::int64_t>(c.trace.HandMarks().size());
                          std::erase_if(c.predictions, [&](const orvendel::Prediction& p) {
                              return p.number == number && p.day != c.day;
                          });
                          return true;
                      });
}

void Lesson::clearTrace() {
    editCourse(Edit::ClearTrace, Parts(Part::Trace) | Part::Predictions | Part::Snapshot, Pace::Tick, [this] {
        LessonData::Course& c = data_.course;
        // The record restarts from today's model and day, not from day 0.
        c.trace.Start(c.model, c.day);
        c.predictions.clear();
        c.snapshot = QImage();
        return true;
    });
}

void Lesson::startFrom(const orvendel::OrbitModel& dayZero) {
    LessonData::Course& c = data_.course;
    c.model = dayZero;
    c.day = 0;
    c.marsWaiting = false;
    markersToModel();
    c.trace.Start(c.model, 0);
    c.predictions.clear();
    c.snapshot = QImage();
    c.readout = offset();
}

void Lesson::restart() {
    editCourse(Edit::Restart, kCourse, Pace::Now, [this] {
        startFrom(model().DayZero());
        return true;
    });
}

Lesson::Predicted Lesson::predict(orvendel::GeoOffset at) {
    if (!shows(View::Predictions)) return Predicted::NotAsked;
    if (data_.animating || !data_.course.marsWaiting) return Predicted::NotWaiting;
    editCourse(Edit::Predict, Part::Predictions, Pace::Now, [&] {
        LessonData::Course& c = data_.course;
        // For the point not yet placed: with 2 hand marks it is number 3, and an earlier
        // prediction for 3 is replaced.
        const auto next = static_cast<std::int64_t>(c.trace.HandMarks().size()) + 1;
        std::erase_if(c.predictions, [next](const orvendel::Prediction& p) { return p.number == next; });
        c.predictions.push_back({next, c.day, at});
        return true;
    });
    return Predicted::Made;
}

void Lesson::goToDay(std::int64_t day) {
    // −5 becomes day 0 and 500000 becomes 400000; the current day changes and pushes nothing.
    day = std::clamp<std::int64_t>(day, 0, kLastGoToDay);
    if (day == data_.course.day) return;
    const bool running = runStart_.has_value();
    closeRun();
    const LessonData::Course before = data_.course;
    LessonData::Course& c = data_.course;
    // Backward rebuilds from day 0: from day 300 to 299 runs 299 unmarked single days.
    if (day < c.day) {
        c.model = c.model.DayZero();
        c.day = 0;
        c.trace.Rewound();
    }
    while (c.day < day) advance(1, false);
    markersToModel();
    if (!data_.animating) c.marsWaiting = true;
    push(Edit::GoToDay, before, tr("aller au jour %1").arg(day));
    if (running) openRun();
    tell(Parts(Part::Day) | Part::Waiting | Part::History, Pace::Now);
}

// One entry, as "Recommencer" is: the course from day 0 of the other
// model. Choosing the orbits the lesson runs on already changes nothing.
void Lesson::setOrbits(std::optional<double> keplerStart) {
    // The clamped date snaps to the midnight, x.5, at or before it: 2458000.2 gives
    // floor(2457999.7) + 0.5 = 2457999.5; 2458000.5 stays.
    const orvendel::OrbitModel next =
        keplerStart ? orvendel::KeplerModelFrom(
                          std::floor(std::clamp(*keplerStart, orvendel::KeplerFirstStart, orvendel::KeplerLastStart) - 0.5) + 0.5)
                    : orvendel::OrbitModel{};
    // Models are told apart by KeplerStart alone; an unchanged start neither clears the trace nor
    // pushes.
    if (next.KeplerStart == model().KeplerStart) return;
    editCourse(Edit::Orbits, kCourse, Pace::Now, [&] {
        startFrom(next);
        return true;
    });
}

std::optional<double> Lesson::dateOf(std::int64_t day) const {
    if (!model().Kepler()) return std::nullopt;
    return model().KeplerStart + static_cast<double>(day);
}

// A date at midnight, x.5, is the Julian day number x + 1's first half.
QString Lesson::DateText(double jd) {
    // 2458000.5 gives day number 2458001, 2458000.4 gives 2458000; the default QLocale writes the
    // month.
    return QLocale().toString(QDate::fromJulianDay(static_cast<qint64>(std::floor(jd + 0.5))), QStringLiteral("d MMMM yyyy"));
}

void Lesson::setContinuousTrace(bool on) {
    // Settings live outside the course, so they push no entry; the current value tells nothing.
    if (on == data_.continuousTrace) return;
    data_.continuousTrace = on;
    tell(Part::Settings, Pace::Tick);
}

void Lesson::setStopAtStations(bool on) {
    if (on == data_.stopAtStations) return;
    data_.stopAtStations = on;
    tell(Part::Settings, Pace::Tick);
}

void Lesson::setSpeed(int speed) {
    // Clamped before the comparison, so a value clamping to the current speed stays silent.
    speed = std::clamp(speed, 0, kSpeeds - 1);
    if (speed == data_.speed) return;
    data_.speed = speed;
    tell(Part::Settings, Pace::Tick);
}

void Lesson::setStep(int days) {
    days = std::clamp(days, 1, orvendel::kLongestStep);
    if (days == data_.step) return;
    data_.step = days;
    tell(Part::Settings, Pace::Tick);
}

void Lesson::setView(View view, bool on) {
    if (shows(view) == on) return;
    data_.views.setFlag(view, on);
    tell(Part::Views, Pace::Tick);
}

void Lesson::setDecimalSeparator(const std::string& separator) {
    const std::string sep = separator.empty() ? std::string(".") : separator;
    if (sep == decimalSeparator_) return;
    decimalSeparator_ = sep;
    tell(Part::DecimalSeparator, Pace::Tick);
}

void Lesson::setSnapshot(const QImage& snapshot) {
    // Part of the course yet no entry: the next edit's before and after carry it.
    data_.course.snapshot = snapshot;
    tell(Part::Snapshot, Pace::Tick);
}

void Lesson::replace(const LessonData& data, Saved saved) {
    // The old run is dropped unrecorded, the stack emptied and marked clean or not by saved;
    // openRun starts a run if the new lesson animates.
    runStart_.reset();
    data_ = data;
    stack_.clear();
    if (saved == Saved::Yes)
        stack_.setClean();
    else
        stack_.resetClean();
    openRun();
    tell(kCourse | Part::Settings | Part::Views | Part::History | Part::Replaced, Pace::Now);
}

void Lesson::restoreCourse(const LessonData::Course& course) { data_.course = course; }

// A run that has moved counts, since undo first stops it, pushing it as an entry.
bool Lesson::canUndo() const { return stack_.canUndo() || (runStart_ && runStart_->day != day()); }
// Refused while animating: stopping a run can push an entry, and QUndoStack deletes redo entries
// on each push.
bool Lesson::canRedo() const { return stack_.canRedo() && !data_.animating; }

QString Lesson::undoText() const {
    if (runStart_ && runStart_->day != day()) return tr("animation depuis le jour %1").arg(runStart_->day);
    return stack_.undoText();
}

QString Lesson::redoText() const { return canRedo() ? stack_.redoText() : QString(); }

void Lesson::undo() {
    // Stopping closes the run under way into an entry, which the undo below takes back.
    setAnimating(false);
    if (!stack_.canUndo()) return;
    stack_.undo();
    tell(kCourse | Part::History, Pace::Now);
}

void Lesson::redo() {
    if (!canRedo()) return;
    stack_.redo();
    tell(kCourse | Part::History, Pace::Now);
}

void Lesson::markSaved() {
    const bool running = runStart_.has_value();
    // The run so far becomes an entry before the clean mark; a new run starts from the saved
    // course.
    closeRun();
    stack_.setClean();
    if (running) openRun();
    tell(Part::History, Pace::Tick);
}

bool Lesson::unsaved() const {
    // Clean with no moved run loses nothing; otherwise work counts in the course or in any before
    // or after of entries below the index, those Annuler reaches.
    const bool running = runStart_ && runStart_->day != day();
    if (stack_.isClean() && !running) return false;
    if (holdsWork()) return true;
    for (int i = 0; i < stack_.index(); ++i) {
        const auto* c = static_cast<const LessonCommand*>(stack_.command(i));
        if (WorthKeeping(c->before()) || WorthKeeping(c->after())) return true;
    }
    return false;
}

bool Lesson::holdsWork() const { return WorthKeeping(data_.course); }

QString Lesson::NameOf(Edit edit) {
    switch (edit) {
        case Edit::PlacePoint: return tr("placer le point");
        case Edit::ClearTrace: return tr("effacer le tracé");
        case Edit::Restart: return tr("recommencer");
        case Edit::Predict: return tr("prévoir le point");
        case Edit::Step: return tr("point suivant");
        case Edit::GoToDay: return tr("aller au jour");
        case Edit::Run: return tr("animation");
        case Edit::Orbits: return tr("changer d'orbites");
    }
    return {};
}
