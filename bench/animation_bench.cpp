// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The animation's export against the ffmpeg command alone: 160 days of the
// projection's picture at 10 days a second, 25 frames a second, 1280 x 720
// in H.264, painted and encoded by the export, against ffmpeg encoding the
// same frames, written as PNG files beforehand, with the same codec and
// settings; interleaved rounds, wall and CPU time (every thread of each
// process). Target: the export costs at most 1.5 times the command. Then
// the size of a 20 s MP4 at 1920 x 1080 (target: under 5 MB), and, for the
// GIF, the size of one animation written three ways from the same
// pictures: by the export (giflib, with the export's palette, each picture
// the rectangle that changed, unchanged pixels transparent), by FFmpeg's
// GIF encoder with that palette (which crops and makes transparent in the
// same way), and by the ffmpeg command's own palettegen/paletteuse.
//   animation_bench [ROUNDS [gif]]   (gif: the GIF's sizes alone)
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "AnimationExport.h"
#include "GifPalette.h"
#include "Lesson.h"
#include "ProjectionFrames.h"
#include "lesson_values.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace {

double CpuSeconds(int who) {
    rusage u{};
    getrusage(who, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + 1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

struct Cost {
    double wall = 0, cpu = 0;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The choice's frames as PNG files 0000.png, 0001.png… in folder.
void WritePngs(const AnimationChoice& c, const FramePainter& painter, const QString& folder) {
    QImage picture;
    std::int64_t painted = -1;
    for (int i = 0; i < FrameCount(c); ++i) {
        const std::int64_t day = DayOfFrame(c, i);
        if (day != painted) picture = FramePicture(painter, c.size, day);
        painted = day;
        picture.save(QStringLiteral("%1/%2.png").arg(folder).arg(i, 4, 10, QLatin1Char('0')));
    }
}

// ffmpeg, alone, from the PNG files: the writer's codec and settings for an MP4.
Cost RunFfmpeg(const QStringList& arguments) {
    QProcess ffmpeg;
    const double cpu = CpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer t;
    t.start();
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0)
        std::fprintf(stderr, "ffmpeg failed: %s\n", ffmpeg.readAllStandardError().constData());
    return {static_cast<double>(t.nsecsElapsed()) * 1e-9, CpuSeconds(RUSAGE_CHILDREN) - cpu};
}

QStringList Mp4Arguments(const QString& folder, const QString& out) {
    return {"-y", "-loglevel", "error", "-framerate", "25", "-i", folder + "/%04d.png",
            "-c:v", "libx264", "-preset", "fast", "-tune", "animation", "-crf", "21", "-profile:v", "high",
            "-g", "50", "-pix_fmt", "yuv420p", "-vf", "scale=out_color_matrix=bt709:out_range=tv",
            "-color_primaries", "bt709", "-color_trc", "bt709", "-colorspace", "bt709", out};
}

Cost RunExport(const QString& path, const AnimationChoice& c, const FramePainter& painter) {
    const double cpu = CpuSeconds(RUSAGE_SELF);
    QElapsedTimer t;
    t.start();
    const AnimationOutcome out = ExportAnimation(path, c, painter);
    if (out.status != AnimationOutcome::Status::Written) std::fprintf(stderr, "export failed: %s\n", qPrintable(out.error));
    return {static_cast<double>(t.nsecsElapsed()) * 1e-9, CpuSeconds(RUSAGE_SELF) - cpu};
}

// The same pictures and palette through FFmpeg's GIF encoder and muxer:
// each distinct picture a frame (the encoder keeps only the rectangle that
// changed, its unchanged pixels transparent), shown until the next one.
qint64 FfmpegGifSize(const AnimationChoice& c, const FramePainter& painter, const GifPalette& palette, const QString& path) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* format = nullptr;
    const QByteArray name = QFile::encodeName(path);
    if (avformat_alloc_output_context2(&format, nullptr, "gif", name.constData()) < 0) return -1;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_GIF);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    AVStream* stream = avformat_new_stream(format, nullptr);
    codec->width = c.size.width();
    codec->height = c.size.height();
    codec->pix_fmt = AV_PIX_FMT_PAL8;
    codec->time_base = {1, kAnimationFramesPerSecond};
    if (avcodec_open2(codec, encoder, nullptr) < 0) return -1;
    avcodec_parameters_from_context(stream->codecpar, codec);
    stream->time_base = codec->time_base;
    if (avio_open(&format->pb, name.constData(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(format, nullptr) < 0) return -1;
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_PAL8;
    frame->width = codec->width;
    frame->height = codec->height;
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    const auto send = [&](const AVFrame* f) {
        avcodec_send_frame(codec, f);
        while (avcodec_receive_packet(codec, packet) == 0) {
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            av_interleaved_write_frame(format, packet);
        }
    };
    std::int64_t painted = -1, last = 0;
    const int frames = FrameCount(c);
    for (int i = 0; i < frames; ++i) {
        const std::int64_t day = DayOfFrame(c, i);
        if (day == painted) continue;
        painted = day;
        av_frame_make_writable(frame);
        auto* colours = reinterpret_cast<std::uint32_t*>(frame->data[1]);
        std::fill(colours, colours + 256, 0u);  // 255 and the unused ones transparent
        std::copy(palette.colours().begin(), palette.colours().end(), colours);
        palette.map(FramePicture(painter, c.size, day), 0, c.size.height() - 1, frame->data[0], frame->linesize[0]);
        frame->pts = last = i;
        send(frame);
    }
    av_opt_set_int(format->priv_data, "final_delay", (frames - last) * 100 / kAnimationFramesPerSecond, 0);
    send(nullptr);
    av_write_trailer(format);
    avio_closep(&format->pb);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avformat_free_context(format);
    return QFileInfo(path).size();
}

// The export against the ffmpeg command, in interleaved rounds.
void CompareWithFfmpeg(const AnimationChoice& c, const std::function<FramePainter()>& painter, const QTemporaryDir& dir, int rounds) {
    const QString pngs = dir.filePath("png");
    QDir().mkpath(pngs);
    WritePngs(c, painter(), pngs);
    std::printf("== export against the ffmpeg command: %d frames, 1280 x 720, H.264, %d rounds\n", FrameCount(c), rounds);
    std::vector<double> wall, cpu, exportWall, exportCpu, ffWall, ffCpu;
    for (int r = 0; r < rounds; ++r) {
        const Cost e = RunExport(dir.filePath("export.mp4"), c, painter());
        const Cost f = RunFfmpeg(Mp4Arguments(pngs, dir.filePath("ffmpeg.mp4")));
        std::printf("  round %d: export %.2f s wall, %.2f s CPU; ffmpeg %.2f s wall, %.2f s CPU\n", r + 1, e.wall, e.cpu, f.wall, f.cpu);
        exportWall.push_back(e.wall);
        exportCpu.push_back(e.cpu);
        ffWall.push_back(f.wall);
        ffCpu.push_back(f.cpu);
        wall.push_back(e.wall / f.wall);
        cpu.push_back(e.cpu / f.cpu);
    }
    std::printf("  median: export %.2f s wall, %.2f s CPU; ffmpeg %.2f s wall, %.2f s CPU\n", Median(exportWall),
                Median(exportCpu), Median(ffWall), Median(ffCpu));
    std::printf("  ratio export / ffmpeg (median of the rounds): wall %.2f, CPU %.2f (target <= 1.5)\n", Median(wall), Median(cpu));
    std::printf("  sizes: export %lld bytes, ffmpeg %lld bytes\n", QFileInfo(dir.filePath("export.mp4")).size(),
                QFileInfo(dir.filePath("ffmpeg.mp4")).size());
}

// 20 s at 1920 x 1080: 200 days at 10 a second, 501 frames.
void HdSizes(AnimationChoice c, const std::function<FramePainter()>& painter, const QTemporaryDir& dir) {
    c.size = {1920, 1080};
    c.toDay = c.fromDay + 200;
    std::printf("== 20 s at 1920 x 1080 (%d frames)\n", FrameCount(c));
    for (AnimationFormat f : {AnimationFormat::Mp4, AnimationFormat::WebM}) {
        c.format = f;
        const QString path = dir.filePath("hd." + SuffixOf(f));
        const Cost e = RunExport(path, c, painter());
        std::printf("  %s: %.2f MB (target < 5 MB for the MP4), %.1f s wall\n", qPrintable(SuffixOf(f)),
                    static_cast<double>(QFileInfo(path).size()) / 1e6, e.wall);
    }
}

// One GIF three ways, from the same pictures.
void GifSizes(AnimationChoice g, const std::function<FramePainter()>& painter, const QTemporaryDir& dir) {
    g.format = AnimationFormat::Gif;
    std::printf("== GIF of %d frames, %d x %d, %s, three ways\n", FrameCount(g), g.size.width(), g.size.height(),
                g.trace == TraceForming::PointByPoint ? "a point every 10 days" : "continuous trace");
    const QString pngs = dir.filePath(QStringLiteral("gif-%1-%2").arg(g.size.width()).arg(static_cast<int>(g.trace)));
    QDir().mkpath(pngs);
    WritePngs(g, painter(), pngs);
    const Cost e = RunExport(dir.filePath("export.gif"), g, painter());
    std::printf("  giflib (the export): %lld bytes (%.1f s)\n", QFileInfo(dir.filePath("export.gif")).size(), e.wall);
    // The palette the export takes: nine pictures spread over the span.
    std::vector<QImage> samples;
    for (int i = 0; i < 9; ++i) samples.push_back(FramePicture(painter(), g.size, DayOfFrame(g, (FrameCount(g) - 1) * i / 8)));
    const GifPalette palette = GifPalette::Of(samples);
    std::printf("  FFmpeg's GIF encoder, the same palette and pictures: %lld bytes\n",
                FfmpegGifSize(g, painter(), palette, dir.filePath("ffmpeg.gif")));
    RunFfmpeg({"-y", "-loglevel", "error", "-framerate", "25", "-i", pngs + "/%04d.png", "-vf",
               "split[a][b];[a]palettegen=stats_mode=full[p];[b][p]paletteuse=dither=none:diff_mode=rectangle",
               dir.filePath("palettegen.gif")});
    std::printf("  ffmpeg command, palettegen/paletteuse: %lld bytes\n", QFileInfo(dir.filePath("palettegen.gif")).size());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const bool gifOnly = argc > 2 && std::strcmp(argv[2], "gif") == 0;
    QTemporaryDir dir;
    LessonValues values;

    AnimationChoice c;
    c.format = AnimationFormat::Mp4;
    c.size = {1280, 720};
    c.fromDay = 700;
    c.toDay = 860;
    c.daysPerSecond = 10;
    const auto continuous = [&] { return ProjectionFrames(values.lesson, c.fromDay, 0); };
    if (!gifOnly) {
        CompareWithFfmpeg(c, continuous, dir, rounds);
        HdSizes(c, continuous, dir);
    }
    // The sizes a slide takes, both traces.
    const auto points = [&] { return ProjectionFrames(values.lesson, c.fromDay, 10); };
    for (const QSize size : {QSize(1280, 720), QSize(640, 360)})
        for (const TraceForming trace : {TraceForming::Continuous, TraceForming::PointByPoint}) {
            AnimationChoice g = c;
            g.size = size;
            g.trace = trace;
            GifSizes(g, trace == TraceForming::Continuous ? std::function<FramePainter()>(continuous) : points, dir);
        }
    if (const char* keep = std::getenv("ORVENDEL_BENCH_KEEP")) {
        for (const char* name : {"export.mp4", "export.gif", "ffmpeg.gif", "palettegen.gif", "hd.mp4", "hd.webm"})
            QFile::copy(dir.filePath(name), QDir(QString::fromLocal8Bit(keep)).filePath(name));
    }
    return 0;
}
