// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Start-up time (process start to the first painted frame) and peak
// resident memory of the program, each as a ratio to a minimal Qt Widgets
// program that shows an empty window, measured in turn under one Xvfb.
//   startup_bench [other build of orvendel ...]
// Other builds, when given, are measured in the same turns, for
// before-and-after figures.
#include <QColor>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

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

// Starts exe, waits for its window titled title to show colour at pixel,
// then lets it run for 3 s (the program animates) and reads its peak memory.
Run Measure(const e2e::XServer& x, const std::string& exe, const std::string& title, QPoint pixel, QColor colour) {
    Run r;
    const auto t0 = Clock::now();
    const pid_t pid = e2e::Spawn({exe}, {"DISPLAY=" + x.Name(), "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"});
    const bool painted = e2e::WaitFor(
        [&] {
            const e2e::Window w = e2e::FindWindow(x.Connection(), title);
            if (!w) return false;
            e2e::ProgramWindow win(x.Connection(), w);
            // Orvendel's area sits under its menus: found by its Sun.
            if (title == "Orvendel") return win.LocateArea() && win.Grab().pixelColor(pixel) == colour;
            return win.GrabWindow().pixelColor(pixel) == colour;
        },
        20s);
    if (painted) r.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::this_thread::sleep_for(3s);
    r.peakKiB = PeakResidentKiB(pid);
    e2e::Stop(pid);
    return r;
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
    std::vector<double> prog, minimal, progMem, minimalMem;
    std::vector<std::vector<double>> others(static_cast<std::size_t>(std::max(0, argc - 1)));
    // The Sun, painted yellow; the minimal window's background.
    const QPoint sun(200, 206);
    const QColor yellow(255, 255, 0);
    for (int i = 0; i < 5; ++i) {
        const Run a = Measure(x, ORVENDEL_EXE, "Orvendel", sun, yellow);
        const Run b = Measure(x, MINIMAL_EXE, "Minimal", {10, 10}, QColor(239, 239, 239));
        prog.push_back(a.startupMs);
        minimal.push_back(b.startupMs);
        progMem.push_back(static_cast<double>(a.peakKiB));
        minimalMem.push_back(static_cast<double>(b.peakKiB));
        for (std::size_t o = 0; o < others.size(); ++o)
            others[o].push_back(Measure(x, argv[o + 1], "Orvendel", sun, yellow).startupMs);
    }
    x.StopServer();
    const double t = Median(prog) / Median(minimal);
    const double m = Median(progMem) / Median(minimalMem);
    std::printf("startup: first painted frame %.0f ms, minimal window %.0f ms: ratio %.2f (target <= 1.3) %s\n",
                Median(prog), Median(minimal), t, t <= 1.3 ? "ok" : "MISSED");
    for (std::size_t o = 0; o < others.size(); ++o)
        std::printf("startup: %s: first painted frame %.0f ms: ratio %.2f\n", argv[o + 1], Median(others[o]),
                    Median(others[o]) / Median(minimal));
    std::printf("memory: peak resident %.0f KiB, minimal window %.0f KiB: ratio %.2f (target <= 1.5) %s\n",
                Median(progMem), Median(minimalMem), m, m <= 1.5 ? "ok" : "MISSED");
    return 0;
}
