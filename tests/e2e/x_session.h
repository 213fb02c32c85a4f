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
// entries ("NAME=value"); its output goes to the test's output.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env);
// Ends the process's whole group and reaps the process.
void Stop(pid_t pid);

class XServer {
public:
    // Starts Xvfb on a free display with one 1280 x 800 x 24 screen.
    bool Start();
    void StopServer();
    const std::string& Name() const { return display_; }
    Display* Connection() const { return dpy_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    Display* dpy_ = nullptr;
};

class ProgramWindow {
public:
    ProgramWindow(Display* dpy, Window w) : dpy_(dpy), win_(w) {}
    Window Id() const { return win_; }
    std::string Title() const;
    QPoint RootPosition() const;
    QImage Grab() const;  // the whole client area, in client pixels
    void Press(QPoint client, unsigned button = 1) const;
    void Release(QPoint client, unsigned button = 1) const;
    void Click(QPoint client, unsigned button = 1) const;
    void MoveTo(QPoint client) const;
    void Key(unsigned long keysym) const;
    void Resize(int w, int h) const;

private:
    Display* dpy_;
    Window win_;
};

// The mapped top-level window titled title and sized size, if any.
Window FindWindow(Display* dpy, const std::string& title);

// Polls cond every 10 ms until it holds or timeout passes.
bool WaitFor(const std::function<bool()>& cond, std::chrono::milliseconds timeout);

// The clipboard as a PNG image, read with xclip.
QImage ClipboardImage(const std::string& display);

}  // namespace e2e
