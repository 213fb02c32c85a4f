// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Takes the pictures of the program that its metainfo shows, in French and
// in English: the main window with the loops and the line of sight, and the
// longitude plot, the built program running under its own Xvfb.
//   appstream_screenshots OUT-DIR   writes orvendel-{fr,en}.png, longitude-{fr,en}.png
#include <X11/keysym.h>

#include <QImage>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "x_session.h"

using namespace std::chrono_literals;

namespace {

bool Shoot(e2e::XServer& server, const std::string& locale, const std::string& lang, const std::string& out,
           const std::string& plotTitle) {
    const pid_t pid = e2e::Spawn({ORVENDEL_EXE}, {"DISPLAY=" + server.Name(), "QT_QPA_PLATFORM=xcb", "LC_ALL=" + locale,
                                                  "LANG=" + locale, "XDG_RUNTIME_DIR=/tmp", "DBUS_SESSION_BUS_ADDRESS="});
    e2e::Window w = 0;
    bool ok = e2e::WaitFor([&] { return (w = e2e::FindWindow(server.Connection(), "Orvendel")) != 0; }, 10s);
    if (ok) {
        e2e::ProgramWindow win(server.Connection(), w);
        ok = e2e::WaitFor([&] { return win.LocateArea(); }, 10s);
        win.Focus();
        // The continuous trace and the line of sight, at four times the pace,
        // until the first loop is drawn (day 780 and more).
        for (unsigned long key : {XK_t, XK_l}) win.Key(key);
        win.Chord({XK_Control_L}, XK_KP_Add);
        win.Chord({XK_Control_L}, XK_KP_Add);
        std::this_thread::sleep_for(4500ms);
        win.Key(XK_F5);
        std::this_thread::sleep_for(300ms);
        ok = ok && win.GrabWindow().save(QString::fromStdString(out + "/orvendel-" + lang + ".png"));
        win.Key(XK_g);
        e2e::Window plot = 0;
        ok = ok && e2e::WaitFor([&] { return (plot = e2e::FindWindow(server.Connection(), plotTitle)) != 0; }, 5s);
        std::this_thread::sleep_for(500ms);
        ok = ok && e2e::ProgramWindow(server.Connection(), plot).GrabWindow().save(
                       QString::fromStdString(out + "/longitude-" + lang + ".png"));
    }
    e2e::Stop(pid);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT-DIR\n", argv[0]);
        return 2;
    }
    e2e::XServer server;
    if (!server.Start()) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    const bool ok = Shoot(server, "fr_FR.UTF-8", "fr", argv[1], "Longitude apparente de Mars") &&
                    Shoot(server, "en_US.UTF-8", "en", argv[1], "Mars' apparent longitude");
    server.StopServer();
    std::printf(ok ? "screenshots written to %s\n" : "the screenshots failed\n", argv[1]);
    return ok ? 0 : 1;
}
