// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Getting to the interesting days: a day chosen, forward or back, the next
// and the previous station or opposition, and a pause at each station.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QStatusBar>
#include <QTimer>

#include "MainActions.h"
#include "window_fixture.h"

namespace {

// The model advanced one day at a time from day 0, as the animation does.
orvendel::OrbitModel DayByDay(std::int64_t days) {
    orvendel::OrbitModel m;
    for (std::int64_t i = 0; i < days; ++i) m.AdvanceDays(1);
    return m;
}

class NavigationTest : public WindowTest {
protected:
    void Manual() {
        form->Timer1Timer();
        form->BitBtn1Click();
    }
    const MainActions& A() const { return form->Actions(); }
};

// Forward and back, the angles are those of the day-by-day steps, bit for
// bit; the marks already made stay; in manual mode Mars blinks.
TEST_F(NavigationTest, GoesToADayAsTheStepsWould) {
    Manual();
    form->SpeedButton1Click();
    form->Shape2MouseDown();
    const std::int64_t marks = form->Trace().MarkCount();
    for (std::int64_t day : {900, 100, 101, 0, 5000}) {
        SCOPED_TRACE(day);
        form->Timer2->stop();
        form->GoToDay(day);
        EXPECT_EQ(form->Day(), day);
        const orvendel::OrbitModel ref = DayByDay(day);
        EXPECT_EQ(form->OrbitModel().EarthAngle, ref.EarthAngle);
        EXPECT_EQ(form->OrbitModel().MarsAngle, ref.MarsAngle);
        EXPECT_EQ(form->Shape1->pos(), QPoint(ref.EarthMarker().Left, ref.EarthMarker().Top));
        EXPECT_EQ(form->Shape2->pos(), QPoint(ref.MarsMarker().Left, ref.MarsMarker().Top));
        EXPECT_EQ(form->Trace().MarkCount(), marks);
        EXPECT_TRUE(form->Timer2->isActive());
    }
    // A point placed after going back is where the markers stand, in the record too.
    form->GoToDay(100);
    form->Shape2MouseDown();
    const auto all = form->Trace().Marks();
    EXPECT_EQ(all.back().day, 100);
    EXPECT_EQ(all.back().offset.dx, MarkerOffset().dx);
    EXPECT_EQ(all.back().offset.dy, MarkerOffset().dy);
}

// The dialog of "Aller au jour…" takes the day.
TEST_F(NavigationTest, AsksForTheDay) {
    Manual();
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->setIntValue(780);
        d->accept();
    });
    A().GoToDay->trigger();
    EXPECT_EQ(form->Day(), 780);
}

// Stations (36.99, 742.89, 816.87) and oppositions (0, 779.88), each on its
// nearest day; the conjunction (389.94) is passed by.
TEST_F(NavigationTest, NextAndPreviousEvent) {
    Manual();
    std::vector<std::int64_t> forward, back;
    for (int i = 0; i < 4; ++i) {
        A().NextEvent->trigger();
        forward.push_back(form->Day());
    }
    for (int i = 0; i < 4; ++i) {
        A().PreviousEvent->trigger();
        back.push_back(form->Day());
    }
    EXPECT_EQ(forward, (std::vector<std::int64_t>{37, 743, 780, 817}));
    EXPECT_EQ(back, (std::vector<std::int64_t>{780, 743, 37, 0}));
    A().PreviousEvent->trigger();  // nothing before day 0
    EXPECT_EQ(form->Day(), 0);
}

// With "S'arrêter aux stations", the animation stops on the day it passes a
// station, and the status bar says which; off, it runs on.
TEST_F(NavigationTest, PausesAtEachStation) {
    A().StopAtStations->trigger();
    for (int i = 0; i < 100 && form->Animating(); ++i) form->Timer1Timer();
    EXPECT_FALSE(form->Animating());
    EXPECT_EQ(form->Day(), 37);
    EXPECT_EQ(form->statusBar()->currentMessage(), "Jour 37 : station, Mars semble s'arrêter puis repartir vers l'avant");
    form->BitBtn1Click();
    for (int i = 0; i < 1000 && form->Animating(); ++i) form->Timer1Timer();
    EXPECT_EQ(form->Day(), 743);
    EXPECT_EQ(form->statusBar()->currentMessage(), "Jour 743 : station, Mars semble s'arrêter puis se mettre à reculer");
    A().StopAtStations->trigger();
    form->BitBtn1Click();
    for (int i = 0; i < 100; ++i) form->Timer1Timer();
    EXPECT_TRUE(form->Animating());
    EXPECT_EQ(form->Day(), 843);
}

}  // namespace
