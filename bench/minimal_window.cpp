// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The yardsticks for start-up time and memory: the smallest Qt Widgets
// program that shows a window of Orvendel's size, and with --text the same
// with one line of Orvendel's text in Orvendel's face, which is the first
// text a program shows that loads the system's fonts.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    const bool text = argc > 1 && QByteArray(argv[1]) == "--text";
    window.setWindowTitle(text ? QStringLiteral("Minimal text") : QStringLiteral("Minimal"));
    window.resize(908, 622);
    if (text) {
        auto* line = new QLabel(QStringLiteral("Distance terre-Mars ="), &window);
        QFont face(QStringLiteral("Liberation Sans"));
        face.setPixelSize(11);
        line->setFont(face);
        line->move(10, 10);
    }
    window.show();
    return QApplication::exec();
}
