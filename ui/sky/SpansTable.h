// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The retrograde spans of real oppositions side by side, with the circular
// model's: the table of the real sky's window and of the help, and the
// paragraph that says why they differ.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "real_period.h"

class QTableWidget;

// The table's column titles and, a row each, its cells as shown.
QStringList SpansHeader();
std::vector<QStringList> SpansRows(const std::vector<orvendel::real::Apparition>& apparitions);
void FillSpansTable(QTableWidget& table, const std::vector<orvendel::real::Apparition>& apparitions);
// The same as an HTML table, for the help.
QString SpansHtml(const std::vector<orvendel::real::Apparition>& apparitions);
QString SpansExplanation();
// The help's section: a title, the table of 2016-2035 and the explanation;
// computed once (a tenth of a second), then kept.
QString SpansHelpHtml();
