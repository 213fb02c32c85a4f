// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The Windows program under Wine, next to the Linux program built from the
// same sources, both in one private X server: the same command-line
// answers, byte for byte; the same area once restarted on the same lesson;
// a lesson and a worksheet saved under Wine that the Linux program reads
// back as its own; and the installer, silent, used and removed.
// The Windows build is the folder scripts/windows builds into, named by
// ORVENDEL_WINDOWS_BUILD (build-windows/ beside the sources unless told):
// without the program built there, or without Wine, every test is skipped.
// ORVENDEL_WINE_PICTURES=DIR keeps the pictures taken under Wine there.
// These wait on real programs, so they poll with time limits.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "x_session.h"
// Last: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const std::string kWine = "/usr/lib/wine/wine64";
const std::string kWineServer = "/usr/lib/wine/wineserver";
const QPoint kAnimation(53, 28);  // the animation's button, in the area
const QPoint kNowhere(880, 380);  // a blank of the geocentric view

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct Result {
    int exitCode;
    std::string out;  // standard output and standard error, apart
    std::string err;
};

// Runs a shell command, its standard input empty.
Result Shell(const std::string& command) {
    const std::string errFile = ::testing::TempDir() + "orvendel-wine-err.txt";
    Result r{};
    FILE* f = ::popen((command + " 2>" + errFile + " </dev/null").c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) r.out.append(buf, n);
    const int status = ::pclose(f);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream e(errFile, std::ios::binary);
    r.err.assign(std::istreambuf_iterator<char>(e), {});
    return r;
}

std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The files of a folder whose names end with suffix.
std::vector<fs::path> FilesEndingWith(const fs::path& dir, const std::string& suffix) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(e.path());
    }
    return found;
}

// Every file and folder under dir, as relative paths, but the temporary
// folders, which Wine itself fills and empties.
std::set<std::string> Tree(const fs::path& dir) {
    std::set<std::string> all;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), dir).string();
        std::string lower = rel;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.find("/temp") != std::string::npos || lower.rfind("windows/temp", 0) == 0) continue;
        all.insert(rel);
    }
    return all;
}

// How many pixels of two pictures of one size differ, and where, in red on
// the picture greyed.
int Differing(const QImage& a, const QImage& b, QImage* where = nullptr) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    if (where) *where = a.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                if (where) where->setPixel(x, y, qRgb(255, 0, 0));
            }
    return n;
}

class Wine : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* given = std::getenv("ORVENDEL_WINDOWS_BUILD");
        const fs::path build = given && *given ? fs::path(given) : fs::path(ORVENDEL_SOURCE_DIR) / "build-windows";
        stage_ = new fs::path(build / ("orvendel-" ORVENDEL_VERSION "-windows-x64"));
        installer_ = new fs::path(build / ("orvendel-" ORVENDEL_VERSION "-windows-x64-setup.exe"));
        if (!fs::exists(*stage_ / "orvendel.exe") || !fs::exists(kWine)) return;
        char tmpl[] = "/tmp/orvendel-wine-XXXXXX";
        root_ = new fs::path(::mkdtemp(tmpl));
        fs::create_directories(*root_ / "linux-home");
        fs::create_directories(*root_ / "runtime");
        fs::permissions(*root_ / "runtime", fs::perms::owner_all);
        server_ = new e2e::XServer;
        if (!server_->Start({"1600x1000x24"})) return;
        // Wine makes and drops short-lived windows of its own (while a
        // program starts, while the installer runs): one gone between
        // being listed and being read is no failure.
        XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
        // A new Wine prefix, made once for the suite.
        const Result boot = Shell(WineEnv() + " " + kWine + " wineboot -i && " + WineEnv() + " " + kWineServer + " -w");
        ready_ = boot.exitCode == 0 && fs::exists(*root_ / "prefix" / "drive_c");
        if (!ready_) std::fprintf(stderr, "wineboot failed: %s\n", boot.err.c_str());
    }
    static void TearDownTestSuite() {
        if (root_) {
            Shell(WineEnv() + " " + kWineServer + " -k");
            fs::remove_all(*root_);
        }
        if (server_) server_->StopServer();
        delete server_;
        delete root_;
        delete stage_;
        delete installer_;
        server_ = nullptr;
        root_ = stage_ = installer_ = nullptr;
    }
    void SetUp() override {
        if (!stage_ || !fs::exists(*stage_ / "orvendel.exe"))
            GTEST_SKIP() << "the Windows program is not built here (bash scripts/windows builds it)";
        if (!fs::exists(kWine)) GTEST_SKIP() << "Wine is not installed";
        ASSERT_TRUE(ready_) << "the X server or the Wine prefix could not be made";
    }
    void TearDown() override {
        if (ready_) Shell(WineEnv() + " " + kWineServer + " -k");
    }

    // Both programs speak French and show Paris's time; Wine keeps quiet.
    static std::vector<std::string> CommonEnv(const std::string& lang = "fr_FR.UTF-8") {
        return {"LANG=" + lang, "LC_ALL=", "LANGUAGE=", "TZ=Europe/Paris",
                "DISPLAY=" + (server_ ? server_->Name() : std::string())};
    }
    static std::vector<std::string> WineEnvList(const std::string& lang = "fr_FR.UTF-8") {
        std::vector<std::string> env = CommonEnv(lang);
        env.insert(env.end(), {"WINEPREFIX=" + (*root_ / "prefix").string(), "WINEDEBUG=-all",
                               "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d"});
        return env;
    }
    // The environment as an env command's start: "NAME=" entries unset.
    static std::string AsCommand(const std::vector<std::string>& env) {
        std::string unset, set;
        for (const auto& e : env)
            if (e.back() == '=')
                unset += " -u " + e.substr(0, e.size() - 1);
            else
                set += " " + Quote(e);
        return "env" + unset + set;
    }
    static std::string WineEnv(const std::string& lang = "fr_FR.UTF-8") { return AsCommand(WineEnvList(lang)); }
    static std::vector<std::string> LinuxEnvList() {
        std::vector<std::string> env = CommonEnv();
        env.insert(env.end(), {"HOME=" + (*root_ / "linux-home").string(), "QT_QPA_PLATFORM=xcb",
                               "XDG_RUNTIME_DIR=" + (*root_ / "runtime").string(), "DBUS_SESSION_BUS_ADDRESS="});
        return env;
    }
    // Where the Windows program's file dialog opens: the Wine user's folder.
    static fs::path WineHome() {
        for (const auto& e : fs::directory_iterator(*root_ / "prefix" / "drive_c" / "users"))
            if (e.path().filename() != "Public") return e.path();
        return {};
    }
    // A Linux path as the Windows program sees it, on Wine's drive Z:.
    static std::string OnDriveZ(const fs::path& p) { return "Z:" + p.string(); }

    static std::string Picture(const std::string& name) {
        const char* dir = std::getenv("ORVENDEL_WINE_PICTURES");
        return dir && *dir ? (fs::path(dir) / name).string() : std::string();
    }
    static void Keep(const QImage& img, const std::string& name) {
        const std::string path = Picture(name);
        if (!path.empty()) img.save(QString::fromStdString(path));
    }

    // Starts a program and waits for its main window, painted.
    void Start(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
        pid_ = e2e::Spawn(argv, env);
        ASSERT_GT(pid_, 0);
        e2e::Window w = 0;
        ASSERT_TRUE(e2e::WaitFor([&] { return (w = e2e::FindWindow(server_->Connection(), "Orvendel")) != 0; }, 60s))
            << "the window did not appear";
        win_ = std::make_unique<e2e::ProgramWindow>(server_->Connection(), w);
        ASSERT_TRUE(e2e::WaitFor([&] { return win_->LocateArea(); }, 30s)) << "the area was not painted";
        // The pointer over no control: Wine tells a window it is under the
        // pointer only once the pointer moves, the X server at once.
        win_->MoveTo(kNowhere);
        win_->Focus();
    }
    void StartLinux(const std::vector<std::string>& args = {}) {
        std::vector<std::string> argv{ORVENDEL_EXE};
        argv.insert(argv.end(), args.begin(), args.end());
        Start(argv, LinuxEnvList());
    }
    void StartWindows(const std::vector<std::string>& args = {}) {
        std::vector<std::string> argv{kWine, (*stage_ / "orvendel.exe").string()};
        argv.insert(argv.end(), args.begin(), args.end());
        Start(argv, WineEnvList());
    }
    void Stop() {
        win_.reset();
        if (pid_ > 0) e2e::Stop(pid_);
        pid_ = -1;
    }
    // The area once it stays the same for half a second.
    QImage SteadyArea() {
        QImage last = win_->Grab();
        EXPECT_TRUE(e2e::WaitFor([&] {
            std::this_thread::sleep_for(500ms);
            const QImage now = win_->Grab();
            const bool same = now == last;
            last = now;
            return same;
        }, 20s)) << "the area kept changing";
        return last;
    }
    // Opens a dialog of the program with keys pressed in from (the main
    // window unless told) and waits for it.
    std::unique_ptr<e2e::ProgramWindow> Dialog(const std::string& title, const std::function<void()>& keys,
                                               const e2e::ProgramWindow* from = nullptr) {
        (from ? from : win_.get())->Focus();
        keys();
        e2e::Window d = 0;
        if (!e2e::WaitFor([&] { return (d = e2e::FindWindow(server_->Connection(), title)) != 0; }, 20s)) return nullptr;
        auto dialog = std::make_unique<e2e::ProgramWindow>(server_->Connection(), d);
        dialog->Focus();
        std::this_thread::sleep_for(500ms);
        return dialog;
    }
    // Saves the lesson, then the pupil's worksheet in PDF, each under the
    // name the program suggests in its file dialog's folder; the file
    // dialog's picture under pictureName, if given.
    void SaveLessonAndWorksheet(const fs::path& folder, const std::string& pictureName = "") {
        auto save = Dialog("Enregistrer la séance", [&] { win_->Chord({XK_Control_L, XK_Shift_L}, XK_s); });
        ASSERT_TRUE(save) << "no file dialog for the lesson";
        if (!pictureName.empty()) {
            std::this_thread::sleep_for(2s);  // painted
            Keep(save->GrabWindow(), pictureName);
        }
        save->Key(XK_Return);
        ASSERT_TRUE(e2e::WaitFor([&] { return !FilesEndingWith(folder, ".orvendel").empty(); }, 20s)) << "no lesson saved";
        // The sheet is chosen first, in the program's own dialog, then its file.
        auto which = Dialog("Exporter la fiche en PDF", [&] {
            win_->Chord({XK_Alt_L}, XK_f);
            std::this_thread::sleep_for(500ms);
            win_->Key(XK_p);
        });
        ASSERT_TRUE(which) << "no choice of the worksheet";
        auto pdf = Dialog("Exporter en PDF", [&] { which->Key(XK_Return); }, which.get());
        ASSERT_TRUE(pdf) << "no file dialog for the worksheet";
        pdf->Key(XK_Return);
        ASSERT_TRUE(e2e::WaitFor([&] {
            const auto found = FilesEndingWith(folder, ".pdf");
            return !found.empty() && fs::file_size(found.front()) > 0;
        }, 20s)) << "no worksheet saved";
        std::this_thread::sleep_for(1s);  // the whole file written
    }

    static e2e::XServer* server_;
    static fs::path* root_;
    static fs::path* stage_;
    static fs::path* installer_;
    static bool ready_;
    pid_t pid_ = -1;
    std::unique_ptr<e2e::ProgramWindow> win_;
};

e2e::XServer* Wine::server_ = nullptr;
fs::path* Wine::root_ = nullptr;
fs::path* Wine::stage_ = nullptr;
fs::path* Wine::installer_ = nullptr;
bool Wine::ready_ = false;

// The answers of the Linux program (the expected values) and of the
// Windows one, run as a shell runs them, their output sent to a pipe.
TEST_F(Wine, CommandLineAnswersAsTheLinuxProgramByteForByte) {
    const struct {
        const char* name;
        const char* args;
        const char* lang;
    } cases[] = {
        {"Version", "--version", "fr_FR.UTF-8"},
        {"Help", "--help", "fr_FR.UTF-8"},
        {"HelpInEnglish", "--help", "en_US.UTF-8"},
        {"ModelEvents", "--evenements 12", "fr_FR.UTF-8"},
        {"RealSkyMars", "--evenements --ciel-reel 2024-10-01 2025-04-30", "fr_FR.UTF-8"},
        {"RealSkyJupiter", "--evenements --ciel-reel 2024-10-01 2025-04-30 --planete jupiter", "fr_FR.UTF-8"},
        {"RealSkyJupiterInEnglish", "--evenements --ciel-reel 2024-10-01 2025-04-30 --planete jupiter", "en_US.UTF-8"},
        {"UnknownOption", "--bogus", "fr_FR.UTF-8"},
        {"UnknownPlanet", "--evenements --ciel-reel 2024-10-01 2025-04-30 --planete pluton", "fr_FR.UTF-8"},
        {"BadDates", "--evenements --ciel-reel 2025-04-30", "fr_FR.UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No display: neither program needs one for its answers.
        std::vector<std::string> env = CommonEnv(c.lang), wine = WineEnvList(c.lang);
        for (auto* list : {&env, &wine})
            for (auto& e : *list)
                if (e.rfind("DISPLAY=", 0) == 0) e = "DISPLAY=";
        const Result onLinux = Shell(AsCommand(env) + " " ORVENDEL_EXE " " + c.args);
        const Result onWindows = Shell(AsCommand(wine) + " " + kWine + " " + Quote((*stage_ / "orvendel.exe").string()) + " " + c.args);
        ASSERT_FALSE(onLinux.out.empty() && onLinux.err.empty());
        EXPECT_EQ(onWindows.exitCode, onLinux.exitCode);
        EXPECT_EQ(onWindows.out, onLinux.out);
        EXPECT_EQ(onWindows.err, onLinux.err);
    }
}

// A lesson stopped on some day, saved by the Linux program, then opened
// by both programs after a restart: the same area, pixel for pixel but
// where the two systems' text drawing differs. Saved again under Wine, the
// lesson and its worksheet are the Linux program's own.
TEST_F(Wine, RestartedOnALessonBothShowTheSameAreaAndSaveTheSameFiles) {
    const fs::path linuxHome = *root_ / "linux-home";
    ASSERT_NO_FATAL_FAILURE(StartLinux());
    win_->Click(kAnimation);  // manual mode: the day stays
    SteadyArea();
    ASSERT_NO_FATAL_FAILURE(SaveLessonAndWorksheet(linuxHome));
    Stop();
    const fs::path lesson = FilesEndingWith(linuxHome, ".orvendel").front();
    const fs::path linuxPdf = FilesEndingWith(linuxHome, ".pdf").front();

    ASSERT_NO_FATAL_FAILURE(StartLinux({lesson.string()}));
    const QImage linuxArea = SteadyArea();
    Stop();

    const fs::path wineHome = WineHome();
    ASSERT_FALSE(wineHome.empty());
    ASSERT_NO_FATAL_FAILURE(StartWindows({OnDriveZ(lesson)}));
    const QImage windowsArea = SteadyArea();
    Keep(win_->GrabWindow(), "main-window.png");
    QImage where;
    const int differing = Differing(windowsArea, linuxArea, &where);
    Keep(windowsArea, "area-wine.png");
    Keep(linuxArea, "area-linux.png");
    Keep(where, "area-differing.png");
    std::printf("area under Wine against Linux: %d of %d pixels differ\n", differing, 908 * 622);
    // The text is drawn alike (same fonts, same FreeType, same hinting):
    // measured, no pixel differs; a tenth of a per cent leaves room for
    // the smoothing of a text's edge.
    EXPECT_LE(differing, 908 * 622 / 1000) << "more than the text's smoothing differs";
    ASSERT_NO_FATAL_FAILURE(SaveLessonAndWorksheet(wineHome, "file-dialog.png"));

    // Also the real sky's and the projection's windows, as pictures.
    if (!Picture("x").empty()) {
        win_->Key(XK_c);
        e2e::Window sky = 0;
        if (e2e::WaitFor([&] { return (sky = e2e::FindWindow(server_->Connection(), "Ciel réel : Mars")) != 0; }, 20s)) {
            std::this_thread::sleep_for(3s);
            Keep(e2e::ProgramWindow(server_->Connection(), sky).GrabWindow(), "real-sky.png");
        }
        win_->Focus();
        win_->Key(XK_F11);
        std::this_thread::sleep_for(3s);
        Keep(server_->GrabScreen(0), "projection.png");
    }
    Stop();

    const auto wineLessons = FilesEndingWith(wineHome, ".orvendel");
    const auto winePdfs = FilesEndingWith(wineHome, ".pdf");
    ASSERT_EQ(wineLessons.size(), 1u);
    ASSERT_EQ(winePdfs.size(), 1u);
    EXPECT_EQ(Contents(wineLessons.front()), Contents(lesson)) << "the lesson saved under Wine is not the Linux one";
    // The worksheets, as pictures of their pages (their bytes hold the time
    // they were made).
    const std::string pages = (*root_ / "pages").string();
    ASSERT_EQ(Shell("pdftoppm -r 60 -png " + Quote(linuxPdf.string()) + " " + Quote(pages + "-linux")).exitCode, 0);
    ASSERT_EQ(Shell("pdftoppm -r 60 -png " + Quote(winePdfs.front().string()) + " " + Quote(pages + "-wine")).exitCode, 0);
    const auto linuxPages = FilesEndingWith(*root_, ".png");
    int compared = 0;
    for (const auto& page : linuxPages) {
        std::string name = page.filename().string();
        if (name.rfind("pages-linux", 0) != 0) continue;
        name.replace(0, 11, "pages-wine");
        SCOPED_TRACE(name);
        const QImage a(QString::fromStdString(page.string()));
        const QImage b(QString::fromStdString((*root_ / name).string()));
        ASSERT_FALSE(b.isNull());
        EXPECT_EQ(Differing(a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32)), 0);
        ++compared;
    }
    EXPECT_GT(compared, 0);

    // The lesson saved under Wine, opened by the Linux program.
    ASSERT_NO_FATAL_FAILURE(StartLinux({wineLessons.front().string()}));
    EXPECT_EQ(Differing(SteadyArea(), linuxArea), 0);
    Stop();
}

// The folder run as it is writes nothing on the disk but what the user
// saves: the Wine drive's files are the same before and after a run.
TEST_F(Wine, ThePortableFolderWritesNothing) {
    const fs::path driveC = *root_ / "prefix" / "drive_c";
    Shell(WineEnv() + " " + kWineServer + " -w");
    const auto before = Tree(driveC);
    ASSERT_NO_FATAL_FAILURE(StartWindows());
    win_->Key(XK_c);
    std::this_thread::sleep_for(3s);
    Stop();
    Shell(WineEnv() + " " + kWineServer + " -k");
    const auto after = Tree(driveC);
    for (const auto& f : after)
        if (!before.count(f)) ADD_FAILURE() << "written: " << f;
}

// Installed silently, as a school's IT does: the program starts from its
// Start-menu entry and opens a lesson from its file's type; uninstalled
// silently, nothing of it is left on the disk or in the registry.
TEST_F(Wine, InstallerInstallsSilentlyAndItsUninstallerLeavesNothing) {
    ASSERT_TRUE(fs::exists(*installer_));
    const fs::path driveC = *root_ / "prefix" / "drive_c";
    const auto before = Tree(driveC);
    ASSERT_EQ(Shell(WineEnv() + " " + kWine + " " + Quote(installer_->string()) + " /S && " + WineEnv() + " " +
                  kWineServer + " -w").exitCode, 0);
    const fs::path installed = driveC / "Program Files" / "Orvendel";
    std::set<std::string> expected{"desinstaller.exe"}, found;
    for (auto it = fs::recursive_directory_iterator(*stage_); it != fs::recursive_directory_iterator(); ++it)
        if (it->is_regular_file()) expected.insert(fs::relative(it->path(), *stage_).string());
    for (auto it = fs::recursive_directory_iterator(installed); it != fs::recursive_directory_iterator(); ++it)
        if (it->is_regular_file()) found.insert(fs::relative(it->path(), installed).string());
    EXPECT_EQ(found, expected);
    EXPECT_EQ(Contents(installed / "orvendel.exe"), Contents(*stage_ / "orvendel.exe"));

    const fs::path entry = driveC / "ProgramData" / "Microsoft" / "Windows" / "Start Menu" / "Programs" / "Orvendel.lnk";
    ASSERT_TRUE(fs::exists(entry)) << "no Start-menu entry";
    // The entry's command, as the Start menu runs it.
    ASSERT_NO_FATAL_FAILURE(Start({kWine, "start", "/unix", entry.string()}, WineEnvList()));
    Stop();
    Shell(WineEnv() + " " + kWineServer + " -k");
    const Result type = Shell(WineEnv() + " " + kWine + " reg query 'HKLM\\Software\\Classes\\Orvendel.Seance\\shell\\open\\command'");
    EXPECT_NE(type.out.find("Orvendel\\orvendel.exe\" \"%1\""), std::string::npos) << type.out;
    // A lesson's file opened as a double click opens it: through its type.
    const fs::path lesson = *root_ / "lecon.orvendel";
    fs::copy_file(fs::path(ORVENDEL_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / "manual-points.orvendel", lesson,
                  fs::copy_options::overwrite_existing);
    ASSERT_NO_FATAL_FAILURE(Start({kWine, "start", "/unix", lesson.string()}, WineEnvList()));
    Stop();
    Shell(WineEnv() + " " + kWineServer + " -k");
    fs::remove(lesson);

    ASSERT_EQ(Shell(WineEnv() + " " + kWine + " " + Quote((installed / "desinstaller.exe").string()) + " /S && " +
                  WineEnv() + " " + kWineServer + " -w").exitCode, 0);
    EXPECT_FALSE(fs::exists(installed));
    EXPECT_FALSE(fs::exists(entry));
    const auto after = Tree(driveC);
    for (const auto& f : after)
        if (!before.count(f)) ADD_FAILURE() << "left behind: " << f;
    for (const char* key : {"HKLM\\Software\\Classes\\.orvendel", "HKLM\\Software\\Classes\\Orvendel.Seance",
                            "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Orvendel"})
        EXPECT_NE(Shell(WineEnv() + " " + kWine + " reg query " + Quote(key)).exitCode, 0) << "left in the registry: " << key;
}

}  // namespace
