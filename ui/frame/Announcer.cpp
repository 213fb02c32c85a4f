// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "Announcer.h"

#include <QLabel>
#include <QWidget>

void AccessibleNotifier::watch(QWidget* widget, const QString& prefix, Text text) {
    // A name of our own: a label's text changes then announce nothing by
    // themselves, only update() does.
    widget->setAccessibleName(prefix + text());
    watched_.push_back({widget, prefix, std::move(text)});
}

void AccessibleNotifier::watch(QLabel* label, const QString& prefix) {
    watch(label, prefix, [label] { return label->text(); });
}

std::int64_t AccessibleNotifier::now() const { return MonotonicNow(clock_); }

void AccessibleNotifier::update(bool force) {
    const std::int64_t t = now();
    if (!force && t - last_ < kIntervalMs) return;
    bool any = false;
    for (const Watched& w : watched_) {
        if (!w.widget) continue;
        const QString name = w.prefix + w.text();
        if (name == w.widget->accessibleName()) continue;
        w.widget->setAccessibleName(name);  // announces the change
        any = true;
    }
    if (any) last_ = t;
}
