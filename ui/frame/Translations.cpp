// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Set only by InstallTranslations and read by UiLocale, so dates follow the language actually
// installed.
bool g_english = false;
}  // namespace

QLocale UiLocale() {
    return g_english ? QLocale(QLocale::English, QLocale::UnitedKingdom) : QLocale(QLocale::French, QLocale::France);
}

bool InstallTranslations(const QLocale& locale) {
    // Reset first, so a failed English load leaves French dates.
    g_english = false;
    static QTranslator ours;
    static QTranslator qt;
    // Both are removed first, so a second call replaces the earlier language instead of stacking
    // translators.
    QCoreApplication::removeTranslator(&ours);
    QCoreApplication::removeTranslator(&qt);
    if (locale.language() == QLocale::English) {
        if (ours.load(QStringLiteral(":/i18n/orvendel_en.qm"))) QCoreApplication::installTranslator(&ours);
        // English counts only when the catalogue loaded and holds translations; otherwise the
        // program stays in French.
        g_english = !ours.isEmpty();
        return g_english;
    }
    // Every other language keeps the program in French, Qt's dialogs too.
    if (qt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    return false;
}
