// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "RecoveryKeeper.h"

#include <QCoreApplication>
#include <algorithm>

#include "RecoveryFile.h"
#include "SessionFile.h"

namespace {

using Part = Lesson::Part;

// What an edit, a save, an undo or a lesson opened say: the copy follows at once.
constexpr Lesson::Parts kAtOnce = Lesson::Parts(Part::History) | Part::Replaced;

}  // namespace

RecoveryKeeper::RecoveryKeeper(const Lesson& lesson, RecoveryFile& file, QObject* parent)
    : QObject(parent), lesson_(lesson), file_(file) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::catchUp);
    connect(&lesson_, &Lesson::changed, this, &RecoveryKeeper::follow);
}

// A tick only notes that the copy is behind and sets the timer going, once.
void RecoveryKeeper::follow(Lesson::Parts parts, Lesson::Pace) {
    if (ending_) return;
    if (parts & kAtOnce) {
        bringUpToDate();
        return;
    }
    if (!(parts & ~Lesson::Parts(Part::DecimalSeparator))) return;  // how numbers read: not in a session
    pending_ = true;
    if (timer_.isActive()) return;
    const std::int64_t since = writtenAt_ ? MonotonicNow(clock_) - *writtenAt_ : kRunIntervalMs;
    timer_.start(static_cast<int>(std::clamp<std::int64_t>(kRunIntervalMs - since, 0, kRunIntervalMs)));
}

void RecoveryKeeper::catchUp() {
    if (!pending_ || ending_) return;
    if (writtenAt_) {
        const std::int64_t since = MonotonicNow(clock_) - *writtenAt_;
        if (since < kRunIntervalMs) {
            timer_.start(static_cast<int>(kRunIntervalMs - since));
            return;
        }
    }
    bringUpToDate();
}

// A lesson that holds nothing a save keeps, though Annuler could bring
// back what it held ("Effacer", "Recommencer"), leaves the copy as it was:
// it holds what Annuler would give back, where a copy of the lesson as it
// stands would give back nothing.
void RecoveryKeeper::bringUpToDate() {
    timer_.stop();
    pending_ = false;
    if (!lesson_.unsaved()) {
        remove();
        return;
    }
    if (lesson_.holdsWork()) write();
}

void RecoveryKeeper::endNow() {
    if (ending_) return;
    bringUpToDate();
    ending_ = true;
    QCoreApplication::exit(0);
}

void RecoveryKeeper::programEnded() {
    timer_.stop();
    disconnect(&lesson_, nullptr, this, nullptr);
    if (!ending_) remove();
    ending_ = true;
}

void RecoveryKeeper::write() {
    const QString why = file_.write(WriteSession(lesson_.data()));
    writtenAt_ = MonotonicNow(clock_);
    if (why.isEmpty()) {
        hasCopy_ = true;
        error_.clear();
        return;
    }
    // Said once, on standard error, until it works again: the window has
    // nothing to offer about a file the user never chose.
    if (why != error_) qWarning("%s", qPrintable(tr("La copie de reprise %1 n'a pas pu être écrite : %2.").arg(file_.path(), why)));
    error_ = why;
}

void RecoveryKeeper::remove() {
    if (!hasCopy_) return;
    file_.remove();
    hasCopy_ = false;
    writtenAt_.reset();
}
