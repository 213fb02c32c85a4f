// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The views that explain the loop: the line of sight over both views, the
// longitude plot and its window, and Mars' motion in the status bar; and
// the area repainted a little at a time, as the ticks repaint it.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QSet>
#include <array>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>

#include "FrameStatus.h"
#include "StatusField.h"
#include "LongitudePlot.h"
#include "MainActions.h"
#include "SightLayer.h"
#include "AreaScene.h"
#include "AreaGeometry.h"
#include "GeoGuides.h"
#include "PixelFont.h"
#include "Lesson.h"
#include "sky.h"
#include "window_fixture.h"

namespace {

// The line's colour, or a blend of it with the background: green well
// above red and blue.
bool Greenish(QColor c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 20; }
bool AnyGreenish(const QImage& img, int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
        if (Greenish(img.pixelColor(x, y))) return true;
    return false;
}

// Screen angles turn as the model's planets do, clockwise with y downwards:
// each of the four axes, and back from a point to its angle.
TEST(ScreenAngles, TurnClockwise) {
    const struct {
        double deg;
        QPointF at;  // from (10, 10) at distance 5
    } cases[] = {{0, {15, 10}}, {90, {10, 15}}, {180, {5, 10}}, {270, {10, 5}}, {45, {10 + 5 / std::sqrt(2.0), 10 + 5 / std::sqrt(2.0)}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deg);
        const QPointF p = area::AtScreenAngle({10, 10}, 5, c.deg);
        EXPECT_NEAR(p.x(), c.at.x(), 1e-12);
        EXPECT_NEAR(p.y(), c.at.y(), 1e-12);
        EXPECT_NEAR(area::ScreenAngleOf({10, 10}, p), c.deg, 1e-9);
    }
}

// The star Mars is seen against, on the days of the first retrograde span:
// the direction from Earth to Mars in the model, atan2(150 sin M - 100 sin E,
// 150 cos M - 100 cos E) with E = 2 pi t / 365.25 and M = 2 pi t / 687, is
// 57.6, 48.7 and 39.7 degrees at the stations and the opposition.
TEST(SeenStar, StandsWhereTheDirectionPoints) {
    const struct {
        long double day;
        double deg;
    } cases[] = {{742.9L, 57.6}, {779.9L, 48.7}, {816.9L, 39.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.day));
        orvendel::OrbitModel model{static_cast<double>(c.day * orvendel::EarthDayAngle),
                                   static_cast<double>(c.day * orvendel::MarsDayAngle)};
        LessonData data;
        data.course.model = model;
        data.course.earthMarker = {model.EarthMarker().Left, model.EarthMarker().Top};
        data.course.marsMarker = {model.MarsMarker().Left, model.MarsMarker().Top};
        Lesson lesson;
        lesson.replace(data);
        EXPECT_NEAR(AreaScene::SightDirectionDeg(lesson), c.deg, 0.05);
    }
}

class SightTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->Timer1Timer();
        form->BitBtn1Click();
        form->Actions().LineOfSight->trigger();
        helio = &form->Layers().helioSight();
        geo = &form->Layers().geoSight();
    }
    // Where a layer marks the seen star, in degrees round its band's centre.
    static double SeenAngle(const SightLayer* l) { return area::ScreenAngleOf(l->band().centre, l->seenStar()); }
    const SightLayer* helio = nullptr;
    const SightLayer* geo = nullptr;
};

// Stepping day by day across the first retrograde span, the seen star goes
// back exactly on the days Mars is retrograde and forward on the others,
// and both views mark it at the same angle.
TEST_F(SightTest, SeenStarGoesBackExactlyWhileRetrograde) {
    while (form->Day() < 700) form->SpeedButton1Click();
    double before = SeenAngle(helio);
    int back = 0;
    for (std::int64_t day = 701; day <= 860; ++day) {
        form->SpeedButton1Click();
        ASSERT_EQ(form->Day(), day);
        const double now = SeenAngle(helio);
        EXPECT_NEAR(SeenAngle(geo), now, 1e-9) << "day " << day;
        const double moved = std::remainder(now - before, 360.0);
        // Retrograde between the days: the day reached is in the span.
        EXPECT_EQ(moved < 0, orvendel::MotionOn(static_cast<long double>(day) - 0.5L).retrograde) << "day " << day;
        back += moved < 0;
        before = now;
    }
    EXPECT_EQ(back, 74);  // days 743 to 816
}

// The line of sight runs from Earth's centre through Mars', 14 px on to its
// arrowhead; the seen star lies on the band at the line's angle, at the end
// of a dashed line from the Sun; in the geocentric view the line starts at
// the origin and reaches Mars' mark. Off again, the picture is as before.
TEST_F(SightTest, LinesReachMarsAndTheBand) {
    form->SpeedButton1Click();
    const QPointF earth = QPointF(form->Shape1->pos()) + QPointF(4.5, 4.5), mars = QPointF(form->Shape2->pos()) + QPointF(4.5, 4.5);
    const QLineF l = helio->line();
    EXPECT_EQ(l.p1(), earth);
    EXPECT_NEAR(l.length(), QLineF(earth, mars).length() + SightLayer::kPastMars, 1e-9);
    // Through Mars' centre, within the markers' rounding.
    const QPointF d = l.p2() - l.p1(), m = mars - earth;
    EXPECT_LT(std::abs(d.x() * m.y() - d.y() * m.x()) / l.length(), 1.0);
    const QPointF star = helio->seenStar();
    EXPECT_NEAR(QLineF(QPointF(204.5, 204.5), star).length(), (AreaScene::kHelioBandInner + AreaScene::kHelioBandOuter) / 2, 1e-9);
    EXPECT_EQ(helio->sight().dashFrom, QPointF(204.5, 204.5));
    const QLineF g = geo->line();
    EXPECT_EQ(g.p1(), QPointF(640, 268));
    const QPointF mark = QPointF(640, 268) + QPointF(MarkerOffset().dx, MarkerOffset().dy);
    EXPECT_LT(QLineF(g.pointAt(QLineF(earth, mars).length() / g.length()), mark).length(), 1.0);
    // Drawn where it says, and off the marker's fill.
    const QImage on = Pixels();
    const QPointF half = l.pointAt(0.5);
    EXPECT_TRUE(AnyGreenish(on, static_cast<int>(half.x()), static_cast<int>(half.y()) - 2, static_cast<int>(half.y()) + 2));
    EXPECT_EQ(on.pixelColor(form->Shape2->x() + 4, form->Shape2->y() + 4), kRed);
    // Off, the picture is the one without it, pixel for pixel.
    form->Actions().LineOfSight->trigger();
    const QImage off = Pixels();
    EXPECT_FALSE(on == off);
    form->Actions().LineOfSight->trigger();
    form->Actions().LineOfSight->trigger();
    EXPECT_TRUE(Pixels() == off);
}

// The plot on a painted page: the days from the last clear to the day
// reached with a margin of 10 to 21 % (at least 30 days), the cursor on the
// current day, the retrograde span shaded from its station (day 742.89),
// or the clear, to the day reached, nothing shaded past it.
TEST(LongitudePlot, AxesFitTheRunAndShadingWhereTheDaysSay) {
    const struct {
        const char* name;
        std::int64_t from, day;
        double shadeFrom, shadeTo;  // the shaded part of the span near the cursor, or 0
    } cases[] = {
        {"Start", 0, 5, 0, 5},  // day 0 is inside the first span, shaded from the clear
        {"BeforeTheSpan", 0, 700, 0, 0},
        {"InsideTheSpan", 0, 790, 742.89, 790},
        {"AfterTheSpan", 0, 900, 742.89, 816.87},
        {"LongRun", 0, 2400, 2302.65, 2376.63},  // the third span: 3 x 779.88 -/+ 36.99
        {"AfterAClearInTheSpan", 2320, 2400, 2320, 2376.63},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage img(800, 400, QImage::Format_RGB32);
        const LongitudePlotData data{c.from, c.day, {}};
        {
            QPainter p(&img);
            PaintLongitudePlot(p, img.rect(), data);
        }
        const LongitudePlotLayout l = LayoutLongitudePlot(img.rect(), data);
        EXPECT_EQ(l.firstDay, static_cast<double>(c.from));
        const double run = static_cast<double>(c.day - c.from);
        EXPECT_GE(l.lastDay - l.firstDay, std::max(30.0, run * 1.1));
        EXPECT_LE(l.lastDay - l.firstDay, std::max(30.0, run * 1.1 * 1.1));
        // The curve's angles inside the plot, from its first day to the cursor.
        for (double day = l.firstDay; day <= static_cast<double>(c.day); day += 1) {
            const double lon = orvendel::UnwrappedLongitudeDeg(static_cast<long double>(day));
            ASSERT_GT(lon, l.lowLon);
            ASSERT_LT(lon, l.highLon);
        }
        const int cursor = static_cast<int>(std::lround(l.xOf(static_cast<double>(c.day))));
        bool sawCursor = false;  // drawn smooth: bluish, if not exactly its colour
        for (int x = cursor - 1; x <= cursor + 1; ++x) {
            const QColor px = img.pixelColor(x, static_cast<int>(l.plot.center().y()));
            sawCursor |= px.blue() > px.red() + 60 && px.blue() > px.green() + 40;
        }
        EXPECT_TRUE(sawCursor);
        // The shaded columns, over rows every 10 px: text and the curve hide
        // some of them, never all.
        int from = -1, to = -1;
        for (int y = static_cast<int>(l.plot.top()) + 2; y < l.plot.bottom(); y += 10)
            for (int x = static_cast<int>(std::max(l.plot.left(), l.xOf(static_cast<double>(c.day) - 200.0))); x <= cursor + 3; ++x)
                if (img.pixelColor(x, y) == plot_colours::kRetrograde) {
                    if (from < 0 || x < from) from = x;
                    to = std::max(to, x);
                }
        if (c.shadeTo == 0) {
            EXPECT_EQ(from, -1);
        } else {
            EXPECT_NEAR(from, l.xOf(c.shadeFrom), 1.5);
            EXPECT_NEAR(to, l.xOf(c.shadeTo), 2.5);  // where the run ends, under the cursor's smooth line
        }
    }
}

// The plot's labels: each clear of the others, of the stations' dots and
// the points' crosses, and of the frame; the angles once each, as
// continuous degrees; a span's label gives the length shaded.
TEST(LongitudePlot, LabelsNeverOverlap) {
    const QRectF area(0, 0, 720, 400);
    for (std::int64_t day : {40, 80, 400, 760, 800, 900, 1700, 5000, 40000, 430000}) {
        SCOPED_TRACE(day);
        LongitudePlotData d{0, day, {}};
        for (std::int64_t p = 10; p <= day; p += 37) d.points.push_back(p);
        const LongitudePlotLayout l = LayoutLongitudePlot(area, d);
        const auto labels = LabelLongitudePlot(area, l, d, PixelFont(11));
        QSet<QString> angles;
        double highestAngle = area.bottom();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QRectF& b = labels[i].box;
            EXPECT_TRUE(area.contains(b)) << labels[i].text.toStdString();
            EXPECT_FALSE(b.intersects(l.plot) && !l.plot.adjusted(1, 1, -1, -1).contains(b)) << labels[i].text.toStdString();
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(b.intersects(labels[j].box)) << labels[i].text.toStdString() << " / " << labels[j].text.toStdString();
            for (std::int64_t p : d.points) {
                const QPointF at(l.xOf(static_cast<double>(p)), l.yOf(orvendel::UnwrappedLongitudeDeg(static_cast<long double>(p))));
                EXPECT_FALSE(b.intersects(QRectF(at - QPointF(4, 4), at + QPointF(4, 4)))) << labels[i].text.toStdString();
            }
            if (labels[i].text.endsWith(QStringLiteral("°"))) {
                EXPECT_FALSE(angles.contains(labels[i].text)) << labels[i].text.toStdString();
                angles.insert(labels[i].text);
                highestAngle = std::min(highestAngle, b.top());
            }
        }
        EXPECT_GE(angles.size(), 3);
        // The angles are named up the whole axis a grid line apart, 20
        // pixels at least, however many turns the run has made.
        EXPECT_LT(highestAngle, l.plot.top() + l.plot.height() / 4);
        EXPECT_LE(angles.size(), l.plot.height() / 20 + 1);
    }
}

// A retrograde span is labelled with its whole length, and where the
// plot's edge or the run's end cuts it, with the part shown: the model's
// span is 73.98 days, day 0 its middle (36.99 days in), the next one from
// day 742.89 to 816.87 (sky.cpp's closed forms).
TEST(LongitudePlot, SpansSayTheirWholeLength) {
    const QRectF area(0, 0, 720, 400);
    const struct {
        const char* name;
        LongitudePlotData data;
        const char* label;
    } cases[] = {
        {"day 5: cut by the clear and the run's end", {0, 5, {}}, "5 j visibles sur 74"},
        {"day 37: the first half, cut by day 0", {0, 37, {}}, "37 j visibles sur 74"},
        {"day 780: the run's end in the span", {700, 780, {}}, "37 j visibles sur 74"},
        {"day 840: the whole span", {700, 840, {}}, "74 jours"},
        {"cleared on day 780: the second half", {780, 840, {}}, "37 j visibles sur 74"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList spans;
        for (const PlotLabel& p : LabelLongitudePlot(area, LayoutLongitudePlot(area, c.data), c.data, PixelFont(11)))
            if (p.text.contains(QStringLiteral(" j")) || p.text.endsWith(QStringLiteral("jours"))) spans << p.text;
        EXPECT_EQ(spans, QStringList{QString::fromUtf8(c.label)});
    }
    EXPECT_EQ(SpanLengthText(73.98, 73.98), "74 jours");
    EXPECT_EQ(SpanLengthText(11.2, 73.98), "11 j visibles sur 74");
}

// The plot shows what the lesson holds whatever the order of its days:
// cleared on day 750, then back to day 700 and points placed on days 700,
// 710 and 720, it runs from day 700; points placed after the day reached
// stay on it.
TEST(LongitudePlot, ShowsTheMarksWhateverTheOrderOfTheirDays) {
    const auto fresh = [](std::int64_t clearDay) {
        orvendel::OrbitModel m;
        for (std::int64_t i = 0; i < clearDay; ++i) m.AdvanceDays(1);
        orvendel::TraceRecord r;
        r.Start(m, clearDay);
        return r;
    };
    const auto plotOf = [](const orvendel::TraceRecord& r, const std::int64_t& day) {
        LessonData data;
        data.course.day = day;
        data.course.trace = r;
        Lesson lesson;
        lesson.replace(data);
        return PlotDataOf(lesson);
    };
    const auto to = [](orvendel::TraceRecord& r, std::int64_t& day, std::int64_t target) {
        if (target < day) {
            r.Rewound();
            day = 0;
        }
        for (; day < target; ++day) r.Advanced(1, false);
    };
    {
        orvendel::TraceRecord r = fresh(750);
        std::int64_t day = 750;
        for (const std::int64_t point : {700, 710, 720}) {
            to(r, day, point);
            ASSERT_TRUE(r.MarkedByHand(day, {0, 0}));
        }
        const LongitudePlotData d = plotOf(r, day);
        EXPECT_EQ(d.from, 700);
        EXPECT_EQ(d.day, 720);
        EXPECT_EQ(d.points, (std::vector<std::int64_t>{700, 710, 720}));
        const LongitudePlotLayout l = LayoutLongitudePlot(QRectF(0, 0, 720, 400), d);
        EXPECT_LE(l.firstDay, 700);
        EXPECT_GE(l.lastDay, 720);
    }
    {
        // Points on days 800 and 820, then back to day 760: the curve runs on to 820.
        orvendel::TraceRecord r = fresh(780);
        std::int64_t day = 780;
        for (const std::int64_t point : {800, 820}) {
            to(r, day, point);
            ASSERT_TRUE(r.MarkedByHand(day, {0, 0}));
        }
        to(r, day, 760);
        const LongitudePlotData d = plotOf(r, day);
        EXPECT_EQ(d.from, 760);
        EXPECT_EQ(d.day, 760);
        EXPECT_EQ(d.reach, 820);
        EXPECT_GE(LayoutLongitudePlot(QRectF(0, 0, 720, 400), d).lastDay, 820);
    }
}

class RepaintTest : public WindowTest {
protected:
    // Ticks, each repainted as the event loop repaints it.
    void RunTicks(int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            form->Timer1Timer();
            QCoreApplication::processEvents();
        }
    }
    // The pixels in which what the screen shows of widget differs from what
    // a whole repaint of it draws, but for those of left (in its
    // coordinates).
    int DifferFromAWholeRepaint(QWidget* widget, const QRect& left = QRect()) const {
        const QRect area(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
        const QImage screen =
            form->screen()->grabWindow(form->winId(), area.x(), area.y(), area.width(), area.height()).toImage();
        if (screen.isNull()) return -1;
        const QImage a = screen.convertToFormat(QImage::Format_RGB32);
        const QImage b = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (a.size() != b.size()) return -1;
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differ += !left.contains(x, y) && a.pixel(x, y) != b.pixel(x, y);
        return differ;
    }
    // The same of the area. The style draws the track bar's ticks in
    // another colour at its first paint than at later ones: the track bar
    // is left out.
    int DifferFromAWholeRepaint() const {
        return DifferFromAWholeRepaint(
            form->ClientArea(), QRect(form->TrackBar1->mapTo(form->ClientArea(), QPoint(0, 0)), form->TrackBar1->size()));
    }
};

// What the screen shows after many ticks of the line of sight, repainted a
// little at a time, is what a whole repaint draws: no trace of the line's
// earlier places is left behind.
TEST_F(RepaintTest, LineOfSightLeavesNoTrail) {
    form->Actions().LineOfSight->setChecked(true);
    QCoreApplication::processEvents();
    RunTicks(120);
    EXPECT_EQ(DifferFromAWholeRepaint(), 0);
}

// The marks of a loop and a half, which cross the geocentric axes, repaint
// the axes where they cross them; the repaints elsewhere leave them out.
TEST_F(RepaintTest, MarksOverTheAxesLeaveThemWhole) {
    form->Actions().Trace->trigger();
    ASSERT_TRUE(form->TraceContinuously());
    QCoreApplication::processEvents();
    RunTicks(1200);
    EXPECT_EQ(DifferFromAWholeRepaint(), 0);
}

// The status bar's figures, each repainted from where its text changes,
// ten times a second, show what a whole repaint of the bar draws.
TEST_F(RepaintTest, StatusFiguresShowWhatAWholeRepaintDraws) {
    std::int64_t now = 0;
    form->Status().setClock([&now] { return now; });
    for (int tick = 0; tick < 400; ++tick) {  // past a station: the motion and the next event change
        now += 20;
        form->Timer1Timer();
        QCoreApplication::processEvents();
    }
    now += FrameStatus::kFiguresIntervalMs;  // the last tick's figures painted, not waiting
    form->Timer1Timer();
    QCoreApplication::processEvents();
    EXPECT_EQ(DifferFromAWholeRepaint(form->statusBar()), 0);
    // And what drawText draws of each text, on the bar's colour.
    const FrameStatus& status = form->Status();
    for (StatusField* field : {status.dayField(), status.motionField(), status.nextEventField()}) {
        QImage drawn(field->size(), QImage::Format_RGB32);
        drawn.fill(field->palette().color(QPalette::Window));
        QPainter p(&drawn);
        p.setFont(field->font());
        p.setPen(field->palette().color(QPalette::WindowText));
        p.drawText(field->rect().adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, field->text());
        p.end();
        const QRect at(field->mapTo(form.get(), QPoint(0, 0)), field->size());
        const QImage screen = form->screen()->grabWindow(form->winId(), at.x(), at.y(), at.width(), at.height()).toImage();
        EXPECT_EQ(screen.convertToFormat(QImage::Format_RGB32), drawn) << field->text().toStdString();
    }
}

// The plot's view on screen, and the pixels in which what the screen shows
// of it differs from a whole paint of the plot.
class PlotOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        view = new LongitudePlotView(&window);
        view->resize(720, 400);
        window.resize(view->size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        view->installEventFilter(&painted);
    }
    int DifferFromAWholePaint(const LongitudePlotData& d) const {
        QImage whole(view->size(), QImage::Format_RGB32);
        QPainter p(&whole);
        PaintLongitudePlot(p, whole.rect(), d);
        p.end();
        const QImage screen = window.screen()->grabWindow(window.winId(), 0, 0, view->width(), view->height()).toImage();
        const QImage shown = screen.convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) n += shown.pixel(x, y) != whole.pixel(x, y);
        return n;
    }

    // What the view was asked to repaint.
    PaintSpy painted;
    QWidget window;
    LongitudePlotView* view = nullptr;
};

// The plot on screen, its picture drawn again a few columns at a time as
// the run goes on, shows what a whole paint draws: across retrograde spans
// and their events, points placed by hand, the scale growing with the run,
// and a clear.
TEST_F(PlotOnScreen, ShowsWhatAWholePaintDraws) {
    QRegion& repainted = painted.region;
    LongitudePlotData d;
    const auto scale = [&](const LongitudePlotData& data) {
        const LongitudePlotLayout l = LayoutLongitudePlot(view->rect(), data);
        return std::array<double, 4>{l.firstDay, l.lastDay, l.lowLon, l.highLon};
    };
    int narrow = 0, repaints = 0;  // in the run's middle, away from its events, on one scale
    for (std::int64_t day = 0; day <= 2500; day += 5) {
        d.day = day;
        if (day == 760 || day == 1200) d.points.push_back(day);
        if (day == 1500) {  // cleared
            d.from = day;
            d.points.clear();
        }
        const auto before = scale(view->data());
        repainted = QRegion();
        view->setData(d, true);
        QCoreApplication::processEvents();
        if (day > 100 && day < 300 && scale(d) == before) {
            ++repaints;
            narrow += repainted.boundingRect().width() < 40;
        }
        if (day % 250 == 0 || day == 790 || day == 1505 || day == 2405) {
            ASSERT_EQ(DifferFromAWholePaint(d), 0) << "day " << day;
        }
    }
    // A few columns and the cursor, not the window, while the scale holds.
    EXPECT_GT(repaints, 10);
    EXPECT_EQ(narrow, repaints);
}

// A run drawn column by column, as the window repaints it while the
// animation runs (a day a repaint, or 20 at ×4 and ten repaints a
// second), is pixel for pixel the run painted whole: inside a span, whose
// length is written again as it grows, across its events, with points
// placed by hand, and at a scale of many cycles to a pixel. Only the new
// columns inside the frame, the span's label and the cursor are repainted
// while the scale holds and no event is passed. The spans and events are
// those of sky.cpp's closed forms: stations at 742.89 and 816.87, the
// opposition at 779.88; day 430,000 is some 550 cycles from day 0.
TEST_F(PlotOnScreen, ARunDrawnColumnByColumnIsTheRunPaintedWhole) {
    const struct {
        const char* name;
        std::int64_t from, first, last, daysARepaint;
        std::vector<std::int64_t> points;
    } cases[] = {
        {"TheFirstCycle", 0, 0, 900, 1, {5, 300, 760}},
        {"IntoASpanAndOut", 700, 700, 860, 1, {745, 790}},
        {"AtTimesFour", 0, 0, 2400, 20, {}},
        {"ClearedInASpan", 2320, 2320, 2420, 1, {2330}},
        {"ManyCyclesToAPixel", 0, 430000, 431600, 20, {430005}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LongitudePlotData d{c.from, c.first, c.points};
        view->setData(d, true);
        QCoreApplication::processEvents();
        int repaints = 0, small = 0;  // while the scale holds and no event is passed
        for (std::int64_t day = c.first + c.daysARepaint; day <= c.last; day += c.daysARepaint) {
            const LongitudePlotData before = view->data();
            d.day = day;
            painted.region = QRegion();
            view->setData(d, true);
            QCoreApplication::processEvents();
            const LongitudePlotLayout was = LayoutLongitudePlot(view->rect(), before), is = LayoutLongitudePlot(view->rect(), d);
            if (was.plot == is.plot && was.firstDay == is.firstDay && was.lastDay == is.lastDay && was.lowLon == is.lowLon &&
                was.highLon == is.highLon &&
                orvendel::EventsBetween(static_cast<long double>(before.day) - 1, static_cast<long double>(day) + 1).empty()) {
                ++repaints;
                // Inside the frame but for the cursor, 4 pixels past it above
                // and below, and a small part of it.
                double area = 0;
                for (const QRect& r : painted.region) area += r.width() * r.height();
                small += is.plot.adjusted(-6, -4, 6, 4).contains(QRectF(painted.region.boundingRect())) &&
                          area < is.plot.width() * is.plot.height() / 8;
            }
        }
        EXPECT_EQ(DifferFromAWholePaint(d), 0);
        EXPECT_GT(repaints, 0);
        EXPECT_EQ(small, repaints);
    }
}

// The geocentric view's guides, each off until asked: the Sun seen from
// Earth stands where Earth sees it (the Sun's centre minus Earth's), and at
// the opposition of day 780 opposite Mars; Mars today where its mark goes;
// the guides leave no trail as they move, and off again the picture is as
// before.
TEST_F(RepaintTest, GeoGuidesShowTheSunAndMarsFromEarth) {
    form->Actions().Trace->trigger();
    const MainActions& a = form->Actions();
    for (QAction* guide : {a.SunFromEarth, a.MarsNow, a.GeoAxesNames}) guide->trigger();
    QCoreApplication::processEvents();
    RunTicks(780);
    const GeoGuides& g = form->Layers().guides();
    const QPointF earth = QPointF(form->Shape1->pos()) + QPointF(4.5, 4.5);
    EXPECT_EQ(g.sunOffset, QPointF(204.5, 204.5) - earth);
    EXPECT_EQ(g.marsOffset, QPointF(MarkerOffset().dx, MarkerOffset().dy));
    EXPECT_NEAR(std::abs(std::remainder(area::ScreenAngleOf({}, g.sunOffset) - area::ScreenAngleOf({}, g.marsOffset), 360.0)), 180, 2);
    const QPointF sun = QPointF(640, 268) + g.sunOffset;
    EXPECT_EQ(PixelAt(static_cast<int>(sun.x()), static_cast<int>(sun.y())), QColor(255, 255, 0));
    EXPECT_EQ(DifferFromAWholeRepaint(), 0);
    form->BitBtn1Click();
    Pixels();  // the track bar's ticks change colour at its first paint after the group is enabled
    const QImage on = Pixels();
    const auto toggle = [&] {
        for (QAction* guide : {a.SunFromEarth, a.MarsNow, a.GeoAxesNames}) guide->trigger();
        return Pixels();
    };
    const QImage off = toggle();
    EXPECT_FALSE(off == on);
    EXPECT_TRUE(toggle() == on);
    EXPECT_TRUE(toggle() == off);
}

TEST_F(WindowTest, PlotWindowFollowsTheRun) {
    const MainActions& a = form->Actions();
    a.LongitudePlot->trigger();
    LongitudePlotWindow* w = form->PlotWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowTitle(), "Longitude apparente de Mars");
    for (int i = 0; i < 5; ++i) form->Timer1Timer();
    EXPECT_EQ(w->view()->data().day, 5);
    // Points placed by hand appear on the curve; "Effacer" takes them away.
    form->BitBtn1Click();
    form->SpeedButton1Click();
    form->Shape2MouseDown();
    form->SpeedButton1Click();
    form->Shape2MouseDown();
    EXPECT_EQ(w->view()->data().points, (std::vector<std::int64_t>{6, 7}));
    EXPECT_EQ(w->view()->data().day, 7);
    form->BitBtn3Click();
    EXPECT_TRUE(w->view()->data().points.empty());
    // Closed by its own window: the menu entry follows.
    w->close();
    EXPECT_FALSE(a.LongitudePlot->isChecked());
    a.LongitudePlot->trigger();
    EXPECT_TRUE(w->isVisible());
    a.LongitudePlot->trigger();
    EXPECT_FALSE(w->isVisible());
}

// Mars' motion and the next event, on a few days of the first cycle
// (stations at 36.99, 742.89 and 816.87, conjunction at 389.94,
// opposition at 779.88).
TEST(StatusTexts, MotionAndNextEvent) {
    const struct {
        std::int64_t day;
        const char* motion;
        const char* next;
    } cases[] = {
        {0, "Mars : mouvement rétrograde (jour 37 sur 74)", "prochaine station dans 37 jours"},
        {36, "Mars : mouvement rétrograde (jour 73 sur 74)", "prochaine station dans 1 jour"},
        {37, "Mars : mouvement direct", "prochaine conjonction dans 353 jours"},
        {100, "Mars : mouvement direct", "prochaine conjonction dans 290 jours"},
        {742, "Mars : mouvement direct", "prochaine station dans 1 jour"},
        {743, "Mars : mouvement rétrograde (jour 1 sur 74)", "prochaine opposition dans 37 jours"},
        {816, "Mars : mouvement rétrograde (jour 74 sur 74)", "prochaine station dans 1 jour"},
        {817, "Mars : mouvement direct", "prochaine conjonction dans 353 jours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(FrameStatus::motionText(c.day), QString::fromUtf8(c.motion));
        EXPECT_EQ(FrameStatus::nextEventText(c.day), QString::fromUtf8(c.next));
    }
}

TEST_F(WindowTest, StatusBarShowsTheMotionOfTheDay) {
    for (int i = 0; i < 40; ++i) form->Timer1Timer();
    EXPECT_EQ(form->Status().motionField()->text(), "Mars : mouvement direct");
    EXPECT_EQ(form->Status().nextEventField()->text(), "prochaine conjonction dans 350 jours");
}

}  // namespace
