// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// Starts the window as the program does, in whatever locale the environment
// gives, and prints the distance readout after the first tick (offset
// (50, -1), 76.89 million km) and the separator it used.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

#include "Unit1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TForm1 form;
    form.Timer1->stop();
    form.Timer1Timer();
    std::printf("separator [%s] readout [%s]\n", form.DecimalSeparator().c_str(),
                form.Label4->text().toUtf8().constData());
    return 0;
}
