// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The windows from the loop to the real sky: "Vu de la Terre : le ciel"
// following the points placed by hand, its tilt, node and view turned by
// the keys; "Orbites réelles (Kepler)" on 2018 and 2027 and every span of
// 1900-2100; "Les huit minutes de Kepler"; Mars' brightness and size in
// the real sky; and the help's pages and links.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSlider>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "RecoveryFile.h"
#include "EightMinutesWindow.h"
#include "HelpDialogs.h"
#include "KeplerWindow.h"
#include "MainActions.h"
#include "RealSkyWindow.h"
#include "TiltWindow.h"
#include "ephemeris.h"
#include "sky.h"
#include "window_fixture.h"

namespace {

using orvendel::SkyEventKind;

class OrbitsTest : public WindowTest {
protected:
    template <typename Window>
    Window* Open(QAction* action) {
        action->trigger();
        auto* w = form->findChild<Window*>();
        if (w) QApplication::setActiveWindow(w);
        return w;
    }
    // Points placed by hand, step days apart, in manual mode.
    void PlacePoints(int count, int step) {
        form->BitBtn1Click();
        form->TrackBar1->setValue(step);
        form->TrackBar1Change();
        for (int i = 0; i < count; ++i) {
            form->SpeedButton1Click();
            form->Shape2MouseDown();
        }
    }
    // Pixels of a colour, within a few units, in a picture.
    static int PixelsOf(const QImage& img, const QColor& c) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                n += std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) < 12;
            }
        return n;
    }
    static double LatitudeOf(const TiltPicture& pic, SkyEventKind kind) {
        for (const TiltPicture::Event& e : pic.events)
            if (e.kind == kind) return e.at.latitude;
        ADD_FAILURE() << "no such event";
        return 0;
    }
};

// Each window opens from its entry of Affichage and its key, draws, and
// closes again with the same key.
TEST_F(OrbitsTest, WindowsOpenByTheirKeysAndDraw) {
    const MainActions& a = form->Actions();
    EXPECT_EQ(a.TiltSky->shortcut(), QKeySequence(Qt::Key_Z));
    EXPECT_EQ(a.KeplerOrbits->shortcut(), QKeySequence(Qt::Key_K));
    EXPECT_EQ(a.EightMinutes->shortcut(), QKeySequence(Qt::Key_H));
    for (QAction* action : {a.TiltSky, a.KeplerOrbits, a.EightMinutes}) EXPECT_TRUE(a.ViewMenu->actions().contains(action));
    QTest::keyClick(form.get(), Qt::Key_Z);
    auto* tilt = form->findChild<TiltWindow*>();
    ASSERT_NE(tilt, nullptr);
    EXPECT_TRUE(tilt->isVisible());
    // The strip on its night sky, Mars' path in its orange; the oblique
    // view's Earth plane, pale blue.
    const QImage strip = tilt->strip()->grab().toImage(), oblique = tilt->oblique()->grab().toImage();
    EXPECT_GT(PixelsOf(strip, QColor(18, 22, 44)), strip.width() * strip.height() / 3);
    EXPECT_GT(PixelsOf(strip, QColor(255, 150, 60)), 300);
    EXPECT_GT(PixelsOf(oblique, QColor(255, 210, 0)), 50);  // the Sun
    QTest::keyClick(tilt, Qt::Key_Z);
    EXPECT_FALSE(tilt->isVisible());

    QTest::keyClick(form.get(), Qt::Key_K);
    auto* kepler = form->findChild<KeplerWindow*>();
    ASSERT_NE(kepler, nullptr);
    EXPECT_TRUE(kepler->isVisible());
    QTest::keyClick(form.get(), Qt::Key_H);
    auto* eight = form->findChild<EightMinutesWindow*>();
    ASSERT_NE(eight, nullptr);
    EXPECT_TRUE(eight->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{kepler, eight}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->close();
    }
    EXPECT_FALSE(a.KeplerOrbits->isChecked());
    EXPECT_FALSE(a.EightMinutes->isChecked());
}

// The points placed by hand in the main window are the strip's dots, with
// their numbers and days; without any, a dot every 10 days round the
// opposition nearest the lesson's day. The ring stands at the lesson's day.
TEST_F(OrbitsTest, TheStripNumbersThePointsPlacedByHand) {
    TiltWindow* w = Open<TiltWindow>(form->Actions().TiltSky);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->picture().dots.empty());
    for (const TiltPicture::Dot& d : w->picture().dots) EXPECT_FALSE(d.byHand);
    PlacePoints(4, 10);
    const std::vector<TiltPicture::Dot>& dots = w->picture().dots;
    ASSERT_EQ(dots.size(), 4u);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_TRUE(dots[i].byHand);
        EXPECT_EQ(dots[i].label, QString::number(i + 1));
        EXPECT_DOUBLE_EQ(dots[i].at.t, 10.0 * static_cast<double>(i + 1));
    }
    EXPECT_DOUBLE_EQ(w->picture().now.t, 40);
    // Day 0 is the model's opposition: the strip is centred on it.
    EXPECT_DOUBLE_EQ(w->picture().path[static_cast<std::size_t>(kTiltDaysAround)].t, 0);
    // The numbered dots, red, on the strip.
    EXPECT_GT(PixelsOf(w->strip()->grab().toImage(), QColor(255, 60, 60)), 40);
}

// A loop far from a node, a Z at it: anchored to the opposition of 27 July
// 2018 (Mars at 304 degrees, far from the real node at 49.6), Mars stays
// south from one station to the other; with the node moved under the
// opposition, Mars crosses the ecliptic there, north at one station and
// south at the other. The tilt made larger makes the latitudes larger by
// the closed form's ratio.
TEST_F(OrbitsTest, TheNodeMakesALoopOrAZ) {
    TiltWindow* w = Open<TiltWindow>(form->Actions().TiltSky);
    ASSERT_NE(w, nullptr);
    ASSERT_GE(TiltOppositions().size(), 2u);
    w->setOpposition(1);
    const double anchor = TiltOppositions()[1].longitude;
    const double loop[] = {LatitudeOf(w->picture(), SkyEventKind::StationRetrograde), LatitudeOf(w->picture(), SkyEventKind::Opposition),
                           LatitudeOf(w->picture(), SkyEventKind::StationDirect)};
    for (double lat : loop) EXPECT_LT(lat, -1);
    // The latitude at opposition is the closed form's (tilt.h).
    const double r = orvendel::TiltedModel::MarsDistance();
    EXPECT_NEAR(loop[1], orvendel::LatitudeAtOppositionDeg(1.85, 49.6, anchor, r), 1e-9);
    w->setFactor(20);
    EXPECT_NEAR(LatitudeOf(w->picture(), SkyEventKind::Opposition), orvendel::LatitudeAtOppositionDeg(37, 49.6, anchor, r), 1e-9);
    w->setFactor(1);
    w->setNode(anchor);
    EXPECT_NEAR(LatitudeOf(w->picture(), SkyEventKind::Opposition), 0, 1e-9);
    EXPECT_LT(LatitudeOf(w->picture(), SkyEventKind::StationRetrograde) * LatitudeOf(w->picture(), SkyEventKind::StationDirect), 0);
    // Kepler's model of the same opposition: its own node, the same sign as the real sky.
    w->setModel(TiltWindow::Model::Kepler);
    EXPECT_TRUE(w->picture().kepler);
    EXPECT_NEAR(w->picture().node, 49.5, 0.1);
    if (!orvendel::real::Unavailable()) {
        EXPECT_NEAR(LatitudeOf(w->picture(), SkyEventKind::Opposition), orvendel::real::Mars(TiltOppositions()[1].jdTt).latitude, 0.1);
    }
}

// The oblique view turns by its keys and by dragging, its height held to
// 2-40 degrees; the day's slider moves the moment shown.
TEST_F(OrbitsTest, TheObliqueViewTurnsByKeysAndDrag) {
    TiltWindow* w = Open<TiltWindow>(form->Actions().TiltSky);
    ASSERT_NE(w, nullptr);
    TiltObliqueView* view = w->oblique();
    view->setFocus();
    const double azimuth = w->picture().azimuth, elevation = w->picture().elevation;
    const struct {
        const char* name;
        Qt::Key key;
        int presses;
        double azimuthBy, elevation;
    } cases[] = {
        {"left turns 5 degrees", Qt::Key_Left, 1, 5, elevation},
        {"right turns back", Qt::Key_Right, 1, 0, elevation},
        {"up raises the eye", Qt::Key_Up, 3, 0, elevation + 3},
        {"down stops at 2 degrees", Qt::Key_Down, 60, 0, kLowestElevation},
        {"up stops at 40 degrees", Qt::Key_Up, 60, 0, kHighestElevation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.presses; ++i) QTest::keyClick(view, c.key);
        EXPECT_NEAR(std::remainder(w->picture().azimuth - azimuth - c.azimuthBy, 360.0), 0, 1e-9);
        EXPECT_DOUBLE_EQ(w->picture().elevation, c.elevation);
    }
    // Dragging 40 pixels to the right turns the view 20 degrees back.
    const double before = w->picture().azimuth;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 100), view->mapToGlobal(QPointF(140, 100)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(140, 100));
    EXPECT_NEAR(std::remainder(w->picture().azimuth - (before - 20), 360.0), 0, 1e-9);
    // A turned view stays turned when the tilt changes.
    w->setFactor(8);
    EXPECT_NEAR(std::remainder(w->picture().azimuth - (before - 20), 360.0), 0, 1e-9);
    auto* slider = w->findChild<QSlider*>(QStringLiteral("MomentSlider"));
    ASSERT_NE(slider, nullptr);
    slider->setValue(-37);
    EXPECT_DOUBLE_EQ(w->picture().now.t, -37);
}

// Kepler's window opens on the oppositions of 2018 and 2027: the shortest
// and one of the longest retrogrades of their decade (62 and 81 days in the
// real sky); the spans' tab puts every opposition of 1900-2100 beside the
// real sky's.
TEST_F(OrbitsTest, KeplerShows2018And2027AndEverySpan) {
    KeplerWindow* w = Open<KeplerWindow>(form->Actions().KeplerOrbits);
    ASSERT_NE(w, nullptr);
    const orvendel::real::Apparition &first = w->oppositions()[static_cast<std::size_t>(w->first())],
                                     &second = w->oppositions()[static_cast<std::size_t>(w->second())];
    EXPECT_NEAR(first.spanDays(), 62, 1);
    EXPECT_NEAR(second.spanDays(), 81, 1);
    // Mars nearer in 2018 (57.6 million km) than in 2027 (101.4): the
    // published distances at opposition.
    EXPECT_NEAR(first.distanceAtOpposition, 57.6, 0.3);
    EXPECT_NEAR(second.distanceAtOpposition, 101.4, 0.3);
    EXPECT_TRUE(w->spans().kepler.empty());  // not before its tab is shown
    w->showTab(KeplerWindow::Tab::Spans);
    EXPECT_EQ(w->spans().kepler.size(), 94u);
    if (!orvendel::real::Unavailable()) {
        EXPECT_EQ(w->spans().real.size(), 94u);
    }
    EXPECT_NEAR(w->spans().circularDays, 74, 0.1);
    for (KeplerWindow::Tab kind : {KeplerWindow::Tab::Orbits, KeplerWindow::Tab::Loops, KeplerWindow::Tab::Spans}) {
        QImage img(900, 500, QImage::Format_ARGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        w->view(kind)->paintInto(p, img.rect());
        p.end();
        // Mars' red, the ellipse, the loops' path or the model's dots.
        EXPECT_GT(PixelsOf(img, QColor(210, 40, 30)) + PixelsOf(img, QColor(150, 40, 30)), 30);
    }
}

// The eight minutes: from the Sun, the equant's largest error over the Mars
// year is between 7' and 10'; from Earth, the twenty years are computed
// when their tab is first shown.
TEST_F(OrbitsTest, EightMinutesFromTheSunAndFromEarth) {
    EightMinutesWindow* w = Open<EightMinutesWindow>(form->Actions().EightMinutes);
    ASSERT_NE(w, nullptr);
    const auto& year = w->heliocentric().errors;
    ASSERT_FALSE(year.empty());
    const double equant = std::abs(orvendel::kepler::LargestError(year, orvendel::kepler::Theory::Equant));
    EXPECT_GE(equant, 7);
    EXPECT_LE(equant, 10);
    EXPECT_TRUE(w->geocentric().errors.empty());
    w->showTab(1);
    const auto& years = w->geocentric().errors;
    ASSERT_FALSE(years.empty());
    EXPECT_NEAR(years.front().jdTt, orvendel::kepler::kTychoFirst, 1e-6);
    EXPECT_NEAR(years.back().jdTt, orvendel::kepler::kTychoLast, 2.0);
    EXPECT_GT(PixelsOf(w->view(1)->grab().toImage(), QColor(255, 236, 150)), 1000);  // the band of ±2'
}

// The real sky gives Mars' magnitude and diameter at the cursor, and over
// the period: Mars is brightest within days of its opposition, where it
// goes back the most.
TEST_F(OrbitsTest, RealSkyGivesMarsBrightnessAndSize) {
    if (orvendel::real::Unavailable()) GTEST_SKIP() << *orvendel::real::Unavailable();
    form->Actions().RealSky->trigger();
    RealSkyWindow* w = form->RealSky();
    ASSERT_NE(w, nullptr);
    w->showGroup(6);
    w->showOpposition(1);  // 27 July 2018
    // The almanacs' figures for that night: magnitude -2.8, 24.3".
    EXPECT_TRUE(w->cursorText().contains(QString::fromUtf8("; magnitude −2,8 ; diamètre apparent 24,"))) << w->cursorText().toStdString();
    w->showBrightness();
    const BrightnessPicture& b = w->brightness();
    EXPECT_NEAR(b.atCursor.magnitude, -2.8, 0.05);
    EXPECT_NEAR(b.atCursor.diameterArcsec, 24.3, 0.2);
    ASSERT_EQ(b.days.size(), w->period().days.size());
    const auto brightest = std::min_element(b.days.begin(), b.days.end(), [](const auto& u, const auto& v) { return u.magnitude < v.magnitude; });
    const double day = w->period().days[static_cast<std::size_t>(brightest - b.days.begin())].jdTt;
    EXPECT_NEAR(day, w->presets()[1], 4);
    EXPECT_GT(b.days.front().magnitude, brightest->magnitude + 1);
    // Saved as a view of its own.
    EXPECT_EQ(RealSkyWindow::PaneFile(RealSkyWindow::Pane::Brightness), "ciel-reel-eclat");
}

// The help's pages: the windows' buttons and the guide's links open them.
TEST_F(OrbitsTest, HelpPagesOpenFromTheGuidesLinks) {
    QPointer<QDialog> guide;
    OpenGuide(form.get(), guide, RecoveryFile::DefaultFolder());
    ASSERT_NE(guide.data(), nullptr);
    auto* text = guide->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toHtml().contains("#huit-minutes"));
    const struct {
        const char* name;
        const char* link;
        const char* dialog;
    } cases[] = {{"tilt", "#inclinaison", "TiltHelp"}, {"eight minutes", "#huit-minutes", "EightMinutesHelp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        emit text->anchorClicked(QUrl(QString::fromLatin1(c.link)));
        QDialog* page = form->findChild<QDialog*>(QString::fromLatin1(c.dialog));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        page->close();
    }
    guide->close();
}

}  // namespace
