// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// "Zone à la taille de la fenêtre": off as the window starts; on, the area
// scaled to the room between the menus and the status bar and centred in
// it; presses, clicks and keys reach the controls at their scaled places;
// a tick repaints only what changed; the copy and the files are the
// area's own; off again, the window the area had.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGraphicsItem>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

#include "AreaZone.h"
#include "MainActions.h"
#include "SessionFile.h"
#include "window_fixture.h"

namespace {

class ZoneTest : public WindowTest {
protected:
    // The window resized so that the room between the menus and the status bar is room.
    void SetRoom(QSize room) {
        form->resize(form->size() + room - form->centralWidget()->size());
        QCoreApplication::processEvents();
        ASSERT_EQ(form->centralWidget()->size(), room);
    }
    void Turn(bool on) {
        QAction* zone = form->Actions().WindowSizedArea;
        if (zone->isChecked() != on) zone->trigger();
        QCoreApplication::processEvents();
    }
    // The control the keys go to: in the zone, the view has the
    // application's focus and hands the keys to the control it gives its own.
    QWidget* KeysTo() const {
        for (QWidget* w : form->ClientArea()->findChildren<QWidget*>())
            if (w->hasFocus()) return w;
        return QApplication::focusWidget();
    }
    QScrollArea* Scroll() const { return qobject_cast<QScrollArea*>(form->centralWidget()); }
    // The centre of a pixel of the area in the window's pixels, where the
    // zone's view shows it.
    QPoint InWindow(QPoint client) const {
        const AreaZone* zone = form->Zone();
        const QGraphicsItem* area = zone->items().front();
        const QPointF at = zone->mapFromScene(area->mapToScene(QPointF(client) + QPointF(0.5, 0.5)));
        return zone->viewport()->mapTo(form.get(), at.toPoint());
    }
    void PressInZone(QPoint client) {
        const QPoint p = InWindow(client);
        QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
    }
    void ClickInZone(QWidget* w) { PressInZone(w->mapTo(form->ClientArea(), w->rect().center())); }
    // The area as the scroll area holds it when the window starts.
    void ExpectTheAreaAtItsOwnSize() {
        EXPECT_EQ(form->Zone(), nullptr);
        EXPECT_EQ(Scroll()->widget(), form->ClientArea());
        EXPECT_FALSE(Scroll()->widgetResizable());
        EXPECT_EQ(form->ClientArea()->size(), QSize(908, 622));
        EXPECT_EQ(form->ClientArea()->minimumSize(), QSize(908, 622));
        EXPECT_EQ(form->ClientArea()->maximumSize(), QSize(908, 622));
        EXPECT_EQ(form->ClientArea()->window(), form.get());
        EXPECT_EQ(static_cast<AreaCanvas*>(form->ClientArea())->zoom(), 1.0);
        EXPECT_EQ(form->mapFromGlobal(form->ClientArea()->mapToGlobal(QPoint(0, 0))), form->centralWidget()->pos());
    }
};

TEST_F(ZoneTest, OffAsTheWindowStartsAndOffAgainGivesTheAreaBack) {
    const QAction* zone = form->Actions().WindowSizedArea;
    EXPECT_TRUE(zone->isCheckable());
    EXPECT_FALSE(zone->isChecked());
    EXPECT_EQ(zone->shortcut(), QKeySequence(Qt::Key_F));
    EXPECT_FALSE(form->Document().shows(Lesson::View::WindowSizedArea));
    ExpectTheAreaAtItsOwnSize();

    const QSize window = form->size();
    form->BitBtn3->setFocus();
    Turn(true);
    // Turned on, the window keeps its size: the area fills the room it has.
    EXPECT_EQ(form->size(), window);
    ASSERT_NE(form->Zone(), nullptr);
    EXPECT_EQ(KeysTo(), form->BitBtn3);
    SetRoom({1400, 1000});
    Turn(false);
    ExpectTheAreaAtItsOwnSize();
    EXPECT_EQ(KeysTo(), form->BitBtn3);
    EXPECT_FALSE(form->Document().shows(Lesson::View::WindowSizedArea));
}

// The zone is one of the lesson's views: a session keeps it, and a lesson
// opened turns it on or off.
TEST_F(ZoneTest, TheLessonKeepsTheZone) {
    Turn(true);
    const QByteArray saved = WriteSession(form->Document().data());
    Turn(false);
    const SessionRead read = ReadSession(saved);
    ASSERT_TRUE(read.session) << read.error.toStdString();
    form->Document().replace(*read.session);
    QCoreApplication::processEvents();
    EXPECT_NE(form->Zone(), nullptr);
    EXPECT_TRUE(form->Actions().WindowSizedArea->isChecked());
    form->Document().replace(LessonData{});
    QCoreApplication::processEvents();
    ExpectTheAreaAtItsOwnSize();
}

// The scale is min(W / 908, H / 622), never below 1; the area centred on
// whole pixels (half a pixel rounds up). Expected values by hand from the
// room's size.
TEST_F(ZoneTest, TheAreaIsScaledToTheRoomAndCentred) {
    const struct {
        const char* name;
        QSize room;
        qreal scale;
        QPointF offset;
        bool scrollBars;
    } cases[] = {
        {"ItsOwnSize", {908, 622}, 1.0, {0, 0}, false},
        {"TwiceEachWay", {1816, 1244}, 2.0, {0, 0}, false},
        {"WideRoomTheHeightSays", {1816, 933}, 1.5, {227, 0}, false},
        {"TallRoomTheWidthSays", {1362, 1500}, 1.5, {0, 284}, false},  // (1500 - 933) / 2 = 283.5
        {"AFullHdScreenMaximised", {1920, 1010}, 1010.0 / 622, {(1920 - 908 * 1010.0 / 622) / 2, 0}, false},
        {"SmallerThanTheArea", {700, 500}, 1.0, {0, 0}, true},
    };
    Turn(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRoom(c.room);
        const AreaZone* zone = form->Zone();
        EXPECT_DOUBLE_EQ(zone->areaScale(), c.scale);
        EXPECT_NEAR(zone->areaOffset().x(), c.offset.x(), 0.5);
        EXPECT_NEAR(zone->areaOffset().y(), c.offset.y(), 0.5);
        const QPointF devicePixels = zone->areaOffset() * zone->devicePixelRatioF();
        EXPECT_EQ(devicePixels, devicePixels.toPoint());  // on whole pixels of the screen
        // The canvas keeps its pictures at the scale it is shown at.
        EXPECT_DOUBLE_EQ(static_cast<AreaCanvas*>(form->ClientArea())->zoom(), c.scale);
        // Its far corner where the scale puts it, as the view maps presses.
        const QPointF corner = zone->mapFromScene(zone->items().front()->mapToScene(QPointF(908, 622)));
        EXPECT_NEAR(corner.x(), c.offset.x() + 908 * c.scale, 0.5);
        EXPECT_NEAR(corner.y(), c.offset.y() + 622 * c.scale, 0.5);
        EXPECT_EQ(Scroll()->horizontalScrollBar()->isVisible(), c.scrollBars);
        EXPECT_EQ(Scroll()->verticalScrollBar()->isVisible(), c.scrollBars);
    }
}

// Through the window at scale 1.5, as a user's presses come: each reaches
// the control drawn there and does what it does at scale 1.
struct PressCase {
    const char* name;
    std::function<void(TForm1&)> before;
    std::function<const QWidget*(const TForm1&)> control;
    std::function<QPoint(const QWidget*)> at;  // in the control's pixels
    std::function<void(const TForm1&)> check;
};

QPoint Centre(const QWidget* w) { return w->rect().center(); }
void Manual(TForm1& f) { f.BitBtn1Click(); }

TEST_F(ZoneTest, PressesReachTheControlsAtTheirScaledPlaces) {
    const PressCase cases[] = {
        {"AnimationButtonStopsTheAnimation", [](TForm1&) {}, [](const TForm1& f) -> const QWidget* { return f.BitBtn1; }, Centre,
         [](const TForm1& f) { EXPECT_FALSE(f.Animating()); }},
        {"CheckBoxTurnsTheTraceOn", [](TForm1&) {}, [](const TForm1& f) -> const QWidget* { return f.CheckBox1; }, Centre,
         [](const TForm1& f) { EXPECT_TRUE(f.TraceContinuously()); }},
        {"MarsPlacesThePoint",
         [](TForm1& f) {
             Manual(f);
             f.SpeedButton1Click();
         },
         [](const TForm1& f) -> const QWidget* { return f.Shape2; }, Centre,
         [](const TForm1& f) { EXPECT_EQ(f.Trace().HandMarks().size(), 1u); }},
        // A press right of the handle: one page step (2) up from 1.
        {"TrackBarTakesAPageStep", Manual, [](const TForm1& f) -> const QWidget* { return f.TrackBar1; },
         [](const QWidget*) { return QPoint(140, 10); }, [](const TForm1& f) { EXPECT_EQ(f.StepDays(), 3); }},
        {"NextPointButtonSteps", Manual, [](const TForm1& f) -> const QWidget* { return f.SpeedButton1; }, Centre,
         [](const TForm1& f) { EXPECT_EQ(f.Day(), 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();  // a fresh window for each
        Turn(true);
        SetRoom({1362, 933});
        ASSERT_DOUBLE_EQ(form->Zone()->areaScale(), 1.5);
        c.before(*form);
        const QWidget* w = c.control(*form);
        PressInZone(w->mapTo(form->ClientArea(), c.at(w)));
        c.check(*form);
    }
}

// The keys go where they go at scale 1: Tab round the controls in their
// order, the window's keys with the focus on a control.
TEST_F(ZoneTest, KeysWorkAsAtScaleOne) {
    const auto tabOrder = [this] {
        form->BitBtn1->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> seen;
        for (int i = 0; i < 6; ++i) {
            seen.push_back(KeysTo());
            QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        }
        return seen;
    };
    const std::vector<QWidget*> atOwnSize = tabOrder();
    Turn(true);
    SetRoom({1900, 1244});
    EXPECT_EQ(tabOrder(), atOwnSize);
    // A press on the window's colour left of the area keeps the focus.
    form->CheckBox1->setFocus();
    const QPoint beside = form->Zone()->viewport()->mapTo(form.get(), QPoint(10, 600));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, beside);
    EXPECT_EQ(KeysTo(), form->CheckBox1);
    // A window's key with the focus on a control in the zone.
    form->BitBtn1->setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_A);
    EXPECT_TRUE(form->EarthAxesShown());
    // The track bar's own arrows.
    form->BitBtn1Click();
    form->TrackBar1->setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_Right);
    EXPECT_EQ(form->StepDays(), 2);
}

// A tick repaints the markers' and the readout's pixels, mapped through
// the scale: a small part of the zone, which holds Mars' new place.
TEST_F(ZoneTest, ATickRepaintsOnlyWhatChanged) {
    Turn(true);
    SetRoom({1816, 1244});
    PaintSpy painted;
    QWidget* viewport = form->Zone()->viewport();
    viewport->installEventFilter(&painted);
    // The first days move the markers off their places at start and
    // widen the readout: the whole area, at any scale.
    for (int day = 0; day < 3; ++day) {
        form->Timer1Timer();
        QCoreApplication::processEvents();
    }
    painted.region = QRegion();
    form->Timer1Timer();
    QCoreApplication::processEvents();
    ASSERT_FALSE(painted.region.isEmpty());
    qint64 area = 0;
    for (const QRect& r : painted.region) area += qint64(r.width()) * r.height();
    // The markers (two 9 x 9 squares and their last places) and the
    // readout, twice each way, in one rectangle (the view joins an item's
    // changes in one): a small part of the zone, not the whole.
    EXPECT_LT(area, qint64(viewport->width()) * viewport->height() / 10);
    EXPECT_TRUE(painted.region.contains(viewport->mapFrom(form.get(), InWindow(MarsCentre()))));
}

// The copy, the files' picture and the screen's pixels they take are the
// area at its own size, whatever the zone's scale.
TEST_F(ZoneTest, CopyAndPicturesAreTheAreasOwn) {
    form->CheckBox1->click();
    for (int day = 0; day < 120; ++day) form->Timer1Timer();
    const auto pictures = [this] {
        form->BitBtn2Click();
        const Scene scene = form->OutputScene();
        QImage drawn(908, 622, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&drawn);
        scene.render(p, QRect(0, 0, 908, 622));
        p.end();
        return std::vector<QImage>{form->Document().snapshot(), drawn, scene.grab(QRect(368, 0, 537, 537))};
    };
    const std::vector<QImage> atOwnSize = pictures();
    Turn(true);
    SetRoom({1362, 933});
    const std::vector<QImage> zoned = pictures();
    for (std::size_t i = 0; i < zoned.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zoned[i].size(), atOwnSize[i].size());
        EXPECT_TRUE(zoned[i] == atOwnSize[i]);
    }
    // The zone's own pictures are made at its scale again.
    EXPECT_DOUBLE_EQ(static_cast<AreaCanvas*>(form->ClientArea())->zoom(), 1.5);
}

}  // namespace
