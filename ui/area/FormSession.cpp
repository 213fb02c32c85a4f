// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The lesson kept and given back: what an edit changes, put back whole by
// Annuler and Rétablir; the lesson as a session file holds it, and a
// session read put in its place; the question before closing on points
// not saved.
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QSlider>
#include <QTimer>

#include "AreaGeometry.h"
#include "MainActions.h"
#include "SessionCommands.h"
#include "TImage.h"
#include "TShape.h"
#include "TraceLayer.h"
#include "Unit1.h"
#include "readout.h"

namespace {

const QColor kRed(255, 0, 0);

}  // namespace

LessonState TForm1::CurrentState() const {
    return {OrbitModel, Day, Trace, Shape1->pos(), Shape2->pos(), Timer2->isActive(), Shape2->brushColor(), Readout_,
            Image1->picture(), Predictions};
}

// The marks are pixels only: they are cleared and drawn again from the
// record, as the ticks held while the window was unseen are, with one
// repaint at the end.
void TForm1::RestoreState(const LessonState& s) {
    OrbitModel = s.model;
    Day = s.day;
    Trace = s.trace;
    Predictions = s.predictions;
    Shape1->move(s.earthMarker);
    Shape2->move(s.marsMarker);
    UpdateEarthAxesBox();
    if (!s.marsWaiting)
        Timer2->stop();
    else if (!Timer2->isActive())
        Timer2->start();
    Shape2->setBrushColor(s.marsColour);
    // No distance shown yet (the lesson as it starts, or a session of it):
    // the readout gives the markers' as they stand, never "Label4", the
    // caption the window starts with until its first tick.
    if (s.readout) {
        ShowDistance(*s.readout);
    } else {
        Readout_.reset();
        SetCaption(Label4, orvendel::DistanceText(MarkerOffset(), DecimalSeparator_));
    }
    if (s.snapshot.isNull())
        Image1->clearPicture();
    else
        Image1->setPicture(s.snapshot);
    TraceLayer1->clear();
    Trace.Replay([this](const orvendel::TraceMark& m) {
        const QPoint at = area::GeoMarkInView(m.offset.dx, m.offset.dy);
        TraceLayer1->plotCross(at.x(), at.y(), TraceLayer::Paint::Later);
        return true;
    });
    TraceLayer1->update();
    Publish(Lesson::Pace::Now);
}

void TForm1::ConnectHistory() {
    const MainActions& a = *Actions_;
    QUndoStack& stack = History_->stack();
    connect(a.Undo, &QAction::triggered, &stack, &QUndoStack::undo);
    connect(a.Redo, &QAction::triggered, &stack, &QUndoStack::redo);
    connect(&stack, &QUndoStack::canUndoChanged, a.Undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, a.Redo, &QAction::setEnabled);
    // The entries say what they would take back: "Annuler : placer le point".
    for (auto [action, changed] : {std::pair{a.Undo, &QUndoStack::undoTextChanged}, std::pair{a.Redo, &QUndoStack::redoTextChanged}}) {
        const QString plain = action->text();
        connect(&stack, changed, action, [action, plain](const QString& what) {
            action->setText(what.isEmpty() ? plain : tr("%1 : %2").arg(plain, what));
        });
    }
    connect(a.SaveSession, &QAction::triggered, Sessions_, &SessionCommands::askSave);
    connect(a.OpenSession, &QAction::triggered, Sessions_, &SessionCommands::askOpen);
}

Session TForm1::CurrentSession() const {
    Session s;
    s.trace = Trace;
    s.model = OrbitModel;
    s.day = Day;
    s.earthMarker = Shape1->pos();
    s.marsMarker = Shape2->pos();
    s.animating = Animating();
    s.continuousTrace = TraceContinuously;
    s.stopAtStations = Actions_->StopAtStations->isChecked();
    s.speed = SpeedIndex_;
    s.step = StepDays;
    s.views = Lesson_->shown().views;
    s.marsWaiting = Timer2->isActive();
    s.readout = Readout_;
    s.predictions = Predictions;
    return s;
}

// The mode and the axes box through their own handlers, which keep the
// controls in step; the step through the track bar's, when it changes.
void TForm1::ApplySession(const Session& s) {
    const MainActions& a = *Actions_;
    if (Animating() != s.animating) BitBtn1Click();
    CheckBox1->setChecked(s.continuousTrace);
    TraceContinuously = s.continuousTrace;
    a.StopAtStations->setChecked(s.stopAtStations);
    if (s.step != StepDays) {
        TrackBar1->setSliderPosition(s.step);
        TrackBar1Change();
    }
    if (EarthAxesShown != s.views.testFlag(Lesson::View::EarthAxes)) SpeedButton2Click();
    for (auto [action, view] : ViewToggles()) action->setChecked(s.views.testFlag(view));
    SetSpeed(s.speed);
    RestoreState({s.model, s.day, s.trace, s.earthMarker, s.marsMarker, s.marsWaiting, kRed, s.readout, QImage(),
                  s.predictions});
    History_->reset();
}

bool TForm1::PointsUnsaved() const { return !History_->stack().isClean() && !Trace.HandMarks().empty(); }

void TForm1::closeEvent(QCloseEvent* event) {
    if (Sessions_->mayDiscard())
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}
