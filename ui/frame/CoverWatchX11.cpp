// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "CoverWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

// Registering here sends every native event the platform delivers through nativeEventFilter, for
// as long as this object lives.
CoverWatch::CoverWatch(Changed changed, QObject* parent) : QObject(parent), changed_(std::move(changed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// The application may already be gone when this object is destroyed, so removal is only attempted
// while an instance still exists.
CoverWatch::~CoverWatch() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

// Only one window is followed at a time. A null window, a platform other than X11, or a missing
// connection leaves window_ as it was and asks nothing of the server.
void CoverWatch::watch(QWindow* window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!window || !x11 || !x11->connection()) return;
    // winId() creates the native window if it does not exist yet, so the id is valid even before
    // the first show.
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Watching the same window again skips the round trip to the server.
    if (id == window_) return;
    xcb_connection_t* c = x11->connection();
    // The event mask is the connection's own, Qt's included: add to it.
    xcb_get_window_attributes_reply_t* now = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    // A failed reply, for example for a window already destroyed, leaves the mask unchanged and
    // window_ still on the previous window.
    if (!now) return;
    const std::uint32_t mask = now->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    // The reply is allocated by xcb with malloc, so it is released with free and not delete.
    std::free(now);
    xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &mask);
    // Flushing sends the request now, rather than whenever Qt next flushes the connection.
    xcb_flush(c);
    // window_ is set only once the request is sent. From then on, events for any previously
    // watched window are ignored.
    window_ = id;
}

bool CoverWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    // Before the first successful watch, and for events that are not xcb events, everything passes
    // through untouched.
    if (window_ == 0 || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit of response_type marks events sent with SendEvent. Masking it off matches those
    // events as well as the server's own.
    if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
    const auto* v = static_cast<const xcb_visibility_notify_event_t*>(message);
    // Only FULLY_OBSCURED reports covered. Unobscured and partially obscured both report false, so
    // a window with even a sliver showing counts as uncovered.
    if (v->window == window_) changed_(v->state == XCB_VISIBILITY_FULLY_OBSCURED);
    // Returning false on every path lets Qt handle each event as well, including the visibility
    // events.
    return false;
}
