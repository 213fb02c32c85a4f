// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The program's language: French, its source language, unless the user's
// language is English, for which it has a complete translation. Qt's own
// texts (the file, print and message dialogs) follow.
#pragma once

class QLocale;

// Installs the translations for locale in the running application; the
// translators live until the program ends. Returns whether English was
// installed.
bool InstallTranslations(const QLocale& locale);

// The locale of the program's language, for its dates and month names:
// French unless English was installed (a C or German desktop still reads
// "16 janvier 2025").
QLocale UiLocale();
