// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The pages of a worksheet, laid out at the paper's own size, each one job:
// 1. the positions T1..Tn and M1..Mn round the Sun, with the axes and a
//    scale bar, Mars' orbit at least 8 cm across;
// 2. the geocentric frame at the same scale, Earth at its centre and its
//    axes parallel to page 1's, to be traced or laid over page 1;
// 3. the table to fill and the questions.
// The answer key has the same, filled in: Mars' path joined on the frame
// with the Sun's, the retrograde stretch and the opposition; the table's
// values with the factor each uses; the reference figures; then a page with
// the longitude plot and the answers.
#pragma once

#include <vector>

#include "SheetPage.h"
#include "Worksheet.h"

std::vector<SheetPage> LayOutWorksheet(const Worksheet& w);

namespace sheet {
class PageBuilder;
// Each fills the page of b, from its header down.
void PositionsPage(PageBuilder& b, const Worksheet& w);
void FramePage(PageBuilder& b, const Worksheet& w);
// The table and what follows it; more pages when they do not fit.
void TablePages(std::vector<SheetPage>& pages, const Worksheet& w);
}  // namespace sheet
