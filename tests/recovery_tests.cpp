// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The recovery copy kept against a crash, and the signals that end the
// program turned into a Qt signal: each on its own, as the window will use
// them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>

#include "RecoveryFile.h"
#include "SessionFile.h"
#include "TerminationSignals.h"

namespace {

QByteArray ASession() {
    LessonData s;
    s.course.trace.Start({}, 0);
    return WriteSession(s);
}

// Two programs at once each keep their own copy, whole, and neither sees
// the other's as left over; one that ended without a clean quit (its lock
// gone, or held by no running process) leaves its copy to be offered.
TEST(RecoveryFile, EachProgramKeepsItsOwnCopyAndFindsThoseLeftOver) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray lesson = ASession();
    RecoveryFile one(dir.path()), two(dir.path());
    ASSERT_TRUE(one.locked());
    ASSERT_TRUE(two.locked());
    EXPECT_NE(one.path(), two.path());
    EXPECT_EQ(one.write(lesson), "");
    EXPECT_EQ(two.write(lesson), "");
    QFile written(one.path());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), lesson);
    EXPECT_TRUE(one.leftOvers().empty());  // the other runs

    // Killed: a copy whose lock names a process that no longer runs.
    const QString killed = dir.filePath("seance-killed.orvendel");
    QFile::copy(one.path(), killed);
    {
        QFile lock(dir.filePath("seance-killed.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("999999999\norvendel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    const auto found = one.leftOvers();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().path, killed);
    const SessionRead back = one.take(found.front());
    ASSERT_TRUE(back.session.has_value()) << back.error.toStdString();
    RecoveryFile::discard(found.front());
    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_TRUE(one.leftOvers().empty());

    // A folder where no lock can be taken: nothing written, and why.
    RecoveryFile nowhere(QStringLiteral("/proc/orvendel"));
    EXPECT_FALSE(nowhere.locked());
    EXPECT_EQ(nowhere.write(lesson), "le dossier /proc/orvendel ne peut pas recevoir de copie");

    // A clean quit leaves nothing.
    one.remove();
    EXPECT_FALSE(QFile::exists(one.path()));
}

// A damaged copy is refused with its reason and kept aside, never offered again.
TEST(RecoveryFile, ADamagedCopyIsKeptAside) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString damaged = dir.filePath("seance-damaged.orvendel");
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ASession().left(100));
    }
    RecoveryFile now(dir.path());
    const auto found = now.leftOvers();
    ASSERT_EQ(found.size(), 1u);
    const SessionRead read = now.take(found.front());
    EXPECT_FALSE(read.session.has_value());
    EXPECT_TRUE(read.error.startsWith("le fichier est incomplet")) << read.error.toStdString();
    EXPECT_FALSE(QFile::exists(damaged));
    EXPECT_TRUE(QFile::exists(damaged + ".abimee"));
    EXPECT_TRUE(now.leftOvers().empty());
}

// SIGTERM and SIGHUP reach the event loop as a Qt signal, the program
// still running; the signals given back to their default when done with.
TEST(TerminationSignals, TermAndHangUpBecomeAQtSignal) {
    auto taken = std::make_unique<TerminationSignals>();
    ASSERT_TRUE(taken->active());
    EXPECT_FALSE(TerminationSignals().active());  // one at a time
    QSignalSpy said(taken.get(), &TerminationSignals::terminationRequested);
    for (const int n : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(n);
        said.clear();
        std::raise(n);  // its handler has run once this returns
        QCoreApplication::processEvents();
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(said.takeFirst().at(0).toInt(), n);
    }
    taken.reset();
    struct sigaction now {};
    ::sigaction(SIGTERM, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
