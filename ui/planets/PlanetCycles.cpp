// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "PlanetCycles.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

#include "Translations.h"
#include "ephemeris.h"
#include "planet_model.h"

namespace {

struct PlanetCyclesText {
    Q_DECLARE_TR_FUNCTIONS(PlanetCycles)
};

}  // namespace

QStringList PlanetCyclesHeader() {
    return {PlanetCyclesText::tr("Planète"),
            PlanetCyclesText::tr("Modèle : période synodique (jours)"),
            PlanetCyclesText::tr("Modèle : durée du recul (jours)"),
            PlanetCyclesText::tr("Modèle : recul (°)"),
            PlanetCyclesText::tr("Reculs par an"),
            PlanetCyclesText::tr("Ciel réel : durée moyenne (jours)"),
            PlanetCyclesText::tr("Ciel réel : de … à … jours"),
            PlanetCyclesText::tr("Ciel réel : recul moyen (°)")};
}

std::vector<orvendel::real::RetrogradeStats> RealRetrogrades() {
    std::vector<orvendel::real::RetrogradeStats> stats;
    if (orvendel::real::Unavailable()) return stats;
    for (std::size_t i = 0; i < orvendel::kNakedEyePlanets.size(); ++i)
        stats.push_back(orvendel::real::RetrogradesOf(static_cast<orvendel::real::Planet>(i), 2000, 2050));
    return stats;
}

std::vector<QStringList> PlanetCyclesRows(const std::vector<orvendel::real::RetrogradeStats>* real) {
    const QLocale l = UiLocale();
    const bool english = l.language() == QLocale::English;
    std::vector<QStringList> rows;
    for (const orvendel::NakedEyePlanet& p : orvendel::kNakedEyePlanets) {
        const orvendel::PlanetModel m(MeanPair(p));
        const double synodic = static_cast<double>(m.Cycle().period);
        const std::string_view name = english ? p.english : p.french;
        QStringList row{QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), l.toString(synodic, 'f', 1),
                        l.toString(static_cast<double>(m.Cycle().retrogradeSpan()), 'f', 1), l.toString(m.RetrogradeArcDeg(), 'f', 1),
                        l.toString(365.25 / synodic, 'f', 2)};
        const std::size_t i = rows.size();
        if (real && i < real->size()) {
            const orvendel::real::RetrogradeStats& s = (*real)[i];
            row << l.toString(s.meanDays, 'f', 1)
                << PlanetCyclesText::tr("%1 à %2").arg(l.toString(s.shortestDays, 'f', 0), l.toString(s.longestDays, 'f', 0))
                << l.toString(s.meanArc, 'f', 1);
        } else {
            row << QStringLiteral("…") << QStringLiteral("…") << QStringLiteral("…");
        }
        rows.push_back(row);
    }
    return rows;
}

void FillPlanetCycles(QTableWidget& table, const std::vector<orvendel::real::RetrogradeStats>* real) {
    // A column a planet, a row a figure: five narrow columns of numbers
    // read better beside the views than eight.
    const QStringList header = PlanetCyclesHeader();
    const auto rows = PlanetCyclesRows(real);
    table.setColumnCount(static_cast<int>(rows.size()) + 1);
    table.setRowCount(static_cast<int>(header.size()) - 1);
    QStringList planets{QString()};
    for (const QStringList& r : rows) planets << r[0];
    table.setHorizontalHeaderLabels(planets);
    table.setWordWrap(true);
    for (int f = 1; f < static_cast<int>(header.size()); ++f) {
        auto* name = new QTableWidgetItem(header[f]);
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table.setItem(f - 1, 0, name);
        for (int p = 0; p < static_cast<int>(rows.size()); ++p) {
            auto* item = new QTableWidgetItem(rows[static_cast<std::size_t>(p)][f]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table.setItem(f - 1, p + 1, item);
        }
    }
    // The figures' names on two or three lines, the numbers sharing the rest.
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    table.horizontalHeader()->resizeSection(0, table.fontMetrics().horizontalAdvance(QStringLiteral("Ciel réel : durée moyenne")) * 3 / 4);
    table.resizeRowsToContents();
}

QString PlanetCyclesExplanation() {
    return PlanetCyclesText::tr(
        "Chaque planète recule quand la Terre la dépasse (planètes plus lointaines) ou quand elle dépasse la Terre "
        "(Mercure et Vénus, plus proches du Soleil). Jupiter et Saturne, lentes, sont dépassées un peu moins d'une "
        "fois par an, tous les 13 mois et tous les 12 mois et demi : elles reculent alors pendant environ quatre mois, "
        "sur un petit arc. Vénus et Mars ont les périodes les plus proches de celle de la Terre : Vénus ne la double "
        "que tous les 19 mois, et la Terre ne double Mars que tous les 26 mois ; elles ne reculent pas plus souvent. "
        "Mercure, rapide, double la Terre plus de trois fois par an. Mars a ici sa vraie distance moyenne, 1,524 fois "
        "celle de la Terre : 72,7 jours de recul, au lieu des 74 de la fenêtre principale, où son orbite a 1,5 fois le "
        "rayon de celle de la Terre.");
}
