// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The worksheets to hand out, made from the lesson: which positions they
// show, the scale they are printed at (measured on the PDF), that no text
// is printed over anything, the pages a PDF holds, and the dialogs that
// choose them.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "MainActions.h"
#include "OutputCommands.h"
#include "Outputs.h"
#include "SheetBuilder.h"
#include "SheetChoiceBox.h"
#include "SheetDialogs.h"
#include "SheetLayout.h"
#include "readout.h"
#include "window_fixture.h"

namespace {

class SheetTest : public WindowTest {
protected:
    // A manual session: steps of step days from day 0, a point placed by
    // hand after each.
    void PlacePoints(int count, int step, int before = 0) {
        form->BitBtn1Click();
        form->TrackBar1->setSliderPosition(step);
        form->TrackBar1Change();
        for (int i = 0; i < before; ++i) form->SpeedButton1Click();
        for (int i = 0; i < count; ++i) {
            form->SpeedButton1Click();
            form->Shape2MouseDown();
        }
    }
    // A lesson started again: count points placed by hand every step days
    // after before steps; none, the even steps round the next opposition.
    struct Placed {
        const char* name;
        int points, step, before;
    };
    void Start(const Placed& c) {
        form->Restart();
        if (c.points) PlacePoints(c.points, c.step, c.before);
    }
    Worksheet Sheet(SheetKind kind, SheetSource source = SheetSource::HandPoints, QSizeF page = kA4Points) {
        return WorksheetOf(form->Document(), {kind, source, 10}, page);
    }
    static std::vector<std::int64_t> Days(const Worksheet& w) {
        std::vector<std::int64_t> days;
        for (const SheetRow& r : w.rows) days.push_back(r.day);
        return days;
    }
    QTemporaryDir dir;
};

std::vector<std::int64_t> Range(std::int64_t from, std::int64_t to, std::int64_t step) {
    std::vector<std::int64_t> v;
    for (std::int64_t d = from; d <= to; d += step) v.push_back(d);
    return v;
}

// The positions come from the lesson: every 10 days around the next
// opposition (779.9) when no point is placed or when asked, else the
// points placed by hand.
TEST_F(SheetTest, PositionsComeFromTheLesson) {
    EXPECT_EQ(Days(Sheet(SheetKind::Pupil)), Range(700, 860, 10));
    PlacePoints(4, 30);  // days 30, 60, 90, 120
    EXPECT_EQ(Days(Sheet(SheetKind::Pupil)), Range(30, 120, 30));
    EXPECT_EQ(Days(Sheet(SheetKind::AnswerKey)), Range(30, 120, 30));
    EXPECT_EQ(Days(Sheet(SheetKind::Pupil, SheetSource::EvenSteps)), Range(700, 860, 10));
    // The table's values: the exact distance of the model's positions, and
    // the readout's text for the markers as placed.
    const Worksheet w = Sheet(SheetKind::AnswerKey);
    const auto hand = form->Trace().HandMarks();
    for (std::size_t i = 0; i < w.rows.size(); ++i) {
        const double e = 2 * std::numbers::pi * static_cast<double>(w.rows[i].day) / 365.25, m = 2 * std::numbers::pi * static_cast<double>(w.rows[i].day) / 687;
        EXPECT_NEAR(w.rows[i].distancePixels, std::hypot(150 * std::cos(m) - 100 * std::cos(e), 150 * std::sin(m) - 100 * std::sin(e)), 1e-6);
        EXPECT_EQ(w.rows[i].readout + " millions de km", QString::fromStdString(orvendel::DistanceText(hand[i].offset, ".")));
    }
}

// The scale: Mars' orbit at least 8 cm across; the bar 5 cm long, saying
// 5 times the centimetre's millions of km; every page inside its paper.
TEST_F(SheetTest, DrawnToScaleOnThePaper) {
    const struct {
        const char* name;
        QSizeF page;
        int points, step, before;  // placed by hand, every step days, after so many steps
        double scale;              // millions of km a cm
    } cases[] = {
        {"FreshLessonOnA4", kA4Points, 0, 1, 0, 30},
        // Letter is shorter: Mars' orbit and its labels need 24.5 cm of it at 1 cm for 30.
        {"FreshLessonOnLetter", QSizeF(612, 792), 0, 1, 0, 40},
        // Page 1 keeps its scale however far Mars is seen from Earth: page 2 has its own.
        {"PointsNearConjunction", kA4Points, 15, 10, 30, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->Restart();
        if (c.points) PlacePoints(c.points, c.step, c.before);
        for (SheetKind kind : {SheetKind::Pupil, SheetKind::AnswerKey}) {
            const Worksheet w = Sheet(kind, SheetSource::HandPoints, c.page);
            EXPECT_EQ(w.millionKmPerCm, c.scale);
            EXPECT_GE(w.pointsPerPixel() * 300, 8 * kPointsPerCm);
            const std::vector<SheetPage> pages = LayOutWorksheet(w);
            // The bar on the first two pages: 5 cm, its end labelled 5 x the page's scale.
            for (int page : {0, 1}) {
                const double scale = page == 0 ? c.scale : w.geoMillionKmPerCm;
                const auto bar = std::find_if(pages[page].items.begin(), pages[page].items.end(),
                                              [](const SheetItem& i) { return i.kind == SheetItem::Kind::Line && i.text == "scale"; });
                ASSERT_NE(bar, pages[page].items.end());
                EXPECT_NEAR(QLineF(bar->points[0], bar->points[1]).length(), 5 * kPointsPerCm, 1e-9);
                const QString end = w.scaleNumber(5 * scale);
                EXPECT_TRUE(std::any_of(pages[page].items.begin(), pages[page].items.end(), [&](const SheetItem& i) {
                    return i.kind == SheetItem::Kind::Text && i.text == end && std::abs(i.box.center().x() - bar->points[1].x()) < 1;
                }));
            }
            // Nothing outside the paper's printable part (5 mm in from its edges).
            const QRectF printable = QRectF(QPointF(), c.page).adjusted(5 * kPointsPerMm, 5 * kPointsPerMm, -5 * kPointsPerMm, -5 * kPointsPerMm);
            for (const SheetPage& page : pages)
                for (const SheetItem& i : page.items) {
                    const bool lines = i.kind == SheetItem::Kind::Line || i.kind == SheetItem::Kind::Polyline;
                    const QRectF box = lines ? i.points.boundingRect() : i.box;
                    EXPECT_TRUE(printable.contains(box.topLeft()) && printable.contains(box.bottomRight()))
                        << i.text.toStdString() << " " << box.x() << "," << box.y();
                }
        }
    }
}

// No text over another text or over any ink but a background's (a
// table's grid, a frame's cells), on every page of both sheets; and every
// position has its labels on the first page.
TEST_F(SheetTest, NoTextIsPrintedOverAnything) {
    const Placed cases[] = {
        {"EveryTenDays", 0, 1, 0},
        {"PointsEveryEightDays", 14, 8, 0},
        {"PointsEveryThreeDays", 30, 3, 0},  // 25 of them, 3 days apart
        {"PointsNearConjunction", 15, 10, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c);
        for (SheetKind kind : {SheetKind::Pupil, SheetKind::AnswerKey}) {
            SCOPED_TRACE(kind == SheetKind::Pupil ? "pupil" : "answer key");
            const Worksheet w = Sheet(kind);
            const std::vector<SheetPage> pages = LayOutWorksheet(w);
            for (std::size_t p = 0; p < pages.size(); ++p) {
                const auto& items = pages[p].items;
                for (std::size_t i = 0; i < items.size(); ++i) {
                    if (items[i].kind != SheetItem::Kind::Text) continue;
                    for (std::size_t j = 0; j < items.size(); ++j) {
                        if (i == j || items[j].background) continue;
                        EXPECT_FALSE(InkMeets(items[j], items[i].box))
                            << "page " << p + 1 << ": \"" << items[i].text.toStdString() << "\" meets item " << j << " "
                            << items[j].text.toStdString();
                    }
                }
            }
            for (const SheetRow& row : w.rows)
                for (const QString& name : {QStringLiteral("T%1").arg(row.number), QStringLiteral("M%1").arg(row.number)})
                    EXPECT_TRUE(std::any_of(pages[0].items.begin(), pages[0].items.end(), [&](const SheetItem& i) {
                        return i.kind == SheetItem::Kind::Text && i.text == name;
                    })) << name.toStdString() << " has no label";
        }
    }
}

// Page 2 draws Mars seen from Earth large enough for the loop to be built
// and read: at least 6 cm across on A4, whichever the positions, and says
// its own scale.
TEST_F(SheetTest, PageTwoDrawsThePathLarge) {
    const Placed cases[] = {
        {"EveryTenDays", 0, 1, 0},
        // The class's 14 points 8 days apart: 1.6 cm across at page 1's 1 cm for 30 million km.
        {"FourteenPointsEightDaysApart", 14, 8, 0},
        {"PointsNearConjunction", 15, 10, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c);
        const Worksheet key = Sheet(SheetKind::AnswerKey);
        const std::vector<SheetPage> pages = LayOutWorksheet(key);
        const auto path = std::find_if(pages[1].items.begin(), pages[1].items.end(), [](const SheetItem& i) {
            return i.kind == SheetItem::Kind::Polyline && i.pen.color() == sheet::kMarsInk;
        });
        ASSERT_NE(path, pages[1].items.end());
        const QRectF box = path->points.boundingRect();
        EXPECT_GE(std::max(box.width(), box.height()), 6 * kPointsPerCm) << box.width() / kPointsPerCm << " cm";
        // The pupil's page 2 says the scale its grid is drawn at.
        const Worksheet pupil = Sheet(SheetKind::Pupil);
        const QString said = QStringLiteral("1 cm pour %1 millions de km").arg(pupil.scaleNumber(pupil.geoMillionKmPerCm));
        const std::vector<SheetPage> pupilPages = LayOutWorksheet(pupil);
        EXPECT_TRUE(std::any_of(pupilPages[1].items.begin(), pupilPages[1].items.end(),
                                [&](const SheetItem& i) { return i.kind == SheetItem::Kind::Text && i.text.contains(said); }))
            << said.toStdString();
    }
}

// The key says what the points draw, joined in order: a loop only where
// the path crosses itself, a hook where it bends back without closing, an
// arc where none of them is retrograde.
TEST_F(SheetTest, TheKeySaysWhatThePointsDraw) {
    const struct {
        const char* name;
        int points, step, before;
        const char* answer;  // how the answer starts
    } cases[] = {
        // Days 700 to 860: the path crosses itself between days 700 and 860 (worked out from the model's circles).
        {"EveryTenDays", 0, 1, 0, "Une courbe qui s'approche de la Terre et fait une boucle"},
        // Days 736 to 840, from station to station and a little beyond: no crossing.
        {"TheLoopsMiddleOnly", 14, 8, 91, "Un crochet"},
        // Days 120 to 240, past the stations of day 0's opposition (day 37).
        {"FarFromOpposition", 5, 30, 3, "Un arc parcouru dans un seul sens"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->Restart();
        if (c.points) PlacePoints(c.points, c.step, c.before);
        const std::vector<SheetPage> pages = LayOutWorksheet(Sheet(SheetKind::AnswerKey));
        const auto starts = [&](const QString& text) {
            return std::any_of(pages.back().items.begin(), pages.back().items.end(),
                               [&](const SheetItem& i) { return i.kind == SheetItem::Kind::Text && i.text.startsWith(text); });
        };
        EXPECT_TRUE(starts(QString::fromUtf8(c.answer)));
        for (const char* other : {"Une courbe", "Un crochet", "Un arc"}) {
            if (QString::fromUtf8(c.answer).startsWith(QString::fromUtf8(other))) continue;
            EXPECT_FALSE(starts(QString::fromUtf8(other))) << other;
        }
    }
}

// Where points crowd, each label of a point lies nearer its own point than
// any other, or is tied to it by a leader: never level with a neighbour's
// mark, which a reader would take it for (on paper as on screen).
TEST_F(SheetTest, EachLabelReadsAsItsPointsOwn) {
    const Placed cases[] = {
        {"EveryTenDays", 0, 1, 0},
        {"PointsEveryEightDays", 14, 8, 0},
        {"PointsEveryThreeDays", 30, 3, 0},
    };
    const auto distanceTo = [](QPointF p, const QRectF& r) {
        return std::hypot(std::max({r.left() - p.x(), 0.0, p.x() - r.right()}), std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()}));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c);
        const Worksheet w = Sheet(SheetKind::AnswerKey);
        const std::vector<SheetPage> pages = LayOutWorksheet(w);
        // The marks of a page, by their size (radius in mm), in the rows' order, with the label each carries.
        struct Marks {
            int page;
            SheetItem::Kind kind;
            double radiusMm;
            QString prefix;
            QColor colour;
        };
        for (const Marks& m : {Marks{0, SheetItem::Kind::Rect, 1.2, "M", sheet::kMarsInk}, Marks{0, SheetItem::Kind::Circle, 1.2, "T", sheet::kEarthInk},
                               Marks{1, SheetItem::Kind::Rect, 0.8, "", sheet::kMarsInk}}) {
            const auto& items = pages[m.page].items;
            const double radius = m.radiusMm * kPointsPerMm;
            std::vector<QPointF> centres;
            for (const SheetItem& i : items)
                if (i.kind == m.kind && std::abs(i.box.width() - 2 * radius) < 0.01 && centres.size() < w.rows.size())
                    centres.push_back(i.box.center());
            ASSERT_EQ(centres.size(), w.rows.size());
            for (std::size_t k = 0; k < w.rows.size(); ++k) {
                const QString name = m.prefix + QString::number(w.rows[k].number);
                const auto label = std::find_if(items.begin(), items.end(), [&](const SheetItem& i) {
                    return i.kind == SheetItem::Kind::Text && i.text == name && i.pen.color() == m.colour;
                });
                if (label == items.end()) continue;  // page 2's numbers may give way where the loop crowds
                const bool leader = std::any_of(items.begin(), items.end(), [&](const SheetItem& i) {
                    return i.kind == SheetItem::Kind::Line && i.pen.color() == sheet::kQuiet && i.points.size() == 2 &&
                           QLineF(i.points[0], centres[k]).length() < radius + 1.5 && distanceTo(i.points[1], label->box) < 3;
                });
                if (leader) continue;
                // Nearer its own by 2 mm: beside a neighbour's mark, it would read as the neighbour's.
                const double own = distanceTo(centres[k], label->box);
                for (std::size_t j = 0; j < centres.size(); ++j) {
                    if (j == k) continue;
                    EXPECT_GE(distanceTo(centres[j], label->box), own + 2 * kPointsPerMm - 1e-9)
                        << "page " << m.page + 1 << ": " << name.toStdString() << " nearer the mark of row " << j + 1;
                }
            }
        }
    }
}

// The PDF holds every page at A4, portrait: three for the pupil, four for
// the answer key.
TEST_F(SheetTest, PdfHoldsEveryPage) {
    for (SheetKind kind : {SheetKind::Pupil, SheetKind::AnswerKey}) {
        const QString path = dir.filePath(QStringLiteral("fiche.pdf"));
        ASSERT_EQ(ExportWorksheetPdf(form->OutputScene(), {kind, SheetSource::HandPoints, 10}, path), "");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        EXPECT_EQ(pdf.count("/Type /Page\n"), kind == SheetKind::Pupil ? 3 : 4);
        EXPECT_EQ(pdf.count("/MediaBox [0 0 595.000000 842.000000]"), kind == SheetKind::Pupil ? 3 : 4)
            << pdf.mid(pdf.indexOf("/MediaBox"), 48).toStdString();
    }
}

// The bar measured on the PDF as a reader draws it: at 254 dots an inch
// (100 a cm) its 5 cm are 500 dots. Needs pdftoppm (poppler-utils).
TEST_F(SheetTest, BarMeasuredOnThePdf) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    const QString path = dir.filePath(QStringLiteral("fiche.pdf"));
    const SheetChoice choice{};
    ASSERT_EQ(ExportWorksheetPdf(form->OutputScene(), choice, path), "");
    ASSERT_EQ(QProcess::execute(pdftoppm, {"-r", "254", "-f", "1", "-l", "1", "-png", path, dir.filePath("page")}), 0);
    const QImage page(dir.filePath("page-1.png"));
    ASSERT_FALSE(page.isNull());
    const std::vector<SheetPage> pages = LayOutWorksheet(WorksheetOf(form->Document(), choice));
    const auto bar = std::find_if(pages[0].items.begin(), pages[0].items.end(), [](const SheetItem& i) { return i.text == "scale"; });
    ASSERT_NE(bar, pages[0].items.end());
    const double dots = 254 / 72.0;
    const int y = static_cast<int>(bar->points[0].y() * dots);
    // The dark run along the bar's line, from just left of its start.
    int x = static_cast<int>(bar->points[0].x() * dots) - 20;
    while (x < page.width() && qGray(page.pixel(x, y)) > 128) ++x;
    const int start = x;
    while (x < page.width() && qGray(page.pixel(x, y)) <= 128) ++x;
    EXPECT_NEAR(x - start, 500, 4);  // the bar and its end ticks' width
}

// The same drawing on the preview's small page as on paper: its thin lines
// smoothed, so that Mars' orbit stays a whole circle, not a row of dots.
TEST_F(SheetTest, PreviewScaleKeepsTheOrbitsWhole) {
    const std::vector<SheetPage> pages = LayOutWorksheet(WorksheetOf(form->Document(), {}));
    // Recorded as the preview records a page, replayed at 50 dots an inch.
    QPicture picture;
    {
        QPainter p(&picture);
        PaintSheetPage(p, pages[0]);
    }
    const double scale = 50 / 72.0;
    QImage small((kA4Points * scale).toSize(), QImage::Format_RGB32);
    small.fill(Qt::white);
    {
        QPainter p(&small);
        p.scale(scale, scale);
        p.drawPicture(0, 0, picture);
    }
    // The largest orbit drawn in a full line (Mars' is dashed): Earth's.
    const auto width = [](const SheetItem& i) {
        return i.kind == SheetItem::Kind::Circle && i.pen.style() == Qt::SolidLine ? i.box.width() : 0;
    };
    const auto orbit = std::max_element(pages[0].items.begin(), pages[0].items.end(),
                                        [&](const SheetItem& a, const SheetItem& b) { return width(a) < width(b); });
    const QPointF c = orbit->box.center() * scale;
    const double r = orbit->box.width() / 2 * scale;
    int gaps = 0;
    for (int deg = 0; deg < 720; ++deg) {
        const QPointF at = c + QPointF(std::cos(deg * std::numbers::pi / 360), std::sin(deg * std::numbers::pi / 360)) * r;
        bool ink = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) ink = ink || qGray(small.pixel(qRound(at.x()) + dx, qRound(at.y()) + dy)) < 235;
        gaps += !ink;
    }
    EXPECT_EQ(gaps, 0);
}

// The print preview shows the sheet's choice above the pages as it opens,
// at its first size, and another choice shows its pages at once.
TEST_F(SheetTest, PreviewChoosesTheSheet) {
    int pupil = 0, key = 0;
    bool choicesShown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<SheetPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        SheetChoiceBox* choice = dialog->choiceBox();
        QPrintPreviewWidget* view = dialog->view();
        // Both choices, whole, inside the dialog as it opens.
        const QRect inside = dialog->rect();
        choicesShown = true;
        for (QWidget* w : {static_cast<QWidget*>(choice->kindBox()), static_cast<QWidget*>(choice->sourceBox())})
            choicesShown = choicesShown && w->isVisible() && inside.contains(QRect(w->mapTo(dialog, QPoint()), w->size()));
        pupil = view->pageCount();
        choice->kindBox()->setCurrentIndex(1);
        key = view->pageCount();
        dialog->reject();
    });
    form->Outputs().preview();
    EXPECT_TRUE(choicesShown);
    EXPECT_EQ(pupil, 3);
    EXPECT_EQ(key, 4);
    EXPECT_EQ(form->Outputs().sheetChoice().kind, SheetKind::AnswerKey);  // kept for the next dialog
}

// The answer key's plot is drawn from the sheet's days, whichever windows are open.
TEST_F(SheetTest, PagesAreTheSameWhicheverWindowsAreOpen) {
    PlacePoints(4, 30);
    const auto page = [&](int n) {
        const std::vector<SheetPage> pages = LayOutWorksheet(Sheet(SheetKind::AnswerKey));
        QImage img((kA4Points).toSize(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        PaintSheetPage(p, pages[n]);
        return img;
    };
    const QImage closed = page(3);
    form->Actions().LongitudePlot->trigger();
    ASSERT_TRUE(form->PlotWindow()->isVisible());
    form->PlotWindow()->resize(300, 900);
    EXPECT_TRUE(page(3) == closed);
    const std::vector<SheetPage> pages = LayOutWorksheet(Sheet(SheetKind::AnswerKey));
    EXPECT_TRUE(std::any_of(pages[3].items.begin(), pages[3].items.end(), [](const SheetItem& i) { return i.kind == SheetItem::Kind::Plot; }));
}

}  // namespace
