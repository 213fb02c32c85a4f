// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "AnimationWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>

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

QString SuffixOf(AnimationFormat format) {
    switch (format) {
        case AnimationFormat::Gif: return QStringLiteral("gif");
        case AnimationFormat::WebM: return QStringLiteral("webm");
        case AnimationFormat::Mp4: break;
    }
    return QStringLiteral("mp4");
}

namespace {

// FFmpeg's own buffer in front of the file: every write that reaches the
// file is one of this size, and its failure is seen at once.
constexpr int kIoBuffer = 1 << 16;

// What the encoders are asked for. H.264 and VP9 at a constant quality,
// in 4:2:0 (what every player reads), tuned for flat drawings; a key
// picture every two seconds, so that a slide program can jump into it.
struct Codec {
    const char* encoder;
    const char* container;
    AVPixelFormat pixels;
    std::vector<std::pair<const char*, const char*>> options;
};

Codec CodecOf(AnimationFormat format) {
    switch (format) {
        case AnimationFormat::Gif: return {"gif", "gif", AV_PIX_FMT_PAL8, {}};
        case AnimationFormat::WebM:
            return {"libvpx-vp9",
                    "webm",
                    AV_PIX_FMT_YUV420P,
                    {{"crf", "32"}, {"b", "0"}, {"deadline", "good"}, {"cpu-used", "4"}, {"row-mt", "1"}}};
        case AnimationFormat::Mp4: break;
    }
    return {"libx264",
            "mp4",
            AV_PIX_FMT_YUV420P,
            {{"preset", "fast"}, {"tune", "animation"}, {"crf", "21"}, {"profile", "high"}}};
}

}  // namespace

class AnimationWriter::Impl {
public:
    Impl(const QString& path, const AnimationSpec& spec) : file_(path), spec_(spec) {
        // The encoders' reports are for their developers; a failure is said in the writer's error.
        av_log_set_level(AV_LOG_ERROR);
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) fail(Reason(file_, OpenOrRename::Open));
        if (failed() || !openEncoder()) release();
    }
    ~Impl() {
        release();
        if (file_.isOpen()) file_.cancelWriting();
    }

    bool add(const QImage& picture) {
        if (failed()) return false;
        const bool repeat = frames_ > 0 && picture.cacheKey() == lastKey_;
        lastKey_ = picture.cacheKey();
        const std::int64_t pts = frames_++;
        if (repeat && codec_->pix_fmt == AV_PIX_FMT_PAL8) return true;  // the GIF shows its picture longer
        if (!repeat && !convert(picture)) return false;
        frame_->pts = pts;
        lastSent_ = pts;
        return send(frame_);
    }

    bool finish() {
        if (failed()) return false;
        if (frames_ == 0) return fail(AnimationWriterText::tr("l'animation n'a aucune image"));
        if (codec_->pix_fmt == AV_PIX_FMT_PAL8) {
            // The last picture's time: the muxer knows the others from the next one's.
            const std::int64_t last = av_rescale(frames_, 100, spec_.framesPerSecond) -
                                      av_rescale(lastSent_, 100, spec_.framesPerSecond);
            av_opt_set_int(format_->priv_data, "final_delay", last, 0);
        }
        if (!send(nullptr)) return false;
        const int trailer = av_write_trailer(format_);
        if (trailer < 0 && !failed()) return fail(CodingFailed(trailer));
        avio_flush(format_->pb);
        if (failed()) return false;
        release();
        if (!file_.commit()) return fail(Reason(file_, OpenOrRename::Rename));
        return true;
    }

    QString error() const { return error_; }
    int frames() const { return static_cast<int>(frames_); }

private:
    enum class OpenOrRename { Open, Rename };

    bool failed() const { return !error_.isEmpty(); }
    bool fail(const QString& why) {
        if (error_.isEmpty()) error_ = why;
        return false;
    }

    static QString CodingFailed(int code) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof text);
        return AnimationWriterText::tr("le codage de l'animation a échoué (%1)").arg(QString::fromUtf8(text));
    }

    // Why the file could not be made or put in place, in the user's words.
    static QString Reason(const QSaveFile& file, OpenOrRename what) {
        const QFileInfo target(file.fileName());
        const QFileInfo folder(target.absolutePath());
        if (!folder.exists()) return AnimationWriterText::tr("le dossier « %1 » n'existe pas").arg(QDir::toNativeSeparators(folder.filePath()));
        if (target.isDir()) return AnimationWriterText::tr("c'est le nom d'un dossier");
        if (!folder.isWritable() || (target.exists() && !target.isWritable()))
            return AnimationWriterText::tr("le dossier « %1 » est en lecture seule").arg(QDir::toNativeSeparators(folder.filePath()));
        if (file.error() == QFileDevice::ResourceError) return AnimationWriterText::tr("le disque est plein");
        return what == OpenOrRename::Open ? AnimationWriterText::tr("le fichier ne peut pas être créé")
                                          : AnimationWriterText::tr("le fichier n'a pas pu remplacer l'ancien");
    }

#if LIBAVFORMAT_VERSION_MAJOR >= 61
    using IoBytes = const std::uint8_t*;
#else
    using IoBytes = std::uint8_t*;
#endif
    static int WritePacket(void* opaque, IoBytes data, int size) {
        auto* self = static_cast<Impl*>(opaque);
        if (self->failed()) return AVERROR(EIO);
        // A write the disk takes only part of is followed by one for the
        // rest, which says why it was cut short.
        for (qint64 done = 0; done < size;) {
            const qint64 wrote = self->file_.write(reinterpret_cast<const char*>(data) + done, size - done);
            if (wrote <= 0) {
                const bool full = self->file_.error() == QFileDevice::ResourceError;
                self->fail(full ? AnimationWriterText::tr("le disque est plein") : AnimationWriterText::tr("l'écriture du fichier a échoué"));
                return full ? AVERROR(ENOSPC) : AVERROR(EIO);
            }
            done += wrote;
        }
        return size;
    }
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto* self = static_cast<Impl*>(opaque);
        QSaveFile& f = self->file_;
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE: return f.size();
            case SEEK_SET: break;
            case SEEK_CUR: offset += f.pos(); break;
            case SEEK_END: offset += f.size(); break;
            default: return AVERROR(EINVAL);
        }
        return f.seek(offset) ? offset : AVERROR(EIO);
    }

    bool openEncoder() {
        const Codec c = CodecOf(spec_.format);
        const QSize size = spec_.size;
        if (size.isEmpty() || (c.pixels == AV_PIX_FMT_YUV420P && (size.width() % 2 || size.height() % 2)) ||
            spec_.framesPerSecond <= 0)
            return fail(AnimationWriterText::tr("la taille ou la cadence de l'animation ne convient pas"));
        if (c.pixels == AV_PIX_FMT_PAL8 && spec_.palette.empty())
            return fail(AnimationWriterText::tr("le GIF n'a pas de couleurs"));
        const AVCodec* encoder = avcodec_find_encoder_by_name(c.encoder);
        if (!encoder) return fail(AnimationWriterText::tr("le codeur %1 manque à cette installation").arg(QLatin1String(c.encoder)));
        if (avformat_alloc_output_context2(&format_, nullptr, c.container, nullptr) < 0 || !format_)
            return fail(AnimationWriterText::tr("le format %1 manque à cette installation").arg(QLatin1String(c.container)));

        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBuffer));
        format_->pb = buffer ? avio_alloc_context(buffer, kIoBuffer, 1, this, nullptr, &WritePacket, &Seek) : nullptr;
        if (!format_->pb) {
            av_free(buffer);
            return fail(CodingFailed(AVERROR(ENOMEM)));
        }
        format_->flags |= AVFMT_FLAG_CUSTOM_IO;

        codec_ = avcodec_alloc_context3(encoder);
        stream_ = avformat_new_stream(format_, nullptr);
        frame_ = av_frame_alloc();
        packet_ = av_packet_alloc();
        if (!codec_ || !stream_ || !frame_ || !packet_) return fail(CodingFailed(AVERROR(ENOMEM)));
        codec_->width = size.width();
        codec_->height = size.height();
        codec_->pix_fmt = c.pixels;
        codec_->time_base = {1, spec_.framesPerSecond};
        codec_->framerate = {spec_.framesPerSecond, 1};
        codec_->sample_aspect_ratio = {1, 1};
        if (c.pixels == AV_PIX_FMT_YUV420P) {
            codec_->gop_size = 2 * spec_.framesPerSecond;
            // The drawing's sRGB colours, as HD video takes them.
            codec_->color_primaries = AVCOL_PRI_BT709;
            codec_->color_trc = AVCOL_TRC_BT709;
            codec_->colorspace = AVCOL_SPC_BT709;
            codec_->color_range = AVCOL_RANGE_MPEG;
        }
        if (format_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary* options = nullptr;
        for (const auto& [key, value] : c.options) av_dict_set(&options, key, value, 0);
        const int opened = avcodec_open2(codec_, encoder, &options);
        av_dict_free(&options);
        if (opened < 0) return fail(CodingFailed(opened));
        if (avcodec_parameters_from_context(stream_->codecpar, codec_) < 0) return fail(CodingFailed(AVERROR(EINVAL)));
        stream_->time_base = codec_->time_base;
        stream_->avg_frame_rate = codec_->framerate;

        frame_->format = c.pixels;
        frame_->width = size.width();
        frame_->height = size.height();
        if (const int got = av_frame_get_buffer(frame_, 0); got < 0) return fail(CodingFailed(got));
        if (c.pixels == AV_PIX_FMT_PAL8) {
            auto* colours = reinterpret_cast<std::uint32_t*>(frame_->data[1]);
            std::fill(colours, colours + 256, 0u);  // the last one transparent: what the picture before showed
            const auto& kept = spec_.palette.colours();
            std::copy(kept.begin(), kept.end(), colours);
        } else {
            sws_ = sws_getContext(size.width(), size.height(), AV_PIX_FMT_RGB32, size.width(), size.height(), c.pixels,
                                  SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
            if (!sws_) return fail(CodingFailed(AVERROR(EINVAL)));
            const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
            sws_setColorspaceDetails(sws_, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
        }
        if (const int header = avformat_write_header(format_, nullptr); header < 0)
            return failed() ? false : fail(CodingFailed(header));
        return !failed();
    }

    // picture into frame_, in the encoder's pixels.
    bool convert(const QImage& given) {
        QImage picture = given.size() == spec_.size ? given : given.scaled(spec_.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
            picture = picture.convertToFormat(QImage::Format_RGB32);
        // The encoder may still hold the last picture's pixels.
        if (const int writable = av_frame_make_writable(frame_); writable < 0) return fail(CodingFailed(writable));
        if (codec_->pix_fmt == AV_PIX_FMT_PAL8) {
            spec_.palette.map(picture, 0, picture.height() - 1, frame_->data[0], frame_->linesize[0]);
            return true;
        }
        const std::uint8_t* source[] = {picture.constBits()};
        const int stride[] = {static_cast<int>(picture.bytesPerLine())};
        sws_scale(sws_, source, stride, 0, picture.height(), frame_->data, frame_->linesize);
        return true;
    }

    // Sends frame (none: the end) and writes every packet the encoder gives back.
    bool send(const AVFrame* frame) {
        if (const int sent = avcodec_send_frame(codec_, frame); sent < 0) return fail(CodingFailed(sent));
        for (;;) {
            const int got = avcodec_receive_packet(codec_, packet_);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) break;
            if (got < 0) return fail(CodingFailed(got));
            av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
            packet_->stream_index = stream_->index;
            const int written = av_interleaved_write_frame(format_, packet_);
            if (written < 0) return failed() ? false : fail(CodingFailed(written));
        }
        return !failed();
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

    QSaveFile file_;
    AnimationSpec spec_;
    QString error_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVStream* stream_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* sws_ = nullptr;
    std::int64_t frames_ = 0, lastSent_ = 0;
    qint64 lastKey_ = 0;
};

AnimationWriter::AnimationWriter(const QString& path, const AnimationSpec& spec) : impl_(std::make_unique<Impl>(path, spec)) {}
AnimationWriter::~AnimationWriter() = default;
bool AnimationWriter::add(const QImage& picture) { return impl_->add(picture); }
bool AnimationWriter::finish() { return impl_->finish(); }
QString AnimationWriter::error() const { return impl_->error(); }
int AnimationWriter::frames() const { return impl_->frames(); }
