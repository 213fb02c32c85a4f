// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The lesson the window publishes: after every change it says what the
// window shows, at the pace the change asks for; each change the user makes
// to the lesson itself is reported once, whichever control made it; and a
// view built on a lesson alone, with no window, draws what the window's own
// shows.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <cmath>
#include <functional>
#include <vector>

#include "AreaOverlays.h"
#include "Lesson.h"
#include "MainActions.h"
#include "SightLayer.h"
#include "window_fixture.h"

namespace {

class LessonTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    const Lesson& L() const { return form->PublishedLesson(); }
    void ToManual() {
        form->BitBtn1Click();
        form->TrackBar1->setSliderPosition(10);
        form->TrackBar1Change();
    }
};

// After each change, what the lesson says is what the window shows: the
// day, the markers, the mode, Mars' blinking and the views.
TEST_F(LessonTest, SaysWhatTheWindowShowsAfterEveryChange) {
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
        {"Stop", [&] { ToManual(); }, Lesson::Pace::Now},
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
        EXPECT_EQ(changed.last().at(0).value<Lesson::Pace>(), c.pace);
        EXPECT_EQ(L().day(), form->Day);
        EXPECT_EQ(&L().trace(), &form->Trace);
        EXPECT_EQ(L().shown().earthMarker, form->Shape1->pos());
        EXPECT_EQ(L().shown().marsMarker, form->Shape2->pos());
        EXPECT_EQ(L().earthCentre(), QPointF(form->Shape1->pos()) + QPointF(4.5, 4.5));
        EXPECT_EQ(L().offset().dx, MarkerOffset().dx);
        EXPECT_EQ(L().offset().dy, MarkerOffset().dy);
        EXPECT_EQ(L().animating(), form->Animating());
        EXPECT_EQ(L().marsBlinking(), form->Timer2->isActive());
        EXPECT_EQ(L().shown().speed, form->SpeedIndex());
        EXPECT_EQ(L().shows(Lesson::View::EarthAxes), form->EarthAxesShown);
        EXPECT_EQ(L().shows(Lesson::View::LineOfSight), form->Actions().LineOfSight->isChecked());
        EXPECT_EQ(L().shows(Lesson::View::NumberedPoints), form->NumbersShown());
        EXPECT_EQ(L().decimalSeparator(), form->DecimalSeparator());
    }
}

// A point placed, the trace cleared, day 0 again: each is one edit, by
// button, key, menu or a press on Mars alike; running and stepping the
// model are none.
TEST_F(LessonTest, EachEditComesThroughOnePath) {
    using Edit = Lesson::Edit;
    const auto step = [&] { form->SpeedButton1Click(); };
    const struct {
        const char* name;
        std::function<void()> before;  // not an edit
        std::function<void()> edit;
        Edit kind;
    } cases[] = {
        {"PressOnMars", step, [&] { PressAt(MarsCentre()); }, Edit::PlacePoint},
        {"KeyM", step, [&] { QTest::keyClick(form.get(), Qt::Key_M); }, Edit::PlacePoint},
        {"EffacerButton", step, [&] { ClickWidget(form->BitBtn3); }, Edit::ClearTrace},
        {"DeleteKey", step, [&] { QTest::keyClick(form.get(), Qt::Key_Delete); }, Edit::ClearTrace},
        {"RestartKey", step, [&] { QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier); }, Edit::Restart},
        {"RestartMenu", step, [&] { form->Actions().Restart->trigger(); }, Edit::Restart},
    };
    ToManual();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy edited(&L(), &Lesson::edited);
        c.before();
        EXPECT_TRUE(edited.isEmpty());
        c.edit();
        ASSERT_EQ(edited.size(), 1);
        EXPECT_EQ(edited.first().at(0).value<Edit>(), c.kind);
    }
    // Ticks, speeds and views change how the lesson runs or is shown, not the lesson.
    QSignalSpy edited(&L(), &Lesson::edited);
    form->BitBtn1Click();
    form->CheckBox1->click();
    for (int i = 0; i < 50; ++i) form->Timer1Timer();
    form->Actions().Slower->trigger();
    form->Actions().LineOfSight->trigger();
    EXPECT_TRUE(edited.isEmpty());
}

// The line of sight built on a lesson of its own, with no window: day 1's
// markers, Earth's at (300, 202) and Mars' at (350, 201), give the line the
// window's own view draws, from Earth's centre (304.5, 206.5) through Mars'.
TEST(LessonViews, TheLineOfSightNeedsNoWindow) {
    orvendel::OrbitModel model;
    model.AdvanceDays(1);
    const std::int64_t day = 1;
    orvendel::TraceRecord trace;
    const std::vector<orvendel::Prediction> predictions;
    Lesson lesson(model, day, trace, predictions, nullptr);
    QWidget area;
    area.resize(908, 622);
    auto* planets = new QWidget(&area);
    auto* controls = new QWidget(&area);
    AreaOverlays overlays(lesson, &area, planets, controls);
    EXPECT_FALSE(overlays.helioSight()->isVisibleTo(&area));

    Lesson::Shown shown;
    shown.earthMarker = {300, 202};
    shown.marsMarker = {350, 201};
    shown.views = Lesson::View::LineOfSight;
    lesson.publish(shown, Lesson::Pace::Now);
    EXPECT_TRUE(overlays.helioSight()->isVisibleTo(&area));
    const QLineF helio = overlays.helioSight()->line().translated(overlays.helioSight()->pos());
    EXPECT_EQ(helio.p1(), QPointF(304.5, 206.5));
    // Within the markers' rounding of Mars' centre (354.5, 205.5).
    EXPECT_LT(QLineF(helio.pointAt(std::sqrt(2501.0) / helio.length()), QPointF(354.5, 205.5)).length(), 1.0);
    const QLineF geo = overlays.geoSight()->line().translated(overlays.geoSight()->pos());
    EXPECT_EQ(geo.p1(), QPointF(640, 268));

    shown.views = {};
    lesson.publish(shown, Lesson::Pace::Tick);
    EXPECT_FALSE(overlays.helioSight()->isVisibleTo(&area));
    EXPECT_FALSE(overlays.geoSight()->isVisibleTo(&area));
}

}  // namespace
