// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "FrameStatus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStatusBar>
#include <cmath>

#include "PixelFont.h"
#include "StatusField.h"
#include "kepler.h"
#include "readout.h"
#include "sky.h"

namespace {

// A permanent field: a menu entry's hint, shown for a moment at the bar's
// left, never hides it.
StatusField* Field(QStatusBar* bar, const QString& name, const QString& description, const QString& longest) {
    auto* l = new StatusField(longest, bar);
    l->setObjectName(name);
    l->setAccessibleDescription(description);
    bar->addPermanentWidget(l);
    return l;
}

}  // namespace

FrameStatus::FrameStatus(QStatusBar* bar, const Lesson& lesson, QStringList speedNames)
    : QObject(bar), bar_(bar), lesson_(lesson), speedNames_(std::move(speedNames)) {
    setObjectName(QStringLiteral("FrameStatus"));
    // The hint at the left, in the room the fields leave: a menu entry's
    // hint takes its place for a moment.
    hint_ = new StatusField(WaitingHint(100000), bar, StatusField::Width::MayShrink);
    hint_->setObjectName(QStringLiteral("Conseil"));
    hint_->setAccessibleDescription(tr("Ce qu'il reste à faire"));
    bar->addWidget(hint_, 1);
    day_ = Field(bar, QStringLiteral("Jour"), tr("Jours simulés depuis le début"), dayText(9999999));
    motion_ = Field(bar, QStringLiteral("Mouvement"), tr("Mars en mouvement direct ou rétrograde"),
                    tr("Mars : mouvement rétrograde (jour %1 sur %2)").arg(74).arg(74));
    next_ = Field(bar, QStringLiteral("Prochain"), tr("Le prochain événement et dans combien de jours"),
                  tr("prochaine conjonction dans %1 jours").arg(390));
    mode_ = Field(bar, QStringLiteral("Mode"), tr("Animation ou mode manuel"), tr("Mode manuel"));
    speed_ = Field(bar, QStringLiteral("Vitesse"), tr("Vitesse de l'animation"), tr("Vitesse %1").arg(QStringLiteral("×½")));
    // A message (a station reached, a copy made) in the fields' face, not
    // the style's larger one, and with room to show whole.
    bar->setFont(PixelFont(11));
    connect(bar, &QStatusBar::messageChanged, this, [this] { fitFields(); });
    bar->installEventFilter(this);
    connect(&lesson_, &Lesson::changed, this, [this](Lesson::Parts, Lesson::Pace pace) {
        show({lesson_.day(), lesson_.animating(), speedNames_.value(lesson_.speed()), lesson_.marsWaiting()},
             pace == Lesson::Pace::Now);
    });
}

bool FrameStatus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_ && event->type() == QEvent::Resize) fitFields();
    return false;
}

int FrameStatus::messageWidth(const QString& message) const {
    // The bar writes its message from 6 pixels in to 2 short of the first
    // field; a pixel to spare.
    return message.isEmpty() ? 0 : bar_->fontMetrics().horizontalAdvance(message) + 9;
}

void FrameStatus::fitFields() {
    // The layout's gap between fields, its margins and the size grip.
    constexpr int kGap = 8;
    const int room = bar_->width() - (bar_->isSizeGripEnabled() ? 24 : 8);
    const auto width = [](const StatusField* f) { return f->sizeHint().width() + kGap; };
    int need = 0;
    for (const StatusField* f : {day_, motion_, next_, mode_, speed_}) need += width(f);
    const int hint = hint_->minimumSizeHint().width() + kGap;
    // A message takes the hint's place while it lasts, and the least
    // needed fields make room for it to show whole: the speed, the next
    // event, then the mode. The day and the motion always stay.
    const int message = messageWidth(bar_->currentMessage());
    // Least needed first: each drops out when the fields after it do not
    // leave it room.
    const bool hintFits = need + hint <= room;
    hint_->setMaximumWidth(hintFits ? QWIDGETSIZE_MAX : 0);
    const bool speedFits = need + message <= room;
    speed_->setVisible(speedFits);
    if (!speedFits) need -= width(speed_);
    const bool nextFits = need + message <= room;
    next_->setVisible(nextFits);
    if (!nextFits) need -= width(next_);
    mode_->setVisible(message == 0 || need + message <= room);
}

// While Mars blinks the readout still gives the last point's distance, as
// the described window keeps it: a pupil copying it at each step would
// write the day before's.
// Until the press, the readout keeps the distance it last showed: the
// hint says what the press gives, true whichever day that distance is of.
QString FrameStatus::WaitingHint(std::int64_t day) {
    return tr("Clic sur Mars (M) : le point et la distance du jour %1").arg(day);
}

QString FrameStatus::readoutText(const Lesson& lesson) {
    const auto offset = lesson.readoutShown();
    if (!offset) return {};
    QString text = QString::fromStdString(orvendel::DistanceText(*offset, lesson.decimalSeparator(), lesson.model()));
    const QString unit = QStringLiteral(" millions de km");
    if (text.endsWith(unit)) text = text.chopped(unit.size()) + tr(" millions de km");
    return text;
}

QString FrameStatus::dayText(std::int64_t day) { return tr("Jour %1").arg(day); }

QString FrameStatus::motionText(std::int64_t day) {
    const orvendel::MotionState m = orvendel::MotionOn(static_cast<long double>(day));
    if (!m.retrograde) return tr("Mars : mouvement direct");
    return tr("Mars : mouvement rétrograde (jour %1 sur %2)")
        .arg(m.retrogradeDay)
        .arg(std::llround(orvendel::Cycle().retrogradeSpan()));
}

QString FrameStatus::nextEventText(std::int64_t day) {
    const orvendel::SkyEvent e = orvendel::NextEventAfter(static_cast<long double>(day));
    const auto days = static_cast<qint64>(std::ceil(e.day - static_cast<long double>(day)));
    const bool one = days <= 1;
    switch (e.kind) {
        case orvendel::SkyEventKind::Opposition:
            return one ? tr("prochaine opposition dans 1 jour") : tr("prochaine opposition dans %1 jours").arg(days);
        case orvendel::SkyEventKind::Conjunction:
            return one ? tr("prochaine conjonction dans 1 jour") : tr("prochaine conjonction dans %1 jours").arg(days);
        default: return one ? tr("prochaine station dans 1 jour") : tr("prochaine station dans %1 jours").arg(days);
    }
}

namespace {

// The same fields for a lesson on Kepler's ellipses, whose days are dates
// and whose retrograde spans and events are its own.
QString KeplerDateText(double jd) {
    return QCoreApplication::translate("FrameStatus", "Date du modèle : %1").arg(Lesson::DateText(jd));
}

QString KeplerMotionText(double start, std::int64_t day) {
    const orvendel::kepler::LessonMotion m = orvendel::kepler::LessonMotionOn(start, day);
    if (!m.retrograde) return QCoreApplication::translate("FrameStatus", "Mars : mouvement direct");
    return QCoreApplication::translate("FrameStatus", "Mars : mouvement rétrograde (jour %1 sur %2)").arg(m.day).arg(m.span);
}

QString KeplerNextEventText(double start, std::int64_t day) {
    const orvendel::SkyEvent e = orvendel::kepler::LessonEventFrom(start, day, 1);
    const auto days = static_cast<qint64>(e.day) - day;
    const bool one = days <= 1;
    switch (e.kind) {
        case orvendel::SkyEventKind::Opposition:
            return one ? FrameStatus::tr("prochaine opposition dans 1 jour")
                       : FrameStatus::tr("prochaine opposition dans %1 jours").arg(days);
        case orvendel::SkyEventKind::Conjunction:
            return one ? FrameStatus::tr("prochaine conjonction dans 1 jour")
                       : FrameStatus::tr("prochaine conjonction dans %1 jours").arg(days);
        default:
            return one ? FrameStatus::tr("prochaine station dans 1 jour")
                       : FrameStatus::tr("prochaine station dans %1 jours").arg(days);
    }
}

}  // namespace

QString FrameStatus::motionTextOf(const Lesson& lesson) {
    if (const auto start = lesson.dateOf(0)) return KeplerMotionText(*start, lesson.day());
    return motionText(lesson.day());
}

void FrameStatus::show(const State& s, bool now) {
    const std::int64_t t = MonotonicNow(clock_);
    const bool later = s.animating && !now && t - figuresShownAt_ < kFiguresIntervalMs;
    if (!later) figuresShownAt_ = t;
    const StatusField::Paint paint = later ? StatusField::Paint::Later : StatusField::Paint::Now;
    if (const auto start = lesson_.dateOf(0)) {
        // Worked out only when shown: the motion and the next event take a
        // search of a few hundred days.
        day_->setText(dayText(s.day), paint);
        if (!later) {
            motion_->setText(KeplerMotionText(*start, s.day), paint);
            next_->setText(KeplerNextEventText(*start, s.day), paint);
        }
    } else {
        day_->setText(dayText(s.day), paint);
        motion_->setText(motionText(s.day), paint);
        next_->setText(nextEventText(s.day), paint);
    }
    mode_->setText(s.animating ? tr("Animation") : tr("Mode manuel"));
    speed_->setText(tr("Vitesse %1").arg(s.speed));
    // The hint changes only with a step, a blink or an edit, each shown at
    // once: not worked out again at every tick of the animation.
    if (!later) {
        QString hint = lesson_.shows(Lesson::View::Predictions) ? predictionText(lesson_)
                                                                : (s.marsBlinking ? WaitingHint(s.day) : QString());
        // On the ellipses, the day's date where no hint is to be given:
        // the day field keeps the days counted from day 0.
        if (const auto date = lesson_.dateOf(s.day); date && hint.isEmpty()) hint = KeplerDateText(*date);
        hint_->setText(hint);
    }
}

// While the exercise runs: what to do next while Mars waits, else the
// tally of the predictions checked so far.
QString FrameStatus::predictionText(const Lesson& lesson) {
    if (lesson.marsWaiting()) {
        const auto next = static_cast<std::int64_t>(lesson.trace().HandMarks().size()) + 1;
        return orvendel::PendingPrediction(lesson.predictions(), next, lesson.day())
                   ? tr("Prévision notée : clic sur Mars (M)")
                   : tr("Prévoir : clic où sera le point %1").arg(next);
    }
    const orvendel::PredictionTally t =
        orvendel::TallyOf(orvendel::CheckPredictions(lesson.predictions(), lesson.trace().HandMarksWithAngles()));
    if (t.checked == 0) return {};
    // Short, for the room the bar leaves it: the view draws the whole tally.
    return tr("Prévisions : %1, écart moyen %2 millions de km").arg(t.checked).arg(QString::number(t.meanErrorMillionKm, 'f', 0));
}
