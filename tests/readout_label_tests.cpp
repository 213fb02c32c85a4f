// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The window's labels paint their own background: the pixels must be those
// of Qt's fill.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>

#include "LabelBackground.h"
#include "PixelFont.h"

namespace {

// A label that paints its own background looks as one Qt fills, and hides
// what lies below it as well: over a red square, in a window of another
// colour, enabled or not.
TEST(LabelBackground, PaintsWhatQtsFillPaints) {
    const auto drawn = [](bool own, bool enabled) {
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(212, 208, 200));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(80, 30);
        QWidget red(&window);
        red.setGeometry(5, 5, 30, 20);
        red.setStyleSheet(QStringLiteral("background: red"));
        QLabel label(QStringLiteral("Terre"), &window);
        label.setFont(PixelFont(11));
        label.setGeometry(10, 8, 50, 13);
        label.setAutoFillBackground(true);
        label.setEnabled(enabled);
        if (own) LabelBackground::Take({&label});
        EXPECT_EQ(label.autoFillBackground(), !own);
        return window.grab().toImage();
    };
    for (bool enabled : {true, false}) EXPECT_EQ(drawn(true, enabled), drawn(false, enabled)) << enabled;
}

}  // namespace
