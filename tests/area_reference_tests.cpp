// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The described area, pixel for pixel, against pictures of it taken before
// the main window grew its menus and status bar: once fresh, and once after
// a scripted session that touches every part of it (the continuous trace,
// the axes box, a copy, manual mode, a step and the blink).
// ORVENDEL_WRITE_AREA_REFERENCE=DIR writes the pictures instead of comparing.
// These run in a process of their own, as a fresh program: what earlier
// windows left in the application (a press, a focus change) changes how
// the style draws the track bar's ticks.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <functional>

#include "MainActions.h"
#include "window_fixture.h"

namespace {

void ScriptedSession(TForm1& f) {
    f.CheckBox1->setChecked(true);
    f.CheckBox1Click();
    f.SpeedButton2Click();
    for (int day = 0; day < 850; ++day) f.Timer1Timer();
    f.BitBtn2Click();
    for (int day = 0; day < 40; ++day) f.Timer1Timer();
    f.BitBtn1Click();  // manual mode
    f.SpeedButton1Click();
    f.Timer2Timer();  // Mars white
}

// "Zone à la taille de la fenêtre" on, the window enlarged, then off
// again: the area as it was.
void ZoneOn(TForm1& f) {
    f.Actions().WindowSizedArea->trigger();
    f.resize(1500, 1100);
    QCoreApplication::processEvents();
}
// Nothing painted between the script and the grab: the style draws the
// track bar's ticks in another colour at its first paint after the group
// is enabled, and the pictures were taken at that first paint.
void ZoneOff(TForm1& f) { f.Actions().WindowSizedArea->trigger(); }

// A dark desktop's colours, as a dark theme gives the application.
QPalette DarkDesktop() {
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230);
    for (const auto& [role, colour] : {std::pair{QPalette::Window, window}, {QPalette::WindowText, text},
                                       {QPalette::Base, base}, {QPalette::AlternateBase, window}, {QPalette::Text, text},
                                       {QPalette::Button, QColor(55, 55, 58)}, {QPalette::ButtonText, text},
                                       {QPalette::Light, QColor(75, 75, 78)}, {QPalette::Mid, QColor(40, 40, 42)},
                                       {QPalette::Dark, QColor(25, 25, 27)}, {QPalette::Shadow, QColor(10, 10, 10)},
                                       {QPalette::Highlight, QColor(42, 130, 218)}, {QPalette::HighlightedText, Qt::black}})
        p.setColor(role, colour);
    return p;
}

struct Reference {
    const char* name;  // the picture's file, without ".png"
    std::function<void(TForm1&)> script;
    bool darkDesktop;  // the area keeps its light colours on a dark desktop
    const char* variant = "";  // the row's name after the picture's
};

void PrintTo(const Reference& r, std::ostream* os) { *os << r.name << (r.darkDesktop ? " on a dark desktop" : ""); }

class AreaReference : public WindowTest, public ::testing::WithParamInterface<Reference> {
protected:
    void SetUp() override {
        if (GetParam().darkDesktop) QApplication::setPalette(DarkDesktop());
        WindowTest::SetUp();
    }
    void TearDown() override {
        form.reset();
        if (GetParam().darkDesktop) QApplication::setPalette(QApplication::style()->standardPalette());
    }
};

TEST_P(AreaReference, GrabEqualsThePictureTakenBefore) {
    const auto& [name, script, dark, variant] = GetParam();
    if (dark) {
        // The frame follows the desktop: only the area keeps its colours.
        ASSERT_EQ(form->palette().color(QPalette::Window), DarkDesktop().color(QPalette::Window));
    }
    script(*form);
    const QImage now = Pixels().convertToFormat(QImage::Format_RGB32);
    const QString file = QStringLiteral("%1.png").arg(QString::fromUtf8(name));
    if (const char* dir = std::getenv("ORVENDEL_WRITE_AREA_REFERENCE"); dir && !dark) {
        ASSERT_TRUE(now.save(QDir(QString::fromLocal8Bit(dir)).filePath(file)));
        GTEST_SKIP() << "written";
    }
    const QImage before = QImage(QStringLiteral(ORVENDEL_TEST_DATA "/") + file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(before.isNull()) << "missing reference " << file.toStdString();
    ASSERT_EQ(now.size(), before.size());
    int differing = 0;
    QRect where;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (now.pixel(x, y) != before.pixel(x, y)) ++differing, where |= QRect(x, y, 1, 1);
    if (differing) now.save(QDir(QString::fromStdString(::testing::TempDir())).filePath(file));
    EXPECT_EQ(differing, 0) << "pixels differ from the picture taken before, within (" << where.x() << ", "
                            << where.y() << ", " << where.width() << " x " << where.height() << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Area, AreaReference,
    ::testing::Values(Reference{"area_fresh", [](TForm1&) {}, false}, Reference{"area_session", ScriptedSession, false},
                      Reference{"area_fresh", [](TForm1&) {}, true}, Reference{"area_session", ScriptedSession, true},
                      Reference{"area_fresh",
                                [](TForm1& f) {
                                    ZoneOn(f);
                                    ZoneOff(f);
                                    QCoreApplication::processEvents();
                                },
                                false, "_after_the_zone"},
                      // The session played while the zone is on.
                      Reference{"area_session",
                                [](TForm1& f) {
                                    ZoneOn(f);
                                    ScriptedSession(f);
                                    ZoneOff(f);
                                },
                                true, "_after_the_zone"}),
    [](const auto& row) {
        return std::string(row.param.name).substr(5) + (row.param.darkDesktop ? "_on_a_dark_desktop" : "") + row.param.variant;
    });

}  // namespace
