// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Any earlier pair of translators is removed first, so a repeated call leaves no stale one
// installed. It returns true only for English with a non-empty program translation loaded. Every
// other language installs only Qt's French texts and returns false.
bool InstallTranslations(const QLocale& locale) {
    static QTranslator ours;
    static QTranslator qt;
    QCoreApplication::removeTranslator(&ours);
    QCoreApplication::removeTranslator(&qt);
    if (locale.language() == QLocale::English) {
        if (ours.load(QStringLiteral(":/i18n/orvendel_en.qm"))) QCoreApplication::installTranslator(&ours);
        return !ours.isEmpty();
    }
    // Every other language keeps the program in French, Qt's dialogs too.
    if (qt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    return false;
}
