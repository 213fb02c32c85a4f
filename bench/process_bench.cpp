// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What a 50 Hz animation costs the whole machine: the CPU time of the
// program and of the X server it keeps busy, and the program's context
// switches, while Orvendel animates with the continuous trace on, against
// the smallest program that moves one widget at 50 Hz, in interleaved
// rounds under one Xvfb. Figures in % of one core, medians [min-max].
//   process_bench [seconds a round] [rounds] [other build of orvendel ...]
// Other builds, when given, are measured in the same rounds with the trace
// on and the views off, to tell a change's effect from the machine's noise.
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <dirent.h>
#include <unistd.h>
#include <vector>

#include "x_session.h"

using namespace std::chrono_literals;

namespace {

// CPU seconds of a process so far, all its threads, from the scheduler's
// nanosecond run times (the clock ticks of /proc/pid/stat are 10 ms, too
// coarse for a program that runs under 1 % of a core).
double CpuSeconds(pid_t pid) {
    double total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* dir = ::opendir(tasks.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
            double runNs = 0;
            if (stat >> runNs) total += runNs / 1e9;
        }
        ::closedir(dir);
    }
    return total;
}

struct Sample {
    double program = 0, server = 0, switchesPerTick = 0;
};

Sample Round(e2e::XServer& x, pid_t server, const std::vector<std::string>& argv, const std::string& title,
             const std::vector<std::string>& env, bool orvendel, int seconds, bool views) {
    static const std::string runtime = [] {
        char dir[] = "/tmp/orvendel-bench-XXXXXX";
        return std::string(::mkdtemp(dir));
    }();
    std::vector<std::string> e = {"DISPLAY=" + x.Name(), "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8", "XDG_RUNTIME_DIR=" + runtime};
    e.insert(e.end(), env.begin(), env.end());
    const pid_t pid = e2e::Spawn(argv, e);
    e2e::Window w = 0;
    e2e::WaitFor([&] { return (w = e2e::FindWindow(x.Connection(), title)) != 0; }, 10s);
    if (orvendel && w) {
        e2e::ProgramWindow win(x.Connection(), w);
        win.Focus();
        win.Key(XK_t);  // the continuous trace
        if (views) {
            win.Key(XK_l);
            win.Key(XK_g);
        }
    }
    std::this_thread::sleep_for(2s);  // settled
    const double p0 = CpuSeconds(pid), s0 = CpuSeconds(server);
    const long c0 = e2e::ContextSwitches(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    Sample r;
    r.program = 100 * (CpuSeconds(pid) - p0) / seconds;
    r.server = 100 * (CpuSeconds(server) - s0) / seconds;
    r.switchesPerTick = static_cast<double>(e2e::ContextSwitches(pid) - c0) / (seconds * 50.0);
    e2e::Stop(pid);
    return r;
}

std::string Spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.2f [%.2f-%.2f]", v[v.size() / 2], v.front(), v.back());
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    e2e::XServer x;
    if (!x.Start()) {
        std::printf("process: Xvfb is not installed, skipped\n");
        return 0;
    }
    const pid_t server = x.Pid();
    struct Subject {
        const char* name;
        std::vector<std::string> argv;
        std::string title;
        std::vector<std::string> env;
        bool orvendel, views;
        std::vector<double> program, server, both, switches;
    };
    std::vector<Subject> subjects = {
        {"moving widget", {MOVING_EXE}, "Moving", {}, false, false, {}, {}, {}, {}},
        {"orvendel, views off", {ORVENDEL_EXE}, "Orvendel", {}, true, false, {}, {}, {}, {}},
        {"orvendel, line of sight and plot", {ORVENDEL_EXE}, "Orvendel", {}, true, true, {}, {}, {}, {}},
    };
    for (int i = 3; i < argc; ++i)
        subjects.push_back({argv[i], {argv[i]}, "Orvendel", {}, true, false, {}, {}, {}, {}});
    for (int r = 0; r < rounds; ++r)
        for (Subject& s : subjects) {
            const Sample m = Round(x, server, s.argv, s.title, s.env, s.orvendel, seconds, s.views);
            s.program.push_back(m.program);
            s.server.push_back(m.server);
            s.both.push_back(m.program + m.server);
            s.switches.push_back(m.switchesPerTick);
        }
    x.StopServer();
    std::printf("process: %d interleaved rounds of %d s, %% of one core, medians [min-max]\n", rounds, seconds);
    for (const Subject& s : subjects)
        std::printf("process: %-34s program %s | X server %s | both %s | context switches a tick %s\n", s.name,
                    Spread(s.program).c_str(), Spread(s.server).c_str(), Spread(s.both).c_str(), Spread(s.switches).c_str());
    // Each round's ratio to the moving widget of the same round.
    const auto ratios = [&](const Subject& s) {
        std::vector<double> v;
        for (std::size_t r = 0; r < s.both.size(); ++r) v.push_back(s.both[r] / subjects[0].both[r]);
        return v;
    };
    std::vector<double> main = ratios(subjects[1]);
    std::sort(main.begin(), main.end());
    const double median = main[main.size() / 2];
    std::printf("process: orvendel with the trace / moving widget, program + X server: %s (target <= 1.5) %s\n",
                Spread(main).c_str(), median <= 1.5 ? "ok" : "MISSED");
    for (std::size_t i = 3; i < subjects.size(); ++i)
        std::printf("process: %s / moving widget: %s\n", subjects[i].name, Spread(ratios(subjects[i])).c_str());
    return 0;
}
