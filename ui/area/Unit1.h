// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The main window: the heliocentric view on the left, the geocentric view on
// the right, and the controls of the animation and of manual stepping, in a
// frame of menus and a status bar. The handlers call the model and move
// widgets; all drawing of our own goes through FormPaint, PaintBox1Paint and
// the trace layer. Every command is one action that buttons, menus and keys
// share. After every change the window publishes its lesson, which every
// other view, window and output reads: none of them sees the window.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Lesson.h"
#include "LessonHistory.h"
#include "Outputs.h"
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
class AreaOverlays;
class CompanionWindow;
class LongitudePlotWindow;
class OutputCommands;
class ProjectionWindow;
class PlanetsWindow;
class RealSkyWindow;
class UnseenHold;
class SessionCommands;
struct Session;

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

    // Places the window centred on the whole desktop, never off its top-left.
    void CentreOnDesktop();
    // Opens as CentreOnDesktop does where the window fits the available area
    // of its screen; otherwise at that area's size, inside it, scroll bars
    // reaching every control.
    void PlaceOnScreen(const QRect& available);

    // The commands of the menus, the buttons and the keys.
    const MainActions& Actions() const { return *Actions_; }
    FrameStatus& Status() const { return *Status_; }
    AccessibleNotifier& Notifier() const { return *Notifier_; }
    AreaOverlays& Overlays() const { return *Overlays_; }
    OutputCommands& Outputs() const { return *Outputs_; }
    UnseenHold& Unseen() const { return *Unseen_; }
    SessionCommands& Sessions() const { return *Sessions_; }
    // The edits of the lesson, one command each, for Annuler and Rétablir.
    LessonHistory& History() const { return *History_; }
    // The lesson as a session file holds it, and a session read put in
    // place of the lesson: the trace re-created, the mode, speed, step and
    // views set as the described handlers set them; nothing to undo after.
    Session CurrentSession() const;
    void ApplySession(const Session& session);
    // Points placed by hand since the lesson was last saved or opened.
    bool PointsUnsaved() const;
    // The offset whose distance the readout shows; none: its first caption.
    std::optional<orvendel::GeoOffset> ReadoutOffset() const { return Readout_; }
    // What every view, window and output reads.
    const Lesson& PublishedLesson() const { return *Lesson_; }
    // What the files and the page are made from.
    Scene OutputScene() const;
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
    static constexpr int kNormalSpeed = 2;
    int SpeedIndex() const { return SpeedIndex_; }
    void SetSpeed(int index);

    // The client area that holds every control, in the window's client pixels.
    TPaintBox* ClientArea() const { return ClientArea_; }

    // Draws one mark at the geocentric origin plus (dx, dy) and shows the distance.
    void PlotGeocentricPoint(std::int32_t dx, std::int32_t dy);
    // Keeps the Earth-centred axes box on Earth after the markers moved.
    void UpdateEarthAxesBox();

    // The decimal separator the readouts use (UTF-8), from the user's locale.
    const std::string& DecimalSeparator() const { return DecimalSeparator_; }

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

    // The program's state, one instance for the life of the window.
    orvendel::OrbitModel OrbitModel;
    bool EarthAxesShown = false;
    bool TraceContinuously = false;
    std::int32_t StepDays = 1;
    // Simulated days since the start or the last restart.
    std::int64_t Day = 0;
    // What re-creates the marks since the trace was last cleared.
    orvendel::TraceRecord Trace;
    // The class's predictions since the trace was last cleared.
    std::vector<orvendel::Prediction> Predictions;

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
    // Every change the user makes to the lesson itself comes through here:
    // it is made, reported once as that edit if it changed the lesson, and
    // published.
    void EditLesson(Lesson::Edit edit);
    // With "Prévoir puis vérifier" on, a press in the geocentric view at
    // offset from Earth: the prediction of the point Mars waits to place.
    void PredictPoint(orvendel::GeoOffset offset);

protected:
    void changeEvent(QEvent* event) override;
    // With points placed since the last save, asks whether to save them first.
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
    void MoveMarkers();
    orvendel::GeoOffset MarkerOffset() const;
    void AdvanceDays(std::int32_t n);
    void RunUnseenDays(std::int64_t ticks);
    void ConnectCommands();
    // The views the user turns on and off, each with its action.
    std::vector<std::pair<QAction*, Lesson::View>> ViewToggles() const;
    // The real sky's window, its Ctrl+S wired to the output commands.
    QWidget* MakeRealSky(QWidget* owner);
    void AskDay();
    void PauseAtStation();
    // The edits, made; EditLesson reports and publishes them. False: the
    // edit changed nothing of the lesson.
    bool PlacePoint();
    bool Predict();
    void ClearTrace();
    void RestartAtDay0();
    // What an edit changes, as it stands, and that state put back whole:
    // the trace re-created from its record, the markers, the blink, the
    // readout and the snapshot as they were.
    LessonState CurrentState() const;
    void RestoreState(const LessonState& state);
    // Shows the distance of offset in the readout, and keeps it.
    void ShowDistance(orvendel::GeoOffset offset);
    void ConnectHistory();
    // Brings the actions' enabled and checked states into line with the
    // window's state, and publishes the lesson as it now stands. Now: a step,
    // a mode change, shown and announced at once; Tick: at the pace of the
    // animation.
    void Publish(Lesson::Pace pace = Lesson::Pace::Tick);

    // How long a message of the status bar stays, for a moment.
    static constexpr int kStatusMessageMs = 4000;

    std::unique_ptr<Ui::TForm1> ui_;
    QScrollArea* Scroll_;
    TPaintBox* ClientArea_;
    std::string DecimalSeparator_ = ".";
    std::unique_ptr<MainActions> Actions_;
    Lesson* Lesson_;
    FrameStatus* Status_;
    std::unique_ptr<AccessibleNotifier> Notifier_;
    AreaOverlays* Overlays_;
    CompanionWindow* Plot_;
    CompanionWindow* RealSky_;
    CompanionWindow* Planets_;
    CompanionWindow* Projection_;
    OutputCommands* Outputs_;
    UnseenHold* Unseen_;
    LessonHistory* History_;
    SessionCommands* Sessions_;
    std::optional<orvendel::GeoOffset> Readout_;
    orvendel::GeoOffset Pressed_{};  // where the prediction being made was pressed
    int SpeedIndex_ = kNormalSpeed;
    QString ModelWords_[3];  // the model's French words, in the user's language
    QPointer<QDialog> Guide_;
    QPointer<QDialog> About_;
};
