// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A window beside the main one, shown and hidden by a checkable action of
// the menus: made the first time it is shown, not at start, and placed
// beside the main window where the screen has room (the main window moved
// aside if need be), never over its menus; on the main window's screen, or
// another when a window of the program fills that one (the projection);
// given the main window's actions, so that every key of the program works
// there too, but the letters typed into its lists; and the action
// unchecked when the user closes the window itself.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAction;

// Where a window of size window (its frame included) goes beside owner
// (the main window's frame), both inside room, and how large it is: on
// its right, else on its left, made narrower if need be but never below
// least; where ownerMoves, owner moved aside as little as it takes for
// the two to stand side by side, the window on the side that had more
// room; else under it or above it; else inside room, its top at
// menusBottom at least. owner is given back where it is to stand.
QRect PlaceBeside(const QRect& room, QRect& owner, const QSize& window, const QSize& least, bool ownerMoves,
                  int menusBottom);

class CompanionWindow : public QObject {
    Q_OBJECT

public:
    // Makes the window, a child of owner with the Qt::Window flag.
    using Make = std::function<QWidget*(QWidget* owner)>;
    // How a window other than a plain one wants to be shown, and the main
    // window's actions it does not take, where its own use their keys.
    struct Options {
        std::function<void(QWidget* window)> show;
        QList<QAction*> notHere;
    };
    CompanionWindow(QAction* toggle, QWidget* owner, Make make, Options options = {});

    // The window, once it has been shown; null before.
    QWidget* window() const { return window_; }

signals:
    // The window was made, about to be shown the first time.
    void made(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setShown(bool on);

    QAction* toggle_;
    QWidget* owner_;
    Make make_;
    Options options_;
    QPointer<QWidget> window_;
};
