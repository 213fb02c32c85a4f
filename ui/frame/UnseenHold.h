// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// While no window showing the lesson can be seen (each minimised, taken
// off the screen by the desktop, closed, or wholly covered by other
// windows), the animation holds its timer: the process no longer wakes
// fifty times a second to paint what no one sees. When one of them can be
// seen again, the days that passed meanwhile are run at once, marks and
// all, right after the frame that shows it again, and the timer goes on: the
// model keeps its pace. The windows are the main one and those beside it
// that show the lesson (the projection, the plot, the real sky, the other
// planets): a projection full screen on the one screen covers the main
// window, and the class watches the projection.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "MonotonicClock.h"

class CoverWatch;
class QTimer;
class QWidget;
class QWindow;

class UnseenHold : public QObject {
    Q_OBJECT

public:
    // runDays: runs that many ticks' days at once, painting their outcome only.
    using RunDays = std::function<void(std::int64_t)>;
    UnseenHold(QTimer* timer, RunDays runDays, QObject* parent);
    ~UnseenHold() override;

    // Follows whether window can be seen, from its expose events, its
    // visibility and whether other windows cover it; watched again, a window
    // made anew on the display is followed there.
    void watch(QWindow* window);
    // The same for a window beside the main one, each time it is shown.
    void watchWhenShown(QWidget* window);
    // Some watched window can, or none can any longer, be seen; seen
    // again, the held days run at the next turn of the event loop.
    void setSeen(bool seen);
    // Whether the animation runs with its timer held.
    bool holding() const { return holding_; }
    // The animation was stopped while held: nothing to run when seen again.
    void cancel() { holding_ = false; }
    void setClock(MonotonicClock clock) { clock_ = std::move(clock); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        QPointer<QWindow> window;
        CoverWatch* cover;
        bool covered = false;  // wholly, by other windows
    };
    // Whether any watched window can now be seen, from what Qt and the
    // cover watches tell.
    void follow();

    QTimer* timer_;
    RunDays runDays_;
    MonotonicClock clock_;
    std::vector<std::unique_ptr<Watched>> watched_;
    bool holding_ = false;
    std::int64_t heldAt_ = 0;
};
