// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The main window's wiring: which handler each control, timer and action
// runs; and the mode, the controls and the actions as the lesson sets them.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "HelpDialogs.h"
#include "MainActions.h"
#include "OutputCommands.h"
#include "RecoveryFile.h"
#include "ProjectionFrames.h"
#include "SpansTable.h"
#include "TPaintBox.h"
#include "TImage.h"
#include "TShape.h"
#include "Unit1.h"
#include "UnseenHold.h"
#include "readout.h"

// Every handler and command, in one place. A button and a press on Mars
// trigger their action; the action runs the handler.
void TForm1::ConnectCommands() {
    const MainActions& a = *Actions_;
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(BitBtn1, &QPushButton::clicked, a.StartStop, &QAction::trigger);
    connect(BitBtn2, &QPushButton::clicked, a.CopyView, &QAction::trigger);
    connect(BitBtn3, &QPushButton::clicked, a.ClearTrace, &QAction::trigger);
    connect(SpeedButton1, &QToolButton::clicked, a.NextPoint, &QAction::trigger);
    connect(SpeedButton2, &QToolButton::clicked, a.EarthAxes, &QAction::trigger);
    connect(Shape2, &TShape::mouseDown, a.PlaceMars, &QAction::trigger);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    // Every action the track bar reports, whether or not it moved, and the
    // release at the end of a drag.
    connect(TrackBar1, &QSlider::actionTriggered, this, &TForm1::TrackBar1Change);
    connect(TrackBar1, &QSlider::sliderReleased, this, &TForm1::TrackBar1Change);
    Image1->installEventFilter(this);

    connect(a.StartStop, &QAction::triggered, this, &TForm1::BitBtn1Click);
    connect(a.CopyView, &QAction::triggered, this, &TForm1::BitBtn2Click);
    connect(a.ClearTrace, &QAction::triggered, this, &TForm1::BitBtn3Click);
    connect(a.NextPoint, &QAction::triggered, this, &TForm1::SpeedButton1Click);
    connect(a.EarthAxes, &QAction::triggered, this, &TForm1::SpeedButton2Click);
    connect(a.PlaceMars, &QAction::triggered, this, &TForm1::Shape2MouseDown);
    // The check box holds the state: the action clicks it as a user would.
    connect(a.Trace, &QAction::triggered, CheckBox1, &QCheckBox::click);
    connect(a.StopAtStations, &QAction::toggled, Lesson_, &Lesson::setStopAtStations);
    connect(a.Restart, &QAction::triggered, this, &TForm1::Restart);
    connect(a.GoToDay, &QAction::triggered, this, &TForm1::AskDay);
    connect(a.OrbitsGroup, &QActionGroup::triggered, this, &TForm1::AskOrbits);
    connect(a.NextEvent, &QAction::triggered, this, [this] { GoToEvent(1); });
    connect(a.PreviousEvent, &QAction::triggered, this, [this] { GoToEvent(-1); });
    connect(a.Quit, &QAction::triggered, this, &QWidget::close);
    connect(a.SpeedGroup, &QActionGroup::triggered, this, [this](QAction* s) { SetSpeed(s->data().toInt()); });
    connect(a.Faster, &QAction::triggered, this, [this] { SetSpeed(SpeedIndex() + 1); });
    connect(a.Slower, &QAction::triggered, this, [this] { SetSpeed(SpeedIndex() - 1); });
    connect(a.NormalSpeed, &QAction::triggered, this, [this] { SetSpeed(kNormalSpeed); });
    // The views the user turns on and off: the lesson says which are on.
    for (auto [view, flag] : ViewToggles())
        connect(view, &QAction::toggled, this, [this, flag = flag](bool on) { Lesson_->setView(flag, on); });
    connect(a.SavePicture, &QAction::triggered, Outputs_, [this] { Outputs_->askSavePicture(PictureArea::GeoView); });
    connect(a.SaveAreaPicture, &QAction::triggered, Outputs_, [this] { Outputs_->askSavePicture(PictureArea::WholeArea); });
    connect(a.SavePlotPicture, &QAction::triggered, Outputs_, [this] { Outputs_->askSavePicture(PictureArea::LongitudePlot); });
    connect(a.Print, &QAction::triggered, Outputs_, &OutputCommands::print);
    connect(a.PrintPreview, &QAction::triggered, Outputs_, &OutputCommands::preview);
    connect(a.ExportPdf, &QAction::triggered, Outputs_, &OutputCommands::askExportWorksheet);
    connect(a.ExportPoints, &QAction::triggered, Outputs_, &OutputCommands::askExportPoints);
#ifdef ORVENDEL_NO_ANIMATION
    // A build without the encoders offers no export it cannot write.
    a.ExportAnimation->setEnabled(false);
    a.ExportAnimation->setVisible(false);
#else
    // The two views as the projection draws them, with the views that are
    // on now, from a copy of the lesson taken when the export starts.
    connect(a.ExportAnimation, &QAction::triggered, Outputs_, [this] {
        Outputs_->askExportAnimation(DefaultAnimationChoice(Lesson_->day(), Lesson_->stepDays(), Lesson_->dateOf(0)), [this](const AnimationChoice& c) {
            return FramePainter(ProjectionFrames(*Lesson_, c.fromDay, c.trace == TraceForming::PointByPoint ? c.pointStep : 0));
        });
    });
#endif
    connect(a.Guide, &QAction::triggered, this, [this] { OpenGuide(this, Guide_, RecoveryFile::DefaultFolder(), SpansHelpHtml()); });
    connect(a.About, &QAction::triggered, this, [this] { OpenAbout(this, About_); });
}

std::vector<std::pair<QAction*, Lesson::View>> TForm1::ViewToggles() const {
    const MainActions& a = *Actions_;
    return {{a.LineOfSight, Lesson::View::LineOfSight},   {a.LongitudePlot, Lesson::View::LongitudePlot},
            {a.SightFan, Lesson::View::SightFan},
            {a.NumberPoints, Lesson::View::NumberedPoints}, {a.RealSky, Lesson::View::RealSky},
            {a.SunFromEarth, Lesson::View::SunFromEarth}, {a.MarsNow, Lesson::View::MarsNow},
            {a.GeoAxesNames, Lesson::View::GeoAxesNames}, {a.Epicycle, Lesson::View::Epicycle},
            {a.Tycho, Lesson::View::Tycho},               {a.Predict, Lesson::View::Predictions},
            {a.WindowSizedArea, Lesson::View::WindowSizedArea}};
}

// The animation's timer runs at the lesson's speed while it animates, held
// while the window cannot be seen; the controls of the mode it is not in
// are off, as "Animation" sets them.
void TForm1::FollowSettings() {
    const Lesson& l = *Lesson_;
    const MainActions& a = *Actions_;
    const int interval = kSpeedIntervalsMs[l.speed()];
    // A new interval restarts a running timer: set only when it changes.
    if (Timer1->interval() != interval) Timer1->setInterval(interval);
    const bool animating = l.animating();
    if (!animating) {
        Timer1->stop();
        Unseen_->cancel();
    } else if (!Timer1->isActive() && !Unseen_->holding()) {
        Timer1->start();
    }
    CheckBox1->setEnabled(animating);
    SpeedButton1->setEnabled(!animating);
    GroupBox1->setEnabled(!animating);
    CheckBox1->setChecked(l.continuousTrace());
    if (TrackBar1->sliderPosition() != l.stepDays()) {
        TrackBar1->setSliderPosition(l.stepDays());
        SetCaption(Label1, orvendel::StepLabelText(l.stepDays()));
    }
    a.NextPoint->setEnabled(!animating);
    a.Trace->setEnabled(animating);
    a.Trace->setChecked(l.continuousTrace());
    a.StopAtStations->setChecked(l.stopsAtStations());
    a.EarthAxes->setChecked(l.shows(Lesson::View::EarthAxes));
    a.Speeds[static_cast<std::size_t>(l.speed())]->setChecked(true);
    a.Faster->setEnabled(l.speed() + 1 < static_cast<int>(std::size(kSpeedIntervalsMs)));
    a.Slower->setEnabled(l.speed() > 0);
    for (auto [view, flag] : ViewToggles()) view->setChecked(l.shows(flag));
}
