// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The Windows program's own ways (platform.h): a windowed program that
// answers on the console it was started from, with its data files in
// folders beside it.
#include "platform.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <vector>

#include "ephemeris.h"

namespace {

// Whether the standard handle leads nowhere: a windowed program started
// from a console gets none, one whose output was sent to a file gets that.
bool Unconnected(DWORD which) {
    const HANDLE h = GetStdHandle(which);
    return h == nullptr || h == INVALID_HANDLE_VALUE || GetFileType(h) == FILE_TYPE_UNKNOWN;
}

// A folder beside the program, as a path the C library's fopen can open
// whatever the letters of the folders above it: its short form, all ASCII
// on the file systems that keep one (always on a USB key's FAT).
std::string BesideProgram(const QString& name) {
    const QString path = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    const std::wstring wide = path.toStdWString();
    const DWORD size = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (size > 0) {
        std::vector<wchar_t> shortPath(size);
        if (GetShortPathNameW(wide.c_str(), shortPath.data(), size) > 0)
            return QString::fromWCharArray(shortPath.data()).toLocal8Bit().toStdString();
    }
    return path.toLocal8Bit().toStdString();
}

}  // namespace

void AttachToParentConsole() {
    const bool out = Unconnected(STD_OUTPUT_HANDLE);
    const bool err = Unconnected(STD_ERROR_HANDLE);
    if ((out || err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (out) std::freopen("CONOUT$", "w", stdout);
        if (err) std::freopen("CONOUT$", "w", stderr);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool WriteToConsole(const std::string& text, std::FILE* to) {
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(to)));
    DWORD mode = 0;
    if (h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode)) return false;
    const std::wstring wide = QString::fromStdString(text).toStdWString();
    DWORD written = 0;
    WriteConsoleW(h, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return true;
}

void PrepareDisplay() {
    // Qt's own FreeType draws the text, as on Linux, rather than the
    // system's engine; and the controls are Qt's own Fusion, as on a Linux
    // desktop without a theme of its own: the area is then the Linux
    // program's, pixel for pixel but where the text's smoothing differs.
    // Either can still be chosen otherwise through Qt's variables.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    if (!qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE")) qputenv("QT_STYLE_OVERRIDE", "Fusion");
}

void UseFilesBesideProgram() { orvendel::real::SetEphemerisDirectory(BesideProgram(QStringLiteral("ephe"))); }

void AddFontsBesideProgram() {
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
    // Hinted as Debian's fonts are (fontconfig's "slight" hinting, the
    // vertical alone), where Qt's FreeType would hint them fully: every
    // font the windows use inherits it.
    // The system's fonts for menus, lists and dialogs, unless Qt's FreeType
    // cannot read their files (Wine keeps its own outside the Windows
    // folder): then the sans-serif beside the program, at the same size.
    const auto drawable = [](QFont font) {
        font.setHintingPreference(QFont::PreferVerticalHinting);
        if (QFontInfo(font).family() != font.family()) font.setFamily(QStringLiteral("Liberation Sans"));
        return font;
    };
    for (const char* kind : {"QMenu", "QMenuBar", "QStatusBar", "QAbstractItemView", "QHeaderView", "QTipLabel",
                             "QMessageBoxLabel", "QComboMenuItem"})
        QApplication::setFont(drawable(QApplication::font(kind)), kind);
    QApplication::setFont(drawable(QApplication::font()));
}
