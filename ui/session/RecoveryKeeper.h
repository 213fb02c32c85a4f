// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Keeps the recovery copy as the lesson stands, so that a crash, a forced
// logout or a power cut loses at most the last half-minute of a run: the
// copy is written whole after each edit (and once a lesson replaced from
// the copy is back), and while a run changes the lesson at most once every
// 30 s, by a timer, never at a tick. There is a copy only while the lesson
// has something unsaved: a save, an undo back to the lesson saved or a
// lesson opened from its file take it away, and so does a clean quit. An
// end signal (a logout, a shutdown) brings the copy up to date and ends the
// program with no question asked: the lesson waits in the copy.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "Lesson.h"
#include "MonotonicClock.h"

class RecoveryFile;

class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    // The longest a run's changes wait before they are in the copy.
    static constexpr std::int64_t kRunIntervalMs = 30000;

    RecoveryKeeper(const Lesson& lesson, RecoveryFile& file, QObject* parent = nullptr);

    // Tests drive the time in place of the real clock.
    void setClock(MonotonicClock clock) { clock_ = std::move(clock); }

    // What the timer does: the run's changes written once 30 s have passed
    // since the copy was last written.
    void catchUp();
    // The copy as the lesson stands now, or none when nothing is unsaved.
    void bringUpToDate();
    // SIGTERM or SIGHUP: the copy brought up to date, kept, and the program
    // ends its event loop, closing no window and asking nothing.
    void endNow();
    // The event loop has ended: after a clean quit there is no copy; after
    // endNow the copy stays, to be offered at the next start.
    void programEnded();

    // Why the copy could not be written the last time, or empty.
    const QString& lastError() const { return error_; }

private:
    void follow(Lesson::Parts parts, Lesson::Pace pace);
    void write();
    void remove();

    const Lesson& lesson_;
    RecoveryFile& file_;
    MonotonicClock clock_;
    QTimer timer_;
    bool pending_ = false;   // changes of a run not in the copy yet
    bool hasCopy_ = false;
    bool ending_ = false;    // endNow was called
    std::optional<std::int64_t> writtenAt_;  // when the copy was last written, by clock_
    QString error_;
};
