// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// What the program does on Windows that it need not do elsewhere: there it
// is a folder of its own, on a USB key or installed, with its data files
// beside it (the ephemeris in ephe\, the fonts in fonts\, Qt's translations
// in translations\), and a windowed program whose command-line answers
// must still reach the console that started it (windows/platform.cpp).
// Elsewhere each of these does nothing.
#pragma once

#include <cstdio>
#include <string>

#ifdef _WIN32
// Writes the command line's answers to the console the program was started
// from, unless they were sent to a file or a pipe; either way as the same
// bytes as on any other system (no carriage returns added).
void AttachToParentConsole();
// Writes UTF-8 text to a console as its own characters, whatever the
// console's code page; false when to is not a console.
bool WriteToConsole(const std::string& text, std::FILE* to);
// Before the application exists: the same font engine and controls as on
// Linux, so that pictures match the Linux program's.
void PrepareDisplay();
// Once a core application exists: the ephemeris files beside the program.
void UseFilesBesideProgram();
// Once the application exists: the fonts beside the program, hinted as on
// Linux.
void AddFontsBesideProgram();
#else
inline void AttachToParentConsole() {}
inline bool WriteToConsole(const std::string&, std::FILE*) { return false; }
inline void PrepareDisplay() {}
inline void UseFilesBesideProgram() {}
inline void AddFontsBesideProgram() {}
#endif
