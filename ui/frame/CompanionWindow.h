// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A window beside the main one, shown and hidden by a checkable action of
// the menus: made the first time it is shown, not at start, and placed
// beside the main window where the screen has room, never over its menus;
// given the main
// window's actions, so that every key of the program works there too, but
// the letters typed into its lists; and the action unchecked when the user
// closes the window itself.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAction;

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
