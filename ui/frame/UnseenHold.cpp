// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "UnseenHold.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "CoverWatch.h"

UnseenHold::UnseenHold(QTimer* timer, RunDays runDays, QObject* parent)
    : QObject(parent), timer_(timer), runDays_(std::move(runDays)) {}

UnseenHold::~UnseenHold() = default;

void UnseenHold::watch(QWindow* window) {
    if (!window) return;
    auto known = std::find_if(watched_.begin(), watched_.end(), [&](const auto& w) { return w->window == window; });
    if (known == watched_.end()) {
        auto w = std::make_unique<Watched>();
        Watched* self = w.get();
        w->window = window;
        w->cover = new CoverWatch([this, self](bool covered) {
            self->covered = covered;
            follow();
        }, this);
        window->installEventFilter(this);
        connect(window, &QWindow::visibilityChanged, this, &UnseenHold::follow);
        // Gone: the others say alone whether the lesson is seen.
        connect(window, &QObject::destroyed, this, [this, self] {
            const auto at = std::find_if(watched_.begin(), watched_.end(), [&](const auto& kept) { return kept.get() == self; });
            if (at == watched_.end()) return;
            delete (*at)->cover;
            watched_.erase(at);
            follow();
        });
        known = watched_.insert(watched_.end(), std::move(w));
    }
    (*known)->cover->watch(window);  // again for a window made anew on the display
}

void UnseenHold::watchWhenShown(QWidget* window) {
    if (!window) return;
    window->installEventFilter(this);
    if (window->isVisible()) watch(window->windowHandle());
}

// A window's exposed state is already the new one when its expose event
// arrives; an unmapped window is not exposed, and a minimised one says so
// by its visibility too, on platforms that keep it exposed. A widget has
// its window on the display once it is shown.
bool UnseenHold::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && qobject_cast<QWindow*>(watched)) follow();
    if (event->type() == QEvent::Show && watched->isWidgetType()) watch(static_cast<QWidget*>(watched)->windowHandle());
    return false;
}

void UnseenHold::follow() {
    bool seen = false;
    for (const auto& w : watched_) {
        if (!w->window) continue;
        const QWindow::Visibility v = w->window->visibility();
        seen = seen || (w->window->isExposed() && v != QWindow::Hidden && v != QWindow::Minimized && !w->covered);
    }
    if (!watched_.empty()) setSeen(seen);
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
    timer_->start();
    if (ticks <= 0) return;
    // Seen from an expose, whose paint comes right after: the window shows
    // at once what it showed when it was hidden (at start-up, its first
    // frame), and the held days run at the next turn of the event loop,
    // unless the animation is stopped meanwhile.
    QTimer::singleShot(0, this, [this, ticks] {
        if (timer_->isActive() || holding_) runDays_(ticks);
    });
}
