// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The frame around the area: the menus and their keys, which trigger the
// same actions as the buttons; the speeds; restarting; the status bar; the
// names a screen reader gives; the placement on a small screen.
#include <QAccessible>
#include <utility>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QSlider>
#include <QTextBrowser>
#include <QTimer>
#include <QScreen>
#include <QTest>
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>
#include <functional>
#include <limits>

#include "Announcer.h"
#include "FrameStatus.h"
#include "LongitudePlot.h"
#include "PlanetsWindow.h"
#include "RealSkyWindow.h"
#include "StatusField.h"
#include "MainActions.h"
#include "AreaGeometry.h"
#include "AreaScene.h"
#include "Lesson.h"
#include "TImage.h"
#include "TraceLayer.h"
#include "readout.h"
#include "window_fixture.h"

namespace {

class FrameTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(form.get(), key, mods); }
    const MainActions& A() const { return form->Actions(); }
    QString Status(StatusField* (FrameStatus::*field)() const) const { return (form->Status().*field)()->text(); }
    QString Day() const { return Status(&FrameStatus::dayField); }
    QString Mode() const { return Status(&FrameStatus::modeField); }
    QString Hint() const { return Status(&FrameStatus::hintField); }
    QString Speed() const { return Status(&FrameStatus::speedField); }
};

// Every menu entry: its menu, text (with its mnemonic) and key.
TEST_F(FrameTest, MenusHoldEveryCommandWithItsKey) {
    const struct {
        const char* menu;
        QAction* action;
        const char* text;
        QKeySequence key;
    } cases[] = {
        {"&Fichier", A().Quit, "&Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"É&dition", A().CopyView, "&Copier la vue", QKeySequence(QKeySequence::Copy)},
        {"É&dition", A().ClearTrace, "&Effacer le tracé", QKeySequence(Qt::Key_Delete)},
        {"A&nimation", A().StartStop, "&Lancer / arrêter", QKeySequence(Qt::Key_F5)},
        {"A&nimation", A().NextPoint, "&Point suivant", QKeySequence(Qt::Key_N)},
        {"A&nimation", A().PlaceMars, "Placer &Mars", QKeySequence(Qt::Key_M)},
        {"A&nimation", A().Trace, "&Tracé en continu", QKeySequence(Qt::Key_T)},
        {"A&nimation", A().Restart, "&Recommencer", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"&Vitesse", A().Faster, "Plus &vite", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"&Vitesse", A().Slower, "Moins vi&te", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"&Vitesse", A().NormalSpeed, "Vitesse &normale", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"Affi&chage", A().EarthAxes, "Référentiel &géocentrique", QKeySequence(Qt::Key_A)},
        {"&Aide", A().Guide, "&Mode d'emploi", QKeySequence(Qt::Key_F1)},
        {"&Aide", A().About, "À &propos d'Orvendel", QKeySequence()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.action->shortcut(), c.key);
        bool inMenu = false;
        for (QMenu* m : form->menuBar()->findChildren<QMenu*>())
            if (m->title() == QString::fromUtf8(c.menu) && m->actions().contains(c.action)) inMenu = true;
        EXPECT_TRUE(inMenu) << "not in " << c.menu;
    }
    QStringList speeds;
    for (QAction* s : A().Speeds) speeds << s->text();
    EXPECT_EQ(speeds, QStringList({"×¼", "×½", "×1", "×2", "×4"}));
    EXPECT_TRUE(A().SpeedGroup->isExclusive());
}

// Each key does what its button does, through the same action.
TEST_F(FrameTest, KeysDriveTheWindow) {
    EXPECT_EQ(Mode(), "Animation");
    Key(Qt::Key_T);  // the check box, as a click on it
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_TRUE(form->TraceContinuously());
    form->Timer1Timer();
    EXPECT_GT(RedPixels(Pixels(), kMarkArea), 0);
    Key(Qt::Key_A);
    EXPECT_TRUE(form->EarthAxesShown());
    EXPECT_TRUE(form->PaintBox1->isVisible());
    EXPECT_TRUE(A().EarthAxes->isChecked());
    Key(Qt::Key_N);  // "Point suivant" is off while animating
    EXPECT_EQ(form->Day(), 1);

    Key(Qt::Key_F5);
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->GroupBox1->isEnabled());
    EXPECT_EQ(Mode(), "Mode manuel");
    Key(Qt::Key_T);  // the check box is off in manual mode, so is its key
    EXPECT_TRUE(form->CheckBox1->isChecked());

    QTest::keyClick(form->TrackBar1, Qt::Key_End);  // 30 days
    Key(Qt::Key_N);
    EXPECT_EQ(form->Day(), 31);
    EXPECT_TRUE(form->Timer2->isActive());
    EXPECT_EQ(Hint(), "Clic sur Mars (M) : le point et la distance du jour 31");
    const QImage before = Pixels();
    Key(Qt::Key_M);
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_EQ(Hint(), "");
    const orvendel::GeoOffset o = MarkerOffset();
    EXPECT_EQ(PixelAt(640 + o.dx, 268 + o.dy), kRed);
    EXPECT_NE(before.pixelColor(640 + o.dx, 268 + o.dy), kRed);
    EXPECT_EQ(form->Label4->text().toStdString(), orvendel::DistanceText(o, form->DecimalSeparator()));

    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(form->Image1->hasPicture());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(537, 537));
    Key(Qt::Key_Delete);
    EXPECT_FALSE(form->Image1->hasPicture());
    EXPECT_EQ(RedPixels(Pixels(), kMarkArea), 0);

    Key(Qt::Key_A);
    EXPECT_FALSE(form->EarthAxesShown());
    EXPECT_FALSE(A().EarthAxes->isChecked());
    Key(Qt::Key_F5);
    EXPECT_TRUE(form->Timer1->isActive());
}

// A button and its menu entry are one action: either way the state and the
// entry's check mark and enabled state agree.
TEST_F(FrameTest, ButtonsAndMenuEntriesAgree) {
    ClickWidget(form->SpeedButton2);
    EXPECT_TRUE(form->EarthAxesShown());
    EXPECT_TRUE(A().EarthAxes->isChecked());
    A().EarthAxes->trigger();
    EXPECT_FALSE(form->EarthAxesShown());
    EXPECT_FALSE(form->PaintBox1->isVisible());

    ClickWidget(form->CheckBox1);
    EXPECT_TRUE(A().Trace->isChecked());
    A().Trace->trigger();
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_FALSE(form->TraceContinuously());

    // Animating: "Point suivant" is off, button and entry alike.
    EXPECT_FALSE(A().NextPoint->isEnabled());
    EXPECT_TRUE(A().Trace->isEnabled());
    A().StartStop->trigger();
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(A().NextPoint->isEnabled());
    EXPECT_FALSE(A().Trace->isEnabled());
    ClickWidget(form->BitBtn1);
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_FALSE(A().NextPoint->isEnabled());

    // Mars takes presses at any time, so its key too.
    ClickWidget(form->BitBtn1);
    A().NextPoint->trigger();
    EXPECT_TRUE(form->Timer2->isActive());
    PressAt(MarsCentre());
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_TRUE(A().PlaceMars->isEnabled());
}

// Each speed changes the tick's interval only: one day a tick at every speed.
TEST_F(FrameTest, SpeedsChangeTheTickInterval) {
    const struct {
        const char* name;
        Qt::Key key;
        int interval;  // ms: 20 ms is the normal pace, halved or doubled a step
        const char* shown;
    } cases[] = {
        {"Faster", Qt::Key_Plus, 10, "Vitesse ×2"},   {"FasterAgain", Qt::Key_Plus, 5, "Vitesse ×4"},
        {"AtTheTop", Qt::Key_Plus, 5, "Vitesse ×4"},  {"Normal", Qt::Key_0, 20, "Vitesse ×1"},
        {"Slower", Qt::Key_Minus, 40, "Vitesse ×½"},  {"SlowerAgain", Qt::Key_Minus, 80, "Vitesse ×¼"},
        {"AtTheBottom", Qt::Key_Minus, 80, "Vitesse ×¼"}, {"Equal", Qt::Key_Equal, 40, "Vitesse ×½"},
    };
    EXPECT_EQ(Speed(), "Vitesse ×1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Key(c.key, Qt::ControlModifier);
        EXPECT_EQ(form->Timer1->interval(), c.interval);
        EXPECT_TRUE(form->Timer1->isActive());
        EXPECT_EQ(Speed(), QString::fromUtf8(c.shown));
        EXPECT_TRUE(A().Speeds[static_cast<std::size_t>(form->SpeedIndex())]->isChecked());
        const std::int64_t day = form->Day();
        form->Timer1Timer();
        EXPECT_EQ(form->Day(), day + 1);
    }
    A().Speeds[4]->trigger();
    EXPECT_EQ(form->Timer1->interval(), 5);
    // The speed is kept across a pause.
    ClickWidget(form->BitBtn1);
    ClickWidget(form->BitBtn1);
    EXPECT_EQ(form->Timer1->interval(), 5);
}

// Day 0 again, everything of the run cleared; mode, speed and step kept.
TEST_F(FrameTest, RestartGoesBackToDayZero) {
    ClickWidget(form->CheckBox1);
    for (int i = 0; i < 100; ++i) form->Timer1Timer();
    form->BitBtn2Click();
    ClickWidget(form->BitBtn1);  // manual
    QTest::keyClick(form->TrackBar1, Qt::Key_End);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    Key(Qt::Key_N);  // blinking
    ASSERT_TRUE(form->Timer2->isActive());

    Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(form->Day(), 0);
    EXPECT_EQ(form->OrbitModel().EarthAngle, 0.0);
    EXPECT_EQ(form->OrbitModel().MarsAngle, 0.0);
    // The model's day-0 places: both on the line through the Sun's centre.
    EXPECT_EQ(form->Shape1->pos(), QPoint(300, 200));
    EXPECT_EQ(form->Shape2->pos(), QPoint(350, 200));
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_EQ(form->Shape2->brushColor(), kRed);
    EXPECT_EQ(RedPixels(Pixels(), kMarkArea), 0);
    EXPECT_FALSE(form->Image1->hasPicture());
    EXPECT_EQ(form->Label4->text().toStdString(), orvendel::DistanceText({50, 0}, form->DecimalSeparator()));
    EXPECT_EQ(Day(), "Jour 0");
    EXPECT_EQ(Hint(), "");
    // Kept: manual mode, ×2, 30 days a step, the continuous trace's box.
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 10);
    EXPECT_EQ(form->StepDays(), 30);
    EXPECT_TRUE(form->CheckBox1->isChecked());
    Key(Qt::Key_N);
    EXPECT_EQ(form->Day(), 30);
}

// The day counts every day run, by tick or by step, far past 32 bits.
TEST_F(FrameTest, StatusBarShowsTheDay) {
    EXPECT_EQ(Day(), "Jour 0");
    for (int i = 0; i < 3; ++i) form->Timer1Timer();
    EXPECT_EQ(Day(), "Jour 3");
    ClickWidget(form->BitBtn1);
    QTest::keyClick(form->TrackBar1, Qt::Key_End);
    ClickWidget(form->SpeedButton1);
    EXPECT_EQ(Day(), "Jour 33");
    LessonData far = form->Document().data();
    far.course.day = std::numeric_limits<std::int32_t>::max();
    form->Document().replace(far);
    ClickWidget(form->SpeedButton1);
    EXPECT_EQ(Day(), "Jour 2147483677");
    EXPECT_TRUE(form->statusBar()->isVisible());
}

// What a screen reader says of each control, shape and view.
TEST_F(FrameTest, EverythingHasAFrenchAccessibleName) {
    const struct {
        QWidget* widget;
        const char* name;
    } cases[] = {
        {form->BitBtn1, "Animation"},
        {form->SpeedButton1, "Point suivant"},
        {form->SpeedButton2, "Tracé du référentiel géocentrique"},
        {form->CheckBox1, "Tracé en continu"},
        {form->BitBtn2, "Copier"},
        {form->BitBtn3, "Effacer"},
        {form->TrackBar1, "Écart entre 2 pointés successifs"},
        {form->GroupBox1, "Paramètre du tracé manuel sur le référentiel géocentrique"},
        {form->Shape1, "Terre"},
        {form->Shape2, "Mars"},
        {form->Shape3, "Soleil"},
        {form->PaintBox1, "Axes liés à la Terre"},
        {form->TraceLayer1, "Vue géocentrique"},
        {form->ClientArea(), "Vues héliocentrique et géocentrique"},
        {form->Label4, "Distance Terre-Mars : Label4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.widget);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_FALSE(a->text(QAccessible::Description).isEmpty());
    }
    // The buttons' tool tips give their keys.
    const struct {
        QWidget* widget;
        const char* key;
    } tips[] = {{form->BitBtn1, "(F5)"},     {form->SpeedButton1, "(N)"},     {form->SpeedButton2, "(A)"},
                {form->CheckBox1, "(T)"},    {form->BitBtn2, "(Ctrl+C)"},     {form->BitBtn3, "(Suppr)"}};
    for (const auto& t : tips) EXPECT_TRUE(t.widget->toolTip().endsWith(QString::fromUtf8(t.key))) << t.key;
}

// While the animation runs, the readout and the day are announced a few
// times a second, not at every tick; a step is announced at once. A label
// with an accessible name of its own announces nothing when its text
// changes; each new name is one announcement, so the names are counted.
TEST_F(FrameTest, ValuesAreAnnouncedAFewTimesASecond) {
    std::int64_t now = 0;
    form->Notifier().setClock([&now] { return now; });
    // Away from the opposition, where the distance changes every day or so.
    for (int i = 0; i < 390; ++i) {
        now += 20;
        form->Timer1Timer();
    }
    StatusField* day = form->Status().dayField();
    int readoutNames = 0, dayNames = 0;
    QString lastReadout = form->Label4->accessibleName(), lastDay = day->accessibleName();
    for (int tick = 0; tick < 100; ++tick) {  // 2 s at 20 ms a tick
        now += 20;
        form->Timer1Timer();
        readoutNames += std::exchange(lastReadout, form->Label4->accessibleName()) != lastReadout;
        dayNames += std::exchange(lastDay, day->accessibleName()) != lastDay;
    }
    EXPECT_GE(dayNames, 4);
    EXPECT_LE(dayNames, 6);  // every 400 ms
    EXPECT_GE(readoutNames, 3);  // when its value changed since the last time
    EXPECT_LE(readoutNames, dayNames);
    EXPECT_TRUE(form->Label4->accessibleName().startsWith("Distance Terre-Mars : "));
    ClickWidget(form->BitBtn1);
    ClickWidget(form->SpeedButton1);  // no time passes: still announced
    EXPECT_EQ(day->accessibleName(), FrameStatus::dayText(form->Day()));
    EXPECT_EQ(form->Label4->accessibleName(), "Distance Terre-Mars : " + form->Label4->text());
}

// While the animation runs, the status bar's figures are kept up to date at
// every tick and painted every 100 ms; when it stops, and at every step,
// they are painted at once.
TEST_F(FrameTest, StatusFiguresArePaintedTenTimesASecondWhileAnimating) {
    std::int64_t now = 0;
    form->Status().setClock([&now] { return now; });
    const FrameStatus& status = form->Status();
    const StatusField* figures[] = {status.dayField(), status.motionField(), status.nextEventField()};
    int painted = 0;
    QString shown = status.dayField()->shownText();
    for (int tick = 0; tick < 100; ++tick) {  // 2 s at 20 ms a tick
        now += 20;
        form->Timer1Timer();
        EXPECT_EQ(status.dayField()->text(), FrameStatus::dayText(form->Day()));
        painted += std::exchange(shown, status.dayField()->shownText()) != shown;
    }
    EXPECT_EQ(painted, 20);  // 2 s at one paint every 100 ms
    EXPECT_NE(status.dayField()->shownText(), status.dayField()->text());  // the last tick waits
    ClickWidget(form->BitBtn1);  // stops: no time passes
    for (const StatusField* f : figures) EXPECT_EQ(f->shownText(), f->text());
    EXPECT_EQ(status.dayField()->shownText(), "Jour 100");
    ClickWidget(form->SpeedButton1);
    EXPECT_EQ(status.dayField()->shownText(), "Jour 101");
    // A second of animation, then a jump by hand to day 800, 40 ms later:
    // the next event is that of day 800 at once, not the one of a tick before.
    ClickWidget(form->BitBtn1);
    for (int tick = 0; tick < 50; ++tick) {
        now += 20;
        form->Timer1Timer();
    }
    now += 40;
    form->GoToDay(800);
    for (const StatusField* f : figures) EXPECT_EQ(f->shownText(), f->text());
    EXPECT_EQ(status.nextEventField()->shownText(), FrameStatus::nextEventText(800));
    EXPECT_EQ(status.motionField()->shownText(), FrameStatus::motionText(800));
}

// A new text repaints a field only as far as its old words and its new ones
// reach: nothing of the old words is left on the screen, whether the new
// ones are shorter, longer, or cut short by the field's end.
TEST(StatusFieldTest, ANewTextLeavesNothingOfTheOldBehind) {
    const QString wide(90, QLatin1Char('M'));  // far wider than the field
    const struct {
        const char* name;
        QString before, after;
    } cases[] = {
        {"shorter", QStringLiteral("prochaine station dans 120 jours"), QStringLiteral("Jour 3")},
        {"longer", QStringLiteral("Jour 3"), QStringLiteral("prochaine conjonction dans 12 jours")},
        {"cut short by the field's end", QStringLiteral("Jour 3"), wide},
        {"from cut short to short", wide, QStringLiteral("Jour 3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* field = new StatusField(QStringLiteral("Jour 99999"), &window, StatusField::Width::MayShrink);
        field->setGeometry(0, 0, 300, field->sizeHint().height());
        window.resize(300, field->height());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        field->setText(c.before);
        QCoreApplication::processEvents();
        field->setText(c.after);
        QCoreApplication::processEvents();
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        const QImage fresh = field->grab().toImage();  // painted whole
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), fresh.size())),
                  fresh.convertToFormat(QImage::Format_RGB32));
    }
}

// In a narrower window the status bar's fields drop out, least needed
// first (the hint, the speed, then the next event), and those left never
// overlap nor lose their text's width; the day, the motion and the mode
// always stay.
TEST_F(FrameTest, NarrowWindowsDropStatusFieldsInsteadOfOverlapping) {
    const FrameStatus& s = form->Status();
    form->GoToDay(700);  // the longest texts: "prochaine opposition dans 80 jours", a blink's hint
    bool dropped = false;
    for (const int width : {1200, 908, 840, 780, 720, 660, 600, 540, 480, 420}) {
        SCOPED_TRACE(width);
        form->resize(width, form->height());
        QCoreApplication::processEvents();
        std::vector<const StatusField*> shown;
        for (const StatusField* f : {s.dayField(), s.motionField(), s.nextEventField(), s.modeField(), s.speedField()})
            if (f->isVisible()) shown.push_back(f);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_GE(shown[i]->width(), shown[i]->sizeHint().width()) << shown[i]->objectName().toStdString();
            for (std::size_t j = i + 1; j < shown.size(); ++j) EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()));
            EXPECT_LE(shown[i]->geometry().right(), form->statusBar()->width());
        }
        // Least needed first: the next event only after the speed, the speed only after the hint.
        EXPECT_TRUE(s.nextEventField()->isVisible() || !s.speedField()->isVisible());
        EXPECT_TRUE(s.speedField()->isVisible() || s.hintField()->width() == 0);
        for (const StatusField* f : {s.dayField(), s.motionField(), s.modeField()}) EXPECT_TRUE(f->isVisible());
        if (width >= 908) {
            EXPECT_TRUE(s.hintField()->width() > 0 && s.speedField()->isVisible() && s.nextEventField()->isVisible());
        }
        dropped |= !s.nextEventField()->isVisible();
    }
    EXPECT_TRUE(dropped);
}

// The windows beside the main one open inside the screen and clear of the
// main window's menus (the offscreen screen, 800 pixels wide, has no room beside
// the window: they go below its menus).
TEST_F(FrameTest, CompanionWindowsOpenClearOfTheMenus) {
    const QRect menus(form->menuBar()->mapToGlobal(QPoint(0, 0)), form->menuBar()->size());
    A().LongitudePlot->trigger();
    A().RealSky->trigger();
    A().OtherPlanets->trigger();
    const QRect screen = form->screen()->availableGeometry();
    for (QWidget* w : std::initializer_list<QWidget*>{form->PlotWindow(), form->RealSky(), form->Planets()}) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->windowTitle().toStdString());
        EXPECT_FALSE(w->frameGeometry().intersects(menus));
        EXPECT_TRUE(screen.contains(w->frameGeometry().topLeft()));
    }
}

// The snapshot's picture leaves the area when it is cleared or replaced by
// no picture: the scene says the view must be drawn again, and draws what
// lies below.
TEST(SnapshotRepaint, AnEmptiedSnapshotShowsWhatLiesBelow) {
    Lesson lesson;
    AreaScene scene(lesson);
    QImage blue(area::GeoViewRect.size(), QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QPoint inView = area::GeoViewRect.topLeft() + QPoint(10, 10);
    const auto shown = [&](const QRegion& changed) {
        QImage area(908, 622, QImage::Format_RGB32);
        area.fill(Qt::white);
        QPainter p(&area);
        scene.paint(p, changed, {});
        p.end();
        return area.pixelColor(inView);
    };
    scene.follow(Lesson::Part::Replaced);
    const struct {
        const char* name;
        std::function<void()> empty;
    } cases[] = {
        {"Cleared", [&] { lesson.clearTrace(); }},
        {"No picture set", [&] { lesson.setSnapshot(QImage()); }},
    };
    for (const auto& c : cases) {
        lesson.setSnapshot(blue);
        QRegion changed = scene.follow(Lesson::Part::Snapshot);
        EXPECT_TRUE(changed.contains(inView)) << c.name;
        EXPECT_EQ(shown(changed), QColor(Qt::blue)) << c.name;
        c.empty();
        changed = scene.follow(Lesson::Parts(Lesson::Part::Snapshot) | Lesson::Part::Trace);
        EXPECT_TRUE(lesson.snapshot().isNull()) << c.name;
        EXPECT_TRUE(changed.contains(inView)) << c.name;
        EXPECT_NE(shown(changed), QColor(Qt::blue)) << c.name;
    }
}

TEST_F(FrameTest, HelpOpensTheGuideAndTheAbout) {
    Key(Qt::Key_F1);
    auto* guide = form->findChild<QDialog*>("Guide");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->windowTitle(), "Mode d'emploi d'Orvendel");
    Key(Qt::Key_F1);  // the same one, brought forward
    EXPECT_EQ(form->findChildren<QDialog*>("Guide").size(), 1);
    A().About->trigger();
    auto* about = form->findChild<QDialog*>("About");
    ASSERT_NE(about, nullptr);
    const QString text = about->findChild<QTextBrowser*>()->toPlainText();
    // The model, the licence and the data with theirs.
    for (const char* part : {ORVENDEL_VERSION, "365,25", "687", "1,5 million de km", "GPL", "Swiss Ephemeris (bibliothèque libswe, AGPL-3.0)",
                             "ERFA (liberfa, BSD-3-Clause)", "swe-basic-data (CC0-1.0)", "Astropy la fournit (BSD-3-Clause)",
                             "tzdata, domaine public"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    // The animation goes on behind them.
    EXPECT_TRUE(form->Timer1->isActive());
    guide->close();
    about->close();
}

TEST_F(FrameTest, QuitClosesTheWindow) {
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

// On a screen smaller than the window (the offscreen screen is 800 pixels
// wide), it opens maximised, at the available area's size, inside it, and
// scrolling reaches every control.
TEST_F(FrameTest, FitsASmallScreen) {
    const QRect available = form->screen()->availableGeometry();
    ASSERT_LT(available.width(), form->frameGeometry().width());
    form->PlaceOnScreen(available);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->isMaximized());
    EXPECT_TRUE(available.contains(form->frameGeometry())) << form->frameGeometry().width();
    EXPECT_EQ(form->frameGeometry().size(), available.size());
    auto* scroll = qobject_cast<QScrollArea*>(form->centralWidget());
    ASSERT_NE(scroll, nullptr);
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    for (QWidget* w : {static_cast<QWidget*>(form->BitBtn3), static_cast<QWidget*>(form->CheckBox1),
                       static_cast<QWidget*>(form->BitBtn2)}) {
        const QRect shown(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << w->objectName().toStdString();
    }
}

TEST_F(FrameTest, OpensCentredOnALargerScreen) {
    const QSize size = form->size();
    form->PlaceOnScreen(QRect(0, 0, 1920, 1080));
    EXPECT_EQ(form->size(), size);
    form->CentreOnDesktop();
    const QPoint centred = form->pos();
    form->PlaceOnScreen(QRect(0, 0, 1920, 1080));
    EXPECT_EQ(form->pos(), centred);
}

}  // namespace
