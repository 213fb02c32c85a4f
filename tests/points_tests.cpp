// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The points placed by hand: numbered 1, 2, 3... since the last clear, the
// continuous trace's marks left unnumbered; one point a day, however many
// presses; and their numbers set where they can be read, never over each
// other or over a cross.
#include <QCheckBox>
#include <algorithm>
#include <functional>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>

#include "Lesson.h"
#include "MarkNumbers.h"
#include "PixelFont.h"
#include "window_fixture.h"

namespace {

// The record's numbers, after a continuous trace and between presses.
TEST(TraceRecordNumbers, CountThePointsPlacedByHandOnly) {
    orvendel::OrbitModel m;
    orvendel::TraceRecord r;
    r.Start(m, 0);
    for (int i = 0; i < 403; ++i) {
        m.AdvanceDays(1);
        r.Advanced(1, true);  // the continuous trace: 403 marks
    }
    EXPECT_TRUE(r.MarkedByHand(403, orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker())));
    EXPECT_FALSE(r.MarkedByHand(403, orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker())));  // the same day again
    m.AdvanceDays(5);
    r.Advanced(5, false);
    EXPECT_TRUE(r.MarkedByHand(408, orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker())));
    const auto hand = r.HandMarks();
    ASSERT_EQ(hand.size(), 2u);
    EXPECT_EQ(hand[0].number, 1);
    EXPECT_EQ(hand[1].number, 2);
    EXPECT_EQ(r.MarkCount(), 405);
    // Replayed: the trace's marks unnumbered, the points as HandMarks numbers them.
    std::vector<std::int64_t> numbers;
    r.Replay([&](const orvendel::TraceMark& t) {
        if (t.byHand || numbers.empty() || numbers.back() != 0) numbers.push_back(t.number);
        return true;
    });
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{0, 1, 2}));
}

// A view that follows the record with a cursor draws, over any sequence of
// runs, points and returns to day 0, exactly the marks a whole replay gives,
// each once; a cleared or copied record starts the cursor again.
TEST(TraceCursor, GivesEachMarkOnceAsTheRecordGrows) {
    orvendel::OrbitModel m;
    orvendel::TraceRecord r;
    r.Start(m, 0);
    orvendel::TraceCursor cursor;
    std::vector<orvendel::TraceMark> seen;
    const auto follow = [&] {
        return r.ReplayFrom(cursor, [&](const orvendel::TraceMark& t) { seen.push_back(t); });
    };
    const auto same = [](const std::vector<orvendel::TraceMark>& a, const std::vector<orvendel::TraceMark>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
            return x.number == y.number && x.day == y.day && x.offset.dx == y.offset.dx && x.offset.dy == y.offset.dy &&
                   x.byHand == y.byHand && x.earthAngle == y.earthAngle;
        });
    };
    EXPECT_TRUE(follow());  // a new cursor: from the first mark
    std::int64_t day = 0;
    const auto advance = [&](int n, bool marked) {
        m.AdvanceDays(n);
        day += n;
        r.Advanced(n, marked);
    };
    const auto place = [&] { r.MarkedByHand(day, orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker())); };
    // Each row: what the user does, then the view follows.
    const std::vector<std::function<void()>> steps = {
        [&] { advance(1, true); },  // a tick of the continuous trace
        [&] { advance(1, true); },  // the same run, one more
        [&] { for (int i = 0; i < 5; ++i) advance(1, true); },
        place,
        [&] { advance(10, false); },  // a step by hand
        place,
        [&] { advance(10, false); advance(10, false); },
        [&] { r.Rewound(); m = {}; day = 0; },  // back to day 0
        [&] { advance(1, true); },
        place,
    };
    for (const auto& step : steps) {
        step();
        EXPECT_FALSE(follow());
        EXPECT_TRUE(same(seen, r.Marks()));
    }
    EXPECT_EQ(static_cast<std::int64_t>(seen.size()), r.MarkCount());
    EXPECT_FALSE(follow());  // nothing new: nothing visited
    EXPECT_EQ(static_cast<std::int64_t>(seen.size()), r.MarkCount());

    r.Start(m, day);  // cleared
    seen.clear();
    EXPECT_TRUE(follow());
    EXPECT_TRUE(seen.empty());
    advance(1, true);
    EXPECT_FALSE(follow());
    const orvendel::TraceRecord copy = r;  // a copy is another record
    seen.clear();
    EXPECT_TRUE(copy.ReplayFrom(cursor, [&](const orvendel::TraceMark& t) { seen.push_back(t); }));
    EXPECT_TRUE(same(seen, copy.Marks()));
}

class PointsTest : public WindowTest {
protected:
    void Manual(int step) {
        form->BitBtn1Click();
        form->TrackBar1->setSliderPosition(step);
        form->TrackBar1Change();
        // The style draws the track bar's ticks in another colour at its
        // first paint after the group is enabled: paint once.
        Pixels();
    }
};

// A second press on Mars the same day leaves the lesson as it was: no second
// point, no edit; the cross is drawn again where it is, and the status bar
// says the point is placed already.
TEST_F(PointsTest, OnePointADay) {
    Manual(10);
    form->SpeedButton1Click();
    form->Shape2MouseDown();
    const QImage once = Pixels();
    const int entries = form->Document().history().count();
    PressAt(MarsCentre());
    form->Shape2MouseDown();
    EXPECT_EQ(form->Document().history().count(), entries);
    EXPECT_EQ(form->Trace().HandMarks().size(), 1u);
    EXPECT_EQ(form->Trace().MarkCount(), 1);
    EXPECT_TRUE(Pixels() == once);
    EXPECT_EQ(form->statusBar()->currentMessage(), "Le point du jour 10 est déjà placé");
    form->SpeedButton1Click();
    form->Shape2MouseDown();
    EXPECT_EQ(form->Document().history().count(), entries + 2);  // the step and the point
    EXPECT_EQ(form->Trace().HandMarks().back().number, 2);
}

// The first point placed after a continuous trace is point 1.
TEST_F(PointsTest, TheTraceIsNotNumbered) {
    form->CheckBox1->click();
    for (int i = 0; i < 403; ++i) form->Timer1Timer();
    Manual(1);
    form->SpeedButton1Click();
    form->Shape2MouseDown();
    ASSERT_EQ(form->Trace().HandMarks().size(), 1u);
    EXPECT_EQ(form->Trace().HandMarks().front().number, 1);
}

// Points a day apart round the first station (days 730 to 757, 2 or 3 px
// apart) and a loop's worth 10 days apart: every number placed stays in the
// view, off every cross and every other number, near its point; the first
// ones, at the edge of the crowd, are placed.
TEST(MarkNumberPlaces, NeverOverEachOtherOrACross) {
    const struct {
        const char* name;
        int from, to, step;
    } cases[] = {{"AtAStation", 730, 757, 1}, {"ALoop", 600, 960, 10}};
    const QRectF view(0, 0, 537, 537);
    const QPointF origin(272, 268);  // the geocentric origin in the view's pixels
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        orvendel::OrbitModel m;
        m.AdvanceDays(c.from);
        std::vector<orvendel::TraceMark> marks;
        for (int day = c.from; day <= c.to; day += c.step) {
            marks.push_back({static_cast<std::int64_t>(marks.size()) + 1, day,
                             orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker()), 0, 0, true});
            m.AdvanceDays(c.step);
        }
        const auto placed = PlaceMarkNumbers(marks, origin, view, PixelFont(10, true));
        EXPECT_GE(placed.size(), marks.size() / 2);
        EXPECT_EQ(placed.front().number, 1);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const PlacedNumber& n = placed[i];
            EXPECT_TRUE(view.contains(n.box)) << n.number;
            EXPECT_LT(QLineF(n.point, n.box.center()).length(), 50) << n.number;
            for (const orvendel::TraceMark& t : marks) {
                const QPointF p = origin + QPointF(t.offset.dx, t.offset.dy);
                EXPECT_FALSE(QRectF(p - QPointF(3, 3), p + QPointF(3, 3)).intersects(n.box)) << n.number << " over " << t.number;
            }
            for (std::size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(n.box.intersects(placed[j].box)) << n.number << " and " << placed[j].number;
        }
    }
}

}  // namespace
