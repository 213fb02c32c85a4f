// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The yardstick for start-up time and memory: the smallest Qt Widgets
// program that shows a window of Orvendel's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(908, 622);
    window.show();
    return QApplication::exec();
}
