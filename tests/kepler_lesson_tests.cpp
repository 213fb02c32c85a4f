// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The main lesson on Kepler's ellipses: the markers where the ellipses put
// them at the area's scale, each opposition's loop of its own size, the
// switch of orbits as one entry Annuler takes back bit for bit, a session
// on the ellipses read back whole and an old one read on the circles, and
// the window drawing the ellipses with their perihelion and aphelion.
#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <string>

#include "AnimationExport.h"
#include "KeplerGround.h"
#include "Lesson.h"
#include "MainActions.h"
#include "SessionFile.h"
#include "kepler.h"
#include "points_csv.h"
#include "readout.h"
#include "window_fixture.h"

namespace {

namespace kepler = orvendel::kepler;

// 2018-01-01 0h TT: the lesson's day 0 in these tests.
constexpr double kStart2018 = 2458119.5;

// Where a planet's marker stands on a date, from KeplerSky's place
// projected on the ecliptic at 90 px per AU round (200, 200), rounded to
// the nearest pixel.
QPoint Expected(const kepler::State& s) {
    return {static_cast<int>(std::lround(s.position.x * 90 + 200)), static_cast<int>(std::lround(s.position.y * 90 + 200))};
}

struct MarkerCase {
    const char* name;
    std::int64_t day;
};

class KeplerMarkers : public ::testing::TestWithParam<MarkerCase> {};

// Before, at and after the 2018 opposition (27 July 2018, day 207) and its
// stations (28 June and 28 August): the markers stand where KeplerSky puts
// the planets, and the offset the trace marks is theirs.
TEST_P(KeplerMarkers, StandWhereTheEllipsesPutThePlanets) {
    Lesson lesson;
    lesson.setAnimating(false);
    lesson.setOrbits(kStart2018);
    lesson.goToDay(GetParam().day);
    const kepler::KeplerSky sky(kepler::kLessonTable);
    const double jd = kStart2018 + static_cast<double>(GetParam().day);
    const QPoint earth = Expected(sky.Earth(jd)), mars = Expected(sky.Mars(jd));
    EXPECT_EQ(lesson.earthMarker(), earth);
    EXPECT_EQ(lesson.marsMarker(), mars);
    ASSERT_TRUE(lesson.placePoint());
    const orvendel::TraceMark m = lesson.trace().HandMarks().back();
    EXPECT_EQ(QPoint(m.offset.dx, m.offset.dy), mars - earth);
}

INSTANTIATE_TEST_SUITE_P(Retrograde2018, KeplerMarkers,
                         ::testing::Values(MarkerCase{"DayZero", 0}, MarkerCase{"StationRetrograde", 178},
                                           MarkerCase{"Opposition", 207}, MarkerCase{"StationDirect", 239},
                                           MarkerCase{"TwoYearsOn", 900}),
                         [](const auto& row) { return std::string(row.param.name); });

// Over a whole 15.8-year cycle of oppositions, 1600 and 2200 as well: every
// offset stays within the marks' reach, inside the geocentric band of stars
// (251 px), and Mars' marker inside the heliocentric view (its circle's 150 px).
TEST(KeplerScale, EveryOffsetStaysInsideTheViews) {
    for (const double start : {kStart2018, orvendel::KeplerFirstStart, orvendel::KeplerLastStart}) {
        orvendel::OrbitModel m = orvendel::KeplerModelFrom(start);
        double farthest = 0, marsFarthest = 0;
        for (int day = 0; day < 5800; day += 3, m.AdvanceDays(3)) {
            const orvendel::GeoOffset o = orvendel::OffsetBetween(m.EarthMarker(), m.MarsMarker());
            farthest = std::max(farthest, std::hypot(o.dx, o.dy));
            marsFarthest = std::max(marsFarthest, std::hypot(m.MarsMarker().Left - 200, m.MarsMarker().Top - 200));
        }
        EXPECT_LE(farthest, 251.0) << start;
        EXPECT_LE(marsFarthest, 151.0) << start;
    }
}

// The loop of the continuous trace from one station to the next: its
// width across the line of sight at opposition, in pixels.
double LoopWidth(const Lesson& lesson, const orvendel::real::Apparition& a) {
    const auto from = static_cast<std::int64_t>(std::ceil(a.stationRetrograde - kStart2018));
    const auto to = static_cast<std::int64_t>(std::floor(a.stationDirect - kStart2018));
    const double sight = kepler::LessonSightOn(a.opposition).longitude * orvendel::kDegree;
    double low = 1e9, high = -1e9;
    lesson.trace().Replay([&](const orvendel::TraceMark& t) {
        if (t.day >= from && t.day <= to) {
            // Across the line of sight: the loop's height as the sky shows it.
            const double across = -t.offset.dx * std::sin(sight) + t.offset.dy * std::cos(sight);
            low = std::min(low, across);
            high = std::max(high, across);
        }
        return true;
    });
    return high - low;
}

// Each opposition's loop has its own size, where the circles make every
// loop the same. Not the larger the closer: at the close opposition of
// 2018 (58 million km, Mars near perihelion and at its fastest) Mars went
// back over 10.6 degrees, in 2020 (63 million km) over 12.9, in 2022 (82
// million km) over 17.5, as KeplerSky's apparitions give them (and the sky
// did); the trace's loops are as many pixels wide in that order.
TEST(KeplerLoops, EachOppositionHasItsOwnSize) {
    Lesson lesson;
    lesson.setOrbits(kStart2018);
    lesson.setContinuousTrace(true);
    lesson.runDays(1900);  // to April 2023
    const auto apparitions = kepler::KeplerSky(kepler::kLessonTable).Apparitions(kStart2018, kStart2018 + 1900);
    ASSERT_EQ(apparitions.size(), 3u);  // 2018, 2020, 2022
    for (std::size_t i = 1; i < apparitions.size(); ++i) {
        ASSERT_GT(apparitions[i].loopDegrees, apparitions[i - 1].loopDegrees + 2) << i;
        EXPECT_GT(LoopWidth(lesson, apparitions[i]), LoopWidth(lesson, apparitions[i - 1]) + 2) << i;
    }
    EXPECT_GT(LoopWidth(lesson, apparitions[0]), 5.0);  // 7.8 px: a loop, not a line
}

// The switch of orbits is one entry, like "Recommencer": it clears the
// trace and starts from day 0 of the ellipses; Annuler gives the circles'
// lesson back bit for bit, with its points; Rétablir the ellipses again.
TEST(KeplerSwitch, IsOneEntryTakenBackBitForBit) {
    Lesson lesson;
    lesson.setAnimating(false);
    for (int i = 0; i < 3; ++i) {
        lesson.step();
        lesson.placePoint();
    }
    const LessonData circles = lesson.data();
    const int entries = lesson.history().count();
    lesson.setOrbits(kStart2018);
    EXPECT_EQ(lesson.history().count(), entries + 1);
    EXPECT_TRUE(lesson.model().Kepler());
    EXPECT_EQ(lesson.day(), 0);
    EXPECT_EQ(lesson.trace().MarkCount(), 0);
    EXPECT_EQ(lesson.dateOf(10), kStart2018 + 10);
    lesson.setOrbits(kStart2018);  // the same orbits: nothing to undo
    EXPECT_EQ(lesson.history().count(), entries + 1);
    lesson.undo();
    EXPECT_TRUE(lesson.data() == circles);
    EXPECT_FALSE(lesson.dateOf(0).has_value());
    lesson.redo();
    EXPECT_TRUE(lesson.model().Kepler());
    // Back to the circles: day 0 as "Recommencer" gives it.
    lesson.setOrbits(std::nullopt);
    EXPECT_FALSE(lesson.model().Kepler());
    EXPECT_EQ(lesson.earthMarker(), QPoint(300, 200));
}

// Going back, as "Aller au jour" and "Recommencer" do, returns to day 0 of
// the ellipses, not of the circles: the same places as going forward.
TEST(KeplerSwitch, GoingBackStaysOnTheEllipses) {
    Lesson lesson;
    lesson.setAnimating(false);
    lesson.setOrbits(kStart2018);
    lesson.goToDay(400);
    const QPoint mars = lesson.marsMarker();
    lesson.goToDay(500);
    lesson.goToDay(400);
    EXPECT_EQ(lesson.marsMarker(), mars);
    lesson.restart();
    EXPECT_EQ(lesson.model().KeplerDate, kStart2018);
    EXPECT_TRUE(lesson.model().Kepler());
}

// A lesson on the ellipses with points, marks, a return to day 0 and a
// waiting Mars, written and read back: the same lesson, bit for bit.
TEST(KeplerSession, ReadsBackTheSameModelDateAndTrace) {
    Lesson lesson;
    lesson.setOrbits(kStart2018 + 365);
    lesson.setContinuousTrace(true);
    lesson.runDays(300);
    lesson.setAnimating(false);
    lesson.step();
    lesson.placePoint();
    lesson.goToDay(100);
    lesson.step();
    const QByteArray bytes = WriteSession(lesson.data());
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(o.value("kepler").toDouble(), kStart2018 + 365);
    const SessionRead read = ReadSession(bytes);
    ASSERT_TRUE(read.session) << read.error.toStdString();
    EXPECT_TRUE(*read.session == lesson.data());
    EXPECT_EQ(read.session->course.trace.Marks().size(), lesson.trace().Marks().size());
}

// A file on the circles is written as before (no "kepler") and read on the
// circles; a date outside the lessons' or not a midnight is refused with
// its reason, and so is a file on the ellipses read without its date.
TEST(KeplerSession, CirclesAsBeforeAndBadDatesRefused) {
    Lesson circles;
    circles.setAnimating(false);
    circles.step();
    circles.placePoint();
    const QByteArray old = WriteSession(circles.data());
    const QJsonObject o = QJsonDocument::fromJson(old).object();
    EXPECT_FALSE(o.contains("kepler"));
    const SessionRead read = ReadSession(old);
    ASSERT_TRUE(read.session);
    EXPECT_FALSE(read.session->course.model.Kepler());
    EXPECT_TRUE(*read.session == circles.data());

    Lesson ellipses;
    ellipses.setOrbits(kStart2018);
    const QJsonObject good = QJsonDocument::fromJson(WriteSession(ellipses.data())).object();
    struct BadDate {
        const char* name;
        double jd;
    };
    for (const BadDate& bad : {BadDate{"Before1600", orvendel::KeplerFirstStart - 1},
                               BadDate{"After2200", orvendel::KeplerLastStart + 1}, BadDate{"NotMidnight", kStart2018 + 0.25}}) {
        QJsonObject file = good;
        file.insert("kepler", bad.jd);
        const SessionRead r = ReadSession(QJsonDocument(file).toJson());
        EXPECT_FALSE(r.session) << bad.name;
        EXPECT_TRUE(r.error.contains(QStringLiteral("kepler"))) << bad.name << ": " << r.error.toStdString();
    }
    // As a program that knows no "kepler" reads it: the markers are not the circles'.
    QJsonObject noDate = good;
    noDate.remove("kepler");
    EXPECT_FALSE(ReadSession(QJsonDocument(noDate).toJson()).session);
}

// The readout on the ellipses: the markers' offset at 90 px per AU, the AU
// of 149.6 million km, no factor (the circles keep theirs).
TEST(KeplerReadout, DistanceAtTheEllipsesScale) {
    const orvendel::OrbitModel ellipses = orvendel::KeplerModelFrom(kStart2018), circles;
    struct Case {
        const char* name;
        orvendel::GeoOffset offset;
        const char* text;
    };
    // 90 px: one AU, 149.597870700 million km; 36 px: 0.4 AU; 241 px: 2.678 AU.
    for (const Case& c : {Case{"OneAu", {90, 0}, "149,6 millions de km"}, Case{"Close", {0, -36}, "59,84 millions de km"},
                          Case{"Far", {-241, 0}, "400,6 millions de km"}})
        EXPECT_EQ(orvendel::DistanceText(c.offset, ",", ellipses), c.text) << c.name;
    EXPECT_EQ(orvendel::DistanceText({90, 0}, ",", circles), orvendel::DistanceText({90, 0}, ","));
}

// The stations and oppositions of the ellipses as the status bar and the
// navigation count them, against KeplerSky's apparition of 2018.
TEST(KeplerEvents, MatchTheApparitions) {
    const auto a = kepler::KeplerSky(kepler::kLessonTable).Apparitions(kStart2018, kStart2018 + 400).at(0);
    const auto dayAfter = [](double jd) { return static_cast<std::int64_t>(std::ceil(jd - kStart2018)); };
    const orvendel::SkyEvent station = kepler::LessonEventFrom(kStart2018, 0, 1);
    EXPECT_EQ(station.kind, orvendel::SkyEventKind::StationRetrograde);
    EXPECT_EQ(static_cast<std::int64_t>(station.day), dayAfter(a.stationRetrograde));
    const orvendel::SkyEvent opposition = kepler::LessonEventFrom(kStart2018, static_cast<std::int64_t>(station.day), 1);
    EXPECT_EQ(opposition.kind, orvendel::SkyEventKind::Opposition);
    EXPECT_EQ(static_cast<std::int64_t>(opposition.day), dayAfter(a.opposition));
    const orvendel::SkyEvent back = kepler::LessonEventFrom(kStart2018, static_cast<std::int64_t>(opposition.day), -1);
    EXPECT_EQ(back.kind, orvendel::SkyEventKind::StationRetrograde);
    const kepler::LessonMotion m = kepler::LessonMotionOn(kStart2018, dayAfter(a.opposition));
    EXPECT_TRUE(m.retrograde);
    EXPECT_EQ(m.span, dayAfter(a.stationDirect) - dayAfter(a.stationRetrograde));
    EXPECT_FALSE(kepler::LessonMotionOn(kStart2018, 0).retrograde);
    // The animation's first choice: that retrograde motion, 40 days either side.
    const AnimationChoice c = DefaultAnimationChoice(0, 1, kStart2018);
    EXPECT_EQ(c.fromDay, dayAfter(a.stationRetrograde) - 40);
    EXPECT_EQ(c.toDay, dayAfter(a.stationDirect) + 40);
}

// The CSV of a lesson on the ellipses: Mars' place seen from Earth is
// KeplerSky's on the row's date, in millions of km, y upwards as drawn;
// the angle runs on without a jump of 360 over nine years, falling back
// only while the row says retrograde.
TEST(KeplerCsv, RowsAreTheEllipsesOnTheirDates) {
    Lesson lesson;
    lesson.setOrbits(kStart2018);
    lesson.setContinuousTrace(true);
    lesson.runDays(3300);
    std::string csv;
    orvendel::WritePointsCsv(lesson.trace(), ".", [&](std::string_view piece) { csv += piece; });
    std::vector<std::vector<std::string>> rows;
    std::size_t at = csv.find("\r\n") + 2;  // past the header
    while (at < csv.size()) {
        const std::size_t end = csv.find("\r\n", at);
        std::vector<std::string> fields;
        std::size_t from = at;
        for (std::size_t comma; (comma = csv.find(',', from)) < end; from = comma + 1)
            fields.push_back(csv.substr(from, comma - from));
        fields.push_back(csv.substr(from, end - from));
        rows.push_back(fields);
        at = end + 2;
    }
    ASSERT_EQ(rows.size(), 3300u);
    const kepler::KeplerSky sky(kepler::kLessonTable);
    const double jd = kStart2018 + 207;  // the opposition of 27 July 2018
    const orvendel::Vec3 seen = sky.Mars(jd).position - sky.Earth(jd).position;
    const std::vector<std::string>& opposition = rows[206];
    ASSERT_EQ(opposition[1], "207");
    EXPECT_NEAR(std::stod(opposition[4]), seen.x * 149.597870700, 0.006);
    EXPECT_NEAR(std::stod(opposition[5]), -seen.y * 149.597870700, 0.006);
    EXPECT_EQ(opposition[8], "rétrograde");
    double before = std::stod(rows[0][7]);
    for (const auto& row : rows) {
        const double turned = std::stod(row[7]);
        EXPECT_LT(std::abs(turned - before), 1.0) << row[1];
        if (turned < before - 0.015) {  // beyond the column's two decimals
            EXPECT_EQ(row[8], "rétrograde") << row[1];
        }
        before = turned;
    }
    // Four oppositions in nine years: Mars came round the sky a good four
    // times less the four loops' backing, some 5 turns of 360.
    EXPECT_NEAR(before / 360, 4.7, 0.5);
}

using KeplerWindow = WindowTest;

// The window on the ellipses: the heliocentric view draws them (not the
// circles), Mars' perihelion and aphelion at 1.38 and 1.67 AU from the Sun;
// the radio actions follow the lesson, Annuler included.
TEST_F(KeplerWindow, DrawsTheEllipsesAndFollowsTheSwitch) {
    form->Document().setAnimating(false);  // as Annuler leaves it
    QCoreApplication::processEvents();
    const QImage circles = Pixels();
    form->ChooseOrbits(kStart2018);
    QCoreApplication::processEvents();
    const MainActions& a = form->Actions();
    EXPECT_TRUE(a.EllipseOrbits->isChecked());
    const QImage ellipses = Pixels();
    // The heliocentric view changes, the geocentric view's axes do not.
    const QRect helio(40, 40, 328, 330);
    EXPECT_NE(circles.copy(helio), ellipses.copy(helio));
    EXPECT_EQ(circles.copy(kGeoView), ellipses.copy(kGeoView));
    const KeplerApsides apsides = KeplerApsidesOf(form->Document().model(), QPointF(204.5, 204.5));
    // Published elements: a = 1.5237 AU, e = 0.0934, so a(1 - e) and a(1 + e).
    EXPECT_NEAR(QLineF(QPointF(204.5, 204.5), apsides.perihelion).length(), 1.3814 * 90, 0.2);
    EXPECT_NEAR(QLineF(QPointF(204.5, 204.5), apsides.aphelion).length(), 1.6660 * 90, 0.2);
    // What the circles alone work out is off, and says so; its views go off.
    for (const QAction* off : {a.LongitudePlot, a.Epicycle, a.Predict, a.ExportPdf}) {
        EXPECT_FALSE(off->isEnabled()) << off->text().toStdString();
        EXPECT_TRUE(off->statusTip().contains(QStringLiteral("orbites circulaires"))) << off->text().toStdString();
    }
    form->Document().undo();
    QCoreApplication::processEvents();
    EXPECT_TRUE(a.CircleOrbits->isChecked());
    EXPECT_TRUE(a.LongitudePlot->isEnabled());
    EXPECT_FALSE(a.LongitudePlot->statusTip().contains(QStringLiteral("orbites circulaires")));
    EXPECT_EQ(Pixels(), circles);
}

// "Événement suivant" and "précédent" on the ellipses go to their own
// stations and oppositions (KeplerSky's of 2018, on the first day past
// each); the animation pauses on the first day of the other motion.
TEST_F(KeplerWindow, EventsAndPausesAreTheEllipses) {
    const auto a = kepler::KeplerSky(kepler::kLessonTable).Apparitions(kStart2018, kStart2018 + 400).at(0);
    const auto dayAfter = [](double jd) { return static_cast<std::int64_t>(std::ceil(jd - kStart2018)); };
    form->ChooseOrbits(kStart2018);
    form->GoToEvent(1);
    EXPECT_EQ(form->Document().day(), dayAfter(a.stationRetrograde));
    form->GoToEvent(1);
    EXPECT_EQ(form->Document().day(), dayAfter(a.opposition));
    form->GoToEvent(-1);
    EXPECT_EQ(form->Document().day(), dayAfter(a.stationRetrograde));
    form->Document().setStopAtStations(true);
    form->Document().setAnimating(true);
    while (form->Document().animating() && form->Document().day() < 400) form->Timer1Timer();
    EXPECT_EQ(form->Document().day(), dayAfter(a.stationDirect));
}

}  // namespace
