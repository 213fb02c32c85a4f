// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "CompanionWindow.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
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
        // A list takes the letters typed into it, to pick an entry: the
        // main window's one-letter keys must not take them first.
        for (QComboBox* list : window_->findChildren<QComboBox*>()) list->installEventFilter(this);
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
