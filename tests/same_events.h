// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The model's events against an independent search's: the same kinds in
// the same order, each day within tolerance.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "sky.h"

inline void ExpectSameEvents(const std::vector<orvendel::SkyEvent>& got, const std::vector<orvendel::SkyEvent>& want,
                             double tolerance) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].kind, want[i].kind);
        EXPECT_NEAR(static_cast<double>(got[i].day), static_cast<double>(want[i].day), tolerance);
    }
}
