// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SpansTable.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <cmath>

#include "SkyClock.h"
#include "Translations.h"
#include "sky.h"

namespace {

using orvendel::real::Apparition;

struct SpansText {
    Q_DECLARE_TR_FUNCTIONS(Spans)
};

QString Day(double jdTt) { return DayText(RealLocalDate(jdTt), QStringLiteral("d MMM yyyy")); }

}  // namespace

QStringList SpansHeader() {
    return {SpansText::tr("Opposition"),
            SpansText::tr("Mars s'arrête et repart en arrière"),
            SpansText::tr("Mars s'arrête et repart en avant"),
            SpansText::tr("Durée réelle (jours)"),
            SpansText::tr("Modèle circulaire (jours)"),
            SpansText::tr("Recul en longitude (°)"),
            SpansText::tr("Distance à l'opposition (millions de km)")};
}

std::vector<QStringList> SpansRows(const std::vector<Apparition>& apparitions) {
    const QLocale l = UiLocale();
    const long model = std::lround(orvendel::Cycle().retrogradeSpan());
    std::vector<QStringList> rows;
    for (const Apparition& a : apparitions)
        rows.push_back({Day(a.opposition), Day(a.stationRetrograde), Day(a.stationDirect),
                        l.toString(static_cast<qlonglong>(std::lround(a.spanDays()))), l.toString(static_cast<qlonglong>(model)),
                        l.toString(a.loopDegrees, 'f', 1), l.toString(a.distanceAtOpposition, 'f', 1)});
    return rows;
}

void FillSpansTable(QTableWidget& table, const std::vector<Apparition>& apparitions) {
    const QStringList header = SpansHeader();
    const auto rows = SpansRows(apparitions);
    table.setColumnCount(static_cast<int>(header.size()));
    table.setRowCount(static_cast<int>(rows.size()));
    table.setHorizontalHeaderLabels(header);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(header.size()); ++c) {
            auto* item = new QTableWidgetItem(rows[static_cast<std::size_t>(r)][c]);
            item->setTextAlignment(c < 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            table.setItem(r, c, item);
        }
    // Long titles wrap, on up to three lines, rather than widen the columns.
    table.horizontalHeader()->setDefaultAlignment(static_cast<Qt::Alignment>(Qt::AlignCenter | Qt::TextWordWrap));
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table.horizontalHeader()->setMinimumHeight(3 * table.fontMetrics().height() + 8);
}

QString SpansHtml(const std::vector<Apparition>& apparitions) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
    for (const QString& h : SpansHeader()) html += QStringLiteral("<th>%1</th>").arg(h.toHtmlEscaped());
    html += QStringLiteral("</tr>\n");
    for (const QStringList& row : SpansRows(apparitions)) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < row.size(); ++c)
            html += QStringLiteral("<td%1>%2</td>").arg(c < 3 ? QString() : QStringLiteral(" align=\"right\""), row[c].toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString SpansExplanation() {
    return SpansText::tr(
        "Dans le modèle circulaire, chaque rétrogradation dure 74 jours. Les vraies orbites sont des ellipses : d'une "
        "opposition à l'autre, Mars est plus ou moins près du Soleil et de la Terre, et avance plus ou moins vite sur son "
        "orbite. Près de son périhélie (2018, 2035 : moins de 60 millions de km de la Terre), Mars avance vite : son propre "
        "mouvement vers l'avant reprend plus tôt le dessus sur le recul apparent dû au dépassement par la Terre, et la "
        "rétrogradation ne dure que 61 ou 62 jours. Près de son aphélie (2027 : plus de 100 millions de km), Mars avance "
        "lentement : le dépassement par la Terre l'emporte plus longtemps, jusqu'à 81 jours.");
}

QString SpansHelpHtml() {
    if (orvendel::real::Unavailable()) return {};
    static const QString html = SpansText::tr("<h3>Les rétrogradations réelles de 2016 à 2035</h3>\n") +
                                SpansHtml(orvendel::real::Apparitions(2016, 2035)) +
                                QStringLiteral("<p>%1</p>\n").arg(SpansExplanation().toHtmlEscaped());
    return html;
}
