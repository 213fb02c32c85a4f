// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The files a class can use, written and read back, and what happens when
// a file cannot be written: the earlier file stays, no partial file is
// left, one French error box names the file, and the window's state is
// untouched.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QAbstractSlider>
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "LongitudePlot.h"
#include "MainActions.h"
#include "OutputCommands.h"
#include "SheetChoiceBox.h"
#include "SheetDialogs.h"
#include "Outputs.h"
#include "SessionCommands.h"
#include "TImage.h"
#include "readout.h"
#include "tmpfs_mount.h"
#include "window_fixture.h"

namespace {

class OutputTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    // A manual session: four steps of 30 days, each point placed by hand.
    void ManualSession() {
        form->BitBtn1Click();
        form->TrackBar1->setSliderPosition(30);
        form->TrackBar1Change();
        for (int i = 0; i < 4; ++i) {
            form->SpeedButton1Click();
            form->Shape2MouseDown();
        }
        // The style draws the track bar's ticks in another colour at the
        // first paint after the group is enabled than at every one after
        // it: paint once, so that pictures taken later agree.
        Pixels();
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// PNG: the screen's pixels, what "Copier" puts on the clipboard, with the
// day in the corner; the two views without the controls over them.
TEST_F(OutputTest, PngIsWhatCopyGives) {
    ManualSession();
    form->BitBtn2Click();
    const QImage copy = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    // The pixels of a and b that differ, outside what is left out.
    const auto differing = [](const QImage& a, const QImage& b, const QRegion& left) {
        QRect where;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (!left.contains(QPoint(x, y)) && a.pixel(x, y) != b.pixel(x, y)) where |= QRect(x, y, 1, 1);
        return where;
    };
    ASSERT_EQ(SavePicture(form->OutputScene(), PictureArea::GeoView, PictureFormat::Png, Path("vue.png")), "");
    const QImage view = QImage(Path("vue.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(view.size(), copy.size());
    const QRect stamp = DayStampBox(view.size()).toAlignedRect();
    EXPECT_EQ(differing(view, copy, stamp), QRect());
    EXPECT_NE(differing(view, copy, QRegion()), QRect()) << "the day is written in the corner";

    ASSERT_EQ(SavePicture(form->OutputScene(), PictureArea::WholeArea, PictureFormat::Png, Path("zone.png")), "");
    const QImage zone = QImage(Path("zone.png")).convertToFormat(QImage::Format_RGB32);
    const QImage shown = Pixels().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(zone.size(), shown.size());
    QRegion controls = DayStampBox(zone.size()).toAlignedRect();
    for (QWidget* w : form->ClientArea()->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                               qobject_cast<QGroupBox*>(w)))
            controls += QRect(w->mapTo(form->ClientArea(), QPoint()), w->size()).adjusted(-2, -2, 2, 2);
    EXPECT_EQ(differing(zone, shown, controls), QRect());
    // Where a control stands, the saved picture shows the area's colour.
    const QPoint atCopy = form->BitBtn2->geometry().center();
    EXPECT_EQ(zone.pixelColor(atCopy), form->palette().color(QPalette::Window)) << "no control in the picture";
    ASSERT_EQ(SavePicture(form->OutputScene(), PictureArea::LongitudePlot, PictureFormat::Png, Path("courbe.png")), "");
    EXPECT_EQ(QImage(Path("courbe.png")).size(), QSize(720, 400));
}

// PDF: one page of the picture's size, one point a pixel.
TEST_F(OutputTest, PdfIsOnePageOfThePicturesSize) {
    ManualSession();
    const struct {
        const char* name;
        PictureArea area;
        const char* mediaBox;
    } cases[] = {
        {"GeoView", PictureArea::GeoView, "/MediaBox [0 0 537.000000 537.000000]"},
        {"WholeArea", PictureArea::WholeArea, "/MediaBox [0 0 908.000000 622.000000]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(SavePicture(form->OutputScene(), c.area, PictureFormat::Pdf, Path("vue.pdf")), "");
        const QByteArray pdf = Read(Path("vue.pdf"));
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(pdf.count("/Type /Page\n"), 1);  // and one "/Type /Pages" for the page tree
        EXPECT_TRUE(pdf.contains(c.mediaBox)) << pdf.left(2000).toStdString();
    }
}

// SVG: the marks as shapes, one element a mark, red.
TEST_F(OutputTest, SvgHasAnElementPerMark) {
    const auto redPaths = [&](const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        int n = 0;
        QString fill;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("g")) fill = xml.attributes().value("fill").toString();
            if (xml.name() == QLatin1String("path") && fill == QLatin1String("#ff0000")) ++n;
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return n;
    };
    ASSERT_EQ(SavePicture(form->OutputScene(), PictureArea::GeoView, PictureFormat::Svg, Path("vide.svg")), "");
    const int without = redPaths(Path("vide.svg"));  // the legend's Mars, if drawn as a path
    ManualSession();
    ASSERT_EQ(SavePicture(form->OutputScene(), PictureArea::GeoView, PictureFormat::Svg, Path("vue.svg")), "");
    EXPECT_EQ(redPaths(Path("vue.svg")) - without, 4);
}

// While Mars blinks its marker is white every other tenth of a second;
// every picture shows it in its colour, red, and the blink goes on.
TEST_F(OutputTest, MarsKeepsItsColourWhileItBlinks) {
    ManualSession();
    form->SpeedButton1Click();
    form->Timer2Timer();
    ASSERT_EQ(form->Shape2->brushColor(), kWhite);
    const QPoint mars = MarsCentre();
    const auto read = [&](PictureFormat format) -> QImage {
        const QString path = Path("zone.") + SuffixOf(format);
        EXPECT_EQ(SavePicture(form->OutputScene(), PictureArea::WholeArea, format, path), "");
        if (format == PictureFormat::Png) return QImage(path);
        if (format == PictureFormat::Svg) {
            QImage img(908, 622, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            QSvgRenderer(path).render(&p);
            return img;
        }
        // The PDF as a reader draws it: one point a pixel at 72 dots an inch.
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty()) return {};
        EXPECT_EQ(QProcess::execute(pdftoppm, {"-r", "72", "-png", "-singlefile", path, Path("zone-pdf")}), 0);
        return QImage(Path("zone-pdf.png"));
    };
    for (PictureFormat format : {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf}) {
        SCOPED_TRACE(SuffixOf(format).toStdString());
        const QImage img = read(format);
        if (img.isNull() && format == PictureFormat::Pdf) continue;  // no pdftoppm to read it
        const QColor c = img.pixelColor(mars);
        EXPECT_GT(c.red(), 200);
        EXPECT_LT(c.green(), 60);
        EXPECT_LT(c.blue(), 60);
    }
    EXPECT_EQ(form->Shape2->brushColor(), kWhite);
    EXPECT_TRUE(form->Document().marsWaiting());
}

// The CSV of a scripted manual session, its numbers worked out again here
// from the periods and radii alone: each point's number and day, the
// cross's pixels and Mars' exact place with y upwards, the distance with
// two decimals, the angle turned through since day 0, and the motion.
TEST_F(OutputTest, CsvOfAManualSession) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(form.get(), &change);
    ManualSession();
    ASSERT_EQ(ExportPointsCsv(form->OutputScene(), Path("points.csv")), "");
    QLocale::setDefault(saved);
    const QByteArray bytes = Read(Path("points.csv"));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Numéro;Jour;x de la croix (pixels);y de la croix (pixels);x de Mars (millions de km);"
                        "y de Mars (millions de km);Distance affichée par la fenêtre (millions de km);"
                        "Angle cumulé depuis la direction du jour 0 (°);Mouvement");
    const auto number = [](QString field) { return field.replace(',', '.').toDouble(); };
    const QRegularExpression twoDecimals(QStringLiteral("^-?[0-9]+,[0-9][0-9]$"));
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const QStringList f = lines[i].split(QLatin1Char(';'));
        ASSERT_EQ(f.size(), 9);
        const int day = 30 * i;
        const double e = 2 * std::numbers::pi * day / 365.25, m = 2 * std::numbers::pi * day / 687;
        const int dx = static_cast<int>(std::lrint(150 * std::cos(m) + 200) - std::lrint(100 * std::cos(e) + 200));
        const int dy = static_cast<int>(std::lrint(150 * std::sin(m) + 200) - std::lrint(100 * std::sin(e) + 200));
        EXPECT_EQ(f[0].toInt(), i);
        EXPECT_EQ(f[1].toInt(), day);
        EXPECT_EQ(f[2].toInt(), dx);
        EXPECT_EQ(f[3].toInt(), -dy);  // upwards, as the axis is drawn
        const double x = 1.5 * (150 * std::cos(m) - 100 * std::cos(e)), y = -1.5 * (150 * std::sin(m) - 100 * std::sin(e));
        EXPECT_NEAR(number(f[4]), x, 0.006);
        EXPECT_NEAR(number(f[5]), y, 0.006);
        for (int c : {4, 5, 6, 7}) EXPECT_TRUE(twoDecimals.match(f[c]).hasMatch()) << f[c].toStdString();
        EXPECT_NEAR(number(f[6]), std::hypot(dx, dy) * 1.5 * 1.025, 0.006);
        // The angle a pupil computes from the row's x and y, modulo 360;
        // negative until Mars comes round to day 0's direction (day 77).
        const double angle = number(f[7]);
        EXPECT_NEAR(std::remainder(angle - std::atan2(-number(f[5]), number(f[4])) * 180 / std::numbers::pi, 360.0), 0, 0.01);
        EXPECT_EQ(angle < 0, day < 77);
        // Backwards while the angle falls (before the station at day 36.99).
        const auto lonAt = [](double t) {
            const double te = 2 * std::numbers::pi * t / 365.25, tm = 2 * std::numbers::pi * t / 687;
            return std::atan2(150 * std::sin(tm) - 100 * std::sin(te), 150 * std::cos(tm) - 100 * std::cos(te));
        };
        const bool backwards = std::remainder(lonAt(day + 0.01) - lonAt(day - 0.01), 2 * std::numbers::pi) < 0;
        EXPECT_EQ(f[8], backwards ? "rétrograde" : "direct");
    }
}

// A run of the continuous trace is kept as what re-creates it, and its
// marks come back in the CSV, one a day, unnumbered, the angle without a
// jump from row to row.
TEST_F(OutputTest, ContinuousTraceIsKeptAsARunAndComesBackWhole) {
    form->CheckBox1->click();
    for (int i = 0; i < 3000; ++i) form->Timer1Timer();
    EXPECT_EQ(form->Trace().Entries(), 1u);
    EXPECT_EQ(form->Trace().MarkCount(), 3000);
    ASSERT_EQ(ExportPointsCsv(form->OutputScene(), Path("trace.csv")), "");
    const QStringList lines = QString::fromUtf8(Read(Path("trace.csv"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3001);
    double before = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char(','));
        ASSERT_EQ(f.size(), 9);
        ASSERT_TRUE(f[0].isEmpty()) << i;
        const double angle = f[7].toDouble();
        ASSERT_LT(std::abs(angle - before), 2.0) << "day " << i;
        before = angle;
    }
    // The last row is the markers as they stand now.
    const QStringList last = lines.last().split(QLatin1Char(','));
    EXPECT_EQ(last[1], "3000");
    EXPECT_EQ(last[2].toInt(), form->Shape2->x() - form->Shape1->x());
    EXPECT_EQ(last[3].toInt(), form->Shape1->y() - form->Shape2->y());
}

// Failures on a real file system. The read-only and the full file systems
// are small tmpfs mounts, which need root; elsewhere those cases skip.
TEST_F(OutputTest, FailuresLeaveTheEarlierFileAndNothingElse) {
    ManualSession();
    const std::int64_t marks = form->Trace().MarkCount();
    const QImage before = Pixels();
    const QByteArray earlier("an earlier file");

    // A path that is a folder, and a name longer than the file system takes.
    QDir(dir.path()).mkdir("dossier.png");
    EXPECT_NE(SavePicture(form->OutputScene(), PictureArea::GeoView, PictureFormat::Png, Path("dossier.png")), "");
    EXPECT_NE(ExportPointsCsv(form->OutputScene(), Path("") + QString(300, QLatin1Char('n')) + ".csv"), "");

    if (::geteuid() != 0) GTEST_SKIP() << "the read-only and full file systems need root to mount";
    // Full: 16 KiB, an earlier file in it; a whole-area PNG is larger.
    Mount full(Path("plein"), "size=16k");
    ASSERT_TRUE(full.ok());
    {
        QFile f(Path("plein/zone.png"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    const QString why = SavePicture(form->OutputScene(), PictureArea::WholeArea, PictureFormat::Png, Path("plein/zone.png"));
    EXPECT_NE(why, "");
    EXPECT_EQ(Read(Path("plein/zone.png")), earlier);
    EXPECT_EQ(QDir(Path("plein")).entryList(QDir::Files | QDir::Hidden), QStringList{"zone.png"});
    // Full to the last block: a CSV small enough to wait in the file's
    // buffer until the end, where its write fails.
    {
        QFile f(Path("plein/points.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
        f.close();
        QFile filler(Path("plein/rempli"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    EXPECT_NE(ExportPointsCsv(form->OutputScene(), Path("plein/points.csv")), "");
    EXPECT_EQ(Read(Path("plein/points.csv")), earlier);
    EXPECT_EQ(QDir(Path("plein")).entryList(QDir::Files | QDir::Hidden), (QStringList{"points.csv", "rempli", "zone.png"}));
    QFile::remove(Path("plein/rempli"));
    QFile::remove(Path("plein/points.csv"));

    // Read-only: nothing can be made there.
    Mount ro(Path("lecture"), "size=16k");
    ASSERT_TRUE(ro.ok());
    ro.remountReadOnly();
    ASSERT_TRUE(ro.ok());
    EXPECT_NE(ExportWorksheetPdf(form->OutputScene(), SheetChoice{}, Path("lecture/fiche.pdf")), "");
    EXPECT_TRUE(QDir(Path("lecture")).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // Through the command: one French error box naming the file, the state untouched.
    EXPECT_FALSE(form->Outputs().savePicture(PictureArea::WholeArea, Path("plein/zone.png")));
    auto* box = form->findChild<QMessageBox*>("SaveError");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Orvendel");
    EXPECT_TRUE(box->text().startsWith("Impossible d'enregistrer « " + Path("plein/zone.png") + " » : "));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    box->close();
    EXPECT_EQ(form->Trace().MarkCount(), marks);
    EXPECT_TRUE(Pixels() == before);
    EXPECT_EQ(Read(Path("plein/zone.png")), earlier);
}

// The process may write files up to limit bytes, as a quota stops a user:
// a write past it fails ("File too large") instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit now{limit, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &now);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int) = SIG_DFL;
};

// Each file the program writes that stays small, saved over an earlier one
// where the system takes none of it (a full file system) or only its first
// kilobyte (over quota). Each is smaller than the 16 KiB a buffered save
// file keeps until its commit, where a failed write once went unseen: the
// earlier file was replaced by an empty or cut one, said saved. Now each
// says why in its French box, the earlier file stays as it was, no other
// file is left, and the status bar does not say saved.
TEST_F(OutputTest, SmallFilesOnAFullDiskOrOverQuotaKeepTheEarlierFile) {
    ManualSession();
    // A small picture of another window's, as the plot's at a small size.
    const Drawing small{QStringLiteral("Courbe"), QSize(240, 140), 1, [&](QPainter& p, const QRectF& r) {
                            PaintLongitudePlot(p, r, PlotDataOf(form->Document()));
                        },
                        {}};
    const struct {
        const char* name;
        const char* file;
        std::function<bool(const QString&)> save;
        const char* box;
    } kinds[] = {
        {"Session", "classe.orvendel", [&](const QString& p) { return form->Sessions().save(p); }, "SessionError"},
        {"PointsCsv", "points.csv", [&](const QString& p) { return form->Outputs().exportPoints(p); }, "SaveError"},
        {"SmallPng", "courbe.png", [&](const QString& p) { return form->Outputs().saveDrawing(small, p, form.get(), form->statusBar()); }, "SaveError"},
        {"SmallSvg", "courbe.svg", [&](const QString& p) { return form->Outputs().saveDrawing(small, p, form.get(), form->statusBar()); }, "SaveError"},
        {"WorksheetPdf", "fiche.pdf", [&](const QString& p) { return form->Outputs().exportWorksheet(p); }, "SaveError"},
    };
    // Each kind saved where nothing stands in its way, for its size; all but
    // the worksheet smaller than a save file's buffer.
    std::map<std::string, qint64> sizes;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(k.save(Path(k.file)));
        sizes[k.name] = QFileInfo(Path(k.file)).size();
        std::printf("%s: %lld bytes\n", k.name, static_cast<long long>(sizes[k.name]));
        EXPECT_LT(sizes[k.name], std::string(k.name) == "WorksheetPdf" ? 64 * 1024 : 16 * 1024);
    }
    const QByteArray earlier(2695, 'e');  // the size of the class's session that was lost
    const auto placeEarlier = [&](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(earlier) == earlier.size() && f.flush();
    };
    using Save = std::function<bool()>;
    const auto tryIn = [&](const QString& folder, const std::function<void(const char* kind, const Save&)>& under) {
        for (const auto& k : kinds) {
            SCOPED_TRACE(k.name);
            const QString path = folder + QLatin1Char('/') + QLatin1String(k.file);
            ASSERT_TRUE(placeEarlier(path));
            const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            form->statusBar()->clearMessage();
            const bool session = std::string(k.name) == "Session";
            if (session) {  // a point since the last save, which a failed save must not count saved
                form->SpeedButton1Click();
                form->Shape2MouseDown();
            }
            bool saved = true;
            under(k.name, [&] { return saved = k.save(path); });
            EXPECT_FALSE(saved);
            EXPECT_EQ(Read(path), earlier) << "now " << Read(path).size() << " bytes";
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
            EXPECT_EQ(form->statusBar()->currentMessage(), "");
            if (session) {
                EXPECT_TRUE(form->Document().unsaved());  // quitting still asks
            }
            auto* box = form->findChild<QMessageBox*>(k.box);
            EXPECT_NE(box, nullptr);
            if (box) {
                EXPECT_TRUE(box->text().startsWith("Impossible d'enregistrer « " + path + " » : ")) << box->text().toStdString();
            }
            delete box;
            QFile::remove(path);
        }
    };

    // Over quota: all but the last kilobyte written (half of a smaller
    // file), then no more; the worksheet's first 16 KiB go through.
    QDir(dir.path()).mkdir("quota");
    tryIn(Path("quota"), [&](const char* kind, const Save& save) {
        const qint64 size = sizes[kind];
        const FileSizeLimit limit(static_cast<rlim_t>(std::max(size - 1024, size / 2)));
        save();
    });

    if (::geteuid() != 0) GTEST_SKIP() << "the full file system needs root to mount";
    // Full: a 64 KiB tmpfs filled to its last byte once the earlier file is in.
    Mount full(Path("plein"), "size=64k");
    ASSERT_TRUE(full.ok());
    tryIn(Path("plein"), [&](const char*, const Save& save) {
        QFile filler(Path("plein/remplissage"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {}
        save();
        filler.close();
        filler.remove();
    });
}

TEST_F(OutputTest, SuccessSaysSoInTheStatusBar) {
    ManualSession();
    EXPECT_TRUE(form->Outputs().savePicture(PictureArea::GeoView, Path("vue.svg")));
    EXPECT_EQ(form->statusBar()->currentMessage(), "Image enregistrée : vue.svg");
    EXPECT_TRUE(form->Outputs().exportPoints(Path("points.csv")));
    EXPECT_EQ(form->statusBar()->currentMessage(), "Points enregistrés : points.csv");
    EXPECT_EQ(form->findChild<QMessageBox*>("SaveError"), nullptr);
}

// The file dialogs suggest a name from the content and the day reached;
// the picture's follows the filter, the sheet's the choice asked first.
TEST_F(OutputTest, DialogsSuggestANameFromTheContentAndTheDay) {
    ManualSession();  // day 120
    const struct {
        const char* name;
        std::function<void()> ask;
        std::function<void(SheetChoiceDialog&)> sheet;  // the sheet's choice, when asked
        std::function<void(QFileDialog&)> then;          // inside the file dialog, before the name is read
        const char* file;
    } cases[] = {
        {"Points", [&] { form->Outputs().askExportPoints(); }, {}, [](QFileDialog&) {}, "points-mars-jour-120.csv"},
        {"Worksheet", [&] { form->Outputs().askExportWorksheet(); }, [](SheetChoiceDialog&) {}, [](QFileDialog&) {},
         "fiche-mars-jour-120.pdf"},
        {"AnswerKey", [&] { form->Outputs().askExportWorksheet(); },
         [](SheetChoiceDialog& d) { d.choiceBox()->kindBox()->setCurrentIndex(1); }, [](QFileDialog&) {},
         "corrige-mars-jour-120.pdf"},
        {"Picture", [&] { form->Actions().SavePicture->trigger(); }, {}, [](QFileDialog&) {},
         "vue-geocentrique-jour-120.png"},
        {"PictureOfBothViews", [&] { form->Actions().SaveAreaPicture->trigger(); }, {}, [](QFileDialog&) {},
         "vues-mars-jour-120.png"},
        {"PictureOfThePlot", [&] { form->Actions().SavePlotPicture->trigger(); }, {}, [](QFileDialog&) {},
         "longitude-mars-jour-120.png"},
        {"PictureAsPdf", [&] { form->Actions().SavePicture->trigger(); }, {},
         [](QFileDialog& d) {
             auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
             types->setCurrentIndex(1);
             emit types->activated(1);
         },
         "vue-geocentrique-jour-120.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString seen;
        bool sheetAsked = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* sheet = qobject_cast<SheetChoiceDialog*>(modal)) {
                sheetAsked = true;
                c.sheet(*sheet);
                sheet->accept();
            } else if (modal == &ProcessFileDialog()) {
                c.then(ProcessFileDialog());
                seen = ProcessFileDialog().findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                ProcessFileDialog().reject();
            }
        });
        answer.start(5);
        c.ask();
        EXPECT_EQ(seen, QString::fromUtf8(c.file));
        EXPECT_EQ(sheetAsked, static_cast<bool>(c.sheet));
    }
}

// Each file dialog of the run opens in the folder the last one chose,
// whichever command asked: a session, a picture, the points.
TEST_F(OutputTest, DialogsOpenInTheLastFolderChosen) {
    ManualSession();
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("classe")));
    const QString folder = QDir(dir.filePath(QStringLiteral("classe"))).absolutePath();
    QString opened, saved;
    bool choose = true;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != &ProcessFileDialog()) return;
        QFileDialog& d = ProcessFileDialog();
        opened = d.directory().absolutePath();
        if (choose) {
            d.selectFile(folder + QStringLiteral("/points.csv"));
            static_cast<QDialog&>(d).accept();  // QFileDialog's own, through QDialog's public one
            saved = d.selectedFiles().value(0);
        } else {
            d.reject();
        }
    });
    answer.start(5);
    form->Outputs().askExportPoints();
    EXPECT_EQ(QFileInfo(saved).absolutePath(), folder);
    EXPECT_TRUE(QFileInfo::exists(saved));
    choose = false;
    for (QAction* ask : {form->Actions().SavePicture, form->Actions().SaveSession}) {
        opened.clear();
        ask->trigger();
        EXPECT_EQ(opened, folder) << ask->text().toStdString();
    }
}

// Numbers beside the points placed by hand: on screen only when asked,
// and off by default; "Effacer" starts them again from 1.
TEST_F(OutputTest, NumbersShowOnlyWhenAsked) {
    ManualSession();
    const QImage plain = Pixels();
    form->Actions().NumberPoints->trigger();
    EXPECT_TRUE(form->NumbersShown());
    EXPECT_FALSE(Pixels() == plain);
    form->Actions().NumberPoints->trigger();
    EXPECT_TRUE(Pixels() == plain);
    const auto hand = form->Trace().HandMarks();
    ASSERT_EQ(hand.size(), 4u);
    EXPECT_EQ(hand[3].number, 4);
    EXPECT_EQ(hand[3].day, 120);
    form->BitBtn3Click();
    form->SpeedButton1Click();
    form->Shape2MouseDown();
    EXPECT_EQ(form->Trace().HandMarks().front().number, 1);
}

}  // namespace
