// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The lesson exported as an animation: each file decoded back by FFmpeg's
// own libraries holds the pictures, the size and the duration asked, its
// first and last pictures those the painter draws (within the video
// codecs' loss; the drawing's own colours exact in a GIF); the export runs
// off the window's thread behind a progress dialog that counts and
// cancels; a cancel, a full disk or a folder that cannot be written leaves
// the earlier file as it was, no part file, and one French message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <unistd.h>

#include "AnimationDialog.h"
#include "AnimationExport.h"
#include "GifPalette.h"
#include "Lesson.h"
#include "lesson_values.h"
#include "OutputCommands.h"
#include "ProjectionFrames.h"
#include "sky.h"
#include "tmpfs_mount.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// Readable failures for the Qt values compared here.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }

namespace {

// What a file holds, decoded by libavformat and libavcodec.
struct Decoded {
    QString error;
    QString codec;
    QSize size;
    std::vector<QImage> pictures;
    std::vector<double> starts;  // each picture's time, in seconds
    double seconds = 0;          // the whole animation's
};

Decoded Decode(const QString& path) {
    Decoded d;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0) {
        d.error = "not opened";
        return d;
    }
    const AVCodec* decoder = nullptr;
    avformat_find_stream_info(format, nullptr);
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    AVCodecContext* codec = index >= 0 ? avcodec_alloc_context3(decoder) : nullptr;
    if (!codec || avcodec_parameters_to_context(codec, format->streams[index]->codecpar) < 0 ||
        avcodec_open2(codec, decoder, nullptr) < 0) {
        d.error = "no decoder";
        avformat_close_input(&format);
        return d;
    }
    d.codec = QString::fromLatin1(decoder->name);
    const AVRational base = format->streams[index]->time_base;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    double end = 0;
    const auto take = [&] {
        while (avcodec_receive_frame(codec, frame) == 0) {
            QImage picture(frame->width, frame->height, QImage::Format_RGB32);
            SwsContext* sws = sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                                             frame->height, AV_PIX_FMT_RGB32, SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT,
                                             nullptr, nullptr, nullptr);
            // The colours as the file says they were made: HD video's.
            if (frame->colorspace == AVCOL_SPC_BT709)
                sws_setColorspaceDetails(sws, sws_getCoefficients(SWS_CS_ITU709), frame->color_range == AVCOL_RANGE_JPEG,
                                         sws_getCoefficients(SWS_CS_ITU709), 1, 0, 1 << 16, 1 << 16);
            std::uint8_t* to[] = {picture.bits()};
            const int stride[] = {static_cast<int>(picture.bytesPerLine())};
            sws_scale(sws, frame->data, frame->linesize, 0, frame->height, to, stride);
            sws_freeContext(sws);
            for (int y = 0; y < picture.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
                for (int x = 0; x < picture.width(); ++x) row[x] |= 0xff000000u;
            }
            d.size = picture.size();
            d.pictures.push_back(picture);
            const double start = static_cast<double>(frame->best_effort_timestamp) * av_q2d(base);
            d.starts.push_back(start);
            end = std::max(end, start + static_cast<double>(frame->pkt_duration) * av_q2d(base));
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index) {
            avcodec_send_packet(codec, packet);
            take();
        }
        av_packet_unref(packet);
    }
    avcodec_send_packet(codec, nullptr);
    take();
    d.seconds = end;
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    return d;
}

double Psnr(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) sum += d * d;
        }
    const double mse = sum / (3.0 * a.width() * a.height());
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

class AnimationFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QStringList Files(const QString& folder = {}) const {
        return QDir(folder.isEmpty() ? dir.path() : folder).entryList(QDir::Files | QDir::Hidden);
    }
    FramePainter Painter(const AnimationChoice& c) const {
        return ProjectionFrames(values.lesson, c.fromDay, c.trace == TraceForming::PointByPoint ? c.pointStep : 0);
    }
    static AnimationChoice Small(AnimationFormat format) {
        AnimationChoice c;
        c.format = format;
        c.size = {426, 240};
        c.fromDay = 700;
        c.toDay = 712;
        c.daysPerSecond = 10;
        return c;
    }
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    LessonValues values;
};

// Pictures a frame: the day moves on by the speed over 25 frames a second,
// and the last picture is the last day's.
TEST(AnimationTiming, FramesFollowTheSpeed) {
    struct Case {
        const char* name;
        std::int64_t from, to;
        int speed;
        int frames;                       // 1 + ceil((to - from) * 25 / speed)
        std::vector<std::int64_t> days;   // of the first frames, and the last
    };
    const Case cases[] = {
        {"slide's 160 days at 10 a second", 700, 860, 10, 401, {700, 700, 700, 701, 701, 702, 860}},
        {"a day a frame", 0, 10, 25, 11, {0, 1, 2, 3, 4, 5, 10}},
        {"days passed over", 0, 10, 100, 4, {0, 4, 8, 10}},
        {"one day", 5, 5, 10, 1, {5}},
        {"backwards: nothing", 9, 5, 10, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationChoice choice;
        choice.fromDay = c.from;
        choice.toDay = c.to;
        choice.daysPerSecond = c.speed;
        ASSERT_EQ(FrameCount(choice), c.frames);
        for (std::size_t i = 0; i + 1 < c.days.size(); ++i) EXPECT_EQ(DayOfFrame(choice, static_cast<int>(i)), c.days[i]) << i;
        if (c.frames > 0) {
            EXPECT_EQ(DayOfFrame(choice, c.frames - 1), c.days.back());
        }
    }
}

// The first choice is the next retrograde motion, 40 days either side: day 0
// is an opposition (sky.h), so the next stations are one synodic period on,
// a station offset either side of it.
TEST(AnimationTiming, FirstChoiceIsTheNextRetrograde) {
    const orvendel::SynodicCycle& cycle = orvendel::Cycle();
    const AnimationChoice c = DefaultAnimationChoice(0, 10);
    EXPECT_EQ(c.fromDay, static_cast<std::int64_t>(std::floor(cycle.period - cycle.stationOffset)) - 40);
    EXPECT_EQ(c.toDay, static_cast<std::int64_t>(std::ceil(cycle.period + cycle.stationOffset)) + 40);
    EXPECT_EQ(c.pointStep, 10);
    // From inside that span, the same one; past its second station, the next.
    EXPECT_EQ(DefaultAnimationChoice(c.fromDay + 40, 10).toDay, c.toDay);
    EXPECT_GT(DefaultAnimationChoice(c.toDay - 39, 10).fromDay, c.toDay);
}

TEST(GifPaletteTest, KeepsTheDrawingsColoursExact) {
    // Few colours: every one kept. Many (a smooth ramp over the drawing's
    // colours): the ones covering most pixels kept exactly, the others
    // given the nearest colour kept.
    QImage few(64, 16, QImage::Format_RGB32);
    few.fill(Qt::white);
    QPainter(&few).fillRect(0, 0, 8, 8, QColor(255, 0, 0));
    const GifPalette small = GifPalette::Of({few});
    EXPECT_EQ(small.colours().size(), 2u);
    EXPECT_EQ(small.colours()[small.indexOf(qRgb(255, 0, 0))], qRgb(255, 0, 0));

    QImage many(512, 512, QImage::Format_RGB32);
    many.fill(Qt::white);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 512; ++x) many.setPixel(x, y, qRgb(x / 2, y * 4, 255 - x / 2));
    QPainter p(&many);
    p.fillRect(0, 64, 128, 128, QColor(255, 0, 0));
    p.fillRect(128, 64, 128, 128, QColor(128, 128, 255));
    p.fillRect(256, 64, 128, 128, Qt::black);
    p.end();
    const GifPalette palette = GifPalette::Of({many});
    EXPECT_EQ(palette.colours().size(), 255u);
    for (QRgb c : {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(128, 128, 255), qRgb(0, 0, 0)})
        EXPECT_EQ(palette.colours()[palette.indexOf(c)], c) << std::hex << c;
    const QRgb shade = qRgb(100, 40, 155);
    const QRgb kept = palette.colours()[palette.indexOf(shade)];
    EXPECT_LT(std::abs(qRed(kept) - 100) + std::abs(qGreen(kept) - 40) + std::abs(qBlue(kept) - 155), 48);
}

// Each format, decoded back: the pictures, the size and the duration asked,
// the first and last pictures the painter's.
TEST_F(AnimationFileTest, FilesHoldWhatWasAsked) {
    struct Case {
        const char* name;
        AnimationFormat format;
        const char* codec;
        int pictures;  // the frames, or a GIF's distinct pictures: one a day
    };
    // 700 to 712 at 10 days a second: 31 frames (1 + 12 * 25 / 10), 13 days.
    const Case cases[] = {
        {"GIF", AnimationFormat::Gif, "gif", 13},
        {"MP4", AnimationFormat::Mp4, "h264", 31},
        {"WebM", AnimationFormat::WebM, "libvpx-vp9", 31},
    };
    QStringList written;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AnimationChoice choice = Small(c.format);
        const QString path = Path(QStringLiteral("boucle.") + SuffixOf(c.format));
        const AnimationOutcome out = ExportAnimation(path, choice, Painter(choice));
        ASSERT_EQ(out.status, AnimationOutcome::Status::Written) << out.error.toStdString();
        written << QFileInfo(path).fileName();
        EXPECT_EQ(Files(), written);
        const Decoded d = Decode(path);
        ASSERT_EQ(d.error, "");
        EXPECT_TRUE(d.codec == c.codec || (c.format == AnimationFormat::WebM && d.codec == "vp9")) << d.codec.toStdString();
        EXPECT_EQ(d.size, choice.size);
        ASSERT_EQ(static_cast<int>(d.pictures.size()), c.pictures);
        EXPECT_NEAR(d.seconds, 31 / 25.0, 0.001);
        const QImage first = FramePicture(Painter(choice), choice.size, 700);
        const QImage last = FramePicture(Painter(choice), choice.size, 712);
        if (c.format != AnimationFormat::Gif) {
            EXPECT_GT(Psnr(d.pictures.front(), first), 35);
            EXPECT_GT(Psnr(d.pictures.back(), last), 35);
            continue;
        }
        // A day's picture starts at its first frame: day k at frame ceil(2.5 k), 4 cs each.
        for (int k = 0; k < c.pictures; ++k) EXPECT_NEAR(d.starts[static_cast<std::size_t>(k)], std::ceil(2.5 * k) * 0.04, 1e-6) << k;
        // The drawing's own colours, exact where the painter put them; the
        // smoothed edges' shades near theirs.
        for (const auto& [drawn, decoded] : {std::pair{first, d.pictures.front()}, std::pair{last, d.pictures.back()}}) {
            int exact = 0, near = 0, pixels = drawn.width() * drawn.height();
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) {
                    const QRgb a = drawn.pixel(x, y), b = decoded.pixel(x, y);
                    const bool own = a == qRgb(255, 255, 255) || a == qRgb(255, 0, 0) || a == qRgb(0, 0, 0) ||
                                     a == qRgb(128, 128, 255) || a == qRgb(255, 255, 0);
                    if (own) {
                        exact += a == b;
                        ASSERT_EQ(b, a) << x << "," << y;
                    } else {
                        near += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) <= 48;
                    }
                }
            EXPECT_GT(exact, pixels * 9 / 10);
            EXPECT_GT(near, (pixels - exact) * 9 / 10);
            EXPECT_GT(Psnr(decoded, drawn), 35);
        }
    }
}

// A cancel, a full disk, a folder that cannot be written or is not there:
// the earlier file as it was, no part file, one French reason.
TEST_F(AnimationFileTest, FailuresLeaveTheEarlierFileAndNothingElse) {
    const QByteArray earlier("an earlier file");
    const auto earlierFile = [&](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    };
    // Cancelled after five pictures.
    for (AnimationFormat format : {AnimationFormat::Gif, AnimationFormat::Mp4, AnimationFormat::WebM}) {
        SCOPED_TRACE(SuffixOf(format).toStdString());
        const QString path = Path(QStringLiteral("annule.") + SuffixOf(format));
        earlierFile(path);
        const AnimationChoice c = Small(format);
        const AnimationOutcome out = ExportAnimation(path, c, Painter(c), [](int done) { return done < 5; });
        EXPECT_EQ(out.status, AnimationOutcome::Status::Cancelled);
        EXPECT_EQ(Read(path), earlier);
        EXPECT_EQ(Files(), QStringList{QFileInfo(path).fileName()});
        QFile::remove(path);
    }
    const AnimationChoice mp4 = Small(AnimationFormat::Mp4);
    EXPECT_EQ(ExportAnimation(Path("nulle-part/a.mp4"), mp4, Painter(mp4)).error,
              "le dossier « " + Path("nulle-part") + " » n'existe pas");
    AnimationChoice odd = mp4;  // 4:2:0 video takes even sizes only
    odd.size = {427, 240};
    EXPECT_EQ(ExportAnimation(Path("impair.mp4"), odd, Painter(odd)).error, "la taille ou la cadence de l'animation ne convient pas");
    EXPECT_TRUE(Files().isEmpty());
    QDir(dir.path()).mkdir("dossier.mp4");
    EXPECT_EQ(ExportAnimation(Path("dossier.mp4"), mp4, Painter(mp4)).error, "c'est le nom d'un dossier");

    if (::geteuid() != 0) GTEST_SKIP() << "the read-only and full file systems need root to mount";
    // Full: 16 KiB, an earlier file in it; each animation is larger.
    Mount full(Path("plein"), "size=16k");
    ASSERT_TRUE(full.ok());
    for (AnimationFormat format : {AnimationFormat::Gif, AnimationFormat::Mp4, AnimationFormat::WebM}) {
        SCOPED_TRACE(SuffixOf(format).toStdString());
        const QString path = Path(QStringLiteral("plein/boucle.") + SuffixOf(format));
        earlierFile(path);
        const AnimationChoice c = Small(format);
        const AnimationOutcome out = ExportAnimation(path, c, Painter(c));
        EXPECT_EQ(out.status, AnimationOutcome::Status::Failed);
        EXPECT_EQ(out.error, "le disque est plein");
        EXPECT_EQ(Read(path), earlier);
        EXPECT_EQ(Files(Path("plein")), QStringList{QFileInfo(path).fileName()});
        QFile::remove(path);
    }
    Mount ro(Path("lecture"), "size=16k");
    ASSERT_TRUE(ro.ok());
    ro.remountReadOnly();
    ASSERT_TRUE(ro.ok());
    const AnimationOutcome out = ExportAnimation(Path("lecture/boucle.mp4"), mp4, Painter(mp4));
    EXPECT_EQ(out.error, "le dossier « " + Path("lecture") + " » est en lecture seule");
    EXPECT_TRUE(Files(Path("lecture")).isEmpty());
}

// Through the window's commands: the export on a thread of its own behind a
// progress dialog that counts the pictures; its end said in the status bar,
// a failure in one error box; Annuler stops it and writes nothing.
TEST_F(AnimationFileTest, CommandsExportOffTheWindowsThread) {
    QMainWindow window;
    QWidget area;
    OutputCommands commands(Scene{values.lesson, area.size(), [&](QPainter& p, const QRect& r) { area.render(&p, QPoint(), QRegion(r)); },
                                  [&](const QRect& r) { return area.grab(r).toImage(); }, [] { return 1.0; }},
                            &window, window.statusBar());
    const AnimationChoice c = Small(AnimationFormat::Mp4);

    // A painter that waits at day 705 until the test lets it go on: the
    // window's thread is free meanwhile, and the dialog counts what is done.
    QSemaphore reached, gate;
    const FramePainter inner = Painter(c);
    const Qt::HANDLE windowThread = QThread::currentThreadId();
    bool offThread = true;
    const FramePainter waiting = [&](QPainter& p, QSize size, std::int64_t day) {
        offThread = offThread && QThread::currentThreadId() != windowThread;
        if (day == 705) {
            reached.release();
            gate.acquire();
        }
        inner(p, size, day);
    };
    AnimationExportJob* job = commands.exportAnimation(c, waiting, Path("boucle.mp4"));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(commands.exportAnimation(c, waiting, Path("autre.mp4")), nullptr);  // one at a time
    QSignalSpy finished(job, &AnimationExportJob::finished);
    QProgressDialog* progress = job->progress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowTitle(), "Exporter l'animation");
    EXPECT_EQ(progress->maximum(), 31);
    // Day 705 first comes at frame 13, counting from 0 (ceil(5 * 2.5)):
    // 13 done before the painter waits.
    reached.acquire();
    EXPECT_EQ(job->framesDone(), 13);
    job->showProgress();
    EXPECT_EQ(progress->value(), 13);
    EXPECT_EQ(progress->labelText(), "boucle.mp4\nImage 13 sur 31");
    EXPECT_TRUE(progress->findChild<QPushButton*>()->text() == "Annuler");
    gate.release();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(offThread);
    EXPECT_EQ(window.statusBar()->currentMessage(), "Animation enregistrée : boucle.mp4");
    EXPECT_EQ(static_cast<int>(Decode(Path("boucle.mp4")).pictures.size()), 31);

    // Annuler, while the painter waits: no file, and the status bar says so.
    job = commands.exportAnimation(c, waiting, Path("annule.mp4"));
    QSignalSpy cancelled(job, &AnimationExportJob::finished);
    reached.acquire();
    job->progress()->findChild<QPushButton*>()->click();
    gate.release();
    ASSERT_TRUE(cancelled.wait(30000));
    EXPECT_EQ(cancelled.first().at(1).value<AnimationOutcome>().status, AnimationOutcome::Status::Cancelled);
    EXPECT_EQ(window.statusBar()->currentMessage(), "Exportation de l'animation annulée : aucun fichier écrit");
    EXPECT_FALSE(QFile::exists(Path("annule.mp4")));
    EXPECT_EQ(Files(), QStringList{"boucle.mp4"});

    // The job gone (the window closed) while the painter waits: the export
    // stops, and nothing is written.
    job = commands.exportAnimation(c, waiting, Path("ferme.mp4"));
    reached.acquire();
    gate.release();
    delete job;
    EXPECT_EQ(Files(), QStringList{"boucle.mp4"});
    EXPECT_EQ(commands.animationJob(), nullptr);

    // A failure: one error box naming the file and the reason.
    job = commands.exportAnimation(c, Painter(c), Path("nulle-part/a.mp4"));
    QSignalSpy failed(job, &AnimationExportJob::finished);
    ASSERT_TRUE(failed.wait(30000));
    auto* box = window.findChild<QMessageBox*>("SaveError");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Impossible d'enregistrer « " + Path("nulle-part/a.mp4") + " » : le dossier « " + Path("nulle-part") +
                               " » n'existe pas.");
}

// The dialog: the first choice shown, the duration and the pictures said,
// no export of a span that ends before it starts or lasts over ten minutes.
TEST(AnimationDialogTest, SaysHowLongAndRefusesWhatCannotBeMade) {
    AnimationChoice first = DefaultAnimationChoice(0, 10);
    first.fromDay = 700;
    first.toDay = 860;
    AnimationDialog d(first, nullptr);
    EXPECT_EQ(d.choice(), first);
    EXPECT_EQ(d.sizeBox()->currentText(), "1280 × 720 pixels");
    // 160 days at 10 a second: 401 pictures, 16.04 s.
    EXPECT_EQ(d.summary()->text(), "Durée : 16,0 s, 401 images");
    EXPECT_TRUE(d.exportButton()->isEnabled());
    EXPECT_FALSE(d.stepBox()->isEnabled());
    d.pointsButton()->setChecked(true);
    EXPECT_TRUE(d.stepBox()->isEnabled());
    EXPECT_EQ(d.choice().trace, TraceForming::PointByPoint);
    d.toBox()->setValue(700);
    EXPECT_FALSE(d.exportButton()->isEnabled());
    EXPECT_EQ(d.summary()->text(), "Le dernier jour doit venir après le premier.");
    // 10 minutes are 15,000 pictures: 6,000 days at 10 a second.
    d.toBox()->setValue(700 + 6000);
    EXPECT_FALSE(d.exportButton()->isEnabled());
    d.speedBox()->setValue(11);
    EXPECT_TRUE(d.exportButton()->isEnabled());
}

// The projection's painter: an earlier day starts its copy of the lesson
// again, and paints what a fresh painter paints; the trace forms from the
// first day, a cross each day or a point every few days.
TEST_F(AnimationFileTest, ProjectionPainterRunsItsOwnCopy) {
    const QSize size(320, 180);
    const ProjectionFramePainter fresh = ProjectionFrames(values.lesson, 700, 0);
    const ProjectionFramePainter used = ProjectionFrames(values.lesson, 700, 0);
    FramePicture(used, size, 760);
    EXPECT_TRUE(FramePicture(used, size, 720) == FramePicture(fresh, size, 720));
    EXPECT_EQ(values.lesson.day(), 0);  // the lesson's own values untouched
    EXPECT_FALSE(FramePicture(ProjectionFrames(values.lesson, 700, 10), size, 720) == FramePicture(fresh, size, 720));
}

}  // namespace
