// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What the command line asks for: the window (the usual case), or a text to
// print and an exit code, for --help, --version and mistakes. Nothing here
// needs a display, so these answers work in a shell with no graphical session.
#pragma once

#include <QStringList>
#include <functional>
#include <string>
#include <string_view>

// Takes a piece of the output; false once the output takes no more.
using OutputPiece = std::function<bool(std::string_view)>;

struct CommandLine {
    bool openWindow = true;
    int exitCode = 0;
    std::string out;  // UTF-8, for standard output
    // Then more for standard output, made piece by piece as it is printed,
    // so that a long list never waits whole in memory; none if empty.
    std::function<void(const OutputPiece&)> more;
    std::string err;  // UTF-8, one line, for standard error
    QString session;  // a session file to open in the window, as given
};

// arguments: the program's own, the program name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// The French line that says a display could not be opened, naming it and
// the platform module asked for, if any: it follows Qt's own message.
std::string DisplayFailureLine(const QStringList& arguments);
// The one line that says the output could not be written, and why.
std::string OutputFailureLine(const QString& reason);
