// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "CompanionWindow.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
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

// The screen a window beside the owner goes on: the owner's, unless a
// window of the owner fills it (the projection, full screen), and another
// screen is free of one: on a laptop with a projector, the laptop's.
QScreen* ScreenFor(const QWidget* owner) {
    QScreen* own = owner->screen();
    QList<QScreen*> taken;
    for (const QWidget* w : owner->findChildren<QWidget*>())
        if (w->isWindow() && w->isVisible() && w->isFullScreen()) taken << w->screen();
    if (!taken.contains(own)) return own;
    for (QScreen* s : QGuiApplication::screens())
        if (!taken.contains(s)) return s;
    return own;
}

}  // namespace

QRect PlaceBeside(const QRect& room, QRect& owner, const QSize& window, const QSize& least, bool ownerMoves,
                  int menusBottom) {
    const int h = std::min(window.height(), room.height());
    const int rightRoom = room.right() - owner.right(), leftRoom = owner.left() - room.left();
    const int across = ownerMoves ? room.width() - owner.width() : std::max(rightRoom, leftRoom);
    if (h >= least.height() && across >= least.width()) {
        const int w = std::min(window.width(), across);
        // Where there is room as the owner stands, the right first; else on
        // the side with more room, the owner moved aside as little as it takes.
        const bool right = rightRoom >= w || (leftRoom < w && rightRoom >= leftRoom);
        if (right && rightRoom < w) owner.moveLeft(room.right() + 1 - w - owner.width());
        if (!right && leftRoom < w) owner.moveLeft(room.left() + w);
        const int top = std::clamp(owner.top(), room.top(), room.bottom() + 1 - h);
        return right ? QRect(owner.right() + 1, top, w, h) : QRect(owner.left() - w, top, w, h);
    }
    // Under it, then above it.
    for (const QRect r : {QRect(QPoint(owner.left(), owner.bottom() + 1), window),
                          QRect(QPoint(owner.left(), owner.top() - window.height()), window)})
        if (room.contains(r)) return r;
    // No room: inside the screen, its top below the owner's menus, so that
    // the menus stay in reach.
    QPoint at(room.right() + 1 - window.width(), std::max(menusBottom, room.top()));
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - window.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - window.height())));
    return QRect(at, window);
}

namespace {

// Placed once, when first shown: nothing of it is kept for the next run.
void PlaceBeside(QWidget* window, QWidget* owner) {
    QScreen* screen = ScreenFor(owner);
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    window->ensurePolished();
    // The frame the window manager adds, as it adds it round the owner.
    const QSize frame = owner->frameGeometry().size() - owner->geometry().size();
    const QSize size = window->size().expandedTo(window->sizeHint()) + frame;
    if (screen != owner->screen()) {
        // Another screen than the owner's: in its middle.
        QRect r(QPoint(), size.boundedTo(room.size()));
        r.moveCenter(room.center());
        window->resize(r.size() - frame);
        window->move(r.topLeft());
        return;
    }
    QRect main = owner->frameGeometry();
    int below = main.top();
    if (const auto* mw = qobject_cast<const QMainWindow*>(owner); mw && mw->menuBar())
        below = mw->menuBar()->mapToGlobal(QPoint(0, mw->menuBar()->height())).y();
    const bool movable = !owner->isMaximized() && !owner->isFullScreen();
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint()) + frame;
    const QRect at = PlaceBeside(room, main, size, least, movable, below);
    if (main.topLeft() != owner->frameGeometry().topLeft()) owner->move(main.topLeft());
    if (at.size() != size) window->resize(at.size() - frame);
    window->move(at.topLeft());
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
