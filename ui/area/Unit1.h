// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The main window: the heliocentric view on the left, the geocentric view on
// the right, and the controls of the animation and of manual stepping, in a
// frame of menus and a status bar. The window is the lesson's main view: a
// handler asks the lesson for the change, and the window then shows what
// the lesson says, as every other view, window and output does. The area
// is drawn by one canvas, from the ordered list of its layers; the
// described shapes, labels and boxes keep their places, names and presses
// over it, and its controls lie on top. Every command is one action that
// buttons, menus and keys share.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AreaCanvas.h"
#include "Lesson.h"
#include "Outputs.h"
#include "ProjectionWindow.h"
#include "orbit_model.h"
#include "predictions.h"
#include "trace_record.h"

class QCheckBox;
class QDialog;
class QGroupBox;
class QIcon;
class QLabel;
class QPainter;
class QPushButton;
class QScreen;
class QScrollArea;
class QSlider;
class QTimer;
class QToolButton;
class TImage;
class TPaintBox;
class TShape;
class TraceLayer;
struct MainActions;
class FrameStatus;
class AccessibleNotifier;
class AreaScene;
class AreaZone;
struct AreaLook;
class CompanionWindow;
class LongitudePlotWindow;
class OutputCommands;
class PredictionCross;
class PlanetsWindow;
class RealSkyWindow;
class UnseenHold;
class SessionCommands;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The program's 32 x 32 icon, also the window's.
    static QIcon ProgramIcon();

    // The screen the window opens on: the primary one.
    static QScreen* OpeningScreen();
    // Places the window centred on one screen (its whole area in the
    // desktop's coordinates), never off its top-left.
    void CentreOn(const QRect& screen);
    // Opens centred on screen where the window fits its available area (the
    // screen less the desktop's panels); otherwise at that area's size,
    // inside it, scroll bars reaching every control.
    void PlaceOnScreen(const QRect& screen, const QRect& available);
    void PlaceOnScreen(QScreen* screen);

    // The commands of the menus, the buttons and the keys.
    const MainActions& Actions() const { return *Actions_; }
    FrameStatus& Status() const { return *Status_; }
    AccessibleNotifier& Notifier() const { return *Notifier_; }
    // The area's list of layers, as the canvas draws it.
    const AreaScene& Layers() const;
    OutputCommands& Outputs() const { return *Outputs_; }
    UnseenHold& Unseen() const { return *Unseen_; }
    SessionCommands& Sessions() const { return *Sessions_; }
    // The lesson the window shows, which every view, window and output reads.
    const Lesson& Document() const { return *Lesson_; }
    // The lesson itself, for what drives it from outside the window's
    // controls: the tests, which set up lessons no control reaches at once.
    Lesson& Document() { return *Lesson_; }
    // What the files and the page are made from.
    Scene OutputScene();
    // The windows beside this one, once first shown; null before.
    LongitudePlotWindow* PlotWindow() const;
    RealSkyWindow* RealSky() const;
    PlanetsWindow* Planets() const;
    // The projection window, once it has been opened.
    ProjectionWindow* Projection() const;
    // Whether the animation runs: its timer ticks, or is held while the
    // window cannot be seen.
    bool Animating() const;
    // Whether the screen shows the numbers of the points placed by hand.
    bool NumbersShown() const;
    // The tick interval of each speed, slowest first; one day per tick at each.
    static constexpr int kSpeedIntervalsMs[] = {80, 40, 20, 10, 5};
    static constexpr int kNormalSpeed = ::kNormalSpeed;
    int SpeedIndex() const;
    void SetSpeed(int index);

    // The client area that holds every control, in the window's client pixels.
    TPaintBox* ClientArea() const { return ClientArea_; }
    // With "Zone à la taille de la fenêtre", the view that shows the area
    // scaled to the window; null otherwise.
    AreaZone* Zone() const { return Zone_; }

    // Draws one mark at the geocentric origin plus (dx, dy) and shows the distance.
    void PlotGeocentricPoint(std::int32_t dx, std::int32_t dy);
    // Keeps the Earth-centred axes box on Earth after the markers moved.
    void UpdateEarthAxesBox();

    // The decimal separator the readouts use (UTF-8), from the user's locale.
    const std::string& DecimalSeparator() const;

    // The described state, as the lesson holds it.
    const orvendel::OrbitModel& OrbitModel() const;
    bool EarthAxesShown() const;
    bool TraceContinuously() const;
    std::int32_t StepDays() const;
    // Simulated days since the start or the last return to day 0.
    std::int64_t Day() const;
    // What re-creates the marks since the trace was last cleared.
    const orvendel::TraceRecord& Trace() const;

    TShape* Shape1;
    QTimer* Timer1;
    TShape* Shape2;
    TShape* Shape3;
    QPushButton* BitBtn1;
    TShape* Shape4;
    TShape* Shape5;
    QToolButton* SpeedButton2;
    TPaintBox* PaintBox1;
    QTimer* Timer2;
    QCheckBox* CheckBox1;
    TShape* Shape6;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QSlider* TrackBar1;
    QLabel* Label1;
    QToolButton* SpeedButton1;
    TShape* Shape7;
    TShape* Shape8;
    TShape* Shape9;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QPushButton* BitBtn2;
    TImage* Image1;
    QPushButton* BitBtn3;     // "Effacer"
    TraceLayer* TraceLayer1;  // the marks, over Image1


public slots:
    void Timer1Timer();
    void BitBtn1Click();
    void TrackBar1Change();
    void SpeedButton1Click();
    void FormPaint(QPainter& painter);
    void PaintBox1Paint(QPainter& painter);
    void Timer2Timer();
    void Shape2MouseDown();
    void SpeedButton2Click();
    void CheckBox1Click();
    void FormCreate();
    void BitBtn2Click();
    void BitBtn3Click();
    // Day 0 again: both planets back on their starting line, the trace and
    // the snapshot cleared, the blink stopped; the mode, speed and step kept.
    void Restart();
    // Runs the model to day, forward day by day, backward from day 0 again,
    // with no mark placed; in manual mode Mars then blinks as after a step.
    void GoToDay(std::int64_t day);
    // To the next (direction > 0) or the previous station or opposition.
    void GoToEvent(int direction);
    // The orbits the lesson runs on: the circles, or Kepler's ellipses from
    // a Julian date (TT); the lesson starts again from day 0.
    void ChooseOrbits(std::optional<double> keplerStart);
    // With "Prévoir puis vérifier" on, a press in the geocentric view at
    // offset from Earth: the prediction of the point Mars waits to place.
    void PredictPoint(orvendel::GeoOffset offset);

protected:
    void changeEvent(QEvent* event) override;
    // With work that a save would keep, asks whether to save it first.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The presses in the geocentric view, for the predictions.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepAreaLight();
    void ReadDecimalSeparator();
    void SetCaption(QLabel* label, const std::string& text);
    QString Localized(const std::string& modelText) const;
    void TranslateModelWords();
    void ConnectCommands();
    void ConnectUndo();
    // The views the user turns on and off, each with its action.
    std::vector<std::pair<QAction*, Lesson::View>> ViewToggles() const;
    // The real sky's window, its Ctrl+S wired to the output commands.
    QWidget* MakeRealSky(QWidget* owner);
    void AskDay();
    void AskOrbits();
    void FollowOrbits();
    void PauseAtStation();
    // The keyboard's cross of the predictions, its layer over the area and
    // its keys; and what the projection is given to predict and place.
    void ConnectPredictionKeys();
    ProjectionWindow::Input ProjectionInput();

    // The window shows what the lesson says, part by part as it changes:
    // the markers where it puts them, the marks its record re-creates, the
    // readout's distance, Mars blinking while it waits, the mode, the
    // controls, the actions and the views.
    void FollowLesson(Lesson::Parts parts, Lesson::Pace pace);
    void MoveMarkers();
    void ShowReadout();
    void FollowWait();
    void FollowSettings();
    void FollowHistory();
    // The area in the scroll area at its own size, or scaled in the zone.
    void FollowZone();
    // Runs make with the area's pictures at its own size, whatever the zone.
    void AtOwnSize(const std::function<void()>& make);
    // The area's look, as the window lays it out, for the canvas.
    AreaLook LookOfArea() const;
    void ShowMarsIn(const QColor& colour);

    // How long a message of the status bar stays, for a moment.
    static constexpr int kStatusMessageMs = 4000;

    std::unique_ptr<Ui::TForm1> ui_;
    QScrollArea* Scroll_;
    AreaCanvas* ClientArea_;
    AreaZone* Zone_ = nullptr;
    std::unique_ptr<MainActions> Actions_;
    Lesson* Lesson_;
    FrameStatus* Status_;
    std::unique_ptr<AccessibleNotifier> Notifier_;
    CompanionWindow* Plot_;
    CompanionWindow* RealSky_;
    CompanionWindow* Planets_;
    CompanionWindow* Projection_;
    OutputCommands* Outputs_;
    UnseenHold* Unseen_;
    SessionCommands* Sessions_;
    PredictionCross* Cross_ = nullptr;
    QString FirstReadout_;  // the readout's caption before any distance
    QString ModelWords_[3];  // the model's French words, in the user's language
    QPointer<QDialog> Guide_;
    QPointer<QDialog> About_;
};
