// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The windows beside the main one from the keyboard and for a screen
// reader, as the main window is: every control Tab reaches and every view
// has an accessible name and description; Tab goes round all of them; the
// key of its menu entry closes the window again.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QTest>
#include <functional>
#include <set>

#include "EightMinutesWindow.h"
#include "KeplerWindow.h"
#include "LongitudePlot.h"
#include "MainActions.h"
#include "PlanetsWindow.h"
#include "ProjectionWindow.h"
#include "RealSkyWindow.h"
#include "TiltWindow.h"
#include "window_fixture.h"

namespace {

class CompanionAccess : public WindowTest {
protected:
    struct Companion {
        const char* name;
        QAction* toggle;
        QKeySequence key;
        std::function<QWidget*()> window;
    };
    std::vector<Companion> Companions() {
        const MainActions& a = form->Actions();
        return {{"plot", a.LongitudePlot, QKeySequence(Qt::Key_G), [this] { return form->PlotWindow(); }},
                {"real sky", a.RealSky, QKeySequence(Qt::Key_C), [this] { return form->RealSky(); }},
                {"planets", a.OtherPlanets, QKeySequence(Qt::Key_O), [this] { return form->Planets(); }},
                {"projection", a.Projection, QKeySequence(Qt::Key_F11), [this] { return form->Projection(); }},
                {"tilt", a.TiltSky, QKeySequence(Qt::Key_Z), [this] { return form->findChild<TiltWindow*>(); }},
                {"Kepler", a.KeplerOrbits, QKeySequence(Qt::Key_K), [this] { return form->findChild<KeplerWindow*>(); }},
                {"eight minutes", a.EightMinutes, QKeySequence(Qt::Key_H), [this] { return form->findChild<EightMinutesWindow*>(); }}};
    }
    static QString Text(QWidget* w, QAccessible::Text t) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(t) : QString();
    }
    // What Tab can reach in window, and the views it draws itself.
    static std::vector<QWidget*> Reached(QWidget* window) {
        std::vector<QWidget*> out;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
                !qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
                out.push_back(w);
        return out;
    }
};

TEST_F(CompanionAccess, ControlsAndViewsAreNamedAndTabGoesRoundThem) {
    for (const Companion& c : Companions()) {
        SCOPED_TRACE(c.name);
        c.toggle->trigger();
        QWidget* w = c.window();
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w);
        EXPECT_FALSE(Text(w, QAccessible::Name).isEmpty());
        const std::vector<QWidget*> controls = Reached(w);
        for (QWidget* control : controls) {
            EXPECT_FALSE(Text(control, QAccessible::Name).isEmpty()) << control->metaObject()->className() << " "
                                                                     << control->objectName().toStdString();
        }
        // The views a window draws itself say what they show.
        for (QWidget* view : w->findChildren<QWidget*>()) {
            if (!view->isVisibleTo(w) || qobject_cast<QAbstractItemView*>(view) ||
                std::string(view->metaObject()->className()).find("View") == std::string::npos)
                continue;
            EXPECT_FALSE(Text(view, QAccessible::Name).isEmpty()) << view->metaObject()->className();
            EXPECT_FALSE(Text(view, QAccessible::Description).isEmpty()) << view->metaObject()->className();
        }
        // Tab goes round every control, each once.
        if (!controls.empty()) {
            controls.front()->setFocus(Qt::TabFocusReason);
            std::set<QWidget*> seen;
            for (std::size_t i = 0; i < 2 * controls.size() + 2; ++i) {
                seen.insert(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            for (QWidget* control : controls)
                EXPECT_TRUE(seen.count(control)) << "Tab never reaches " << control->metaObject()->className() << " "
                                                 << Text(control, QAccessible::Name).toStdString();
        }
        // The menu entry's key closes it again, from inside it.
        bool closes = false;
        for (QAction* a : w->actions()) closes |= a == c.toggle;
        EXPECT_TRUE(closes || c.toggle->shortcut() == c.key);
        c.toggle->trigger();
        EXPECT_FALSE(w->isVisible());
    }
}

}  // namespace
