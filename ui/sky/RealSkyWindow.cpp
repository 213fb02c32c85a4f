// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "RealSkyWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimeZone>
#include <QVBoxLayout>
#include <cmath>

#include "sky.h"
#include "Translations.h"

namespace {

using namespace orvendel::real;

constexpr int kDaysAround = 130;     // days shown each side of an opposition
constexpr int kDaysFromStart = 260;  // days shown from a chosen date
constexpr int kPlayMs = 60;          // a day of the cursor when played

std::string Resource(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

}  // namespace

RealSkyView::RealSkyView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(760, 520);
    setAccessibleName(tr("Ciel réel"));
    setAccessibleDescription(tr("Le chemin de Mars parmi les étoiles, les orbites vues de dessus et la longitude de Mars"));
}

RealSkyView::Panes RealSkyView::PanesOf(const QRectF& a) {
    const double top = a.height() * 0.55;
    return {QRectF(a.left(), a.top(), a.width(), top - 4), QRectF(a.left(), a.top() + top, a.width() * 0.38, a.height() - top),
            QRectF(a.left() + a.width() * 0.38 + 4, a.top() + top, a.width() * 0.62 - 4, a.height() - top)};
}

void RealSkyView::setPicture(const RealSkyPicture& picture) {
    picture_ = picture;
    update();
}

void RealSkyView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (!picture_.period || picture_.period->days.empty()) return;
    const Panes panes = PanesOf(rect());
    PaintSkyPath(p, panes.path, picture_);
    PaintRealOrbits(p, panes.orbits, picture_);
    PaintRealLongitude(p, panes.longitude, picture_);
}

RealSkyWindow::RealSkyWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), stars_(ParseStars(Resource(QStringLiteral(":/sky/stars.csv")))),
      zodiac_(ParseZodiac(Resource(QStringLiteral(":/sky/zodiac.csv")))), choice_(new QComboBox(this)),
      start_(new QDateEdit(this)), comparison_(new QLabel(this)), when_(new QLabel(this)),
      slider_(new QSlider(Qt::Horizontal, this)), play_(new QPushButton(this)), view_(new RealSkyView(this)) {
    setObjectName(QStringLiteral("RealSkyWindow"));
    setWindowTitle(tr("Ciel réel : Mars"));
    // Without its data files the ephemeris would answer with its own rough
    // theory or nothing: say so rather than draw a wrong sky.
    const auto unavailable = Unavailable();
    if (!unavailable) presets_ = Oppositions(2016, 2035);
    for (double jd : presets_) choice_->addItem(UiLocale().toString(RealLocalTime(jd).date(), QStringLiteral("d MMMM yyyy")));
    choice_->setAccessibleName(tr("Opposition"));
    start_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    start_->setDateRange(QDate(kFirstYear, 1, 1), QDate(kLastYear, 12, 31).addDays(-kDaysFromStart));
    start_->setDate(QDate::currentDate());
    start_->setAccessibleName(tr("Date de début"));
    auto* from = new QPushButton(tr("Afficher"), this);
    play_->setText(tr("Lecture"));
    play_->setCheckable(true);
    slider_->setAccessibleName(tr("Jour montré"));
    when_->setMinimumWidth(220);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Opposition :"), this));
    top->addWidget(choice_);
    top->addSpacing(16);
    top->addWidget(new QLabel(tr("ou à partir du"), this));
    top->addWidget(start_);
    top->addWidget(from);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(play_);
    bottom->addWidget(slider_, 1);
    bottom->addWidget(when_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(comparison_);
    layout->addWidget(view_, 1);
    layout->addLayout(bottom);

    player_.setInterval(kPlayMs);
    connect(choice_, &QComboBox::activated, this, &RealSkyWindow::showOpposition);
    connect(from, &QPushButton::clicked, this, [this] {
        const QDate d = start_->date();
        showFrom(TtFromUtc({d.year(), d.month(), d.day(), 0, 0, 0.0}).jd);
    });
    connect(slider_, &QSlider::valueChanged, this, &RealSkyWindow::setCursor);
    connect(play_, &QPushButton::toggled, this, [this](bool on) {
        if (on && cursor_ >= static_cast<int>(period_.days.size()) - 1) setCursor(0);
        on ? player_.start() : player_.stop();
    });
    connect(&player_, &QTimer::timeout, this, [this] {
        if (cursor_ + 1 >= static_cast<int>(period_.days.size())) {
            play_->setChecked(false);
            return;
        }
        setCursor(cursor_ + 1);
    });

    // The opposition nearest to today.
    int nearest = 0;
    const double now = TtFromUtc({QDate::currentDate().year(), QDate::currentDate().month(), QDate::currentDate().day(), 0, 0, 0}).jd;
    for (std::size_t i = 0; i < presets_.size(); ++i)
        if (std::abs(presets_[i] - now) < std::abs(presets_[static_cast<std::size_t>(nearest)] - now)) nearest = static_cast<int>(i);
    choice_->setCurrentIndex(nearest);
    if (!presets_.empty()) showOpposition(nearest);
    if (unavailable) {
        comparison_->setText(tr("Le ciel réel n'est pas disponible : %1.").arg(QString::fromStdString(*unavailable)));
        for (QWidget* w : std::initializer_list<QWidget*>{choice_, start_, from, slider_, play_}) w->setEnabled(false);
    }
    resize(1000, 760);
}

QString RealSkyWindow::LocalDateTime(double jdTt) {
    const QDateTime t = RealLocalTime(jdTt + 30.0 / 86400);  // to the nearest minute
    return tr("%1, %2 h %3")
        .arg(UiLocale().toString(t.date(), QStringLiteral("d MMMM yyyy")))
        .arg(t.time().hour())
        .arg(t.time().minute(), 2, 10, QLatin1Char('0'));
}

void RealSkyWindow::showOpposition(int index) {
    if (index < 0 || index >= static_cast<int>(presets_.size())) return;
    choice_->setCurrentIndex(index);
    showPeriod(std::floor(presets_[static_cast<std::size_t>(index)] - kDaysAround) + 0.5, 2 * kDaysAround);
    setCursor(kDaysAround);
}

void RealSkyWindow::showFrom(double jdTt) {
    showPeriod(jdTt, kDaysFromStart);
    setCursor(0);
}

void RealSkyWindow::showPeriod(double jdFrom, int days) {
    period_ = ComputePeriod(jdFrom, days);
    slider_->blockSignals(true);
    slider_->setRange(0, days);
    slider_->blockSignals(false);
    comparison_->setText(comparisonText());
}

void RealSkyWindow::setCursor(int day) {
    cursor_ = std::clamp(day, 0, static_cast<int>(period_.days.size()) - 1);
    slider_->blockSignals(true);
    slider_->setValue(cursor_);
    slider_->blockSignals(false);
    refresh();
}

QString RealSkyWindow::cursorText() const {
    return period_.days.empty() ? QString() : LocalDateTime(period_.days[static_cast<std::size_t>(cursor_)].jdTt);
}

QString RealSkyWindow::comparisonText() const {
    const long model = std::lround(orvendel::Cycle().retrogradeSpan());
    const double real = period_.RetrogradeDays();
    if (real <= 0) return tr("Rétrogradation : %1 jours dans le modèle circulaire ; pas de rétrogradation entière dans cette période").arg(model);
    QString from, to;
    for (const RealEvent& e : period_.events) {
        if (e.kind == orvendel::SkyEventKind::StationRetrograde && from.isEmpty()) from = LocalDateTime(e.jdTt);
        if (e.kind == orvendel::SkyEventKind::StationDirect && !from.isEmpty() && to.isEmpty()) to = LocalDateTime(e.jdTt);
    }
    return tr("Rétrogradation : %1 jours dans le modèle circulaire, %2 jours dans le ciel réel (du %3 au %4)")
        .arg(model)
        .arg(std::lround(real))
        .arg(from, to);
}

void RealSkyWindow::refresh() {
    when_->setText(cursorText());
    view_->setPicture({&period_, cursor_, &stars_, &zodiac_});
}

void RealSkyWindow::closeEvent(QCloseEvent* event) {
    play_->setChecked(false);
    QWidget::closeEvent(event);
}
