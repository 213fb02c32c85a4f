// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "LessonHistory.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <utility>

namespace {

// One edit on the stack, named after its kind. Undo and redo each hand one of its two saved states
// to the history's restore function, and never change the lesson by any other means.
class EditCommand : public QUndoCommand {
public:
    EditCommand(Lesson::Edit edit, LessonState before, LessonState after,
                const std::function<void(const LessonState&)>& restore)
        : QUndoCommand(LessonHistory::NameOf(edit)), before_(std::move(before)), after_(std::move(after)),
          restore_(restore) {}

    // The edit is made already when the command is pushed.
    void redo() override {
        // The flag is true only for the redo that QUndoStack::push makes, when the window already
        // shows the after state.
        if (std::exchange(pushed_, false)) return;
        restore_(after_);
    }
    void undo() override { restore_(before_); }

private:
    LessonState before_, after_;
    const std::function<void(const LessonState&)>& restore_;
    bool pushed_ = true;
};

}  // namespace

// Every field an undo would show is compared, the doubles exactly, so an angle that differs only
// in its last bit still counts as a change. The readouts match only if both are absent, or both
// are present with equal dx and dy.
bool LessonState::sameAs(const LessonState& o) const {
    return model.EarthAngle == o.model.EarthAngle && model.MarsAngle == o.model.MarsAngle && day == o.day &&
           trace == o.trace && earthMarker == o.earthMarker && marsMarker == o.marsMarker &&
           marsWaiting == o.marsWaiting && marsColour == o.marsColour &&
           readout.has_value() == o.readout.has_value() &&
           (!readout || (readout->dx == o.readout->dx && readout->dy == o.readout->dy)) && snapshot == o.snapshot &&
           predictions == o.predictions;
}

LessonHistory::LessonHistory(std::function<void(const LessonState&)> restore, QObject* parent)
    : QObject(parent), restore_(std::move(restore)) {
    // Once kLimit commands are on the stack, QUndoStack deletes the oldest to make room for a new
    // one.
    stack_.setUndoLimit(kLimit);
}

void LessonHistory::record(Lesson::Edit edit, LessonState before, LessonState after) {
    // An edit that left the state as it found it gives no entry, so Annuler never steps through a
    // change that shows nothing.
    if (before.sameAs(after)) return;
    // The stack takes ownership of the command and deletes it when it is dropped, cleared or the
    // stack is destroyed.
    stack_.push(new EditCommand(edit, std::move(before), std::move(after), restore_));
}

void LessonHistory::reset() {
    stack_.clear();
    stack_.setClean();
}

QString LessonHistory::NameOf(Lesson::Edit edit) {
    switch (edit) {
        case Lesson::Edit::PlacePoint: return QCoreApplication::translate("LessonHistory", "placer le point");
        case Lesson::Edit::ClearTrace: return QCoreApplication::translate("LessonHistory", "effacer le tracé");
        case Lesson::Edit::Restart: return QCoreApplication::translate("LessonHistory", "recommencer");
        case Lesson::Edit::Predict: return QCoreApplication::translate("LessonHistory", "prévoir le point");
    }
    // Reached only for a value that is none of the four cases; such an edit gets an empty name.
    return {};
}
