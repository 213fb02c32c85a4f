// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "AnimationExport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "kepler.h"
#include "sky.h"

// The export's texts, for the translation files.
struct AnimationExportText {
    Q_DECLARE_TR_FUNCTIONS(AnimationExport)
};

namespace {

// The days before and after the retrograde motion that the first choice shows.
constexpr std::int64_t kAroundRetrograde = 40;
// The pictures whose colours a GIF keeps: spread evenly from the first to the last.
constexpr int kPaletteSamples = 9;
// How often the progress dialog is brought up to date.
constexpr int kProgressMs = 100;

}  // namespace

QImage FramePicture(const FramePainter& painter, QSize size, std::int64_t day) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    painter(p, size, day);
    p.end();
    return picture;
}

int FrameCount(const AnimationChoice& c) {
    if (c.toDay < c.fromDay || c.daysPerSecond <= 0) return 0;
    // As many frame times as the span takes, rounded up so that the last picture is the last day's.
    const std::int64_t span = c.toDay - c.fromDay;
    const std::int64_t times = (span * kAnimationFramesPerSecond + c.daysPerSecond - 1) / c.daysPerSecond;
    return static_cast<int>(std::min<std::int64_t>(times + 1, std::numeric_limits<int>::max()));
}

std::int64_t DayOfFrame(const AnimationChoice& c, int frame) {
    return std::min(c.toDay, c.fromDay + static_cast<std::int64_t>(frame) * c.daysPerSecond / kAnimationFramesPerSecond);
}

AnimationChoice DefaultAnimationChoice(std::int64_t today, int pointStep, std::optional<double> keplerStart) {
    AnimationChoice c;
    c.pointStep = pointStep;
    const long double period = orvendel::Cycle().period;
    const auto from = static_cast<long double>(today);
    long double first = -1, second = -1;
    std::vector<orvendel::SkyEvent> events;
    if (keplerStart) {
        // The ellipses' next events, up to the end of the next retrograde motion.
        for (std::int64_t day = today; events.size() < 6;) {
            events.push_back(orvendel::kepler::LessonEventFrom(*keplerStart, day, 1));
            day = std::llround(events.back().day);
        }
    } else {
        events = orvendel::EventsBetween(from, from + 2 * period);
    }
    for (const orvendel::SkyEvent& e : events) {
        if (first < 0 && e.kind == orvendel::SkyEventKind::StationRetrograde) first = e.day;
        if (first >= 0 && e.kind == orvendel::SkyEventKind::StationDirect) {
            second = e.day;
            break;
        }
    }
    c.fromDay = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(first)) - kAroundRetrograde);
    c.toDay = static_cast<std::int64_t>(std::ceil(second)) + kAroundRetrograde;
    return c;
}

AnimationOutcome ExportAnimation(const QString& path, const AnimationChoice& choice, const FramePainter& painter,
                                 const std::function<bool(int)>& goOn) {
    using Status = AnimationOutcome::Status;
    const int frames = FrameCount(choice);
    if (frames <= 0 || frames > kMostAnimationFrames)
        return {Status::Failed, AnimationExportText::tr("l'animation doit durer d'une image à dix minutes")};
    AnimationSettings settings{choice.format, choice.size, kAnimationFramesPerSecond, {}};
    if (choice.format == AnimationFormat::Gif) {
        std::vector<QImage> samples;
        for (int i = 0; i < kPaletteSamples; ++i) {
            const int frame = frames == 1 ? 0 : static_cast<int>(static_cast<std::int64_t>(frames - 1) * i / (kPaletteSamples - 1));
            samples.push_back(FramePicture(painter, choice.size, DayOfFrame(choice, frame)));
        }
        settings.palette = GifPalette::Of(samples);
    }
    AnimationWriter writer(path, settings);
    if (!writer.error().isEmpty()) return {Status::Failed, writer.error()};
    QImage picture;
    std::int64_t painted = -1;
    for (int i = 0; i < frames; ++i) {
        const std::int64_t day = DayOfFrame(choice, i);
        // A day shown for several pictures is painted once: the same picture, shown again.
        if (day != painted) picture = FramePicture(painter, choice.size, day);
        painted = day;
        if (!writer.add(picture)) return {Status::Failed, writer.error()};
        if (goOn && !goOn(i + 1)) return {Status::Cancelled, {}};
    }
    if (!writer.finish()) return {Status::Failed, writer.error()};
    return {Status::Written, {}};
}

AnimationExportJob::AnimationExportJob(const QString& path, const AnimationChoice& choice, FramePainter painter,
                                       QWidget* window)
    : QObject(window), path_(path), frames_(FrameCount(choice)), shared_(std::make_shared<Shared>()) {
    progress_ = new QProgressDialog(window);
    progress_->setObjectName(QStringLiteral("AnimationProgress"));
    progress_->setWindowTitle(AnimationExportText::tr("Exporter l'animation"));
    progress_->setCancelButtonText(AnimationExportText::tr("Annuler"));
    progress_->setRange(0, std::max(1, frames_));
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setWindowModality(Qt::NonModal);
    // Wide enough for its title and the file's name.
    progress_->setMinimumWidth(std::max(360, progress_->fontMetrics().horizontalAdvance(progress_->windowTitle()) + 160));
    connect(progress_, &QProgressDialog::canceled, this, &AnimationExportJob::cancel);
    showProgress();
    progress_->show();

    timer_ = new QTimer(this);
    timer_->setInterval(kProgressMs);
    connect(timer_, &QTimer::timeout, this, &AnimationExportJob::showProgress);
    timer_->start();

    // The thread holds its own share of what it reports, and values only.
    thread_ = QThread::create([shared = shared_, path, choice, painter = std::move(painter)] {
        shared->outcome = ExportAnimation(path, choice, painter, [&shared](int done) {
            shared->done.store(done, std::memory_order_relaxed);
            return !shared->cancelled.load(std::memory_order_relaxed);
        });
    });
    connect(thread_, &QThread::finished, this, &AnimationExportJob::done);
    thread_->start();
}

AnimationExportJob::~AnimationExportJob() {
    if (thread_) {
        shared_->cancelled = true;
        disconnect(thread_, nullptr, this, nullptr);
        thread_->wait();
        delete thread_;
    }
    delete progress_;
}

int AnimationExportJob::framesDone() const { return shared_->done.load(std::memory_order_relaxed); }

void AnimationExportJob::cancel() {
    shared_->cancelled = true;
    if (progress_) progress_->setLabelText(AnimationExportText::tr("Annulation…"));
}

void AnimationExportJob::showProgress() {
    if (!progress_ || shared_->cancelled) return;
    const int n = framesDone();
    progress_->setLabelText(AnimationExportText::tr("%1\nImage %2 sur %3").arg(QFileInfo(path_).fileName()).arg(n).arg(frames_));
    progress_->setValue(n);
}

void AnimationExportJob::done() {
    timer_->stop();
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
    }
    progress_ = nullptr;
    // A cancel that comes once the last picture is encoded is too late:
    // the file is written then, and said so.
    emit finished(path_, shared_->outcome);
}
