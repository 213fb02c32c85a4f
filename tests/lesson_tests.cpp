// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The lesson as the document: a bare lesson, with no window, edited and
// taken back; a run of the animation as one entry; the window, the status
// bar and the projection saying the same thing; and a view built on a
// lesson alone drawing what the window's own shows.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <bit>
#include <cmath>
#include <functional>
#include <vector>

#include "FrameStatus.h"
#include "AreaScene.h"
#include "Lesson.h"
#include "MainActions.h"
#include "ProjectionPaint.h"
#include "ProjectionWindow.h"
#include "SightLayer.h"
#include "StatusField.h"
#include "window_fixture.h"

namespace {

// The marks and the model's angles, bit for bit.
struct Picture {
    std::vector<orvendel::TraceMark> marks;
    std::uint64_t earth, mars;
    std::int64_t day;
    std::size_t predictions;
    friend bool operator==(const Picture& a, const Picture& b) {
        if (a.earth != b.earth || a.mars != b.mars || a.day != b.day || a.predictions != b.predictions ||
            a.marks.size() != b.marks.size())
            return false;
        for (std::size_t i = 0; i < a.marks.size(); ++i) {
            const orvendel::TraceMark &x = a.marks[i], &y = b.marks[i];
            if (x.number != y.number || x.day != y.day || x.offset.dx != y.offset.dx || x.offset.dy != y.offset.dy ||
                std::bit_cast<std::uint64_t>(x.earthAngle) != std::bit_cast<std::uint64_t>(y.earthAngle) ||
                std::bit_cast<std::uint64_t>(x.marsAngle) != std::bit_cast<std::uint64_t>(y.marsAngle))
                return false;
        }
        return true;
    }
};

Picture PictureOf(const Lesson& l) {
    return {l.trace().Marks(), std::bit_cast<std::uint64_t>(l.model().EarthAngle),
            std::bit_cast<std::uint64_t>(l.model().MarsAngle), l.day(), l.predictions().size()};
}

// Every edit on a lesson of its own, then all taken back and done again:
// each state comes back bit for bit, and the stack names each entry.
TEST(BareLesson, EveryEditIsTakenBackAndDoneAgainBitForBit) {
    Lesson lesson;
    lesson.setContinuousTrace(true);
    const struct {
        const char* name;
        std::function<void()> edit;
        const char* entry;  // as Annuler names it
    } edits[] = {
        {"a run of 120 days traced", [&] { for (int i = 0; i < 120; ++i) lesson.tick(); }, nullptr},
        {"stopped", [&] { lesson.setAnimating(false); }, "animation du jour 0 au jour 120"},
        {"a step of 10 days", [&] { lesson.setStep(10); lesson.step(); }, "avancer de 10 jours"},
        {"a prediction", [&] { lesson.setView(Lesson::View::Predictions, true); lesson.predict({40, 3}); }, "prévoir le point"},
        {"a point", [&] { lesson.placePoint(); }, "placer le point"},
        {"to day 700", [&] { lesson.goToDay(700); }, "aller au jour 700"},
        {"a second point", [&] { lesson.placePoint(); }, "placer le point"},
        {"the trace cleared", [&] { lesson.clearTrace(); }, "effacer le tracé"},
        {"back to day 300", [&] { lesson.goToDay(300); }, "aller au jour 300"},
        {"a point after the clear", [&] { lesson.placePoint(); }, "placer le point"},
        {"day 0 again", [&] { lesson.restart(); }, "recommencer"},
    };
    std::vector<Picture> before;
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        before.push_back(PictureOf(lesson));
        e.edit();
        if (e.entry) {
            EXPECT_EQ(lesson.history().undoText(), QString::fromUtf8(e.entry));
        }
    }
    const Picture last = PictureOf(lesson);
    EXPECT_EQ(lesson.history().count(), 10);  // every edit but the run's start
    // Annuler all the way back: the states in turn, then the run (begun
    // before the first edit, ended by the second) to its start.
    for (std::size_t i = std::size(edits); i-- > 2;) {
        SCOPED_TRACE(edits[i].name);
        lesson.undo();
        EXPECT_TRUE(PictureOf(lesson) == before[i]);
    }
    lesson.undo();
    EXPECT_TRUE(PictureOf(lesson) == before[0]);
    EXPECT_FALSE(lesson.canUndo());
    // Rétablir all the way forward.
    for (std::size_t i = 2; i < std::size(edits); ++i) {
        SCOPED_TRACE(edits[i].name);
        lesson.redo();
        EXPECT_TRUE(PictureOf(lesson) == before[i]);
    }
    lesson.redo();
    EXPECT_TRUE(PictureOf(lesson) == last);
    EXPECT_FALSE(lesson.canRedo());
}

// The model, the day and the record always move together: the record
// leads to the lesson's own day and angles, whatever the edits.
TEST(BareLesson, TheRecordLeadsWhereTheLessonStands) {
    Lesson lesson;
    for (int i = 0; i < 30; ++i) lesson.tick();
    lesson.setAnimating(false);
    lesson.setStep(7);
    lesson.step();
    lesson.goToDay(12);
    lesson.runDays(5);
    orvendel::OrbitModel reached;
    std::int64_t day = -1;
    lesson.trace().EndState(reached, day);
    EXPECT_EQ(day, lesson.day());
    EXPECT_EQ(reached.EarthAngle, lesson.model().EarthAngle);
    EXPECT_EQ(reached.MarsAngle, lesson.model().MarsAngle);
    EXPECT_TRUE(lesson.markersAtModel());
}

// The change signal says what changed: a tick moves the day and the
// readout, and the trace only when it marks; a view is a view.
TEST(BareLesson, ChangedSaysWhatChanged) {
    using Part = Lesson::Part;
    Lesson lesson;
    QSignalSpy changed(&lesson, &Lesson::changed);
    const auto parts = [&] { return changed.takeLast().at(0).value<Lesson::Parts>(); };
    lesson.tick();
    EXPECT_EQ(parts(), Lesson::Parts(Part::Day) | Part::Readout | Part::History);  // the run's first day
    lesson.tick();
    EXPECT_EQ(parts(), Lesson::Parts(Part::Day) | Part::Readout);
    lesson.setContinuousTrace(true);
    EXPECT_EQ(parts(), Lesson::Parts(Part::Settings));
    lesson.tick();
    EXPECT_EQ(parts(), Lesson::Parts(Part::Day) | Part::Readout | Part::Trace);
    lesson.setView(Lesson::View::LineOfSight, true);
    EXPECT_EQ(parts(), Lesson::Parts(Part::Views));
    lesson.setView(Lesson::View::LineOfSight, true);  // no change, no signal
    EXPECT_TRUE(changed.isEmpty());
    lesson.replace(LessonData{});
    EXPECT_TRUE(parts().testFlag(Part::Replaced));
    EXPECT_FALSE(lesson.canUndo());
}

class LessonTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    const Lesson& L() const { return form->Document(); }
    void ToManual() {
        form->BitBtn1Click();
        form->TrackBar1->setSliderPosition(10);
        form->TrackBar1Change();
    }
};

// After each change, what the window shows is what the lesson says: the
// day, the markers, the mode, Mars' blinking and the views.
TEST_F(LessonTest, TheWindowShowsWhatTheLessonSays) {
    const struct {
        const char* name;
        std::function<void()> change;
        Lesson::Pace pace;
    } cases[] = {
        {"Tick", [&] { form->Timer1Timer(); }, Lesson::Pace::Tick},
        {"TraceOn", [&] { form->CheckBox1->click(); }, Lesson::Pace::Tick},
        {"Faster", [&] { form->Actions().Faster->trigger(); }, Lesson::Pace::Tick},
        {"LineOfSight", [&] { form->Actions().LineOfSight->trigger(); }, Lesson::Pace::Tick},
        {"EarthAxes", [&] { form->SpeedButton2Click(); }, Lesson::Pace::Tick},
        {"Stop", [&] { ToManual(); }, Lesson::Pace::Tick},
        {"Step", [&] { form->SpeedButton1Click(); }, Lesson::Pace::Now},
        {"NumberPoints", [&] { form->Actions().NumberPoints->trigger(); }, Lesson::Pace::Tick},
        {"PlacePoint", [&] { form->Shape2MouseDown(); }, Lesson::Pace::Now},
        {"Clear", [&] { form->BitBtn3Click(); }, Lesson::Pace::Tick},
        {"Restart", [&] { form->Restart(); }, Lesson::Pace::Now},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy changed(&L(), &Lesson::changed);
        c.change();
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.last().at(1).value<Lesson::Pace>(), c.pace);
        EXPECT_EQ(L().earthMarker(), form->Shape1->pos());
        EXPECT_EQ(L().marsMarker(), form->Shape2->pos());
        EXPECT_EQ(L().offset().dx, MarkerOffset().dx);
        EXPECT_EQ(L().offset().dy, MarkerOffset().dy);
        EXPECT_EQ(L().animating(), form->Animating());
        EXPECT_EQ(L().marsWaiting(), form->Timer2->isActive());
        EXPECT_EQ(L().continuousTrace(), form->CheckBox1->isChecked());
        EXPECT_EQ(L().stepDays(), form->TrackBar1->sliderPosition());
        EXPECT_EQ(L().speed(), form->SpeedIndex());
        EXPECT_EQ(L().shows(Lesson::View::EarthAxes), form->PaintBox1->isVisibleTo(form->ClientArea()));
        EXPECT_EQ(L().shows(Lesson::View::LineOfSight), form->Actions().LineOfSight->isChecked());
        EXPECT_EQ(L().shows(Lesson::View::NumberedPoints), form->NumbersShown());
    }
}

// A point placed, the trace cleared, day 0 again, a step: each is one
// entry, by button, key, menu or a press on Mars alike; views and speeds
// are none.
TEST_F(LessonTest, EachEditIsOneEntryWhicheverControlMadeIt) {
    const auto step = [&] { form->SpeedButton1Click(); };
    const struct {
        const char* name;
        std::function<void()> edit;
        const char* entry;
    } cases[] = {
        {"PressOnMars", [&] { PressAt(MarsCentre()); }, "placer le point"},
        {"KeyM", [&] { QTest::keyClick(form.get(), Qt::Key_M); }, "placer le point"},
        {"EffacerButton", [&] { ClickWidget(form->BitBtn3); }, "effacer le tracé"},
        {"DeleteKey", [&] { QTest::keyClick(form.get(), Qt::Key_Delete); }, "effacer le tracé"},
        {"RestartKey", [&] { QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier); }, "recommencer"},
        {"RestartMenu", [&] { form->Actions().Restart->trigger(); }, "recommencer"},
        {"NextPointKey", [&] { QTest::keyClick(form.get(), Qt::Key_N); }, "avancer de 10 jours"},
    };
    ToManual();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        step();
        const int entries = L().history().count();
        c.edit();
        EXPECT_EQ(L().history().count(), entries + 1);
        EXPECT_EQ(L().history().undoText(), QString::fromUtf8(c.entry));
    }
    const int entries = L().history().count();
    form->CheckBox1->click();
    form->Actions().Slower->trigger();
    form->Actions().LineOfSight->trigger();
    form->Actions().NumberPoints->trigger();
    EXPECT_EQ(L().history().count(), entries);
}

// After 40 days of animation, a stop and a step, the readout keeps the
// last tick's distance; the status bar and the projection say that same
// distance and the same hint.
TEST_F(LessonTest, TheReadoutTheStatusBarAndTheProjectionAgree) {
    for (int i = 0; i < 40; ++i) form->Timer1Timer();
    form->BitBtn1Click();
    form->SpeedButton1Click();
    const QString readout = form->Label4->text();
    EXPECT_EQ(FrameStatus::readoutText(L()), readout);
    EXPECT_EQ(form->Status().hintField()->text(), FrameStatus::WaitingHint(41));
    form->Actions().Projection->trigger();
    ASSERT_NE(form->Projection(), nullptr);
    const ProjectionHeader header = ProjectionHeaderOf(L());
    EXPECT_EQ(header.distance, QStringLiteral("Distance Terre-Mars : ") + readout);
    EXPECT_EQ(header.motion, form->Status().hintField()->text());
    // Placed: the day's distance in all three.
    form->Shape2MouseDown();
    EXPECT_EQ(ProjectionHeaderOf(L()).distance, QStringLiteral("Distance Terre-Mars : ") + form->Label4->text());
    EXPECT_NE(form->Label4->text(), readout);
}

// A point, a run of 500 days with the trace on, then Annuler: the run is
// taken back first (day 1 with the point), then the point; Rétablir brings
// them back in turn, day 501 with its 501 marks.
TEST_F(LessonTest, ARunIsOneEntry) {
    const MainActions& a = form->Actions();
    form->BitBtn1Click();
    form->SpeedButton1Click();  // day 1
    form->Shape2MouseDown();
    form->BitBtn1Click();
    form->CheckBox1->click();
    for (int i = 0; i < 500; ++i) form->Timer1Timer();
    EXPECT_EQ(a.Undo->text(), "&Annuler : animation depuis le jour 1");
    form->BitBtn1Click();
    EXPECT_EQ(a.Undo->text(), "&Annuler : animation du jour 1 au jour 501");
    EXPECT_EQ(form->Trace().MarkCount(), 501);

    a.Undo->trigger();
    EXPECT_EQ(form->Day(), 1);
    EXPECT_EQ(form->Trace().MarkCount(), 1);
    EXPECT_EQ(form->Trace().HandMarks().size(), 1u);
    EXPECT_EQ(RedPixels(Pixels(), kMarkArea), 20);  // one cross
    a.Undo->trigger();
    EXPECT_EQ(form->Day(), 1);
    EXPECT_EQ(form->Trace().MarkCount(), 0);
    EXPECT_EQ(RedPixels(Pixels(), kMarkArea), 0);
    a.Redo->trigger();
    EXPECT_EQ(form->Trace().MarkCount(), 1);
    a.Redo->trigger();
    EXPECT_EQ(form->Day(), 501);
    EXPECT_EQ(form->Trace().MarkCount(), 501);
    EXPECT_FALSE(a.Redo->isEnabled());
}

// Annuler while the animation runs stops it, and takes the run so far back.
TEST_F(LessonTest, AnnulerStopsTheAnimationFirst) {
    for (int i = 0; i < 30; ++i) form->Timer1Timer();
    ASSERT_TRUE(form->Actions().Undo->isEnabled());
    form->Actions().Undo->trigger();
    EXPECT_FALSE(form->Animating());
    EXPECT_EQ(form->Day(), 0);
    EXPECT_EQ(form->Shape1->pos(), kEarthStart);
    EXPECT_EQ(form->Shape2->pos(), kMarsStart);
}

// The title marks a lesson that a close would ask to save.
TEST_F(LessonTest, TheTitleMarksWorkNotSaved) {
    EXPECT_FALSE(form->isWindowModified());
    form->BitBtn1Click();
    form->SpeedButton1Click();
    EXPECT_FALSE(form->isWindowModified());  // a step holds nothing to keep
    form->Shape2MouseDown();
    EXPECT_TRUE(form->isWindowModified());
    form->Actions().ClearTrace->trigger();
    EXPECT_TRUE(form->isWindowModified());  // Annuler would bring the point back
    form->Actions().Undo->trigger();
    form->Actions().Undo->trigger();
    EXPECT_FALSE(form->isWindowModified());
}

// The line of sight drawn from a lesson of its own, with no window: day
// 1's markers, Earth's at (300, 202) and Mars' at (350, 201), give the line
// the window's own view draws, from Earth's centre (304.5, 206.5) through
// Mars'; and the area's layers drawn on an image show it there.
TEST(LessonViews, TheLineOfSightNeedsNoWindow) {
    Lesson lesson;
    AreaScene scene(lesson);
    scene.follow(Lesson::Part::Replaced);
    EXPECT_TRUE(scene.helioSight().sightArea().isEmpty());

    lesson.tick();
    ASSERT_EQ(lesson.earthMarker(), QPoint(300, 202));
    ASSERT_EQ(lesson.marsMarker(), QPoint(350, 201));
    lesson.setView(Lesson::View::LineOfSight, true);
    const QRegion changed = scene.follow(Lesson::Part::Views);
    const QLineF helio = scene.helioSight().line();
    EXPECT_EQ(helio.p1(), QPointF(304.5, 206.5));
    // Within the markers' rounding of Mars' centre (354.5, 205.5).
    EXPECT_LT(QLineF(helio.pointAt(std::sqrt(2501.0) / helio.length()), QPointF(354.5, 205.5)).length(), 1.0);
    EXPECT_EQ(scene.geoSight().line().p1(), QPointF(640, 268));
    EXPECT_TRUE(changed.contains(QPoint(330, 206)));  // the line's middle is drawn again

    QImage picture(908, 622, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&picture);
    scene.paint(p, QRegion(picture.rect()), {});
    p.end();
    EXPECT_EQ(picture.pixelColor(helio.pointAt(0.4).toPoint()), SightLayer::kLineColour);

    lesson.setView(Lesson::View::LineOfSight, false);
    EXPECT_FALSE(scene.follow(Lesson::Part::Views).isEmpty());
}

}  // namespace
