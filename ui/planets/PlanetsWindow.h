// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The other planets' window: the circular model for Earth and the planet
// chosen (Mercure, Vénus, Mars, Jupiter, Saturne), its two views and the
// apparent longitude, animated at the main window's speeds, with the
// continuous trace and the line of sight; the status line's words; and a
// table of every planet's cycle beside the real sky's.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "MonotonicClock.h"
#include "PlanetsPaint.h"

class QCheckBox;
class QComboBox;
class QLabel;
class StatusField;
class QPushButton;
class QTableWidget;

// The three panes, animated for little: what stays the same from day to
// day is kept as a picture at the screen's pixel ratio, the trace's new
// crosses added to it, and a new day repaints only where the planets, their
// names, the line of sight and the plot's day were and are.
class PlanetsView : public QWidget {
    Q_OBJECT

public:
    explicit PlanetsView(QWidget* parent);
    void setPicture(const PlanetsPicture& picture);
    // What the last repaint covered, in this widget's coordinates.
    const QRegion& lastPainted() const { return lastPainted_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Brings the kept picture up to the picture shown.
    void bringUp();

    PlanetsPicture picture_;
    QImage still_;
    // What the kept picture holds: it is remade whole when these change, but
    // for the plot, remade alone when its first day does.
    const orvendel::PlanetModel* stillModel_ = nullptr;
    QString stillName_;
    bool stillSight_ = false, stillWhole_ = false;
    double stillFirst_ = 0;
    std::size_t stillCrosses_ = 0;
    QRegion lastPainted_;
};

class PlanetsWindow : public QWidget {
    Q_OBJECT

public:
    explicit PlanetsWindow(QWidget* parent);
    ~PlanetsWindow() override;

    // index in orvendel::kNakedEyePlanets; back to day 0, the trace cleared.
    void setPlanet(int index);
    int planet() const { return planet_; }
    // A tick of the animation (every 20 ms): a quarter of a day to four
    // days on, by the speed chosen; the trace takes a cross a day.
    void tick();
    void advanceDays(int days);
    void setSpeed(int index);  // 0..4: ×¼, ×½, ×1, ×2, ×4
    void setTrace(bool on);
    void setSight(bool on);
    void clearTrace();
    double day() const { return day_; }
    bool playing() const { return timer_.isActive(); }
    const PlanetsTrace& trace() const { return trace_; }
    const orvendel::PlanetModel& model() const { return *model_; }
    const PlanetsPicture& picture() const { return picture_; }
    QString motionText() const;
    QString nextEventText() const;
    QTableWidget* table() const { return table_; }
    PlanetsView* view() const { return view_; }

    static constexpr int kTickMs = 20;
    // While the animation runs, the status line follows the day at most this
    // often, as the main window's status bar: a text changed at every tick
    // is not read, and repaints its fields for nothing.
    static constexpr std::int64_t kStatusIntervalMs = 100;
    QString statusText() const;
    void setClock(MonotonicClock clock) {
        clock_ = std::move(clock);
        statusShownAt_ = INT64_MIN / 2;
    }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void advanceOneDay();
    // paced: a day on by the animation, the status line at its pace; else
    // at once.
    void refresh(bool paced = false);
    void fillTable();

    std::unique_ptr<orvendel::PlanetModel> model_;
    int planet_ = 2;
    double day_ = 0, pending_ = 0, speed_ = 1;
    bool tracing_ = false;
    PlanetsTrace trace_;
    PlanetsPicture picture_;
    QComboBox* choice_;
    QPushButton* play_;
    QComboBox* speedChoice_;
    QCheckBox* traceBox_;
    QCheckBox* sightBox_;
    QPushButton* clear_;
    PlanetsView* view_;
    StatusField* dayField_;
    StatusField* motionField_;
    StatusField* nextField_;
    QTableWidget* table_;
    QTimer timer_;
    MonotonicClock clock_;
    std::int64_t statusShownAt_ = INT64_MIN / 2;
};
