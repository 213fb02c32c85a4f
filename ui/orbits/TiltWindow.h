// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// "Vu de la Terre : le ciel": Mars' path in the sky as the main window's
// model gives it once Mars' orbit is tilted, or as Kepler's ellipses give
// it, around one opposition: the sky strip with the points placed by hand,
// and the orbits seen obliquely, turned by dragging; the tilt made up to 20
// times larger, the node placed where the class wants it, and the strip
// anchored to a real opposition of 2016-2035 to lay it beside the real
// sky's chart of the same opposition.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "PictureView.h"
#include "TiltScene.h"

class Lesson;
class QDialog;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSlider;

// Dragging sideways turns the view round the Sun, up and down raises or
// lowers the eye; the arrow keys do the same, 5 degrees and 1 degree a press.
class TiltObliqueView : public QWidget {
    Q_OBJECT

public:
    explicit TiltObliqueView(QWidget* parent);
    void setPicture(const TiltPicture& picture);
    void turn(double azimuth, double elevation);

signals:
    void turned(double azimuth, double elevation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TiltPicture picture_;
    QPoint dragFrom_;
};

class TiltWindow : public QWidget {
    Q_OBJECT

public:
    // The points placed by hand and the day come from the lesson, when
    // one is given, at every change it reports.
    TiltWindow(const Lesson* lesson, QWidget* parent);

    enum class Model { Circles, Kepler };
    void setModel(Model model);
    Model model() const { return model_; }
    // index in TiltOppositions().
    void setOpposition(int index);
    int opposition() const { return opposition_; }
    void setFactor(int factor);  // 1..20
    void setNode(double longitude);
    // The points to number and the model's day, as the main window has them.
    void setMarks(const std::vector<MarkDay>& marks, std::int64_t today);
    // The moment shown, in days from the opposition (-130..130).
    void setMoment(int daysFromOpposition);
    void turn(double azimuth, double elevation);

    const TiltPicture& picture() const { return picture_; }
    PictureView* strip() const { return strip_; }
    TiltObliqueView* oblique() const { return oblique_; }

private:
    void rebuild();
    // The model's opposition the strip is centred on: the one nearest the
    // points placed by hand, or the lesson's day.
    long double centreDay() const;

    Model model_ = Model::Circles;
    int opposition_ = 1;
    int factor_ = 1;
    double node_;
    std::vector<MarkDay> marks_;
    std::int64_t today_ = 0;
    int moment_ = 0;
    long double shownCentre_ = 0;  // the circles' opposition last drawn
    bool turnedByHand_ = false;
    double azimuth_ = 0, elevation_ = 10;
    TiltPicture picture_;
    QComboBox* modelChoice_;
    QComboBox* oppositionChoice_;
    QSlider* factorSlider_;
    QLabel* factorLabel_;
    QDoubleSpinBox* nodeBox_;
    QSlider* momentSlider_;
    QLabel* momentLabel_;
    QPushButton* help_;
    QPointer<QDialog> helpPage_;
    PictureView* strip_;
    TiltObliqueView* oblique_;
};
