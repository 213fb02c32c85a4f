// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The projection window: both views enlarged for a class, following the
// lesson; its picture, kept and added to at each tick, is always the one
// its paint routine draws from the lesson alone; a press on Mars places the
// point; the loop can be framed; the described area is left as it was.
#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QWheelEvent>
#include <cmath>

#include "AreaScene.h"
#include "AreaViewport.h"
#include "FrameStatus.h"
#include "GeoGuides.h"
#include "MainActions.h"
#include "PixelFont.h"
#include "ProjectionPaint.h"
#include "ProjectionWindow.h"
#include "SightLayer.h"
#include "window_fixture.h"

namespace {

// The layout at the sizes a classroom meets: both views inside the window
// under the header, side by side at one scale; a cross of the trace at
// least 0.6 % of the window's height.
TEST(ProjectionLayout, FitsBothViewsAtOneScale) {
    struct Case {
        const char* name;
        QSizeF window;
    };
    const Case cases[] = {
        {"full HD projector", {1920, 1080}},
        {"old projector", {1024, 768}},
        {"laptop screen", {1280, 800}},
        {"small window", {480, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectionLayout l = LayoutFor(c.window, {});
        const QRectF window(QPointF(), c.window);
        const auto inWindow = [&](const QRectF& units) {
            return QRectF(units.topLeft() * l.unit, units.bottomRight() * l.unit);
        };
        EXPECT_TRUE(window.contains(inWindow(l.helio)));
        EXPECT_TRUE(window.contains(inWindow(l.geo)));
        EXPECT_GE(inWindow(l.helio).top(), l.header.bottom());
        EXPECT_GE(inWindow(l.geo).top(), l.header.bottom());
        EXPECT_LE(l.helio.right(), l.geo.left());
        EXPECT_EQ(l.earth, l.geo.center());
        const QRect cross = ProjectionMarkArea(l, {0, 0});
        EXPECT_GE(cross.height() - 4, 0.006 * c.window.height());  // less the repaint's margin
    }
}

// Where the view is enlarged round another point than Earth, the seen star
// is marked where the line of sight from Earth meets the band's middle, so
// that the dashed line to it goes on along the line; with Earth at the
// band's centre, at the direction's angle as before.
TEST(SeenStar, OnTheLineOfSightFromEarth) {
    const struct {
        const char* name;
        QPointF earth;
        double directionDeg;
        bool alongSight;
    } cases[] = {
        {"Earth inside the band, framed", {40, -30}, 20, true},
        {"Earth off the view, looking across it", {-400, 0}, 10, true},
        {"Earth at the centre", {0, 0}, 135, false},
    };
    const SightLayer::Band band{{0, 0}, 256, 262, {}, false};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SightLayer::Band b = band;
        b.alongSight = c.alongSight;
        const SightLayer::Sight sight{c.earth, 30, c.directionDeg, {}};
        const QPointF star = SightLayer::SeenStar(b, sight);
        EXPECT_NEAR(QLineF(b.centre, star).length(), 259, 1e-6);
        const QLineF fromEarth(c.earth, star);
        // Clockwise screen degrees are QLineF's counter-clockwise ones, y being downwards.
        EXPECT_NEAR(std::remainder(360 - fromEarth.angle() - c.directionDeg, 360), 0, 1e-6);
    }
}

// The projection draws the area's shapes with the area's routines,
// smoothed and enlarged: each stands where the lesson puts it (a shape drawn
// half a unit off, as an aliased pixel shape smoothed unshifted would be,
// moves its middle by that much), at the area's size in units.
TEST(ProjectionPicture, TheAreasShapesStandWhereTheLessonPutsThem) {
    Lesson lesson;
    lesson.setAnimating(false);
    lesson.setStep(10);
    lesson.goToDay(100);  // far from a station: the points stand well apart
    for (int i = 0; i < 3; ++i) {
        lesson.step();
        lesson.placePoint();
    }
    const ProjectionLayout l = LayoutFor({1920, 1080}, {});
    const AreaViewport v = ProjectionViewport(l);
    QImage img(1920, 1080, QImage::Format_RGB32);
    {
        QPainter p(&img);
        PaintProjection(p, l, lesson);
    }
    const orvendel::GeoOffset mark = lesson.trace().HandMarks().front().offset;
    struct Case {
        const char* name;
        QPointF centre;  // in units
        QColor colour;
        double across;  // the shape's width in units where it is of its colour wholly; 0: not measured
    };
    // The colours are the area's markers' (Shape1, Shape2, Shape3) and
    // marks'; a mark's cross is 6 px across in the area (TraceLayer).
    const Case cases[] = {
        {"Earth's marker", v.helioAt(lesson.earthCentre()), QColor(128, 128, 255), 0},
        {"Mars' marker", v.helioAt(lesson.marsCentre()), QColor(255, 0, 0), 0},
        {"the Sun", v.sun, QColor(255, 255, 0), 0},
        {"Earth at the geocentric origin", v.earth, QColor(128, 128, 255), 0},
        {"a point's cross", v.geoAt(QPointF(mark.dx, mark.dy)), QColor(255, 0, 0), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pixels of the shape's colour round its place: their middle,
        // and their width along its row.
        const QPoint at = (c.centre * l.unit).toPoint();
        const int reach = static_cast<int>(10 * l.unit);
        QPointF sum;
        int count = 0, left = at.x(), right = at.x();
        for (int y = at.y() - reach; y <= at.y() + reach; ++y)
            for (int x = at.x() - reach; x <= at.x() + reach; ++x) {
                if (img.pixelColor(x, y) != c.colour) continue;
                sum += QPointF(x + 0.5, y + 0.5);
                ++count;
                if (y == at.y()) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
            }
        ASSERT_GT(count, 0);
        const QPointF middle = sum / count;
        EXPECT_NEAR(middle.x(), c.centre.x() * l.unit, 0.3);
        EXPECT_NEAR(middle.y(), c.centre.y() * l.unit, 0.3);
        // Within a pixel each way, where the edges blend.
        if (c.across > 0) {
            EXPECT_NEAR(right - left, c.across * l.unit, 2);
        }
    }
}

// The geocentric view's scale says its length in whole whatever the view's
// enlargement and the texts' size: its number was cut off where its box
// was narrower than the text, as in a framed loop at the projection's sizes.
TEST(ProjectionPicture, TheScaleSaysItsWholeLength) {
    struct Case {
        const char* name;
        double zoom;
        int textPixels;
    };
    const Case cases[] = {
        {"the area's", 1, 10},
        {"the projection's whole view", 1, 15},
        {"a framed loop", 3.1, 15},
        {"enlarged 8 times", 8, 15},
        {"enlarged the most", GeoZoom::kMax, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeoGuides g;
        g.view = QRectF(0, 0, 570, 570);
        g.origin = g.view.center();
        g.names = true;
        g.zoom = c.zoom;
        g.textPixels = c.textPixels;
        QImage img(570, 570, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            PaintGeoGuides(p, g);
        }
        // The bar 10 px from the view's bottom right, its length on the
        // view's scale (1.5 million km a pixel, enlarged zoom times): what
        // its text says, right-aligned above it.
        const int right = 570 - 10, barY = 570 - 10;
        int barLeft = right;
        for (int x = 285; x < right; ++x)
            if (qGray(img.pixel(x, barY)) < 160) barLeft = std::min(barLeft, x);
        const long km = std::lround((right - barLeft) / c.zoom * 1.5);
        const QString text = QStringLiteral("%1 millions de km").arg(km);
        const QFontMetricsF fm(PixelFont(c.textPixels));
        int left = right;
        for (int y = barY - 6 - static_cast<int>(fm.height()); y < barY - 6; ++y)
            for (int x = 285; x < right; ++x)
                if (qGray(img.pixel(x, y)) < 160) left = std::min(left, x);
        EXPECT_LE(left, right - fm.horizontalAdvance(text) + 3) << text.toStdString();
    }
}

class ProjectionTest : public WindowTest {
protected:
    ProjectionWindow* Open() {
        form->Actions().Projection->trigger();
        ProjectionWindow* w = form->Projection();
        if (!w) return nullptr;
        w->setClock([this] { return now += 100; });  // the header due at every tick
        w->showNormal();
        w->resize(960, 540);
        QCoreApplication::processEvents();
        return w;
    }
    // What the window shows, and what its paint routine draws from the lesson.
    // What the screen holds: the repaints asked for done, then the window's
    // pixels as they stand (a grab of the widget would paint it whole).
    static QImage Shown(ProjectionWindow* w) {
        QCoreApplication::processEvents();
        return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage Drawn(ProjectionWindow* w) const {
        QImage img(w->size(), QImage::Format_RGB32);
        QPainter p(&img);
        PaintProjection(p, w->layout(), form->Document());
        p.end();
        return img;
    }
    void Manual(int step) {
        form->BitBtn1Click();
        form->TrackBar1->setSliderPosition(step);
        form->TrackBar1Change();
    }
    std::int64_t now = 0;
};

// Over runs, steps, points, clears, a return to day 0 and views turned on,
// the picture the window keeps and adds to is the one drawn from scratch.
TEST_F(ProjectionTest, FollowsTheLessonAsItsPaintRoutineDrawsIt) {
    ProjectionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    const MainActions& a = form->Actions();
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"the continuous trace, 120 ticks", [&] {
             a.Trace->trigger();
             for (int i = 0; i < 120; ++i) form->Timer1Timer();
         }},
        {"faster, 40 ticks of several days", [&] {
             for (int i = 0; i < 3; ++i) a.Faster->trigger();
             for (int i = 0; i < 40; ++i) form->Timer1Timer();
         }},
        {"line of sight, numbers, the Sun and the axes on", [&] {
             for (QAction* v : {a.LineOfSight, a.NumberPoints, a.SunFromEarth, a.EarthAxes, a.GeoAxesNames}) v->trigger();
             form->Timer1Timer();
         }},
        {"manual, points every 10 days", [&] {
             Manual(10);
             for (int i = 0; i < 6; ++i) {
                 form->SpeedButton1Click();
                 form->Shape2MouseDown();
             }
             form->SpeedButton1Click();  // Mars waits: its ring
         }},
        {"cleared", [&] { form->BitBtn3Click(); }},
        {"back to day 100", [&] { form->GoToDay(100); }},
        {"the loop framed", [&] {
             for (int i = 0; i < 8; ++i) {
                 form->SpeedButton1Click();
                 form->Shape2MouseDown();
             }
             w->FrameLoop->trigger();
         }},
        {"restarted", [&] { form->Restart(); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_TRUE(Shown(w) == Drawn(w));
    }
}

// While the animation runs, the day and the distance are painted ten times
// a second, the rest at every tick; when it stops, all of it at once.
TEST_F(ProjectionTest, PaintsTheHeaderTenTimesASecondWhileAnimating) {
    ProjectionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    w->setClock([this] { return now; });
    const QRect header = w->layout().header.toAlignedRect();
    const auto shownHeader = [&] { return Shown(w).copy(header); };
    const auto drawnHeader = [&] { return Drawn(w).copy(header); };
    now += 1000;
    form->Timer1Timer();  // a tick long after the last paint: painted
    int painted = 0;
    QImage before = shownHeader();
    for (int tick = 0; tick < 52; ++tick) {  // 1 s at 20 ms a tick, and two more
        now += 20;
        form->Timer1Timer();
        const QImage after = shownHeader();
        painted += after != before;
        before = after;
    }
    EXPECT_EQ(painted, 10);
    EXPECT_FALSE(shownHeader() == drawnHeader());  // the last ticks wait
    form->BitBtn1Click();  // stopped: no time passes
    EXPECT_TRUE(Shown(w) == Drawn(w));
}

// A press on Mars in the projection places the point of the day, on a
// target three markers wide; a press beside it, or while Mars is not
// waiting, places nothing.
TEST_F(ProjectionTest, APressOnMarsPlacesThePoint) {
    ProjectionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Manual(10);
    form->SpeedButton1Click();
    const std::vector<MarsTarget> targets = MarsTargets(w->layout(), form->Document());
    ASSERT_EQ(targets.size(), 1u);
    const MarsTarget t = targets[0];
    EXPECT_GE(2 * t.radius, 24);
    const auto press = [&](QPointF at) {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at.toPoint());
        return form->Document().trace().HandMarks().size();
    };
    EXPECT_EQ(press(t.centre + QPointF(t.radius + 3, 0)), 0u);  // beside it
    EXPECT_EQ(press(t.centre + QPointF(t.radius - 2, 0)), 1u);  // on its edge
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_EQ(press(t.centre), 1u);  // placed: no longer waiting
}

// Framing the loop enlarges the geocentric view on the marks since the last
// clear, every one inside it; Ctrl+0's command gives back the whole view.
// The described area is the same, the projection open or not.
TEST_F(ProjectionTest, FramesTheLoopAndLeavesTheAreaAlone) {
    Manual(10);
    Pixels();  // the track bar's first paint once enabled
    const QImage closed = Pixels();
    ProjectionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    form->activateWindow();  // the main window's own look when active
    QCoreApplication::processEvents();
    EXPECT_TRUE(Pixels() == closed);
    form->GoToDay(700);
    form->BitBtn3Click();
    for (int i = 0; i < 16; ++i) {  // days 710 to 860, round the opposition of day 780
        form->SpeedButton1Click();
        form->Shape2MouseDown();
    }
    w->FrameLoop->trigger();
    const ProjectionLayout l = w->layout();
    EXPECT_GT(l.zoom, 3);
    QRectF marks;
    for (const orvendel::TraceMark& m : form->Document().trace().Marks()) {
        const QPointF at = l.geoAt(QPointF(m.offset.dx, m.offset.dy));
        EXPECT_TRUE(l.geo.contains(at)) << m.day;
        // Inside the band of far stars, which keeps clear of every point, and of their numbers.
        EXPECT_LT(QLineF(at, l.geo.center()).length(), AreaScene::kGeoBandInner - 20) << m.day;
        marks |= QRectF(at, QSizeF(1, 1));
    }
    EXPECT_GT(std::max(marks.width(), marks.height()), 0.5 * l.geo.width());
    w->WholeView->trigger();
    EXPECT_EQ(w->layout().zoom, 1);
    EXPECT_EQ(w->layout().earth, w->layout().geo.center());
}

// With "Prévoir puis vérifier" on and Mars waiting, a press in the
// projection's geocentric view predicts the point at the offset the press
// maps back to, through the view's enlargement, within half of the area's
// pixel; a second press moves it; a press on Mars still places the point.
TEST_F(ProjectionTest, APressInTheGeocentricViewPredictsWhereItMaps) {
    ProjectionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Manual(10);
    form->GoToDay(700);
    form->BitBtn3Click();
    for (int i = 0; i < 8; ++i) {  // days 710 to 780, the loop begun
        form->SpeedButton1Click();
        form->Shape2MouseDown();
    }
    form->Actions().Predict->trigger();
    form->SpeedButton1Click();  // Mars waits for point 9
    const auto press = [&](QPointF at) { QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at.toPoint()); };
    const orvendel::GeoOffset last = form->Document().trace().HandMarks().back().offset;
    const QPointF near(last.dx, last.dy);
    const struct {
        const char* name;
        std::function<void()> enlarge;
        QPointF offset;  // where the press aims, from Earth in the area's pixels
        double zoom;     // the enlargement it gives: 1.25 a notch of the wheel
    } cases[] = {
        {"whole view", [&] { w->WholeView->trigger(); }, near + QPointF(-4.3, 6.7), 1},
        {"loop framed", [&] { w->FrameLoop->trigger(); }, near + QPointF(2.2, -3.4), 0},
        // The whole view enlarged with the wheel round a point beside the loop.
        {"wheel", [&] {
             w->WholeView->trigger();
             const ProjectionLayout l = w->layout();
             const QPointF at = l.geoAt(near + QPointF(5, 5)) * l.unit;
             QWheelEvent wheel(at, w->mapToGlobal(at), {}, {0, 360}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(w, &wheel);
         }, near + QPointF(3.6, 1.5), 1.25 * 1.25 * 1.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.enlarge();
        const ProjectionLayout l = w->layout();
        ASSERT_TRUE(l.geo.contains(l.geoAt(c.offset)));
        if (c.zoom > 0)
            EXPECT_NEAR(l.zoom, c.zoom, 1e-9);
        else
            EXPECT_GT(l.zoom, 3);  // framed on the loop
        const QPointF at = l.geoAt(c.offset) * l.unit;
        // The layout's own inverse, in window pixels.
        EXPECT_NEAR(QLineF(l.offsetAt(at), c.offset).length(), 0, 1e-9);
        press(at);
        // What the press maps to, from the point the window was given (a
        // whole pixel): the prediction within half a pixel of it.
        const QPointF mapped = l.offsetAt(QPointF(at.toPoint()));
        ASSERT_EQ(form->Document().predictions().size(), 1u);  // each press moves the one
        const orvendel::GeoOffset made = form->Document().predictions()[0].offset;
        EXPECT_LE(std::abs(made.dx - mapped.x()), 0.5) << made.dx;
        EXPECT_LE(std::abs(made.dy - mapped.y()), 0.5) << made.dy;
        EXPECT_EQ(form->Document().predictions()[0].number, 9);
    }
    EXPECT_TRUE(form->Document().marsWaiting());
    press(MarsTargets(w->layout(), form->Document())[0].centre);
    EXPECT_FALSE(form->Document().marsWaiting());
    EXPECT_EQ(form->Document().trace().HandMarks().size(), 9u);
}

// The keyboard's cross shows in the projection too: the arrows typed there
// move it, Entrée there records the prediction, Échap there takes it away
// before it leaves full screen.
TEST_F(ProjectionTest, TheKeyboardsCrossWorksInTheProjection) {
    ProjectionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Manual(10);
    form->Actions().Predict->trigger();
    form->SpeedButton1Click();
    form->Shape2MouseDown();
    const orvendel::GeoOffset last = form->Document().trace().HandMarks().back().offset;
    form->SpeedButton1Click();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const QImage before = Shown(w);
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up}) QTest::keyClick(w, k);
    const ProjectionLayout l = w->layout();
    const QPointF cross = l.geoAt(QPointF(last.dx - 2, last.dy - 1)) * l.unit;
    const QImage shown = Shown(w);
    EXPECT_FALSE(shown == before);
    // Its arm, the prediction's blue, beside where the cross stands.
    const QColor arm = shown.pixelColor((cross + QPointF(9 * l.unit, 0)).toPoint());
    EXPECT_GT(arm.blue(), arm.red() + 60) << arm.name().toStdString();
    QTest::keyClick(w, Qt::Key_Return);
    ASSERT_EQ(form->Document().predictions().size(), 1u);
    EXPECT_EQ(form->Document().predictions()[0].offset.dx, last.dx - 2);
    EXPECT_EQ(form->Document().predictions()[0].offset.dy, last.dy - 1);
    EXPECT_TRUE(Shown(w) == Drawn(w));  // the cross gone, the prediction's ring drawn
    QTest::keyClick(w, Qt::Key_Right);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(Shown(w) == Drawn(w));
    EXPECT_EQ(form->Document().predictions()[0].offset.dx, last.dx - 2);
}

// Out of full screen, the window is two thirds of the screen's room each
// way, in its middle, never smaller than its least size nor larger than
// the room.
TEST_F(ProjectionTest, LeavesFullScreenForANormalWindowOnTheScreen) {
    ProjectionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    const struct {
        const char* name;
        QRect available;
        QRect expected;
    } cases[] = {
        // 1920 x 1080 less a 40 px panel at the bottom: 1280 x 693 round its middle.
        {"projector, panel below", QRect(1280, 0, 1920, 1040), QRect(1280 + 320, 173, 1280, 693)},
        {"laptop", QRect(0, 0, 1280, 800), QRect(214, 134, 853, 533)},
        // Two thirds would be 400 x 300: the window's least width, 480.
        {"small screen", QRect(0, 0, 600, 450), QRect(60, 75, 480, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect r = w->NormalPlace(c.available);
        EXPECT_EQ(r.size(), c.expected.size());
        EXPECT_LE((r.topLeft() - c.expected.topLeft()).manhattanLength(), 2) << r.x() << ", " << r.y();
        EXPECT_TRUE(c.available.contains(r));
    }
    w->showOn(w->screen());
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->isFullScreen());
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_EQ(w->geometry(), w->NormalPlace(w->screen()->availableGeometry()));
}

}  // namespace
