// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Getting to the days worth seeing: a day chosen, the next or the previous
// station or opposition, and a pause of the animation at each station.
// The model gets there as the described steps take it, one day at a time
// forward, from day 0 again backward, so that its angles are those the
// steps would give; the marks already made stay, and none is added.
#include <QAction>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "MainActions.h"
#include "Unit1.h"
#include "kepler.h"
#include "sky.h"

namespace {

constexpr int kMessageMs = 6000;
constexpr int kLastDay = static_cast<int>(Lesson::kLastGoToDay);

bool Shown(orvendel::SkyEventKind kind) { return kind != orvendel::SkyEventKind::Conjunction; }

}  // namespace

void TForm1::GoToDay(std::int64_t day) { Lesson_->goToDay(day); }

// The lesson's orbits: the circles at once; the ellipses from a date the
// user picks, the one the lesson has, or 1 January 2018, half a year before
// a close opposition, by default. Either is one entry Annuler takes back.
void TForm1::AskOrbits() {
    const MainActions& a = *Actions_;
    if (a.CircleOrbits->isChecked()) return ChooseOrbits(std::nullopt);
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Orbites réelles (Kepler)"));
    auto* form = new QFormLayout(&dialog);
    auto* note =
        new QLabel(tr("La Terre et Mars sur leurs ellipses, un jour après l'autre à partir de cette date.\n"
                      "La leçon recommence au jour 0 : Annuler revient à la leçon d'avant."));
    note->setWordWrap(true);
    note->setMinimumWidth(note->fontMetrics().averageCharWidth() * 52);  // two lines, not four
    form->addRow(note);
    auto* date = new QDateEdit(&dialog);
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    date->setCalendarPopup(true);
    const auto julian = [](double jd) { return QDate::fromJulianDay(static_cast<qint64>(std::floor(jd + 0.5))); };
    date->setDateRange(julian(orvendel::KeplerFirstStart), julian(orvendel::KeplerLastStart));
    const auto start = Lesson_->dateOf(0);
    date->setDate(start ? julian(*start) : QDate(2018, 1, 1));
    date->setAccessibleName(tr("Date du jour 0"));
    form->addRow(tr("Date du jour 0 :"), date);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() == QDialog::Accepted) ChooseOrbits(static_cast<double>(date->date().toJulianDay()) - 0.5);
    FollowOrbits();  // cancelled, or the same: the check follows the lesson again
}

void TForm1::ChooseOrbits(std::optional<double> keplerStart) { Lesson_->setOrbits(keplerStart); }

// What works on the circles only: the longitude plot, the worksheets, the
// predictions' check and the guides drawn from the circles' radii (the
// Sun's yearly path, the scale, the epicycle, Tycho's system) are worked
// out from the circles' closed-form cycle and places. On the ellipses they
// are off and say why; the views among them are turned off.
void TForm1::FollowOrbits() {
    const MainActions& a = *Actions_;
    const bool ellipses = Lesson_->model().Kepler();
    a.CircleOrbits->setChecked(!ellipses);
    a.EllipseOrbits->setChecked(ellipses);
    QAction* const views[] = {a.LongitudePlot, a.SunFromEarth, a.GeoAxesNames, a.Epicycle, a.Tycho, a.Predict};
    if (ellipses)
        for (QAction* view : views)
            if (view->isChecked()) view->trigger();
    if (a.LongitudePlot->isEnabled() != ellipses) return;
    const QString why = tr("Sur les orbites circulaires seulement (Animation > Orbites de la leçon)");
    for (QAction* action : {a.LongitudePlot, a.SunFromEarth, a.GeoAxesNames, a.Epicycle, a.Tycho, a.Predict, a.SavePlotPicture,
                            a.Print, a.PrintPreview, a.ExportPdf}) {
        if (!action->property("circleTip").isValid()) action->setProperty("circleTip", action->statusTip());
        const QString tip = ellipses ? why : action->property("circleTip").toString();
        action->setEnabled(!ellipses);
        action->setStatusTip(tip);
        action->setToolTip(tip);
    }
}

void TForm1::AskDay() {
    bool ok = false;
    const int day = QInputDialog::getInt(this, tr("Aller au jour"), tr("Jour (de 0 à %1) :").arg(kLastDay),
                                         static_cast<int>(std::min<std::int64_t>(Day(), kLastDay)), 0, kLastDay, 1, &ok);
    if (ok) GoToDay(day);
}

// Each station or opposition on the day nearest it; on Kepler's ellipses,
// on the first day past it, as the lesson's own events fall.
void TForm1::GoToEvent(int direction) {
    const std::int64_t today = Day();
    if (const auto start = Lesson_->dateOf(0)) {
        std::int64_t from = today;
        for (int i = 0; i < 4; ++i) {  // a conjunction is passed over, never two in a row
            const orvendel::SkyEvent e = orvendel::kepler::LessonEventFrom(*start, from, direction);
            from = std::llround(e.day);
            if (from < 0) return;
            if (Shown(e.kind)) return GoToDay(from);
        }
        return;
    }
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
    if (const auto start = Lesson_->dateOf(Day())) {
        // The ellipses: the first day of the other motion.
        const bool back = orvendel::kepler::LessonSightOn(*start).rate < 0;
        if (back == (orvendel::kepler::LessonSightOn(*start - 1).rate < 0)) return;
        Lesson_->setAnimating(false);
        statusBar()->showMessage(back ? tr("Jour %1 : station, Mars semble s'arrêter puis se mettre à reculer").arg(Day())
                                      : tr("Jour %1 : station, Mars semble s'arrêter puis repartir vers l'avant").arg(Day()),
                                 kMessageMs);
        return;
    }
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
