// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Reads the command line, starts the application, creates the main window,
// places it on the screen, shows it, opens the session the command line
// names, and runs the event loop until the window is closed.
#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "SessionCommands.h"
#include "Unit1.h"
#include "Translations.h"
#include "command_line.h"
#include "platform.h"

namespace {

// While the display is being opened, Qt's messages wait here: when it cannot
// be opened Qt ends the process with a fatal message, and the user gets one
// French line instead of Qt's advice to reinstall.
const std::string* g_displayFailure = nullptr;
std::vector<std::pair<QtMsgType, QString>>* g_held = nullptr;

void HoldWhileOpeningDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(g_displayFailure->c_str(), stderr);
        std::_Exit(1);
    }
    g_held->emplace_back(type, message);
}

void Print(const std::string& text, FILE* to) {
    if (WriteToConsole(text, to)) return;
    std::fputs(text.c_str(), to);
    std::fflush(to);
}

}  // namespace

int main(int argc, char* argv[]) {
    // The command line's answers need no display: read them in a core
    // application, in the user's language.
    CommandLine command;
    std::string displayFailure;
    {
        QCoreApplication core(argc, argv);
        // As the system gave them: on Windows from its own UTF-16 command
        // line, so that a lesson's name in any script reaches the program.
        const QStringList arguments = QCoreApplication::arguments();
        UseFilesBesideProgram();
        InstallTranslations(QLocale());
        command = ParseCommandLine(arguments);
        displayFailure = DisplayFailureLine(arguments);
    }
    if (!command.openWindow) {
        AttachToParentConsole();
        Print(command.out, stdout);
        Print(command.err, stderr);
        return command.exitCode;
    }

    // Small repaints at 50 a second cost less sent over the X connection than
    // through shared memory, which makes the program wait for the server at
    // every repaint: measured by bench/process_bench, 1.0 context switch a
    // tick instead of 3.4, and a fifth less CPU for the program and the
    // server together.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");

    std::vector<std::pair<QtMsgType, QString>> held;
    g_displayFailure = &displayFailure;
    g_held = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldWhileOpeningDisplay);
    PrepareDisplay();
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    AddFontsBesideProgram();
    for (const auto& [type, message] : held) qt_message_output(type, QMessageLogContext(), message);

    InstallTranslations(QLocale());

    // Lets the desktop match the window to its entry and icon: the window's
    // class (WM_CLASS) is the application's name, as the entry's
    // StartupWMClass says, whatever the executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("orvendel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvendel.Orvendel"));
    QApplication::setWindowIcon(TForm1::ProgramIcon());
    TForm1 Form1;
    if (const QScreen* screen = Form1.screen()) Form1.PlaceOnScreen(screen->availableGeometry());
    Form1.show();
    // A session named on the command line (a double click on its file): a
    // file that is not one is said in the window's message, over a fresh
    // lesson, as the same file opened from the menu would be.
    if (!command.session.isEmpty()) Form1.Sessions().open(command.session);
    return QApplication::exec();
}
