// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The projection window, for the projector or a second screen: both views
// enlarged to fill it, following the lesson at the animation's pace.
// It keeps the still layer and the marks in a picture of its own size,
// redrawn whole only when the window, the enlargement or the views change
// or the trace is cleared or replaced; at a tick it draws the day's new
// marks into it and repaints only what moves.
// The class acts on the picture it looks at: a press on Mars places the
// point, as in the main window, on a target three markers wide; with
// "Prévoir puis vérifier" on, a press in the geocentric view predicts the
// point there (a second press moves it), mapped back through the view's
// enlargement, and the keyboard's cross shows and moves here too. The
// geocentric view can be framed on the loop ("Cadrer la boucle"), enlarged
// with the wheel and given back whole (Ctrl+0). Full screen, Échap gives
// a normal window, wholly on the screen.
#pragma once

#include <QImage>
#include <QList>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "Lesson.h"
#include "MonotonicClock.h"
#include "ProjectionLayout.h"
#include "ProjectionPaint.h"

class PredictionCross;
class QAction;
class QMenu;
class QScreen;

class ProjectionWindow : public QWidget {
    Q_OBJECT

public:
    // What the class's presses and keys ask of the main window, which
    // changes the lesson: placeMars, its command that places the point of
    // the day; predict, a prediction at an offset from Earth (the area's
    // pixels); the keyboard's cross, and the commands that move and record
    // it, whose keys then work here too.
    struct Input {
        QAction* placeMars = nullptr;
        std::function<void(orvendel::GeoOffset)> predict;
        const PredictionCross* cross = nullptr;
        QList<QAction*> crossKeys;
    };
    ProjectionWindow(const Lesson& lesson, Input input, QWidget* owner);

    // Its own commands, on its context menu and keys.
    QAction* FrameLoop;   // Cadrer la boucle (B)
    QAction* WholeView;   // Vue entière (Ctrl+0)
    QAction* FullScreen;  // Plein écran (F); Échap leaves it
    QAction* NextScreen;  // Écran suivant (Maj+F)

    // A command of the main window on the context menu too, after its own
    // (its key works here already, as every one of the main window's).
    void addMenuCommand(QAction* command);
    QMenu* menu() const { return menu_; }

    // Full screen on screen; when none is given, on a screen other than
    // the main window's where there is one.
    void showOn(QScreen* screen = nullptr);
    // Full screen no more: a normal window of NormalPlace's size on the
    // screen it filled.
    void leaveFullScreen();
    // Where the window stands out of full screen on a screen whose room
    // (less the desktop's panels) is available: two thirds of it each way,
    // in its middle, room left round it for a window manager's frame.
    QRect NormalPlace(const QRect& available) const;
    const GeoZoom& zoom() const { return zoom_; }
    // While the animation runs, the day and the distance are painted ten
    // times a second, as the status bar's figures are; tests drive the time.
    void setClock(MonotonicClock clock) { clock_ = std::move(clock); }
    ProjectionLayout layout() const { return LayoutFor(QSizeF(size()), zoom_); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void follow(Lesson::Parts parts, Lesson::Pace pace);
    void setZoom(const GeoZoom& zoom);
    // The still layer and every mark, drawn again into the picture, and
    // the whole window repainted.
    void rebuild();
    void drawStill();
    // What shows which views: a change of any redraws the picture.
    Lesson::Views stillViews() const;
    // How many numbers the geocentric view shows: they move when a point
    // is placed or taken back.
    std::size_t numbersShown() const;

    // Where the keyboard's cross stands on the window, to be repainted when it moves.
    QRect crossArea() const;

    const Lesson& lesson_;
    Input input_;
    QRect crossDrawn_;
    QMenu* menu_;
    GeoZoom zoom_;
    QImage still_;
    Lesson::Views builtViews_;
    orvendel::TraceCursor cursor_;
    // Each place marked is drawn once: its antialiased edges would darken
    // at each pass, and a long trace passes a million times.
    orvendel::MarkedPlaces drawn_;
    QRegion live_;  // what the screen shows of the live layer, to be repainted when it moves
    ProjectionHeader header_;  // the header's texts as the screen shows them
    MonotonicClock clock_;
    std::int64_t headerAt_ = 0;
    std::size_t handMarks_ = 0;  // numbersShown() at the last paint of the numbers
    std::vector<std::int64_t> fanShown_;  // ProjectionFanShown() at the last paint of the fan
};
