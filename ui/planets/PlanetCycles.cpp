// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "PlanetCycles.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>

#include "Translations.h"
#include "planet_model.h"

namespace {

struct PlanetCyclesText {
    Q_DECLARE_TR_FUNCTIONS(PlanetCycles)
};

}  // namespace

QStringList PlanetCyclesHeader() {
    return {PlanetCyclesText::tr("Planète"), PlanetCyclesText::tr("Période synodique (jours)"),
            PlanetCyclesText::tr("Durée du recul (jours)"), PlanetCyclesText::tr("Recul (°)"),
            PlanetCyclesText::tr("Reculs par an")};
}

std::vector<QStringList> PlanetCyclesRows() {
    const QLocale l = UiLocale();
    const bool english = l.language() == QLocale::English;
    std::vector<QStringList> rows;
    for (const orvendel::NakedEyePlanet& p : orvendel::kNakedEyePlanets) {
        const orvendel::PlanetModel m(MeanPair(p));
        const double synodic = static_cast<double>(m.Cycle().period);
        const std::string_view name = english ? p.english : p.french;
        rows.push_back({QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), l.toString(synodic, 'f', 1),
                        l.toString(static_cast<double>(m.Cycle().retrogradeSpan()), 'f', 1), l.toString(m.RetrogradeArcDeg(), 'f', 1),
                        l.toString(365.25 / synodic, 'f', 2)});
    }
    return rows;
}

void FillPlanetCycles(QTableWidget& table) {
    const QStringList header = PlanetCyclesHeader();
    const auto rows = PlanetCyclesRows();
    table.setColumnCount(static_cast<int>(header.size()));
    table.setRowCount(static_cast<int>(rows.size()));
    table.setHorizontalHeaderLabels(header);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(header.size()); ++c) {
            auto* item = new QTableWidgetItem(rows[static_cast<std::size_t>(r)][c]);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            table.setItem(r, c, item);
        }
    table.horizontalHeader()->setDefaultAlignment(static_cast<Qt::Alignment>(Qt::AlignCenter | Qt::TextWordWrap));
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table.horizontalHeader()->setMinimumHeight(3 * table.fontMetrics().height() + 8);
}

QString PlanetCyclesExplanation() {
    return PlanetCyclesText::tr(
        "Chaque planète recule quand la Terre la dépasse (planètes plus lointaines) ou quand elle dépasse la Terre "
        "(Mercure et Vénus, plus proches du Soleil). Jupiter et Saturne, lentes, sont dépassées un peu plus d'une fois "
        "par an : elles reculent chaque année pendant environ quatre mois, sur un petit arc. Vénus et Mars, dont les "
        "périodes sont les plus proches de celle de la Terre, se laissent rattraper le plus lentement : elles ne "
        "reculent que tous les 19 ou 26 mois. Mercure, rapide, double la Terre plus de trois fois par an.");
}
