// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The yardstick for a 50 Hz animation's whole cost: the smallest Qt Widgets
// program whose 20 ms precise timer moves one 9 x 9 child a pixel a tick.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Moving"));
    window.resize(908, 622);
    auto* dot = new QWidget(&window);
    dot->setGeometry(100, 100, 9, 9);
    dot->setAutoFillBackground(true);
    dot->setPalette(QPalette(Qt::red));
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int x = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        x = (x + 1) % 700;
        dot->move(100 + x, 100);
    });
    timer.start(20);
    window.show();
    return QApplication::exec();
}
