// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A long seeded storm of user input on the offscreen window, with the
// program's invariants checked after every action. Built with the address
// and undefined-behaviour sanitizers in CI. The storm edits the lesson and
// takes the edits back, saves it and opens it again: the marks on screen
// stay those the lesson's record re-creates.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>

#include "AreaGeometry.h"
#include "MainActions.h"
#include "ProjectionPaint.h"
#include "ProjectionWindow.h"
#include "SessionCommands.h"
#include "TImage.h"
#include "AreaScene.h"
#include "TraceLayer.h"
#include "TShape.h"
#include "readout.h"
#include "window_fixture.h"

namespace {

constexpr int kActions = 20000;

class Storm : public WindowTest {
protected:
    // A point somewhere in the client area: half the time inside one of the
    // controls that react, half the time anywhere.
    QPoint AnyPoint() {
        QWidget* targets[] = {form->Shape2,   form->BitBtn1,   form->BitBtn2,       form->BitBtn3,
                              form->CheckBox1, form->TrackBar1, form->SpeedButton1, form->SpeedButton2,
                              form->Image1,   form->PaintBox1, form->GroupBox1};
        if (rng() % 2 == 0) {
            QWidget* w = targets[rng() % std::size(targets)];
            const QPoint local(static_cast<int>(rng() % static_cast<unsigned>(std::max(1, w->width()))),
                               static_cast<int>(rng() % static_cast<unsigned>(std::max(1, w->height()))));
            return w->mapTo(form->ClientArea(), local);
        }
        return {static_cast<int>(rng() % 908), static_cast<int>(rng() % 622)};
    }
    Qt::MouseButton AnyButton() {
        const Qt::MouseButton b[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        return b[rng() % std::size(b)];
    }
    // Window coordinates of a client point, kept inside the window: a point
    // scrolled out of view is pressed at the window's edge instead.
    QPoint InWindow(QPoint client) const {
        const QPoint p = form->ClientArea()->mapTo(form.get(), client);
        return {std::clamp(p.x(), 0, form->width() - 1), std::clamp(p.y(), 0, form->height() - 1)};
    }

    void OneAction() {
        QWindow* w = form->windowHandle();
        switch (rng() % 13) {
        case 0: QTest::mousePress(w, AnyButton(), {}, InWindow(AnyPoint())); break;
        case 1: QTest::mouseRelease(w, AnyButton(), {}, InWindow(AnyPoint())); break;
        case 2: {
            const QPoint p = InWindow(AnyPoint());
            const Qt::MouseButton b = AnyButton();
            QTest::mousePress(w, b, {}, p);
            QTest::mouseRelease(w, b, {}, p);
            break;
        }
        case 3: QTest::mouseDClick(w, AnyButton(), {}, InWindow(AnyPoint())); break;
        case 4: {
            const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Space,  Qt::Key_Return,
                                    Qt::Key_Enter, Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,
                                    Qt::Key_Down,  Qt::Key_Home,   Qt::Key_End,    Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Escape, Qt::Key_A};
            QTest::keyClick(w, keys[rng() % std::size(keys)]);
            break;
        }
        case 5: {  // a drag across the track bar
            const QPoint start = form->TrackBar1->mapTo(form->ClientArea(), QPoint(static_cast<int>(rng() % 150), 10));
            QTest::mousePress(w, Qt::LeftButton, {}, InWindow(start));
            for (int i = 0, n = static_cast<int>(rng() % 6); i < n; ++i)
                QTest::mouseMove(w, InWindow(start + QPoint(static_cast<int>(rng() % 200) - 100, 0)));
            QTest::mouseRelease(w, Qt::LeftButton, {}, InWindow(start + QPoint(static_cast<int>(rng() % 200) - 100, 0)));
            break;
        }
        case 6:
            if (rng() % 8 == 0) form->resize(100 + static_cast<int>(rng() % 1300), 100 + static_cast<int>(rng() % 900));
            else QTest::mouseMove(w, InWindow(AnyPoint()));
            break;
        case 7:
        case 8:
            if (form->Timer1->isActive()) {
                form->Timer1Timer();
                lastOffset = MarkerOffset();
            }
            break;
        case 9:
            if (form->Timer2->isActive()) form->Timer2Timer();
            break;
        case 10: {  // an edit, or one taken back or done again
            const QKeyCombination keys[] = {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Z,
                                            QKeyCombination(Qt::Key_Delete), QKeyCombination(Qt::Key_M),
                                            Qt::CTRL | Qt::Key_R, QKeyCombination(Qt::Key_N)};
            const QKeyCombination k = keys[rng() % std::size(keys)];
            const int index = form->Document().history().index();
            QTest::keyClick(w, k.key(), k.keyboardModifiers());
            undone += form->Document().history().index() < index;
            lastOffset = form->Document().readout();
            break;
        }
        case 11:  // now and then, the lesson saved and opened again
            if (rng() % 64 == 0) SaveAndOpen();
            break;
        case 12:  // the projection opened, closed, pressed, enlarged, framed, resized
            Projection();
            break;
        }
        if (rng() % 32 == 0) QCoreApplication::processEvents();  // repaints, layout
    }

    void Projection() {
        ProjectionWindow* p = form->Projection();
        if (!p || !p->isVisible()) {
            if (rng() % 16 == 0) form->Actions().Projection->trigger();
            return;
        }
        p->setClock([this] { return projectionTime += 100; });  // its header due at every tick
        QWindow* pw = p->windowHandle();
        const QPoint at(static_cast<int>(rng() % static_cast<unsigned>(p->width())),
                        static_cast<int>(rng() % static_cast<unsigned>(p->height())));
        switch (rng() % 8) {
        case 0: form->Actions().Projection->trigger(); break;  // closed
        case 1: p->FrameLoop->trigger(); break;
        case 2: p->WholeView->trigger(); break;
        case 3: {
            QWheelEvent wheel(at, p->mapToGlobal(at), {}, QPoint(0, rng() % 2 ? 120 : -120), Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(p, &wheel);
            break;
        }
        case 4: p->resize(300 + static_cast<int>(rng() % 500), 200 + static_cast<int>(rng() % 600)); break;
        default: {  // a press, often on Mars
            const std::vector<MarsTarget> targets = MarsTargets(p->layout(), form->Document());
            const QPoint on = rng() % 2 ? targets[0].centre.toPoint() : at;
            QTest::mouseClick(pw, AnyButton(), {}, on);
            lastOffset = form->Document().readout();
            break;
        }
        }
    }

    // The projection's kept picture is the one its routine draws from the lesson.
    void CheckProjection() {
        ProjectionWindow* p = form->Projection();
        if (!p || !p->isVisible()) return;
        QCoreApplication::processEvents();
        QImage drawn(p->size(), QImage::Format_RGB32);
        QPainter painter(&drawn);
        PaintProjection(painter, p->layout(), form->Document());
        painter.end();
        // What the screen holds, as the repaints asked for left it.
        const QImage shown = p->screen()->grabWindow(p->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(shown == drawn);
        ++projected;
    }

    void SaveAndOpen() {
        const orvendel::TraceRecord trace = form->Trace();
        const std::int64_t day = form->Day();
        const bool animating = form->Animating();
        ASSERT_TRUE(form->Sessions().save(dir.filePath("storm.orvendel")));
        ASSERT_TRUE(form->Sessions().open(dir.filePath("storm.orvendel")));
        ASSERT_TRUE(form->Trace() == trace);
        ASSERT_EQ(form->Day(), day);
        ASSERT_EQ(form->Animating(), animating);
        ++reopened;
    }

    // The canvas holds the marks the record re-creates, no more, no fewer.
    void CheckMarks() {
        const QImage& shown = form->Layers().marks();
        QImage expected(shown.size(), shown.format());
        expected.setDevicePixelRatio(shown.devicePixelRatio());
        expected.fill(Qt::transparent);
        form->Trace().Replay([&](const orvendel::TraceMark& m) {
            const QPoint at = area::GeoMarkInView(m.offset.dx, m.offset.dy);
            TraceLayer::PlotCross(expected, at.x(), at.y());
            return true;
        });
        ASSERT_TRUE(shown == expected);
    }

    void CheckInvariants(int action) {
        SCOPED_TRACE(action);
        // The step follows the track bar from its first report on.
        if (form->Label1->text() == "1 jour")
            ASSERT_EQ(form->StepDays(), 1);
        else
            ASSERT_EQ(form->StepDays(), form->TrackBar1->sliderPosition());
        ASSERT_EQ(form->Label1->text() == "1 jour" || form->Label1->text() ==
                      QString::fromStdString(orvendel::StepLabelText(form->StepDays())), true);
        // The four mode controls are on the row of Timer1's state.
        const bool animating = form->Timer1->isActive();
        ASSERT_EQ(form->CheckBox1->isEnabled(), animating);
        ASSERT_EQ(form->GroupBox1->isEnabled(), !animating);
        ASSERT_EQ(form->SpeedButton1->isEnabledTo(form->GroupBox1), !animating);
        // The markers stand where the model places them, once it has moved.
        if (form->OrbitModel().EarthAngle != 0.0) {
            const auto e = form->OrbitModel().EarthMarker();
            const auto m = form->OrbitModel().MarsMarker();
            ASSERT_EQ(form->Shape1->pos(), QPoint(e.Left, e.Top));
            ASSERT_EQ(form->Shape2->pos(), QPoint(m.Left, m.Top));
        } else if (form->Shape1->pos() != QPoint(300, 200)) {  // not moved yet, or back on day 0
            ASSERT_EQ(form->Shape1->pos(), QPoint(296, 296));
            ASSERT_EQ(form->Shape2->pos(), QPoint(328, 192));
        } else {
            ASSERT_EQ(form->Shape2->pos(), QPoint(350, 200));
        }
        // The readout is the distance of the last ticked or plotted offset.
        if (lastOffset)
            ASSERT_EQ(form->Label4->text().toStdString(),
                      orvendel::DistanceText(*lastOffset, form->DecimalSeparator()));
        else
            ASSERT_EQ(form->Label4->text(), "Label4");
        // The axes box shows exactly while its flag is on.
        ASSERT_EQ(form->PaintBox1->isVisibleTo(form->ClientArea()), form->EarthAxesShown());
        // Annuler is there exactly while an edit can be taken back.
        ASSERT_EQ(form->Actions().Undo->isEnabled(), form->Document().canUndo());
        if (action % 500 == 0) {
            CheckMarks();
            CheckProjection();
        }
    }

    std::mt19937 rng{Seed()};
    std::optional<orvendel::GeoOffset> lastOffset;
    QTemporaryDir dir;
    int reopened = 0;
    int projected = 0;  // checks of the projection's picture
    std::int64_t projectionTime = 0;
    int undone = 0;  // edits taken back

    static unsigned Seed() {
        const char* s = std::getenv("ORVENDEL_STORM_SEED");
        return s ? static_cast<unsigned>(std::strtoul(s, nullptr, 10)) : 20261215u;
    }
};

TEST_F(Storm, InvariantsHoldUnderAnySequenceOfInput) {
    // After the window's own handler: a press on Mars plotted this offset.
    QObject::connect(form->Shape2, &TShape::mouseDown, [this] { lastOffset = MarkerOffset(); });
    // A right press on a scroll bar opens its menu, with an event loop of its
    // own; a user would pick from it or dismiss it, here it is dismissed.
    QTimer dismissPopups;
    QObject::connect(&dismissPopups, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    dismissPopups.start(0);
    form->activateWindow();
    for (int i = 0; i < kActions; ++i) {
        OneAction();
        CheckInvariants(i);
        if (HasFatalFailure()) return;
    }
    CheckMarks();
    std::printf("storm: %d actions tried, seed %u, %d days simulated, %d edits taken back, %d sessions reopened, the projection checked %d times\n",
                kActions, Seed(), static_cast<int>(form->OrbitModel().EarthAngle / orvendel::EarthDayAngle + 0.5),
                undone, reopened, projected);
}

}  // namespace
