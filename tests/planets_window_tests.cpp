// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The other planets' window: each planet's model animated at the main
// window's speeds, the trace, the status line's words, the inner planets'
// retrograde by the Sun, the views scaled to fit, the table of cycles.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTableWidget>
#include <cstdlib>

#include "MainActions.h"
#include "ephemeris.h"
#include "PlanetCycles.h"
#include "PlanetsWindow.h"
#include "StatusField.h"
#include "window_fixture.h"

namespace {

enum { kMercury, kVenus, kMars, kJupiter, kSaturn };

class PlanetsTest : public WindowTest {
protected:
    PlanetsWindow* Open() {
        form->Actions().OtherPlanets->trigger();
        return form->Planets();
    }
};

// The window opens from Affichage on Venus at day 0, an inferior
// conjunction, the middle of its 42-day retrograde (span 42.1 days in the
// model: day 0 is its 22nd day); it closes with the action unchecked.
TEST_F(PlanetsTest, OpensOnVenusInTheMiddleOfItsRetrograde) {
    PlanetsWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->planet(), kVenus);
    EXPECT_EQ(w->motionText(), "Vénus : mouvement rétrograde (jour 22 sur 42)");
    EXPECT_TRUE(w->nextEventText().startsWith("prochaine station dans 2")) << w->nextEventText().toStdString();
    w->close();
    EXPECT_FALSE(form->Actions().OtherPlanets->isChecked());
}

// Ticks of 20 ms move the days on by the speed, ×1 a day a tick as the
// main window; the trace takes a cross a day, and is cleared.
TEST_F(PlanetsTest, TicksMoveTheDaysByTheSpeed) {
    PlanetsWindow* w = Open();
    const struct {
        const char* name;
        int speed, ticks;
        double days;
    } cases[] = {
        {"×1: a day a tick", 2, 10, 10},
        {"×¼: a day every four ticks", 0, 8, 2},
        {"×4: four days a tick", 4, 5, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->setPlanet(kJupiter);
        w->setSpeed(c.speed);
        w->setTrace(true);
        for (int i = 0; i < c.ticks; ++i) w->tick();
        EXPECT_DOUBLE_EQ(w->day(), c.days);
        EXPECT_EQ(w->trace().size(), static_cast<std::size_t>(c.days));
    }
    w->clearTrace();
    EXPECT_TRUE(w->trace().empty());
}

// A million days with the trace on keep what re-creates the trace, not a
// cross a day: one run (its first day and length) at day 1,000 and still
// at day 1,000,000, the view painted along the way; the trace turned off
// and on again makes a second run. A thousand days a tick through the
// window's own fast path, the last ones a tick at a time.
TEST_F(PlanetsTest, AMillionDaysOfTraceKeepOneRun) {
    PlanetsWindow* w = Open();
    w->setPlanet(kMars);
    w->setSpeed(4);  // four days a tick
    w->setTrace(true);
    w->advanceDays(1000);
    QCoreApplication::processEvents();
    const std::vector<PlanetsTrace::Run> atFirst = w->trace().runs();
    ASSERT_EQ(atFirst.size(), 1u);
    for (int k = 1; k < 1000; ++k) {
        w->advanceDays(k < 999 ? 1000 : 800);
        if (k % 100 == 0) QCoreApplication::processEvents();
    }
    for (int i = 0; i < 50; ++i) w->tick();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(w->day(), 1'000'000);
    EXPECT_EQ(w->trace().size(), 1'000'000u);
    ASSERT_EQ(w->trace().runs().size(), 1u);
    EXPECT_EQ(w->trace().runs()[0].first, atFirst[0].first);
    EXPECT_EQ(w->trace().runs()[0].length, 1'000'000u);
    w->setTrace(false);
    w->advanceDays(10);
    w->setTrace(true);
    w->advanceDays(10);
    ASSERT_EQ(w->trace().runs().size(), 2u);
    EXPECT_EQ(w->trace().runs()[1].first, 1'000'011);
    EXPECT_EQ(w->trace().size(), 1'000'010u);
}

// In this window the animation keys are its own: F5, T, L, Suppr, Ctrl++.
TEST_F(PlanetsTest, AnimationKeysAreTheWindowsOwn) {
    PlanetsWindow* w = Open();
    for (QAction* main : {form->Actions().StartStop, form->Actions().Trace, form->Actions().LineOfSight})
        EXPECT_FALSE(w->actions().contains(main));
    const auto press = [w](QKeySequence k) {
        for (QAction* a : w->actions())
            if (a->shortcut() == k) return a->trigger();
        ADD_FAILURE() << k.toString().toStdString();
    };
    press(QKeySequence(Qt::Key_T));
    press(QKeySequence(Qt::Key_L));
    w->advanceDays(3);
    EXPECT_EQ(w->trace().size(), 3u);
    EXPECT_TRUE(w->picture().sight);
    press(QKeySequence(QKeySequence::Delete));
    EXPECT_TRUE(w->trace().empty());
    press(QKeySequence(QKeySequence::ZoomIn));  // ×2
    w->tick();
    EXPECT_DOUBLE_EQ(w->day(), 5);
    press(QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(w->playing());
    press(QKeySequence(Qt::Key_F5));
    EXPECT_FALSE(w->playing());
}

// A letter typed into the planet list picks a planet, as in any list; the
// main window's key for the same letter (J: Mars aujourd'hui) stays
// untouched, and works again once the list has no focus.
TEST_F(PlanetsTest, LettersTypedIntoTheListAreTheLists) {
    PlanetsWindow* w = Open();
    w->activateWindow();
    auto* list = w->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_J);
    EXPECT_EQ(list->currentText(), "Jupiter");
    EXPECT_FALSE(form->Actions().MarsNow->isChecked());
    QTest::keyClick(list, Qt::Key_J, Qt::ControlModifier);  // not a letter typed: no pick
    EXPECT_EQ(list->currentText(), "Jupiter");
}

// The window's own letters work from the moment it opens: the focus is not
// in the list, which would take T as the start of a planet's name.
TEST_F(PlanetsTest, ItsLettersWorkAsItOpens) {
    PlanetsWindow* w = Open();
    QApplication::setActiveWindow(w);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_T);
    QTest::keyClick(focus, Qt::Key_L);
    EXPECT_TRUE(w->picture().sight);
    w->advanceDays(2);
    EXPECT_EQ(w->trace().size(), 2u) << "the trace on";
    EXPECT_EQ(w->findChild<QComboBox*>()->currentText(), "Vénus");
}

// While the animation runs the status line follows the day ten times a
// second, as the main window's status bar; stopped, it shows the day at
// once, and the day the animation stops on.
TEST_F(PlanetsTest, StatusFollowsTheDayTenTimesASecondWhileAnimating) {
    PlanetsWindow* w = Open();
    std::int64_t now = 0;
    w->setClock([&now] { return now; });
    QAction* play = nullptr;
    for (QAction* a : w->actions())
        if (a->shortcut() == QKeySequence(Qt::Key_F5)) play = a;
    ASSERT_NE(play, nullptr);
    const auto shownDay = [w] { return w->statusText().section(QStringLiteral("   "), 0, 0); };
    w->advanceDays(3);
    EXPECT_EQ(shownDay(), "Jour 3") << "stopped: at once";
    play->trigger();
    for (int i = 1; i <= 12; ++i) {
        now += PlanetsWindow::kTickMs;
        w->tick();  // a day a tick
        const int shown = i < 5 ? 3 : i < 10 ? 8 : 13;  // the first change 100 ms after day 3's
        EXPECT_EQ(shownDay(), QStringLiteral("Jour %1").arg(shown)) << "tick " << i;
    }
    play->trigger();
    EXPECT_EQ(shownDay(), "Jour 15") << "the day stopped on";
}

// The day keeps its whole number in its field after a long run: at ×4 a
// lesson left running passes day 100,000 in under ten minutes.
TEST_F(PlanetsTest, TheDayFitsItsFieldAfterALongRun) {
    PlanetsWindow* w = Open();
    w->advanceDays(120000);
    const StatusField* day = nullptr;
    for (const StatusField* f : w->findChildren<StatusField*>())
        if (f->text().startsWith("Jour")) day = f;
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->text(), "Jour 120000");
    EXPECT_LE(day->fontMetrics().horizontalAdvance(day->text()), day->width() - 4);
}

// A planet within 10 degrees of the Sun is lost in its light: the
// geocentric view says so then, and only then. Venus' elongation changes
// by 1.6 degrees a day round inferior conjunction (day 0), and is 29
// degrees at its stations, 21 days either side; Mercury's stations are 11
// days from it, 19 degrees out; Jupiter's conjunction is half its 399-day
// period after its opposition (the model's closed forms, planet_model.h).
TEST_F(PlanetsTest, APlanetIsSaidLostInTheSunsLightOnlyNearIt) {
    PlanetsWindow* w = Open();
    const struct {
        const char* name;
        int planet, day;
        bool hidden;
    } cases[] = {
        {"Venus at inferior conjunction", kVenus, 0, true},
        {"Venus 5 days on, 8 degrees out", kVenus, 5, true},
        {"Venus 8 days on, 13 degrees out: retrograde, seen", kVenus, 8, false},
        {"Venus at its station", kVenus, 21, false},
        {"Venus 100 days on, direct", kVenus, 100, false},
        {"Mercury at inferior conjunction", kMercury, 0, true},
        {"Mercury at its station: seen in twilight", kMercury, 11, false},
        {"Jupiter at opposition: seen all night", kJupiter, 0, false},
        {"Jupiter at conjunction", kJupiter, 199, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->setPlanet(c.planet);
        w->advanceDays(c.day);
        const QString text = HiddenBySunText(w->picture());
        EXPECT_EQ(text.contains("du Soleil : difficile ou impossible à voir"), c.hidden) << text.toStdString();
        EXPECT_EQ(std::abs(w->model().ElongationDeg(c.day)) < kGlareDeg, c.hidden);
    }
}

// Every planet fits its views: the wider orbit in the heliocentric one,
// the farthest the planet gets from Earth in the geocentric one.
TEST_F(PlanetsTest, EveryPlanetFitsItsViews) {
    PlanetsWindow* w = Open();
    const QRectF pane(0, 0, 400, 320);
    for (int planet = kMercury; planet <= kSaturn; ++planet) {
        SCOPED_TRACE(planet);
        w->setPlanet(planet);
        const auto& pair = w->model().Pair();
        const double helio = HelioScale(pane, w->model()) * std::max(pair.earth.distance, pair.planet.distance);
        const double geo = GeoScale(pane, w->model()) * (pair.earth.distance + pair.planet.distance);
        for (double r : {helio, geo}) {
            EXPECT_LT(r, 150);  // inside the band of stars, which sits within half the pane's height less the title
            EXPECT_GT(r, 100);  // and not lost in the middle
        }
    }
}

// Each marker's name stays whole inside its pane and never covers a disc
// or another name, whatever the day of a whole synodic period, in the
// window as it opens and in a smaller one: where the planet passes between
// the Sun and Earth, or close by Earth, a name goes to another side.
TEST_F(PlanetsTest, NamesStayInsideTheirPanesClearOfEachOther) {
    PlanetsWindow* w = Open();
    for (const QRectF area : {QRectF(w->view()->rect()), QRectF(0, 0, 560, 420)}) {
        SCOPED_TRACE(area.width());
        const PlanetsPanes panes = PlanetsPanesOf(area);
        for (int planet = kMercury; planet <= kSaturn; ++planet) {
            SCOPED_TRACE(planet);
            w->setPlanet(planet);
            PlanetsPicture pic = w->picture();
            const double period = static_cast<double>(w->model().Cycle().period);
            for (double day = 0; day < period; day += period / 500) {
                pic.day = day;
                for (const auto& [pane, named] : {std::pair{panes.helio, PlanetsHelioNames(panes.helio, pic)},
                                                   std::pair{panes.geo, PlanetsGeoNames(panes.geo, pic)}})
                    for (const PlanetsNamed& n : named) {
                        if (n.name.isEmpty()) continue;
                        EXPECT_TRUE(pane.contains(n.box)) << "day " << day;
                        for (const PlanetsNamed& other : named) {
                            EXPECT_FALSE(n.box.intersects(other.disc)) << "day " << day << ": " << n.name.toStdString();
                            if (&other != &n && !other.name.isEmpty()) {
                                EXPECT_FALSE(n.box.intersects(other.box)) << "day " << day << ": " << n.name.toStdString();
                            }
                        }
                    }
                // The heliocentric Earth and planet, then the geocentric
                // planet, each a disc then its name, as the repaints have them.
                const PlanetsMoving m = PlanetsMovingParts(panes, pic);
                ASSERT_EQ(m.things.size(), 6u);
                for (std::size_t i = 0; i < 6; ++i) {
                    const QRectF pane = i < 4 ? panes.helio : panes.geo;
                    EXPECT_TRUE(pane.adjusted(-3, -3, 3, 3).contains(QRectF(m.things[i]))) << "day " << day << ", part " << i;
                }
                if (!m.warningText.isEmpty()) {
                    EXPECT_TRUE(panes.geo.contains(QRectF(m.warning))) << "day " << day;
                }
            }
        }
    }
}

// The table: a row a planet, the model's spans from the mean elements
// (Mercury 22.9 days, Venus 42.2, Mars 72.7, Jupiter 120.6, Saturn 137.6:
// S θs / π worked out by hand from the mean distances and periods).
TEST_F(PlanetsTest, TableGivesEveryPlanetsCycle) {
    const auto rows = PlanetCyclesRows();
    ASSERT_EQ(rows.size(), 5u);
    const char* spans[] = {"22,9", "42,2", "72,7", "120,6", "137,6"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)][2], spans[i]) << i;
    PlanetsWindow* w = Open();
    EXPECT_EQ(w->table()->columnCount(), 6);  // the figures' names, then a planet each
    // The real sky's columns come once the window is up: Jupiter's and
    // Saturn's four months or so a year, over a small arc.
    QCoreApplication::processEvents();
    if (orvendel::real::Unavailable()) return;
    EXPECT_EQ(w->table()->item(4, kJupiter + 1)->text(), "120,6");
    EXPECT_EQ(w->table()->item(5, kSaturn + 1)->text(), "134 à 141");
}

// The window's pixels as shown, the view's part of them, once the repaints
// asked for are done.
QImage Shown(PlanetsWindow* w) {
    QCoreApplication::processEvents();
    const QImage window = w->screen()->grabWindow(w->winId()).toImage();
    PlanetsView* v = w->view();
    const qreal dpr = window.devicePixelRatio();
    return window.copy(QRect(QPointF(QPointF(v->mapTo(w, QPoint(0, 0))) * dpr).toPoint(), (QSizeF(v->size()) * dpr).toSize()));
}

// The three panes painted afresh, whole, as a printer would have them.
QImage FreshPaint(PlanetsWindow* w, QImage::Format format) {
    PlanetsView* v = w->view();
    QImage img((QSizeF(v->size()) * v->devicePixelRatioF()).toSize(), format);
    img.setDevicePixelRatio(v->devicePixelRatioF());
    QPainter p(&img);
    p.fillRect(v->rect(), v->palette().color(QPalette::Window));
    PaintPlanets(p, v->rect(), w->picture());
    return img;
}

double Area(const QRegion& r) {
    double a = 0;
    for (const QRect& rect : r) a += double(rect.width()) * rect.height();
    return a;
}

// A day on repaints the markers, their names, the new cross and the plot's
// day only, with or without the line of sight; the plot whole only on the
// tick its days move on by a quarter of the period.
TEST_F(PlanetsTest, ATickRepaintsOnlyWhatMoved) {
    PlanetsWindow* w = Open();
    PlanetsView* v = w->view();
    const double view = double(v->width()) * v->height();
    for (bool sight : {false, true}) {
        SCOPED_TRACE(sight ? "with the line of sight" : "without");
        w->setPlanet(kJupiter);  // 399 days a period: the plot moves on by 100 days on day 499
        w->setTrace(true);
        w->setSight(sight);
        w->advanceDays(480);
        Shown(w);
        for (int i = 0; i < 30; ++i) {
            w->tick();
            QCoreApplication::processEvents();
            const double painted = Area(v->lastPainted());
            if (PlanetsLongitudeFirstDay(w->model(), w->day()) != PlanetsLongitudeFirstDay(w->model(), w->day() - 1)) {
                EXPECT_GE(painted, double(v->width()) * (v->height() * 0.3)) << "the plot moved on";
            } else {
                EXPECT_LT(painted, view * (sight ? 0.12 : 0.04)) << "day " << w->day();
            }
        }
    }
}

// The view kept as a picture and repainted in parts shows what painting the
// three panes afresh shows, pixel for pixel: markers left nowhere behind,
// every cross of the trace, those of many days at once too, the plot's days
// moved on.
TEST_F(PlanetsTest, WhatIsShownIsAFreshPaint) {
    PlanetsWindow* w = Open();
    const struct {
        const char* name;
        int planet;
        bool sight;
        int days, ticks;
        int atOnce = 0;  // days run at once midway, between two paints
    } cases[] = {
        {"Venus retrograde, too near the Sun", kVenus, false, 0, 30},
        // Still retrograde: the warning's elongation has grown by degrees.
        {"Venus retrograde, the warning's angle changed", kVenus, false, 0, 8},
        {"Mars past its period, the plot moved on", kMars, true, 760, 40},
        {"Saturn, the trace cleared midway", kSaturn, true, 100, 20},
        {"Jupiter, 90 days traced at once midway", kJupiter, false, 20, 20, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->setPlanet(c.planet);
        w->setTrace(true);
        w->setSight(c.sight);
        w->advanceDays(c.days);
        Shown(w);
        for (int i = 0; i < c.ticks; ++i) {
            w->tick();
            QCoreApplication::processEvents();
            if (c.planet == kSaturn && i == c.ticks / 2) w->clearTrace();
            if (c.atOnce && i == c.ticks / 2) w->advanceDays(c.atOnce);
        }
        const QImage shown = Shown(w);
        const QImage fresh = FreshPaint(w, shown.format());
        ASSERT_EQ(shown.size(), fresh.size());
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) differ += shown.pixel(x, y) != fresh.pixel(x, y);
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(w->view()->grab().toImage().convertToFormat(shown.format()), shown);
    }
}

// The trace, the plot and the line of sight after a few synodic periods,
// the trace turned off for a while and on again, against pictures taken
// when the window kept every cross as a point of its own: what re-creates
// the trace now draws the very same pixels. An inner planet and an outer
// one. ORVENDEL_WRITE_PLANETS_REFERENCE=DIR writes the pictures instead.
TEST_F(PlanetsTest, TheTraceShowsAsThePicturesTakenBefore) {
    PlanetsWindow* w = Open();
    const struct {
        const char* file;
        int planet;
        int tracedFirst, untraced, tracedThen;  // days: traced, then not, then traced again
    } cases[] = {
        // Venus' synodic period is 584 days, Mars' 780 (planet_model.h's closed forms).
        {"planets_venus", kVenus, 600, 150, 900},
        {"planets_mars", kMars, 800, 200, 1200},
    };
    const auto run = [w](int days) {
        for (int i = 0; i < days / 4; ++i) {
            w->tick();  // ×4: four days a tick
            QCoreApplication::processEvents();
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        w->setPlanet(c.planet);
        w->setSpeed(4);
        w->setSight(true);
        w->setTrace(true);
        run(c.tracedFirst);
        w->setTrace(false);
        run(c.untraced);
        w->setTrace(true);
        run(c.tracedThen);
        ASSERT_EQ(w->trace().size(), static_cast<std::size_t>(c.tracedFirst + c.tracedThen));
        const QImage now = Shown(w).convertToFormat(QImage::Format_RGB32);
        const QString file = QStringLiteral("%1.png").arg(QString::fromUtf8(c.file));
        if (const char* dir = std::getenv("ORVENDEL_WRITE_PLANETS_REFERENCE")) {
            ASSERT_TRUE(now.save(QDir(QString::fromLocal8Bit(dir)).filePath(file)));
            continue;
        }
        const QImage before = QImage(QStringLiteral(ORVENDEL_TEST_DATA "/") + file).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(before.isNull()) << "missing reference " << file.toStdString();
        ASSERT_EQ(now.size(), before.size());
        int differing = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x) differing += now.pixel(x, y) != before.pixel(x, y);
        if (differing) now.save(QDir(QString::fromStdString(::testing::TempDir())).filePath(file));
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
