// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "FrameStatus.h"

#include <QStatusBar>
#include <cmath>

#include "StatusField.h"
#include "sky.h"

namespace {

// A permanent field: a menu entry's hint, shown for a moment at the bar's
// left, never hides it.
StatusField* Field(QStatusBar* bar, const QString& name, const QString& description, const QString& longest) {
    // Parented to bar, which deletes it with itself; permanent widgets line up at the bar's right
    // in the order they are added, so the fields read day, motion, next event, mode, speed.
    auto* l = new StatusField(longest, bar);
    l->setObjectName(name);
    l->setAccessibleDescription(description);
    bar->addPermanentWidget(l);
    return l;
}

}  // namespace

// Parenting to bar ties this object's life to the bar's, as for the fields it creates.
FrameStatus::FrameStatus(QStatusBar* bar) : QObject(bar) {
    setObjectName(QStringLiteral("FrameStatus"));
    // The hint at the left, in the room the fields leave: a menu entry's
    // hint takes its place for a moment.
    hint_ = new StatusField(QStringLiteral("Cliquez sur Mars (ou M) pour placer le point"), bar,
                            StatusField::Width::MayShrink);
    hint_->setObjectName(QStringLiteral("Conseil"));
    hint_->setAccessibleDescription(QStringLiteral("Ce qu'il reste à faire"));
    bar->addWidget(hint_, 1);
    // The day field is sized for dayText(9999999), "Jour 9999999", a seven-digit day.
    day_ = Field(bar, QStringLiteral("Jour"), QStringLiteral("Jours simulés depuis le début"), dayText(9999999));
    motion_ = Field(bar, QStringLiteral("Mouvement"), QStringLiteral("Mars en mouvement direct ou rétrograde"),
                    QStringLiteral("Mars : mouvement rétrograde (jour 74 sur 74)"));
    next_ = Field(bar, QStringLiteral("Prochain"), QStringLiteral("Le prochain événement et dans combien de jours"),
                  QStringLiteral("prochaine conjonction dans 390 jours"));
    mode_ = Field(bar, QStringLiteral("Mode"), QStringLiteral("Animation ou mode manuel"), QStringLiteral("Mode manuel"));
    speed_ = Field(bar, QStringLiteral("Vitesse"), QStringLiteral("Vitesse de l'animation"), QStringLiteral("Vitesse ×½"));
}

// arg on an integer writes no group separators: day 12345 reads "Jour 12345".
QString FrameStatus::dayText(std::int64_t day) { return QStringLiteral("Jour %1").arg(day); }

QString FrameStatus::motionText(std::int64_t day) {
    // Only when retrograde are counts shown: the day within the loop against the cycle's span
    // rounded to the nearest day, so a span of 72.6 reads "sur 73".
    const orvendel::MotionState m = orvendel::MotionOn(static_cast<long double>(day));
    if (!m.retrograde) return QStringLiteral("Mars : mouvement direct");
    return QStringLiteral("Mars : mouvement rétrograde (jour %1 sur %2)")
        .arg(m.retrogradeDay)
        .arg(std::llround(orvendel::Cycle().retrogradeSpan()));
}

QString FrameStatus::nextEventText(std::int64_t day) {
    const orvendel::SkyEvent e = orvendel::NextEventAfter(static_cast<long double>(day));
    // The gap is rounded up: an event 2.3 days ahead reads "dans 3 jours", one 0.4 days ahead
    // "dans 1 jour"; a count of 1 or less takes the singular.
    const auto days = static_cast<qint64>(std::ceil(e.day - static_cast<long double>(day)));
    QString what;
    switch (e.kind) {
        case orvendel::SkyEventKind::Opposition: what = QStringLiteral("opposition"); break;
        case orvendel::SkyEventKind::Conjunction: what = QStringLiteral("conjonction"); break;
        // Any kind other than opposition and conjunction reads as a station.
        default: what = QStringLiteral("station"); break;
    }
    return QStringLiteral("prochaine %1 dans %2 %3").arg(what).arg(days).arg(days > 1 ? QStringLiteral("jours") : QStringLiteral("jour"));
}

// Every field is rewritten from s on each call; the hint is emptied unless Mars is blinking, so it
// only shows while a click on Mars is awaited.
void FrameStatus::show(const State& s) {
    day_->setText(dayText(s.day));
    motion_->setText(motionText(s.day));
    next_->setText(nextEventText(s.day));
    mode_->setText(s.animating ? QStringLiteral("Animation") : QStringLiteral("Mode manuel"));
    speed_->setText(QStringLiteral("Vitesse %1").arg(s.speed));
    hint_->setText(s.marsBlinking ? QStringLiteral("Cliquez sur Mars (ou M) pour placer le point") : QString());
}
