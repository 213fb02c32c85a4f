// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky's window: a period (an opposition from 2016 to 2035, or any
// start date), its three linked views, a cursor moved by a slider or played
// day by day, and the real retrograde span beside the circular model's.
#pragma once

#include <QTimer>
#include <QWidget>

#include "RealSkyPaint.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSlider;

class RealSkyView : public QWidget {
    Q_OBJECT

public:
    explicit RealSkyView(QWidget* parent);
    void setPicture(const RealSkyPicture& picture);
    // Where each view goes in a widget of size.
    struct Panes {
        QRectF path, orbits, longitude;
    };
    static Panes PanesOf(const QRectF& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RealSkyPicture picture_;
};

class RealSkyWindow : public QWidget {
    Q_OBJECT

public:
    explicit RealSkyWindow(QWidget* parent);

    // Shows the months around opposition index (in presets()), or the
    // period from the start of a day (TT).
    void showOpposition(int index);
    void showFrom(double jdTt);
    void setCursor(int day);

    const orvendel::real::Period& period() const { return period_; }
    const std::vector<double>& presets() const { return presets_; }
    int cursor() const { return cursor_; }
    QString comparisonText() const;
    QString cursorText() const;

    // A date and time in the user's time zone, in French: "16 janvier 2025, 3 h 39".
    static QString LocalDateTime(double jdTt);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showPeriod(double jdFrom, int days);
    void refresh();

    std::vector<double> presets_;
    std::vector<orvendel::real::Star> stars_;
    std::vector<orvendel::real::ZodiacSegment> zodiac_;
    orvendel::real::Period period_;
    int cursor_ = 0;
    QComboBox* choice_;
    QDateEdit* start_;
    QLabel* comparison_;
    QLabel* when_;
    QSlider* slider_;
    QPushButton* play_;
    RealSkyView* view_;
    QTimer player_;
};
