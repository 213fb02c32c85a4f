// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What the command line asks for: the window (the usual case), or a text to
// print and an exit code, for --help, --version and mistakes. Nothing here
// needs a display, so these answers work in a shell with no graphical session.
#pragma once

#include <QStringList>
#include <string>

struct CommandLine {
    bool openWindow = true;
    int exitCode = 0;
    std::string out;  // UTF-8, for standard output
    std::string err;  // UTF-8, one line, for standard error
    QString session;  // a session file to open in the window, as given
};

// arguments: the program's own, the program name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// The French line that says a display could not be opened, naming it and
// the platform module asked for, if any: it follows Qt's own message.
std::string DisplayFailureLine(const QStringList& arguments);
