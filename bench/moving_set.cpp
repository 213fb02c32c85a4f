// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// A second yardstick: the smallest Qt Widgets program that changes, at each
// 20 ms tick, what Orvendel's window changes while it animates with the
// trace on. Two 9 x 9 markers move a day along two orbits, a reading shows
// the new distance, and a cross goes into a picture of the geocentric side.
// It has nothing else: no menus, no status bar, none of the other controls.
//   moving_set           markers and reading are widgets, as in Orvendel
//   moving_set --drawn   one widget draws it all and repaints what changed
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr double kPi = 3.14159265358979323846;
const QRect kMarksArea(454, 4, 400, 400), kReadingArea(460, 560, 300, 16);

// Where a planet is on its orbit at an angle.
QPoint OnOrbit(QPoint centre, double radius, double angle) {
    return centre + QPoint(static_cast<int>(std::lround(radius * std::cos(angle))),
                           -static_cast<int>(std::lround(radius * std::sin(angle))));
}

// Where things are on a given day.
struct Day {
    QPoint earth, mars;
    explicit Day(int day)
        : earth(OnOrbit({198, 200}, 100, 2 * kPi * day / 365.25)), mars(OnOrbit({200, 200}, 150, 2 * kPi * day / 687.0)) {}
    QPoint mark() const { return QPoint(200, 200) + (mars - earth) / 2; }  // in the marks' picture
    QString reading() const {
        const QPoint d = mars - earth;
        return QStringLiteral("Distance terre-Mars =%1 millions de km").arg(std::hypot(d.x(), d.y()) * 0.75, 0, 'f', 0);
    }
};

void DrawOrbits(QPainter& p) {
    p.drawEllipse(100, 104, 205, 201);
    p.drawEllipse(54, 55, 301, 298);
}

// The crosses, kept in a picture; returns the rectangle drawn in it.
QRect Plot(QImage& marks, QPoint at) {
    QPainter p(&marks);
    p.setPen(Qt::red);
    p.drawLine(at.x() - 2, at.y(), at.x() + 2, at.y());
    p.drawLine(at.x(), at.y() - 2, at.x(), at.y() + 2);
    return QRect(at.x() - 2, at.y() - 2, 5, 5);
}

QImage EmptyMarks() {
    QImage marks(kMarksArea.size(), QImage::Format_ARGB32_Premultiplied);
    marks.fill(Qt::transparent);
    return marks;
}

// The window of widgets: the orbits as its own background, the markers and
// the reading as children, the marks in a child of their own.
class Orbits : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        DrawOrbits(p);
    }
};

class Marks : public QWidget {
public:
    explicit Marks(QWidget* parent) : QWidget(parent), image_(EmptyMarks()) { setGeometry(kMarksArea); }
    void plot(QPoint at) { update(Plot(image_, at)); }

protected:
    void paintEvent(QPaintEvent* e) override { QPainter(this).drawImage(e->rect(), image_, e->rect()); }

private:
    QImage image_;
};

QWidget* Marker(QWidget* parent, Qt::GlobalColor colour) {
    auto* w = new QWidget(parent);
    w->resize(9, 9);
    w->setAutoFillBackground(true);
    w->setPalette(QPalette(colour));
    return w;
}

// The same, drawn by one widget from what it keeps.
class Drawn : public QWidget {
public:
    Drawn() : marks_(EmptyMarks()) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void showDay(const Day& d) {
        QRegion dirty = QRegion(earth_) + QRegion(mars_) + kReadingArea;
        earth_.moveTo(d.earth);
        mars_.moveTo(d.mars);
        dirty += earth_;
        dirty += mars_;
        dirty += Plot(marks_, d.mark()).translated(kMarksArea.topLeft());
        reading_ = d.reading();
        update(dirty);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), palette().window());
        DrawOrbits(p);
        p.fillRect(earth_, Qt::blue);
        p.fillRect(mars_, Qt::red);
        if (e->rect().intersects(kMarksArea)) p.drawImage(kMarksArea.topLeft(), marks_);
        if (e->rect().intersects(kReadingArea)) p.drawText(kReadingArea, reading_);
    }

private:
    QImage marks_;
    QRect earth_{0, 0, 9, 9}, mars_{0, 0, 9, 9};
    QString reading_;
};

}  // namespace

int main(int argc, char** argv) {
    // Sent over the X connection, as Orvendel sends its repaints: through
    // shared memory, the reading's repaint would wait for the server at
    // every tick.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    const bool drawn = argc > 1 && std::strcmp(argv[1], "--drawn") == 0;
    std::unique_ptr<QWidget> window;
    std::function<void(const Day&)> show;
    if (drawn) {
        auto* one = new Drawn;
        window.reset(one);
        show = [one](const Day& d) { one->showDay(d); };
    } else {
        window = std::make_unique<Orbits>();
        QWidget* earth = Marker(window.get(), Qt::blue);
        QWidget* mars = Marker(window.get(), Qt::red);
        auto* marks = new Marks(window.get());
        auto* reading = new QLabel(window.get());
        reading->setGeometry(kReadingArea);  // sized once, wide enough for every reading
        show = [=](const Day& d) {
            earth->move(d.earth);
            mars->move(d.mars);
            marks->plot(d.mark());
            reading->setText(d.reading());
        };
    }
    window->setWindowTitle(drawn ? QStringLiteral("Moving set, drawn") : QStringLiteral("Moving set"));
    window->resize(908, 622);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int day = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { show(Day(++day)); });
    timer.start(20);
    window->show();
    return QApplication::exec();
}
