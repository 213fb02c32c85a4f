// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The geocentric axes, marks, the Earth-centred axes box, the animation
// tick, the continuous trace and the mode switch.
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "TShape.h"
#include "MainActions.h"
#include "UnseenHold.h"
#include "readout.h"
#include "window_fixture.h"

namespace {

QString Readout(const char* number) { return QString::fromUtf8(number) + " millions de km"; }

// Pixels of the axes: 2 px wide, so the vertical axis at x = 640 covers
// columns 639 and 640, the horizontal one at y = 268 rows 267 and 268.
TEST_F(WindowTest, AxesAreDrawnBlackTwoPixelsWide) {
    const struct {
        const char* name;
        QPoint at;
        QColor colour;
    } cases[] = {
        {"VerticalLeftColumn", {639, 150}, kBlack},
        {"VerticalRightColumn", {640, 150}, kBlack},
        {"LeftOfVertical", {637, 150}, QColor()},
        {"VerticalBottom", {640, 466}, kBlack},
        {"HorizontalUpperRow", {500, 267}, kBlack},
        {"HorizontalLowerRow", {500, 268}, kBlack},
        {"HorizontalLeftEnd", {441, 268}, kBlack},
        {"UpArrowLeftCorner", {633, 79}, kBlack},
        {"UpArrowRightCorner", {647, 79}, kBlack},
        {"InsideUpArrow", {640, 76}, kBlack},  // the axis runs on up through it
        {"RightArrowUpperCorner", {829, 261}, kBlack},
        {"RightArrowLowerCorner", {829, 275}, kBlack},
        {"InsideRightArrow", {832, 264}, QColor()},
    };
    const QImage img = Pixels();
    const QColor face = form->palette().color(QPalette::Window);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(img.pixelColor(c.at), c.colour.isValid() ? c.colour : face);
    }
}

// The first two ticks place Earth and Mars as the model does.
TEST_F(WindowTest, TicksMoveTheMarkers) {
    const struct {
        const char* name;
        QPoint earth;
        QPoint mars;
        const char* readout;
    } cases[] = {
        {"FirstTick", {300, 202}, {350, 201}, "76.89"},   // offset (50, -1)
        {"SecondTick", {300, 203}, {350, 203}, "76.88"},  // offset (50, 0)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->Timer1Timer();
        EXPECT_EQ(form->Shape1->pos(), c.earth);
        EXPECT_EQ(form->Shape2->pos(), c.mars);
        EXPECT_EQ(form->Label4->text(), Readout(c.readout));
    }
    // Trace off: the ticks drew nothing.
    EXPECT_EQ(RedPixels(Pixels(), kMarkArea), 0);
}

// With the trace on, a tick plots one mark: a plus sign centred on
// (640 + dx, 268 + dy). Offset (50, 0) after two ticks: centred on (690, 268).
TEST_F(WindowTest, ContinuousTraceDrawsOneMarkPerTick) {
    form->Timer1Timer();
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(form->TraceContinuously());
    form->Timer1Timer();
    const QImage img = Pixels();
    EXPECT_EQ(form->Label4->text(), Readout("76.88"));
    // Horizontal arm (pen 2 px: rows 267 and 268), vertical arm (columns 689 and 690).
    for (QPoint p : {QPoint(688, 268), QPoint(691, 267), QPoint(690, 266), QPoint(689, 269), QPoint(690, 268)})
        EXPECT_EQ(img.pixelColor(p), kRed) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(695, 268), QPoint(690, 273), QPoint(686, 264)})
        EXPECT_NE(img.pixelColor(p), kRed) << p.x() << "," << p.y();
    const int oneMark = RedPixels(img, kMarkArea);
    EXPECT_GT(oneMark, 0);
    EXPECT_EQ(RedPixels(img, QRect(684, 262, 13, 13)), oneMark);  // nothing elsewhere
    EXPECT_EQ(form->Shape2->brushColor(), kRed);

    // Same offset again draws the same pixels.
    form->PlotGeocentricPoint(50, 0);
    EXPECT_EQ(RedPixels(Pixels(), kMarkArea), oneMark);

    // Turned off, the marks stay and no more come.
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_FALSE(form->TraceContinuously());
    for (int i = 0; i < 30; ++i) form->Timer1Timer();
    EXPECT_EQ(RedPixels(Pixels(), kMarkArea), oneMark);
}

// The mode switch and its table: Timer1, CheckBox1, GroupBox1, SpeedButton1.
TEST_F(WindowTest, AnimationButtonFlipsBetweenTheTwoModes) {
    const struct {
        const char* name;
        bool timer, checkBox, group, nextPoint;
    } rows[] = {
        {"Start", true, true, false, false},
        {"OneClick", false, false, true, true},
        {"TwoClicks", true, true, false, false},
        {"ThreeClicks", false, false, true, true},
    };
    bool first = true;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        if (!first) ClickWidget(form->BitBtn1);
        first = false;
        EXPECT_EQ(form->Timer1->isActive(), r.timer);
        EXPECT_EQ(form->CheckBox1->isEnabled(), r.checkBox);
        EXPECT_EQ(form->GroupBox1->isEnabled(), r.group);
        EXPECT_EQ(form->SpeedButton1->isEnabledTo(form->GroupBox1), r.nextPoint);
        EXPECT_EQ(form->SpeedButton1->isEnabled(), r.nextPoint);
    }
}

TEST_F(WindowTest, SwitchKeepsAnglesTraceAndCheckMark) {
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    form->Timer1Timer();
    const double earth = form->OrbitModel().EarthAngle;
    ClickWidget(form->BitBtn1);
    ClickWidget(form->BitBtn1);
    EXPECT_EQ(form->OrbitModel().EarthAngle, earth);
    EXPECT_TRUE(form->TraceContinuously());
    EXPECT_TRUE(form->CheckBox1->isChecked());
}

// The box's axes cross at the centre of Earth's marker and follow it.
TEST_F(WindowTest, EarthAxesBoxShowsFollowsAndHides) {
    form->Timer1Timer();
    ClickWidget(form->SpeedButton2);
    ASSERT_TRUE(form->EarthAxesShown());
    EXPECT_TRUE(form->PaintBox1->isVisible());
    EXPECT_EQ(form->PaintBox1->pos(), QPoint(232, 142));  // Earth (300, 202) - (68, 60)
    for (int day = 2; day <= 40; ++day) {
        form->Timer1Timer();
        EXPECT_EQ(form->PaintBox1->pos(), form->Shape1->pos() - QPoint(68, 60));
    }
    // Its axes: vertical at x = Earth.Left + 4, horizontal at y = Earth.Top + 4,
    // black 1 px; away from the marker and the orbits.
    const QPoint centre = form->Shape1->pos() + QPoint(4, 4);
    const QImage img = Pixels();
    EXPECT_EQ(img.pixelColor(centre + QPoint(0, -40)), kBlack);
    EXPECT_EQ(img.pixelColor(centre + QPoint(40, 0)), kBlack);
    EXPECT_EQ(img.pixelColor(centre + QPoint(0, 40)), kBlack);

    ClickWidget(form->SpeedButton2);
    EXPECT_FALSE(form->EarthAxesShown());
    EXPECT_FALSE(form->PaintBox1->isVisible());
    const QPoint hiddenAt = form->PaintBox1->pos();
    form->Timer1Timer();
    form->BitBtn1Click();
    form->SpeedButton1Click();
    EXPECT_FALSE(form->PaintBox1->isVisible());
    EXPECT_EQ(form->PaintBox1->pos(), hiddenAt);
}

// The box is a drawing and takes no presses: Mars under it can be clicked.
TEST_F(WindowTest, PressOnMarsUnderTheAxesBoxReachesMars) {
    form->Timer1Timer();  // Earth (300, 202), Mars (350, 201): the box covers Mars
    ClickWidget(form->SpeedButton2);
    form->BitBtn1Click();
    form->SpeedButton1Click();  // Mars blinks
    ASSERT_TRUE(form->PaintBox1->geometry().contains(form->Shape2->geometry()));
    PressAt(MarsCentre());
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_GT(RedPixels(Pixels(), kMarkArea), 0);
}

// The marks live in their own layer: resizes, scrolling and repaints keep them.
TEST_F(WindowTest, MarksSurviveResizeAndRepaint) {
    form->PlotGeocentricPoint(50, 0);
    form->PlotGeocentricPoint(-132, 176);
    const int marks = RedPixels(Pixels(), kMarkArea);
    ASSERT_GT(marks, 0);
    form->resize(300, 200);  // smaller than the controls: scroll bars
    QCoreApplication::processEvents();
    form->resize(1200, 900);
    form->ClientArea()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->ClientArea()->pos(), QPoint(0, 0));
    EXPECT_EQ(RedPixels(Pixels(), kMarkArea), marks);
}

TEST_F(WindowTest, ScrollBarsAppearWhenTheWindowIsSmall) {
    form->resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->ClientArea()->size(), QSize(908, 622));  // controls keep their places
    auto* area = form->findChild<QAbstractScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
}

// The readout is sized once for the widest reading: through a whole cycle
// of the distance (76.88 to about 380 million km, four digits at most) it
// keeps its size, holds its whole text, and asks its parent for no layout.
// A reading in scientific notation, far past the model's distances, makes
// it fit that longer text.
TEST_F(WindowTest, ReadoutHoldsEveryReadingWithoutNewLayout) {
    struct LayoutRequests : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            count += e->type() == QEvent::LayoutRequest;
            return false;
        }
    } requests;
    const auto holdsText = [this] {
        return form->Label4->fontMetrics().horizontalAdvance(form->Label4->text()) <= form->Label4->width();
    };
    form->Timer1Timer();
    const QSize size = form->Label4->size();
    QCoreApplication::sendPostedEvents();  // the first reading's own layout
    form->ClientArea()->installEventFilter(&requests);
    for (int day = 2; day <= 780; ++day) {
        form->Timer1Timer();
        ASSERT_EQ(form->Label4->size(), size) << "day " << day;
        ASSERT_TRUE(holdsText()) << form->Label4->text().toStdString();
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(requests.count, 0);
    form->PlotGeocentricPoint(1'000'000'000, 0);
    EXPECT_EQ(form->Label4->text(), Readout("1.538E+9"));
    EXPECT_TRUE(holdsText());
}

// While the window cannot be seen, the animation holds its timer; seen
// again, it runs the ticks that passed at once, marks and all, after the
// frame that shows it again, and goes on: the same window as one that
// ticked all along. Stopped while unseen or before that, it runs nothing.
TEST_F(WindowTest, UnseenWindowHoldsItsTimerThenRunsTheDaysThatPassed) {
    auto ticking = std::make_unique<TForm1>();
    ticking->Timer1->blockSignals(true);
    ticking->Timer2->blockSignals(true);
    ticking->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ticking.get()));
    QCoreApplication::processEvents();  // what waited for the first frame
    std::int64_t now = 0;
    form->Unseen().setClock([&now] { return now; });
    for (TForm1* f : {form.get(), ticking.get()}) {
        QTest::mouseClick(f->CheckBox1, Qt::LeftButton);  // the continuous trace
        f->Timer1Timer();
    }
    form->Unseen().setSeen(false);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->Animating());
    now += 250 * 20 + 7;  // 250 ticks of 20 ms and part of one
    for (int i = 0; i < 250; ++i) ticking->Timer1Timer();
    form->Unseen().setSeen(true);
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Day(), 1);  // the frame first
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Day(), 251);
    EXPECT_EQ(form->Day(), ticking->Day());
    EXPECT_EQ(form->Shape1->pos(), ticking->Shape1->pos());
    EXPECT_EQ(form->Shape2->pos(), ticking->Shape2->pos());
    EXPECT_EQ(form->Label4->text(), ticking->Label4->text());
    EXPECT_EQ(form->Trace().Marks().size(), ticking->Trace().Marks().size());
    EXPECT_EQ(form->Trace().Marks().back().day, ticking->Trace().Marks().back().day);
    EXPECT_EQ(form->ClientArea()->grab(kGeoView).toImage(), ticking->ClientArea()->grab(kGeoView).toImage());

    form->Unseen().setSeen(false);
    form->BitBtn1Click();  // stopped meanwhile
    EXPECT_FALSE(form->Animating());
    now += 1000;
    form->Unseen().setSeen(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Day(), 251);
    EXPECT_FALSE(form->Timer1->isActive());

    // Seen, then stopped before the held days ran: none run.
    form->BitBtn1Click();
    form->Unseen().setSeen(false);
    now += 1000;
    form->Unseen().setSeen(true);
    form->BitBtn1Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Day(), 251);
    EXPECT_FALSE(form->Animating());
}

// The hold follows every window that shows the lesson: the animation holds
// only while none of them can be seen. The projection full screen on the
// one screen covers the main window, and the class watches it.
TEST_F(WindowTest, HoldsOnlyWhileNoWindowOfTheLessonCanBeSeen) {
    const MainActions& a = form->Actions();
    const struct {
        const char* name;
        QAction* beside;  // a window shown beside the main one, or none
        bool minimise;    // the main window minimised, else hidden
        bool holds;
    } cases[] = {
        {"MainHidden", nullptr, false, true},
        {"MainMinimised", nullptr, true, true},
        {"CoveredByOurOwnProjection", a.Projection, false, false},
        {"PlotSeen", a.LongitudePlot, true, false},
        {"RealSkySeen", a.RealSky, false, false},
        {"OtherPlanetsSeen", a.OtherPlanets, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->showNormal();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(form->Timer1->isActive());
        if (c.beside) {
            c.beside->setChecked(true);
            QCoreApplication::processEvents();
        }
        if (c.minimise)
            form->showMinimized();
        else
            form->hide();
        QCoreApplication::processEvents();
        EXPECT_EQ(form->Unseen().holding(), c.holds);
        EXPECT_EQ(form->Timer1->isActive(), !c.holds);
        if (!c.beside) continue;
        // Closed in turn: nothing shows the lesson any longer.
        c.beside->setChecked(false);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->Unseen().holding());
    }
    form->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_FALSE(form->Unseen().holding());
    EXPECT_TRUE(form->Timer1->isActive());
}

// The readout's separator follows the locale, and a change of locale while
// the program runs applies from the next readout.
TEST_F(WindowTest, DecimalSeparatorFollowsTheLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(form.get(), &change);
    form->Timer1Timer();
    EXPECT_EQ(form->Label4->text(), Readout("76,89"));
    QLocale::setDefault(QLocale::c());
    QCoreApplication::sendEvent(form.get(), &change);
    form->Timer1Timer();
    EXPECT_EQ(form->Label4->text(), Readout("76.88"));
    QLocale::setDefault(saved);
}

}  // namespace
