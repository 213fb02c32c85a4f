// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The epicycle and Tycho's system in the geocentric view, and the exercise
// "Prévoir puis vérifier": a prediction made, checked, kept in the lesson
// (undo, session, projection, worksheet) and cleared with the trace.
#include <QAction>
#include <QPushButton>
#include <QPainter>
#include <QTemporaryDir>
#include <QStatusBar>

#include "GeoGuides.h"
#include "Lesson.h"
#include "MainActions.h"
#include "SessionCommands.h"
#include "FrameStatus.h"
#include "PredictionMarks.h"
#include "ProjectionPaint.h"
#include "ProjectionWindow.h"
#include "SessionFile.h"
#include "SheetLayout.h"
#include "StatusField.h"
#include "AreaScene.h"
#include "world_systems.h"
#include "window_fixture.h"

namespace {

// Violet (the epicycle), brown (Tycho), blue (a prediction), or a blend of
// one with the white view.
bool Violet(QColor c) { return c.blue() > c.green() + 40 && c.red() > c.green() + 20; }
bool Brown(QColor c) { return c.red() > c.blue() + 60 && c.green() > c.blue() + 20 && c.red() < 250; }
bool Blue(QColor c) { return c.blue() > c.red() + 60 && c.blue() > c.green() + 30; }
bool Near(const QImage& img, QPointF at, bool (*is)(QColor)) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (is(img.pixelColor(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy))) return true;
    return false;
}

class WorldSystemsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ClickWidget(form->BitBtn1);  // to manual mode
    }
    const MainActions& A() const { return form->Actions(); }
    QPointF Origin() const { return QPointF(640, 268); }
    // A press in the geocentric view at offset from Earth.
    void PressGeo(orvendel::GeoOffset o) { PressAt(QPoint(640 + o.dx, 268 + o.dy)); }
    QString Hint() const { return form->Status().hintField()->text(); }
};

// On a day of the retrograde span around the opposition of day 780: the
// deferent (150 px round Earth), the epicycle (100 px round its centre),
// the Sun's circle and Mars' orbit round the Sun are drawn, both sums end
// where the trace puts Mars (within the pixel of the markers' rounding),
// and with both views off the area is as before, pixel for pixel.
TEST_F(WorldSystemsTest, ConstructionsEndWhereTheTraceIsAndGoAwayWhole) {
    form->GoToDay(770);
    QCoreApplication::processEvents();
    const QImage before = Pixels();
    A().Epicycle->trigger();
    QImage on = Pixels();
    const orvendel::WorldSystems& w = form->Layers().guides().systems;
    const orvendel::GeoOffset marks = MarkerOffset();
    EXPECT_LE(std::abs(w.Mars().x - marks.dx), 1.0);
    EXPECT_LE(std::abs(w.Mars().y - marks.dy), 1.0);
    const QPointF centre = Origin() + QPointF(w.EpicycleCentre().x, w.EpicycleCentre().y);
    // The deferent opposite the epicycle's centre, the epicycle opposite Mars.
    EXPECT_TRUE(Near(on, Origin() - (centre - Origin()), Violet));
    EXPECT_TRUE(Near(on, centre - QPointF(w.sun.x, w.sun.y), Violet));
    EXPECT_FALSE(Near(before, Origin() - (centre - Origin()), Violet));

    A().Tycho->trigger();
    on = Pixels();
    const QPointF sun = Origin() + QPointF(w.sun.x, w.sun.y);
    EXPECT_TRUE(Near(on, Origin() - (sun - Origin()), Brown));  // the Sun's circle, opposite the Sun
    EXPECT_TRUE(Near(on, sun - QPointF(w.marsFromSun.x, w.marsFromSun.y), Brown));  // Mars' orbit, opposite Mars

    A().Epicycle->trigger();
    A().Tycho->trigger();
    EXPECT_TRUE(Pixels() == before);
}

// Before the first step the markers stand where the window first puts
// them, not where the model would: the constructions then join those
// markers, and still end on Mars.
TEST_F(WorldSystemsTest, OnTheFirstPictureTheConstructionsJoinTheMarkers) {
    A().Epicycle->trigger();
    const GeoGuides& g = form->Layers().guides();
    EXPECT_NEAR(g.systems.Mars().x, g.marsOffset.x(), 1e-9);
    EXPECT_NEAR(g.systems.Mars().y, g.marsOffset.y(), 1e-9);
}

// A prediction made after "Point suivant", then checked by the press on
// Mars: the circle, the line and the error, the tally in the status bar;
// undone and redone as one edit each; cleared by "Effacer".
TEST_F(WorldSystemsTest, APredictionIsCheckedWhenMarsIsPlaced) {
    A().Predict->trigger();
    form->GoToDay(740);  // Mars waits, two weeks before its station
    A().PlaceMars->trigger();
    const orvendel::GeoOffset first = MarkerOffset();
    A().NextPoint->trigger();
    EXPECT_TRUE(Hint().contains("point 2")) << Hint().toStdString();
    const orvendel::GeoOffset guess{first.dx + 10, first.dy};
    PressGeo(guess);
    ASSERT_EQ(form->Document().predictions().size(), 1u);
    EXPECT_EQ(form->Document().predictions()[0], (orvendel::Prediction{2, 741, guess}));
    EXPECT_TRUE(Hint().contains("Prévision notée"));
    QImage img = Pixels();
    EXPECT_TRUE(Near(img, Origin() + QPointF(guess.dx + 6, guess.dy), Blue));
    // A second press moves it.
    const orvendel::GeoOffset better{first.dx + 2, first.dy + 2};
    PressGeo(better);
    ASSERT_EQ(form->Document().predictions().size(), 1u);
    EXPECT_EQ(form->Document().predictions()[0].offset.dx, better.dx);

    A().PlaceMars->trigger();
    const orvendel::GeoOffset placed = MarkerOffset();
    const auto checks = orvendel::CheckPredictions(form->Document().predictions(), form->Trace().HandMarks());
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_NEAR(checks[0].errorMillionKm, std::hypot(better.dx - placed.dx, better.dy - placed.dy) * 1.5, 1e-9);
    EXPECT_TRUE(Hint().startsWith("Prévisions : 1, écart moyen")) << Hint().toStdString();

    // Undo takes back the point, then the prediction; redo puts both back.
    const QUndoStack& stack = form->Document().history();
    EXPECT_EQ(stack.undoText(), "placer le point");
    A().Undo->trigger();
    EXPECT_EQ(stack.undoText(), "prévoir le point");
    A().Undo->trigger();
    EXPECT_EQ(form->Document().predictions().size(), 1u);  // the first press's
    EXPECT_EQ(form->Document().predictions()[0].offset.dx, guess.dx);
    A().Redo->trigger();
    A().Redo->trigger();
    EXPECT_EQ(orvendel::CheckPredictions(form->Document().predictions(), form->Trace().HandMarks()).size(), 1u);

    A().ClearTrace->trigger();
    EXPECT_TRUE(form->Document().predictions().empty());
    EXPECT_FALSE(Hint().contains("Prévisions"));
}

// With the exercise off, or with Mars not waiting, a press in the
// geocentric view makes no prediction.
TEST_F(WorldSystemsTest, APressPredictsOnlyWhileMarsWaitsWithTheExerciseOn) {
    A().NextPoint->trigger();
    const int entries = form->Document().history().count();
    PressGeo({50, 0});
    EXPECT_TRUE(form->Document().predictions().empty());
    EXPECT_EQ(form->Document().history().count(), entries);
    A().Predict->trigger();
    A().PlaceMars->trigger();
    PressGeo({50, 0});  // Mars placed: nothing waits
    EXPECT_TRUE(form->Document().predictions().empty());
    EXPECT_TRUE(form->statusBar()->currentMessage().contains("Point suivant"));
}

// The predictions go with the lesson: into a session and back, into the
// projection's picture and onto the answer key.
TEST_F(WorldSystemsTest, PredictionsGoIntoTheSessionTheProjectionAndTheAnswerKey) {
    A().Predict->trigger();
    A().NextPoint->trigger();
    A().PlaceMars->trigger();
    A().NextPoint->trigger();
    const orvendel::GeoOffset guess{MarkerOffset().dx - 20, MarkerOffset().dy + 15};
    PressGeo(guess);
    A().PlaceMars->trigger();

    const SessionRead read = ReadSession(WriteSession(form->Document().data()));
    ASSERT_TRUE(read.session.has_value()) << read.error.toStdString();
    EXPECT_EQ(read.session->course.predictions, form->Document().predictions());
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prevues.orvendel"));
    ASSERT_TRUE(form->Sessions().save(path));
    TForm1 other;
    ASSERT_TRUE(other.Sessions().open(path));
    EXPECT_EQ(other.Document().predictions(), form->Document().predictions());
    EXPECT_TRUE(other.Actions().Predict->isChecked());

    A().Projection->trigger();
    ProjectionWindow* w = form->Projection();
    ASSERT_NE(w, nullptr);
    QImage picture(w->size(), QImage::Format_RGB32);
    {
        QPainter p(&picture);
        PaintProjection(p, w->layout(), form->Document());
    }
    const ProjectionLayout l = w->layout();
    const QPointF ring = l.geoAt(QPointF(guess.dx, guess.dy)) * l.unit + QPointF(6 * l.unit, 0);
    EXPECT_TRUE(Near(picture, ring, Blue));

    const std::vector<SheetPage> pages = LayOutWorksheet(WorksheetOf(form->Document(), {SheetKind::AnswerKey, SheetSource::HandPoints, 10}));
    bool listed = false;
    for (const SheetPage& page : pages)
        for (const SheetItem& item : page.items) listed |= item.text.startsWith("Point 2 (jour ");
    EXPECT_TRUE(listed);
}

// Points placed every day through a whole retrograde (days 740 to 820,
// stations on 742.9 and 816.9), each predicted forward of the one before:
// the answer key keeps the 25 points round the opposition (768 to 792)
// and the predictions of those only, every one saying Mars went back, as
// the model's angles have it, and all on the paper, over as many pages as
// they take.
TEST_F(WorldSystemsTest, TheAnswerKeyJudgesEveryDayOfARetrograde) {
    A().Predict->trigger();
    form->GoToDay(740);
    A().PlaceMars->trigger();
    for (int day = 741; day <= 820; ++day) {
        A().NextPoint->trigger();
        const orvendel::GeoOffset o = MarkerOffset();
        PressGeo({o.dx - 2, o.dy + 4});  // down and to the left: forward, the planets turning clockwise here
        A().PlaceMars->trigger();
    }
    ASSERT_EQ(form->Document().predictions().size(), 80u);
    const std::vector<SheetPage> pages = LayOutWorksheet(WorksheetOf(form->Document(), {SheetKind::AnswerKey, SheetSource::HandPoints, 10}));
    QStringList lines;
    for (const SheetPage& page : pages)
        for (const SheetItem& item : page.items)
            if (item.text.startsWith("Point ")) {
                lines << item.text;
                // Inside the page's margins, clear of its footer.
                EXPECT_LE(item.box.bottom(), kA4Points.height() - kSheetMargin) << item.text.toStdString();
            }
    ASSERT_EQ(lines.size(), 25);
    EXPECT_TRUE(lines.front().startsWith("Point 29 (jour 768)")) << lines.front().toStdString();
    for (const QString& line : lines) EXPECT_TRUE(line.endsWith("prévu en avant, mais Mars a reculé.")) << line.toStdString();
}

// Session files that name predictions out of order, or for a point not
// yet reachable, are refused with a reason.
TEST_F(WorldSystemsTest, ASessionChecksItsPredictions) {
    A().NextPoint->trigger();
    A().PlaceMars->trigger();
    LessonData s = form->Document().data();
    const struct {
        const char* name;
        std::vector<orvendel::Prediction> predictions;
        bool read;
    } cases[] = {
        {"for the point placed and the next", {{1, 1, {40, 0}}, {2, 1, {45, 0}}}, true},
        {"beyond the next point", {{3, 1, {40, 0}}}, false},
        {"twice for one point", {{1, 1, {40, 0}}, {1, 1, {41, 0}}}, false},
        {"beyond the view", {{1, 1, {400, 0}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.course.predictions = c.predictions;
        const SessionRead r = ReadSession(WriteSession(s));
        EXPECT_EQ(r.session.has_value(), c.read) << r.error.toStdString();
        if (!c.read) {
            EXPECT_FALSE(r.error.isEmpty());
        }
    }
}

}  // namespace
