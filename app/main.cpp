// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Reads the command line, starts the application, creates the main window,
// places it on the screen, shows it and runs the event loop until the window
// is closed.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Unit1.h"
#include "command_line.h"

namespace {

// While the display is being opened, Qt's messages wait here: when it cannot
// be opened Qt ends the process with a fatal message, and the user gets one
// French line instead of Qt's advice to reinstall.
QStringList* g_arguments = nullptr;
std::vector<std::pair<QtMsgType, QString>>* g_held = nullptr;

void HoldWhileOpeningDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(DisplayFailureLine(*g_arguments).c_str(), stderr);
        std::_Exit(1);
    }
    g_held->emplace_back(type, message);
}

void Print(const std::string& text, FILE* to) {
    std::fputs(text.c_str(), to);
    std::fflush(to);
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine command = ParseCommandLine(arguments);
    if (!command.openWindow) {
        Print(command.out, stdout);
        Print(command.err, stderr);
        return command.exitCode;
    }

    std::vector<std::pair<QtMsgType, QString>> held;
    g_arguments = &arguments;
    g_held = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldWhileOpeningDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto& [type, message] : held) qt_message_output(type, QMessageLogContext(), message);

    // Qt's own dialogs (files, printing, messages) in French where the user's
    // language is French, as the rest of the program.
    QTranslator qtFrench;
    if (QLocale().language() == QLocale::French &&
        qtFrench.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtFrench);

    // Lets the desktop match the window to its entry and icon: the window's
    // class (WM_CLASS) is the application's name, as the entry's
    // StartupWMClass says, whatever the executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("orvendel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvendel.Orvendel"));
    QApplication::setWindowIcon(TForm1::ProgramIcon());
    TForm1 Form1;
    if (const QScreen* screen = Form1.screen()) Form1.PlaceOnScreen(screen->availableGeometry());
    Form1.show();
    return QApplication::exec();
}
