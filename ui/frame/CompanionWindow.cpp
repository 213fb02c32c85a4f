// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "CompanionWindow.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

CompanionWindow::CompanionWindow(QAction* toggle, QWidget* owner, Make make, Options options)
    : QObject(owner), toggle_(toggle), owner_(owner), make_(std::move(make)), options_(std::move(options)) {
    connect(toggle_, &QAction::toggled, this, &CompanionWindow::setShown);
}

void CompanionWindow::setShown(bool on) {
    if (on && !window_) {
        window_ = make_(owner_);
        for (QAction* a : owner_->actions())
            if (!options_.notHere.contains(a)) window_->addAction(a);
        window_->installEventFilter(this);
    }
    if (!window_) return;
    if (on && options_.show) return options_.show(window_);
    window_->setVisible(on);
    if (on) window_->raise();
}

// Closed by the user: the menu entry follows.
bool CompanionWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close) toggle_->setChecked(false);
    return false;
}
