// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What a 50 Hz animation costs the whole machine: the CPU time of the
// program and of the X server it keeps busy, and the program's context
// switches, while Orvendel animates with the continuous trace on, against
// the smallest program that moves one widget at 50 Hz, in interleaved
// rounds under one Xvfb. Figures in % of one core, medians [min-max].
// A second yardstick, the moving set, makes the same changes a tick as
// Orvendel's window (two markers, a reading, a mark) and nothing more, once
// with widgets as Orvendel has them and once drawn by one widget: the ratio
// to it tells what Orvendel costs beyond what its window must show. Its
// views-on twin, the least views-on program, makes the changes of the
// continuous trace, the line of sight in both views and the plot window,
// each window one opaque widget: the ratio to it tells what the views cost
// beyond what they must show.
// Then instructions a tick under callgrind, which the load does not move,
// views off and views on, beside the two yardsticks'. Under callgrind a
// tick takes longer than its 20 ms, while the plot keeps its pace of ten
// repaints a second: the plot's repaints a tick are given with the count.
// The count needs a build without the animation export, which valgrind
// can start (-DORVENDEL_ANIMATION=OFF).
// The other planets' window animating, the main window stopped, is set
// against the main window animating.
//   process_bench [seconds a round] [rounds] [--planets | --views] [other build of orvendel ...]
// Other builds, when given, are measured in the same rounds with the trace
// on and the views off (with --planets: the main window stopped and the
// other planets' window animating; with --views: the line of sight and the
// plot on too), to tell a change's effect from the machine's noise:
// each is given as a ratio to the first of them, round by round. Give the
// build measured against twice, first and second, and the ratio of the
// second to the first is the spread of a build against itself.
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "callgrind_count.h"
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

// The programs' runtime folder, of this benchmark's own.
const std::string& RuntimeDir() {
    static const std::string dir = [] {
        char name[] = "/tmp/orvendel-bench-XXXXXX";
        return std::string(::mkdtemp(name));
    }();
    return dir;
}

struct Sample {
    double program = 0, server = 0, switchesPerTick = 0;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string Spread(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.2f [%.2f-%.2f]", v[v.size() / 2], v.front(), v.back());
    return text;
}


// Runs a command and returns what it printed.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        ::pclose(p);
    }
    return out;
}

// What is measured: the moving widget, or Orvendel (a build of it) with the
// continuous trace on, and the line of sight and the plot on too if views.
struct Animation {
    const char* name;
    std::string exe, title;
    bool orvendel, views = false;
    std::string option = {};  // the program's one option, if any
    bool projection = false;  // the projection window open, full screen on the second screen
    // The main window stopped, the other planets' window animating Venus
    // with its own trace instead.
    bool planets = false;
};

// Starts the animation (through a tracer in front of it, if given) and lets
// it settle, a fifth of the time its window is waited for; returns its
// pid, or -1.
pid_t StartAnimating(e2e::XServer& x, const Animation& a, std::vector<std::string> argv, const std::string& display,
                     const std::string& runtime, std::chrono::seconds patience = 10s) {
    argv.push_back(a.exe);
    if (!a.option.empty()) argv.push_back(a.option);
    const pid_t pid = e2e::Spawn(argv, {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8",
                                        "XDG_RUNTIME_DIR=" + runtime});
    e2e::Window w = 0;
    if (!e2e::WaitFor([&] { return (w = e2e::FindWindow(x.Connection(), a.title)) != 0; }, patience)) {
        e2e::Stop(pid);
        return -1;
    }
    if (a.orvendel && a.planets) {
        e2e::ProgramWindow win(x.Connection(), w);
        win.Focus();
        win.Key(XK_F5);  // the main window stopped
        win.Key(XK_o);
        e2e::Window p = 0;
        if (!e2e::WaitFor([&] { return (p = e2e::FindWindow(x.Connection(), "Autres planètes")) != 0; }, patience)) {
            e2e::Stop(pid);
            return -1;
        }
        e2e::ProgramWindow planets(x.Connection(), p);
        planets.Focus();
        planets.Key(XK_t);
        planets.Key(XK_F5);
    } else if (a.orvendel) {
        e2e::ProgramWindow win(x.Connection(), w);
        win.Focus();
        win.Key(XK_t);  // the continuous trace
        if (a.views) {
            win.Key(XK_l);
            win.Key(XK_g);
        }
        if (a.projection) win.Key(XK_F11);
    }
    std::this_thread::sleep_for(patience / 5);  // settled
    return pid;
}

// Instructions a tick of the program, and repaints of its plot a tick,
// counted by callgrind over seconds once it has settled; -1 when valgrind
// is not installed or the program did not start under it.
struct Counted {
    double instructions = -1, plotRepaints = 0;
};
Counted InstructionsATick(e2e::XServer& x, const Animation& a, const std::string& tick, int seconds) {
    const std::string folder = callgrind::NewFolder(RuntimeDir(), a.name);
    const std::vector<std::string> prefix = callgrind::Prefix(folder, {});
    if (prefix.empty()) return {};
    const pid_t pid = StartAnimating(x, a, prefix, x.Name(), RuntimeDir(), 300s);
    if (pid < 0) return {};
    Counted c;
    // Counted from here: what start-up ran is set to zero.
    if (callgrind::Control(pid, "-z")) {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        callgrind::Control(pid, "-d");
        const char* plotPaint = a.orvendel ? "LongitudePlotView::paintEvent" : "Plot::paintEvent";
        const callgrind::Dump d = callgrind::FirstDump(folder, {tick, plotPaint}, 120s);
        const double ticks = d.calls.count(tick) ? static_cast<double>(d.calls.at(tick)) : 0;
        if (ticks > 0) {
            c.instructions = d.instructions / ticks;
            c.plotRepaints = (d.calls.count(plotPaint) ? static_cast<double>(d.calls.at(plotPaint)) : 0) / ticks;
        }
    }
    e2e::Stop(pid);
    return c;
}

// One round of one animation: its CPU, the X server's, its wake-ups.
Sample Round(e2e::XServer& x, const Animation& a, int seconds) {
    const pid_t pid = StartAnimating(x, a, {}, x.Name(), RuntimeDir());
    if (pid < 0) {
        std::printf("process: %s: no window appeared\n", a.name);
        return {};
    }
    const double p0 = CpuSeconds(pid), s0 = CpuSeconds(x.Pid());
    const long c0 = e2e::ContextSwitches(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    Sample r;
    r.program = 100 * (CpuSeconds(pid) - p0) / seconds;
    r.server = 100 * (CpuSeconds(x.Pid()) - s0) / seconds;
    r.switchesPerTick = static_cast<double>(e2e::ContextSwitches(pid) - c0) / (seconds * 50.0);
    e2e::Stop(pid);
    return r;
}

// Where a tick's time goes: the program's system calls (strace -c), the X
// requests it sends (xtrace, in front of it as a fake display), and its CPU
// time by library (perf).
void WhereItGoes(e2e::XServer& x, const Animation& a, int seconds, const std::string& runtime) {
    const double ticks = seconds * 50.0;
    const std::string dir = runtime + "/where-" + a.title;
    ::mkdir(dir.c_str(), 0700);
    if (!e2e::FindOnPath("strace").empty()) {
        const pid_t pid = StartAnimating(x, a, {}, x.Name(), runtime);
        const std::string log = dir + "/strace.txt";
        const pid_t tracer =
            e2e::Spawn({e2e::FindOnPath("strace"), "-qq", "-f", "-c", "-p", std::to_string(pid), "-o", log}, {});
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        ::kill(tracer, SIGINT);
        ::waitpid(tracer, nullptr, 0);
        e2e::Stop(pid);
        std::ifstream in(log);
        std::string line, calls;
        for (std::string l; std::getline(in, l);) {
            std::istringstream words(l);
            std::vector<std::string> w((std::istream_iterator<std::string>(words)), std::istream_iterator<std::string>());
            if (w.size() >= 5 && std::isdigit(static_cast<unsigned char>(w[0][0]))) {
                char item[96];
                std::snprintf(item, sizeof item, "%s%s %.1f", calls.empty() ? "" : ", ", w.back().c_str(),
                              std::stod(w[3]) / ticks);
                calls += item;
            }
        }
        std::printf("where: %s: system calls a tick (strace -c): %s\n", a.name, calls.c_str());
    }
    if (!e2e::FindOnPath("xtrace").empty()) {
        const std::string log = dir + "/xtrace.txt";
        std::string fake = ":";  // a display no server has
        fake += std::to_string(90 + ::getpid() % 9);
        // Through a shell that silences xtrace's own messages on its way.
        const pid_t pid = StartAnimating(x, a,
                                         {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>/dev/null", e2e::FindOnPath("xtrace"),
                                          "-n", "-d", x.Name(), "-D", fake, "-o", log, "--"},
                                         fake, runtime);
        const auto requests = [&log] {
            std::map<std::string, long> count;
            std::ifstream in(log);
            for (std::string l; std::getline(in, l);) {
                const auto at = l.find("): ");
                if (l.find(":<:") == std::string::npos || at == std::string::npos) continue;
                ++count[l.substr(at + 3, l.find(' ', at + 3) - at - 3)];
            }
            return count;
        };
        const auto before = requests();
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        auto after = requests();
        e2e::Stop(pid);
        long all = 0;
        std::string list;
        for (auto& [name, n] : after) {
            const long d = n - (before.count(name) ? before.at(name) : 0);
            if (d <= 0) continue;
            all += d;
            char item[96];
            std::snprintf(item, sizeof item, ", %s %.2f", name.c_str(), static_cast<double>(d) / ticks);
            list += item;
        }
        std::printf("where: %s: X requests a tick (xtrace): %.1f%s\n", a.name, static_cast<double>(all) / ticks, list.c_str());
    }
    if (!e2e::FindOnPath("perf").empty()) {
        const pid_t pid = StartAnimating(x, a, {}, x.Name(), runtime);
        const std::string data = dir + "/perf.data";
        Output("perf record -q -e cpu-clock -F 4999 -p " + std::to_string(pid) + " -o " + data + " -- sleep " +
               std::to_string(seconds) + " 2>&1");
        e2e::Stop(pid);
        std::istringstream report(
            Output("perf report -q -i " + data + " --sort dso --stdio --percent-limit 3 2>/dev/null"));
        std::string list;
        for (std::string l; std::getline(report, l);) {
            std::istringstream words(l);
            std::string share, dso;
            if (!(words >> share >> dso)) continue;
            if (!list.empty()) list += ", ";
            list += dso + " " + share;
        }
        std::printf("where: %s: CPU time by library (perf, 3 %% and over): %s\n", a.name, list.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    // A second screen, 1920 x 1080, for the projection window.
    e2e::XServer x;
    if (!x.Start({"1280x800x24", "1920x1080x24"})) {
        std::printf("process: Xvfb is not installed, skipped\n");
        return 0;
    }
    struct Subject {
        Animation a;
        std::vector<double> program, server, both, switches;
    };
    std::vector<Subject> subjects = {
        {{"moving widget", MOVING_EXE, "Moving", false}, {}, {}, {}, {}},
        {{"orvendel, views off", ORVENDEL_EXE, "Orvendel", true}, {}, {}, {}, {}},
        {{"orvendel, line of sight and plot", ORVENDEL_EXE, "Orvendel", true, true}, {}, {}, {}, {}},
        {{"moving set", MOVING_SET_EXE, "Moving set", false}, {}, {}, {}, {}},
        {{"moving set, drawn", MOVING_SET_EXE, "Moving set, drawn", false, false, "--drawn"}, {}, {}, {}, {}},
        {{"orvendel, projection 1920 x 1080", ORVENDEL_EXE, "Orvendel", true, false, {}, true}, {}, {}, {}, {}},
        {{"orvendel, other planets animating", ORVENDEL_EXE, "Orvendel", true, false, {}, false, true}, {}, {}, {}, {}},
        {{"least views-on program", MOVING_VIEWS_EXE, "Moving views", false}, {}, {}, {}, {}},
    };
    constexpr std::size_t kViewsOn = 2, kMovingSet = 3, kDrawnSet = 4, kProjection = 5, kPlanets = 6, kLeastViews = 7,
                          kOtherBuilds = 8;
    const bool planetsBuilds = argc > 3 && std::string(argv[3]) == "--planets";
    const bool viewsBuilds = argc > 3 && std::string(argv[3]) == "--views";
    for (int i = planetsBuilds || viewsBuilds ? 4 : 3; i < argc; ++i)
        subjects.push_back({{argv[i], argv[i], "Orvendel", true, viewsBuilds, {}, false, planetsBuilds}, {}, {}, {}, {}});
    for (int r = 0; r < rounds; ++r)
        for (Subject& s : subjects) {
            const Sample m = Round(x, s.a, seconds);
            s.program.push_back(m.program);
            s.server.push_back(m.server);
            s.both.push_back(m.program + m.server);
            s.switches.push_back(m.switchesPerTick);
        }
    std::printf("process: %d interleaved rounds of %d s, %% of one core, medians [min-max]\n", rounds, seconds);
    for (const Subject& s : subjects)
        std::printf("process: %-34s program %s | X server %s | both %s | context switches a tick %s\n", s.a.name,
                    Spread(s.program).c_str(), Spread(s.server).c_str(), Spread(s.both).c_str(), Spread(s.switches).c_str());
    // Each round's ratio to a yardstick of the same round.
    const auto ratios = [&](const Subject& s, std::size_t yardstick = 0) {
        std::vector<double> v;
        for (std::size_t r = 0; r < s.both.size(); ++r) v.push_back(s.both[r] / subjects[yardstick].both[r]);
        return v;
    };
    const std::vector<double> main = ratios(subjects[1]);
    std::printf("process: orvendel with the trace / moving widget, program + X server: %s (target <= 1.5) %s\n",
                Spread(main).c_str(), Median(main) <= 1.5 ? "ok" : "MISSED");
    for (const std::size_t set : {kMovingSet, kDrawnSet})
        std::printf("process: %s / moving widget: %s; orvendel with the trace / %s: %s\n", subjects[set].a.name,
                    Spread(ratios(subjects[set])).c_str(), subjects[set].a.name,
                    Spread(ratios(subjects[1], set)).c_str());
    // The line of sight and the plot on, against both off and against the
    // least program making the same changes, in the same rounds: making
    // them at all costs the yardstick about twice its views off.
    std::printf("process: orvendel with the line of sight and the plot / with both off: %s; least views-on program / "
                "moving set, drawn: %s\n",
                Spread(ratios(subjects[kViewsOn], 1)).c_str(), Spread(ratios(subjects[kLeastViews], kDrawnSet)).c_str());
    const std::vector<double> views = ratios(subjects[kViewsOn], kLeastViews);
    std::printf("process: views on / least views-on program, program + X server: %s (target <= 1.1) %s\n",
                Spread(views).c_str(), Median(views) <= 1.1 ? "ok" : "MISSED");
    // The projection full screen on the second screen, against it closed.
    const std::vector<double> projection = ratios(subjects[kProjection], 1);
    std::printf("process: orvendel with the projection at 1920 x 1080 / closed: %s (target <= 2) %s\n",
                Spread(projection).c_str(), Median(projection) <= 2 ? "ok" : "MISSED");
    // The other planets' window animating in place of the main one.
    const std::vector<double> planets = ratios(subjects[kPlanets], 1);
    std::printf("process: orvendel animating the other planets' window / the main window: %s (target <= 1) %s\n",
                Spread(planets).c_str(), Median(planets) <= 1 ? "ok" : "MISSED");
    for (std::size_t i = kOtherBuilds; i < subjects.size(); ++i)
        std::printf("process: %s / moving widget: %s; / %s: %s\n", subjects[i].a.name, Spread(ratios(subjects[i])).c_str(),
                    subjects[kOtherBuilds].a.name, Spread(ratios(subjects[i], kOtherBuilds)).c_str());
    // Instructions a tick, each beside its yardstick's.
    const auto counted = [&](std::size_t subject, const std::string& tick) {
        return InstructionsATick(x, subjects[subject].a, tick, seconds);
    };
    const Counted off = counted(1, "TForm1::Timer1Timer"), on = counted(kViewsOn, "TForm1::Timer1Timer");
    const Counted setOff = counted(kDrawnSet, "QTimer::timeout("), setOn = counted(kLeastViews, "::Tick()");
    if (off.instructions < 0 || on.instructions < 0) {
        // Valgrind 3.19 stops at an instruction (rdtscp) that a library
        // FFmpeg's pull in runs as it loads: a build without the animation
        // export starts under it.
        std::printf("callgrind: valgrind is not installed or the program did not start under it (a build with "
                    "-DORVENDEL_ANIMATION=OFF does), skipped\n");
    } else {
        std::printf("callgrind: instructions a tick, views off %.2f M (target <= 0.3) %s; moving set, drawn %.2f M\n",
                    off.instructions / 1e6, off.instructions <= 0.3e6 ? "ok" : "MISSED", setOff.instructions / 1e6);
        std::printf("callgrind: instructions a tick, views on %.2f M (target <= 2.0) %s, the plot repainted %.2f times a "
                    "tick; least views-on program %.2f M, its plot %.2f times a tick\n",
                    on.instructions / 1e6, on.instructions <= 2.0e6 ? "ok" : "MISSED", on.plotRepaints,
                    setOn.instructions / 1e6, setOn.plotRepaints);
    }
    for (std::size_t i = 0; i < 2; ++i) WhereItGoes(x, subjects[i].a, seconds, RuntimeDir());  // the yardstick and views off
    x.StopServer();
    return 0;
}
