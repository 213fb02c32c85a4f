# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Orvendel developers
# Cross-compiling for Windows x86-64 with Debian's mingw-w64 (the POSIX thread
# model, which C++'s std::thread needs). Used for Qt, the ephemeris libraries
# and the program alike; ORVENDEL_WINDOWS_PREFIXES lists the folders that
# hold what was built for Windows before (Qt, the Swiss Ephemeris, ERFA).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_AR ${triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the mingw-w64 sysroot and the folders
# built for Windows, never from the Linux system; programs (moc, uic, rcc,
# lrelease) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${triple} $ENV{ORVENDEL_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
