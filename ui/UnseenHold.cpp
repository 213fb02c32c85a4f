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
        if (window_) window_->removeEventFilter(this);
        window_ = window;
        window_->installEventFilter(this);
    }
    cover_->watch(window);  // again for a window made anew on the display
}

bool UnseenHold::eventFilter(QObject* watched, QEvent* event) {
    // The window's exposed state is already the new one when its expose
    // event arrives; an unmapped or minimised window is not exposed.
    if (watched == window_ && event->type() == QEvent::Expose) {
        exposed_ = window_->isExposed();
        setSeen(exposed_ && !covered_);
    }
    return false;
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
