// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "CompanionWindow.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>
#include <QWidget>

CompanionWindow::CompanionWindow(QAction* toggle, QWidget* owner, Make make, Options options)
    : QObject(owner), toggle_(toggle), owner_(owner), make_(std::move(make)), options_(std::move(options)) {
    connect(toggle_, &QAction::toggled, this, &CompanionWindow::setShown);
}

namespace {

// Beside the owner where the screen has room, on its right or else on its
// left; else inside the screen, its top below the owner's menus, so that
// the menus stay in reach. Placed once, when first shown: nothing of it is
// kept for the next run.
void PlaceBeside(QWidget* window, QWidget* owner) {
    const QScreen* screen = owner->screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry(), main = owner->frameGeometry();
    window->ensurePolished();
    // The frame the window manager adds, as it adds it round the owner.
    const QSize frame = main.size() - owner->geometry().size();
    const QSize size = window->size().expandedTo(window->sizeHint()) + frame;
    QPoint at;
    if (main.right() + size.width() < room.right()) {
        at = {main.right() + 1, main.top()};
    } else if (main.left() - size.width() >= room.left()) {
        at = {main.left() - size.width(), main.top()};
    } else {
        int below = main.top();
        if (const auto* mw = qobject_cast<const QMainWindow*>(owner); mw && mw->menuBar())
            below = mw->menuBar()->mapToGlobal(QPoint(0, mw->menuBar()->height())).y();
        at = {room.right() + 1 - size.width(), std::max(below, room.top())};
    }
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    window->move(at);
}

}  // namespace

void CompanionWindow::setShown(bool on) {
    if (on && !window_) {
        window_ = make_(owner_);
        for (QAction* a : owner_->actions())
            if (!options_.notHere.contains(a)) window_->addAction(a);
        window_->installEventFilter(this);
        // A list takes the letters typed into it, to pick an entry: the
        // main window's one-letter keys must not take them first.
        for (QComboBox* list : window_->findChildren<QComboBox*>()) list->installEventFilter(this);
        if (!options_.show) PlaceBeside(window_, owner_);
        emit made(window_);
    }
    if (!window_) return;
    if (on && options_.show) return options_.show(window_);
    window_->setVisible(on);
    if (on) window_->raise();
}

// Closed by the user: the menu entry follows. A letter or digit typed into
// a list, with Shift at most, is the list's.
bool CompanionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close) toggle_->setChecked(false);
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QComboBox*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
        if (plain && !key->text().isEmpty() && key->text().at(0).isLetterOrNumber()) {
            event->accept();
            return true;
        }
    }
    return false;
}
