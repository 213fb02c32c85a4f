// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The program's face: the narrow sans-serif the layout is made for (the
// default sans-serif stands in where it is missing), at a size in pixels.
#pragma once

#include <QFont>

inline QFont PixelFont(int pixels, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}
