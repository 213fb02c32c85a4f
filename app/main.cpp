// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Reads the command line, starts the application, creates the main window,
// places it on the screen, shows it, opens the session the command line
// names, and runs the event loop until the window is closed.
#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "SessionCommands.h"
#include "Unit1.h"
#include "Translations.h"
#include "command_line.h"
#include "platform.h"

namespace {

// While the display is being opened, Qt's messages wait here: when it cannot
// be opened Qt ends the process with a fatal message, and the user gets
// Qt's own diagnostic (which module, what failed, the modules there are)
// and then one French line, instead of Qt's advice to reinstall.
struct HeldMessage {
    QtMsgType type;
    QString message;
    QString line;  // as Qt would print it, its category first ("qt.qpa.plugin: ...")
};
const std::string* g_displayFailure = nullptr;
std::vector<HeldMessage>* g_held = nullptr;

void HoldWhileOpeningDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        for (const HeldMessage& held : *g_held) std::fprintf(stderr, "%s\n", held.line.toLocal8Bit().constData());
        const qsizetype available = message.indexOf(QLatin1String("Available platform plugins"));
        if (available >= 0) std::fprintf(stderr, "%s\n", message.mid(available).trimmed().toLocal8Bit().constData());
        std::fputs(g_displayFailure->c_str(), stderr);
        std::_Exit(1);
    }
    g_held->push_back({type, message, qFormatLogMessage(type, context, message)});
}

// To the console that started the program where the system has one apart
// (Windows), else to the stream as it is.
bool Print(std::string_view text, FILE* to) {
    if (WriteToConsole(std::string(text), to)) return true;
    return std::fwrite(text.data(), 1, text.size(), to) == text.size();
}

// Prints a command line's answer, made as it goes. An output that takes no
// more (a full disk, /dev/full, a closed pipe's end) stops it: one line on
// standard error then, and the exit code 1.
int Answer(const CommandLine& command) {
    bool written = Print(command.out, stdout);
    if (written && command.more) command.more([&](std::string_view piece) { return written = Print(piece, stdout); });
    written = written && std::fflush(stdout) == 0;
    if (!written) {
        Print(OutputFailureLine(qt_error_string(errno)), stderr);
        return 1;
    }
    Print(command.err, stderr);
    return command.exitCode;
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
        if (!command.openWindow) {
            AttachToParentConsole();
            return Answer(command);
        }
        displayFailure = DisplayFailureLine(arguments);
    }

    // Small repaints at 50 a second cost less sent over the X connection than
    // through shared memory, which makes the program wait for the server at
    // every repaint: measured by bench/process_bench, 1.0 context switch a
    // tick instead of 3.4, and a fifth less CPU for the program and the
    // server together.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");

    std::vector<HeldMessage> held;
    g_displayFailure = &displayFailure;
    g_held = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldWhileOpeningDisplay);
    PrepareDisplay();
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    AddFontsBesideProgram();
    for (const HeldMessage& m : held) qt_message_output(m.type, QMessageLogContext(), m.message);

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
