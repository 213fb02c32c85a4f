// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A console reporter that also remembers each benchmark's CPU time per
// iteration, so that a run can print ratios measured side by side.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                cpuNs[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
    // 0 when either benchmark did not run (filtered out).
    double Ratio(const std::string& num, const std::string& den) const {
        const auto n = cpuNs.find(num);
        const auto d = cpuNs.find(den);
        return n == cpuNs.end() || d == cpuNs.end() ? 0.0 : n->second / d->second;
    }
    std::map<std::string, double> cpuNs;
};
