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
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <functional>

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

class AreaReference : public WindowTest,
                      public ::testing::WithParamInterface<std::pair<const char*, std::function<void(TForm1&)>>> {};

TEST_P(AreaReference, GrabEqualsThePictureTakenBefore) {
    const auto& [name, script] = GetParam();
    script(*form);
    const QImage now = Pixels().convertToFormat(QImage::Format_RGB32);
    const QString file = QStringLiteral("%1.png").arg(QString::fromUtf8(name));
    if (const char* dir = std::getenv("ORVENDEL_WRITE_AREA_REFERENCE")) {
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
    ::testing::Values(std::make_pair("area_fresh", std::function<void(TForm1&)>([](TForm1&) {})),
                      std::make_pair("area_session", std::function<void(TForm1&)>(ScriptedSession))),
    [](const auto& row) { return std::string(row.param.first).substr(5); });

}  // namespace
