// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "UnseenHold.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "CoverWatch.h"

UnseenHold::UnseenHold(QTimer* timer, RunDays runDays, QObject* parent)
    : QObject(parent), timer_(timer), runDays_(std::move(runDays)), cover_(new CoverWatch([this](bool covered) {
          covered_ = covered;
          setSeen(exposed_ && !covered_);
      }, this)) {}

void UnseenHold::watch(QWindow* window) {
    if (!window) return;
    if (window != window_) {
        if (window_) {
            window_->removeEventFilter(this);
            disconnect(window_, nullptr, this, nullptr);
        }
        window_ = window;
        window_->installEventFilter(this);
        connect(window_, &QWindow::visibilityChanged, this, &UnseenHold::follow);
    }
    cover_->watch(window);  // again for a window made anew on the display
}

// The window's exposed state is already the new one when its expose event
// arrives; an unmapped window is not exposed, and a minimised one says so
// by its visibility too, on platforms that keep it exposed.
bool UnseenHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Expose) follow();
    return false;
}

void UnseenHold::follow() {
    if (!window_) return;
    const QWindow::Visibility v = window_->visibility();
    exposed_ = window_->isExposed() && v != QWindow::Hidden && v != QWindow::Minimized;
    setSeen(exposed_ && !covered_);
}

void UnseenHold::setSeen(bool seen) {
    if (!seen) {
        if (holding_ || !timer_->isActive()) return;
        timer_->stop();
        holding_ = true;
        heldAt_ = MonotonicNow(clock_);
        return;
    }
    if (!holding_) return;
    holding_ = false;
    const std::int64_t ticks = (MonotonicNow(clock_) - heldAt_) / std::max(1, timer_->interval());
    runDays_(ticks);
    timer_->start();
}
