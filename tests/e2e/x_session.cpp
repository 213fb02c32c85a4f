// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "x_session.h"

#include <QByteArray>

// After Qt's headers: Xlib defines macros such as Status and CursorShape.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// The process's own environment: Spawn copies it with some entries replaced, and Launch hands it
// to the X server unchanged.
extern char** environ;

namespace e2e {

// Returns the first executable file called name in the PATH folders, in their order, or an empty
// string when none matches; with PATH unset it searches /usr/bin then /bin. Example: with PATH
// "/usr/local/bin:/usr/bin" and Xvfb only in /usr/bin, the result is "/usr/bin/Xvfb".
std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

namespace {

// The data folders given to programs started without one, removed when
// the test process ends.
struct DataHomes {
    // Each folder Spawn created, in creation order.
    std::vector<std::string> made;
    ~DataHomes() {
        // Errors go into this code instead of throwing, so a folder already gone does not raise an
        // exception while the process exits.
        std::error_code none;
        for (const std::string& dir : made) std::filesystem::remove_all(dir, none);
    }
};

}  // namespace

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::vector<std::string> envStrings;
    bool dataHome = false;
    // A caller that names its own XDG_DATA_HOME keeps it, and no fresh folder is made.
    for (const auto& x : env) dataHome |= x.starts_with("XDG_DATA_HOME=");
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string key = entry.substr(0, entry.find('='));
        // When the caller names no data folder, the inherited XDG_DATA_HOME is dropped so the
        // fresh one made below replaces it; if mkdtemp fails, the child then runs with none at
        // all.
        bool overridden = key == "XDG_DATA_HOME" && !dataHome;
        // An entry in env replaces the inherited entry with the same key. Example: env
        // {"LANG=fr_FR.UTF-8"} drops the parent's LANG, and the new value is appended after the
        // inherited ones.
        for (const auto& x : env) overridden |= x.substr(0, x.find('=')) == key;
        if (!overridden) envStrings.push_back(entry);
    }
    envStrings.insert(envStrings.end(), env.begin(), env.end());
    // A program started with no data folder named gets a fresh one: what it
    // leaves there (the lesson's recovery copy, when a test ends it with
    // points placed) reaches neither the user's folder nor the next test.
    if (!dataHome) {
        // A function-level static, so the folders are removed once, when the process exits
        // normally, not after each child.
        static DataHomes homes;
        char tmpl[] = "/tmp/orvendel-e2e-data-XXXXXX";
        if (::mkdtemp(tmpl)) {
            // The template is rewritten in place by mkdtemp, so tmpl now holds the real folder
            // name.
            homes.made.emplace_back(tmpl);
            envStrings.push_back(std::string("XDG_DATA_HOME=") + tmpl);
        }
    }
    std::vector<char*> args, envp;
    // The pointers stay valid because argv and envStrings are not changed again before posix_spawn
    // runs.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : envStrings) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    // In a process group of its own, so that Stop ends a tracer and its tracee together.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child's own pid its group id, which is what lets Stop signal -pid.
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, args[0], nullptr, &attr, args.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    // posix_spawn returns an error number rather than setting errno; any failure becomes -1, which
    // Stop and Run both ignore.
    return rc == 0 ? pid : -1;
}

long ContextSwitches(pid_t pid) {
    long total = 0;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.find("ctxt_switches:") != std::string::npos) total += std::stol(line.substr(line.find(':') + 1));
    return total;
}

void Stop(pid_t pid) {
    // Without this guard, -1 from a failed Spawn would signal pid 1, and 0 would signal this
    // process's own group.
    if (pid <= 0) return;
    // The group when the process leads one, else the process alone.
    const auto signal = [pid](int sig) {
        if (::kill(-pid, sig) != 0) ::kill(pid, sig);
    };
    // SIGTERM first, then up to 200 polls 10 ms apart, about 2 s, before SIGKILL; either way the
    // child is reaped, so no zombie is left.
    signal(SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    signal(SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// Starts an X server, learns its display from the pipe and opens a connection to it; output, when
// given, receives both stdout and stderr of the server.
bool XServer::Launch(const std::string& server, const std::vector<std::string>& args, const std::string& output) {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    // -displayfd: the server picks a free display and writes its number.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child keeps only the write end, whose number is passed after -displayfd.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // fd 1 is opened on the file first, so this copies it onto stderr too.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> argv = {server, "-displayfd", fd, "-nolisten", "tcp"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    // pid_ is set before the display is known, so a server that starts but never reports a number
    // can still be ended by StopServer.
    const int rc = posix_spawn(&pid_, cargs[0], &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        pid_ = -1;
        return false;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) return false;
    // Example: a reported "1" gives the display ":1".
    display_ = ":" + number;
    dpy_ = XOpenDisplay(display_.c_str());
    return dpy_ != nullptr;
}

// Each entry becomes "-screen i entry" in order; an empty list leaves Xvfb's own default screen.
bool XServer::Start(const std::vector<std::string>& screens) {
    const std::string xvfb = FindOnPath("Xvfb");
    if (xvfb.empty()) return false;
    std::vector<std::string> args;
    for (std::size_t i = 0; i < screens.size(); ++i) args.insert(args.end(), {"-screen", std::to_string(i), screens[i]});
    return Launch(xvfb, args);
}

// Returns the exit code, or -1 when the program could not be started, could not be waited for, or
// ended by a signal.
int Run(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    const pid_t pid = Spawn(argv, env);
    if (pid <= 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a real Xorg on the dummy driver so xrandr can split one framebuffer into named monitors; on
// failure reason says what is missing and any server already started is stopped.
bool XServer::StartMonitors(QSize framebuffer, const std::vector<Monitor>& monitors, std::string& reason) {
    // Stores the reason and returns false, so each check can simply return its result.
    const auto fail = [&](std::string why) {
        reason = std::move(why);
        return false;
    };
    // The server itself, not the wrapper that would ask for a console.
    std::string xorg = "/usr/lib/xorg/Xorg";
    // Falls back to PATH only when the usual path is not executable.
    if (::access(xorg.c_str(), X_OK) != 0) xorg = FindOnPath("Xorg");
    if (xorg.empty()) return fail("Xorg is not installed (xserver-xorg-core)");
    // The driver is looked for at this fixed path only.
    if (::access("/usr/lib/xorg/modules/drivers/dummy_drv.so", R_OK) != 0)
        return fail("Xorg's dummy driver is not installed (xserver-xorg-video-dummy)");
    const std::string xrandr = FindOnPath("xrandr");
    if (xrandr.empty()) return fail("xrandr is not installed (x11-xserver-utils)");
    char tmpl[] = "/tmp/orvendel-xorg-XXXXXX";
    if (!::mkdtemp(tmpl)) return fail("no temporary folder");
    // Set before Launch so StopServer can remove the folder on any later failure.
    dir_ = tmpl;
    const std::string size = std::to_string(framebuffer.width()) + " " + std::to_string(framebuffer.height());
    // No input device: XTest's own do; no other configuration read.
    std::ofstream(dir_ + "/xorg.conf") << "Section \"ServerFlags\"\n"
                                          "  Option \"DontVTSwitch\" \"true\"\n"
                                          "  Option \"AutoAddDevices\" \"false\"\n"
                                          "  Option \"AutoEnableDevices\" \"false\"\n"
                                          "EndSection\n"
                                          "Section \"Device\"\n  Identifier \"dummy\"\n  Driver \"dummy\"\n"
                                          "  VideoRam 65536\nEndSection\n"
                                          "Section \"Screen\"\n  Identifier \"screen\"\n  Device \"dummy\"\n"
                                          "  DefaultDepth 24\n  SubSection \"Display\"\n    Depth 24\n    Virtual "
                                       << size << "\n  EndSubSection\nEndSection\n";
    ::mkdir((dir_ + "/conf.d").c_str(), 0700);
    // The empty conf.d passed to -configdir keeps Xorg from reading other configuration snippets.
    if (!Launch(xorg, {"-noreset", "-config", dir_ + "/xorg.conf", "-configdir", dir_ + "/conf.d", "-logfile",
                       dir_ + "/xorg.log", "-keeptty", "-novtswitch"},
                dir_ + "/xorg.out")) {
        // Only the last line marked (EE), Xorg's error tag, is kept for the reason.
        std::ifstream out(dir_ + "/xorg.out");
        std::string line, last;
        while (std::getline(out, line))
            if (line.find("(EE)") != std::string::npos) last = line;
        StopServer();
        return fail("Xorg did not start" + (last.empty() ? std::string() : ": " + last));
    }
    const std::vector<std::string> env = {"DISPLAY=" + display_};
    const std::string fb = std::to_string(framebuffer.width()) + "x" + std::to_string(framebuffer.height());
    // The loop below stops at the first xrandr call that fails.
    bool ok = Run({xrandr, "--fb", fb}, env) == 0;
    for (std::size_t i = 0; ok && i < monitors.size(); ++i) {
        const QRect& g = monitors[i].geometry;
        // Sizes in millimetres at 96 dots an inch.
        const auto mm = [](int px) { return std::to_string(px * 254 / 960); };
        const std::string geometry = std::to_string(g.width()) + "/" + mm(g.width()) + "x" + std::to_string(g.height()) + "/" +
                                     mm(g.height()) + "+" + std::to_string(g.x()) + "+" + std::to_string(g.y());
        // Only the first monitor's name gets a leading asterisk.
        ok = Run({xrandr, "--setmonitor", (i == 0 ? "*" : "") + monitors[i].name, geometry, "none"}, env) == 0;
    }
    // The dummy's own output off, and the framebuffer back to the whole size.
    ok = ok && Run({xrandr, "--output", "DUMMY0", "--off"}, env) == 0 && Run({xrandr, "--fb", fb}, env) == 0;
    if (!ok) {
        StopServer();
        return fail("xrandr could not set the monitors");
    }
    // A connection keeps the screen's size it opened with: a fresh one.
    XCloseDisplay(dpy_);
    dpy_ = XOpenDisplay(display_.c_str());
    // True when the display opened again; otherwise the reason is set and false returned.
    return dpy_ != nullptr || fail("the display did not open again");
}

// Can be called more than once: each step checks or resets its own state, and Stop ignores the pid
// of -1.
void XServer::StopServer() {
    if (dpy_) XCloseDisplay(dpy_);
    dpy_ = nullptr;
    Stop(pid_);
    pid_ = -1;
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
    dir_.clear();
}

// root is in root-window coordinates on the default screen; XSync makes sure the server has the
// motion and both button events before returning.
void ClickAt(Display* dpy, QPoint root, unsigned button) {
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), root.x(), root.y(), CurrentTime);
    XTestFakeButtonEvent(dpy, button, True, CurrentTime);
    XTestFakeButtonEvent(dpy, button, False, CurrentTime);
    XSync(dpy, False);
}

// Returns the rectangle of the top-level frame in root coordinates, border included; with no
// window manager the window itself is that frame.
QRect FrameOf(Display* dpy, Window w) {
    // Up to the child of the root that holds it: the frame.
    const Window rootWindow = DefaultRootWindow(dpy);
    Window top = w;
    for (;;) {
        Window root, parent, *children = nullptr;
        unsigned int n = 0;
        // On a failed query the last window reached is used as the frame.
        if (!XQueryTree(dpy, top, &root, &parent, &children, &n)) break;
        if (children) XFree(children);
        if (parent == rootWindow || parent == 0) break;
        top = parent;
    }
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, top, &a)) return {};
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(dpy, top, rootWindow, 0, 0, &x, &y, &child);
    // The border lies outside the origin XTranslateCoordinates reports, hence the shift by its
    // width on each side.
    return QRect(x - a.border_width, y - a.border_width, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
}

namespace {

// Reads _NET_WM_NAME as UTF8_STRING; a window without it, or with another type, gives an empty
// name, and WM_NAME is not consulted.
std::string WindowName(Display* dpy, Window w) {
    const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after, &data) ==
            Success &&
        data) {
        // n counts items, which are bytes for an 8-bit UTF8_STRING property.
        name.assign(reinterpret_cast<char*>(data), n);
        XFree(data);
    }
    return name;
}

}  // namespace

namespace {

// Under root, or under a window manager's frame round it (two levels down).
void FindUnder(Display* dpy, Window under, const std::string& title, int depth, std::vector<Window>& found) {
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    // Children come in stacking order, bottom first, so the search is depth-first from the bottom
    // of each level.
    if (!XQueryTree(dpy, under, &root, &parent, &children, &n)) return;
    for (unsigned int i = 0; i < n; ++i) {
        XWindowAttributes a;
        // Unmapped or hidden windows are skipped together with their whole subtree.
        if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable) continue;
        // A match is not searched further, so a titled window nested inside another with the same
        // title is not reported.
        if (WindowName(dpy, children[i]) == title)
            found.push_back(children[i]);
        else if (depth > 0)
            FindUnder(dpy, children[i], title, depth - 1, found);
    }
    if (children) XFree(children);
}

}  // namespace

std::vector<Window> FindWindows(Display* dpy, const std::string& title) {
    std::vector<Window> found;
    // Depth 2 at the root checks its children and two more levels below them.
    FindUnder(dpy, DefaultRootWindow(dpy), title, 2, found);
    return found;
}

Window FindWindow(Display* dpy, const std::string& title) {
    const std::vector<Window> found = FindWindows(dpy, title);
    // 0 means no viewable window had that title; WaitFor loops in callers retry until one appears.
    return found.empty() ? 0 : found.front();
}

pid_t WindowPid(Display* dpy, Window w) {
    const Atom netPid = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    // Xlib hands format-32 data back as longs, so the single CARDINAL is read as a long; -1 when
    // the property is missing or malformed.
    if (XGetWindowProperty(dpy, w, netPid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success &&
        data && format == 32 && n == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<const long*>(data));
    if (data) XFree(data);
    return pid;
}

QRect WorkArea(Display* dpy) {
    // only_if_exists is True: if no client ever interned the atom, no window manager set a work
    // area, and a null rectangle is returned.
    const Atom workArea = XInternAtom(dpy, "_NET_WORKAREA", True);
    if (workArea == None) return {};
    Atom type;
    int format;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    QRect r;
    // Only the first four values are read: x, y, width and height of the first desktop.
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), workArea, 0, 4, False, XA_CARDINAL, &type, &format, &n, &after,
                           &data) == Success &&
        data && format == 32 && n >= 4) {
        const auto* v = reinterpret_cast<const long*>(data);
        r = QRect(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3]));
    }
    if (data) XFree(data);
    return r;
}

std::string ProgramWindow::Title() const { return WindowName(dpy_, win_); }

// The window's own top-left in root coordinates, inside any frame.
QPoint ProgramWindow::RootPosition() const {
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(dpy_, win_, DefaultRootWindow(dpy_), 0, 0, &x, &y, &child);
    return {x, y};
}

QSize ProgramWindow::Size() const {
    XWindowAttributes a;
    XGetWindowAttributes(dpy_, win_, &a);
    return {a.width, a.height};
}

// The Sun's fill, pure yellow, spans (193, 199) to (207, 213) of the area.
bool ProgramWindow::LocateArea() {
    // Scans every pixel of the whole window and takes the bounding box of all pure yellow ones.
    const QImage img = GrabWindow();
    QRect sun;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == 0xFFFFFF00u) sun |= QRect(x, y, 1, 1);
    // 193 to 207 inclusive is 15 pixels; any other yellow pixel widens the box, so this returns
    // false and WaitFor keeps trying until the area is drawn as expected.
    if (sun.width() != 15 || sun.height() != 15) return false;
    // Example: a sun box starting at (213, 259) gives origin_ (20, 60).
    origin_ = sun.topLeft() - QPoint(193, 199);
    return true;
}

// Relies on origin_ having been set by a successful LocateArea.
QImage ProgramWindow::Grab() const { return GrabWindow().copy(QRect(origin_, QSize(908, 622))); }

QImage XServer::GrabScreen(int screen) const {
    // Returns a null image for no display or an out-of-range screen.
    if (!dpy_ || screen >= ScreenCount(dpy_)) return {};
    const int w = DisplayWidth(dpy_, screen), h = DisplayHeight(dpy_, screen);
    XImage* xi = XGetImage(dpy_, RootWindow(dpy_, screen), 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes,
                           ZPixmap);
    if (!xi) return {};
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // The alpha byte is forced to opaque so every pixel of the RGB32 image is fully visible.
        for (int x = 0; x < w; ++x) line[x] = 0xFF000000u | static_cast<QRgb>(XGetPixel(xi, x, y));
    }
    XDestroyImage(xi);
    return img;
}

QImage ProgramWindow::GrabWindow(const QRect& part) const {
    XWindowAttributes a;
    XGetWindowAttributes(dpy_, win_, &a);
    // A null part means the whole window; any other part is clipped to the window, and nothing
    // left gives a null image.
    const QRect r = part.isNull() ? QRect(0, 0, a.width, a.height) : part.intersected(QRect(0, 0, a.width, a.height));
    if (r.isEmpty()) return {};
    XImage* xi = XGetImage(dpy_, win_, r.x(), r.y(), static_cast<unsigned>(r.width()), static_cast<unsigned>(r.height()),
                           AllPlanes, ZPixmap);
    if (!xi) return {};
    QImage img(r.size(), QImage::Format_RGB32);
    for (int y = 0; y < r.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < r.width(); ++x) line[x] = 0xFF000000u | static_cast<QRgb>(XGetPixel(xi, x, y));
    }
    XDestroyImage(xi);
    return img;
}

void ProgramWindow::MoveTo(QPoint client) const {
    // Client points are relative to the located area, not the window: root position plus origin_
    // plus the point.
    const QPoint r = RootPosition() + origin_ + client;
    XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), r.x(), r.y(), CurrentTime);
    XSync(dpy_, False);
}

void ProgramWindow::Press(QPoint client, unsigned button) const {
    // The pointer moves first so the press lands at the point.
    MoveTo(client);
    XTestFakeButtonEvent(dpy_, button, True, CurrentTime);
    XSync(dpy_, False);
}

void ProgramWindow::Release(QPoint client, unsigned button) const {
    MoveTo(client);
    XTestFakeButtonEvent(dpy_, button, False, CurrentTime);
    XSync(dpy_, False);
}

void ProgramWindow::Click(QPoint client, unsigned button) const {
    // Press then release at the same point with no pause between them.
    Press(client, button);
    Release(client, button);
}

void ProgramWindow::Key(unsigned long keysym) const {
    // The keysym goes through the server's current keymap to a keycode, then a press and release
    // are sent.
    const KeyCode code = XKeysymToKeycode(dpy_, keysym);
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
    XSync(dpy_, False);
}

void ProgramWindow::Chord(const std::vector<unsigned long>& modifiers, unsigned long keysym) const {
    // Modifiers go down in order and come up in reverse. Example: Chord({XK_Control_L}, XK_KP_Add)
    // sends Control down, plus down and up, Control up.
    for (unsigned long m : modifiers) XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, m), True, CurrentTime);
    Key(keysym);
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m)
        XTestFakeKeyEvent(dpy_, XKeysymToKeycode(dpy_, *m), False, CurrentTime);
    XSync(dpy_, False);
}

void ProgramWindow::Type(const std::string& text) const {
    for (const char c : text) {
        // Uppercase letters are Shift with the lowercase keysym; letter and digit keysyms run in
        // the same order as ASCII, so offsets from XK_a and XK_0 work. Example: "Ab_1" sends
        // Shift+a, b, Shift+minus, 1.
        if (c >= 'A' && c <= 'Z')
            Chord({XK_Shift_L}, XK_a + static_cast<unsigned long>(c - 'A'));
        else if (c == '_')
            Chord({XK_Shift_L}, XK_minus);
        else if (c >= 'a' && c <= 'z')
            Key(XK_a + static_cast<unsigned long>(c - 'a'));
        else if (c >= '0' && c <= '9')
            Key(XK_0 + static_cast<unsigned long>(c - '0'));
        else
            Key(c == '/' ? XK_slash : c == '.' ? XK_period : XK_minus);
    }
}

void ProgramWindow::Focus() const {
    // RevertToParent hands focus to the parent if this window becomes unviewable.
    XSetInputFocus(dpy_, win_, RevertToParent, CurrentTime);
    XSync(dpy_, False);
}

void ProgramWindow::Unmap() const {
    XUnmapWindow(dpy_, win_);
    XSync(dpy_, False);
}

void ProgramWindow::Map() const {
    XMapWindow(dpy_, win_);
    XSync(dpy_, False);
}

ScreenCover::ScreenCover(Display* dpy) : dpy_(dpy) {
    const int screen = DefaultScreen(dpy);
    // A borderless window of the default screen's full size with pixel 0 as background; it is
    // mapped and raised above the other windows.
    win_ = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, 0, static_cast<unsigned>(DisplayWidth(dpy, screen)),
                               static_cast<unsigned>(DisplayHeight(dpy, screen)), 0, 0, 0);
    XMapRaised(dpy, win_);
    XSync(dpy, False);
}

ScreenCover::~ScreenCover() {
    // The cover lasts exactly as long as this object.
    XDestroyWindow(dpy_, win_);
    XSync(dpy_, False);
}

void ProgramWindow::Resize(int w, int h) const {
    XResizeWindow(dpy_, win_, static_cast<unsigned>(w), static_cast<unsigned>(h));
    XSync(dpy_, False);
}

bool WaitFor(const std::function<bool()>& cond, std::chrono::milliseconds timeout, std::chrono::milliseconds every) {
    // Polls cond every period until timeout, returning true as soon as it holds.
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (cond()) return true;
        std::this_thread::sleep_for(every);
    }
    // One last check after the deadline, so even a zero timeout tests cond once.
    return cond();
}

QImage ClipboardImage(const std::string& display) {
    // Asks xclip for the clipboard as PNG; its stderr is discarded, so a missing xclip or a
    // clipboard without a PNG just yields no bytes.
    const std::string cmd = "DISPLAY=" + display + " xclip -selection clipboard -t image/png -o 2>/dev/null";
    FILE* f = ::popen(cmd.c_str(), "r");
    if (!f) return {};
    QByteArray png;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) png.append(buf, static_cast<qsizetype>(n));
    ::pclose(f);
    // No bytes or an unreadable PNG give a null image.
    return QImage::fromData(png, "PNG");
}

}  // namespace e2e
