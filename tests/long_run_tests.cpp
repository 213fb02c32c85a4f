// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The model's whole cycle, 334,569 days, through the animation tick with the
// continuous trace on: the markers follow the model at every tick and the
// process does not grow.
#include <QCheckBox>
#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "TShape.h"
#include "window_fixture.h"

namespace {

// Resident memory of this process, in bytes.
long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4096;
}

TEST_F(WindowTest, FullCycleThroughTheTickWithTheTrace) {
    constexpr int kCycle = 334569;  // 916 Earth years, 487 Mars years
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(form->TraceContinuously());
    long afterWarmUp = 0;
    for (int day = 1; day <= kCycle; ++day) {
        form->Timer1Timer();
        const auto e = form->OrbitModel().EarthMarker();
        const auto m = form->OrbitModel().MarsMarker();
        ASSERT_EQ(form->Shape1->pos(), QPoint(e.Left, e.Top)) << "day " << day;
        ASSERT_EQ(form->Shape2->pos(), QPoint(m.Left, m.Top)) << "day " << day;
        QCoreApplication::processEvents();  // the repaint the event loop makes after a tick
        if (day == 1000) afterWarmUp = ResidentBytes();
    }
    QCoreApplication::processEvents();
    const long growth = ResidentBytes() - afterWarmUp;
    std::printf("long run: %d ticks, resident after 1,000 ticks %ld KiB, growth since %ld KiB\n", kCycle,
                afterWarmUp / 1024, growth / 1024);
    EXPECT_LE(growth, 1024 * 1024);
    // What the exports need of this run is one run of the record.
    EXPECT_EQ(form->Trace().Entries(), 1u);
    EXPECT_EQ(form->Trace().MarkCount(), kCycle);
    EXPECT_EQ(form->Shape1->pos(), QPoint(300, 200));
    EXPECT_EQ(form->Shape2->pos(), QPoint(350, 200));
}

}  // namespace
