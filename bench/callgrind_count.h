// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Instructions counted by callgrind (valgrind's tool), which the machine's
// load does not move: a program started under it, and what its dumps say,
// the instructions run and the calls made to the functions asked about.
#pragma once

#include <chrono>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "x_session.h"

namespace callgrind {

// The words that start a program under callgrind, its dumps written to
// folder; empty when valgrind is not installed.
inline std::vector<std::string> Prefix(const std::string& folder, std::vector<std::string> options) {
    const std::string valgrind = e2e::FindOnPath("valgrind");
    if (valgrind.empty()) return {};
    std::vector<std::string> argv = {valgrind, "--tool=callgrind", "--callgrind-out-file=" + folder + "/callgrind.out"};
    argv.insert(argv.end(), options.begin(), options.end());
    return argv;
}

// Asks the program of pid, run under callgrind, to count again from zero
// ("-z") or to write what it counted so far ("-d").
inline bool Control(pid_t pid, const std::string& what) {
    const std::string control = e2e::FindOnPath("callgrind_control");
    if (control.empty()) return false;
    const pid_t c = e2e::Spawn({control, what, std::to_string(pid)}, {});
    int status = 0;
    return c > 0 && ::waitpid(c, &status, 0) == c && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Dump {
    double instructions = -1;
    std::map<std::string, long> calls;  // to the functions asked about, by the part of the name asked
};

// The first of the dumps written in folder ("callgrind.out.1"), once it
// is whole: its instructions and the calls to each function whose name
// holds one of names.
inline Dump FirstDump(const std::string& folder, const std::vector<std::string>& names, std::chrono::seconds patience) {
    Dump d;
    const std::string path = folder + "/callgrind.out.1";
    e2e::WaitFor(
        [&] {
            std::ifstream in(path);
            std::map<std::string, std::string> known;  // "(12)" to the name first given with it
            std::string callee;
            Dump seen;
            for (std::string l; std::getline(in, l);) {
                const auto named = [&](std::size_t from) {
                    const std::string rest = l.substr(from);
                    const std::size_t close = rest.find(')');
                    if (rest.empty() || rest[0] != '(' || close == std::string::npos) return rest;
                    const std::string id = rest.substr(0, close + 1);
                    if (close + 2 <= rest.size()) known[id] = rest.substr(close + 2);
                    return known[id];
                };
                if (l.rfind("fn=", 0) == 0) named(3);
                if (l.rfind("cfn=", 0) == 0) callee = named(4);
                if (l.rfind("calls=", 0) == 0)
                    for (const std::string& n : names)
                        if (callee.find(n) != std::string::npos) seen.calls[n] += std::stol(l.substr(6));
                if (l.rfind("totals:", 0) == 0 || l.rfind("summary:", 0) == 0) seen.instructions = std::stod(l.substr(l.find(':') + 1));
            }
            // The totals come last: the dump is whole.
            if (seen.instructions < 0) return false;
            d = seen;
            return true;
        },
        patience, std::chrono::milliseconds(200));
    return d;
}

// A new empty folder for one program's dumps, under parent.
inline std::string NewFolder(const std::string& parent, const std::string& name) {
    const std::string folder = parent + "/callgrind-" + name;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(dir))
            if (e->d_name[0] != '.') ::unlink((folder + "/" + e->d_name).c_str());
        ::closedir(dir);
    }
    ::mkdir(folder.c_str(), 0700);
    return folder;
}

}  // namespace callgrind
