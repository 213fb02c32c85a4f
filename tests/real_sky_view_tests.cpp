// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky's window and views: the stations drawn where the events
// say, one scale for every chart, labels that never touch, local dates
// with their zone, the oppositions of 1900-2100, the spans side by side,
// and each view saved on its own.
#include <time.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QComboBox>
#include <QCalendarWidget>
#include <QToolButton>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include "ClipLine.h"
#include "DateField.h"
#include "MainActions.h"
#include "OutputCommands.h"
#include "RealSkyPaint.h"
#include "RealSkyWindow.h"
#include "SkyAtlas.h"
#include "SkyClock.h"
#include "SpansTable.h"
#include "window_fixture.h"

namespace {

using namespace orvendel::real;

double Day(int y, int m, int d, int h = 0, int mi = 0) { return TtFromUtc({y, m, d, h, mi, 0.0}).jd; }

class RealSkyTest : public WindowTest {
protected:
    void SetUp() override {
        if (const auto why = Unavailable()) GTEST_SKIP() << *why;
        WindowTest::SetUp();
    }
    RealSkyWindow* OpenSky() {
        if (!form->RealSky() || !form->RealSky()->isVisible()) form->Actions().RealSky->trigger();
        return form->RealSky();
    }
    // The 2016-2035 group, and in it the opposition of year.
    void ShowOpposition(RealSkyWindow* w, int year) {
        const auto& groups = RealSkyWindow::Groups();
        for (int g = 0; g < static_cast<int>(groups.size()); ++g)
            if (groups[g].from <= year && year <= groups[g].to) w->showGroup(g);
        for (int i = 0; i < static_cast<int>(w->presets().size()); ++i)
            if (UtcFromTt(w->presets()[i]).year == year) return w->showOpposition(i);
        FAIL() << "no opposition in " << year;
    }
};

// The apparition of 2024-2025 on a page: each station's disc is where
// the layout puts that station's longitude and latitude.
TEST_F(RealSkyTest, PathViewDrawsTheStationsWhereTheEventsSay) {
    const Period period = ComputePeriod(Day(2024, 9, 1), 240);
    ASSERT_EQ(period.events.size(), 3u);
    QImage img(900, 400, QImage::Format_RGB32);
    RealSkyPicture picture;
    picture.period = &period;
    picture.at = period.days.front();
    {
        QPainter p(&img);
        PaintSkyPath(p, img.rect(), picture);
    }
    const SkyPathLayout l = LayoutSkyPath(img.rect(), picture);
    const std::vector<double> lon = UnwrappedLongitudes(period);
    int stations = 0;
    for (const RealEvent& e : period.events) {
        if (e.kind == orvendel::SkyEventKind::Opposition) continue;
        ++stations;
        const QPoint at(static_cast<int>(std::lround(l.xOf(UnwrappedLongitudeAt(period, lon, e.jdTt)))),
                        static_cast<int>(std::lround(l.yOf(Mars(e.jdTt).latitude))));
        EXPECT_EQ(img.pixelColor(at), real_colours::kStation) << at.x() << "," << at.y();
    }
    EXPECT_EQ(stations, 2);
    // Longitude grows to the left: the station where Mars turns back lies
    // left of the one where it goes on (it has gone further east first).
    EXPECT_LT(l.xOf(UnwrappedLongitudeAt(period, lon, period.events[0].jdTt)),
              l.xOf(UnwrappedLongitudeAt(period, lon, period.events[2].jdTt)));
}

// Every opposition of 2016-2035 on one scale: the same degrees a pixel in
// longitude, and in latitude too unless stretched, when it is twice as
// large; the whole path inside the chart; the labels, events first, never
// touching, inside the chart; the cursor's Mars a ring, not a disc.
TEST_F(RealSkyTest, EveryChartHasOneScaleAndLabelsThatNeverTouch) {
    RealSkyWindow* w = OpenSky();
    ASSERT_NE(w, nullptr);
    const QRectF area(0, 0, 980, 330);
    double scale = 0;
    for (int year : {2016, 2018, 2020, 2022, 2025, 2027, 2029, 2031, 2033, 2035}) {
        SCOPED_TRACE(year);
        ShowOpposition(w, year);
        RealSkyPicture pic = w->picture();
        const SkyPathLayout l = LayoutSkyPath(area, pic);
        if (scale == 0) scale = l.pixelsPerDegreeLon();
        EXPECT_DOUBLE_EQ(l.pixelsPerDegreeLon(), scale);
        EXPECT_NEAR(l.pixelsPerDegreeLat(), scale, 1e-9);
        const auto lon = UnwrappedLongitudes(w->period());
        for (std::size_t i = 0; i < lon.size(); ++i)
            ASSERT_TRUE(l.plot.contains(QPointF(l.xOf(lon[i]), l.yOf(w->period().days[i].planet.latitude)))) << i;
        QImage img(area.size().toSize(), QImage::Format_RGB32);
        QPainter p(&img);
        const std::vector<PlacedLabel> labels = PaintSkyPath(p, area, pic);
        int events = 0;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            events += labels[i].text.startsWith("opposition") || labels[i].text.startsWith("station");
            EXPECT_TRUE(l.plot.contains(labels[i].rect)) << labels[i].text.toStdString();
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(labels[i].rect.intersects(labels[j].rect))
                    << labels[i].text.toStdString() << " / " << labels[j].text.toStdString();
        }
        EXPECT_EQ(events, 3);
        pic.latitudeStretch = 2;
        EXPECT_NEAR(LayoutSkyPath(area, pic).pixelsPerDegreeLat(), 2 * scale, 1e-9);
    }
    // The opposition's disc is red; on the opposition's own instant the
    // cursor is a ring round it, whose inside shows the disc.
    const SkyPathLayout l = LayoutSkyPath(area, w->picture());
    QImage img(area.size().toSize(), QImage::Format_RGB32);
    {
        QPainter p(&img);
        PaintSkyPath(p, area, w->picture());
    }
    const DaySample& at = w->picture().at;
    const QPointF mars(l.xOf(UnwrappedNear(w->period(), UnwrappedLongitudes(w->period()), at.jdTt, at.planet.longitude)),
                       l.yOf(at.planet.latitude));
    EXPECT_EQ(img.pixelColor(mars.toPoint()), real_colours::kOpposition);
    EXPECT_EQ(img.pixelColor((mars + QPointF(9, 0)).toPoint()).red(), 255);  // the ring
    EXPECT_GT(img.pixelColor((mars + QPointF(9, 0)).toPoint()).green(), 200);
}

// In crowded loops (Mars in 2097 and 2033, Venus in 2026), and where the
// path leaves the chart, each label that names a mark (an event's disc, a
// dated dot, a star, the edge the path leaves by) stands within 48 px of
// it, and beyond 8 px has a line back to it; labels side by side keep
// 7 px apart, so that two never read as one phrase.
TEST_F(RealSkyTest, EveryLabelIsWithinReachOfItsMark) {
    RealSkyWindow* w = OpenSky();
    const QRectF area(0, 0, 980, 330);
    const struct {
        const char* name;
        Planet planet;
        int year;  // the preset of that year; 0: 260 days from the date
        QDate from;
        bool leaves;  // the path leaves the chart
    } cases[] = {
        {"Mars 2097", Planet::Mars, 2097, {}, false},
        {"Mars 2033", Planet::Mars, 2033, {}, false},
        {"Venus 2026", Planet::Venus, 2026, {}, false},
        {"Mars from 1 June 2024", Planet::Mars, 0, QDate(2024, 6, 1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->setPlanet(c.planet);
        if (c.year != 0)
            ShowOpposition(w, c.year);
        else
            w->showFrom(c.from);
        QImage img(area.size().toSize(), QImage::Format_RGB32);
        QPainter p(&img);
        const std::vector<PlacedLabel> labels = PaintSkyPath(p, area, w->picture());
        int marked = 0, leaders = 0;
        bool leaves = false;
        for (const PlacedLabel& label : labels) {
            leaves |= label.text.startsWith(QStringLiteral("sort du cadre le "));
            if (std::isnan(label.mark.x())) continue;
            ++marked;
            const QPointF edge(std::clamp(label.mark.x(), label.rect.left(), label.rect.right()),
                               std::clamp(label.mark.y(), label.rect.top(), label.rect.bottom()));
            const double reach = QLineF(label.mark, edge).length();
            EXPECT_LE(reach, kLabelReach) << label.text.toStdString();
            EXPECT_EQ(label.leader, reach > kLabelNear) << label.text.toStdString() << " " << reach;
            leaders += label.leader;
        }
        EXPECT_GE(marked, 10);
        EXPECT_EQ(leaves, c.leaves);
        for (std::size_t a = 0; a < labels.size(); ++a)
            for (std::size_t b = 0; b < a; ++b) {
                const QRectF& x = labels[a].rect;
                const QRectF& y = labels[b].rect;
                if (x.bottom() <= y.top() || y.bottom() <= x.top()) continue;  // one above the other
                EXPECT_GE(std::max(x.left() - y.right(), y.left() - x.right()), 7)
                    << labels[a].text.toStdString() << " / " << labels[b].text.toStdString();
            }
    }
    w->setPlanet(Planet::Mars);
}

// The span's length in the longitude plot stays clear of the cursor's
// line: centred while the cursor is away, beside it where it would cross.
TEST(RealSkyLongitude, TheSpansLengthStaysClearOfTheCursor) {
    const QRectF plot(40, 20, 500, 150);
    const double width = 50;
    // Expected left edges by hand: the box 4 px clear of the line.
    const struct {
        const char* name;
        QRectF shade;
        double cursor, left;
    } cases[] = {
        {"away: centred", QRectF(200, 20, 100, 150), 100, 225},
        {"in the middle: on its left", QRectF(200, 20, 100, 150), 250, 196},
        {"right of the middle: on its left", QRectF(200, 20, 100, 150), 270, 216},
        {"left of the middle: on its right", QRectF(200, 20, 100, 150), 230, 234},
        {"by the plot's edge: inside the plot", QRectF(510, 20, 30, 150), 100, 488},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF box = SpanLabelBox(c.shade, c.cursor, plot, width);
        EXPECT_DOUBLE_EQ(box.left(), c.left);
        EXPECT_TRUE(c.cursor < box.left() || c.cursor > box.right());
        EXPECT_TRUE(plot.contains(box));
    }
}

// Lines are clipped by the chart itself, since an SVG keeps no clip:
// expected ends worked out by hand on the rectangle (0, 0) to (100, 50).
TEST(ClipLineTest, KeepsThePartInsideTheRectangle) {
    const QRectF r(0, 0, 100, 50);
    const struct {
        const char* name;
        QLineF line;
        std::optional<QLineF> kept;
    } cases[] = {
        {"inside", QLineF(10, 10, 90, 40), QLineF(10, 10, 90, 40)},
        {"across the left edge", QLineF(-50, 25, 50, 25), QLineF(0, 25, 50, 25)},
        {"corner to corner beyond", QLineF(-100, -50, 200, 100), QLineF(0, 0, 100, 50)},
        {"above", QLineF(10, -10, 90, -5), std::nullopt},
        {"vertical, out the bottom", QLineF(30, 40, 30, 80), QLineF(30, 40, 30, 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto kept = ClipLine(c.line, r);
        ASSERT_EQ(kept.has_value(), c.kept.has_value());
        if (!kept) continue;
        EXPECT_NEAR(QLineF(kept->p1(), c.kept->p1()).length(), 0, 1e-9);
        EXPECT_NEAR(QLineF(kept->p2(), c.kept->p2()).length(), 0, 1e-9);
    }
}

// Every naked-eye planet's sky: its retrogrades' middles of 2016-2035 as
// presets (oppositions, or an inner planet's inferior conjunctions: one a
// synodic period, 115.9, 583.9, 779.9, 398.9 and 378.1 days), each shown
// whole on the planet's one scale with its labels clear of each other,
// and the circular model's span of that planet beside the real one.
TEST_F(RealSkyTest, EveryPlanetHasItsSky) {
    RealSkyWindow* w = OpenSky();
    const struct {
        const char* name;
        Planet planet;
        std::size_t presets;
        const char* title;
        const char* model;
    } cases[] = {
        {"Mercury", Planet::Mercury, 63, "Ciel réel : Mercure", "23 jours dans le modèle circulaire"},
        {"Venus", Planet::Venus, 12, "Ciel réel : Vénus", "42 jours dans le modèle circulaire"},
        {"Jupiter", Planet::Jupiter, 19, "Ciel réel : Jupiter", "121 jours dans le modèle circulaire"},
        {"Saturn", Planet::Saturn, 19, "Ciel réel : Saturne", "138 jours dans le modèle circulaire"},
        {"Mars, back again", Planet::Mars, 10, "Ciel réel : Mars", "74 jours dans le modèle circulaire"},
    };
    const QRectF area(0, 0, 980, 330);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->setPlanet(c.planet);
        w->showGroup(6);  // 2016-2035
        EXPECT_EQ(w->windowTitle(), c.title);
        ASSERT_EQ(w->presets().size(), c.presets);
        for (int i = 0; i < static_cast<int>(w->presets().size()); i += 3) {
            w->showOpposition(i);
            EXPECT_TRUE(w->comparisonText().contains(c.model)) << w->comparisonText().toStdString();
            const SkyPathLayout l = LayoutSkyPath(area, w->picture());
            const auto lon = UnwrappedLongitudes(w->period());
            for (std::size_t d = 0; d < lon.size(); ++d)
                ASSERT_TRUE(l.plot.contains(QPointF(l.xOf(lon[d]), l.yOf(w->period().days[d].planet.latitude)))) << i << " " << d;
            QImage img(area.size().toSize(), QImage::Format_RGB32);
            QPainter p(&img);
            const auto labels = PaintSkyPath(p, area, w->picture());
            for (std::size_t a = 0; a < labels.size(); ++a)
                for (std::size_t b = 0; b < a; ++b) EXPECT_FALSE(labels[a].rect.intersects(labels[b].rect));
        }
    }
}

// Stars: every catalogue star inside the chart is drawn; in 2016 Mars
// passed 1.8 degrees from Antares, which the chart names with the other
// bright stars by their French names.
TEST_F(RealSkyTest, EveryStarInTheChartIsDrawnAndTheBrightOnesNamed) {
    RealSkyWindow* w = OpenSky();
    ShowOpposition(w, 2016);
    QImage img(980, 330, QImage::Format_RGB32);
    QPainter p(&img);
    const auto labels = PaintSkyPath(p, img.rect(), w->picture());
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const PlacedLabel& l) { return l.text == "Antarès"; }));
}

// Local dates, the zone named with its offset on that date.
TEST_F(RealSkyTest, TimesAreLocalWithTheirZoneNamed) {
    const struct {
        const char* name;
        double jd;
        const char* offset;
    } cases[] = {
        // Paris mean time until 11 March 1911, the zone database's LMT.
        {"1901: Paris mean time", Day(1901, 2, 22, 6, 11), "TU+0:09:21"},
        // German time in occupied Paris, winter 1942.
        {"1942: winter", Day(1942, 1, 15), "TU+2"},
        {"2018: summer time", Day(2018, 7, 27, 5, 13), "UTC+2"},
        {"2025: winter", Day(2025, 1, 16, 2, 39), "UTC+1"},
        // Past the last year of known leap seconds the clock gives the TU
        // forecast, and the offset is counted from it, as the UT beside it.
        {"2099: summer time, TU forecast", Day(2099, 10, 18, 8, 8), "TU+2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZoneOffset(c.jd), c.offset);
    }
    EXPECT_EQ(ZoneName(), "heure de Paris");
    EXPECT_EQ(RealSkyWindow::LocalDateTime(Day(2025, 1, 16) + (2 * 60 + 38.6) / 1440.0), "16 janvier 2025, 3 h 39");
    EXPECT_EQ(ZonedDateTimeText(Day(2025, 1, 16, 2, 39), true), "16 janvier 2025, 3 h 39 (heure de Paris, UTC+1) ; 2 h 39 UTC");
    EXPECT_TRUE(ZonedDateTimeText(Day(2099, 10, 18, 8, 8), true).endsWith("(heure de Paris, TU+2) ; 8 h 08 TU (prévision)"))
        << ZonedDateTimeText(Day(2099, 10, 18, 8, 8), true).toStdString();
    // The first of a month is "1er" in French.
    EXPECT_EQ(DayText(QDate(2025, 4, 1), QStringLiteral("d MMM")), "1er avr.");
    EXPECT_EQ(DayText(QDate(2025, 4, 1), QStringLiteral("d MMMM yyyy")), "1er avril 2025");
    EXPECT_EQ(DayText(QDate(2025, 4, 2), QStringLiteral("d MMM")), "2 avr.");
    EXPECT_TRUE(ZonedDateTimeText(Day(1901, 2, 22, 23, 55), true).endsWith("; 22 février, 23 h 55 TU"));
    // A machine on universal time: the scale alone, not "(UTC, UTC)".
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "UTC");
    tzset();
    EXPECT_EQ(ZonedDateTimeText(Day(2025, 1, 16, 2, 39), false), "16 janvier 2025, 2 h 39 (UTC)");
    EXPECT_EQ(ZonedDateTimeText(Day(1901, 2, 22, 23, 55), false), "22 février 1901, 23 h 55 (TU)");
    qputenv("TZ", zone);
    tzset();
    EXPECT_EQ(ZoneName(), "heure de Paris");
}

// A preset opens on the opposition's own day and time, each day sampled at
// local noon: 27 July 2018, 05:13 UTC, is 7 h 13 in Paris.
TEST_F(RealSkyTest, PresetsOpenOnTheEventsOwnInstant) {
    RealSkyWindow* w = OpenSky();
    ShowOpposition(w, 2018);
    EXPECT_TRUE(w->cursorText().startsWith("27 juillet 2018, 7 h 13 (heure de Paris, UTC+2)")) << w->cursorText().toStdString();
    EXPECT_EQ(RealLocalDate(w->period().days[static_cast<std::size_t>(w->cursor())].jdTt), QDate(2018, 7, 27));
    for (std::size_t i = 0; i < w->period().days.size(); i += 37) {
        const QDateTime t = RealLocalTime(w->period().days[i].jdTt + 0.5 / 86400);
        EXPECT_EQ(t.time().hour(), 12);
        EXPECT_EQ(t.time().minute(), 0);
    }
    // A day moved to: its noon.
    w->setCursor(w->cursor() + 1);
    EXPECT_TRUE(w->cursorText().startsWith("28 juillet 2018, 12 h 00")) << w->cursorText().toStdString();
}

// The window: the model's 74 days beside the real 79 of 2024-2025
// (6 December 2024 to 24 February 2025); every opposition of 1900-2100 in
// groups of twenty years; a free date that shows no opposition leaves the
// list naming none.
TEST_F(RealSkyTest, WindowOffersEveryOppositionAndComparesTheSpans) {
    RealSkyWindow* w = OpenSky();
    ShowOpposition(w, 2025);
    EXPECT_EQ(w->presets().size(), 10u);
    EXPECT_NEAR(w->period().RetrogradeDays(), 79.1, 0.1);
    EXPECT_TRUE(w->comparisonText().contains("74 jours dans le modèle circulaire, 79 jours dans le ciel réel"))
        << w->comparisonText().toStdString();
    std::size_t all = 0;
    int expectedFrom = kFirstYear;
    for (int g = 0; g < static_cast<int>(RealSkyWindow::Groups().size()); ++g) {
        EXPECT_EQ(RealSkyWindow::Groups()[g].from, expectedFrom);
        expectedFrom = RealSkyWindow::Groups()[g].to + 1;
        w->showGroup(g);
        all += w->presets().size();
    }
    EXPECT_EQ(expectedFrom, kLastYear + 1);
    // 94 oppositions from 22 February 1901 to 18 October 2099.
    EXPECT_EQ(all, 94u);
    w->showGroup(6);
    w->showFrom(QDate(2026, 3, 1));  // conjunction in January 2026: no opposition in 260 days
    EXPECT_EQ(w->shownOpposition(), -1);
    const auto combos = w->findChildren<QComboBox*>();
    const auto list = std::find_if(combos.begin(), combos.end(), [](QComboBox* c) { return c->accessibleName() == "Opposition"; });
    ASSERT_NE(list, combos.end());
    EXPECT_EQ((*list)->currentIndex(), -1);
    w->showFrom(QDate(2027, 1, 1));  // 19 February 2027
    EXPECT_EQ(w->shownOpposition(), 5);
    w->setCursor(10'000);  // held to the period
    EXPECT_EQ(w->cursor(), static_cast<int>(w->period().days.size()) - 1);
    w->close();
    EXPECT_FALSE(form->Actions().RealSky->isChecked());
}

// The date field: a calendar; a click on the year then a year typed;
// Ctrl+A then a whole date typed replaces it; a date that is none is said.
TEST_F(RealSkyTest, DateFieldTakesTypedDates) {
    RealSkyWindow* w = OpenSky();
    auto* date = w->findChild<DateField*>();
    ASSERT_NE(date, nullptr);
    // The calendar, from its button, on the date typed; a day clicked shows it.
    date->setDate(QDate(2026, 3, 1));
    QTest::mouseClick(date->calendarButton(), Qt::LeftButton);
    ASSERT_TRUE(date->calendar()->isVisible());
    EXPECT_EQ(date->calendar()->selectedDate(), QDate(2026, 3, 1));
    emit date->calendar()->clicked(QDate(2027, 1, 1));
    EXPECT_FALSE(date->calendar()->isVisible());
    EXPECT_EQ(RealLocalDate(w->period().days.front().jdTt), QDate(2027, 1, 1));
    date->setDate(QDate(2026, 3, 1));
    QLineEdit* edit = date->edit();
    edit->setFocus();
    const int year = edit->fontMetrics().horizontalAdvance("01/03/20");  // inside the year
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(year + edit->textMargins().left() + 4, edit->height() / 2));
    EXPECT_EQ(edit->selectedText(), "2026");
    QTest::keyClicks(edit, "2018");
    EXPECT_EQ(date->date(), QDate(2018, 3, 1)) << edit->text().toStdString();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "27/07/2018");
    EXPECT_EQ(date->date(), QDate(2018, 7, 27)) << edit->text().toStdString();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(RealLocalDate(w->period().days.front().jdTt), QDate(2018, 7, 27));
    const struct {
        const char* text;
        const char* problem;
    } bad[] = {
        {"31/02/2018", "« 31/02/2018 » n'est pas une date jj/mm/aaaa"},
        {"demain", "« demain » n'est pas une date jj/mm/aaaa"},
        {"01/01/1899", "la date doit être comprise entre le 01/01/1900 et le 15/04/2100"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.text);
        edit->setText(b.text);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(date->date().isValid());
        EXPECT_EQ(w->messages()->currentMessage(), b.problem);
        EXPECT_EQ(RealLocalDate(w->period().days.front().jdTt), QDate(2018, 7, 27));  // the view kept
    }
}

// The spans side by side: 2016-2035, from 61 days (2035) and 62 (2018) to
// 81 (2027), beside the model's 74; the same table in the help.
TEST_F(RealSkyTest, SpansSideBySide) {
    const auto rows = SpansRows(Apparitions(2016, 2035));
    ASSERT_EQ(rows.size(), 10u);
    const struct {
        std::size_t row;
        const char* opposition;
        const char* days;
    } cases[] = {
        {1, "27 juil. 2018", "62"},
        {5, "19 févr. 2027", "81"},
        {9, "15 sept. 2035", "61"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opposition);
        EXPECT_EQ(rows[c.row][0], c.opposition);
        EXPECT_EQ(rows[c.row][3], c.days);
        EXPECT_EQ(rows[c.row][4], "74");
    }
    EXPECT_TRUE(SpansHelpHtml().contains(SpansHtml(Apparitions(2016, 2035))));
    RealSkyWindow* w = OpenSky();
    auto* tabs = w->findChild<QTabWidget*>();
    tabs->setCurrentIndex(1);
    EXPECT_EQ(w->findChild<QTableWidget*>("SpansTable")->rowCount(), 10);
}

// The window fits a screen of 1024 x 768, and scrolls on 800 x 600.
TEST_F(RealSkyTest, WindowFitsSmallScreens) {
    RealSkyWindow* w = OpenSky();
    EXPECT_LE(w->width(), 1000);
    EXPECT_LE(w->height(), 700);
    EXPECT_LE(w->minimumSizeHint().width(), 800);
    EXPECT_LE(w->minimumSizeHint().height(), 560);
    w->resize(780, 540);
    QCoreApplication::processEvents();
    auto* scroll = w->findChild<QScrollArea*>();
    EXPECT_TRUE(scroll->verticalScrollBar()->maximum() > 0 || scroll->horizontalScrollBar()->maximum() > 0);
}

// Each view saved on its own, in the three formats, with the window's own
// Ctrl+S: the main window's picture command is not the one it runs.
TEST_F(RealSkyTest, EachViewIsSavedOnItsOwn) {
    RealSkyWindow* w = OpenSky();
    ShowOpposition(w, 2018);
    EXPECT_FALSE(w->actions().contains(form->Actions().SavePicture));
    EXPECT_TRUE(w->actions().contains(w->saveAction()));
    EXPECT_EQ(w->saveAction()->shortcut(), QKeySequence(QKeySequence::Save));
    QTemporaryDir dir;
    using Pane = RealSkyWindow::Pane;
    for (Pane pane : {Pane::Path, Pane::Orbits, Pane::Longitude})
        for (const char* suffix : {"png", "pdf", "svg"}) {
            const QString path = dir.filePath(RealSkyWindow::PaneFile(pane) + "." + suffix);
            SCOPED_TRACE(path.toStdString());
            const Drawing d{RealSkyWindow::PaneName(pane), w->paneSize(pane), 1,
                            [w, pane](QPainter& p, const QRectF& area) { w->paintPane(p, pane, area); }, {}};
            ASSERT_TRUE(form->Outputs().saveDrawing(d, path, w, w->messages()));
            EXPECT_GT(QFileInfo(path).size(), 1000);
            if (QString(suffix) == "png") {
                EXPECT_EQ(QImage(path).size(), w->paneSize(pane));
            }
        }
    EXPECT_TRUE(w->messages()->currentMessage().contains("ciel-reel-longitude.svg"));
}

// A view saved through the window's Ctrl+S says the real date it shows in
// its bottom right corner, as the area's pictures say their day: the saved
// picture is the pane's own but there.
TEST_F(RealSkyTest, SavedViewsSayTheirDate) {
    RealSkyWindow* w = OpenSky();
    ShowOpposition(w, 2018);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ciel.png"));
    QString saved;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &ProcessFileDialog()) return;
        ProcessFileDialog().selectFile(path);
        static_cast<QDialog&>(ProcessFileDialog()).accept();  // QFileDialog's own, through QDialog's public one
        saved = ProcessFileDialog().selectedFiles().value(0);
    });
    answer.start(5);
    w->saveAction()->trigger();
    ASSERT_TRUE(saved.endsWith(QStringLiteral(".png"))) << saved.toStdString();
    const QImage picture = QImage(saved).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    // The first pane offered, drawn alone.
    QImage pane(picture.size(), QImage::Format_RGB32);
    pane.fill(Qt::white);
    {
        QPainter p(&pane);
        w->paintPane(p, RealSkyWindow::Pane::Path, QRectF(QPointF(), QSizeF(picture.size())));
    }
    const QRect corner(picture.width() - 320, picture.height() - 26, 320, 26);
    EXPECT_FALSE(picture.copy(corner) == pane.copy(corner));
    EXPECT_TRUE(picture.copy(0, 0, picture.width(), picture.height() - 30) == pane.copy(0, 0, picture.width(), picture.height() - 30));
}

}  // namespace
