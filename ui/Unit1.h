// The main window: the heliocentric view on the left, the geocentric view on
// the right, and the controls of the animation and of manual stepping.
// The handlers call the model and move widgets; all drawing of our own goes
// through FormPaint, PaintBox1Paint and the trace layer.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "orbit_model.h"

class QCheckBox;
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

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The program's 32 x 32 icon, also the window's.
    static QIcon ProgramIcon();

    // Places the window centred on the whole desktop, never off its top-left.
    void CentreOnDesktop();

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

protected:
    void changeEvent(QEvent* event) override;

private:
    void ReadDecimalSeparator();
    void SetCaption(QLabel* label, const std::string& text);
    void MoveMarkers();
    orvendel::GeoOffset MarkerOffset() const;

    std::unique_ptr<Ui::TForm1> ui_;
    QScrollArea* Scroll_;
    TPaintBox* ClientArea_;
    std::string DecimalSeparator_ = ".";
};
