// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Whether other windows wholly cover the window: the one way of not being
// seen that Qt does not tell (it tells of a window minimised, hidden or no
// longer exposed). An X server without a compositor says so to a client
// that asks for the window's visibility changes: CoverWatchX11.cpp, one
// of the program's two pieces of a platform's own code (the other turns
// the signals that end it into a Qt signal), built where the X client
// library is. Elsewhere (another platform, a build without it, or a
// compositing desktop, where a window is never covered in this sense)
// nothing is reported and the window counts as uncovered
// (CoverWatchNone.cpp).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <functional>

class QWindow;

class CoverWatch : public QObject, public QAbstractNativeEventFilter {
public:
    using Changed = std::function<void(bool covered)>;
    CoverWatch(Changed changed, QObject* parent);
    ~CoverWatch() override;

    // Asks the X server, if there is one, for window's visibility changes,
    // keeping every event Qt asked for.
    void watch(QWindow* window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    Changed changed_;
    std::uint32_t window_ = 0;  // the X window, 0 until watched
};
