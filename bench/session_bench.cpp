// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The heaviest small session files on the offscreen window: the time each
// takes to open (or to be refused), then a "Point suivant" and its point,
// each a line; a file that opens must answer within 2 s on a school PC.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>

#include "SessionCommands.h"
#include "Unit1.h"
#include "heavy_sessions.h"

namespace {

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Wall and CPU milliseconds of what, the window's repaints included.
struct Times {
    double wall, cpu;
};
template <class F>
Times Timed(F what) {
    QElapsedTimer wall;
    wall.start();
    const double cpu = CpuMs();
    what();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return {static_cast<double>(wall.nsecsElapsed()) / 1e6, CpuMs() - cpu};
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    std::printf("%-28s %9s %22s %26s\n", "file", "bytes", "open (wall / CPU ms)", "next point (wall / CPU ms)");
    for (const heavy::File& f : heavy::Files()) {
        TForm1 form;
        form.Timer1->blockSignals(true);
        form.Timer2->blockSignals(true);
        form.show();
        QCoreApplication::processEvents();
        form.BitBtn1Click();
        const QString path = dir.filePath(QString::fromStdString(f.name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(f.bytes) != f.bytes.size()) return 1;
        file.close();
        bool opened = false;
        const Times open = Timed([&] { opened = form.Sessions().open(path); });
        delete form.findChild<QMessageBox*>("SessionError");
        const Times next = Timed([&] {
            form.SpeedButton1Click();
            form.Shape2MouseDown();
        });
        std::printf("%-28s %9lld %10.0f / %-8.0f%s %10.0f / %-8.0f\n", f.name.c_str(), static_cast<long long>(f.bytes.size()),
                    open.wall, open.cpu, opened ? "  " : " *", next.wall, next.cpu);
    }
    std::printf("* refused, with its reason\n");
    return 0;
}
