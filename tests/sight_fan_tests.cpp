// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The fan of lines of sight: with points every 10 days across a retrograde
// motion, the seen stars go back between the stations, every number stands
// on its own star's ray, and no two numbers cover each other, on the
// area's two views and on the answer key's page.
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <cmath>
#include <map>

#include "AnimationExport.h"
#include "AreaGeometry.h"
#include "AreaScene.h"
#include "Lesson.h"
#include "PixelFont.h"
#include "ProjectionFrames.h"
#include "ProjectionLayout.h"
#include "ProjectionPaint.h"
#include "SessionFile.h"
#include "SheetLayout.h"
#include "SightFan.h"
#include "window_fixture.h"

namespace {

// Points placed by hand every 10 days from day 700 to day 860: across the
// retrograde motion round the opposition of day 779.9.
void PlaceEveryTenDays(Lesson& l) {
    l.setAnimating(false);
    l.setStep(10);
    l.goToDay(690);
    for (int i = 0; i < 17; ++i) {
        l.step();
        l.placePoint();
    }
    l.setView(Lesson::View::SightFan, true);
}

// From a to b, in (-180, 180].
double Turn(double a, double b) {
    double d = std::fmod(b - a, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Whether two texts' boxes share any area (touching edges do not count).
bool Overlap(const QRectF& a, const QRectF& b) { return a.intersected(b).width() > 1e-9 && a.intersected(b).height() > 1e-9; }

TEST(SightFan, TheSeenStarsGoBackBetweenTheStations) {
    Lesson l;
    PlaceEveryTenDays(l);
    const SightFan fan = SightFanOf(l);
    ASSERT_EQ(fan.lines.size(), 17u);
    EXPECT_EQ(fan.lines.front().day, 700);
    EXPECT_EQ(fan.lines.back().day, 860);
    ASSERT_TRUE(fan.retreat);
    // The circular model's arc gone back, 17,9°, as the lesson's own
    // figures give it; the stations lie within the points' days.
    EXPECT_NEAR(fan.retreat->arcDeg, 17.9, 0.05);
    EXPECT_GT(fan.retreat->firstStation, 700);
    EXPECT_LT(fan.retreat->secondStation, 860);
    int back = 0;
    for (std::size_t i = 1; i < fan.lines.size(); ++i) {
        const FanLine &a = fan.lines[i - 1], &b = fan.lines[i];
        const double turn = Turn(a.directionDeg, b.directionDeg);
        SCOPED_TRACE(testing::Message() << "days " << a.day << " to " << b.day);
        EXPECT_EQ(a.number + 1, b.number);
        // Screen degrees grow clockwise, the way the planets turn on
        // screen: forward, the seen star's angle grows; back, it falls.
        if (a.day >= fan.retreat->firstStation && b.day <= fan.retreat->secondStation) {
            EXPECT_LT(turn, 0) << "between the stations the seen star goes back";
            ++back;
        } else if (b.day <= fan.retreat->firstStation || a.day >= fan.retreat->secondStation) {
            EXPECT_GT(turn, 0) << "outside them it goes forward";
        }
    }
    EXPECT_GE(back, 5);
}

// Each view's numbers: all 17 placed, each on its ray at its star's angle
// from the band's centre, none covering another.
TEST(SightFan, TheNumbersOnTheBandStandAtTheirStarsApart) {
    Lesson l;
    PlaceEveryTenDays(l);
    AreaScene scene(l);
    scene.follow(Lesson::Part::Replaced);
    for (const SightFanLayer* layer : {&scene.helioFan(), &scene.geoFan()}) {
        SCOPED_TRACE(layer == &scene.helioFan() ? "heliocentric" : "geocentric");
        ASSERT_TRUE(layer->shown());
        const FanPicture& pic = layer->picture();
        const FanTexts texts = PlaceFanTexts(pic, FanNumberFont(), FanRetreatFont());
        ASSERT_EQ(texts.numbers.size(), pic.rays.size());
        for (std::size_t i = 0; i < texts.numbers.size(); ++i) {
            const FanText& t = texts.numbers[i];
            EXPECT_EQ(t.text, QString::number(pic.rays[i].number));
            EXPECT_NEAR(Turn(area::ScreenAngleOf(pic.band.centre, t.box.center()), pic.rays[i].directionDeg), 0, 1e-6) << t.text.toStdString();
            EXPECT_TRUE(pic.bounds.contains(t.box));
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(t.box, texts.numbers[j].box)) << t.text.toStdString() << " and " << texts.numbers[j].text.toStdString();
            if (texts.retreat) {
                EXPECT_FALSE(Overlap(t.box, texts.retreat->box)) << t.text.toStdString();
            }
        }
        // The arc's text, "recul de 17.9°", in the view too.
        ASSERT_TRUE(texts.retreat);
        EXPECT_EQ(texts.retreat->text, SightFanLayer::tr("recul de %1°").arg("17.9"));
    }
}

// The projection writes the bands' names larger than the area does, for
// the back of a room: its numbers keep clear of each name as it is
// written, in both views, at the sizes a classroom meets.
TEST(SightFan, InTheProjectionTheNumbersKeepClearOfTheBandsNames) {
    struct Case {
        const char* name;
        std::int64_t fromDay;
        int points;
        QSizeF window;
    };
    const Case cases[] = {
        // The fourteenth point's number stood on the heliocentric band's name.
        {"every 10 days from day 610, full HD", 600, 14, {1920, 1080}},
        {"across the retrograde, old projector", 690, 17, {1024, 768}},
        {"across the retrograde, small window", 690, 17, {480, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lesson l;
        l.setAnimating(false);
        l.setStep(10);
        l.goToDay(c.fromDay);
        for (int i = 0; i < c.points; ++i) {
            l.step();
            l.placePoint();
        }
        l.setView(Lesson::View::SightFan, true);
        const AreaViewport v = ProjectionViewport(LayoutFor(c.window, {}));
        for (const SightFanLayer::View view : {SightFanLayer::View::Helio, SightFanLayer::View::Geo}) {
            SCOPED_TRACE(view == SightFanLayer::View::Helio ? "heliocentric" : "geocentric");
            const FanPicture pic = FanPictureOf(SightFanOf(l), l, v, view);
            const FanTexts texts = PlaceFanTexts(pic, FanNumberFont(pic.unit), FanRetreatFont(pic.unit));
            // Where SightLayer::PaintBand writes the name: centred in its row, in its size.
            const QRectF name =
                QFontMetricsF(PixelFont(pic.band.namePixels))
                    .boundingRect(pic.band.name, Qt::AlignCenter, SightLayer::tr("étoiles très lointaines (pas à l'échelle)"));
            EXPECT_FALSE(texts.numbers.empty());
            for (const FanText& t : texts.numbers) EXPECT_FALSE(Overlap(t.box, name)) << t.text.toStdString();
        }
    }
}

TEST(SightFan, OffItDrawsNothingAndAnUndoneLineLeaves) {
    Lesson l;
    PlaceEveryTenDays(l);
    AreaScene scene(l);
    scene.follow(Lesson::Part::Replaced);
    l.undo();
    EXPECT_FALSE(scene.follow(Lesson::Part::Trace).isEmpty());
    EXPECT_EQ(scene.geoFan().picture().rays.size(), 16u);
    l.setView(Lesson::View::SightFan, false);
    EXPECT_EQ(scene.follow(Lesson::Part::Views), QRegion(SightFanLayer::AreaOf(SightFanLayer::View::Geo)) +
                                                      SightFanLayer::AreaOf(SightFanLayer::View::Helio));
    EXPECT_FALSE(scene.geoFan().shown());
    EXPECT_TRUE(scene.follow(Lesson::Part::Trace).isEmpty());
}

// A session keeps the view; an animation's frames, painted from a copy of
// the lesson, carry the fan as the lesson shows it: on, the band's numbers
// at the end of the lines; off, not.
TEST(SightFan, SessionsAndAnimationsKeepIt) {
    Lesson l;
    PlaceEveryTenDays(l);
    const SessionRead read = ReadSession(WriteSession(l.data()));
    ASSERT_TRUE(read.session) << read.error.toStdString();
    EXPECT_TRUE(read.session->views.testFlag(Lesson::View::SightFan));

    const QSize size(640, 360);
    const QImage on = FramePicture(FramePainter(ProjectionFrames(l, 700, 10)), size, 860);
    l.setView(Lesson::View::SightFan, false);
    const QImage off = FramePicture(FramePainter(ProjectionFrames(l, 700, 10)), size, 860);
    // The fan's own blue, (0, 110, 170), in its stars and numbers: found only
    // with it on (its thin lines blend into the white).
    const auto blue = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.blue() > 140 && c.red() < 60 && c.green() > 80 && c.green() < 130;
            }
        return n;
    };
    EXPECT_GT(blue(on), 30);
    EXPECT_EQ(blue(off), 0);
}

// The answer key's first page: the numbers 1 to 17 at their stars round the
// Sun (the band's centre, that of its two dotted circles), and no text of
// the page over another.
TEST(SightFan, TheAnswerKeyNumbersTheBandWithNoTextOverAnother) {
    Lesson l;
    PlaceEveryTenDays(l);
    const Worksheet w = WorksheetOf(l, {SheetKind::AnswerKey, SheetSource::HandPoints, 10}, kA4Points);
    ASSERT_TRUE(w.sightFan);
    ASSERT_EQ(w.rows.size(), 17u);
    const SheetPage page = LayOutWorksheet(w).front();
    QPointF sun;
    std::vector<const SheetItem*> texts;
    std::map<int, const SheetItem*> numbers;
    for (const SheetItem& item : page.items) {
        if (item.kind == SheetItem::Kind::Circle && item.pen.style() == Qt::DotLine) sun = item.box.center();
        if (item.kind != SheetItem::Kind::Text) continue;
        texts.push_back(&item);
        // The fan's numbers, in their own ink.
        bool digits = false;
        const int n = item.text.toInt(&digits);
        if (digits && item.pen.color() == QColor(0, 70, 120)) numbers[n] = &item;
    }
    ASSERT_EQ(numbers.size(), 17u);
    for (const SheetRow& row : w.rows) {
        ASSERT_TRUE(numbers.count(static_cast<int>(row.number))) << row.number;
        EXPECT_NEAR(Turn(area::ScreenAngleOf(sun, numbers[static_cast<int>(row.number)]->box.center()), row.directionDeg), 0, 1e-6)
            << row.number;
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(texts[i]->box, texts[j]->box)) << texts[i]->text.toStdString() << " / " << texts[j]->text.toStdString();
}

}  // namespace
