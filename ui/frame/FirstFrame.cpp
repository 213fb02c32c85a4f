// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "FirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// Waits for its window's first expose, hands then to the event loop and goes.
class FirstExpose : public QObject {
public:
    FirstExpose(QWidget* owner, std::function<void()> then) : QObject(owner), owner_(owner), then_(std::move(then)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, owner_, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* owner_;
    std::function<void()> then_;
};

}  // namespace

void AfterFirstFrame(QWidget* window, std::function<void()> then) {
    window->winId();  // its window on the display, to be watched
    QWindow* handle = window->windowHandle();
    if (handle->isExposed()) {
        QTimer::singleShot(0, window, std::move(then));
        return;
    }
    handle->installEventFilter(new FirstExpose(window, std::move(then)));
}
