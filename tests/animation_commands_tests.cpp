// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// "Exporter l'animation…" where the user asks for it: Ctrl+E in the main
// window and in the projection (and on the projection's menu) open the
// dialog on the next retrograde; Ctrl+E in the real sky opens it over the
// sky window on its own period, whose frames grow the path night by night.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "AnimationDialog.h"
#include "MainActions.h"
#include "ProjectionWindow.h"
#include "RealSkyWindow.h"
#include "window_fixture.h"

namespace {

class AnimationCommandsTest : public WindowTest {
protected:
    struct Seen {
        bool opened = false;
        QWidget* parent = nullptr;
        std::int64_t from = -1, to = -1;
        std::int64_t lastDay = -1;  // the last day the dialog lets one choose
        bool traceChoice = false;   // whether it offers how the trace forms
    };
    // Ctrl+E pressed on window: the dialog it opens, closed at once.
    Seen PressCtrlE(QWidget* window) {
        Seen seen;
        // The offscreen platform leaves a window beside the main one
        // inactive when it asks: the keys go where the user's would.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        EXPECT_EQ(QApplication::activeWindow(), window);
        // Run by the dialog's own event loop, once it is open.
        QTimer::singleShot(0, [&seen] {
            auto* d = qobject_cast<AnimationDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            seen = {true, d->parentWidget(), d->fromBox()->value(), d->toBox()->value(), d->toBox()->maximum(),
                    d->pointsButton()->isVisibleTo(d)};
            d->reject();
        });
        QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
        return seen;
    }
};

#ifndef ORVENDEL_NO_ANIMATION
TEST_F(AnimationCommandsTest, CtrlEOpensTheDialogInTheWindowAndTheProjection) {
    QAction* exportAnimation = form->Actions().ExportAnimation;
    EXPECT_TRUE(form->Actions().FileMenu->actions().contains(exportAnimation));
    EXPECT_TRUE(exportAnimation->isEnabled());
    // Day 0: the next retrograde's stations are days 648.9 and 722.9 (the
    // model's cycle), 40 days either side.
    const AnimationChoice first = DefaultAnimationChoice(0, form->StepDays());
    const Seen main = PressCtrlE(form.get());
    EXPECT_TRUE(main.opened);
    EXPECT_EQ(main.from, first.fromDay);
    EXPECT_EQ(main.to, first.toDay);
    EXPECT_EQ(main.lastDay, orvendel::kLastRecordedDay);
    EXPECT_TRUE(main.traceChoice);

    form->Actions().Projection->trigger();
    ProjectionWindow* projection = form->Projection();
    ASSERT_NE(projection, nullptr);
    EXPECT_TRUE(projection->menu()->actions().contains(exportAnimation));
    const Seen there = PressCtrlE(projection);
    EXPECT_TRUE(there.opened);
    EXPECT_EQ(there.from, first.fromDay);
}

TEST_F(AnimationCommandsTest, TheRealSkyExportsItsOwnPathGrowing) {
    form->Actions().RealSky->trigger();
    RealSkyWindow* sky = form->RealSky();
    ASSERT_NE(sky, nullptr);
    // Its own Ctrl+E, not the main window's, which would export the loop.
    EXPECT_FALSE(sky->actions().contains(form->Actions().ExportAnimation));
    ASSERT_GT(sky->periodDays(), 100);
    const Seen seen = PressCtrlE(sky);
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.parent, sky);
    EXPECT_EQ(seen.from, 0);
    EXPECT_EQ(seen.to, sky->periodDays() - 1);
    // Nothing to choose past the period's last night, nor how the path forms.
    EXPECT_EQ(seen.lastDay, sky->periodDays() - 1);
    EXPECT_FALSE(seen.traceChoice);

    // The path's orange, more of it night after night.
    const auto frames = sky->pathFrames();
    const auto orange = [&](std::int64_t day) {
        QImage img(640, 360, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        frames(p, img.size(), day);
        p.end();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == real_colours::kPath;
        return n;
    };
    const int early = orange(10), middle = orange(sky->periodDays() / 2), last = orange(sky->periodDays() - 1);
    EXPECT_LT(early, middle);
    EXPECT_LT(middle, last);
}
#endif

}  // namespace
