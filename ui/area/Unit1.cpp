// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>

#include "Announcer.h"
#include "AreaDescriptions.h"
#include "AreaGeometry.h"
#include "AreaCanvas.h"
#include "AreaScene.h"
#include "CaptionFit.h"
#include "CompanionWindow.h"
#include "EightMinutesWindow.h"
#include "FirstFrame.h"
#include "KeplerWindow.h"
#include "FrameStatus.h"
#include "LongitudePlot.h"
#include "MainActions.h"
#include "OutputCommands.h"
#include "PixelFont.h"
#include "ReadoutLabel.h"
#include "ProjectionWindow.h"
#include "PlanetsWindow.h"
#include "RealSkyWindow.h"
#include "SessionCommands.h"
#include "StatusField.h"
#include "TImage.h"
#include "TPaintBox.h"
#include "TShape.h"
#include "TiltWindow.h"
#include "TraceLayer.h"
#include "TraceShapes.h"
#include "UnseenHold.h"
#include "readout.h"
#include "ui_Unit1.h"

namespace {

using area::GeoViewRect;
// From the Earth marker's top-left to the axes box's, so that the box's
// axes cross at the marker's centre.
constexpr QPoint AxesBoxOffset{-68, -60};

constexpr int kTickMs = 20;
constexpr int kBlinkMs = 100;

const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

QStringList SpeedNames(const MainActions& a) {
    QStringList names;
    for (const QAction* s : a.Speeds) names << s->text();
    return names;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()), Scroll_(new QScrollArea(this)),
      ClientArea_(nullptr), Actions_(std::make_unique<MainActions>(BuildMainActions(this))),
      Lesson_(new Lesson(this)),
      Status_(new FrameStatus(statusBar(), *Lesson_, SpeedNames(*Actions_))),
      Notifier_(std::make_unique<AccessibleNotifier>()) {
    ClientArea_ = new AreaCanvas(*Lesson_);
    ui_->setupUi(ClientArea_);
    ClientArea_->setObjectName("ClientArea");
    ClientArea_->setAutoFillBackground(false);
    KeepAreaLight();
    ClientArea_->setFixedSize(ClientArea_->size());
    setWindowTitle(ClientArea_->windowTitle());
    setObjectName("Form1");

    // The controls keep their places whatever the window's size; scroll
    // bars appear when the window is smaller than they need.
    Scroll_->setFrameShape(QFrame::NoFrame);
    Scroll_->setFocusPolicy(Qt::NoFocus);  // Tab cycles through the controls only
    Scroll_->setWidget(ClientArea_);
    Scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Scroll_->setBackgroundRole(QPalette::Window);
    setCentralWidget(Scroll_);
    // The area at its full size, the menus above it and the status bar below.
    resize(ClientArea_->width(),
           ClientArea_->height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

    Shape1 = ui_->Shape1;
    Shape2 = ui_->Shape2;
    Shape3 = ui_->Shape3;
    BitBtn1 = ui_->BitBtn1;
    Shape4 = ui_->Shape4;
    Shape5 = ui_->Shape5;
    SpeedButton2 = ui_->SpeedButton2;
    PaintBox1 = ui_->PaintBox1;
    CheckBox1 = ui_->CheckBox1;
    Shape6 = ui_->Shape6;
    Label3 = ui_->Label3;
    Label4 = ui_->Label4;
    Label5 = ui_->Label5;
    Label6 = ui_->Label6;
    GroupBox1 = ui_->GroupBox1;
    Label2 = ui_->Label2;
    TrackBar1 = ui_->TrackBar1;
    Label1 = ui_->Label1;
    SpeedButton1 = ui_->SpeedButton1;
    Shape7 = ui_->Shape7;
    Shape8 = ui_->Shape8;
    Shape9 = ui_->Shape9;
    Label7 = ui_->Label7;
    Label8 = ui_->Label8;
    Label9 = ui_->Label9;
    BitBtn2 = ui_->BitBtn2;
    Image1 = ui_->Image1;
    BitBtn3 = ui_->BitBtn3;
    TraceLayer1 = ui_->TraceLayer1;
    FirstReadout_ = Label4->text();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(kTickMs);
    Unseen_ = new UnseenHold(Timer1, [this](std::int64_t ticks) { Lesson_->runDays(ticks); }, this);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setInterval(kBlinkMs);

    // The window at 11 px, the legend bold, the two titles bold at 16 and 19 px.
    ClientArea_->setFont(PixelFont(11, false));
    for (QLabel* l : {Label7, Label8, Label9}) l->setFont(PixelFont(11, true));
    Label5->setFont(PixelFont(16, true));
    Label6->setFont(PixelFont(19, true));
    // Labels other than the two titles fit themselves to their text; the
    // other captions are fitted to their controls, should the face be wider.
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label7, Label8, Label9}) l->adjustSize();
    FitCaptions(ClientArea_, {Label1, Label2, Label3, Label4, Label7, Label8, Label9});
    // The readout follows its caption; a font wider than the one the layout
    // was made for pushes it right rather than over the caption's end.
    Label4->move(std::max(Label4->x(), Label3->geometry().right() + 1), Label4->y());

    // The axes box is a drawing: presses on it go to what lies below, so
    // Mars can be clicked while the box covers it.
    PaintBox1->setAttribute(Qt::WA_TransparentForMouseEvents);

    TranslateModelWords();
    ClientArea_->setLook(LookOfArea());
    Plot_ = new CompanionWindow(Actions_->LongitudePlot, this,
                                [this](QWidget* owner) { return new LongitudePlotWindow(*Lesson_, owner); });
    RealSky_ = new CompanionWindow(Actions_->RealSky, this, [this](QWidget* owner) { return MakeRealSky(owner); },
                                   {{}, {Actions_->SavePicture, Actions_->ExportAnimation}});
    // Its own animation takes the main window's animation keys there.
    Planets_ = new CompanionWindow(Actions_->OtherPlanets, this, [](QWidget* owner) { return new PlanetsWindow(owner); },
                                   {{},
                                    {Actions_->StartStop, Actions_->Trace, Actions_->LineOfSight, Actions_->ClearTrace,
                                     Actions_->Faster, Actions_->Slower}});
    new CompanionWindow(Actions_->TiltSky, this, [this](QWidget* owner) { return new TiltWindow(Lesson_, owner); });
    new CompanionWindow(Actions_->KeplerOrbits, this, [](QWidget* owner) { return new KeplerWindow(owner); });
    new CompanionWindow(Actions_->EightMinutes, this, [](QWidget* owner) { return new EightMinutesWindow(owner); });
    // Full screen, on the second screen if there is one; Ctrl+0 there gives
    // back the whole geocentric view, not the normal speed.
    Projection_ = new CompanionWindow(
        Actions_->Projection, this,
        [this](QWidget* owner) {
            auto* projection = new ProjectionWindow(*Lesson_, ProjectionInput(), owner);
            if (Actions_->ExportAnimation->isVisible()) projection->addMenuCommand(Actions_->ExportAnimation);
            return projection;
        },
        {[](QWidget* w) { static_cast<ProjectionWindow*>(w)->showOn(); }, {Actions_->NormalSpeed}});
    // Any of them seen, the animation runs on: the projection may cover the main window.
    for (CompanionWindow* c : {Plot_, RealSky_, Planets_, Projection_})
        connect(c, &CompanionWindow::made, Unseen_, &UnseenHold::watchWhenShown);
    Outputs_ = new OutputCommands(OutputScene(), this, statusBar());
    Sessions_ = new SessionCommands(*Lesson_, this, statusBar());
    ConnectCommands();
    ConnectPredictionKeys();
    ConnectUndo();
    DescribeForAccessibility(*this);
    Notifier_->watch(Label4, tr("Distance Terre-Mars : "));
    for (StatusField* field : {Status_->hintField(), Status_->dayField(), Status_->motionField(),
                               Status_->nextEventField(), Status_->modeField(), Status_->speedField()})
        Notifier_->watch(field, QString(), [field] { return field->text(); });

    // A screen reader hears the new values once the status bar shows them.
    connect(Lesson_, &Lesson::changed, this, [this](Lesson::Parts, Lesson::Pace pace) { Notifier_->update(pace == Lesson::Pace::Now); });
    connect(Lesson_, &Lesson::changed, this, &TForm1::FollowLesson);

    ReadDecimalSeparator();
    FormCreate();
    BitBtn1->setFocus();
    // Every view, the window's own first, shows the lesson it starts with.
    Lesson_->replace(LessonData{});
}

LongitudePlotWindow* TForm1::PlotWindow() const { return static_cast<LongitudePlotWindow*>(Plot_->window()); }
RealSkyWindow* TForm1::RealSky() const { return static_cast<RealSkyWindow*>(RealSky_->window()); }
PlanetsWindow* TForm1::Planets() const { return static_cast<PlanetsWindow*>(Planets_->window()); }
ProjectionWindow* TForm1::Projection() const { return static_cast<ProjectionWindow*>(Projection_->window()); }

const AreaScene& TForm1::Layers() const { return ClientArea_->scene(); }

bool TForm1::NumbersShown() const { return Lesson_->shows(Lesson::View::NumberedPoints); }

const orvendel::OrbitModel& TForm1::OrbitModel() const { return Lesson_->model(); }
bool TForm1::EarthAxesShown() const { return Lesson_->shows(Lesson::View::EarthAxes); }
bool TForm1::TraceContinuously() const { return Lesson_->continuousTrace(); }
std::int32_t TForm1::StepDays() const { return Lesson_->stepDays(); }
std::int64_t TForm1::Day() const { return Lesson_->day(); }
const orvendel::TraceRecord& TForm1::Trace() const { return Lesson_->trace(); }
const std::string& TForm1::DecimalSeparator() const { return Lesson_->decimalSeparator(); }
int TForm1::SpeedIndex() const { return Lesson_->speed(); }

void TForm1::SetSpeed(int index) { Lesson_->setSpeed(index); }

void TForm1::Restart() { Lesson_->restart(); }

TForm1::~TForm1() = default;

void TForm1::ReadDecimalSeparator() {
    const QString sep = QLocale().decimalPoint();
    Lesson_->setDecimalSeparator(sep.isEmpty() ? std::string(".") : sep.toStdString());
    ui_->Label4->setReadingForm(QString::fromStdString(DecimalSeparator()), Localized(" millions de km"));
}

bool TForm1::Animating() const { return Timer1->isActive() || Unseen_->holding(); }

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    Unseen_->watch(windowHandle());
    // The program's icon, drawn from its scalable picture, is for the
    // desktop: the application and every window of it take it once the
    // window has shown its first frame.
    if (QApplication::windowIcon().isNull())
        AfterFirstFrame(this, [] {
            if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(ProgramIcon());
        });
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
    QMainWindow::changeEvent(event);
}

// A tick with the trace on sets the readout twice to the same text; the
// second time there is nothing to lay out again.
void TForm1::SetCaption(QLabel* label, const std::string& text) {
    const QString caption = Localized(text);
    if (label == Label4) {
        ui_->Label4->showReading(caption);
        // A reading wider than the usual ones widens the readout.
        if (Label4->geometry() != Layers().look().readout.rect) ClientArea_->setLook(LookOfArea());
        return;
    }
    if (caption == label->text()) return;
    label->setText(caption);
    label->adjustSize();
}

void TForm1::FormCreate() { Lesson_->setStep(1); }

// The cross goes into the trace layer as the record re-creates it; the
// readout shows the offset's distance.
void TForm1::PlotGeocentricPoint(std::int32_t dx, std::int32_t dy) {
    ClientArea_->plotCross(dx, dy);
    SetCaption(Label4, orvendel::DistanceText({dx, dy}, DecimalSeparator(), Lesson_->model()));
}

void TForm1::UpdateEarthAxesBox() {
    if (EarthAxesShown()) {
        PaintBox1->move(Shape1->pos() + AxesBoxOffset);
        PaintBox1->show();
    } else {
        PaintBox1->hide();
    }
}

void TForm1::SpeedButton2Click() { Lesson_->setView(Lesson::View::EarthAxes, !EarthAxesShown()); }

void TForm1::Timer1Timer() {
    Lesson_->tick();
    // A blink goes on: its next tick turns Mars white again.
    if (TraceContinuously()) ShowMarsIn(kRed);
    if (Lesson_->stopsAtStations()) PauseAtStation();
}

void TForm1::CheckBox1Click() { Lesson_->setContinuousTrace(CheckBox1->isChecked()); }

void TForm1::BitBtn1Click() { Lesson_->setAnimating(!Lesson_->animating()); }

void TForm1::TrackBar1Change() {
    Lesson_->setStep(TrackBar1->sliderPosition());
    SetCaption(Label1, orvendel::StepLabelText(StepDays()));
}

void TForm1::SpeedButton1Click() { Lesson_->step(); }

void TForm1::Timer2Timer() { ShowMarsIn(Shape2->brushColor() == kRed ? kWhite : kRed); }

// The marker keeps its colour; the canvas draws Mars white in the blink's
// white phase.
void TForm1::ShowMarsIn(const QColor& colour) {
    Shape2->setBrushColor(colour);
    ClientArea_->setMarsWhite(colour == kWhite);
}

// The cross is drawn at every press, as the described window does; a
// second press on the same day adds no point to the lesson.
void TForm1::Shape2MouseDown() {
    if (!Lesson_->placePoint())
        statusBar()->showMessage(tr("Le point du jour %1 est déjà placé").arg(Day()), kStatusMessageMs);
}

void TForm1::BitBtn2Click() {
    // What the window shows there: background, axes, Shape6, the legend,
    // an earlier snapshot and the marks, at the screen's pixel ratio.
    QImage snapshot;
    AtOwnSize([&] { snapshot = ClientArea_->grab(GeoViewRect).toImage(); });
    Lesson_->setSnapshot(snapshot);
    QGuiApplication::clipboard()->setImage(snapshot);
    statusBar()->showMessage(tr("Vue géocentrique copiée dans le presse-papiers"), kStatusMessageMs);
}

void TForm1::BitBtn3Click() { Lesson_->clearTrace(); }

void TForm1::FollowLesson(Lesson::Parts parts, Lesson::Pace) {
    using Part = Lesson::Part;
    const bool all = parts.testFlag(Part::Replaced);
    if (all || parts.testAnyFlags(Lesson::Parts(Part::Settings) | Part::Views)) FollowSettings();
    if (all || parts.testAnyFlags(Lesson::Parts(Part::Day) | Part::Views)) {
        MoveMarkers();
        UpdateEarthAxesBox();
        FollowOrbits();
    }
    if (all || parts.testAnyFlags(Lesson::Parts(Part::Readout) | Part::DecimalSeparator)) ShowReadout();
    if (all || parts.testFlag(Part::Waiting)) FollowWait();
    if (all || parts.testFlag(Part::Snapshot)) {
        if (Lesson_->snapshot().isNull())
            Image1->clearPicture();
        else
            Image1->setPicture(Lesson_->snapshot());
    }
    if (all || parts.testFlag(Part::History)) FollowHistory();
    if (all || parts.testFlag(Part::Views)) FollowZone();
}

// A marker that moves a pixel or two has its old and new places repainted
// as one rectangle: left to itself, the window would repaint two
// overlapping squares as three rectangles, each one more image sent to the
// display and more bookkeeping for every widget under it.
void TForm1::MoveMarkers() {
    for (auto [marker, to] : {std::pair{Shape1, Lesson_->earthMarker()}, std::pair{Shape2, Lesson_->marsMarker()}}) {
        const QRect from = marker->geometry(), place(to, from.size());
        if (place == from) continue;
        if (place.intersects(from)) ClientArea_->update(place.united(from));
        marker->move(place.topLeft());
    }
}

void TForm1::ShowReadout() {
    if (const auto offset = Lesson_->readoutShown())
        SetCaption(Label4, orvendel::DistanceText(*offset, DecimalSeparator(), Lesson_->model()));
    else
        SetCaption(Label4, FirstReadout_.toStdString());
}

// Mars blinks while it waits; placed, it is red again.
void TForm1::FollowWait() {
    if (Lesson_->marsWaiting()) {
        if (!Timer2->isActive()) Timer2->start();
        return;
    }
    Timer2->stop();
    ShowMarsIn(kRed);
}
