// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A lesson that survives closing: a session written and opened again gives
// the same picture and the same state; a file that is not a good session
// is refused with one French reason and the lesson stays as it was; every
// edit can be taken back and done again, the screen as it was each time;
// closing on points not saved asks first, and only then.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "MainActions.h"
#include "OutputCommands.h"
#include "SessionCommands.h"
#include "SessionFile.h"
#include "TImage.h"
#include "heavy_sessions.h"
#include "readout.h"
#include "window_fixture.h"

namespace {

class SessionTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QString Path(const QString& name) const { return dir.filePath(name); }

    // A lesson of every kind of entry: points placed by hand every 10 days,
    // a continuous trace in animation, a return to an earlier day, numbers
    // and the line of sight on, Mars waiting for its point.
    static void Build(TForm1& f) {
        f.BitBtn1Click();  // manual
        f.TrackBar1->setSliderPosition(10);
        f.TrackBar1Change();
        for (int i = 0; i < 6; ++i) {
            f.SpeedButton1Click();
            f.Shape2MouseDown();
        }
        f.BitBtn1Click();  // animation, the trace on
        f.CheckBox1->click();
        for (int i = 0; i < 90; ++i) f.Timer1Timer();
        f.BitBtn1Click();  // manual again
        f.GoToDay(100);
        f.SpeedButton1Click();
        f.Shape2MouseDown();
        f.SpeedButton1Click();  // Mars waits
        f.Actions().NumberPoints->trigger();
        f.Actions().LineOfSight->trigger();
        f.Actions().Faster->trigger();
    }

    // A second window, as a fresh start of the program would show it.
    static std::unique_ptr<TForm1> FreshWindow() {
        auto w = std::make_unique<TForm1>();
        w->Timer1->blockSignals(true);
        w->Timer2->blockSignals(true);
        w->Unseen().setClock([] { return std::int64_t{0}; });  // days run only when a test ticks
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
    // The window active, as a user sees it (the focus frame follows), and
    // painted once before: the style draws the track bar's ticks in another
    // colour at the first paint after the group is enabled.
    static QImage PixelsOf(TForm1& f) {
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        f.ClientArea()->grab();
        return f.ClientArea()->grab().toImage();
    }

    static void ExpectSameLesson(const TForm1& a, const TForm1& b) {
        EXPECT_TRUE(a.Trace() == b.Trace());
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.OrbitModel().EarthAngle), std::bit_cast<std::uint64_t>(b.OrbitModel().EarthAngle));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a.OrbitModel().MarsAngle), std::bit_cast<std::uint64_t>(b.OrbitModel().MarsAngle));
        EXPECT_EQ(a.Day(), b.Day());
        EXPECT_EQ(a.Animating(), b.Animating());
        EXPECT_EQ(a.TraceContinuously(), b.TraceContinuously());
        EXPECT_EQ(a.StepDays(), b.StepDays());
        EXPECT_EQ(a.SpeedIndex(), b.SpeedIndex());
        EXPECT_EQ(a.Timer2->isActive(), b.Timer2->isActive());
        EXPECT_EQ(a.Document().views(), b.Document().views());
        EXPECT_EQ(a.Label1->text(), b.Label1->text());
        EXPECT_EQ(a.Label4->text(), b.Label4->text());
    }

    QByteArray GoodSession() {
        Build(*form);
        return WriteSession(form->Document().data());
    }

    QTemporaryDir dir;
};

// Written, then opened in a fresh window: the same lesson, and the same
// area pixel for pixel, marks, numbers, line of sight and readout included.
TEST_F(SessionTest, OpeningGivesTheSamePictureAndState) {
    Build(*form);
    ASSERT_TRUE(form->Sessions().save(Path("classe.orvendel")));
    EXPECT_EQ(form->statusBar()->currentMessage(), "Séance enregistrée : classe.orvendel");
    auto other = FreshWindow();
    ASSERT_TRUE(other->Sessions().open(Path("classe.orvendel")));
    EXPECT_EQ(other->statusBar()->currentMessage(), "Séance ouverte : classe.orvendel");
    ExpectSameLesson(*form, *other);
    EXPECT_TRUE(PixelsOf(*other) == PixelsOf(*form));
    // Nothing to undo in a lesson just opened, nothing to lose.
    EXPECT_FALSE(other->Actions().Undo->isEnabled());
    EXPECT_FALSE(other->Document().unsaved());
    // And the lesson goes on as the saved one would: the next step and point.
    for (TForm1* f : {form.get(), other.get()}) {
        f->Shape2MouseDown();
        f->SpeedButton1Click();
        f->Shape2MouseDown();
    }
    ExpectSameLesson(*form, *other);
    EXPECT_TRUE(PixelsOf(*other) == PixelsOf(*form));
}

// A lesson running with the animation and the axes box: opened, it runs.
TEST_F(SessionTest, AnAnimationOpensRunning) {
    form->CheckBox1->click();
    for (int i = 0; i < 40; ++i) form->Timer1Timer();
    form->SpeedButton2Click();
    form->Actions().Slower->trigger();
    ASSERT_TRUE(form->Sessions().save(Path("anim.orvendel")));
    auto other = FreshWindow();
    other->BitBtn1Click();  // the other one in manual mode, to be switched back
    ASSERT_TRUE(other->Sessions().open(Path("anim.orvendel")));
    EXPECT_TRUE(other->Timer1->isActive());
    EXPECT_TRUE(other->CheckBox1->isEnabled());
    EXPECT_TRUE(other->EarthAxesShown());
    ExpectSameLesson(*form, *other);
    EXPECT_TRUE(PixelsOf(*other) == PixelsOf(*form));
}

// A lesson with no distance shown yet (saved before the first tick, or
// written by hand), opened in manual mode where no tick comes: the readout
// gives the distance of the markers as the file places them, not "Label4".
TEST_F(SessionTest, NoReadoutYetShowsTheMarkersDistance) {
    QJsonObject o = QJsonDocument::fromJson(GoodSession()).object();
    o["readout"] = QJsonValue(QJsonValue::Null);
    o["mode"] = "manuel";
    const QByteArray bytes = QJsonDocument(o).toJson();
    const SessionRead read = ReadSession(bytes);
    ASSERT_TRUE(read.session.has_value()) << read.error.toStdString();
    QFile f(Path("sans-distance.orvendel"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    auto other = FreshWindow();
    ASSERT_TRUE(other->Sessions().open(f.fileName()));
    EXPECT_FALSE(other->Animating());
    const QPoint offset = read.session->course.marsMarker - read.session->course.earthMarker;
    EXPECT_EQ(other->Label4->text().toStdString(), orvendel::DistanceText({offset.x(), offset.y()}, "."));
    // Nothing shown is kept: written again, the session has no readout still.
    EXPECT_FALSE(other->Document().readout().has_value());
}

// Qt writes a double in the fewest digits that read back the same: any
// double, written and read by the session's JSON, keeps its 64 bits.
TEST(SessionFormat, DoublesReadBackBitForBit) {
    std::mt19937_64 rng(20261215);
    for (int i = 0; i < 100000; ++i) {
        double d = std::bit_cast<double>(rng());
        if (!std::isfinite(d)) continue;
        const QByteArray text = QJsonDocument(QJsonObject{{"a", d}}).toJson(QJsonDocument::Compact);
        const double back = QJsonDocument::fromJson(text).object().value("a").toDouble();
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(d)) << text.toStdString();
    }
}

// Every file of the fuzzer's seeds is a session this program reads.
TEST(SessionFormat, TheFuzzerSeedsAreGoodSessions) {
    const QDir seeds(QStringLiteral(ORVENDEL_FUZZ_CORPUS));
    const QStringList files = seeds.entryList({"*.orvendel"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile f(seeds.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const SessionRead read = ReadSession(f.readAll());
        EXPECT_TRUE(read.session.has_value()) << read.error.toStdString();
    }
}

// Each row changes a good session's text one way; the reader says why it
// refuses it. Expected reasons: the reader's own texts.
TEST_F(SessionTest, ABadFileIsRefusedWithItsReason) {
    const QByteArray good = GoodSession();
    ASSERT_TRUE(ReadSession(good).session.has_value());
    const auto with = [&](const char* from, const char* to) {
        QByteArray b = good;
        EXPECT_TRUE(b.contains(from)) << from;
        return b.replace(from, to);
    };
    const QJsonObject o = QJsonDocument::fromJson(good).object();
    const auto edited = [&](const std::function<void(QJsonObject&)>& edit) {
        QJsonObject copy = o;
        edit(copy);
        return QJsonDocument(copy).toJson();
    };
    // The good session with the second entry of its trace, a point placed
    // by hand, given another place.
    const auto pointAt = [&](const QJsonArray& place) {
        return edited([place](QJsonObject& s) {
            QJsonObject t = s["trace"].toObject();
            QJsonArray entries = t["entries"].toArray();
            QJsonObject point = entries[1].toObject();
            point["point"] = place;
            entries[1] = point;
            t["entries"] = entries;
            s["trace"] = t;
        });
    };
    // The good session's trace made of these entries.
    const auto entries = [&](const QJsonArray& list) {
        return edited([list](QJsonObject& s) {
            QJsonObject t = s["trace"].toObject();
            t["entries"] = list;
            s["trace"] = t;
        });
    };
    // More points by hand than a class could place: a point a day.
    QJsonArray pointADay;
    for (int day = 1; day <= orvendel::kMostPointsByHand + 1; ++day) {
        pointADay.append(QJsonObject{{"days", 1}, {"times", 1}});
        pointADay.append(QJsonObject{{"point", QJsonArray{100, 0}}, {"day", day}});
    }
    // The farthest day reached, back to day 0, and on again.
    const QJsonArray twice{QJsonObject{{"days", 30}, {"times", 333333}}, QJsonObject{{"backToDay0", true}},
                           QJsonObject{{"days", 1}, {"times", 11}}};
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"TooManyPoints", entries(pointADay), "le tracé a plus de 10000 points placés à la main"},
        {"TooManyDaysInAll", entries(twice), "le tracé fait parcourir au modèle plus de 10000000 jours en tout"},
        {"Picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "ce n'est pas une séance d'Orvendel"},
        {"OtherJson", R"({"format": "autre", "version": 1})", "ce n'est pas une séance d'Orvendel"},
        {"Empty", "", "ce n'est pas une séance d'Orvendel"},
        {"Truncated", good.left(good.size() / 2), "le fichier est incomplet"},
        {"Damaged", with("\"mode\":", "\"mode\" "), "le fichier est abîmé"},
        {"NewerVersion", with("\"version\": 1", "\"version\": 2"),
         "la séance vient d'une version plus récente d'Orvendel (format 2 ; celle-ci lit jusqu'au format 1)"},
        {"MissingDay", edited([](QJsonObject& s) { s.remove("day"); }), "il y manque « day »"},
        {"DayAsText", edited([](QJsonObject& s) { s["day"] = "cent"; }), "« day » n'est pas un nombre entier"},
        {"StepNotWhole", edited([](QJsonObject& s) { s["step"] = 2.5; }), "« step » n'est pas un nombre entier"},
        {"SpeedTooHigh", edited([](QJsonObject& s) { s["speed"] = 9; }),
         "« speed » vaut 9, hors des valeurs permises (de 0 à 4)"},
        {"StepZero", edited([](QJsonObject& s) { s["step"] = 0; }), "« step » vaut 0, hors des valeurs permises (de 1 à 30)"},
        {"DayNegative", edited([](QJsonObject& s) { s["day"] = -1; }), "« day » vaut -1"},
        {"DayHuge", edited([](QJsonObject& s) { s["day"] = 1e300; }), "« day » vaut 1"},
        {"FlagAsNumber", edited([](QJsonObject& s) { s["marsWaiting"] = 1; }), "« marsWaiting » n'est ni true ni false"},
        {"ModeUnknown", edited([](QJsonObject& s) { s["mode"] = "vite"; }), "« mode » n'est ni \"animation\" ni \"manuel\""},
        {"ViewUnknown", edited([](QJsonObject& s) { s["views"] = QJsonArray{"Hologram"}; }),
         "« views » nomme une vue inconnue : Hologram"},
        {"TraceNotObject", edited([](QJsonObject& s) { s["trace"] = 3; }), "« trace » n'est pas un objet"},
        {"StepOfARun", with("\"days\": 10", "\"days\": 31"), "« days » vaut 31, hors des valeurs permises (de 1 à 30)"},
        {"PointOnAnotherDay", with("\"day\": 10,", "\"day\": 11,"),
         "un point du tracé n'est pas daté du jour où le modèle se trouvait"},
        {"PointTooFar",
         pointAt(QJsonArray{400, 0}),
         "« point » vaut 400, hors des valeurs permises (de -250 à 250)"},
        {"PointNotAPair",
         pointAt(QJsonArray{1, 2, 3}),
         "« point » n'est pas une paire de nombres [x, y]"},
        {"ReadoutTooFar", edited([](QJsonObject& s) { s["readout"] = QJsonArray{900, 0}; }),
         "« readout » vaut 900, hors des valeurs permises (de -250 à 250)"},
        {"DayNotReached", edited([](QJsonObject& s) { s["day"] = s["day"].toInt() + 1; }),
         "le tracé mène au jour 120, et non au jour 121 enregistré"},
        {"AnglesNotReached",
         edited([](QJsonObject& s) {
             QJsonObject m = s["model"].toObject();
             m["earth"] = std::nextafter(m["earth"].toDouble(), 10.0);  // one bit off
             s["model"] = m;
         }),
         "le tracé ne mène pas aux angles enregistrés pour le jour 120"},
        {"StartAnglesOfAnotherDay",
         edited([](QJsonObject& s) {
             QJsonObject t = s["trace"].toObject();
             t["start"] = QJsonObject{{"earth", 3.0}, {"mars", 0.0}};
             s["trace"] = t;
         }),
         "les angles du début du tracé ne sont pas ceux de son jour"},
        {"MarkersElsewhere",
         edited([](QJsonObject& s) { s["markers"] = QJsonObject{{"earth", QJsonArray{1, 2}}, {"mars", QJsonArray{3, 4}}}; }),
         "« markers » ne sont pas les places des planètes au jour 120"},
        {"TooLarge", QByteArray(kSessionMaxBytes + 1, ' '), "le fichier fait 4194305 octets, plus que les 4194304"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SessionRead read = ReadSession(c.bytes);
        EXPECT_FALSE(read.session.has_value());
        EXPECT_TRUE(read.error.startsWith(QString::fromUtf8(c.reason))) << read.error.toStdString();
    }
}

// Through the window: one error box naming the file and the reason, and
// the lesson on screen as it was, whatever the file.
TEST_F(SessionTest, ABadFileLeavesTheLessonAsItWas) {
    const QByteArray good = GoodSession();
    Pixels();
    const QImage before = Pixels();
    const orvendel::TraceRecord trace = form->Trace();
    const std::int64_t day = form->Day();
    // What is no regular file is refused before it is opened: a named pipe
    // would block the window until something wrote to it, /dev/zero never
    // ends. A name in another encoding than UTF-8 reaches the program with
    // its bytes replaced, and is said unreadable.
    const auto pipe = [&] {
        const QString path = Path("tube.orvendel");
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    };
    const auto folder = [&] { return QDir(dir.path()).mkdir("dossier.orvendel") ? Path("dossier.orvendel") : QString(); };
    // "séance" in Latin-1; removed at the end by its bytes, which Qt cannot name.
    const QByteArray raw = QFile::encodeName(dir.path()) + "/s\xe9" "ance.orvendel";
    const auto latin1Name = [&] {
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0 || ::write(fd, good.constData(), static_cast<size_t>(good.size())) != good.size()) return QString();
        ::close(fd);
        return QString::fromLocal8Bit(raw);  // as the command line gives it
    };
    const struct {
        const char* name;
        QByteArray bytes;  // empty: no file at all, or the one place makes
        const char* reason;
        std::function<QString()> place;
    } cases[] = {
        {"Missing", {}, "No such file or directory", {}},
        {"Truncated", good.left(good.size() - 40), "le fichier est incomplet", {}},
        {"Large", QByteArray(kSessionMaxBytes + 10, '{'), "le fichier fait 4194314 octets", {}},
        {"NamedPipe", {}, "ce n'est pas un fichier ordinaire, mais un tube ou un périphérique", pipe},
        {"EndlessDevice", {}, "ce n'est pas un fichier ordinaire, mais un tube ou un périphérique", [] { return QStringLiteral("/dev/zero"); }},
        {"Folder", {}, "c'est un dossier, et non un fichier", folder},
        {"NameNotUtf8", {}, "son nom ne peut pas être lu (il n'est pas écrit en UTF-8) ; renommez le fichier", latin1Name},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.place ? c.place() : Path(QStringLiteral("%1.orvendel").arg(c.name));
        ASSERT_FALSE(path.isEmpty());
        if (!c.bytes.isEmpty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        EXPECT_FALSE(form->Sessions().open(path));
        auto* box = form->findChild<QMessageBox*>("SessionError");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_TRUE(box->text().startsWith("Impossible d'ouvrir « " + path + " » : " + QString::fromUtf8(c.reason)))
            << box->text().toStdString();
        delete box;
        EXPECT_TRUE(form->Trace() == trace);
        EXPECT_EQ(form->Day(), day);
        EXPECT_TRUE(Pixels() == before);
    }
    ::unlink(raw.constData());
}

// The heaviest small files: each opens, or is refused with its reason, and
// the window answers after it, the lesson whole: the file's own, or the one
// before a file refused. How long each takes: bench/session_bench.
TEST_F(SessionTest, TheHeaviestFilesFinishAndLeaveTheLessonWhole) {
    form->BitBtn1Click();  // manual, as each file is
    for (const heavy::File& f : heavy::Files()) {
        SCOPED_TRACE(f.name);
        const QString path = Path(QString::fromStdString(f.name) + ".orvendel");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(f.bytes), f.bytes.size());
        }
        const orvendel::TraceRecord before = form->Trace();
        const std::int64_t dayBefore = form->Day();
        ASSERT_EQ(form->Sessions().open(path), f.opens);
        if (f.opens) {
            const SessionRead read = ReadSession(f.bytes);
            ASSERT_TRUE(read.session.has_value());
            EXPECT_TRUE(form->Trace() == read.session->course.trace);
            EXPECT_EQ(form->Trace().MarkCount(), read.session->course.trace.MarkCount());
            EXPECT_EQ(form->Day(), read.session->course.day);
        } else {
            auto* box = form->findChild<QMessageBox*>("SessionError");
            ASSERT_NE(box, nullptr);
            delete box;
            EXPECT_TRUE(form->Trace() == before);
            EXPECT_EQ(form->Day(), dayBefore);
        }
        // The next step and its point.
        const std::int64_t marks = form->Trace().MarkCount(), day = form->Day();
        form->SpeedButton1Click();
        form->Shape2MouseDown();
        EXPECT_EQ(form->Day(), day + form->StepDays());
        EXPECT_EQ(form->Trace().MarkCount(), marks + 1);
    }
}

// A session that cannot be written: the reason in an error box, no file.
TEST_F(SessionTest, AFailedSaveSaysWhy) {
    Build(*form);
    const QString path = Path("absent/classe.orvendel");
    EXPECT_FALSE(form->Sessions().save(path));
    auto* box = form->findChild<QMessageBox*>("SessionError");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith("Impossible d'enregistrer « " + path + " » : "));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(form->Document().unsaved());
}

// A point placed by mistake, "Effacer" too soon, a restart: each taken back
// by Ctrl+Z gives the picture and the lesson from before it, and Ctrl+Maj+Z
// those from after it; the trace on screen is drawn again from the record.
TEST_F(SessionTest, UndoAndRedoGiveThePicturesBeforeAndAfter) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Build(*form);
    form->Shape2MouseDown();
    form->BitBtn2Click();  // a snapshot that "Effacer" clears and an undo brings back
    const auto nothing = [] {};
    const struct {
        const char* name;
        std::function<void()> before;  // not an edit
        std::function<void()> edit;
        const char* undoText;
    } cases[] = {
        {"PlacePoint", [&] { form->SpeedButton1Click(); }, [&] { form->Shape2MouseDown(); }, "&Annuler : placer le point"},
        {"ClearTrace", nothing, [&] { form->BitBtn3Click(); }, "&Annuler : effacer le tracé"},
        {"Restart", nothing, [&] { form->Restart(); }, "&Annuler : recommencer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        Pixels();
        const QImage before = Pixels();
        const orvendel::TraceRecord traceBefore = form->Trace();
        const bool snapshotBefore = form->Image1->hasPicture();
        c.edit();
        const QImage after = Pixels();
        const orvendel::TraceRecord traceAfter = form->Trace();
        ASSERT_FALSE(after == before);
        EXPECT_EQ(form->Actions().Undo->text(), QString::fromUtf8(c.undoText));
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(Pixels() == before);
        EXPECT_TRUE(form->Trace() == traceBefore);
        EXPECT_EQ(form->Image1->hasPicture(), snapshotBefore);
        EXPECT_TRUE(form->Actions().Redo->isEnabled());
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(Pixels() == after);
        EXPECT_TRUE(form->Trace() == traceAfter);
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);  // for the next row
    }
    // Steps after an edit: each taken back in turn, then the edit, which
    // goes back to the lesson it found.
    const QImage beforeClear = Pixels();
    const std::int64_t day = form->Day();
    form->BitBtn3Click();
    for (int i = 0; i < 30; ++i) form->SpeedButton1Click();
    for (int i = 0; i < 30; ++i) form->Actions().Undo->trigger();
    EXPECT_EQ(form->Day(), day);
    EXPECT_EQ(form->Actions().Undo->text(), "&Annuler : effacer le tracé");
    form->Actions().Undo->trigger();
    EXPECT_TRUE(Pixels() == beforeClear);
}

// Only what changes the lesson goes on the stack: a stop at once, a clear
// of nothing and a second press on Mars on the same day add nothing; a
// step and a point are one entry each.
TEST_F(SessionTest, WhatChangesNothingIsNotUndone) {
    form->BitBtn1Click();
    form->BitBtn3Click();  // nothing to clear
    EXPECT_FALSE(form->Actions().Undo->isEnabled());
    form->SpeedButton1Click();
    form->Shape2MouseDown();
    form->Shape2MouseDown();
    EXPECT_EQ(form->Document().history().count(), 2);
    EXPECT_EQ(form->Actions().Undo->text(), "&Annuler : placer le point");
    form->Actions().Undo->trigger();
    EXPECT_EQ(form->Trace().MarkCount(), 0);
    EXPECT_TRUE(form->Timer2->isActive());  // Mars waits for its point again
    EXPECT_EQ(form->Actions().Undo->text(), "&Annuler : avancer d'un jour");
    form->Actions().Undo->trigger();
    EXPECT_EQ(form->Day(), 0);
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_EQ(form->Actions().Undo->text(), "&Annuler");
    EXPECT_FALSE(form->Actions().Undo->isEnabled());
}

// Closing: at once with nothing to lose; with work not saved (the lesson
// changed since it was saved and holds points, marks or predictions, or
// Annuler would bring some back), the question, whose three answers save
// and close, close, or stay.
TEST_F(SessionTest, ClosingAsksOnlyWithWorkNotSaved) {
    QString asked;
    const auto answer = [&](const char* button) {
        QTimer::singleShot(0, [&asked, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            asked = box->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(button)) b->click();
        });
    };
    QApplication::setQuitOnLastWindowClosed(false);
    // Nothing a save would keep: no question. A question would stay
    // unanswered here and the close would fail.
    for (int i = 0; i < 20; ++i) form->Timer1Timer();
    EXPECT_TRUE(form->close());
    form->show();

    form->BitBtn1Click();
    form->SpeedButton1Click();
    form->Shape2MouseDown();
    ASSERT_TRUE(form->Document().unsaved());
    answer("Annuler");
    EXPECT_FALSE(form->close());
    EXPECT_EQ(asked, "Enregistrer la séance ?");
    EXPECT_TRUE(form->isVisible());

    answer("Ne pas enregistrer");
    EXPECT_TRUE(form->close());
    form->show();

    // Enregistrer: the file dialog, then closed once saved.
    const QString path = Path("avant-de-partir.orvendel");
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            for (QAbstractButton* b : box->buttons())
                if (b->text() == "Enregistrer") b->click();
    });
    QTimer fileDialog;
    QObject::connect(&fileDialog, &QTimer::timeout, [&] {
        QFileDialog& d = ProcessFileDialog();
        if (!d.isVisible()) return;
        d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(&d, "accept");
    });
    fileDialog.start(10);
    EXPECT_TRUE(form->close());
    fileDialog.stop();
    EXPECT_TRUE(QFile::exists(path));
    // Saved: nothing to lose any more; Ctrl+Q quits at once.
    form->show();
    EXPECT_FALSE(form->Document().unsaved());
    form->Actions().Quit->trigger();
    EXPECT_FALSE(form->isVisible());
    // A point and a step undone: back to the lesson saved, nothing to lose.
    form->show();
    form->SpeedButton1Click();
    form->Shape2MouseDown();
    EXPECT_TRUE(form->Document().unsaved());
    form->Actions().Undo->trigger();
    EXPECT_TRUE(form->Document().unsaved());  // the step, with the points saved before it
    form->Actions().Undo->trigger();
    EXPECT_FALSE(form->Document().unsaved());
    QApplication::setQuitOnLastWindowClosed(true);
}

// Ctrl+Q asks whenever something would be lost, and only then: after
// "Effacer" and "Recommencer" (Annuler would bring the points back) and
// after a prediction alone; not after an animation with nothing kept, nor
// once the points are saved or undone back to the lesson saved.
TEST_F(SessionTest, QuittingAsksWheneverSomethingWouldBeLost) {
    const auto point = [](TForm1& f) {
        f.SpeedButton1Click();
        f.Shape2MouseDown();
    };
    const struct Case {
        const char* name;
        std::function<void(TForm1&, SessionCommands&)> act;  // in manual mode
        bool asks;
    } cases[] = {
        {"AnimatingWithNothingKept", [](TForm1& f, SessionCommands&) {
             f.BitBtn1Click();
             for (int i = 0; i < 30; ++i) f.Timer1Timer();
             f.BitBtn1Click();
         }, false},
        {"APoint", [&](TForm1& f, SessionCommands&) { point(f); }, true},
        {"AfterEffacer", [&](TForm1& f, SessionCommands&) { point(f); f.Actions().ClearTrace->trigger(); }, true},
        {"AfterRecommencer", [&](TForm1& f, SessionCommands&) { point(f); f.Actions().Restart->trigger(); }, true},
        {"OnlyAPrediction", [](TForm1& f, SessionCommands&) {
             f.Actions().Predict->trigger();
             f.SpeedButton1Click();
             f.PredictPoint({20, -10});
         }, true},
        {"SavedThenEffacer", [&](TForm1& f, SessionCommands& s) {
             point(f);
             s.save(Path("quitter.orvendel"));
             f.Actions().ClearTrace->trigger();
         }, true},
        {"Saved", [&](TForm1& f, SessionCommands& s) { point(f); s.save(Path("quitter.orvendel")); }, false},
        {"UndoneBackToNothing", [&](TForm1& f, SessionCommands&) {
             point(f);
             f.Actions().Undo->trigger();
             f.Actions().Undo->trigger();
         }, false},
    };
    QApplication::setQuitOnLastWindowClosed(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TForm1> f = FreshWindow();
        f->BitBtn1Click();  // manual
        c.act(*f, f->Sessions());
        bool asked = false;
        QTimer::singleShot(0, [&asked] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->objectName() != "SaveQuestion") return;
            asked = true;
            box->button(QMessageBox::Cancel)->click();
        });
        f->Actions().Quit->trigger();
        EXPECT_EQ(asked, c.asks);
        EXPECT_EQ(f->isVisible(), c.asks);  // Annuler: it stays
        QApplication::processEvents();
    }
    QApplication::setQuitOnLastWindowClosed(true);
}

// The dialogs: a name from the day to save under, a session to open; the
// process's dialog put back as the other commands expect it.
TEST_F(SessionTest, TheDialogsAskForASession) {
    Build(*form);
    QString name, title;
    QFileDialog::AcceptMode mode{};
    const auto look = [&] {
        QTimer::singleShot(0, [&] {
            QFileDialog& d = ProcessFileDialog();
            name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            title = d.windowTitle();
            mode = d.acceptMode();
            d.reject();
        });
    };
    look();
    form->Actions().SaveSession->trigger();
    EXPECT_EQ(name, "seance-jour-120.orvendel");
    EXPECT_EQ(title, "Enregistrer la séance");
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
    form->Sessions().save(Path("vide.orvendel"));  // nothing to lose: no question first
    look();
    form->Actions().OpenSession->trigger();
    EXPECT_EQ(title, "Ouvrir une séance");
    EXPECT_EQ(mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(ProcessFileDialog().acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(ProcessFileDialog().fileMode(), QFileDialog::AnyFile);
}

}  // namespace
