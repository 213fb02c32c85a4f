// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky's window and views: the stations drawn where the events
// say, the period's span beside the model's, dates in the user's time zone.
#include <QAction>
#include <QImage>
#include <QPainter>

#include "MainActions.h"
#include "RealSkyPaint.h"
#include "RealSkyWindow.h"
#include "window_fixture.h"

namespace {

using namespace orvendel::real;

double Day(int y, int m, int d) { return TtFromUtc({y, m, d, 0, 0, 0.0}).jd; }

class RealSkyTest : public WindowTest {
protected:
    void SetUp() override {
        if (const auto why = Unavailable()) GTEST_SKIP() << *why;
        WindowTest::SetUp();
    }
};

// The apparition of 2024-2025 on a page: each station's disc is where
// the layout puts that station's longitude and latitude.
TEST_F(RealSkyTest, PathViewDrawsTheStationsWhereTheEventsSay) {
    const Period period = ComputePeriod(Day(2024, 9, 1), 240);
    ASSERT_EQ(period.events.size(), 3u);
    QImage img(900, 400, QImage::Format_RGB32);
    const RealSkyPicture picture{&period, 0, nullptr, nullptr};
    {
        QPainter p(&img);
        PaintSkyPath(p, img.rect(), picture);
    }
    const SkyPathLayout l = LayoutSkyPath(img.rect(), period);
    const std::vector<double> lon = UnwrappedMarsLongitudes(period);
    int stations = 0;
    for (const RealEvent& e : period.events) {
        if (e.kind == orvendel::SkyEventKind::Opposition) continue;
        ++stations;
        const QPoint at(static_cast<int>(std::lround(l.xOf(UnwrappedMarsLongitudeAt(period, lon, e.jdTt)))),
                        static_cast<int>(std::lround(l.yOf(Mars(e.jdTt).latitude))));
        EXPECT_EQ(img.pixelColor(at), real_colours::kStation) << at.x() << "," << at.y();
    }
    EXPECT_EQ(stations, 2);
    // Longitude grows to the left: the station where Mars turns back lies
    // left of the one where it goes on (it has gone further east first).
    EXPECT_LT(l.xOf(UnwrappedMarsLongitudeAt(period, lon, period.events[0].jdTt)),
              l.xOf(UnwrappedMarsLongitudeAt(period, lon, period.events[2].jdTt)));
}

// The window: ten oppositions to choose from; the model's 74 days beside
// the real 79 of 2024-2025 (6 December 2024 to 24 February 2025); the
// cursor's date in Paris time.
TEST_F(RealSkyTest, WindowComparesTheRealSpanWithTheModel) {
    form->Actions().RealSky->trigger();
    RealSkyWindow* w = form->RealSky();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->presets().size(), 10u);
    w->showOpposition(4);  // 16 January 2025
    EXPECT_NEAR(w->period().RetrogradeDays(), 79.1, 0.1);
    EXPECT_TRUE(w->comparisonText().contains("74 jours dans le modèle circulaire, 79 jours dans le ciel réel"))
        << w->comparisonText().toStdString();
    EXPECT_EQ(RealSkyWindow::LocalDateTime(Day(2025, 1, 16) + (2 * 60 + 38.6) / 1440.0), "16 janvier 2025, 3 h 39");
    w->setCursor(10'000);  // held to the period
    EXPECT_EQ(w->cursor(), static_cast<int>(w->period().days.size()) - 1);
    w->close();
    EXPECT_FALSE(form->Actions().RealSky->isChecked());
}

}  // namespace
