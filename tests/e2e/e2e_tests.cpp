// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The built program under a real X server, used as a person would: clicks
// and keys through the server, pixels and the clipboard read back from it.
// These tests wait on a real program, so they poll with time limits.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProjectionLayout.h"
#include "SessionFile.h"
#include "x_session.h"

using namespace std::chrono_literals;

namespace {

const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kLightBlue(128, 128, 255);
const QColor kYellow(255, 255, 0);

// Client-area places of the controls, from the window's layout.
const QPoint kAnimation(53, 28);
const QPoint kAxesBox(196, 28);
const QPoint kTrace(528, 608);
const QPoint kNextPoint(24 + 168 + 80, 512 + 40 + 11);
const QPoint kTrackBar(24 + 8, 512 + 40);  // top-left of the track bar
const QPoint kCopy(717, 604);
const QPoint kClear(813, 604);
const QRect kHelioArea(40, 45, 328, 330);  // the planets, away from the buttons
const QRect kMarkArea(386, 14, 508, 510);  // where marks can land, legend excluded
const QRect kGeoView(368, 0, 537, 537);

// The centre of the fill of a 9 x 9 marker of colour c inside area.
std::optional<QPoint> MarkerCentre(const QImage& img, const QRect& area, const QColor& c) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) == c) box |= QRect(x, y, 1, 1);
    if (box.isEmpty() || box.width() > 9 || box.height() > 9) return std::nullopt;
    return box.center();
}

int RedPixels(const QImage& img, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += img.pixelColor(x, y) == kRed;
    return n;
}

// Earth's orbital angle as the screen shows it: both orbits are centred on (204, 204).
double AngleOf(QPoint centre) { return std::atan2(centre.y() - 204.0, centre.x() - 204.0); }

// Whether process p is ancestor or runs under it, as the program does when
// a tracer started it.
bool IsOrRunsUnder(pid_t p, pid_t ancestor) {
    for (int depth = 0; p > 1 && depth < 8; ++depth) {
        if (p == ancestor) return true;
        std::ifstream stat("/proc/" + std::to_string(p) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) return false;
        // pid (comm) state ppid …: the name may hold spaces and brackets.
        const std::size_t end = line.rfind(')');
        if (end == std::string::npos) return false;
        std::istringstream rest(line.substr(end + 1));
        char state = 0;
        rest >> state >> p;
    }
    return false;
}

// Each line of an strace log that writes a file or opens a network
// connection, other than what a display client needs: /dev/null opened
// read-write, the runtime directory looked for (mkdir of it), and the one
// Unix socket to the X server; other than the writing of chosen, the one
// file the user asked for (an unnamed temporary file in its folder, then
// linked or renamed to its name); and other than the recovery copy of the
// lesson, the one file the program writes that the user did not choose:
// its folder made, and in it the copy and its lock (seance-…) written,
// renamed and removed.
std::vector<std::string> WritesAndSockets(const std::string& logPath, const std::string& runtimeDir,
                                          const std::string& xSocket, const std::string& chosen = "",
                                          const std::string& recovery = "") {
    const std::string folder = chosen.substr(0, chosen.rfind('/'));
    const auto writesIn = [](const std::string& line, const std::string& file, const std::string& dir) {
        return line.find('"' + file) != std::string::npos ||
               (line.find('"' + dir + '"') != std::string::npos && line.find("O_TMPFILE") != std::string::npos);
    };
    const std::regex makesDir(R"re(\bmkdir\("([^"]*)")re");
    const auto isChosen = [&](const std::string& line) {
        if (!chosen.empty() && writesIn(line, chosen, folder)) return true;
        if (recovery.empty()) return false;
        if (writesIn(line, recovery + "/seance-", recovery)) return true;
        std::smatch dir;  // the folder, or one on the way to it
        return std::regex_search(line, dir, makesDir) && recovery.compare(0, dir[1].length(), dir[1]) == 0 &&
               (recovery.size() == std::size_t(dir[1].length()) || recovery[dir[1].length()] == '/');
    };
    std::vector<std::string> found;
    std::ifstream log(logPath);
    std::string line;
    const std::regex writeOpen(R"re((open|openat)\(.*"([^"]*)".*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND))re");
    const std::regex fileChange(R"re(\b(creat|rename|renameat2?|unlink|unlinkat|truncate|ftruncate|mkdir|mkdirat|rmdir|link|linkat|symlink)\()re");
    const std::regex socketCall(R"re(\bsocket\((AF_\w+))re");
    const std::regex connectCall(R"re(\b(connect|bind)\(.*sun_path=@?"([^"]*)")re");
    const std::regex netAddress(R"re(\b(connect|bind|sendto|sendmsg)\(.*sa_family=AF_INET)re");
    std::smatch m;
    while (std::getline(log, line)) {
        if (std::regex_search(line, m, writeOpen)) {
            if (m[2] != "/dev/null" && !isChosen(line)) found.push_back(line);
        } else if (std::regex_search(line, m, fileChange)) {
            if (line.find("mkdir(\"" + runtimeDir + "\"") == std::string::npos && !isChosen(line)) found.push_back(line);
        } else if (std::regex_search(line, m, socketCall)) {
            if (m[1] != "AF_UNIX") found.push_back(line);
        } else if (std::regex_search(line, m, connectCall)) {
            if (m[1] != "connect" || m[2] != xSocket) found.push_back(line);
        } else if (std::regex_search(line, netAddress)) {
            found.push_back(line);
        }
    }
    return found;
}

// The log check itself, on lines of the forms strace writes.
TEST(StraceLog, FlagsWritesAndForeignSockets) {
    const std::string path = ::testing::TempDir() + "orvendel-strace-sample.log";
    std::ofstream(path) << R"(12 openat(AT_FDCWD, "/usr/lib/libQt6Gui.so.6", O_RDONLY|O_CLOEXEC) = 3
12 openat(AT_FDCWD, "/dev/null", O_RDWR) = 4
12 mkdir("/run/user/0", 0700) = -1 EEXIST (File exists)
12 socket(AF_UNIX, SOCK_STREAM|SOCK_CLOEXEC, 0) = 3
12 connect(3, {sa_family=AF_UNIX, sun_path=@"/tmp/.X11-unix/X7"}, 21) = 0
13 openat(AT_FDCWD, "/root/.cache/x.png", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 5
13 socket(AF_INET, SOCK_STREAM, IPPROTO_TCP) = 6
13 connect(6, {sa_family=AF_UNIX, sun_path="/run/dbus/system_bus_socket"}, 30) = 0
13 unlink("/tmp/x") = 0
14 openat(AT_FDCWD, "/tmp/d", O_RDWR|O_CLOEXEC|O_TMPFILE, 0666) = 7
14 linkat(AT_FDCWD, "/proc/self/fd/7", AT_FDCWD, "/tmp/d/vue.png", AT_SYMLINK_FOLLOW) = 0
14 openat(AT_FDCWD, "/root/.config/QtProject.conf.lock", O_RDWR|O_CREAT|O_EXCL|O_CLOEXEC, 0666) = 8
15 mkdir("/h/orvendel", 0777) = 0
15 mkdir("/h/orvendel/reprise", 0777) = 0
15 openat(AT_FDCWD, "/h/orvendel/reprise/seance-1.lock", O_WRONLY|O_CREAT|O_EXCL|O_CLOEXEC, 0666) = 9
15 openat(AT_FDCWD, "/h/orvendel/reprise", O_RDWR|O_CLOEXEC|O_TMPFILE, 0666) = 10
15 linkat(AT_FDCWD, "/proc/self/fd/10", AT_FDCWD, "/h/orvendel/reprise/seance-1.orvendel", AT_SYMLINK_FOLLOW) = 0
15 unlink("/h/orvendel/reprise/seance-1.lock") = 0
16 openat(AT_FDCWD, "/h/orvendel/reprise/notes.txt", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 11
16 openat(AT_FDCWD, "/h/orvendel/reglages.conf", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 12
16 mkdir("/h/orvendel/autre", 0777) = 0
)";
    const auto found = WritesAndSockets(path, "/run/user/0", "/tmp/.X11-unix/X7", "/tmp/d/vue.png", "/h/orvendel/reprise");
    ASSERT_EQ(found.size(), 8u);
    EXPECT_NE(found[4].find("QtProject"), std::string::npos);
    EXPECT_NE(found[0].find("x.png"), std::string::npos);
    EXPECT_NE(found[1].find("AF_INET"), std::string::npos);
    EXPECT_NE(found[2].find("dbus"), std::string::npos);
    EXPECT_NE(found[3].find("unlink"), std::string::npos);
    // Beside the recovery copy and its lock, nothing in its folder or the program's.
    EXPECT_NE(found[5].find("notes.txt"), std::string::npos);
    EXPECT_NE(found[6].find("reglages.conf"), std::string::npos);
    EXPECT_NE(found[7].find("autre"), std::string::npos);
}

class Program : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new e2e::XServer;
        if (!server->Start()) {
            delete server;
            server = nullptr;
        }
    }
    static void TearDownTestSuite() {
        if (server) server->StopServer();
        delete server;
        server = nullptr;
    }

    void SetUp() override {
        if (!server) GTEST_SKIP() << "Xvfb is not installed: the end-to-end tests need a real X server";
        if (e2e::FindOnPath("xclip").empty()) GTEST_SKIP() << "xclip is not installed";
        NewDataHome();
        Start({ORVENDEL_EXE});
    }
    // Starts the program (argv may put a tracer in front of it) and waits
    // for its window to be painted.
    // With boxFirst, a box of the program's covers the area at first (an
    // offer, a message): the test waits for the area itself once it is gone.
    void Start(const std::vector<std::string>& argv, const std::string& locale = "C.UTF-8", bool boxFirst = false) {
        pid = e2e::Spawn(argv, {"DISPLAY=" + server->Name(), "QT_QPA_PLATFORM=xcb", "LC_ALL=" + locale,
                                "XDG_RUNTIME_DIR=" + RuntimeDir(), "XDG_DATA_HOME=" + dataHome,
                                "DBUS_SESSION_BUS_ADDRESS="});
        ASSERT_GT(pid, 0);
        // Its own main window, the area's width: a box of the program's, or
        // another program's window, may be titled the same.
        ASSERT_TRUE(e2e::WaitFor([&] {
            for (const e2e::Window w : e2e::FindWindows(server->Connection(), "Orvendel")) {
                if (!IsOrRunsUnder(e2e::WindowPid(server->Connection(), w), pid)) continue;
                auto candidate = std::make_unique<e2e::ProgramWindow>(server->Connection(), w);
                if (candidate->Size().width() < 908) continue;
                win = std::move(candidate);
                return true;
            }
            return false;
        }, 10s)) << "the window did not appear";
        if (!boxFirst) Painted();
    }
    // Painted: the Sun is on screen, and with it the area of the views.
    void Painted() {
        ASSERT_TRUE(e2e::WaitFor([&] { return win->LocateArea(); }, 10s));
        ASSERT_EQ(win->Grab().pixelColor(200, 206), kYellow);
        win->Focus();
    }
    void TearDown() override {
        win.reset();
        e2e::Stop(pid);
        pid = -1;
    }
    ~Program() override {
        if (!dataHome.empty()) std::filesystem::remove_all(dataHome);
    }

    // Where the program keeps its own data, the recovery copy's folder
    // within: a fresh one for each test, never the user's.
    void NewDataHome() {
        if (!dataHome.empty()) std::filesystem::remove_all(dataHome);
        char tmpl[] = "/tmp/orvendel-e2e-data-XXXXXX";
        dataHome = ::mkdtemp(tmpl);
    }
    std::string RecoveryFolder() const { return dataHome + "/orvendel/reprise"; }
    // The files in it named seance-…suffix.
    std::vector<std::string> Copies(const std::string& suffix) const {
        std::vector<std::string> found;
        std::error_code none;
        for (const auto& f : std::filesystem::directory_iterator(RecoveryFolder(), none)) {
            const std::string name = f.path().filename().string();
            if (name.starts_with("seance-") && name.ends_with(suffix)) found.push_back(f.path().string());
        }
        return found;
    }
    std::string dataHome;

    static std::string RuntimeDir() {
        static std::string dir = [] {
            char tmpl[] = "/tmp/orvendel-e2e-XXXXXX";
            return std::string(::mkdtemp(tmpl));
        }();
        return dir;
    }

    QPoint Earth() {
        std::optional<QPoint> c;
        EXPECT_TRUE(e2e::WaitFor([&] { return (c = MarkerCentre(win->Grab(), kHelioArea, kLightBlue)).has_value(); }, 2s));
        return c.value_or(QPoint());
    }
    // Waits until a condition on fresh screen pixels holds.
    bool Until(const std::function<bool(const QImage&)>& cond, std::chrono::milliseconds t = 5s) {
        return e2e::WaitFor([&] { return cond(win->Grab()); }, t);
    }
    bool EarthMoves() {
        const QPoint before = Earth();
        return Until([&](const QImage& img) {
            const auto now = MarkerCentre(img, kHelioArea, kLightBlue);
            return now && *now != before;
        }, 2s);
    }
    // True once Earth stays put for 200 ms, ten ticks' time.
    bool EarthStops() {
        return e2e::WaitFor([&] {
            const QPoint a = Earth();
            std::this_thread::sleep_for(200ms);
            return Earth() == a;
        }, 3s);
    }
    void ToManualMode() {
        win->Click(kAnimation);
        ASSERT_TRUE(EarthStops()) << "the animation did not stop";
    }

    static e2e::XServer* server;
    pid_t pid = -1;
    std::unique_ptr<e2e::ProgramWindow> win;
};

e2e::XServer* Program::server = nullptr;

TEST_F(Program, WindowAppearsTitledAndCentred) {
    EXPECT_EQ(win->Title(), "Orvendel");
    // The whole area shows, under the menu bar, above the status bar.
    const QSize size = win->Size();
    EXPECT_EQ(size.width(), 908);
    EXPECT_EQ(win->AreaOrigin().x(), 0);
    EXPECT_GT(win->AreaOrigin().y(), 0);
    EXPECT_GT(size.height(), win->AreaOrigin().y() + 622);
    // No window manager here: the frame is the window itself.
    EXPECT_EQ(win->RootPosition(), QPoint((1280 - size.width()) / 2, (800 - size.height()) / 2));
}

TEST_F(Program, PlanetsMoveAndAnimationStopsAndRestarts) {
    EXPECT_TRUE(EarthMoves());
    ToManualMode();
    win->Click(kAnimation);
    EXPECT_TRUE(EarthMoves()) << "the animation did not restart";
}

// Unmapped, or wholly covered by another window, the animating program
// holds its timer: it wakes a few times at most in 600 ms, where ticking it
// wakes thirty times. Seen again, it animates on. In manual mode, with
// nothing blinking, it sleeps too. Covered by its own projection, full
// screen on the one screen, it goes on: the class watches the projection,
// whose day still advances.
TEST_F(Program, HiddenCoveredOrManualWindowSleeps) {
    const auto wakeUpsIn600ms = [this] {
        std::this_thread::sleep_for(200ms);  // the hold takes effect
        const long before = e2e::ContextSwitches(pid);
        std::this_thread::sleep_for(600ms);
        return e2e::ContextSwitches(pid) - before;
    };
    ASSERT_TRUE(EarthMoves());
    const long ticking = wakeUpsIn600ms();
    long covered = 0;
    {
        const e2e::ScreenCover cover(server->Connection());
        covered = wakeUpsIn600ms();
    }
    EXPECT_TRUE(EarthMoves()) << "uncovered";
    win->Unmap();
    const long unmapped = wakeUpsIn600ms();
    win->Map();
    EXPECT_TRUE(EarthMoves()) << "mapped again";
    // Covered by our own projection: the day still advances.
    win->Focus();  // mapped again, as a desktop gives it back
    win->Key(XK_F11);
    const ProjectionLayout l = LayoutFor(QSizeF(1280, 800), {});
    const QRect header = l.header.toAlignedRect();
    const auto headerNow = [&] { return server->GrabScreen(0).copy(header); };
    ASSERT_TRUE(e2e::WaitFor([&] { return server->GrabScreen(0).pixelColor(5, 795) == kWhite; }, 10s))
        << "the projection did not cover the screen";
    const long projected = wakeUpsIn600ms();
    const QImage before = headerNow();
    EXPECT_TRUE(e2e::WaitFor([&] { return headerNow() != before; }, 3s)) << "the projection's day stood still";
    win->Key(XK_F11);
    EXPECT_TRUE(EarthMoves()) << "the projection closed";
    ToManualMode();
    const long manual = wakeUpsIn600ms();
    std::printf("idle: wake-ups in 600 ms: %ld ticking, %ld covered, %ld unmapped, %ld under our projection, %ld in manual mode\n",
                ticking, covered, unmapped, projected, manual);
    EXPECT_GE(ticking, 25);
    EXPECT_GE(projected, 25);
    EXPECT_LE(covered, 5);
    EXPECT_LE(unmapped, 5);
    EXPECT_LE(manual, 5);
}

TEST_F(Program, SpaceOnTheFocusedAnimationButtonSwitchesMode) {
    win->Key(XK_space);
    EXPECT_TRUE(EarthStops());
}

// The first retrograde loop comes near day 780: there Mars is at offset
// (33, 38) from Earth, so a mark stands at (673, 306).
TEST_F(Program, ContinuousTraceDrawsTheLoops) {
    win->Click(kTrace);
    EXPECT_TRUE(Until([](const QImage& img) { return RedPixels(img, kMarkArea) > 500; }, 10s));
    EXPECT_TRUE(Until([](const QImage& img) { return img.pixelColor(673, 306) == kRed; }, 40s))
        << "the trace did not reach the first loop";
}

// A 30-day step turns Earth by 30 x 2pi/365.25 = 0.516 rad; Mars then blinks
// and a click on it plots a cross at the offset read from the markers.
TEST_F(Program, ManualStepBlinkAndPlotByClick) {
    ToManualMode();
    // Drag the track bar's handle all the way to the right: 30 days.
    win->Press(kTrackBar + QPoint(6, 10));
    for (int x = 6; x <= 160; x += 8) win->MoveTo(kTrackBar + QPoint(x, 10));
    win->Release(kTrackBar + QPoint(160, 10));
    const double before = AngleOf(Earth());
    win->Click(kNextPoint);
    ASSERT_TRUE(e2e::WaitFor([&] { return std::abs(AngleOf(Earth()) - before) > 0.1; }, 2s));
    EXPECT_NEAR(std::remainder(AngleOf(Earth()) - before, 2 * M_PI), 30 * 2 * M_PI / 365.25, 0.03);

    bool sawWhite = false, sawRed = false;
    std::optional<QPoint> mars;
    e2e::WaitFor([&] {
        const QImage img = win->Grab();
        if (auto w = MarkerCentre(img, kHelioArea, kWhite)) sawWhite = true, mars = w;
        if (auto r = MarkerCentre(img, kHelioArea, kRed)) sawRed = true, mars = r;
        return sawWhite && sawRed;
    }, 2s);
    EXPECT_TRUE(sawWhite && sawRed) << "Mars did not blink";
    ASSERT_TRUE(mars.has_value());
    win->Click(*mars);
    const QPoint earth = Earth();
    const QPoint mark = QPoint(640, 268) + (*mars - earth);
    EXPECT_TRUE(Until([&](const QImage& img) { return img.pixelColor(mark) == kRed; }, 2s));
    // The blink stopped: Mars stays red.
    std::this_thread::sleep_for(250ms);
    EXPECT_EQ(win->Grab().pixelColor(*mars), kRed);
}

// The box's axes cross at Earth's centre, and it moves with Earth.
TEST_F(Program, AxesBoxFollowsEarth) {
    win->Click(kAxesBox);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(Until([](const QImage& img) {
            const auto earth = MarkerCentre(img, kHelioArea, kLightBlue);
            if (!earth) return false;
            for (QPoint d : {QPoint(0, -50), QPoint(0, -30), QPoint(0, 30), QPoint(50, 0), QPoint(-50, 0)})
                if (img.pixelColor(*earth + d) != kBlack) return false;
            return true;
        }, 2s));
        std::this_thread::sleep_for(300ms);
    }
}

// "Copier" puts exactly the window's pixels of the geocentric view on the
// clipboard; "Effacer" clears the marks; marks survive a resize.
TEST_F(Program, CopyClearAndResize) {
    win->Click(kTrace);
    ASSERT_TRUE(Until([](const QImage& img) { return RedPixels(img, kMarkArea) > 300; }, 10s));
    ToManualMode();

    const QImage shown = win->Grab();
    const int marks = RedPixels(shown, kMarkArea);
    const QSize size = win->Size();
    win->Resize(400, 300);
    std::this_thread::sleep_for(200ms);
    win->Resize(size.width(), size.height());
    EXPECT_TRUE(Until([&](const QImage& img) { return win->Size() == size && RedPixels(img, kMarkArea) == marks; }, 3s))
        << "marks were lost in the resize";

    win->Click(kCopy);
    QImage clip;
    EXPECT_TRUE(e2e::WaitFor([&] { return !(clip = e2e::ClipboardImage(server->Name())).isNull(); }, 3s));
    ASSERT_EQ(clip.size(), QSize(537, 537));
    EXPECT_TRUE(clip.convertToFormat(QImage::Format_RGB32) == win->Grab().copy(kGeoView))
        << "the clipboard differs from the window's pixels";

    win->Click(kClear);
    EXPECT_TRUE(Until([](const QImage& img) { return RedPixels(img, kMarkArea) == 0; }, 2s));
    // The axes and Shape6 stay.
    const QImage after = win->Grab();
    EXPECT_EQ(after.pixelColor(640, 150), kBlack);
    EXPECT_EQ(after.pixelColor(640, 267), kLightBlue);
}

// Manual mode from the keyboard alone: F5 stops the animation, N steps,
// Mars blinks, M plots its point.
TEST_F(Program, KeyboardManualSession) {
    win->Key(XK_F5);
    ASSERT_TRUE(EarthStops()) << "F5 did not stop the animation";
    const QPoint before = Earth();
    win->Key(XK_n);
    ASSERT_TRUE(Until([&](const QImage& img) {
        const auto now = MarkerCentre(img, kHelioArea, kLightBlue);
        return now && *now != before;
    }, 2s)) << "N did not step";
    ASSERT_TRUE(Until([](const QImage& img) { return MarkerCentre(img, kHelioArea, kWhite).has_value(); }, 2s))
        << "Mars did not blink";
    win->Key(XK_m);
    EXPECT_TRUE(Until([](const QImage& img) { return RedPixels(img, kMarkArea) > 0; }, 2s)) << "M plotted nothing";
    std::this_thread::sleep_for(250ms);
    EXPECT_TRUE(MarkerCentre(win->Grab(), kHelioArea, kRed).has_value()) << "the blink went on";
}

// Ctrl+- twice runs at a quarter of the pace, Ctrl++ twice back at the
// normal one: Earth turns about four times as fast.
TEST_F(Program, SpeedKeys) {
    const auto turn = [&] {  // radians in 1 s
        const double a = AngleOf(Earth());
        std::this_thread::sleep_for(1s);
        return std::abs(std::remainder(AngleOf(Earth()) - a, 2 * M_PI));
    };
    win->Chord({XK_Control_L}, XK_minus);
    win->Chord({XK_Control_L}, XK_minus);
    std::this_thread::sleep_for(100ms);
    const double slow = turn();
    win->Chord({XK_Control_L}, XK_KP_Add);
    win->Chord({XK_Control_L}, XK_KP_Add);
    std::this_thread::sleep_for(100ms);
    const double normal = turn();
    // 50 days a second at the normal pace: 0.86 rad.
    EXPECT_NEAR(normal, 50 * 2 * M_PI / 365.25, 0.3);
    EXPECT_GT(normal, 2.5 * slow) << "slow " << slow << " rad/s, normal " << normal << " rad/s";
}

// L draws the line of sight in both views; G opens the longitude plot's window.
TEST_F(Program, LineOfSightAndPlotKeys) {
    const auto greenish = [](const QImage& img, const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.green() > c.red() + 40 && c.green() > c.blue() + 20;
            }
        return n;
    };
    EXPECT_EQ(greenish(win->Grab(), kHelioArea), 0);
    win->Key(XK_l);
    EXPECT_TRUE(Until([&](const QImage& img) { return greenish(img, kHelioArea) > 40 && greenish(img, kMarkArea) > 100; }, 2s));
    win->Key(XK_g);
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::FindWindow(server->Connection(), "Longitude apparente de Mars") != 0; }, 3s));
    win->Key(XK_l);
    EXPECT_TRUE(Until([&](const QImage& img) { return greenish(img, kHelioArea) == 0; }, 2s));
}

// C opens the real sky's window, its path view in the night colour.
TEST_F(Program, RealSkyWindowOpens) {
    win->Key(XK_c);
    e2e::Window sky = 0;
    ASSERT_TRUE(e2e::WaitFor([&] { return (sky = e2e::FindWindow(server->Connection(), "Ciel réel : Mars")) != 0; }, 5s));
    const e2e::ProgramWindow view(server->Connection(), sky);
    EXPECT_TRUE(e2e::WaitFor([&] {
        const QImage img = view.GrabWindow();
        int night = 0;
        for (int x = 0; x < img.width(); x += 7) night += img.pixelColor(x, img.height() / 4) == QColor(18, 22, 44);
        return night > 20;
    }, 5s)) << "the path view was not painted";
}

// O opens the other planets' window on Venus, its views painted: the
// yellow Sun of the heliocentric one among them.
TEST_F(Program, OtherPlanetsWindowOpens) {
    win->Key(XK_o);
    e2e::Window planets = 0;
    ASSERT_TRUE(e2e::WaitFor([&] { return (planets = e2e::FindWindow(server->Connection(), "Autres planètes")) != 0; }, 5s));
    const e2e::ProgramWindow view(server->Connection(), planets);
    EXPECT_TRUE(e2e::WaitFor([&] {
        const QImage img = view.GrabWindow();
        int sun = 0;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width() / 3; x += 3) sun += img.pixelColor(x, y) == QColor(255, 255, 0);
        return sun > 5;
    }, 5s)) << "the heliocentric view was not painted";
}

// Used through its whole range of features, the program writes no file but
// the one chosen and the lesson's recovery copy (a point placed, then
// cleared: Annuler could bring it back), and opens no socket but its
// display connection (strace follows every thread).
TEST_F(Program, WritesNoFileAndOpensNoSocketButTheDisplay) {
    const std::string strace = e2e::FindOnPath("strace");
    if (strace.empty()) GTEST_SKIP() << "strace is not installed";
    TearDown();  // the untraced instance
    const std::string log = RuntimeDir() + "/strace.log";
    Start({strace, "-f", "-qq", "-o", log, "-e",
           "trace=open,openat,creat,rename,renameat,renameat2,unlink,unlinkat,truncate,ftruncate,mkdir,mkdirat,"
           "rmdir,link,linkat,symlink,socket,connect,bind,sendto,sendmsg",
           ORVENDEL_EXE});
    win->Click(kTrace);
    win->Click(kAxesBox);
    std::this_thread::sleep_for(500ms);
    win->Click(kCopy);
    EXPECT_TRUE(e2e::WaitFor([&] { return !e2e::ClipboardImage(server->Name()).isNull(); }, 5s));
    ToManualMode();
    win->Click(kNextPoint);
    win->Key(XK_m);
    for (unsigned long key : {XK_l, XK_p, XK_g, XK_c, XK_F1}) win->Key(key);
    // Saving a picture writes that one file, through the file dialog.
    const std::string chosen = RuntimeDir() + "/vue.png";
    std::remove(chosen.c_str());
    win->Focus();
    win->Chord({XK_Control_L}, XK_s);
    e2e::Window dialog = 0;
    ASSERT_TRUE(e2e::WaitFor([&] { return (dialog = e2e::FindWindow(server->Connection(), "Enregistrer l'image")) != 0; }, 5s));
    const e2e::ProgramWindow files(server->Connection(), dialog);
    files.Focus();
    std::this_thread::sleep_for(200ms);
    files.Type(chosen);
    files.Key(XK_Return);
    EXPECT_TRUE(e2e::WaitFor([&] { return std::ifstream(chosen).good(); }, 5s)) << "the picture was not saved";
    win->Click(kClear);
    win->Resize(500, 400);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Copies(".orvendel").size(), 1u) << "no recovery copy was written";
    TearDown();
    EXPECT_FALSE(QImage(QString::fromStdString(chosen)).isNull());

    const std::string xSocket = "/tmp/.X11-unix/X" + server->Name().substr(1);
    const auto found = WritesAndSockets(log, RuntimeDir(), xSocket, chosen, RecoveryFolder());
    for (const auto& line : found) ADD_FAILURE() << line;
    std::ifstream all(log);
    int sockets = 0;
    for (std::string line; std::getline(all, line);) sockets += line.find(" socket(") != std::string::npos;
    std::printf("sandbox: %zu files written or changed, %d socket(s) opened (the display)\n", found.size(), sockets);
    EXPECT_EQ(sockets, 1);
}

// The lesson's recovery copy, in the real program: what a kill, an end
// signal, a clean quit, a damaged copy and two programs at once leave.

// The lesson a copy holds; none when it is not there or cannot be read.
std::optional<LessonData> CopyAt(const std::string& path) {
    SessionRead read = ReadSessionFile(QString::fromStdString(path));
    return read.session;
}

// The exit status once the process has ended, within timeout; none while it runs.
std::optional<int> ExitOf(pid_t p, std::chrono::milliseconds timeout) {
    int status = 0;
    if (!e2e::WaitFor([&] { return ::waitpid(p, &status, WNOHANG) == p; }, timeout)) return std::nullopt;
    return status;
}

class Recovery : public Program {
protected:
    // A window of the program's other than its main one, titled as its
    // boxes are: the offer, a message, the question before quitting.
    e2e::Window Box(std::chrono::milliseconds timeout = 5s) const {
        e2e::Window box = 0;
        e2e::WaitFor([&] {
            for (const e2e::Window w : e2e::FindWindows(server->Connection(), "Orvendel"))
                if (w != win->Id() && IsOrRunsUnder(e2e::WindowPid(server->Connection(), w), pid)) box = w;
            return box != 0;
        }, timeout);
        return box;
    }
    // Its default button, from the keyboard.
    void Accept(e2e::Window box) const {
        const e2e::ProgramWindow b(server->Connection(), box);
        b.Focus();
        b.Key(XK_Return);
    }
    // Points placed by hand in manual mode, N then M, each on its day.
    void PlacePoints(int n) const {
        for (int i = 0; i < n; ++i) {
            win->Key(XK_n);
            win->Key(XK_m);
        }
    }
    // The one copy in the folder holding marks marks, once written.
    std::optional<LessonData> CopyWithMarks(int marks, std::chrono::milliseconds timeout = 5s) const {
        std::optional<LessonData> found;
        e2e::WaitFor([&] {
            for (const std::string& path : Copies(".orvendel"))
                if (auto c = CopyAt(path); c && c->course.trace.MarkCount() == marks) found = c;
            return found.has_value();
        }, timeout);
        return found;
    }
    void Kill() {
        win.reset();
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
};

// Killed outright after three points: at the next start the lesson is
// offered back, and Reprendre gives the three points, on screen as they
// were, the lesson counting as not saved (the title's mark).
TEST_F(Recovery, AfterAKillTheLessonIsOfferedBack) {
    win->Key(XK_F5);
    ASSERT_TRUE(EarthStops());
    PlacePoints(3);
    ASSERT_TRUE(CopyWithMarks(3)) << "no copy of the three points";
    const QImage marks = win->Grab().copy(kMarkArea);
    const std::string left = Copies(".orvendel").front();
    Kill();

    Start({ORVENDEL_EXE}, "C.UTF-8", true);
    const e2e::Window offer = Box();
    ASSERT_NE(offer, 0u) << "nothing was offered";
    EXPECT_EQ(win->Title(), "Orvendel");
    Accept(offer);
    Painted();
    EXPECT_TRUE(Until([&](const QImage& img) { return img.copy(kMarkArea) == marks; })) << "the points did not come back";
    EXPECT_TRUE(e2e::WaitFor([&] { return win->Title() == "Orvendel*"; }, 2s)) << win->Title();
    // The copy left over gone, this program's own holding the lesson.
    const auto copies = Copies(".orvendel");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies.front(), left);
    EXPECT_EQ(CopyAt(copies.front()).value_or(LessonData{}).course.trace.MarkCount(), 3);
}

// SIGTERM (a logout, a shutdown), with the question of Ctrl+Q on the screen
// and a run's last days not yet in the copy: the program ends at once,
// normally, and the copy holds the lesson as it stood, lock released.
TEST_F(Recovery, TermBringsTheCopyUpToDateAndEndsWithoutAQuestion) {
    win->Key(XK_F5);
    ASSERT_TRUE(EarthStops());
    PlacePoints(3);
    ASSERT_TRUE(CopyWithMarks(3));
    win->Key(XK_F5);
    win->Key(XK_t);  // the continuous trace, in animation
    ASSERT_TRUE(EarthMoves());
    std::this_thread::sleep_for(1500ms);  // some 75 days at 50 a second, under the 30 s the copy may wait
    win->Chord({XK_Control_L}, XK_q);
    ASSERT_NE(Box(), 0u) << "Ctrl+Q did not ask";
    const std::string copy = Copies(".orvendel").front();
    const std::int64_t before = CopyAt(copy).value_or(LessonData{}).course.day;
    ::kill(pid, SIGTERM);
    const std::optional<int> status = ExitOf(pid, 5s);
    ASSERT_TRUE(status) << "the program did not end";
    pid = -1;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    const std::optional<LessonData> kept = CopyAt(copy);
    ASSERT_TRUE(kept);
    EXPECT_GT(kept->course.day, before + 25) << "the copy is behind the lesson";
    EXPECT_GT(kept->course.trace.MarkCount(), 3);
    EXPECT_TRUE(Copies(".lock").empty());
}

// A clean quit leaves nothing: Ctrl+Q, Enregistrer, a name; the session is
// saved, the program ends, and the copies' folder is empty.
TEST_F(Recovery, ACleanQuitLeavesNoCopy) {
    win->Key(XK_F5);
    ASSERT_TRUE(EarthStops());
    PlacePoints(3);
    ASSERT_TRUE(CopyWithMarks(3));
    const std::string saved = dataHome + "/classe.orvendel";
    win->Chord({XK_Control_L}, XK_q);
    const e2e::Window question = Box();
    ASSERT_NE(question, 0u);
    Accept(question);  // Enregistrer
    e2e::Window dialog = 0;
    ASSERT_TRUE(e2e::WaitFor([&] { return (dialog = e2e::FindWindow(server->Connection(), "Enregistrer la séance")) != 0; }, 5s));
    const e2e::ProgramWindow files(server->Connection(), dialog);
    files.Focus();
    std::this_thread::sleep_for(200ms);
    files.Type(saved);
    files.Key(XK_Return);
    const std::optional<int> status = ExitOf(pid, 5s);
    ASSERT_TRUE(status) << "the program did not end";
    pid = -1;
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(CopyAt(saved).value_or(LessonData{}).course.trace.MarkCount(), 3);
    EXPECT_TRUE(Copies("").empty());
}

// A copy that cannot be read is refused with one message, kept aside under
// another name, and never offered again.
TEST_F(Recovery, ADamagedCopyIsRefusedAndKeptAside) {
    TearDown();
    std::filesystem::create_directories(RecoveryFolder());
    const std::string damaged = RecoveryFolder() + "/seance-coupee.orvendel";
    LessonData lesson;
    lesson.course.trace.Start({}, 0);
    std::ofstream(damaged) << WriteSession(lesson).left(100).toStdString();
    Start({ORVENDEL_EXE}, "C.UTF-8", true);
    const e2e::Window message = Box();
    ASSERT_NE(message, 0u) << "the damaged copy was not said";
    Accept(message);
    EXPECT_TRUE(e2e::WaitFor([&] { return Box(0ms) == 0; }, 3s));
    Painted();
    EXPECT_FALSE(std::filesystem::exists(damaged));
    EXPECT_TRUE(std::filesystem::exists(damaged + ".abimee"));
    EXPECT_EQ(win->Title(), "Orvendel");  // a fresh lesson
    TearDown();
    Start({ORVENDEL_EXE});
    EXPECT_EQ(Box(1500ms), 0u) << "offered again";
}

// Two programs at once each keep their own copy, and neither offers the
// other's; killed, both are left over, and the newest is offered first.
TEST_F(Recovery, TwoProgramsAtOnceEachKeepTheirOwnCopy) {
    win->Key(XK_F5);
    ASSERT_TRUE(EarthStops());
    PlacePoints(3);
    ASSERT_TRUE(CopyWithMarks(3));
    const pid_t first = pid;
    std::unique_ptr<e2e::ProgramWindow> firstWin = std::move(win);
    Start({ORVENDEL_EXE});
    EXPECT_EQ(Box(1500ms), 0u) << "offered the copy of a program that runs";
    win->Key(XK_F5);
    ASSERT_TRUE(EarthStops());
    PlacePoints(1);
    EXPECT_TRUE(CopyWithMarks(1));
    EXPECT_TRUE(CopyWithMarks(3));
    EXPECT_EQ(Copies(".orvendel").size(), 2u);
    Kill();
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    firstWin.reset();

    Start({ORVENDEL_EXE}, "C.UTF-8", true);
    const e2e::Window offer = Box();
    ASSERT_NE(offer, 0u);
    Accept(offer);
    Painted();
    EXPECT_TRUE(e2e::WaitFor([&] { return win->Title() == "Orvendel*"; }, 3s));
    // The newest back, the other still left over for the next start.
    EXPECT_TRUE(CopyWithMarks(1));
    EXPECT_TRUE(CopyWithMarks(3));
    // The copy taken back goes once this program's own is written.
    EXPECT_TRUE(e2e::WaitFor([&] { return Copies(".orvendel").size() == 2u; }, 5s)) << Copies(".orvendel").size();
}

// Ctrl+Q asks whenever something would be lost: after "Effacer" and
// "Recommencer", which Annuler could take back, and after a prediction
// alone; after an animation with nothing kept it quits at once, leaving
// no copy.
TEST_F(Recovery, QuittingAsksWheneverSomethingWouldBeLost) {
    const struct Case {
        const char* name;
        std::function<void()> act;
        bool asks;
    } cases[] = {
        {"AnimatingWithNothingKept", [&] { ASSERT_TRUE(EarthMoves()); }, false},
        {"APoint", [&] { PlacePoints(1); }, true},
        {"AfterEffacer", [&] { PlacePoints(1); win->Key(XK_Delete); }, true},
        {"AfterRecommencer", [&] { PlacePoints(1); win->Chord({XK_Control_L}, XK_r); }, true},
        {"OnlyAPrediction", [&] { win->Key(XK_v); win->Key(XK_n); win->Click(QPoint(700, 200)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) {
            TearDown();
            NewDataHome();
            Start({ORVENDEL_EXE});
        }
        if (c.asks) {
            win->Key(XK_F5);
            ASSERT_TRUE(EarthStops());
        }
        c.act();
        std::this_thread::sleep_for(300ms);
        win->Chord({XK_Control_L}, XK_q);
        if (c.asks) {
            EXPECT_NE(Box(3s), 0u) << "it quit without asking";
            continue;
        }
        const std::optional<int> status = ExitOf(pid, 3s);
        EXPECT_TRUE(status) << "it asked, or did not quit";
        if (status) pid = -1;
        EXPECT_TRUE(Copies("").empty());
    }
}

}  // namespace

namespace {

// The projection, on a server with a second screen of 1920 x 1080: F11
// opens it full screen there, the main window left where it was; the
// animation runs on in it; Échap leaves full screen and F11 closes it.
TEST(Projection, FillsTheSecondScreen) {
    e2e::XServer server;
    if (!server.Start({"1280x800x24", "1920x1080x24"})) GTEST_SKIP() << "Xvfb is not installed";
    char tmpl[] = "/tmp/orvendel-e2e-XXXXXX";
    const std::string runtime = ::mkdtemp(tmpl);
    const pid_t pid = e2e::Spawn({ORVENDEL_EXE}, {"DISPLAY=" + server.Name(), "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8",
                                                  "XDG_RUNTIME_DIR=" + runtime, "DBUS_SESSION_BUS_ADDRESS="});
    ASSERT_GT(pid, 0);
    e2e::Display* dpy = server.Connection();
    e2e::Window w = 0;
    ASSERT_TRUE(e2e::WaitFor([&] { return (w = e2e::FindWindow(dpy, "Orvendel")) != 0; }, 10s));
    e2e::ProgramWindow main(dpy, w);
    ASSERT_TRUE(e2e::WaitFor([&] { return main.LocateArea(); }, 10s));
    main.Focus();
    main.Key(XK_t);
    main.Key(XK_F11);
    // The second screen, as the projection paints it: white, with the
    // yellow Sun in the middle of the heliocentric view.
    const auto screen2 = [&] { return server.GrabScreen(1); };
    const ProjectionLayout l = LayoutFor(QSizeF(1920, 1080), {});
    const QPoint sun = (l.sun * l.unit).toPoint();
    EXPECT_TRUE(e2e::WaitFor([&] {
        const QImage img = screen2();
        return !img.isNull() && img.pixelColor(sun) == QColor(255, 255, 0) && img.pixelColor(5, 1075) == Qt::white;
    }, 10s)) << "the projection did not fill the second screen";
    // It follows the animation: the day in the header changes.
    const QRect header = l.header.toAlignedRect();
    const QImage before = screen2().copy(header);
    EXPECT_TRUE(e2e::WaitFor([&] { return screen2().copy(header) != before; }, 5s));
    // The main window stays on the first screen, painted.
    EXPECT_EQ(main.Grab().pixelColor(200, 206), QColor(255, 255, 0));
    e2e::Stop(pid);
    server.StopServer();
}

// A laptop (1280 x 800) and a projector (1920 x 1080) side by side in one
// desktop, as Xorg's dummy driver and RandR's monitors make them, under a
// window manager: the main window opens wholly on the laptop; F11 fills
// the projector with the projection; there, with "Prévoir puis vérifier"
// on, a press in the geocentric view records the prediction at the offset
// the press maps to, and the arrows typed there move it; Échap leaves a
// normal window wholly on the projector,
// its title bar on the screen. ORVENDEL_E2E_PICTURES names a folder for
// the pictures of the two screens the test sees.
TEST(LaptopAndProjector, TheClassActsOnTheBigPicture) {
    const std::string wm = e2e::FindOnPath("icewm");
    if (wm.empty()) GTEST_SKIP() << "icewm is not installed";
    const QRect laptop(0, 0, 1280, 800), projector(1280, 0, 1920, 1080);
    e2e::XServer server;
    std::string why;
    if (!server.StartMonitors({3200, 1080}, {{"laptop", laptop}, {"projector", projector}}, why)) GTEST_SKIP() << why;
    char home[] = "/tmp/orvendel-e2e-XXXXXX";
    const std::string runtime = ::mkdtemp(home);
    const pid_t manager = e2e::Spawn({wm}, {"DISPLAY=" + server.Name(), "HOME=" + runtime});
    ASSERT_GT(manager, 0);
    e2e::Display* dpy = server.Connection();
    ASSERT_TRUE(e2e::WaitFor([&] { return !e2e::WorkArea(dpy).isNull(); }, 10s)) << "no window manager";
    const pid_t pid = e2e::Spawn({ORVENDEL_EXE}, {"DISPLAY=" + server.Name(), "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8",
                                                  "HOME=" + runtime, "XDG_RUNTIME_DIR=" + runtime, "DBUS_SESSION_BUS_ADDRESS="});
    ASSERT_GT(pid, 0);
    const char* pictures = std::getenv("ORVENDEL_E2E_PICTURES");
    const auto picture = [&](const char* name) {
        if (pictures) server.GrabScreen(0).save(QString::fromUtf8(pictures) + "/" + name + ".png");
    };
    const auto client = [&](const e2e::ProgramWindow& w) { return QRect(w.RootPosition(), w.Size()); };
    const auto where = [](const QRect& r) {
        return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at (" + std::to_string(r.x()) + ", " +
               std::to_string(r.y()) + ")";
    };

    e2e::Window w = 0;
    ASSERT_TRUE(e2e::WaitFor([&] { return (w = e2e::FindWindow(dpy, "Orvendel")) != 0; }, 10s));
    e2e::ProgramWindow main(dpy, w);
    ASSERT_TRUE(e2e::WaitFor([&] { return main.LocateArea(); }, 10s));
    // Framed by the window manager, wholly on the laptop's screen.
    EXPECT_TRUE(e2e::WaitFor([&] {
        const QRect frame = e2e::FrameOf(dpy, w);
        return frame != client(main) && laptop.contains(frame);
    }, 10s)) << "the main window's frame is " << where(e2e::FrameOf(dpy, w));

    main.Focus();
    main.Key(XK_F11);
    e2e::Window pw = 0;
    ASSERT_TRUE(e2e::WaitFor([&] { return (pw = e2e::FindWindow(dpy, "Orvendel : projection")) != 0; }, 10s));
    e2e::ProgramWindow projection(dpy, pw);
    EXPECT_TRUE(e2e::WaitFor([&] { return client(projection) == projector; }, 10s))
        << "the projection is " << where(client(projection));
    EXPECT_TRUE(laptop.contains(e2e::FrameOf(dpy, w)));
    // Painted for its size: the Sun where its layout puts it.
    const auto sunShown = [&] {
        const ProjectionLayout at = LayoutFor(QSizeF(projection.Size()), {});
        const QImage img = projection.GrabWindow();
        return !img.isNull() && img.pixelColor((at.sun * at.unit).toPoint()) == kYellow;
    };
    EXPECT_TRUE(e2e::WaitFor(sunShown, 10s));
    picture("two-screens-as-they-open");

    // The exercise on, manual mode, a point placed and Mars waiting for the next.
    main.Focus();
    main.Key(XK_v);
    main.Click(kAnimation);
    main.Key(XK_n);
    main.Key(XK_m);
    main.Key(XK_n);
    std::this_thread::sleep_for(300ms);
    const ProjectionLayout l = LayoutFor(QSizeF(projector.size()), {});
    const QPoint press = (l.geoAt(QPointF(-37.3, 52.6)) * l.unit).toPoint();
    // ProgramWindow's points are the area's; the projection has no area: from its corner.
    e2e::ClickAt(dpy, projector.topLeft() + press);
    std::this_thread::sleep_for(300ms);
    // The keyboard's cross, typed in the projection, moves it three pixels right.
    projection.Focus();
    for (int i = 0; i < 3; ++i) projection.Key(XK_Right);
    std::this_thread::sleep_for(200ms);
    picture("projection-with-a-prediction");
    projection.Key(XK_Return);
    std::this_thread::sleep_for(200ms);

    // The lesson saved, its prediction read back from the file.
    const std::string saved = runtime + "/lesson.orvendel";
    main.Focus();
    main.Chord({XK_Control_L, XK_Shift_L}, XK_s);
    e2e::Window dialog = 0;
    ASSERT_TRUE(e2e::WaitFor([&] { return (dialog = e2e::FindWindow(dpy, "Enregistrer la séance")) != 0; }, 10s));
    const e2e::ProgramWindow files(dpy, dialog);
    files.Focus();
    std::this_thread::sleep_for(300ms);
    files.Type(saved);
    files.Key(XK_Return);
    ASSERT_TRUE(e2e::WaitFor([&] { return std::ifstream(saved).good(); }, 10s)) << "the lesson was not saved";
    std::this_thread::sleep_for(200ms);
    QFile file(QString::fromStdString(saved));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray predictions = QJsonDocument::fromJson(file.readAll()).object().value("predictions").toArray();
    ASSERT_EQ(predictions.size(), 1);
    const QJsonArray at = predictions[0].toObject().value("at").toArray();
    const QPointF mapped = l.offsetAt(QPointF(press)) + QPointF(3, 0);
    EXPECT_LE(std::abs(at[0].toDouble() - mapped.x()), 1) << at[0].toDouble() << " for " << mapped.x();
    EXPECT_LE(std::abs(at[1].toDouble() - mapped.y()), 1) << at[1].toDouble() << " for " << mapped.y();
    EXPECT_EQ(predictions[0].toObject().value("point").toInt(), 2);

    // Échap: a normal window, wholly on the projector, its title bar too.
    // The focus given back to the projection first: the window manager
    // gives it to the main window as the save dialog closes.
    projection.Focus();
    std::this_thread::sleep_for(300ms);
    const auto framed = [&] {
        const QRect frame = e2e::FrameOf(dpy, pw), inside = client(projection);
        return inside != projector && projector.contains(frame) && inside.top() > frame.top() + 10;
    };
    projection.Key(XK_Escape);
    // About one run in six here the window manager keeps the window full
    // screen after the first Échap; a second one, as a user would press it,
    // leaves it (Échap out of full screen does nothing).
    if (!e2e::WaitFor(framed, 5s)) {
        projection.Focus();
        projection.Key(XK_Escape);
    }
    EXPECT_TRUE(e2e::WaitFor(framed, 10s)) << "the projection's frame is " << where(e2e::FrameOf(dpy, pw))
                                           << ", its client " << where(client(projection));
    EXPECT_TRUE(e2e::WaitFor(sunShown, 10s));
    picture("projection-out-of-full-screen");
    e2e::Stop(pid);
    e2e::Stop(manager);
    server.StopServer();
}

// On an 800 x 600 screen under a real window manager, with its panel and
// the window's title bar, the whole window stays in the room the panel
// leaves: the menus at its top and the status bar at its bottom are on the
// screen, and the area scrolls between them.
TEST(SmallScreen, MenusAndStatusBarStayOnTheScreenUnderAWindowManager) {
    const std::string wm = e2e::FindOnPath("icewm");
    if (wm.empty()) GTEST_SKIP() << "icewm is not installed";
    e2e::XServer server;
    if (!server.Start({"800x600x24"})) GTEST_SKIP() << "Xvfb is not installed";
    char home[] = "/tmp/orvendel-e2e-XXXXXX";
    const std::string runtime = ::mkdtemp(home);
    const pid_t manager = e2e::Spawn({wm}, {"DISPLAY=" + server.Name(), "HOME=" + runtime});
    ASSERT_GT(manager, 0);
    e2e::Display* dpy = server.Connection();
    QRect room;
    ASSERT_TRUE(e2e::WaitFor([&] { return !(room = e2e::WorkArea(dpy)).isNull(); }, 10s)) << "no work area";
    ASSERT_LT(room.height(), 600);  // the panel takes its share
    const pid_t pid = e2e::Spawn({ORVENDEL_EXE}, {"DISPLAY=" + server.Name(), "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8",
                                                  "XDG_RUNTIME_DIR=" + runtime, "DBUS_SESSION_BUS_ADDRESS="});
    ASSERT_GT(pid, 0);
    e2e::Window w = 0;
    ASSERT_TRUE(e2e::WaitFor([&] { return (w = e2e::FindWindow(dpy, "Orvendel")) != 0; }, 10s));
    e2e::ProgramWindow win(dpy, w);
    // Once the window manager has framed and placed it, the client (menus
    // to status bar) lies inside the work area, below the title bar.
    const auto inside = [&] {
        const QRect client(win.RootPosition(), win.Size());
        return client.top() > room.top() && room.contains(client);
    };
    EXPECT_TRUE(e2e::WaitFor(inside, 10s)) << "the window is at (" << win.RootPosition().x() << ", "
                                           << win.RootPosition().y() << "), " << win.Size().width() << " x "
                                           << win.Size().height() << ", the work area " << room.width() << " x "
                                           << room.height();
    e2e::Stop(pid);
    e2e::Stop(manager);
    server.StopServer();
}

}  // namespace
