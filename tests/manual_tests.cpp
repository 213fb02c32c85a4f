// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Manual stepping, the blink, plotting by click, "Copier" and "Effacer".
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "TImage.h"
#include "TShape.h"
#include "TraceLayer.h"
#include "orbit_model.h"
#include "window_fixture.h"

namespace {

class ManualTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        fresh = Pixels().copy(kGeoView);
        ClickWidget(form->BitBtn1);  // to manual mode
        ASSERT_FALSE(form->Timer1->isActive());
    }
    void Key(Qt::Key key) { QTest::keyClick(form->TrackBar1, key); }
    void NextPoint() { ClickWidget(form->SpeedButton1); }
    // A mark's centre pixel for an offset.
    static QPoint MarkAt(orvendel::GeoOffset o) { return {640 + o.dx, 268 + o.dy}; }

    QImage fresh;  // the geocentric view as the window started
};

// Every action of the track bar runs the handler, moved or not; at 1 the
// label turns from the window's "1 jour" into "1 jour " (trailing space).
TEST_F(ManualTest, TrackBarActionsSetTheStep) {
    const struct {
        const char* name;
        Qt::Key key;
        int days;
        const char* label;
    } cases[] = {
        {"LeftAtOneStaysAtOne", Qt::Key_Left, 1, "1 jour "},
        {"Right", Qt::Key_Right, 2, "2 jours "},
        {"PageUpIsTwo", Qt::Key_PageUp, 4, "4 jours "},
        {"End", Qt::Key_End, 30, "30 jours "},
        {"RightAtThirtyStays", Qt::Key_Right, 30, "30 jours "},
        {"Home", Qt::Key_Home, 1, "1 jour "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Key(c.key);
        EXPECT_EQ(form->StepDays(), c.days);
        EXPECT_EQ(form->TrackBar1->value(), c.days);
        EXPECT_EQ(form->Label1->text(), QString::fromUtf8(c.label));
    }
}

TEST_F(ManualTest, DragSetsTheStepAtEveryMoveAndOnRelease) {
    QSlider* t = form->TrackBar1;
    const QRect groove = t->rect();
    QTest::mousePress(t, Qt::LeftButton, {}, QPoint(8, groove.center().y()));
    for (int x = 8; x <= groove.right(); x += 10) {
        QTest::mouseMove(t, QPoint(x, groove.center().y()));
        EXPECT_EQ(form->StepDays(), t->sliderPosition());
    }
    QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(groove.right(), groove.center().y()));
    EXPECT_EQ(form->StepDays(), t->value());
    EXPECT_EQ(form->StepDays(), 30);
    EXPECT_EQ(form->Label1->text(), "30 jours ");
}

// A 30-day step moves both planets 30 days in one operation each; then
// "Animation" and one tick leave the model 31 days on. Expected pixels:
// round(cos/sin(n * 2pi/T) * R + 200), as in the model's own tests.
TEST_F(ManualTest, ThirtyDayStepThenOneTick) {
    Key(Qt::Key_End);
    NextPoint();
    EXPECT_EQ(form->OrbitModel().EarthAngle, static_cast<double>(30.0L * orvendel::EarthDayAngle));
    EXPECT_EQ(form->OrbitModel().MarsAngle, static_cast<double>(30.0L * orvendel::MarsDayAngle));
    EXPECT_EQ(form->Shape1->pos(), QPoint(287, 249));
    EXPECT_EQ(form->Shape2->pos(), QPoint(344, 241));
    EXPECT_EQ(form->Label4->text(), "Label4");  // a step does not refresh the readout
    EXPECT_EQ(RedPixels(Pixels(), kMarkArea), 0);
    ClickWidget(form->BitBtn1);
    form->Timer1Timer();
    EXPECT_EQ(form->Shape1->pos(), QPoint(286, 251));
    EXPECT_EQ(form->Shape2->pos(), QPoint(344, 242));
}

// Two steps without a click, then one click plots only the second position.
TEST_F(ManualTest, TwoStepsThenOneClickPlotsTheSecondPosition) {
    Key(Qt::Key_End);
    NextPoint();
    const orvendel::GeoOffset first = MarkerOffset();
    NextPoint();
    const orvendel::GeoOffset second = MarkerOffset();
    EXPECT_TRUE(form->Timer2->isActive());
    PressAt(MarsCentre());
    const QImage img = Pixels();
    EXPECT_EQ(img.pixelColor(MarkAt(second)), kRed);
    EXPECT_NE(img.pixelColor(MarkAt(first)), kRed);
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_EQ(form->Shape2->brushColor(), kRed);
}

// Blink: red and white every blink tick; a step while it runs does not restart it.
TEST_F(ManualTest, MarsBlinksUntilClickedInItsWhitePhase) {
    NextPoint();
    ASSERT_TRUE(form->Timer2->isActive());
    const QColor phases[] = {kWhite, kRed, kWhite};
    for (const QColor& c : phases) {
        form->Timer2Timer();
        EXPECT_EQ(form->Shape2->brushColor(), c);
    }
    EXPECT_EQ(PixelAt(MarsCentre().x(), MarsCentre().y()), kWhite);
    PressAt(MarsCentre());
    EXPECT_EQ(form->Shape2->brushColor(), kRed);
    EXPECT_EQ(PixelAt(MarsCentre().x(), MarsCentre().y()), kRed);
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_EQ(PixelAt(MarkAt(MarkerOffset()).x(), MarkAt(MarkerOffset()).y()), kRed);
}

// Any button plots, and so does the second press of a double click.
TEST_F(ManualTest, EveryPressOnMarsPlots) {
    const struct {
        const char* name;
        Qt::MouseButton button;
    } cases[] = {{"Left", Qt::LeftButton}, {"Right", Qt::RightButton}, {"Middle", Qt::MiddleButton}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NextPoint();
        PressAt(MarsCentre(), c.button);
        EXPECT_FALSE(form->Timer2->isActive());
        EXPECT_EQ(PixelAt(MarkAt(MarkerOffset()).x(), MarkAt(MarkerOffset()).y()), kRed);
    }
    int presses = 0;
    QObject::connect(form->Shape2, &TShape::mouseDown, [&] { ++presses; });
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, form->ClientArea()->mapTo(form.get(), MarsCentre()));
    EXPECT_EQ(presses, 2);
}

// In the animation a click plots the point of that moment and stops a blink;
// the animation goes on.
TEST_F(ManualTest, ClickDuringTheAnimation) {
    NextPoint();  // Mars blinking
    ClickWidget(form->BitBtn1);
    for (int i = 0; i < 5; ++i) form->Timer1Timer();
    PressAt(MarsCentre());
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_FALSE(form->Timer2->isActive());
    const orvendel::GeoOffset o = MarkerOffset();
    EXPECT_EQ(PixelAt(MarkAt(o).x(), MarkAt(o).y()), kRed);
}

// A blink left running while the animation resumes: with the trace on each
// tick turns Mars red again; with it off the ticks leave the colour alone.
TEST_F(ManualTest, BlinkLeftRunningIntoTheAnimation) {
    const struct {
        const char* name;
        bool trace;
        QColor afterBlink, afterTick;
    } cases[] = {
        {"TraceOn", true, kWhite, kRed},
        {"TraceOff", false, kWhite, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (form->Timer1->isActive()) ClickWidget(form->BitBtn1);
        NextPoint();
        ClickWidget(form->BitBtn1);  // back to the animation, still blinking
        if (form->CheckBox1->isChecked() != c.trace) QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        form->Shape2->setBrushColor(kRed);
        form->Timer2Timer();
        EXPECT_EQ(form->Shape2->brushColor(), c.afterBlink);
        form->Timer1Timer();
        EXPECT_EQ(form->Shape2->brushColor(), c.afterTick);
        EXPECT_TRUE(form->Timer2->isActive());
    }
}

// "Copier" takes the view as shown: right after start, axes, Shape6 and the
// legend and no mark; twice in a row the same; the clipboard holds the
// window's own pixels of that area; the status bar says where it went.
TEST_F(ManualTest, CopyTakesTheViewAsShown) {
    ClickWidget(form->BitBtn2);
    ASSERT_TRUE(form->Image1->hasPicture());
    EXPECT_EQ(form->statusBar()->currentMessage(), "Vue géocentrique copiée dans le presse-papiers");
    const QImage first = QGuiApplication::clipboard()->image();
    ASSERT_EQ(first.size(), QSize(537, 537));
    EXPECT_TRUE(first.convertToFormat(QImage::Format_RGB32) == fresh.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(first.pixelColor(640 - 368, 150), kBlack);  // the vertical axis
    EXPECT_EQ(first.pixelColor(380 - 368, 44), kRed);     // the legend's Mars

    ClickWidget(form->BitBtn2);
    EXPECT_TRUE(QGuiApplication::clipboard()->image() == first);

    // With marks: the clipboard equals what the window shows there.
    form->PlotGeocentricPoint(50, 0);
    form->PlotGeocentricPoint(-250, 0);
    ClickWidget(form->BitBtn2);
    const QImage withMarks = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(withMarks == Pixels().copy(kGeoView).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(withMarks.pixelColor(690 - 368, 268), kRed);
    EXPECT_EQ(withMarks.pixelColor(390 - 368, 268), kRed);
}

// A copy replaces whatever the clipboard held.
TEST_F(ManualTest, CopyReplacesTheClipboard) {
    QGuiApplication::clipboard()->setText("avant");
    ClickWidget(form->BitBtn2);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(537, 537));
}

// "Effacer" clears the marks and the snapshot; angles, mode, step, blink and
// the clipboard stay as they were.
TEST_F(ManualTest, EffacerLeavesAxesShape6AndLegend) {
    Key(Qt::Key_End);
    NextPoint();
    PressAt(MarsCentre());
    NextPoint();
    form->PlotGeocentricPoint(50, 0);
    ClickWidget(form->BitBtn2);
    const QImage clip = QGuiApplication::clipboard()->image();
    const double earth = form->OrbitModel().EarthAngle;
    ASSERT_GT(RedPixels(Pixels(), kMarkArea), 0);

    ClickWidget(form->BitBtn3);
    EXPECT_TRUE(Pixels().copy(kGeoView) == fresh);
    EXPECT_FALSE(form->Image1->hasPicture());
    EXPECT_EQ(form->OrbitModel().EarthAngle, earth);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->Timer2->isActive());
    EXPECT_EQ(form->StepDays(), 30);
    EXPECT_TRUE(QGuiApplication::clipboard()->image() == clip);

    // Plotting goes on as before.
    form->PlotGeocentricPoint(50, 0);
    EXPECT_EQ(PixelAt(690, 268), kRed);
}

}  // namespace
