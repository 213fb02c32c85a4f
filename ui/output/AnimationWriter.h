// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// An animation written to a file picture by picture: an MP4 in H.264 (slide
// programs and phones) or a WebM in VP9 (browsers) by FFmpeg's libraries,
// an animated GIF (any slide program) by giflib. Every picture is shown for one
// frame's time at a steady rate; a picture that is the same QImage as the
// one before (the same cacheKey) is shown once more without being read
// again, which a GIF keeps as one picture shown longer.
//
// The file is written whole or not at all: into a temporary file beside it,
// which replaces any earlier file of that name only once the last picture
// and the container's index are written. Every write's failure is seen as
// it happens (the file is written unbuffered, through FFmpeg's own buffer),
// never hidden until the commit. A writer destroyed before finish(), or
// after a failure, leaves the earlier file as it was and no part file.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

#include "GifPalette.h"

enum class AnimationFormat { Gif, Mp4, WebM };

// "gif", "mp4", "webm".
inline QString SuffixOf(AnimationFormat format) {
    switch (format) {
        case AnimationFormat::Gif: return QStringLiteral("gif");
        case AnimationFormat::WebM: return QStringLiteral("webm");
        case AnimationFormat::Mp4: break;
    }
    return QStringLiteral("mp4");
}

struct AnimationSettings {
    AnimationFormat format = AnimationFormat::Mp4;
    QSize size{1280, 720};  // even in both directions for MP4 and WebM
    int framesPerSecond = 25;
    // For a GIF: the colours it keeps, from pictures like those to come.
    GifPalette palette;
};

class AnimationWriter {
public:
    // Opens a temporary file beside path; error() says why when it could not.
    AnimationWriter(const QString& path, const AnimationSettings& settings);
    ~AnimationWriter();
    AnimationWriter(const AnimationWriter&) = delete;
    AnimationWriter& operator=(const AnimationWriter&) = delete;

    // Appends one picture of the settings' size, shown for one frame; false
    // after a failure. A picture of another size is scaled to it.
    bool add(const QImage& picture);
    // Writes what the encoder still holds and the container's end, then
    // puts the file in place of path; false, and no file, after a failure.
    bool finish();
    // Why the file could not be written, in French, for a message box
    // ("le disque est plein"); empty while all is well.
    QString error() const;
    // The pictures added so far.
    int frames() const;

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
    std::int64_t frames_ = 0;
    qint64 lastKey_ = 0;  // the last picture's cacheKey
};
