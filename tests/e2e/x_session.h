// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A private X server (Xvfb) and the real program in it, driven only through
// the server: input through XTest, pixels read back with XGetImage, the
// clipboard read by xclip as another program would.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// Xlib's own headers define macros that clash with Qt's; only the .cpp
// file includes them.
struct _XDisplay;

namespace e2e {

using Display = ::_XDisplay;
using Window = unsigned long;  // an X resource id

// Path of an executable on PATH, empty when there is none.
std::string FindOnPath(const std::string& name);

// Starts a process, in a process group of its own, with extra environment
// entries ("NAME=value"); its output goes to the test's output. Unless
// XDG_DATA_HOME is among them, it gets a fresh, empty data folder.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env);
// Ends the process's whole group and reaps the process.
void Stop(pid_t pid);
// Voluntary and involuntary context switches of a process so far, all its
// threads: how often it woke.
long ContextSwitches(pid_t pid);

class XServer {
public:
    // Starts Xvfb on a free display with the screens given (width x height
    // x depth), each an X screen of its own: one 1280 x 800 x 24 unless told.
    bool Start(const std::vector<std::string>& screens = {"1280x800x24"});
    // Starts Xorg with its dummy video driver instead: one X screen of
    // framebuffer's size cut by RandR into the monitors given, as a laptop
    // with a projector beside it makes it (the first monitor primary, the
    // dummy's own output off). False, and why in reason, where Xorg, its
    // dummy driver or xrandr is missing or will not start.
    struct Monitor {
        std::string name;
        QRect geometry;
    };
    bool StartMonitors(QSize framebuffer, const std::vector<Monitor>& monitors, std::string& reason);
    void StopServer();
    const std::string& Name() const { return display_; }
    pid_t Pid() const { return pid_; }
    Display* Connection() const { return dpy_; }
    // What X screen number screen shows, whole.
    QImage GrabScreen(int screen) const;

private:
    // Starts server with args, the display it picks written to a pipe;
    // its output to output when one is named.
    bool Launch(const std::string& server, const std::vector<std::string>& args, const std::string& output = {});

    pid_t pid_ = -1;
    std::string display_;
    Display* dpy_ = nullptr;
    std::string dir_;  // Xorg's configuration and log, removed with the server
};

// A click at a point of the root window.
void ClickAt(Display* dpy, QPoint root, unsigned button = 1);
// Runs a command to its end with extra environment entries; its exit status.
int Run(const std::vector<std::string>& argv, const std::vector<std::string>& env);
// The window manager's frame round a top-level window (the window itself
// where none frames it), in root coordinates.
QRect FrameOf(Display* dpy, Window w);

class ProgramWindow {
public:
    ProgramWindow(Display* dpy, Window w) : dpy_(dpy), win_(w) {}
    Window Id() const { return win_; }
    std::string Title() const;
    QPoint RootPosition() const;
    QSize Size() const;
    // The whole window, menus and status bar too, or the part of it given.
    QImage GrabWindow(const QRect& part = QRect()) const;
    // Finds the 908 x 622 area of the views and controls inside the window,
    // from where the Sun is drawn; false while it is not painted yet.
    bool LocateArea();
    QPoint AreaOrigin() const { return origin_; }
    // The area, in its own pixels; points given to the input calls below are
    // in the area's pixels too.
    QImage Grab() const;
    void Press(QPoint client, unsigned button = 1) const;
    void Release(QPoint client, unsigned button = 1) const;
    void Click(QPoint client, unsigned button = 1) const;
    void MoveTo(QPoint client) const;
    void Key(unsigned long keysym) const;
    // Types text: letters, digits and / . - _ only.
    void Type(const std::string& text) const;
    // The key with modifiers held (keysyms such as XK_Control_L).
    void Chord(const std::vector<unsigned long>& modifiers, unsigned long keysym) const;
    void Resize(int w, int h) const;
    // Gives the window the keyboard focus, as a window manager does for the
    // window the user picks; keys that reach it then work as shortcuts.
    void Focus() const;
    // Takes the window off the screen and puts it back, as a desktop does
    // when the user minimises and restores it.
    void Unmap() const;
    void Map() const;

private:
    Display* dpy_;
    Window win_;
    QPoint origin_;
};

// A plain window over the whole screen, hiding every other while it lives.
class ScreenCover {
public:
    explicit ScreenCover(Display* dpy);
    ~ScreenCover();
    ScreenCover(const ScreenCover&) = delete;
    ScreenCover& operator=(const ScreenCover&) = delete;

private:
    Display* dpy_;
    Window win_;
};

// The mapped top-level window titled title, if any; all of them.
Window FindWindow(Display* dpy, const std::string& title);
std::vector<Window> FindWindows(Display* dpy, const std::string& title);
// The process that made a window, as its _NET_WM_PID says; -1 if unsaid.
pid_t WindowPid(Display* dpy, Window w);

// The desktop's work area, the screen less its panels, as the window
// manager sets it; null without one.
QRect WorkArea(Display* dpy);

// Polls cond every so often (10 ms unless told) until it holds or timeout passes.
bool WaitFor(const std::function<bool()>& cond, std::chrono::milliseconds timeout,
             std::chrono::milliseconds every = std::chrono::milliseconds(10));

// The clipboard as a PNG image, read with xclip.
QImage ClipboardImage(const std::string& display);

}  // namespace e2e
