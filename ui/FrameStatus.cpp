#include "FrameStatus.h"

#include <QLabel>
#include <QStatusBar>
#include <cmath>

#include "sky.h"

namespace {

QLabel* Field(QStatusBar* bar, const QString& name, const QString& description) {
    auto* l = new QLabel(bar);
    l->setObjectName(name);
    l->setAccessibleDescription(description);
    l->setContentsMargins(4, 0, 4, 0);
    // Permanent: a menu entry's hint, shown for a moment at the bar's left,
    // never hides them.
    bar->addPermanentWidget(l);
    return l;
}

void SetIfChanged(QLabel* l, const QString& text) {
    if (l->text() != text) l->setText(text);
}

}  // namespace

FrameStatus::FrameStatus(QStatusBar* bar) : QObject(bar) {
    setObjectName(QStringLiteral("FrameStatus"));
    // The hint first: it comes and goes without moving the fields after it.
    hint_ = Field(bar, QStringLiteral("Conseil"), QStringLiteral("Ce qu'il reste à faire"));
    day_ = Field(bar, QStringLiteral("Jour"), QStringLiteral("Jours simulés depuis le début"));
    motion_ = Field(bar, QStringLiteral("Mouvement"), QStringLiteral("Mars en mouvement direct ou rétrograde"));
    next_ = Field(bar, QStringLiteral("Prochain"), QStringLiteral("Le prochain événement et dans combien de jours"));
    mode_ = Field(bar, QStringLiteral("Mode"), QStringLiteral("Animation ou mode manuel"));
    speed_ = Field(bar, QStringLiteral("Vitesse"), QStringLiteral("Vitesse de l'animation"));
    // Room for a long run's day count, so the fields after it stay put.
    day_->setMinimumWidth(day_->fontMetrics().horizontalAdvance(dayText(99999999)) + 8);
    motion_->setMinimumWidth(motion_->fontMetrics().horizontalAdvance(
                                 QStringLiteral("Mars : mouvement rétrograde (jour 74 sur 74)")) + 8);
    next_->setMinimumWidth(next_->fontMetrics().horizontalAdvance(QStringLiteral("prochaine conjonction dans 390 jours")) + 8);
    mode_->setMinimumWidth(mode_->fontMetrics().horizontalAdvance(QStringLiteral("Mode manuel")) + 8);
}

QString FrameStatus::dayText(std::int64_t day) { return QStringLiteral("Jour %1").arg(day); }

QString FrameStatus::motionText(std::int64_t day) {
    const orvendel::MotionState m = orvendel::MotionOn(static_cast<long double>(day));
    if (!m.retrograde) return QStringLiteral("Mars : mouvement direct");
    return QStringLiteral("Mars : mouvement rétrograde (jour %1 sur %2)")
        .arg(m.retrogradeDay)
        .arg(std::llround(orvendel::Cycle().retrogradeSpan()));
}

QString FrameStatus::nextEventText(std::int64_t day) {
    const orvendel::SkyEvent e = orvendel::NextEventAfter(static_cast<long double>(day));
    const auto days = static_cast<qint64>(std::ceil(e.day - static_cast<long double>(day)));
    QString what;
    switch (e.kind) {
        case orvendel::SkyEventKind::Opposition: what = QStringLiteral("opposition"); break;
        case orvendel::SkyEventKind::Conjunction: what = QStringLiteral("conjonction"); break;
        default: what = QStringLiteral("station"); break;
    }
    return QStringLiteral("prochaine %1 dans %2 %3").arg(what).arg(days).arg(days > 1 ? QStringLiteral("jours") : QStringLiteral("jour"));
}

void FrameStatus::show(const State& s) {
    SetIfChanged(day_, dayText(s.day));
    SetIfChanged(motion_, motionText(s.day));
    SetIfChanged(next_, nextEventText(s.day));
    SetIfChanged(mode_, s.animating ? QStringLiteral("Animation") : QStringLiteral("Mode manuel"));
    SetIfChanged(speed_, QStringLiteral("Vitesse %1").arg(s.speed));
    SetIfChanged(hint_, s.marsBlinking ? QStringLiteral("Cliquez sur Mars (ou M) pour placer le point") : QString());
}
