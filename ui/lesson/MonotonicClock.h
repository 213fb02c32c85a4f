// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The time that paces what the window shows less often than it changes: a
// screen reader's announcements and the status bar's figures while the
// animation runs. Tests drive it in place of the real one.
#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <functional>

using MonotonicClock = std::function<std::int64_t()>;  // milliseconds, monotonic

// Milliseconds since the first call, from the given clock or the real one.
inline std::int64_t MonotonicNow(const MonotonicClock& clock) {
    if (clock) return clock();
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t.elapsed();
}
