#include "FrameStatus.h"

#include <QLabel>
#include <QStatusBar>

namespace {

QLabel* Field(QStatusBar* bar, const QString& name, const QString& description) {
    auto* l = new QLabel(bar);
    l->setObjectName(name);
    l->setAccessibleName(name);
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
    mode_ = Field(bar, QStringLiteral("Mode"), QStringLiteral("Animation ou mode manuel"));
    speed_ = Field(bar, QStringLiteral("Vitesse"), QStringLiteral("Vitesse de l'animation"));
    // Room for a long run's day count, so the fields after it stay put.
    day_->setMinimumWidth(day_->fontMetrics().horizontalAdvance(dayText(99999999)) + 8);
    mode_->setMinimumWidth(mode_->fontMetrics().horizontalAdvance(QStringLiteral("Mode manuel")) + 8);
}

QString FrameStatus::dayText(std::int64_t day) { return QStringLiteral("Jour %1").arg(day); }

void FrameStatus::show(const State& s) {
    SetIfChanged(day_, dayText(s.day));
    SetIfChanged(mode_, s.animating ? QStringLiteral("Animation") : QStringLiteral("Mode manuel"));
    SetIfChanged(speed_, QStringLiteral("Vitesse %1").arg(s.speed));
    SetIfChanged(hint_, s.marsBlinking ? QStringLiteral("Cliquez sur Mars (ou M) pour placer le point") : QString());
}
