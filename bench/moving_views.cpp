// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The yardstick of the views: the least Qt Widgets program that changes, at
// each 20 ms tick, what Orvendel changes with the continuous trace, the
// line of sight and the plot window on. In one window, the moving set
// drawn by one widget (two markers, a reading, a mark), and in each of its
// two views the line of sight: from Earth to just past Mars with an
// arrowhead, a dashed line on to the star it is seen against, that star
// ringed on a band of stars. In a second window, one widget keeps the
// curve of Mars' direction against days and draws its new piece ten times
// a second, with a cursor on the day. Each window is one opaque widget;
// what stays (the orbits, the bands of stars, the marks, the curve) is
// kept in one picture a window, and only what changes is repainted.
#include <QApplication>
#include <QImage>
#include <QLineF>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
const QPointF kSun(204.5, 204.5), kGeoOrigin(640, 268);
const QRect kReadingArea(460, 560, 300, 16);
const QColor kSight(0, 140, 70);

struct Day {
    QPointF earth, mars;
    explicit Day(int day)
        : earth(kSun + 100 * QPointF(std::cos(2 * kPi * day / 365.25), -std::sin(2 * kPi * day / 365.25))),
          mars(kSun + 150 * QPointF(std::cos(2 * kPi * day / 687.0), -std::sin(2 * kPi * day / 687.0))) {}
    QPointF offset() const { return mars - earth; }
    double direction() const { return std::atan2(offset().y(), offset().x()); }
};

QPointF Along(QPointF from, double length, double angle) { return from + length * QPointF(std::cos(angle), std::sin(angle)); }

// A line of sight: from, past Mars by 14 pixels to the arrowhead's tip;
// dashed from dashFrom to the star ringed on the band of that radius round
// centre.
struct Sight {
    QPointF from, dashFrom, centre;
    double length = 0, band = 0, angle = 0;
    QPointF tip() const { return Along(from, length, angle); }
    QPointF star() const { return Along(centre, band, angle); }

    // What it may cover: squares of 24 pixels along each line, and round
    // its ends.
    QRegion area() const {
        QRegion r;
        const auto along = [&r](QPointF a, QPointF b) {
            const int pieces = std::max(1, static_cast<int>(std::ceil(QLineF(a, b).length() / 24)));
            for (int i = 0; i < pieces; ++i) {
                const QPointF p = a + (b - a) * i / pieces, q = a + (b - a) * (i + 1) / pieces;
                r += QRectF(p, q).normalized().adjusted(-3, -3, 3, 3).toAlignedRect();
            }
        };
        along(from, tip());
        along(dashFrom, star());
        for (const QPointF end : {tip(), star()}) r += QRectF(end - QPointF(10, 10), QSizeF(20, 20)).toAlignedRect();
        return r;
    }
    void paint(QPainter& p) const {
        p.setPen(QPen(kSight, 1.2, Qt::DashLine));
        p.drawLine(dashFrom, star());
        p.setPen(QPen(kSight, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(star(), 4.5, 4.5);
        const QPointF back = Along(tip(), -8, angle);
        p.drawLine(from, back);
        p.setPen(Qt::NoPen);
        p.setBrush(kSight);
        const QPointF side = Along({}, 3.5, angle + kPi / 2);
        p.drawPolygon(QPolygonF({tip(), back + side, back - side}));
    }
};

// The orbits and the two bands of stars.
QImage Still(QSize size, const QColor& window) {
    QImage still(size, QImage::Format_RGB32);
    still.fill(window);
    QPainter p(&still);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawEllipse(kSun, 100, 100);
    p.drawEllipse(kSun, 150, 150);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 95));
    for (int i = 0; i < 140; ++i) {
        const double angle = i * 2.39996, across = (i * 37 % 100) / 100.0;
        p.drawEllipse(Along(kSun, 156 + 6 * across, angle), 0.8, 0.8);
        p.drawEllipse(Along(kGeoOrigin, 256 + 6 * across, angle), 0.8, 0.8);
    }
    return still;
}

class Area : public QWidget {
public:
    Area() { setAttribute(Qt::WA_OpaquePaintEvent); }
    void showDay(const Day& d) {
        if (still_.isNull()) still_ = Still(size(), palette().color(QPalette::Window));
        QRegion dirty = QRegion(earth_) + mars_ + kReadingArea + helio_.area() + geo_.area();
        earth_.moveCenter(d.earth.toPoint());
        mars_.moveCenter(d.mars.toPoint());
        const double angle = d.direction(), distance = QLineF({}, d.offset()).length();
        helio_ = {d.earth, kSun, kSun, distance + 14, 159, angle};
        geo_ = {kGeoOrigin, Along(kGeoOrigin, distance + 14, angle), kGeoOrigin, distance + 14, 259, angle};
        // The mark, kept in the picture.
        const QPoint at = (kGeoOrigin + d.offset()).toPoint();
        QPainter p(&still_);
        p.setPen(Qt::red);
        p.drawLine(at.x() - 2, at.y(), at.x() + 2, at.y());
        p.drawLine(at.x(), at.y() - 2, at.x(), at.y() + 2);
        p.end();
        dirty += QRect(at.x() - 2, at.y() - 2, 5, 5);
        dirty += earth_;
        dirty += mars_;
        dirty += helio_.area() + geo_.area();
        reading_ = QStringLiteral("Distance terre-Mars =%1 millions de km").arg(distance * 0.75, 0, 'f', 0);
        update(dirty);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        for (const QRect& r : e->region()) p.drawImage(r, still_, r);
        p.fillRect(earth_, Qt::blue);
        p.fillRect(mars_, Qt::red);
        if (e->region().intersects(kReadingArea)) p.drawText(kReadingArea, reading_);
        p.setRenderHint(QPainter::Antialiasing);
        helio_.paint(p);
        geo_.paint(p);
    }

private:
    QImage still_;
    QRect earth_{0, 0, 9, 9}, mars_{0, 0, 9, 9};
    QString reading_;
    Sight helio_, geo_;
};

// Mars' direction against days, a pixel a day, on a scale that holds.
class Plot : public QWidget {
public:
    Plot() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        repaint_.setSingleShot(true);
        repaint_.setInterval(100);
        QObject::connect(&repaint_, &QTimer::timeout, this, [this] { drawNew(); });
    }
    void showDay(const Day& d, int day) {
        // Unwrapped: the direction grows on through a turn.
        double angle = d.direction();
        while (angle < lastAngle_ - kPi) angle += 2 * kPi;
        while (angle > lastAngle_ + kPi) angle -= 2 * kPi;
        lastAngle_ = angle;
        day_ = day;
        angle_ = angle;
        if (!repaint_.isActive()) repaint_.start();
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        if (run_.isNull()) newPage();
        QPainter p(this);
        for (const QRect& r : e->region()) p.drawImage(r, run_, r);
        p.setPen(QPen(QColor(0, 80, 220), 1.5));
        p.drawLine(QPointF(at(drawnDay_, 0).x(), kPlot.top()), QPointF(at(drawnDay_, 0).x(), kPlot.bottom()));
    }

private:
    static inline const QRectF kPlot{52, 30, 654, 336};
    QPointF at(int day, double angle) const {
        return {kPlot.left() + day % 650, kPlot.bottom() - std::fmod(angle * 30 + 3000, 330.0)};
    }
    QRect cursor(int day) const { return QRectF(at(day, 0).x() - 3, kPlot.top() - 1, 6, kPlot.height() + 2).toAlignedRect(); }
    void newPage() {
        run_ = QImage(size(), QImage::Format_RGB32);
        run_.fill(Qt::white);
        QPainter(&run_).drawRect(kPlot);
        update();
    }
    void drawNew() {
        if (run_.isNull() || day_ % 650 < drawnDay_ % 650) newPage();
        QRegion dirty = QRegion(cursor(drawnDay_)) + cursor(day_);
        const QPointF from = at(drawnDay_, drawnAngle_), to = at(day_, angle_);
        // The angle's scale wraps at the plot's top: no line across it.
        if (from.x() <= to.x() && std::abs(to.y() - from.y()) < kPlot.height() / 2) {
            QPainter p(&run_);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 1.5));
            p.drawLine(from, to);
            dirty += QRectF(from, to).normalized().adjusted(-3, -3, 3, 3).toAlignedRect();
        }
        drawnDay_ = day_;
        drawnAngle_ = angle_;
        update(dirty);
    }

    QImage run_;
    QTimer repaint_;
    double lastAngle_ = 0, angle_ = 0, drawnAngle_ = 0;
    int day_ = 0, drawnDay_ = 0;
};

Area* g_area = nullptr;
Plot* g_plot = nullptr;
int g_day = 0;

// The tick, by name for the benchmark's count of them.
__attribute__((noinline)) void Tick() {
    const Day d(++g_day);
    g_area->showDay(d);
    g_plot->showDay(d, g_day);
}

}  // namespace

int main(int argc, char** argv) {
    // Sent over the X connection, as Orvendel sends its repaints.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    Area area;
    area.setWindowTitle(QStringLiteral("Moving views"));
    area.resize(908, 622);
    Plot plot;
    plot.setWindowTitle(QStringLiteral("Moving views, plot"));
    plot.resize(720, 400);
    g_area = &area;
    g_plot = &plot;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &Tick);
    timer.start(20);
    area.show();
    plot.show();
    return QApplication::exec();
}
