// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "PlanetsWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "PlanetCycles.h"
#include "StatusField.h"
#include "Translations.h"

namespace {

using orvendel::kNakedEyePlanets;
using orvendel::PlanetModel;
using orvendel::SkyEventKind;

// Days added at each tick, in the order of the speed list's entries at 298, so a list index is an
// index here. At kTickMs of 20 ms, ×1 moves 50 days a second and ×¼ one day every fourth tick.
constexpr double kSpeeds[] = {0.25, 0.5, 1, 2, 4};
constexpr int kNormalSpeed = 2;

// The English name when the interface's language is English, and the French one otherwise. The
// text is built from data() and size(), so no terminating null is relied on. index must be a valid
// index into kNakedEyePlanets, since nothing checks it here.
QString PlanetName(int index) {
    const auto& p = kNakedEyePlanets[static_cast<std::size_t>(index)];
    return UiLocale().language() == QLocale::English ? QString::fromUtf8(p.english.data(), static_cast<qsizetype>(p.english.size()))
                                                    : QString::fromUtf8(p.french.data(), static_cast<qsizetype>(p.french.size()));
}

}  // namespace

PlanetsView::PlanetsView(QWidget* parent) : QWidget(parent) {
    // paintEvent covers every pixel of the region it is given: with no model it fills the whole
    // rectangle, and otherwise it copies the kept picture over each rectangle of the region. Qt
    // therefore need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(480, 470);
    setAccessibleName(tr("Autres planètes"));
    setAccessibleDescription(tr("Les référentiels héliocentrique et géocentrique de la planète choisie, et sa longitude apparente"));
}

void PlanetsView::setPicture(const PlanetsPicture& picture) {
    const PlanetsPanes panes = PlanetsPanesOf(rect());
    // The kept picture is stale when there was no model before, or when the model, the name or the
    // sight option differs from what it was drawn for, or when there is no trace. It is also stale
    // when the trace holds fewer crosses than the picture already has. For example, a trace
    // cleared to 0 crosses while the picture holds 120 repaints the whole view.
    const bool whole = !picture_.model || picture.model != stillModel_ || picture.name != stillName_ || picture.sight != stillSight_ ||
                       !picture.trace || picture.trace->size() < stillCrosses_;
    // The picture before the change is kept, so that PlanetsMovedArea can repaint where the
    // markers were as well as where they are.
    const PlanetsPicture before = picture_;
    picture_ = picture;
    if (whole) {
        stillWhole_ = false;
        update();
        return;
    }
    // Only where something moved: repainting the whole view at every tick
    // instead (its kept picture copied whole) cost 6.2 times as much, program
    // + X server, 45.8 % of a core against 7.3 %, the X server's share 36 %
    // against 1.7 % (process_bench --planets, 5 interleaved rounds of 8 s;
    // the build against itself 1.15 [0.80-1.28]).
    QRegion changed;
    // When the plot's first day steps on a quarter of a period, the whole plot pane repaints,
    // because bringUp redraws the plot's still layer.
    if (PlanetsLongitudeFirstDay(*picture.model, picture.day) != stillFirst_) changed += panes.longitude.toAlignedRect();
    changed += PlanetsMovedArea(panes, before, picture_);
    // Only the crosses from stillCrosses_ on are not yet in the kept picture; bringUp adds them
    // when this region is painted.
    changed += PlanetsTraceArea(panes.geo, picture_, stillCrosses_);
    update(changed);
}

// The next bringUp repaints the still layer whole, at the new size.
void PlanetsView::resizeEvent(QResizeEvent*) { stillWhole_ = false; }

// This needs picture_.model to be set, since it is dereferenced below; paintEvent calls it only
// then. The image is kept in device pixels. For example, a 500×400 widget at a ratio of 1.5 gets a
// 750×600 image, remade when either the size or the ratio changes.
void PlanetsView::bringUp() {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (still_.size() != pixels || still_.devicePixelRatio() != dpr) {
        still_ = QImage(pixels, QImage::Format_RGB32);
        still_.setDevicePixelRatio(dpr);
        stillWhole_ = false;
    }
    const PlanetsPanes panes = PlanetsPanesOf(rect());
    const double first = PlanetsLongitudeFirstDay(*picture_.model, picture_.day);
    QPainter p(&still_);
    // The still layers are redrawn in full, with what they were drawn for recorded for setPicture
    // to compare against. stillCrosses_ is reset to 0 so that the trace below is drawn again from
    // its first cross.
    if (!stillWhole_) {
        p.fillRect(rect(), palette().color(QPalette::Window));
        PaintPlanetsHelio(p, panes.helio, picture_, PlanetsLayer::Still);
        PaintPlanetsGeo(p, panes.geo, picture_, PlanetsLayer::Still);
        PaintPlanetsLongitude(p, panes.longitude, picture_, PlanetsLayer::Still);
        stillModel_ = picture_.model;
        stillName_ = picture_.name;
        stillSight_ = picture_.sight;
        stillFirst_ = first;
        stillCrosses_ = 0;
        stillWhole_ = true;
    } else if (first != stillFirst_) {
        PaintPlanetsLongitude(p, panes.longitude, picture_, PlanetsLayer::Still);
        stillFirst_ = first;
    }
    // Only crosses not yet drawn are added, and the count of crosses the picture holds is then
    // brought up to the trace's size.
    if (picture_.trace) {
        PaintPlanetsTrace(p, panes.geo, picture_, stillCrosses_);
        stillCrosses_ = picture_.trace->size();
    }
}

void PlanetsView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Recorded before the early return, so lastPainted() reflects this repaint even when there is
    // no model.
    lastPainted_ = event->region();
    if (!picture_.model) {
        p.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    bringUp();
    // The source rectangle is in image pixels. For example, r at (10,20), 30×40, with a ratio of 2
    // reads the image at (20,40), 60×80.
    const qreal dpr = still_.devicePixelRatio();
    // A rectangle at a time, clipped to it: with the paint's region as the
    // only clip, the picture would be blended line by line, and split
    // between threads for a tall rectangle, where a rectangular clip copies it.
    for (const QRect& r : event->region()) {
        p.setClipRect(r);
        p.drawImage(r, still_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    }
    // The clip is dropped so that the moving layer, drawn on top of the copied picture, is not
    // held to the last rectangle of the loop.
    p.setClipping(false);
    const PlanetsPanes panes = PlanetsPanesOf(rect());
    PaintPlanetsHelio(p, panes.helio, picture_, PlanetsLayer::Moving);
    PaintPlanetsGeo(p, panes.geo, picture_, PlanetsLayer::Moving);
    PaintPlanetsLongitude(p, panes.longitude, picture_, PlanetsLayer::Moving);
}

// Each status field is built with a text at its largest numbers (day 9999999, day 99 of 99, 999
// days), the room it is to keep.
PlanetsWindow::PlanetsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), choice_(new QComboBox), play_(new QPushButton(tr("Animation"))), speedChoice_(new QComboBox),
      traceBox_(new QCheckBox(tr("Tracé en continu"))), sightBox_(new QCheckBox(tr("Ligne de visée"))),
      clear_(new QPushButton(tr("Effacer"))), view_(new PlanetsView(nullptr)),
      dayField_(new StatusField(tr("Jour %1").arg(9999999), nullptr)),
      motionField_(new StatusField(tr("%1 : mouvement rétrograde (jour %2 sur %3)").arg(PlanetName(0)).arg(99).arg(99), nullptr,
                                   StatusField::Width::MayShrink)),
      nextField_(new StatusField(tr("prochaine conjonction inférieure dans %1 jours").arg(999), nullptr, StatusField::Width::MayShrink)),
      table_(new QTableWidget) {
    setObjectName(QStringLiteral("PlanetsWindow"));
    setWindowTitle(tr("Autres planètes"));
    // One entry per planet, in the same order, so the list's index is the index that setPlanet
    // takes.
    for (int i = 0; i < static_cast<int>(kNakedEyePlanets.size()); ++i) choice_->addItem(PlanetName(i));
    choice_->setAccessibleName(tr("Planète"));
    for (const char* s : {"×¼", "×½", "×1", "×2", "×4"}) speedChoice_->addItem(QString::fromUtf8(s));
    speedChoice_->setAccessibleName(tr("Vitesse"));
    // The button's checked state is the animation's on or off; F5 toggles it through the same
    // state.
    play_->setCheckable(true);
    // The status line in three fields, as the main window's: each repainted
    // alone when its own text changes, and a new text never lays the window
    // out again.
    dayField_->setAccessibleDescription(tr("Le jour"));
    motionField_->setAccessibleDescription(tr("Le mouvement de la planète"));
    nextField_->setAccessibleDescription(tr("Le prochain événement"));
    table_->setObjectName(QStringLiteral("PlanetsTable"));
    table_->setAccessibleName(tr("Les cycles des planètes"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();

    auto* top = new QHBoxLayout;
    auto* planetLabel = new QLabel(tr("&Planète :"));
    planetLabel->setBuddy(choice_);
    top->addWidget(planetLabel);
    top->addWidget(choice_);
    top->addSpacing(12);
    top->addWidget(play_);
    top->addWidget(speedChoice_);
    top->addStretch();
    // The views' options on a row of their own: the table beside keeps its room.
    auto* options = new QHBoxLayout;
    options->addWidget(traceBox_);
    options->addWidget(sightBox_);
    options->addWidget(clear_);
    options->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addLayout(options);
    left->addWidget(view_, 1);
    auto* status = new QGridLayout;
    status->setContentsMargins(0, 0, 0, 0);
    status->addWidget(dayField_, 0, 0);
    status->addWidget(motionField_, 0, 1);
    status->addWidget(nextField_, 1, 1);
    left->addLayout(status);
    auto* right = new QVBoxLayout;
    auto* tableTitle = new QLabel(tr("<b>Les rétrogradations de chaque planète</b> (ciel réel : 2000 à 2050)"));
    tableTitle->setWordWrap(true);
    right->addWidget(tableTitle);
    right->addWidget(table_, 1);
    auto* why = new QLabel(PlanetCyclesExplanation());
    why->setWordWrap(true);
    right->addWidget(why);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &PlanetsWindow::tick);
    // activated is sent only on the user's choice, so the setCurrentIndex call inside setPlanet
    // and setSpeed sends nothing back here.
    connect(choice_, &QComboBox::activated, this, &PlanetsWindow::setPlanet);
    connect(play_, &QPushButton::toggled, this, [this](bool on) {
        on ? timer_.start() : timer_.stop();
        if (!on) refresh();  // the day stopped on, not one of a tenth of a second before
    });
    connect(speedChoice_, &QComboBox::activated, this, &PlanetsWindow::setSpeed);
    // setTrace and setSight call setChecked with the value just received; setChecked sends toggled
    // only on a change, so this does not loop.
    connect(traceBox_, &QCheckBox::toggled, this, &PlanetsWindow::setTrace);
    connect(sightBox_, &QCheckBox::toggled, this, &PlanetsWindow::setSight);
    connect(clear_, &QPushButton::clicked, this, &PlanetsWindow::clearTrace);

    // The main window's keys, for this window's own animation: F5 starts and
    // stops it, T the trace, L the line of sight, Suppr clears, Ctrl++ and
    // Ctrl+- change the speed.
    const auto key = [this](const QKeySequence& k, auto run) {
        // The action belongs to this window with a window context, so its key works while any
        // child of the window has the focus.
        auto* a = new QAction(this);
        a->setShortcut(k);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, run);
        addAction(a);
    };
    key(QKeySequence(Qt::Key_F5), [this] { play_->toggle(); });
    key(QKeySequence(Qt::Key_T), [this] { traceBox_->toggle(); });
    key(QKeySequence(Qt::Key_L), [this] { sightBox_->toggle(); });
    key(QKeySequence(QKeySequence::Delete), [this] { clearTrace(); });
    // setSpeed clamps the index, so Ctrl++ at ×4 stays at ×4 and Ctrl+- at ×¼ stays at ×¼.
    key(QKeySequence(QKeySequence::ZoomIn), [this] { setSpeed(speedChoice_->currentIndex() + 1); });
    key(QKeySequence(QKeySequence::ZoomOut), [this] { setSpeed(speedChoice_->currentIndex() - 1); });
    play_->setToolTip(tr("Lancer ou arrêter l'animation (F5)"));
    traceBox_->setToolTip(tr("Une croix par jour dans le référentiel géocentrique (T)"));
    sightBox_->setToolTip(tr("De la Terre vers la planète et l'étoile lointaine sur laquelle on la voit (L)"));
    clear_->setToolTip(tr("Effacer le tracé (Suppr)"));

    setSpeed(kNormalSpeed);
    // setPlanet builds model_ and refreshes; nothing that reads model_ may run before it.
    setPlanet(1);  // Venus: the one a class asks about first after Mars
    fillTable();
    resize(1000, 680);
    // The window opens on its animation button, not in the list of planets,
    // which would take the window's letters (T, L) as a planet's name.
    play_->setFocus();
}

PlanetsWindow::~PlanetsWindow() = default;

void PlanetsWindow::setPlanet(int index) {
    if (index < 0 || index >= static_cast<int>(kNakedEyePlanets.size())) return;
    planet_ = index;
    choice_->setCurrentIndex(index);
    // The new model is made while the old one still exists, so its address differs from the one
    // the kept picture was drawn for. The view therefore repaints whole even when the same planet
    // is chosen again.
    model_ = std::make_unique<PlanetModel>(MeanPair(kNakedEyePlanets[static_cast<std::size_t>(index)]));
    day_ = 0;
    // The fraction of a day left over from the last tick is dropped with the rest of the old run.
    pending_ = 0;
    trace_.clear();
    refresh();
}

void PlanetsWindow::setSpeed(int index) {
    // For example, an index of -1 becomes 0 (×¼) and an index of 5 becomes 4 (×4).
    index = std::clamp(index, 0, static_cast<int>(std::size(kSpeeds)) - 1);
    speed_ = kSpeeds[index];
    speedChoice_->setCurrentIndex(index);
}

void PlanetsWindow::setTrace(bool on) {
    // This affects only the days added from now on; the crosses already in the trace stay until
    // clearTrace.
    tracing_ = on;
    traceBox_->setChecked(on);
    refresh();
}

void PlanetsWindow::setSight(bool on) {
    sightBox_->setChecked(on);
    // A change of the sight option differs from stillSight_, so the view redraws its kept picture
    // whole.
    picture_.sight = on;
    refresh();
}

void PlanetsWindow::clearTrace() {
    // The trace now holds fewer crosses than the kept picture, which makes setPicture repaint the
    // whole view.
    trace_.clear();
    refresh();
}

// day_ starts at 0 and steps by whole days only, so each cross falls on a whole day. Consecutive
// days extend the trace's last run; turning tracing off and on again starts a new run.
void PlanetsWindow::advanceOneDay() {
    day_ += 1;
    if (tracing_) trace_.Add(day_);
}

void PlanetsWindow::advanceDays(int days) {
    // The days are taken one at a time so that each one gets its cross. A single paced refresh
    // follows, not one per day.
    for (int i = 0; i < days; ++i) advanceOneDay();
    refresh(true);
}

void PlanetsWindow::tick() {
    pending_ += speed_;
    // Whole days are taken and the fraction is carried over. At ×½ the pending count goes 0.5,
    // 1.0, so a day passes every second tick; at ×4 each tick moves on 4 days.
    const int days = static_cast<int>(std::floor(pending_));
    pending_ -= days;
    if (days > 0) advanceDays(days);
}

QString PlanetsWindow::motionText() const {
    const QString name = PlanetName(planet_);
    const orvendel::MotionState m = model_->MotionOn(day_);
    // While retrograde, the text reads as day m.retrogradeDay of the span, rounded to whole days.
    if (!m.retrograde) return tr("%1 : mouvement direct").arg(name);
    return tr("%1 : mouvement rétrograde (jour %2 sur %3)")
        .arg(name)
        .arg(m.retrogradeDay)
        .arg(std::llround(model_->Cycle().retrogradeSpan()));
}

QString PlanetsWindow::nextEventText() const {
    // The 1e-9 leaves out an event falling exactly on the current day. The window reaches a period
    // plus one day ahead, so the next event of the cycle lies inside it, and the first event
    // returned is the next one.
    const auto events = model_->EventsBetween(day_ + 1e-9, day_ + model_->Cycle().period + 1);
    if (events.empty()) return {};
    const orvendel::SkyEvent& e = events.front();
    // The count is rounded up. For example, from day 10 an event at 10.3 is 1 day away and takes
    // the singular wording.
    const auto days = static_cast<qint64>(std::ceil(e.day - static_cast<long double>(day_)));
    const bool one = days <= 1;
    switch (e.kind) {
        case SkyEventKind::Opposition:
            return one ? tr("prochaine opposition dans 1 jour") : tr("prochaine opposition dans %1 jours").arg(days);
        case SkyEventKind::Conjunction:
            return one ? tr("prochaine conjonction dans 1 jour") : tr("prochaine conjonction dans %1 jours").arg(days);
        case SkyEventKind::InferiorConjunction:
            return one ? tr("prochaine conjonction inférieure dans 1 jour") : tr("prochaine conjonction inférieure dans %1 jours").arg(days);
        case SkyEventKind::SuperiorConjunction:
            return one ? tr("prochaine conjonction supérieure dans 1 jour") : tr("prochaine conjonction supérieure dans %1 jours").arg(days);
        case SkyEventKind::GreatestElongationEast:
        case SkyEventKind::GreatestElongationWest:
            return one ? tr("prochaine élongation maximale dans 1 jour") : tr("prochaine élongation maximale dans %1 jours").arg(days);
        // Any other kind of event is worded as a station.
        default: return one ? tr("prochaine station dans 1 jour") : tr("prochaine station dans %1 jours").arg(days);
    }
}

QString PlanetsWindow::statusText() const {
    // These are the fields' texts as last shown; while the animation runs they may lag the day by
    // up to kStatusIntervalMs.
    return QStringLiteral("%1   —   %2   —   %3").arg(dayField_->text(), motionField_->text(), nextField_->text());
}

void PlanetsWindow::refresh(bool paced) {
    picture_.model = model_.get();
    picture_.name = PlanetName(planet_);
    picture_.day = day_;
    picture_.trace = &trace_;
    // The view follows every day; only the status line below is paced.
    view_->setPicture(picture_);
    const std::int64_t t = MonotonicNow(clock_);
    // While the animation runs, a day moved on by a tick updates the status line at most every 100
    // ms, that is every fifth 20 ms tick. Calls from the user's choices and the stop always update
    // it.
    if (paced && playing() && t - statusShownAt_ < kStatusIntervalMs) return;
    statusShownAt_ = t;
    // A field repaints only when its text changes.
    for (const auto& [field, text] : {std::pair{dayField_, tr("Jour %1").arg(std::llround(day_))}, std::pair{motionField_, motionText()},
                                      std::pair{nextField_, nextEventText()}}) {
        if (text == field->text()) continue;
        field->setText(text);
        field->setAccessibleName(text);
    }
}

void PlanetsWindow::fillTable() {
    // The model's columns are filled at once.
    FillPlanetCycles(*table_);
    // The real sky's columns once the window is up: their search takes a
    // few tenths of a second.
    QTimer::singleShot(0, this, [this] {
        const auto real = RealRetrogrades();
        if (!real.empty()) FillPlanetCycles(*table_, &real);
    });
}

void PlanetsWindow::closeEvent(QCloseEvent* event) {
    // Unchecking the button sends toggled(false) when the animation was running, which stops the
    // timer, so a closed window does not keep ticking.
    play_->setChecked(false);
    QWidget::closeEvent(event);
}
