// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A glyph line draws the pixels drawText draws, or declines and draws none.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <set>
#include <string>

#include "FrameStatus.h"
#include "GlyphLine.h"
#include "PixelFont.h"
#include "readout.h"
#include "sky.h"

namespace {

struct Face {
    const char* name;
    QFont font;
};

// The window's faces, and faces that kern and join letters.
std::vector<Face> Faces() {
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPixelSize(15);
    QFont unhinted = PixelFont(12);
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    return {{"Window", PixelFont(11)}, {"WindowBold", PixelFont(11, true)}, {"Large", PixelFont(23)},
            {"Serif", serif}, {"Unhinted", unhinted}};
}

// Texts of the status bar and the readout over two cycles of the model,
// and texts that kern ("AV", "To", "11"), join ("fi"), or mix digits and
// signs alone, as the readout's digits are drawn.
std::vector<QString> Texts() {
    std::set<QString> texts;
    const auto cycle = static_cast<std::int64_t>(2 * orvendel::Cycle().period);
    for (std::int64_t day = 0; day < cycle; day += 7) {
        texts.insert(FrameStatus::dayText(day));
        texts.insert(FrameStatus::motionText(day));
        texts.insert(FrameStatus::nextEventText(day));
    }
    for (int dx = -260; dx <= 260; dx += 37)
        for (int dy = -260; dy <= 260; dy += 41) {
            const QString r = QString::fromStdString(orvendel::DistanceText({dx, dy}, ","));
            texts.insert(r);
            texts.insert(r.left(r.indexOf(u' ')));  // the digits alone
        }
    for (const char* t : {"AVATAR To Ta 11 1111,1", "fifl office", "Vitesse ×½", "(1, 2) [3; 4] 5 % 6 + 7 = 8", " lead",
                          "trail ", "Mode manuel", "Day 42", "next opposition in 17 days", "x", "é à ç ÿ ß Œ"})
        texts.insert(QString::fromUtf8(t));
    QString ascii;  // every printable ASCII character, each told apart without the Unicode tables
    for (char16_t c = 0x20; c < 0x7f; ++c) ascii += QChar(c);
    texts.insert(ascii);
    return {texts.begin(), texts.end()};
}

QImage Drawn(const QFont& font, const QSize& size, const QRect& rect, const QString& text, GlyphLine* line,
             bool* drawn = nullptr) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(20, 40, 60));
    if (line)
        *drawn = line->draw(p, rect, text);
    else
        p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

// Every text in every face and in rectangles of either parity of height,
// shifted, and too short for the text (drawText clips): the pixels of
// drawText, drawn from looked-up glyphs for all but the joined letters.
TEST(GlyphLine, DrawsWhatDrawTextDraws) {
    const struct {
        const char* name;
        QSize image;
        QRect rect;
    } boxes[] = {
        {"Readout", {240, 13}, {0, 0, 240, 13}},
        {"StatusField", {250, 17}, {2, 0, 246, 17}},
        {"Shifted", {260, 30}, {7, 5, 240, 20}},
        {"Clipped", {100, 12}, {3, 2, 40, 7}},
    };
    const std::vector<QString> texts = Texts();
    for (const Face& face : Faces()) {
        SCOPED_TRACE(face.name);
        for (const auto& box : boxes) {
            SCOPED_TRACE(box.name);
            GlyphLine line;
            std::string declined;
            for (const QString& text : texts) {
                bool drawn = false;
                const QImage looked = Drawn(face.font, box.image, box.rect, text, &line, &drawn);
                if (!drawn) {
                    declined += text.toStdString() + "|";
                    EXPECT_EQ(looked, Drawn(face.font, box.image, box.rect, QString(), nullptr)) << text.toStdString();
                    continue;
                }
                EXPECT_EQ(looked, Drawn(face.font, box.image, box.rect, text, nullptr)) << text.toStdString();
            }
            EXPECT_TRUE(declined.empty() || declined == "fifl office|") << declined;
        }
    }
}

// The advance of a text is QFontMetricsF's, the readout's digits included.
TEST(GlyphLine, MeasuresWhatTheMetricsMeasure) {
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    for (const Face& face : Faces()) {
        SCOPED_TRACE(face.name);
        GlyphLine line;
        const QFontMetricsF fm(face.font, &device);
        for (const QString& text : Texts()) {
            const qreal advance = line.advance(face.font, &device, text);
            if (advance >= 0) {
                EXPECT_EQ(advance, fm.horizontalAdvance(text)) << text.toStdString();
            }
        }
        EXPECT_EQ(line.advance(face.font, &device, QStringLiteral("123,4")), fm.horizontalAdvance(QStringLiteral("123,4")));
    }
}

// Texts it cannot place are declined: other scripts, combining marks,
// characters outside the face, controls, and a painter that scales.
TEST(GlyphLine, DeclinesWhatItCannotPlace) {
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"Hebrew", QString::fromUtf8("שלום")},
        {"Arabic digits", QString::fromUtf8("١٢٣")},
        {"Combining acute", QStringLiteral("e\u0301")},
        {"Emoji", QString::fromUtf8("🙂")},
        {"Tab", QStringLiteral("a\tb")},
        {"Soft hyphen", QStringLiteral("a\u00adb")},
        {"Empty", QString()},
    };
    QImage image(50, 20, QImage::Format_ARGB32_Premultiplied);
    GlyphLine line;
    for (const auto& c : cases) {
        QPainter p(&image);
        p.setFont(PixelFont(11));
        EXPECT_FALSE(line.draw(p, image.rect(), c.text)) << c.name;
    }
    QPainter p(&image);
    p.setFont(PixelFont(11));
    p.scale(2, 2);
    EXPECT_FALSE(line.draw(p, image.rect(), QStringLiteral("12"))) << "scaled";
}

}  // namespace
