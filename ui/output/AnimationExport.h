// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The lesson as an animation for a slide: from a day to a day at a speed in
// days per second, 25 pictures a second, each painted by a frame painter
// (the two views as the projection draws them, from a copy of the lesson)
// and written by the animation writer. The export runs on a thread of its
// own, with a progress dialog that counts the pictures and can cancel, so
// that the window stays free; the file is written whole or not at all.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QSize>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>

#include "AnimationWriter.h"
#include "trace_record.h"

class QPainter;
class QThread;
class QTimer;
class QWidget;

// How the trace forms in the animation: a point every few days, as placed
// by hand, or a mark every day, as the continuous trace.
enum class TraceForming { PointByPoint, Continuous };

// What the animation shows and how, as chosen in its dialog.
struct AnimationChoice {
    AnimationFormat format = AnimationFormat::Mp4;
    QSize size{1280, 720};
    std::int64_t fromDay = 0, toDay = 0;
    int daysPerSecond = 10;
    TraceForming trace = TraceForming::Continuous;
    int pointStep = 10;  // days from one point to the next, point by point
    bool operator==(const AnimationChoice&) const = default;
};

// What a window's animation can be: the last day it has a picture for, and
// whether its trace forms day by day or point by point (the real sky's path
// grows a night at a time, whatever is chosen).
struct AnimationReach {
    std::int64_t lastDay = orvendel::kLastRecordedDay;
    bool traceForms = true;
};

inline constexpr int kAnimationFramesPerSecond = 25;
// Ten minutes of animation at most: a longer one would be no slide.
inline constexpr int kMostAnimationFrames = 10 * 60 * kAnimationFramesPerSecond;
// The picture sizes offered, the first the one chosen unless told.
inline constexpr QSize kAnimationSizes[] = {{1280, 720}, {1920, 1080}, {854, 480}, {640, 360}, {1024, 768}, {3840, 2160}};

// The pictures from fromDay to toDay: one a frame, the day moving on by
// daysPerSecond a second (a day stays on screen for a few pictures at a
// slow speed, and days are passed over at a fast one), the last one toDay.
int FrameCount(const AnimationChoice& choice);
std::int64_t DayOfFrame(const AnimationChoice& choice, int frame);

// The dialog's first choice from the lesson's day: the next retrograde
// motion, from 40 days before its first station to 40 days after its
// second, the trace forming continuously, or every pointStep days. On
// Kepler's ellipses (keplerStart: the Julian date of the lesson's day 0),
// their own next retrograde motion.
AnimationChoice DefaultAnimationChoice(std::int64_t today, int pointStep, std::optional<double> keplerStart = std::nullopt);

// Paints the picture of day on a white picture of size pixels. It runs on
// the export's thread, so it touches no widget and reads nothing but the
// values it holds (a copy of the lesson). The days come in increasing
// order, each day once or more; for a GIF a few days spread over the span
// come first, whose colours the file keeps, and then the days start again
// from the first.
using FramePainter = std::function<void(QPainter& p, QSize size, std::int64_t day)>;

// The picture of day as the export paints it: a white picture of size
// pixels, painter's drawing on it.
QImage FramePicture(const FramePainter& painter, QSize size, std::int64_t day);

struct AnimationOutcome {
    enum class Status { Written, Cancelled, Failed };
    Status status = Status::Failed;
    QString error;  // French, for a message box, when it failed
};

// The whole export, on the calling thread: paints every picture and writes
// path. goOn is told the pictures done after each one, and cancels the
// export when it returns false; nothing is left of the file then.
AnimationOutcome ExportAnimation(const QString& path, const AnimationChoice& choice, const FramePainter& painter,
                                 const std::function<bool(int framesDone)>& goOn = {});

// The export on a thread of its own, with a progress dialog over window
// ("Image 12 sur 401", Annuler) that a timer keeps up to date. Destroying
// the job cancels the export and waits for its thread to stop.
class AnimationExportJob : public QObject {
    Q_OBJECT

public:
    AnimationExportJob(const QString& path, const AnimationChoice& choice, FramePainter painter, QWidget* window);
    ~AnimationExportJob() override;

    const QString& path() const { return path_; }
    int frameCount() const { return frames_; }
    int framesDone() const;
    // The progress dialog while the export runs; gone once it has ended.
    QProgressDialog* progress() const { return progress_; }

public slots:
    // Stops the export at the next picture; the file is not written.
    void cancel();
    // The timer's tick: the pictures done into the progress dialog.
    void showProgress();

signals:
    // Once, when the thread has stopped: written, cancelled or failed.
    void finished(const QString& path, const AnimationOutcome& outcome);

private:
    void done();

    struct Shared {
        std::atomic<int> done{0};
        std::atomic<bool> cancelled{false};
        AnimationOutcome outcome;
    };
    QString path_;
    int frames_;
    std::shared_ptr<Shared> shared_;
    QThread* thread_ = nullptr;
    // Over the window, which may close it first when it closes itself.
    QPointer<QProgressDialog> progress_;
    QTimer* timer_ = nullptr;
};
