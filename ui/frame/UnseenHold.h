// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// While the window cannot be seen (minimised, taken off the screen by the
// desktop, or wholly covered by other windows), the animation holds its timer: the process no longer wakes
// fifty times a second to paint what no one sees. When the window can be
// seen again, the days that passed meanwhile are run at once, marks and
// all, and the timer goes on: the model keeps its pace.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "MonotonicClock.h"

class CoverWatch;
class QTimer;
class QWindow;

class UnseenHold : public QObject {
    Q_OBJECT

public:
    // runDays: runs that many ticks' days at once, painting their outcome only.
    using RunDays = std::function<void(std::int64_t)>;
    UnseenHold(QTimer* timer, RunDays runDays, QObject* parent);

    // Follows whether window can be seen, from its expose events, its
    // visibility and whether other windows cover it.
    void watch(QWindow* window);
    // The window can, or can no longer, be seen.
    void setSeen(bool seen);
    // Whether the animation runs with its timer held.
    bool holding() const { return holding_; }
    // The animation was stopped while held: nothing to run when seen again.
    void cancel() { holding_ = false; }
    void setClock(MonotonicClock clock) { clock_ = std::move(clock); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the window can now be seen, from what Qt and the cover watch tell.
    void follow();

    QTimer* timer_;
    RunDays runDays_;
    MonotonicClock clock_;
    QWindow* window_ = nullptr;
    CoverWatch* cover_;
    bool exposed_ = true;
    bool covered_ = false;
    bool holding_ = false;
    std::int64_t heldAt_ = 0;
};
