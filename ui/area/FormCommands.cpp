// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The main window's wiring: which handler each control, timer and action
// runs, and the lesson the window publishes after each of them.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "HelpDialogs.h"
#include "MainActions.h"
#include "OutputCommands.h"
#include "SpansTable.h"
#include "TPaintBox.h"
#include "TImage.h"
#include "TShape.h"
#include "Unit1.h"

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
    connect(ClientArea_, &TPaintBox::paint, this, &TForm1::FormPaint);
    Image1->installEventFilter(this);
    connect(PaintBox1, &TPaintBox::paint, this, &TForm1::PaintBox1Paint);

    connect(a.StartStop, &QAction::triggered, this, &TForm1::BitBtn1Click);
    connect(a.CopyView, &QAction::triggered, this, &TForm1::BitBtn2Click);
    connect(a.ClearTrace, &QAction::triggered, this, &TForm1::BitBtn3Click);
    connect(a.NextPoint, &QAction::triggered, this, &TForm1::SpeedButton1Click);
    connect(a.EarthAxes, &QAction::triggered, this, &TForm1::SpeedButton2Click);
    connect(a.PlaceMars, &QAction::triggered, this, &TForm1::Shape2MouseDown);
    // The check box holds the state: the action clicks it as a user would.
    connect(a.Trace, &QAction::triggered, CheckBox1, &QCheckBox::click);
    connect(a.Restart, &QAction::triggered, this, &TForm1::Restart);
    connect(a.GoToDay, &QAction::triggered, this, &TForm1::AskDay);
    connect(a.NextEvent, &QAction::triggered, this, [this] { GoToEvent(1); });
    connect(a.PreviousEvent, &QAction::triggered, this, [this] { GoToEvent(-1); });
    connect(a.Quit, &QAction::triggered, this, &QWidget::close);
    connect(a.SpeedGroup, &QActionGroup::triggered, this, [this](QAction* s) { SetSpeed(s->data().toInt()); });
    connect(a.Faster, &QAction::triggered, this, [this] { SetSpeed(SpeedIndex_ + 1); });
    connect(a.Slower, &QAction::triggered, this, [this] { SetSpeed(SpeedIndex_ - 1); });
    connect(a.NormalSpeed, &QAction::triggered, this, [this] { SetSpeed(kNormalSpeed); });
    // The views the user turns on and off: the lesson says which are on.
    for (auto [view, flag] : ViewToggles()) connect(view, &QAction::toggled, this, [this] { Publish(); });
    connect(a.SavePicture, &QAction::triggered, Outputs_, &OutputCommands::askSavePicture);
    connect(a.Print, &QAction::triggered, Outputs_, &OutputCommands::print);
    connect(a.PrintPreview, &QAction::triggered, Outputs_, &OutputCommands::preview);
    connect(a.ExportPdf, &QAction::triggered, Outputs_, &OutputCommands::askExportWorksheet);
    connect(a.ExportPoints, &QAction::triggered, Outputs_, &OutputCommands::askExportPoints);
    connect(a.Guide, &QAction::triggered, this, [this] { OpenGuide(this, Guide_, SpansHelpHtml()); });
    connect(a.About, &QAction::triggered, this, [this] { OpenAbout(this, About_); });
}

std::vector<std::pair<QAction*, Lesson::View>> TForm1::ViewToggles() const {
    const MainActions& a = *Actions_;
    return {{a.LineOfSight, Lesson::View::LineOfSight},   {a.LongitudePlot, Lesson::View::LongitudePlot},
            {a.NumberPoints, Lesson::View::NumberedPoints}, {a.RealSky, Lesson::View::RealSky},
            {a.SunFromEarth, Lesson::View::SunFromEarth}, {a.MarsNow, Lesson::View::MarsNow},
            {a.GeoAxesNames, Lesson::View::GeoAxesNames}, {a.Epicycle, Lesson::View::Epicycle},
            {a.Tycho, Lesson::View::Tycho},               {a.Predict, Lesson::View::Predictions}};
}

void TForm1::Publish(Lesson::Pace pace) {
    const MainActions& a = *Actions_;
    a.NextPoint->setEnabled(SpeedButton1->isEnabled());
    a.Trace->setEnabled(CheckBox1->isEnabled());
    a.Trace->setChecked(CheckBox1->isChecked());
    a.EarthAxes->setChecked(EarthAxesShown);
    a.Speeds[static_cast<std::size_t>(SpeedIndex_)]->setChecked(true);
    a.Faster->setEnabled(SpeedIndex_ + 1 < static_cast<int>(std::size(kSpeedIntervalsMs)));
    a.Slower->setEnabled(SpeedIndex_ > 0);
    Lesson::Views views;
    views.setFlag(Lesson::View::EarthAxes, EarthAxesShown);
    for (auto [view, flag] : ViewToggles()) views.setFlag(flag, view->isChecked());
    Lesson_->publish({Animating(), Timer2->isActive(), Shape1->pos(), Shape2->pos(), SpeedIndex_, views, DecimalSeparator_},
                     pace);
}
