// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The window as it starts: controls, texts, states, the picture it shows,
// stacking of controls and the disabled group.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "TImage.h"
#include "TShape.h"
#include "window_fixture.h"

namespace {

// The layout table of the window: name, class, geometry, caption, enabled
// and visible as the window starts. Positions and sizes are in client
// pixels; auto-sized labels are checked for position only (their size
// follows the font).
struct ControlCase {
    const char* name;
    const char* className;
    QRect geometry;  // empty size: position only
    const char* text;
    bool enabled;
    bool visible;
};

TEST_F(WindowTest, ControlsStartAsTheLayoutTableSays) {
    const ControlCase cases[] = {
        {"Shape5", "TShape", {54, 55, 301, 298}, "", true, true},
        {"Shape4", "TShape", {100, 104, 205, 201}, "", true, true},
        {"Shape1", "TShape", {296, 296, 9, 9}, "", true, true},
        {"Shape2", "TShape", {328, 192, 9, 9}, "", true, true},
        {"Shape3", "TShape", {192, 198, 17, 17}, "", true, true},
        {"SpeedButton2", "QToolButton", {112, 16, 169, 25}, "Tracé du référentiel géocentrique", true, true},
        {"PaintBox1", "TPaintBox", {128, 144, 145, 129}, "", true, false},
        {"Label3", "QLabel", {120, 448, 0, 0}, "Distance terre-Mars =", true, true},
        {"Label4", "QLabel", {224, 448, 0, 0}, "Label4", true, true},
        {"Shape6", "TShape", {636, 263, 9, 9}, "", true, true},
        {"Label5", "QLabel", {112, 400, 217, 25}, "Référentiel héliocentrique", true, true},
        {"Label6", "QLabel", {488, 560, 297, 29}, "Référentiel géocentrique", true, true},
        {"Shape7", "TShape", {376, 16, 9, 9}, "", true, true},
        {"Shape8", "TShape", {376, 40, 9, 9}, "", true, true},
        {"Shape9", "TShape", {372, 64, 17, 17}, "", true, true},
        {"Label7", "QLabel", {392, 13, 0, 0}, "Terre", true, true},
        {"Label8", "QLabel", {392, 38, 0, 0}, "Mars", true, true},
        {"Label9", "QLabel", {392, 66, 0, 0}, "Soleil", true, true},
        {"Image1", "TImage", {368, 0, 537, 537}, "", true, true},
        {"GroupBox1", "QGroupBox", {24, 512, 345, 105},
         "Paramètre du tracé manuel sur le référentiel géocentrique", false, true},
        {"Label2", "QLabel", {8, 24, 0, 0}, "Ecart entre 2 pointés successifs", true, true},
        {"Label1", "QLabel", {72, 72, 0, 0}, "1 jour", true, true},
        {"SpeedButton1", "QToolButton", {168, 40, 161, 22}, "Point suivant", false, true},
        {"TrackBar1", "QSlider", {8, 40, 150, 33}, "", true, true},
        {"BitBtn1", "QPushButton", {16, 16, 75, 25}, "Animation", true, true},
        {"CheckBox1", "QCheckBox", {520, 600, 121, 17}, "Tracé en continu", true, true},
        {"BitBtn2", "QPushButton", {680, 592, 75, 25}, "Copier", true, true},
        {"BitBtn3", "QPushButton", {776, 592, 75, 25}, "Effacer", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = form->ClientArea()->findChild<QWidget*>(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->inherits(c.className)) << w->metaObject()->className();  // a caption is a label that the canvas paints
        QPoint at = c.geometry.topLeft();
        if (w == form->Label4)  // never over the end of its caption, whatever the font
            at.setX(std::max(at.x(), form->Label3->geometry().right() + 1));
        EXPECT_EQ(w->pos(), at);
        if (!c.geometry.size().isEmpty()) {
            EXPECT_EQ(w->size(), c.geometry.size());
        }
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        // Own flag: a control inside the disabled group keeps its own value.
        EXPECT_EQ(!w->testAttribute(Qt::WA_ForceDisabled), c.enabled);
        EXPECT_EQ(w->isVisibleTo(form->ClientArea()), c.visible);
    }
}

TEST_F(WindowTest, WindowTimersAndStateAtStart) {
    // "Orvendel" on screen, "Orvendel*" once the lesson has work not saved.
    EXPECT_EQ(form->windowTitle(), "Orvendel[*]");
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(form->ClientArea()->size(), QSize(908, 622));
    // The whole area shows, between the menus and the status bar.
    EXPECT_EQ(form->centralWidget()->size(), QSize(908, 622));
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 20);
    EXPECT_EQ(form->Timer1->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_EQ(form->Timer2->interval(), 100);
    EXPECT_EQ(form->StepDays(), 1);
    EXPECT_FALSE(form->TraceContinuously());
    EXPECT_FALSE(form->EarthAxesShown());
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->OrbitModel().EarthAngle, 0.0);
    EXPECT_EQ(form->OrbitModel().MarsAngle, 0.0);
    const QSlider* t = form->TrackBar1;
    EXPECT_EQ(t->minimum(), 1);
    EXPECT_EQ(t->maximum(), 30);
    EXPECT_EQ(t->value(), 1);
    EXPECT_EQ(t->singleStep(), 1);
    EXPECT_EQ(t->pageStep(), 2);
    EXPECT_EQ(t->orientation(), Qt::Horizontal);
    EXPECT_EQ(t->tickPosition(), QSlider::TicksBelow);
    EXPECT_FALSE(form->Image1->hasPicture());
}

// Pixels of the fresh window. Circles fill the largest centred square of
// their control: Shape5 (54, 55, 301 x 298) is 298 across from (55, 55),
// Shape4 (100, 104, 205 x 201) 201 across from (102, 104).
TEST_F(WindowTest, FreshWindowShowsItsShapesWhereTheLayoutPutsThem) {
    const QColor pale(255, 255, 128);
    const QColor yellow(255, 255, 0);
    const QColor face = form->palette().color(QPalette::Window);
    const struct {
        const char* name;
        QPoint at;
        QColor colour;
    } cases[] = {
        {"MarsOrbitLeft", {55, 55 + 149}, kBlack},
        {"MarsOrbitTop", {55 + 149, 55}, kBlack},
        {"MarsOrbitRight", {55 + 297, 55 + 149}, kBlack},
        {"MarsOrbitBottom", {55 + 149, 55 + 297}, kBlack},
        {"OutsideMarsOrbit", {54, 55 + 149}, face},
        {"EarthOrbitLeft", {102, 104 + 100}, kBlack},
        {"EarthOrbitTop", {102 + 100, 104}, kBlack},
        {"EarthOrbitRight", {102 + 200, 104 + 100}, kBlack},
        {"InsideEarthOrbit", {103, 104 + 100}, face},
        {"EarthMarkerCentre", {300, 300}, kLightBlue},
        {"EarthMarkerOutline", {296, 300}, kBlack},
        {"MarsMarkerCentre", {332, 196}, kRed},
        {"MarsMarkerOutline", {336, 196}, kBlack},
        {"SunCentre", {200, 206}, yellow},
        {"LegendEarth", {380, 20}, kLightBlue},
        {"LegendMars", {380, 44}, kRed},
        {"LegendSun", {380, 72}, pale},
        {"EarthAtGeocentricOrigin", {640, 267}, kLightBlue},
        {"Background", {5, 5}, face},
    };
    const QImage img = Pixels();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(img.pixelColor(c.at), c.colour);
    }
}

// The scalable icon, drawn at 64 px on its 64 unit grid: transparent round
// the orbits, the Sun at the centre, Earth and Mars where the drawing puts them.
TEST_F(WindowTest, ProgramIconIsTheScalableDrawing) {
    const QIcon icon = TForm1::ProgramIcon();
    for (int size : {16, 48, 64}) EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
    const QImage img = icon.pixmap(64, 64).toImage();
    const struct {
        const char* name;
        QPoint at;
        QColor colour;
    } cases[] = {
        {"Sun", {32, 32}, QColor(255, 255, 0)},
        {"Earth", {46, 24}, kLightBlue},
        {"Mars", {56, 19}, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(img.pixelColor(c.at).rgb(), c.colour.rgb());
    }
    for (QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
        EXPECT_EQ(qAlpha(img.pixel(corner)), 0);
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(WindowTest, CentresOnTheDesktop) {
    form->CentreOnDesktop();
    const QRect desktop = form->screen()->virtualGeometry();
    const QRect frame = form->frameGeometry();
    EXPECT_EQ(frame.x(), desktop.x() + std::max(0, (desktop.width() - frame.width()) / 2));
    EXPECT_EQ(frame.y(), desktop.y() + std::max(0, (desktop.height() - frame.height()) / 2));
}

// A press on the legend's Mars dot lands on Image1, which lies above it, and
// nothing happens: no mark, no readout, the blink untouched.
TEST_F(WindowTest, PressOnLegendReachesImageAndDoesNothing) {
    const QRect view(368, 0, 537, 537);
    const QImage before = Pixels().copy(view);
    EXPECT_EQ(form->ClientArea()->childAt(380, 44), form->Image1);
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) PressAt({380, 44}, b);
    EXPECT_TRUE(Pixels().copy(view) == before);
    EXPECT_EQ(form->Label4->text(), "Label4");
}

// While the group is disabled neither the track bar nor "Point suivant"
// reacts to the mouse or the keyboard.
TEST_F(WindowTest, DisabledGroupTakesNoInput) {
    ClickWidget(form->SpeedButton1);
    PressAt(form->TrackBar1->mapTo(form->ClientArea(), QPoint(140, 10)));
    QTest::keyClick(form->TrackBar1, Qt::Key_End);
    EXPECT_EQ(form->OrbitModel().EarthAngle, 0.0);
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_EQ(form->TrackBar1->value(), 1);
    EXPECT_EQ(form->Label1->text(), "1 jour");
}

// Focus starts on "Animation"; Space and Enter click it.
TEST_F(WindowTest, FocusStartsOnAnimationAndKeysClickIt) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtn1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(form->Timer1->isActive());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(form->Timer1->isActive());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_FALSE(form->Timer1->isActive());
}

// In manual mode Tab goes Animation, the track bar, Copier, Effacer (the
// check box is disabled there); the speed buttons never take focus.
TEST_F(WindowTest, TabOrder) {
    form->BitBtn1Click();  // manual mode: the group takes input
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->BitBtn1->setFocus();
    const QWidget* expected[] = {form->TrackBar1, form->BitBtn2, form->BitBtn3, form->BitBtn1};
    for (const QWidget* w : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
    }
    EXPECT_EQ(form->SpeedButton1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form->SpeedButton2->focusPolicy(), Qt::NoFocus);
}

}  // namespace
