// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// One animation tick's model work against the bare math it needs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "orbit_model.h"
#include "ratio_reporter.h"
#include "readout.h"

namespace {

// Advance one day, place both markers, take the offset, format the distance.
void BM_ModelTick(benchmark::State& state) {
    orvendel::OrbitModel m;
    for (auto _ : state) {
        m.AdvanceDays(1);
        const auto e = m.EarthMarker();
        const auto s = m.MarsMarker();
        const auto text = orvendel::DistanceText(orvendel::OffsetBetween(e, s), ".");
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_ModelTick);

// Two sines, two cosines and one square root at extended precision.
void BM_BareMath(benchmark::State& state) {
    long double a = 0.0L;
    long double b = 0.0L;
    long double s = 2501.0L;
    for (auto _ : state) {
        a += 0.0172L;
        b += 0.0091L;
        benchmark::DoNotOptimize(std::cos(a));
        benchmark::DoNotOptimize(std::sin(a));
        benchmark::DoNotOptimize(std::cos(b));
        benchmark::DoNotOptimize(std::sin(b));
        benchmark::DoNotOptimize(std::sqrt(s));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareMath);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ratio = reporter.Ratio("BM_ModelTick", "BM_BareMath");
    std::printf("model tick / bare math: %.2f (target <= 2.00) %s\n", ratio,
                ratio <= 2.0 ? "ok" : "MISSED");
    benchmark::Shutdown();
    return 0;
}
