// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The recovery copy kept against a crash, and the signals that end the
// program turned into a Qt signal; the keeper that writes the copy as the
// lesson changes, and the offer of a copy left over at the next start.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <functional>
#include <optional>

#include "Lesson.h"
#include "RecoveryFile.h"
#include "RecoveryKeeper.h"
#include "SessionCommands.h"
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
    const QDir folder(dir.filePath("reprise"));
    RecoveryFile one(folder.path()), two(folder.path());
    // Nothing on the disk before the first copy, not even the folder.
    EXPECT_FALSE(one.locked());
    EXPECT_FALSE(folder.exists());
    EXPECT_NE(one.path(), two.path());
    EXPECT_EQ(one.write(lesson), "");
    EXPECT_EQ(two.write(lesson), "");
    ASSERT_TRUE(one.locked());
    ASSERT_TRUE(two.locked());
    QFile written(one.path());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), lesson);
    EXPECT_TRUE(one.leftOvers().empty());  // the other runs

    // Killed: a copy whose lock names a process that no longer runs.
    const QString killed = folder.filePath("seance-killed.orvendel");
    QFile::copy(one.path(), killed);
    {
        QFile lock(folder.filePath("seance-killed.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("999999999\norvendel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    // Killed with no copy: a lock alone, which goes.
    {
        QFile lock(folder.filePath("seance-saved.lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("999999999\norvendel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    const auto found = one.leftOvers();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().path, killed);
    EXPECT_FALSE(folder.exists("seance-saved.lock"));
    EXPECT_TRUE(QFile::exists(one.path().chopped(9) + ".lock"));  // a running program's lock stays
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

// A lesson in manual mode with its points placed by hand.
void PlacePoints(Lesson& l, int n) {
    l.setAnimating(false);
    for (int i = 0; i < n; ++i) {
        l.step();
        l.placePoint();
    }
}

LessonData ThreePoints() {
    Lesson l;
    PlacePoints(l, 3);
    return l.data();
}

std::optional<LessonData> CopyIn(const RecoveryFile& file) {
    if (!QFile::exists(file.path())) return std::nullopt;
    SessionRead read = ReadSessionFile(file.path());
    EXPECT_TRUE(read.session.has_value()) << read.error.toStdString();
    return read.session;
}

// There is a copy exactly while the lesson has something unsaved (the
// rule quitting asks by), written at each edit; a lesson that holds
// nothing any more, though Annuler would bring back what it held, leaves
// the copy holding that. Expected values: the points placed in each row.
TEST(RecoveryKeeper, TheCopyIsThereWhileSomethingIsUnsaved) {
    const struct Case {
        const char* name;
        std::function<void(Lesson&)> act;
        int marks;            // in the copy; -1: no copy
        int predictions = 0;  // in the copy
        bool asItStands = true;
    } cases[] = {
        {"AnimatingWithNothingKept", [](Lesson& l) { for (int i = 0; i < 50; ++i) l.tick(); l.setAnimating(false); }, -1},
        {"APoint", [](Lesson& l) { PlacePoints(l, 1); }, 1},
        {"ThreePoints", [](Lesson& l) { PlacePoints(l, 3); }, 3},
        {"ATracedRun", [](Lesson& l) { l.setContinuousTrace(true); for (int i = 0; i < 40; ++i) l.tick(); l.setAnimating(false); }, 40},
        {"OnlyAPrediction", [](Lesson& l) {
             l.setView(Lesson::View::Predictions, true);
             l.setAnimating(false);
             l.step();
             l.predict({20, -10});
         }, 0, 1},
        {"ClearedAfterThreePoints", [](Lesson& l) { PlacePoints(l, 3); l.clearTrace(); }, 3, 0, false},
        {"RestartedAfterThreePoints", [](Lesson& l) { PlacePoints(l, 3); l.restart(); }, 3, 0, false},
        {"Saved", [](Lesson& l) { PlacePoints(l, 3); l.markSaved(); }, -1},
        {"SavedThenAStep", [](Lesson& l) { PlacePoints(l, 3); l.markSaved(); l.step(); }, 3},
        {"UndoneBackToTheSavedLesson", [](Lesson& l) { PlacePoints(l, 3); l.markSaved(); PlacePoints(l, 1); l.undo(); l.undo(); }, -1},
        {"OpenedFromAFile", [](Lesson& l) { PlacePoints(l, 1); l.replace(ThreePoints()); }, -1},
        {"Recovered", [](Lesson& l) { l.replace(ThreePoints(), Lesson::Saved::No); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        RecoveryFile file(dir.path());
        Lesson lesson;
        RecoveryKeeper keeper(lesson, file);
        c.act(lesson);
        const std::optional<LessonData> copy = CopyIn(file);
        EXPECT_EQ(copy.has_value(), c.marks >= 0);
        EXPECT_EQ(copy.has_value(), lesson.unsaved());
        if (!copy) continue;
        EXPECT_EQ(copy->course.trace.MarkCount(), c.marks);
        EXPECT_EQ(copy->course.predictions.size(), std::size_t(c.predictions));
        if (c.asItStands) {
            EXPECT_TRUE(*copy == lesson.data());
        }
        // A clean quit: no copy, and none written after it.
        keeper.programEnded();
        EXPECT_FALSE(QFile::exists(file.path()));
        PlacePoints(lesson, 1);
        EXPECT_FALSE(QFile::exists(file.path()));
    }
}

// A traced run changes the lesson at every tick; the copy follows it at
// most once every 30 s, however often the timer fires, and never at a tick
// alone; stopping the run writes it at once. The clock is driven: 20 ms a
// tick, as the animation's timer.
TEST(RecoveryKeeper, ARunWritesAtMostEveryThirtySeconds) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RecoveryFile file(dir.path());
    Lesson lesson;
    std::int64_t now = 0;
    RecoveryKeeper keeper(lesson, file);
    keeper.setClock([&] { return now; });
    lesson.setContinuousTrace(true);
    const auto copyBytes = [&] {
        QFile f(file.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The run's first day makes it undoable: an edit, written at once.
    lesson.tick();
    ASSERT_EQ(CopyIn(file).value_or(LessonData{}).course.day, 1);
    // Ticks alone, 40 s of them: nothing written.
    for (int i = 0; i < 2000; ++i, now += 20) lesson.tick();
    EXPECT_EQ(CopyIn(file).value_or(LessonData{}).course.day, 1);
    // The timer, fired at every tick from here: one write at once (the copy
    // is 40 s behind), then one every 30 s.
    std::vector<std::int64_t> writes;
    QByteArray last = copyBytes();
    for (int i = 0; i < 4000; ++i, now += 20) {
        lesson.tick();
        keeper.catchUp();
        if (const QByteArray b = copyBytes(); b != last) writes.push_back(now), last = b;
    }
    EXPECT_EQ(writes, (std::vector<std::int64_t>{40000, 70000, 100000}));
    lesson.setAnimating(false);
    EXPECT_EQ(CopyIn(file).value_or(LessonData{}).course.day, lesson.day());
    EXPECT_EQ(keeper.lastError(), "");
}

// The offer at the next start, answered each way; the lesson taken back
// counts as unsaved. A damaged copy is said, kept aside, and the next one
// offered. Expected texts: the copy's date set below, 1 March 2026, 9:05.
class Offer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        window.setStatusBar(new QStatusBar);
        sessions = new SessionCommands(lesson, &window, window.statusBar());
    }
    // A copy a program left when it ended without a clean quit.
    QString LeaveCopy(const QByteArray& bytes, const QDateTime& written) {
        QString path;
        {
            RecoveryFile gone(dir.path());
            EXPECT_EQ(gone.write(bytes), "");
            path = gone.path();
        }
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.setFileTime(written, QFileDevice::FileModificationTime));
        return path;
    }
    // Answers each box as it opens with the next button named, noting its text.
    void Answer(std::vector<QString> buttons) {
        answers = std::move(buttons);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || answers.empty()) return;
            asked.push_back(box->text());
            const QString name = answers.front();
            answers.erase(answers.begin());
            for (QAbstractButton* b : box->buttons())
                if (b->text() == name) b->click();
            if (name.isEmpty()) box->close();  // closed without an answer
        });
        watch.start(5);
    }

    QTemporaryDir dir;
    QMainWindow window;
    Lesson lesson;
    SessionCommands* sessions = nullptr;
    QTimer watch;
    std::vector<QString> answers, asked;
};

TEST_F(Offer, EachAnswer) {
    const QDateTime written(QDate(2026, 3, 1), QTime(9, 5));
    const struct Case {
        const char* name;
        QString button;
        bool resumed, kept;
    } cases[] = {
        {"Reprendre", "Reprendre", true, false},
        {"NePasReprendre", "Ne pas reprendre", false, false},
        {"PlusTard", "Plus tard", false, true},
        {"ClosedWithoutAnAnswer", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lesson.replace(LessonData{});
        const QString copy = LeaveCopy(WriteSession(ThreePoints()), written);
        RecoveryFile mine(dir.path());
        asked.clear();
        Answer({c.button});
        sessions->offerLeftOver(mine);
        watch.stop();
        watch.disconnect();
        EXPECT_EQ(asked, std::vector<QString>{"Reprendre la séance interrompue du 1er mars 2026 à 9\u00a0h\u00a005\u00a0?"});
        EXPECT_EQ(lesson.trace().MarkCount(), c.resumed ? 3 : 0);
        EXPECT_EQ(lesson.unsaved(), c.resumed);
        EXPECT_EQ(QFile::exists(copy), c.kept);
        EXPECT_EQ(mine.leftOvers().size(), c.kept ? 1u : 0u);
        if (c.kept) RecoveryFile::discard(mine.leftOvers().front());
    }
}

TEST_F(Offer, ADamagedCopyIsSaidAndTheNextOffered) {
    LeaveCopy(WriteSession(ThreePoints()), QDateTime(QDate(2026, 3, 1), QTime(9, 5)));
    const QString damaged = LeaveCopy(WriteSession(ThreePoints()).left(200), QDateTime(QDate(2026, 3, 2), QTime(14, 30)));
    RecoveryFile mine(dir.path());
    Answer({"OK", "Reprendre"});
    sessions->offerLeftOver(mine);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].startsWith("La séance interrompue du 2 mars 2026 à 14\u00a0h\u00a030 ne peut pas être reprise\u00a0: le fichier est incomplet"))
        << asked[0].toStdString();
    EXPECT_EQ(asked[1], "Reprendre la séance interrompue du 1er mars 2026 à 9\u00a0h\u00a005\u00a0?");
    EXPECT_EQ(lesson.trace().MarkCount(), 3);
    EXPECT_FALSE(QFile::exists(damaged));
    EXPECT_TRUE(QFile::exists(damaged + ".abimee"));
    EXPECT_TRUE(mine.leftOvers().empty());
}

}  // namespace
