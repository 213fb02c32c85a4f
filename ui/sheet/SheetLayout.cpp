// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "SheetLayout.h"

#include "SheetBuilder.h"

// With no rows there is nothing to draw, so no pages at all; otherwise the two drawing pages come
// first, each filled through its own builder, then the table pages.
std::vector<SheetPage> LayOutWorksheet(const Worksheet& w) {
    std::vector<SheetPage> pages;
    if (w.rows.empty()) return pages;
    const QRectF content = QRectF(QPointF(), w.page).adjusted(kSheetMargin, kSheetMargin, -kSheetMargin, -kSheetMargin);
    for (auto page : {&sheet::PositionsPage, &sheet::FramePage}) {
        pages.emplace_back();
        sheet::PageBuilder b(pages.back(), content);
        page(b, w);
    }
    // The footers wait until here because TablePages may add any number of pages, and each footer
    // gives the total.
    sheet::TablePages(pages, w);
    // Each page says which sheet it is of, and where it stands in it, in the bottom margin.
    const QString which = w.kind == SheetKind::Pupil ? SheetText::tr("fiche élève") : SheetText::tr("corrigé");
    const QFont small = sheet::Font(8);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        sheet::PageBuilder b(pages[i], content);
        const QString foot = SheetText::tr("Orvendel, la rétrogradation de Mars : %1, page %2 sur %3")
                                 .arg(which)
                                 .arg(i + 1)
                                 .arg(pages.size());
        const QSizeF size = sheet::PageBuilder::SizeOf(foot, small);
        // Centred under the content and 4 mm below its bottom, so it sits in the bottom margin,
        // outside the builder's bounds.
        b.text(QRectF(QPointF(content.center().x() - size.width() / 2, content.bottom() + 4 * sheet::kMm), size), foot, small,
               sheet::kQuiet, Qt::AlignCenter);
    }
    return pages;
}
