// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Start-up time (process start to the first painted frame) and peak
// resident memory of the program, each as a ratio to a minimal Qt Widgets
// program that shows an empty window, measured in turn under one Xvfb.
//   startup_bench [other build of orvendel ...]
// Other builds, when given, are measured in the same turns, for
// before-and-after figures. Then the instructions each runs to its first
// frame under callgrind, which the machine's load does not move, against
// the minimal window with one line of text: valgrind 3.19 starts only a
// build without the animation export (-DORVENDEL_ANIMATION=OFF), a library
// FFmpeg's pull in running an instruction it stops at.
#include <sys/wait.h>

#include <QColor>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "callgrind_count.h"
#include "x_session.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

struct Run {
    double startupMs = -1;
    long peakKiB = -1;
};

long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

// Whether a window's picture shows what its first paint draws.
using Painted = std::function<bool(e2e::ProgramWindow&)>;

// Starts the program of argv, waits for its window titled title to be
// painted, then lets it run for 3 s (Orvendel animates) and reads its peak
// memory.
Run Measure(const e2e::XServer& x, const std::vector<std::string>& argv, const std::string& title, const Painted& painted) {
    Run r;
    const auto t0 = Clock::now();
    const pid_t pid = e2e::Spawn(argv, {"DISPLAY=" + x.Name(), "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"});
    const bool shown = e2e::WaitFor(
        [&] {
            const e2e::Window w = e2e::FindWindow(x.Connection(), title);
            if (!w) return false;
            e2e::ProgramWindow win(x.Connection(), w);
            return painted(win);
        },
        20s, 2ms);
    if (shown) r.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::this_thread::sleep_for(3s);
    r.peakKiB = PeakResidentKiB(pid);
    e2e::Stop(pid);
    return r;
}

// The instructions the program of argv runs under callgrind until its
// window's first picture has gone to the display (the first flush of its
// backing store returns); -1 when valgrind is not installed or the program
// did not start under it.
double InstructionsToFirstFrame(const e2e::XServer& x, const std::vector<std::string>& argv, const std::string& name) {
    static const std::string parent = [] {
        char folder[] = "/tmp/orvendel-startup-XXXXXX";
        return std::string(::mkdtemp(folder));
    }();
    const std::string folder = callgrind::NewFolder(parent, name);
    std::vector<std::string> command =
        callgrind::Prefix(folder, {"--dump-after=QWidgetRepaintManager::flush(QWidget*, QRegion const&, QPlatformTextureList*)"});
    if (command.empty()) return -1;
    command.insert(command.end(), argv.begin(), argv.end());
    const pid_t pid = e2e::Spawn(command, {"DISPLAY=" + x.Name(), "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"});
    // Waits for the first dump, or for the end of a program that valgrind
    // could not run (seen without reaping it: Stop reaps it).
    bool ended = false;
    e2e::WaitFor(
        [&] {
            siginfo_t info{};
            ended = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
            return ended || std::ifstream(folder + "/callgrind.out.1").good();
        },
        std::chrono::seconds(120), std::chrono::milliseconds(200));
    const double instructions = ended ? -1 : callgrind::FirstDump(folder, {}, std::chrono::seconds(60)).instructions;
    e2e::Stop(pid);
    return instructions;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    e2e::XServer x;
    if (!x.Start()) {
        std::printf("startup: Xvfb is not installed, skipped\n");
        return 0;
    }
    std::vector<double> prog, minimal, text, progMem, minimalMem;
    std::vector<std::vector<double>> others(static_cast<std::size_t>(std::max(0, argc - 1)));
    // Each is told painted by a few pixels only: a grab of the whole window
    // at every look would take the server and the processors from the
    // program that starts. Orvendel's area sits under its menus: where its
    // Sun, painted yellow, lies in the window is found once, untimed.
    QPoint sunAt;
    Measure(x, {ORVENDEL_EXE}, "Orvendel", [&](e2e::ProgramWindow& w) {
        if (!w.LocateArea()) return false;
        sunAt = w.AreaOrigin() + QPoint(200, 206);
        return true;
    });
    const QColor yellow(255, 255, 0);
    const Painted sun = [&](e2e::ProgramWindow& w) { return w.GrabWindow(QRect(sunAt, QSize(1, 1))).pixelColor(0, 0) == yellow; };
    // The minimal window's background; the line of text, some of its ink.
    const Painted background = [](e2e::ProgramWindow& w) {
        return w.GrabWindow(QRect(10, 10, 1, 1)).pixelColor(0, 0) == QColor(239, 239, 239);
    };
    const Painted ink = [](e2e::ProgramWindow& w) {
        const QImage img = w.GrabWindow(QRect(10, 10, 50, 14));
        for (int row = 0; row < img.height(); ++row)
            for (int col = 0; col < img.width(); ++col)
                if (qGray(img.pixel(col, row)) < 100) return true;
        return false;
    };
    for (int i = 0; i < 5; ++i) {
        const Run a = Measure(x, {ORVENDEL_EXE}, "Orvendel", sun);
        const Run b = Measure(x, {MINIMAL_EXE}, "Minimal", background);
        const Run c = Measure(x, {MINIMAL_EXE, "--text"}, "Minimal text", ink);
        prog.push_back(a.startupMs);
        minimal.push_back(b.startupMs);
        text.push_back(c.startupMs);
        progMem.push_back(static_cast<double>(a.peakKiB));
        minimalMem.push_back(static_cast<double>(b.peakKiB));
        for (std::size_t o = 0; o < others.size(); ++o) others[o].push_back(Measure(x, {argv[o + 1]}, "Orvendel", sun).startupMs);
    }
    std::vector<double> counts = {InstructionsToFirstFrame(x, {ORVENDEL_EXE}, "orvendel"),
                                  InstructionsToFirstFrame(x, {MINIMAL_EXE, "--text"}, "text")};
    for (int o = 1; o < argc; ++o) counts.push_back(InstructionsToFirstFrame(x, {argv[o]}, "other" + std::to_string(o)));
    x.StopServer();
    const double t = Median(prog) / Median(minimal);
    const double m = Median(progMem) / Median(minimalMem);
    std::printf("startup: first painted frame %.0f ms, minimal window %.0f ms: ratio %.2f (target <= 1.3) %s\n",
                Median(prog), Median(minimal), t, t <= 1.3 ? "ok" : "MISSED");
    std::printf("startup: the minimal window with one line of text %.0f ms: ratio %.2f to the minimal window; "
                "orvendel / it: %.2f\n",
                Median(text), Median(text) / Median(minimal), Median(prog) / Median(text));
    for (std::size_t o = 0; o < others.size(); ++o)
        std::printf("startup: %s: first painted frame %.0f ms: ratio %.2f\n", argv[o + 1], Median(others[o]),
                    Median(others[o]) / Median(minimal));
    const auto counted = [&](const char* name, double instructions) {
        if (instructions < 0)
            std::printf(
                "callgrind: %s: valgrind is not installed or the program did not start under it (a build with "
                "-DORVENDEL_ANIMATION=OFF does)\n",
                name);
        else if (counts[1] > 0)
            std::printf(
                "callgrind: %s: %.1f M instructions to the first frame, the minimal window with one line of "
                "text %.1f M: ratio %.2f\n",
                name, instructions / 1e6, counts[1] / 1e6, instructions / counts[1]);
    };
    counted(ORVENDEL_EXE, counts[0]);
    for (int o = 1; o < argc; ++o) counted(argv[o], counts[static_cast<std::size_t>(o) + 1]);
    std::printf("memory: peak resident %.0f KiB, minimal window %.0f KiB: ratio %.2f (target <= 1.5) %s\n",
                Median(progMem), Median(minimalMem), m, m <= 1.5 ? "ok" : "MISSED");
    return 0;
}
