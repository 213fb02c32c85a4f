// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "AnimationWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <vector>

#include <gif_lib.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

// The writer's texts, for the translation files.
struct AnimationWriterText {
    Q_DECLARE_TR_FUNCTIONS(AnimationWriter)
};

namespace {

// What reaches the file goes in pieces of this size at most, each write's
// failure seen at once.
constexpr int kWriteBuffer = 1 << 16;

// The temporary file beside the target, written unbuffered: the writer's
// own buffers stand in front of it, and a failure of any write, the last
// one included, is seen before the commit.
class Sink {
public:
    // refused: why the animation cannot be made, before any file is.
    Sink(const QString& path, const QString& refused) : file_(path) {
        if (!refused.isEmpty())
            fail(refused);
        else if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            fail(Reason(Stage::Open));
    }
    ~Sink() {
        if (file_.isOpen()) file_.cancelWriting();
    }

    bool failed() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }
    bool fail(const QString& why) {
        if (error_.isEmpty()) error_ = why;
        return false;
    }
    // Whether the failure was a full disk.
    bool full() const { return full_; }

    bool write(const char* data, qint64 size) {
        if (failed()) return false;
        // A write the disk takes only part of is followed by one for the
        // rest, which says why it was cut short.
        for (qint64 done = 0; done < size;) {
            const qint64 wrote = file_.write(data + done, size - done);
            if (wrote <= 0) {
                full_ = file_.error() == QFileDevice::ResourceError;
                return fail(full_ ? AnimationWriterText::tr("le disque est plein") : AnimationWriterText::tr("l'écriture du fichier a échoué"));
            }
            done += wrote;
        }
        return true;
    }
    std::int64_t seek(std::int64_t offset, int whence) {
        switch (whence) {
            case SEEK_SET: break;
            case SEEK_CUR: offset += file_.pos(); break;
            case SEEK_END: offset += file_.size(); break;
            default: return -1;
        }
        return file_.seek(offset) ? offset : -1;
    }
    std::int64_t size() const { return file_.size(); }
    // Puts the file in place of the target.
    bool commit() { return failed() ? false : file_.commit() || fail(Reason(Stage::Rename)); }

private:
    enum class Stage { Open, Rename };
    // Why the file could not be made or put in place, in the user's words.
    QString Reason(Stage stage) const {
        const QFileInfo target(file_.fileName());
        const QFileInfo folder(target.absolutePath());
        if (!folder.exists()) return AnimationWriterText::tr("le dossier « %1 » n'existe pas").arg(QDir::toNativeSeparators(folder.filePath()));
        if (target.isDir()) return AnimationWriterText::tr("c'est le nom d'un dossier");
        if (!folder.isWritable() || (target.exists() && !target.isWritable()))
            return AnimationWriterText::tr("le dossier « %1 » est en lecture seule").arg(QDir::toNativeSeparators(folder.filePath()));
        if (file_.error() == QFileDevice::ResourceError) return AnimationWriterText::tr("le disque est plein");
        return stage == Stage::Open ? AnimationWriterText::tr("le fichier ne peut pas être créé")
                                    : AnimationWriterText::tr("le fichier n'a pas pu remplacer l'ancien");
    }

    QSaveFile file_;
    QString error_;
    bool full_ = false;
};

QString CodingFailed(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return AnimationWriterText::tr("le codage de l'animation a échoué (%1)").arg(QString::fromUtf8(text));
}

QImage Sized(const QImage& given, QSize size) {
    QImage picture = given.size() == size ? given : given.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    return picture;
}

}  // namespace

// What each format's encoder does with the pictures.
class AnimationWriter::Impl {
public:
    Impl(const QString& path, const QString& refused) : sink(path, refused) {}
    virtual ~Impl() = default;
    // repeat: the same picture as the one before.
    virtual bool add(const QImage& picture, bool repeat) = 0;
    virtual bool finish(std::int64_t frames) = 0;
    Sink sink;
};

namespace {

// MP4 and WebM through libavcodec and libavformat. H.264 and VP9 at a
// constant quality, in 4:2:0 (what every player reads), tuned for flat
// drawings; a key picture every two seconds, so that a slide program can
// jump into the video. The colours are the drawing's sRGB, converted as
// HD video takes them (BT.709, video range) and said so in the file.
class VideoWriter final : public AnimationWriter::Impl {
public:
    VideoWriter(const QString& path, const AnimationSettings& settings, const QString& refused) : Impl(path, refused), spec_(settings) {
        if (!sink.failed() && !open()) release();
    }
    ~VideoWriter() override { release(); }

    bool add(const QImage& picture, bool repeat) override {
        if (sink.failed()) return false;
        // A picture shown again is sent again as it is: the encoder makes
        // next to nothing of it.
        if (!repeat && !convert(Sized(picture, spec_.size))) return false;
        frame_->pts = pts_++;
        return send(frame_);
    }

    bool finish(std::int64_t) override {
        if (sink.failed() || !send(nullptr)) return false;
        const int trailer = av_write_trailer(format_);
        if (trailer < 0) return sink.fail(CodingFailed(trailer));
        avio_flush(format_->pb);
        if (sink.failed()) return false;
        release();
        return sink.commit();
    }

private:
#if LIBAVFORMAT_VERSION_MAJOR >= 61
    using IoBytes = const std::uint8_t*;
#else
    using IoBytes = std::uint8_t*;
#endif
    static int WritePacket(void* opaque, IoBytes data, int size) {
        Sink& sink = static_cast<VideoWriter*>(opaque)->sink;
        if (sink.write(reinterpret_cast<const char*>(data), size)) return size;
        return sink.full() ? AVERROR(ENOSPC) : AVERROR(EIO);
    }
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        Sink& sink = static_cast<VideoWriter*>(opaque)->sink;
        if ((whence & ~AVSEEK_FORCE) == AVSEEK_SIZE) return sink.size();
        const std::int64_t to = sink.seek(offset, whence & ~AVSEEK_FORCE);
        return to < 0 ? AVERROR(EIO) : to;
    }

    bool open() {
        const bool mp4 = spec_.format == AnimationFormat::Mp4;
        const char* encoderName = mp4 ? "libx264" : "libvpx-vp9";
        const QSize size = spec_.size;
        const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName);
        if (!encoder) return sink.fail(AnimationWriterText::tr("le codeur %1 manque à cette installation").arg(QLatin1String(encoderName)));
        if (avformat_alloc_output_context2(&format_, nullptr, mp4 ? "mp4" : "webm", nullptr) < 0 || !format_)
            return sink.fail(CodingFailed(AVERROR_MUXER_NOT_FOUND));
        auto* buffer = static_cast<unsigned char*>(av_malloc(kWriteBuffer));
        format_->pb = buffer ? avio_alloc_context(buffer, kWriteBuffer, 1, this, nullptr, &WritePacket, &Seek) : nullptr;
        if (!format_->pb) {
            av_free(buffer);
            return sink.fail(CodingFailed(AVERROR(ENOMEM)));
        }
        format_->flags |= AVFMT_FLAG_CUSTOM_IO;

        codec_ = avcodec_alloc_context3(encoder);
        stream_ = avformat_new_stream(format_, nullptr);
        frame_ = av_frame_alloc();
        packet_ = av_packet_alloc();
        if (!codec_ || !stream_ || !frame_ || !packet_) return sink.fail(CodingFailed(AVERROR(ENOMEM)));
        codec_->width = size.width();
        codec_->height = size.height();
        codec_->pix_fmt = AV_PIX_FMT_YUV420P;
        codec_->time_base = {1, spec_.framesPerSecond};
        codec_->framerate = {spec_.framesPerSecond, 1};
        codec_->sample_aspect_ratio = {1, 1};
        codec_->gop_size = 2 * spec_.framesPerSecond;
        codec_->thread_count = 0;  // as many as the processors: libavcodec's default is one
        codec_->color_primaries = AVCOL_PRI_BT709;
        codec_->color_trc = AVCOL_TRC_BT709;
        codec_->colorspace = AVCOL_SPC_BT709;
        codec_->color_range = AVCOL_RANGE_MPEG;
        if (format_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary* options = nullptr;
        if (mp4) {
            av_dict_set(&options, "preset", "fast", 0);
            av_dict_set(&options, "tune", "animation", 0);
            av_dict_set(&options, "crf", "21", 0);
            av_dict_set(&options, "profile", "high", 0);
        } else {
            av_dict_set(&options, "crf", "32", 0);
            av_dict_set(&options, "b", "0", 0);
            av_dict_set(&options, "deadline", "good", 0);
            av_dict_set(&options, "cpu-used", "4", 0);
            av_dict_set(&options, "row-mt", "1", 0);
        }
        const int opened = avcodec_open2(codec_, encoder, &options);
        av_dict_free(&options);
        if (opened < 0) return sink.fail(CodingFailed(opened));
        if (const int copied = avcodec_parameters_from_context(stream_->codecpar, codec_); copied < 0)
            return sink.fail(CodingFailed(copied));
        stream_->time_base = codec_->time_base;
        stream_->avg_frame_rate = codec_->framerate;

        frame_->format = codec_->pix_fmt;
        frame_->width = size.width();
        frame_->height = size.height();
        if (const int got = av_frame_get_buffer(frame_, 0); got < 0) return sink.fail(CodingFailed(got));
        sws_ = sws_getContext(size.width(), size.height(), AV_PIX_FMT_RGB32, size.width(), size.height(), codec_->pix_fmt,
                              SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
        if (!sws_) return sink.fail(CodingFailed(AVERROR(EINVAL)));
        const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
        sws_setColorspaceDetails(sws_, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
        const int header = avformat_write_header(format_, nullptr);
        return header >= 0 || sink.fail(CodingFailed(header));
    }

    bool convert(const QImage& picture) {
        // The encoder may still hold the last picture's pixels.
        if (const int writable = av_frame_make_writable(frame_); writable < 0) return sink.fail(CodingFailed(writable));
        const std::uint8_t* source[] = {picture.constBits()};
        const int stride[] = {static_cast<int>(picture.bytesPerLine())};
        sws_scale(sws_, source, stride, 0, picture.height(), frame_->data, frame_->linesize);
        return true;
    }

    // Sends frame (none: the end) and writes every packet the encoder gives back.
    bool send(const AVFrame* frame) {
        if (const int sent = avcodec_send_frame(codec_, frame); sent < 0) return sink.fail(CodingFailed(sent));
        for (;;) {
            const int got = avcodec_receive_packet(codec_, packet_);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) break;
            if (got < 0) return sink.fail(CodingFailed(got));
            av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
            packet_->stream_index = stream_->index;
            const int written = av_interleaved_write_frame(format_, packet_);
            if (written < 0) return sink.fail(CodingFailed(written));
        }
        return !sink.failed();
    }

    void release() {
        sws_freeContext(sws_);
        sws_ = nullptr;
        av_packet_free(&packet_);
        av_frame_free(&frame_);
        avcodec_free_context(&codec_);
        if (format_) {
            if (format_->pb) {
                av_freep(&format_->pb->buffer);
                avio_context_free(&format_->pb);
            }
            avformat_free_context(format_);
            format_ = nullptr;
        }
    }

    AnimationSettings spec_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVStream* stream_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* sws_ = nullptr;
    std::int64_t pts_ = 0;
};

// An animated GIF through giflib, which makes it a little smaller than
// FFmpeg's GIF encoder from the same pictures and palette (that one
// repeats its first picture's colours beside the file's own). One palette
// for the whole file; each picture the rectangle where it differs from the
// one shown, its pixels that did not change left transparent (flat runs
// that compress well), shown until the next picture differs: a picture
// shown for several frames is one picture shown longer. Loops for ever.
class GifWriter final : public AnimationWriter::Impl {
public:
    static constexpr GifByteType kTransparent = 255;

    GifWriter(const QString& path, const AnimationSettings& settings, const QString& refused) : Impl(path, refused), spec_(settings) {
        if (!sink.failed() && !open()) close();
    }
    ~GifWriter() override { close(); }

    bool add(const QImage& given, bool repeat) override {
        if (sink.failed()) return false;
        const std::int64_t frame = frames_++;
        if (repeat) return true;
        const QImage picture = Sized(given, spec_.size);
        const int w = spec_.size.width(), h = spec_.size.height();
        spec_.palette.map(picture, 0, h - 1, next_.data(), w);
        QRect changed;
        for (int y = 0; y < h; ++y) {
            const GifByteType* a = shown_.data() + static_cast<std::ptrdiff_t>(y) * w;
            const GifByteType* b = next_.data() + static_cast<std::ptrdiff_t>(y) * w;
            if (frame > 0 && std::memcmp(a, b, static_cast<std::size_t>(w)) == 0) continue;
            int left = 0, right = w - 1;
            if (frame > 0) {
                while (a[left] == b[left]) ++left;
                while (a[right] == b[right]) --right;
            }
            changed |= QRect(left, y, right - left + 1, 1);
        }
        if (changed.isEmpty()) return true;  // the same picture drawn again
        if (!put(frame)) return false;
        pending_.rect = changed;
        pending_.first = frame;
        pending_.transparent = frame > 0;
        pending_.pixels.resize(static_cast<std::size_t>(changed.width()) * static_cast<std::size_t>(changed.height()));
        for (int y = 0; y < changed.height(); ++y) {
            const std::size_t row = static_cast<std::size_t>(changed.y() + y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(changed.x());
            GifByteType* to = pending_.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(changed.width());
            for (int x = 0; x < changed.width(); ++x) {
                const GifByteType now = next_[row + static_cast<std::size_t>(x)];
                to[x] = pending_.transparent && shown_[row + static_cast<std::size_t>(x)] == now ? kTransparent : now;
            }
        }
        shown_.swap(next_);
        return true;
    }

    bool finish(std::int64_t frames) override {
        if (sink.failed() || !put(frames)) return false;
        int error = 0;
        const int closed = EGifCloseFile(gif_, &error);
        gif_ = nullptr;
        if (closed != GIF_OK) return sink.fail(GifFailed(error));
        if (!flush()) return false;
        return sink.commit();
    }

private:
    static QString GifFailed(int code) {
        return AnimationWriterText::tr("le codage de l'animation a échoué (%1)").arg(QString::fromUtf8(GifErrorString(code)));
    }
    static int Output(GifFileType* gif, const GifByteType* data, int size) {
        auto* self = static_cast<GifWriter*>(gif->UserData);
        if (self->sink.failed()) return 0;
        const auto* bytes = reinterpret_cast<const char*>(data);
        if (self->buffer_.size() + static_cast<std::size_t>(size) > static_cast<std::size_t>(kWriteBuffer) && !self->flush()) return 0;
        self->buffer_.insert(self->buffer_.end(), bytes, bytes + size);
        return size;
    }
    bool flush() {
        const bool ok = sink.write(buffer_.data(), static_cast<qint64>(buffer_.size()));
        buffer_.clear();
        return ok;
    }
    bool failedIn(int result) {
        if (result == GIF_OK) return false;
        return !sink.fail(GifFailed(gif_->Error));
    }

    bool open() {
        const QSize size = spec_.size;
        if (size.width() > 65535 || size.height() > 65535) return sink.fail(GifFailed(E_GIF_ERR_DATA_TOO_BIG));
        int error = 0;
        gif_ = EGifOpen(this, &Output, &error);
        if (!gif_) return sink.fail(GifFailed(error));
        EGifSetGifVersion(gif_, true);
        std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
        const auto& kept = spec_.palette.colours();
        for (std::size_t i = 0; i < kept.size() && i < kTransparent; ++i)
            colours[i] = {static_cast<GifByteType>(qRed(kept[i])), static_cast<GifByteType>(qGreen(kept[i])),
                          static_cast<GifByteType>(qBlue(kept[i]))};
        ColorMapObject* map = GifMakeMapObject(256, colours.data());
        if (!map) return sink.fail(GifFailed(E_GIF_ERR_NOT_ENOUGH_MEM));
        const int described = EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, map);
        GifFreeMapObject(map);
        if (failedIn(described)) return false;
        static GifByteType loop[] = {1, 0, 0};  // the NETSCAPE2.0 block: loop for ever
        if (failedIn(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE)) ||
            failedIn(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0")) || failedIn(EGifPutExtensionBlock(gif_, 3, loop)) ||
            failedIn(EGifPutExtensionTrailer(gif_)))
            return false;
        const std::size_t pixels = static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
        shown_.assign(pixels, kTransparent);
        next_.assign(pixels, kTransparent);
        return true;
    }

    // Writes the picture waiting, shown until frame until.
    bool put(std::int64_t until) {
        if (pending_.pixels.empty()) return !sink.failed();
        // Centiseconds from the start, rounded: the delays add up to the duration exactly.
        const auto at = [this](std::int64_t frame) { return (frame * 200 + spec_.framesPerSecond) / (2 * spec_.framesPerSecond); };
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = static_cast<int>(std::min<std::int64_t>(at(until) - at(pending_.first), 65535));
        control.TransparentColor = pending_.transparent ? kTransparent : NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
        const QRect& r = pending_.rect;
        if (failedIn(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, length, extension)) ||
            failedIn(EGifPutImageDesc(gif_, r.x(), r.y(), r.width(), r.height(), false, nullptr)))
            return false;
        for (int y = 0; y < r.height(); ++y)
            if (failedIn(EGifPutLine(gif_, pending_.pixels.data() + static_cast<std::ptrdiff_t>(y) * r.width(), r.width())))
                return false;
        pending_.pixels.clear();
        return !sink.failed();
    }

    void close() {
        if (!gif_) return;
        int error = 0;
        EGifCloseFile(gif_, &error);
        gif_ = nullptr;
    }

    AnimationSettings spec_;
    GifFileType* gif_ = nullptr;
    std::vector<char> buffer_;
    // The picture shown and the next one, as indices of the palette.
    std::vector<GifByteType> shown_, next_;
    struct Pending {
        QRect rect;
        std::vector<GifByteType> pixels;
        std::int64_t first = 0;  // the frame it is first shown at
        bool transparent = false;
    } pending_;
    std::int64_t frames_ = 0;
};

}  // namespace

AnimationWriter::AnimationWriter(const QString& path, const AnimationSettings& settings) {
    // The encoders' own reports are for their developers; a failure is said in error().
    av_log_set_level(AV_LOG_ERROR);
    const QSize size = settings.size;
    const bool video = settings.format != AnimationFormat::Gif;
    QString refused;
    if (size.isEmpty() || (video && (size.width() % 2 || size.height() % 2)) || settings.framesPerSecond <= 0)
        refused = AnimationWriterText::tr("la taille ou la cadence de l'animation ne convient pas");
    else if (!video && settings.palette.empty())
        refused = AnimationWriterText::tr("le GIF n'a pas de couleurs");
    if (video)
        impl_ = std::make_unique<VideoWriter>(path, settings, refused);
    else
        impl_ = std::make_unique<GifWriter>(path, settings, refused);
}

AnimationWriter::~AnimationWriter() = default;

bool AnimationWriter::add(const QImage& picture) {
    const bool repeat = frames_ > 0 && picture.cacheKey() == lastKey_;
    lastKey_ = picture.cacheKey();
    ++frames_;
    return impl_->add(picture, repeat);
}

bool AnimationWriter::finish() {
    if (frames_ == 0) impl_->sink.fail(AnimationWriterText::tr("l'animation n'a aucune image"));
    return impl_->finish(frames_);
}

QString AnimationWriter::error() const { return impl_->sink.error(); }
int AnimationWriter::frames() const { return static_cast<int>(frames_); }
