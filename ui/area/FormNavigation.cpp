// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Getting to the days worth seeing: a day chosen, the next or the previous
// station or opposition, and a pause of the animation at each station.
// The model gets there as the described steps take it, one day at a time
// forward, from day 0 again backward, so that its angles are those the
// steps would give; the marks already made stay, and none is added.
#include <QAction>
#include <QInputDialog>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "MainActions.h"
#include "Unit1.h"
#include "sky.h"

namespace {

constexpr int kMessageMs = 6000;
constexpr int kLastDay = static_cast<int>(Lesson::kLastGoToDay);

bool Shown(orvendel::SkyEventKind kind) { return kind != orvendel::SkyEventKind::Conjunction; }

}  // namespace

void TForm1::GoToDay(std::int64_t day) { Lesson_->goToDay(day); }

void TForm1::AskDay() {
    bool ok = false;
    const int day = QInputDialog::getInt(this, tr("Aller au jour"), tr("Jour (de 0 à %1) :").arg(kLastDay),
                                         static_cast<int>(std::min<std::int64_t>(Day(), kLastDay)), 0, kLastDay, 1, &ok);
    if (ok) GoToDay(day);
}

// Each station or opposition on the day nearest it.
void TForm1::GoToEvent(int direction) {
    const std::int64_t today = Day();
    if (direction > 0) {
        long double after = static_cast<long double>(today);
        for (;;) {
            const orvendel::SkyEvent e = orvendel::NextEventAfter(after);
            if (Shown(e.kind) && std::llround(e.day) > today) return GoToDay(std::llround(e.day));
            after = e.day;
        }
    }
    const auto& events = orvendel::EventsBetween(0, static_cast<long double>(today));
    for (auto e = events.rbegin(); e != events.rend(); ++e)
        if (Shown(e->kind) && std::llround(e->day) < today) return GoToDay(std::llround(e->day));
}

// After a tick: a station passed on this day stops the animation there.
void TForm1::PauseAtStation() {
    const auto today = static_cast<long double>(Day());
    for (const orvendel::SkyEvent& e : orvendel::EventsBetween(today - 1, today)) {
        const bool back = e.kind == orvendel::SkyEventKind::StationRetrograde;
        if ((!back && e.kind != orvendel::SkyEventKind::StationDirect) || e.day <= today - 1) continue;
        Lesson_->setAnimating(false);
        statusBar()->showMessage(back ? tr("Jour %1 : station, Mars semble s'arrêter puis se mettre à reculer").arg(Day())
                                      : tr("Jour %1 : station, Mars semble s'arrêter puis repartir vers l'avant").arg(Day()),
                                 kMessageMs);
        return;
    }
}
