# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Orvendel developers
# The X-server driver shared by the end-to-end tests and the start-up benchmark.
include_guard(GLOBAL)
find_package(X11 REQUIRED COMPONENTS Xtst)
add_library(orvendel_xsession STATIC ${CMAKE_CURRENT_LIST_DIR}/x_session.cpp ${CMAKE_CURRENT_LIST_DIR}/x_session.h)
target_include_directories(orvendel_xsession PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvendel_xsession PUBLIC Qt6::Gui PRIVATE X11::X11 X11::Xtst)
