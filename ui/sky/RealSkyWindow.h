// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky's window: a period (the months around an opposition of
// 1900-2100, or 260 days from any date), its three linked views, a cursor
// moved by a slider or played day by day, the real retrograde span beside
// the circular model's, and every span of 2016-2035 side by side.
#pragma once

#include <QDate>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "BrightnessPaint.h"
#include "RealSkyPaint.h"

class QAction;
class QCheckBox;
class QComboBox;
class DateField;
class QLabel;
class QPushButton;
class QSlider;
class QStatusBar;
class QTabWidget;
class QTableWidget;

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

// The planet's magnitude and apparent diameter over the period.
class BrightnessView : public QWidget {
    Q_OBJECT

public:
    explicit BrightnessView(QWidget* parent);
    void setPicture(const BrightnessPicture& picture);
    const BrightnessPicture& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BrightnessPicture picture_;
};

class RealSkyWindow : public QWidget {
    Q_OBJECT

public:
    explicit RealSkyWindow(QWidget* parent);
    ~RealSkyWindow() override;

    // The oppositions are offered twenty years at a time.
    struct Years {
        int from, to;
    };
    static const std::vector<Years>& Groups();
    // The planet whose sky is shown: Mars' oppositions come twenty years at
    // a time from 1900 to 2100, another planet's of 2016-2035 only.
    void setPlanet(orvendel::real::Planet planet);
    orvendel::real::Planet planet() const { return planet_; }
    void showGroup(int group);
    int group() const { return group_; }
    // Shows the months around opposition index (in presets(), the current
    // group's), the cursor at the opposition's own instant; or 260 days
    // from a local date, the cursor on its first.
    void showOpposition(int index);
    void showFrom(const QDate& date);
    void setCursor(int day);

    const orvendel::real::Period& period() const { return period_; }
    const std::vector<double>& presets() const { return presets_; }
    int cursor() const { return cursor_; }
    double cursorJd() const { return at_.jdTt; }
    // The opposition the list names: -1 when the period shows none of them.
    int shownOpposition() const;
    QString comparisonText() const;
    QString cursorText() const;
    const RealSkyPicture& picture() const { return picture_; }
    // The tab of the brightness and size, its phenomena computed for the
    // period when it is first shown.
    void showBrightness();
    const BrightnessPicture& brightness() const { return brightness_->picture(); }

    // The views, to be saved one at a time: the three of the first tab,
    // and the planet's brightness and size.
    enum class Pane { Path, Orbits, Longitude, Brightness };
    static QString PaneName(Pane pane);   // "Chemin de Mars parmi les étoiles"
    static QString PaneFile(Pane pane);   // "ciel-reel-chemin"
    QSize paneSize(Pane pane) const;      // as the screen shows it
    void paintPane(QPainter& p, Pane pane, const QRectF& area) const;
    // The window's own Ctrl+S, and where it says a file was written.
    QAction* saveAction() const { return save_; }
    // Its own Ctrl+E: the path growing night by night, as an animation.
    QAction* exportAnimationAction() const { return exportAnimation_; }
    // The days of the period shown, and the path chart on day (counted from
    // the period's first) painted on a picture of size, with the date in
    // large type: from a copy of the period and the catalogues, so that an
    // export's thread can run it while the window moves on.
    int periodDays() const { return static_cast<int>(period_.days.size()); }
    std::function<void(QPainter& p, QSize size, std::int64_t day)> pathFrames() const;
    QStatusBar* messages() const { return messages_; }

    // A date and time in the user's time zone, in French: "16 janvier 2025, 3 h 39".
    static QString LocalDateTime(double jdTt);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showDays(const QDate& first, int days, double cursorJd);
    void refresh();
    void fillTable();
    void fillBrightness();
    // The brightness view's picture for the period and cursor shown.
    BrightnessPicture brightnessNow() const;

    struct Catalogues;
    std::unique_ptr<Catalogues> catalogues_;
    orvendel::real::Planet planet_ = orvendel::real::Planet::Mars;
    int group_ = -1;
    std::vector<double> presets_;
    orvendel::real::Period period_;
    QDate first_;  // the local date of the period's first day
    int cursor_ = 0;
    orvendel::real::DaySample at_{};
    RealSkyPicture picture_;
    QComboBox* planetChoice_;
    QLabel* centresLabel_;
    QComboBox* groupChoice_;
    QComboBox* choice_;
    DateField* start_;
    QCheckBox* stretch_;
    QCheckBox* universal_;
    QLabel* comparison_;
    QTabWidget* tabs_;
    RealSkyView* view_;
    BrightnessView* brightness_;
    QLabel* brightWhy_ = nullptr;
    bool brightnessStale_ = true;
    QTableWidget* table_;
    QLabel* when_;
    QSlider* slider_;
    QPushButton* play_;
    QStatusBar* messages_;
    QAction* save_;
    QAction* exportAnimation_;
    QTimer player_;
};
