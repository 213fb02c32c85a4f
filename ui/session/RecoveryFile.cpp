// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "RecoveryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>

#include "Outputs.h"

namespace {

const QString kSuffix = QStringLiteral(".orvendel");
const QString kLock = QStringLiteral(".lock");
const QString kDamaged = QStringLiteral(".abimee");

QString LockOf(const QString& copy) { return copy.left(copy.size() - kSuffix.size()) + kLock; }

}  // namespace

QString RecoveryFile::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/reprise");
}

// A name no other program takes, even one started later with this one's
// process number after a crash.
RecoveryFile::RecoveryFile(const QString& folder)
    : folder_(folder),
      path_(QDir(folder).filePath(QStringLiteral("seance-") + QUuid::createUuid().toString(QUuid::WithoutBraces) + kSuffix)) {}

RecoveryFile::~RecoveryFile() = default;

bool RecoveryFile::locked() const { return lock_ && lock_->isLocked(); }

// The folder and the lock come with the first copy: a program whose lesson
// never has anything unsaved leaves no trace on the disk.
bool RecoveryFile::lock() {
    if (locked()) return true;
    if (!QDir().mkpath(folder_)) return false;
    auto held = std::make_unique<QLockFile>(LockOf(path_));
    held->setStaleLockTime(0);  // held as long as the program runs, however long
    if (!held->tryLock(0)) return false;
    lock_ = std::move(held);
    return true;
}

QString RecoveryFile::write(const QByteArray& session) {
    if (!lock())
        return QCoreApplication::translate("RecoveryFile", "le dossier %1 ne peut pas recevoir de copie").arg(QDir::toNativeSeparators(folder_));
    return WriteWhole(path_, [&](QIODevice& out) { return out.write(session) == session.size(); });
}

void RecoveryFile::remove() { QFile::remove(path_); }

std::vector<RecoveryFile::LeftOver> RecoveryFile::leftOvers() const {
    std::vector<LeftOver> found;
    const QFileInfoList copies = QDir(folder_).entryInfoList({QStringLiteral("seance-*") + kSuffix}, QDir::Files);
    for (const QFileInfo& copy : copies) {
        if (copy.absoluteFilePath() == QFileInfo(path_).absoluteFilePath()) continue;
        // A lock that can be taken: its program is gone (the lock of a
        // process that no longer runs on this machine counts as free).
        QLockFile other(LockOf(copy.absoluteFilePath()));
        other.setStaleLockTime(0);
        if (!other.tryLock(0)) continue;
        other.unlock();
        found.push_back({copy.absoluteFilePath(), copy.lastModified()});
    }
    // The lock of a program killed with no copy (its lesson saved, or
    // holding nothing) guards nothing: taking it and letting it go removes it.
    const QFileInfoList locks = QDir(folder_).entryInfoList({QStringLiteral("seance-*") + kLock}, QDir::Files);
    for (const QFileInfo& lock : locks) {
        const QString copy = lock.absoluteFilePath().chopped(kLock.size()) + kSuffix;
        if (QFileInfo::exists(copy)) continue;
        QLockFile orphan(lock.absoluteFilePath());
        orphan.setStaleLockTime(0);
        if (orphan.tryLock(0)) orphan.unlock();
    }
    std::sort(found.begin(), found.end(), [](const LeftOver& a, const LeftOver& b) { return a.written > b.written; });
    return found;
}

SessionRead RecoveryFile::take(const LeftOver& copy) const {
    SessionRead read = ReadSessionFile(copy.path);
    if (!read.session) QFile::rename(copy.path, KeptAside(copy));
    return read;
}

QString RecoveryFile::KeptAside(const LeftOver& copy) { return copy.path + kDamaged; }

void RecoveryFile::discard(const LeftOver& copy) {
    QFile::remove(copy.path);
    QFile::remove(LockOf(copy.path));
}
