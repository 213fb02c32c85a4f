// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What a screen reader is told of the values that change while the
// animation runs (the distance readout, the day and the status bar's other
// fields): each new value as a new accessible name of its widget,
// announced at most a few times a second rather than at every tick.
#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

#include <QString>

#include "MonotonicClock.h"

class QLabel;
class QWidget;

class AccessibleNotifier {
public:
    using Clock = MonotonicClock;
    static constexpr std::int64_t kIntervalMs = 400;

    using Text = std::function<QString()>;
    // Announces widget by the name prefix + text(), the prefix saying what
    // the value is ("Distance Terre-Mars : ").
    void watch(QWidget* widget, const QString& prefix, Text text);
    void watch(QLabel* label, const QString& prefix);
    // Announces what changed since the last announcement, unless that was
    // less than kIntervalMs ago; force announces now (a step, a mode change).
    void update(bool force = false);
    // A clock of its own (the tests' driven one): what was announced by the
    // clock before is no measure of time on this one.
    void setClock(Clock clock) {
        clock_ = std::move(clock);
        last_ = INT64_MIN / 2;
    }

private:
    struct Watched {
        QPointer<QWidget> widget;
        QString prefix;
        Text text;
    };
    std::int64_t now() const;

    std::vector<Watched> watched_;
    Clock clock_;
    std::int64_t last_ = INT64_MIN / 2;
};
