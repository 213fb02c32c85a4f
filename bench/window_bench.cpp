// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The animation on the offscreen window: the CPU cost of a tick with the
// continuous trace on, the repaint it causes included, split by step; and
// the pace of the real event loop over 10 s of animation.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "MainActions.h"
#include "RealSkyWindow.h"
#include "ephemeris.h"
#include "real_period.h"
#include "TShape.h"
#include "TraceLayer.h"
#include "AreaCanvas.h"
#include "Unit1.h"
#include "readout.h"

namespace {

double CpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

constexpr int kTicks = 2000;
constexpr double kTickPeriodNs = 20e6;

struct Steps {
    double model = 0, moves = 0, mark = 0, label = 0, repaint = 0;
    double Sum() const { return model + moves + mark + label + repaint; }
};

// The tick's steps one by one, as Timer1Timer makes them, each timed.
Steps TimeSteps(TForm1& form) {
    Steps s;
    orvendel::OrbitModel model = form.OrbitModel();
    for (int i = 0; i < kTicks; ++i) {
        double t = CpuNs();
        model.AdvanceDays(1);
        const auto e = model.EarthMarker();
        const auto m = model.MarsMarker();
        const std::string text = orvendel::DistanceText({m.Left - e.Left, m.Top - e.Top}, ".");
        double u = CpuNs();
        s.model += u - t;
        form.Shape1->move(e.Left, e.Top);
        form.Shape2->move(m.Left, m.Top);
        t = CpuNs();
        s.moves += t - u;
        static_cast<AreaCanvas*>(form.ClientArea())->plotCross(m.Left - e.Left, m.Top - e.Top);
        u = CpuNs();
        s.mark += u - t;
        form.Label4->setText(QString::fromStdString(text));
        form.Label4->adjustSize();
        t = CpuNs();
        s.label += t - u;
        QCoreApplication::processEvents();  // the posted repaint of the window
        s.repaint += CpuNs() - t;
    }
    return s;
}

double TimeWholeTicks(TForm1& form) {
    const double t = CpuNs();
    for (int i = 0; i < kTicks; ++i) {
        form.Timer1Timer();
        QCoreApplication::processEvents();  // the posted repaint of the window
    }
    return (CpuNs() - t) / kTicks;
}

// CPU share of one core that a bare 20 ms precise timer with an empty
// handler costs in this event loop: the floor under any 50 Hz animation.
double BareTimerCpuPercent() {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [] {});
    QElapsedTimer clock;
    clock.start();
    const double cpu0 = CpuNs();
    timer.start();
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (CpuNs() - cpu0) / static_cast<double>(clock.nsecsElapsed());
}

void Pace(TForm1& form, const char* what) {
    std::vector<qint64> stamps;
    QElapsedTimer clock;
    clock.start();
    const QMetaObject::Connection stamp =
        QObject::connect(form.Timer1, &QTimer::timeout, [&] { stamps.push_back(clock.nsecsElapsed()); });
    const double cpu0 = CpuNs();
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    const double cpu = (CpuNs() - cpu0) / 1e9;
    QObject::disconnect(stamp);
    int late = 0;
    double worst = 0;
    for (std::size_t i = 1; i < stamps.size(); ++i) {
        const double gap = static_cast<double>(stamps[i] - stamps[i - 1]) / 1e6;
        worst = std::max(worst, gap);
        late += gap > 25.0;  // a quarter of a period late or more
    }
    const double daysPerSecond = static_cast<double>(stamps.size()) / seconds;
    std::printf("pace, %s: %zu ticks in %.2f s = %.2f days/s (target 49.5 to 50.5) %s\n", what, stamps.size(), seconds,
                daysPerSecond, daysPerSecond >= 49.5 && daysPerSecond <= 50.5 ? "ok" : "MISSED");
    std::printf("pace, %s: %d ticks more than 5 ms late, longest gap %.1f ms; CPU while animating %.2f %% of one core\n",
                what, late, worst, 100.0 * cpu / seconds);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    TForm1 form;
    form.Timer1->blockSignals(true);
    form.show();
    QCoreApplication::processEvents();
    form.CheckBox1->click();

    if (argc > 1 && std::string(argv[1]) == "--pace-only") {  // for a profiler
        form.Timer1->blockSignals(false);
        Pace(form, "views off");
        return 0;
    }
    TimeWholeTicks(form);  // warm up: fonts, caches, every page of the images
    const double whole = TimeWholeTicks(form);
    const Steps s = TimeSteps(form);
    const double n = kTicks;
    std::printf("tick: %.1f us CPU per tick with the trace on, %.3f %% of the 20 ms period (target <= 1 %%) %s\n",
                whole / 1e3, 100.0 * whole / kTickPeriodNs, whole <= 0.01 * kTickPeriodNs ? "ok" : "MISSED");
    std::printf("tick steps, us: model %.2f | marker moves %.2f | mark %.2f | label %.2f | repaint %.2f "
                "(sum %.1f)\n",
                s.model / n / 1e3, s.moves / n / 1e3, s.mark / n / 1e3, s.label / n / 1e3, s.repaint / n / 1e3,
                s.Sum() / n / 1e3);
    // The same with the line of sight on and the longitude plot's window open.
    form.Actions().LineOfSight->trigger();
    form.Actions().LongitudePlot->trigger();
    TimeWholeTicks(form);
    const double withViews = TimeWholeTicks(form);
    std::printf("tick with the line of sight and the longitude plot: %.1f us, against %.1f us with them off (x %.2f)\n",
                withViews / 1e3, whole / 1e3, withViews / whole);
    form.Actions().LineOfSight->trigger();
    form.Actions().LongitudePlot->trigger();
    // The real sky: a two-year period computed, and the cursor moved a day
    // at a time with each move painted.
    {
        using orvendel::real::Planet;
        QElapsedTimer clock;
        // Each planet's, a sample a day from 1 January 2025.
        const double from = orvendel::real::TtFromUtc({2025, 1, 1, 0, 0, 0}).jd;
        for (const auto& [planet, name] : {std::pair{Planet::Mercury, "Mercury"}, std::pair{Planet::Venus, "Venus"},
                                           std::pair{Planet::Mars, "Mars"}, std::pair{Planet::Jupiter, "Jupiter"},
                                           std::pair{Planet::Saturn, "Saturn"}}) {
            std::vector<double> days;
            for (int d = 0; d < 730; ++d) days.push_back(from + d);
            clock.start();
            const auto period = orvendel::real::ComputePeriod(days, planet);
            const double computeMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            std::printf("real sky: %s's two-year period (%zu days, %zu events) computed in %.1f ms (target well under 1,000 ms) %s\n",
                        name, period.days.size(), period.events.size(), computeMs, computeMs < 500 ? "ok" : "MISSED");
        }
        form.Actions().RealSky->trigger();
        RealSkyWindow* sky = form.RealSky();
        QCoreApplication::processEvents();
        clock.restart();
        constexpr int kMoves = 100;
        for (int d = 0; d < kMoves; ++d) {
            sky->setCursor(d);
            sky->repaint();
        }
        const double moveMs = static_cast<double>(clock.nsecsElapsed()) / 1e6 / kMoves;
        std::printf("real sky: moving the cursor a day and painting the window takes %.1f ms (target under 50 ms) %s\n",
                    moveMs, moveMs < 50 ? "ok" : "MISSED");
        form.Actions().RealSky->trigger();
    }
    std::printf("event loop: a bare 20 ms timer alone costs %.2f %% of one core here\n", BareTimerCpuPercent());
    form.Timer1->blockSignals(false);
    Pace(form, "views off");
    form.Actions().LineOfSight->trigger();
    form.Actions().LongitudePlot->trigger();
    Pace(form, "line of sight and plot on");
    return 0;
}
