// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The readout draws its unit from a picture and its digits alone: the
// pixels must be a label's, reading for reading. The other labels paint
// their own background: the pixels must be those of Qt's fill.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>
#include <set>
#include <string>

#include "LabelBackground.h"
#include "PixelFont.h"
#include "ReadoutLabel.h"
#include "readout.h"

namespace {

// A readout and a plain label side by side, at the window's face.
struct Pair {
    QWidget parent;
    ReadoutLabel readout{&parent};
    QLabel label{&parent};
    explicit Pair(const QString& unit) {
        parent.setFont(PixelFont(11));
        for (QLabel* l : {static_cast<QLabel*>(&readout), &label}) {
            l->setAutoFillBackground(true);
            l->setFixedSize(150, 13);
        }
        readout.setReadingForm(QStringLiteral(","), unit);
        parent.show();
    }
    bool Same(const QString& text) {
        readout.setText(text);
        label.setText(text);
        return readout.grab().toImage() == label.grab().toImage();
    }
};

// Every reading the model gives for offsets of up to 260 px, with either
// separator and in French and English (the window's own units).
TEST(ReadoutLabel, PaintsEveryReadingAsALabelDoes) {
    const struct {
        const char* name;
        const char* separator;
        const char* unit;
    } cases[] = {
        {"FrenchComma", ",", " millions de km"},
        {"FrenchPoint", ".", " millions de km"},
        {"EnglishPoint", ".", " million km"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> readings;
        for (int dx = -260; dx <= 260; dx += 3)
            for (int dy = -260; dy <= 260; dy += 13) readings.insert(orvendel::DistanceText({dx, dy}, c.separator));
        Pair pair(QString::fromUtf8(c.unit));
        int inPieces = 0;
        for (const std::string& r : readings) {
            QString text = QString::fromStdString(r);
            text.replace(QStringLiteral(" millions de km"), QString::fromUtf8(c.unit));
            ASSERT_TRUE(pair.Same(text)) << r;
            inPieces += pair.readout.paintedInPieces();
        }
        EXPECT_EQ(inPieces, static_cast<int>(readings.size()));  // the quick way every time
    }
}

// Texts that are not a reading, and a label that is not in its usual
// state, are left to the label.
TEST(ReadoutLabel, LeavesOtherTextsToTheLabel) {
    Pair pair(QStringLiteral(" millions de km"));
    for (const char* text : {"Label4", " millions de km", "NAN millions de km", "1,538E+9 millions de km"}) {
        EXPECT_TRUE(pair.Same(QString::fromUtf8(text))) << text;
        EXPECT_EQ(pair.readout.paintedInPieces(), std::string(text).back() == 'm' && std::string(text)[0] == '1') << text;
    }
    pair.readout.setEnabled(false);
    pair.label.setEnabled(false);
    EXPECT_TRUE(pair.Same(QStringLiteral("76,88 millions de km")));
    EXPECT_FALSE(pair.readout.paintedInPieces());
}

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
