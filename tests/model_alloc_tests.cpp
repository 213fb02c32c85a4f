// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The per-tick model work must not allocate: it runs 50 times a second.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "orbit_model.h"

namespace {
std::size_t g_allocations = 0;
}

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST(Allocation, AdvanceAndPlacementAllocateNothing) {
    orvendel::OrbitModel m;
    const std::size_t before = g_allocations;
    std::int64_t sum = 0;  // keeps the calls from being optimised away
    for (std::int32_t n : {1, 30, 1, 7}) {
        m.AdvanceDays(n);
        const auto e = m.EarthMarker();
        const auto s = m.MarsMarker();
        const auto o = orvendel::OffsetBetween(e, s);
        sum += o.dx + o.dy;
    }
    EXPECT_EQ(g_allocations, before);
    EXPECT_NE(sum, 0);
}
