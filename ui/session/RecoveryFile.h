// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The recovery copy of the lesson: the one file the program writes that the
// user did not choose, so that a crash, a forced logout or a power cut
// loses nothing. It lives in the user's application data folder, written
// whole through the same writer as every file, under a name of its own for
// each running program, with a lock file held while that program runs: two
// programs open at once each keep their own copy, and a copy whose lock no
// one holds was left by a program that did not quit cleanly. At the next
// start such a copy is offered back; one that cannot be read is kept aside
// under another name, never deleted, never offered again.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

#include "SessionFile.h"

class RecoveryFile {
public:
    // folder: where the copies are kept (made if need be); the user's
    // application data folder unless told.
    explicit RecoveryFile(const QString& folder = DefaultFolder());
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    static QString DefaultFolder();

    // This program's own copy, and whether its lock is held (from the first
    // copy written on).
    QString path() const { return path_; }
    bool locked() const;
    // The lesson written whole over the copy: an empty text once done, else
    // the reason. The first one makes the folder and takes the lock;
    // nothing is written without it.
    QString write(const QByteArray& session);
    // No copy any longer (a clean quit, the lesson saved); the lock stays
    // held while the program runs.
    void remove();

    // A copy left by a program that did not quit cleanly.
    struct LeftOver {
        QString path;
        QDateTime written;  // its last change, local time
    };
    // The copies in the folder whose program no longer runs, newest first:
    // never this program's own, never one another program holds. The
    // locks left by programs killed with no copy go on the way.
    std::vector<LeftOver> leftOvers() const;
    // The session a left-over copy holds. One that cannot be read is kept
    // aside (renamed with ".abimee" added) and the reason given; then
    // neither is offered again.
    SessionRead take(const LeftOver& copy) const;
    // Where take keeps a copy that cannot be read.
    static QString KeptAside(const LeftOver& copy);
    // Once the user has answered: the left-over copy and its lock go.
    static void discard(const LeftOver& copy);

private:
    bool lock();

    QString folder_, path_;
    std::unique_ptr<QLockFile> lock_;
};
