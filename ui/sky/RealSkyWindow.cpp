// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "RealSkyWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "DateField.h"
#include "SkyAtlas.h"
#include "SkyClock.h"
#include "SpansTable.h"
#include "Translations.h"
#include "planet_model.h"
#include "sky.h"

namespace {

using namespace orvendel::real;

// A chosen date shows this many days after it. Because showDays loops with d <= days, the period
// holds kDaysFromStart + 1 noons, and the latest allowed start is kLastDate minus this count, so
// the period never runs past kLastDate.
constexpr int kDaysFromStart = 260;  // days shown from a chosen date
// The interval of player_ in milliseconds; each timeout moves the cursor one day, so a 260-day
// period plays in about 260 × 60 = 15.6 seconds.
constexpr int kPlayMs = 60;          // a day of the cursor when played
// Put into picture_.latitudeStretch by refresh while the stretch box is checked; 1 otherwise.
constexpr double kStretch = 2;       // latitude's scale when stretched

// Reads a Qt resource whole into a std::string. When the file cannot be opened it returns an empty
// string, so the parser gets empty text rather than an error.
std::string Resource(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Every date field, preset and period is clamped between these two days.
const QDate kFirstDate(kFirstYear, 1, 1), kLastDate(kLastYear, 12, 31);

}  // namespace

// Built once by the window's constructor. picture_ points into it, and pathFrames copies from it
// for each animation.
struct RealSkyWindow::Catalogues {
    std::vector<Star> stars = ParseStars(Resource(QStringLiteral(":/sky/stars.csv")));
    SkyAtlas atlas = LoadSkyAtlas();
};

// WA_OpaquePaintEvent holds because paintEvent fills the whole rectangle before anything else.
RealSkyView::RealSkyView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(760, 440);
    setAccessibleName(tr("Ciel réel"));
    setAccessibleDescription(tr("Le chemin de Mars parmi les étoiles, les orbites vues de dessus et la longitude de Mars"));
}

// The path pane takes the full width of the top 60%, less a 4-pixel gap. The bottom 40% is split
// into orbits on the left, 38% of the width, and longitude on the rest after a 4-pixel gap. For
// 1000 × 500: top = 300, path 1000 × 296, orbits 380 × 200 at y 300, longitude 616 × 200 at x 384.
RealSkyView::Panes RealSkyView::PanesOf(const QRectF& a) {
    const double top = std::round(a.height() * 0.6);
    return {QRectF(a.left(), a.top(), a.width(), top - 4), QRectF(a.left(), a.top() + top, std::round(a.width() * 0.38), a.height() - top),
            QRectF(a.left() + std::round(a.width() * 0.38) + 4, a.top() + top, a.width() - std::round(a.width() * 0.38) - 4, a.height() - top)};
}

// Keeps a copy whose pointers still lead into the window's period and catalogues, then schedules a
// repaint.
void RealSkyView::setPicture(const RealSkyPicture& picture) {
    picture_ = picture;
    update();
}

void RealSkyView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // With no period, or an empty one, only the window's background shows.
    if (!picture_.period || picture_.period->days.empty()) return;
    const Panes panes = PanesOf(rect());
    PaintSkyPath(p, panes.path, picture_);
    PaintRealOrbits(p, panes.orbits, picture_);
    PaintRealLongitude(p, panes.longitude, picture_);
}

BrightnessView::BrightnessView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(760, 360);
    setAccessibleName(tr("Éclat et taille"));
    setAccessibleDescription(tr("La magnitude et le diamètre apparent de la planète au fil des jours de la période"));
}

void BrightnessView::setPicture(const BrightnessPicture& picture) {
    picture_ = picture;
    update();
}

// PaintBrightness gets the whole widget, background included.
void BrightnessView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintBrightness(p, rect(), picture_);
}

const std::vector<RealSkyWindow::Years>& RealSkyWindow::Groups() {
    // Twenty years a group, one of them 2016-2035, the years of the table.
    static const std::vector<Years> groups = [] {
        // The first group runs from kFirstYear to 1915, so the following groups start at 1916 and
        // step by 20, which lands one of them on 2016.
        std::vector<Years> g{{kFirstYear, 1915}};
        // The last group is clipped to kLastYear, so it is shorter when the range does not end on
        // a twenty-year step.
        for (int y = 1916; y <= kLastYear; y += 20) g.push_back({y, std::min(y + 19, kLastYear)});
        return g;
    }();
    return groups;
}

// The widgets made here without a parent get one when they are added to a layout or to the tab
// widget below.
RealSkyWindow::RealSkyWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), catalogues_(std::make_unique<Catalogues>()), planetChoice_(new QComboBox),
      centresLabel_(new QLabel), groupChoice_(new QComboBox),
      choice_(new QComboBox), start_(new DateField), stretch_(new QCheckBox(tr("Latitude agrandie ×2"))),
      universal_(new QCheckBox(tr("Heure TU/UTC"))), comparison_(new QLabel), tabs_(new QTabWidget), view_(new RealSkyView(nullptr)),
      brightness_(new BrightnessView(nullptr)),
      table_(new QTableWidget), when_(new QLabel), slider_(new QSlider(Qt::Horizontal)), play_(new QPushButton),
      messages_(new QStatusBar), save_(new QAction(tr("&Enregistrer l'image…"), this)),
      exportAnimation_(new QAction(tr("Exporter l'a&nimation…"), this)) {
    setObjectName(QStringLiteral("RealSkyWindow"));
    // Uses the picture's default name; setPlanet sets the title again for the planet it chooses.
    setWindowTitle(tr("Ciel réel : %1").arg(picture_.planetName));
    save_->setShortcut(QKeySequence::Save);
    // With a window context, the shortcut works wherever the focus is inside this window.
    save_->setShortcutContext(Qt::WindowShortcut);
    addAction(save_);
    exportAnimation_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    exportAnimation_->setShortcutContext(Qt::WindowShortcut);
    exportAnimation_->setStatusTip(tr("Enregistrer le chemin parmi les étoiles qui se forme nuit après nuit, avec les dates, "
                                      "en GIF animé ou en vidéo"));
    addAction(exportAnimation_);
    // Both on the views' context menu too.
    view_->addActions({save_, exportAnimation_});
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // These pointers stay valid because catalogues_ is built in the initializer list, before the
    // body runs, and is never replaced.
    picture_.stars = &catalogues_->stars;
    picture_.atlas = &catalogues_->atlas;
    // The names' language is decided once, at construction.
    picture_.englishNames = UiLocale().language() == QLocale::English;

    // A row's index in this list is the planet's index in kNakedEyePlanets. The code casts between
    // that index and Planet in both directions, so the list's order must match the enum.
    for (const orvendel::NakedEyePlanet& p : orvendel::kNakedEyePlanets) {
        const std::string_view name = picture_.englishNames ? p.english : p.french;
        planetChoice_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    planetChoice_->setCurrentIndex(static_cast<int>(Planet::Mars));
    planetChoice_->setAccessibleName(tr("Planète"));
    centresLabel_->setText(tr("&Oppositions de"));
    for (const Years& y : Groups()) groupChoice_->addItem(tr("%1 à %2").arg(y.from).arg(y.to));
    groupChoice_->setAccessibleName(tr("Années des oppositions"));
    choice_->setAccessibleName(tr("Opposition"));
    choice_->setMinimumContentsLength(16);
    // The same upper bound that showFrom clamps to, so a typed date always yields a full
    // kDaysFromStart-day period.
    start_->setDateRange(kFirstDate, kLastDate.addDays(-kDaysFromStart));
    // Today when it is in range, otherwise the nearer end.
    start_->setDate(std::clamp(QDate::currentDate(), kFirstDate, kLastDate.addDays(-kDaysFromStart)));
    auto* from = new QPushButton(tr("Afficher"));
    play_->setText(tr("Lecture"));
    // Checkable, so its toggled signal can start and stop player_.
    play_->setCheckable(true);
    slider_->setAccessibleName(tr("Jour montré"));
    comparison_->setWordWrap(true);
    stretch_->setToolTip(tr("Sinon, la latitude est à la même échelle que la longitude"));
    universal_->setToolTip(tr("Donne aussi l'heure du méridien zéro : UTC, ou TU avant 1960 et au-delà des secondes intercalaires connues"));

    // The table of the spans, with why they differ.
    auto* spans = new QWidget;
    auto* spansLayout = new QVBoxLayout(spans);
    spansLayout->addWidget(table_, 1);
    auto* why = new QLabel(SpansExplanation());
    why->setWordWrap(true);
    spansLayout->addWidget(why);
    table_->setObjectName(QStringLiteral("SpansTable"));
    table_->setAccessibleName(tr("Rétrogradations de 2016 à 2035"));
    // The table is read-only; fillTable fills it.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    tabs_->addTab(view_, tr("Vues"));
    // Mars' table whatever the planet shown: named so.
    tabs_->addTab(spans, tr("Rétrogradations de Mars 2016-2035"));
    // The brightness and size, with why Mars is brightest at opposition.
    auto* bright = new QWidget;
    auto* brightLayout = new QVBoxLayout(bright);
    brightLayout->addWidget(brightness_, 1);
    // Kept as a member so that setPlanet can hide it for every planet but Mars.
    brightWhy_ = new QLabel(tr("Mars est la plus brillante à l'opposition, au milieu de sa rétrogradation : la Terre passe "
                                  "alors au plus près d'elle, son disque paraît le plus grand, et nous voyons sa face éclairée "
                                  "tout entière."));
    brightWhy_->setWordWrap(true);
    brightLayout->addWidget(brightWhy_);
    tabs_->addTab(bright, tr("Éclat et taille"));

    auto* top = new QHBoxLayout;
    // Alt and the underlined letter reach the list and the date field.
    auto* planetLabel = new QLabel(tr("P&lanète :"));
    planetLabel->setBuddy(planetChoice_);
    top->addWidget(planetLabel);
    top->addWidget(planetChoice_);
    top->addSpacing(8);
    // The same label whose text setPlanet switches between oppositions and inferior conjunctions.
    auto* oppositions = centresLabel_;
    oppositions->setBuddy(groupChoice_);
    top->addWidget(oppositions);
    top->addWidget(groupChoice_);
    top->addWidget(choice_);
    // The presets' dates are local: the zone said beside them.
    top->addWidget(new QLabel(tr("(dates en %1)").arg(ZoneName())));
    top->addStretch();
    // A free date, and the options, on the second row.
    auto* options = new QHBoxLayout;
    // The count written here must stay equal to kDaysFromStart.
    auto* fromLabel = new QLabel(tr("ou 260 &jours à partir du"));
    fromLabel->setBuddy(start_);
    options->addWidget(fromLabel);
    options->addWidget(start_);
    options->addWidget(from);
    options->addSpacing(16);
    options->addWidget(stretch_);
    options->addWidget(universal_);
    options->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(play_);
    bottom->addWidget(slider_, 1);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addLayout(top);
    layout->addLayout(options);
    layout->addWidget(comparison_);
    layout->addWidget(tabs_, 1);
    layout->addLayout(bottom);
    layout->addWidget(when_);
    // On a small screen the window scrolls rather than hide its controls.
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes round the controls only
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll, 1);
    outer->addWidget(messages_);
    messages_->setSizeGripEnabled(false);

    player_.setInterval(kPlayMs);
    // activated fires only on the user's choice, not on setCurrentIndex, so setPlanet's own
    // setCurrentIndex does not call back into it.
    connect(planetChoice_, &QComboBox::activated, this, [this](int p) { setPlanet(static_cast<Planet>(p)); });
    // A new group shows its first centre. A group with no centre leaves the period shown
    // unchanged.
    connect(groupChoice_, &QComboBox::activated, this, [this](int g) {
        showGroup(g);
        if (!presets_.empty()) showOpposition(0);
    });
    // The list's index is an index into presets_, which showGroup adds to the list in the same
    // order.
    connect(choice_, &QComboBox::activated, this, &RealSkyWindow::showOpposition);
    // A valid date is shown at once. Otherwise the field's problem stays in the status bar for 8
    // seconds, and the text is selected so it can be typed again.
    const auto showTyped = [this] {
        if (start_->date().isValid()) return showFrom(start_->date());
        messages_->showMessage(start_->problem(), 8000);
        start_->edit()->setFocus();
        start_->edit()->selectAll();
    };
    connect(from, &QPushButton::clicked, this, showTyped);
    connect(start_, &DateField::entered, this, showTyped);
    // Both boxes only redraw; the period is not computed again.
    connect(stretch_, &QCheckBox::toggled, this, [this] { refresh(); });
    connect(universal_, &QCheckBox::toggled, this, [this] { refresh(); });
    // setCursor and showDays block the slider's signals while they move it themselves, so only the
    // user's moves reach here.
    connect(slider_, &QSlider::valueChanged, this, &RealSkyWindow::setCursor);
    // Pressing play on the last day rewinds to day 0 first; otherwise the first tick would find no
    // next day and stop at once.
    connect(play_, &QPushButton::toggled, this, [this](bool on) {
        if (on && cursor_ >= static_cast<int>(period_.days.size()) - 1) setCursor(0);
        on ? player_.start() : player_.stop();
    });
    // At the last day this unchecks the button, and the toggled handler above then stops the
    // timer.
    connect(&player_, &QTimer::timeout, this, [this] {
        if (cursor_ + 1 >= static_cast<int>(period_.days.size())) {
            play_->setChecked(false);
            return;
        }
        setCursor(cursor_ + 1);
    });
    // Ctrl+Tab goes from one tab to the other wherever the focus is.
    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // The modulo wraps from the last tab back to the first.
    connect(nextTab, &QShortcut::activated, this, [this] { tabs_->setCurrentIndex((tabs_->currentIndex() + 1) % tabs_->count()); });
    // The table is filled on the first visit to tab 1, while it has no rows. The brightness is
    // redone on every visit to tab 2, since the period may have changed meanwhile.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1 && table_->rowCount() == 0) fillTable();
        if (tab == 2) fillBrightness();
    });

    // Without its data files the ephemeris would answer with its own rough
    // theory or nothing: say so rather than draw a wrong sky.
    if (Unavailable()) {
        comparison_->setText(tr("Le ciel réel n'est pas disponible : les fichiers d'éphémérides sont introuvables dans %1 "
                                "(paquet swe-basic-data).")
                                 .arg(QString::fromUtf8(EphemerisDirectory())));
        // The two check boxes stay enabled. setPlanet never runs, so picture_.period stays null
        // and the views paint only their background.
        for (QWidget* w : std::initializer_list<QWidget*>{planetChoice_, groupChoice_, choice_, start_, from, slider_, play_, tabs_}) w->setEnabled(false);
    } else {
        setPlanet(Planet::Mars);
    }
    // Fits a screen of 1024 x 768 with the desktop's panel and the title bar.
    resize(1000, 690);
}

// Defaulted here, where Catalogues is a complete type, as unique_ptr's deleter requires.
RealSkyWindow::~RealSkyWindow() = default;

QString RealSkyWindow::LocalDateTime(double jdTt) { return LocalDateTimeText(jdTt); }

void RealSkyWindow::setPlanet(Planet planet) {
    // planet_ must be set before showGroup, which asks RetrogradeCentres for this planet's
    // centres.
    planet_ = planet;
    planetChoice_->setCurrentIndex(static_cast<int>(planet));
    // The name is read back from the list, in the user's language.
    picture_.planetName = planetChoice_->currentText();
    setWindowTitle(tr("Ciel réel : %1").arg(picture_.planetName));
    // Why Mars is brightest at opposition: said of Mars alone.
    brightWhy_->setVisible(planet == Planet::Mars);
    centresLabel_->setText(IsInner(planet) ? tr("C&onjonctions inférieures de") : tr("&Oppositions de"));
    // The group of today's year for Mars; 2016-2035 for the others.
    const int year = planet == Planet::Mars ? std::clamp(QDate::currentDate().year(), kFirstYear, kLastYear) : 2016;
    int g = 0;
    while (g + 1 < static_cast<int>(Groups().size()) && Groups()[static_cast<std::size_t>(g) + 1].from <= year) ++g;
    // For the other planets the list stays on 2016-2035 and cannot be changed.
    groupChoice_->setEnabled(planet == Planet::Mars);
    showGroup(g);
    // The centre nearest to today.
    const double now = LocalNoonTt(std::clamp(QDate::currentDate(), kFirstDate, kLastDate));
    int nearest = 0;
    for (std::size_t i = 0; i < presets_.size(); ++i)
        if (std::abs(presets_[i] - now) < std::abs(presets_[static_cast<std::size_t>(nearest)] - now)) nearest = static_cast<int>(i);
    if (!presets_.empty()) showOpposition(nearest);
}

// An index outside the groups is ignored.
void RealSkyWindow::showGroup(int g) {
    if (g < 0 || g >= static_cast<int>(Groups().size())) return;
    group_ = g;
    groupChoice_->setCurrentIndex(g);
    const Years y = Groups()[static_cast<std::size_t>(g)];
    // presets_ is replaced and the list rebuilt. The selection goes to the preset inside the
    // period already shown, or to none (-1) when the period holds no centre of this group.
    presets_ = RetrogradeCentres(planet_, y.from, y.to);
    choice_->clear();
    for (double jd : presets_) choice_->addItem(DayText(RealLocalDate(jd), QStringLiteral("d MMMM yyyy")));
    choice_->setCurrentIndex(shownOpposition());
}

void RealSkyWindow::showOpposition(int index) {
    if (index < 0 || index >= static_cast<int>(presets_.size())) return;
    const double jd = presets_[static_cast<std::size_t>(index)];
    const QDate day = RealLocalDate(jd);
    // Held to 1900-2100 at the ends of the range.
    const int around = DaysAround(planet_);
    // The period runs from around days before the centre's local day to around days after, 2 ×
    // around + 1 noons in all. Near the ends of the range it is shifted to stay inside, so the
    // centre is off-middle, but the cursor still lands on its day.
    const QDate first = std::clamp(day.addDays(-around), kFirstDate, kLastDate.addDays(-2 * around));
    showDays(first, 2 * around, jd);
}

void RealSkyWindow::showFrom(const QDate& date) {
    const QDate first = std::clamp(date, kFirstDate, kLastDate.addDays(-kDaysFromStart));
    // The cursor starts on the first day's noon.
    showDays(first, kDaysFromStart, LocalNoonTt(first));
}

// Day d of the period is the local noon d days after first.
void RealSkyWindow::showDays(const QDate& first, int days, double cursorJd) {
    first_ = first;
    std::vector<double> noons;
    for (int d = 0; d <= days; ++d) noons.push_back(LocalNoonTt(first.addDays(d)));
    period_ = ComputePeriod(noons, planet_);
    picture_.period = &period_;
    // Marks the brightness samples for recomputing the next time brightnessNow runs.
    brightnessStale_ = true;
    // Sampled at cursorJd itself, not at a noon, so a preset shows its own instant.
    at_ = SampleAt(cursorJd, planet_);
    // The cursor is the day of cursorJd counted from first, clamped into the period.
    cursor_ = std::clamp(static_cast<int>(first.daysTo(RealLocalDate(cursorJd))), 0, days);
    // Blocked so that setCursor does not run and replace at_ with that day's noon sample.
    slider_->blockSignals(true);
    slider_->setRange(0, days);
    slider_->setValue(cursor_);
    slider_->blockSignals(false);
    choice_->setCurrentIndex(shownOpposition());
    comparison_->setText(comparisonText());
    refresh();
}

// Returns the first preset lying between the period's first and last noons, or -1 when none does.
int RealSkyWindow::shownOpposition() const {
    if (period_.days.empty()) return -1;
    for (std::size_t i = 0; i < presets_.size(); ++i)
        if (presets_[i] >= period_.days.front().jdTt && presets_[i] <= period_.days.back().jdTt) return static_cast<int>(i);
    return -1;
}

void RealSkyWindow::setCursor(int day) {
    if (period_.days.empty()) return;
    // Clamped into the period; at_ becomes that day's noon sample, unlike showDays.
    cursor_ = std::clamp(day, 0, static_cast<int>(period_.days.size()) - 1);
    at_ = period_.days[static_cast<std::size_t>(cursor_)];
    slider_->blockSignals(true);
    slider_->setValue(cursor_);
    slider_->blockSignals(false);
    refresh();
}

QString RealSkyWindow::cursorText() const {
    if (period_.days.empty()) return {};
    // Local date and time, with the universal time added while its box is checked.
    QString text = ZonedDateTimeText(at_.jdTt, universal_->isChecked());
    // The constellation part is left out when the atlas finds none for that instant.
    if (const Constellation* c = ConstellationOf(catalogues_->atlas, planet_, at_.jdTt))
        text += tr(" ; constellation de %1 : %2").arg(picture_.planetName, ConstellationName(*c, picture_.englishNames));
    return text + tr(" ; %1").arg(PhenomenaText(PhenomenaOf(planet_, at_.jdTt)));
}

QString RealSkyWindow::comparisonText() const {
    // The main window's Mars for Mars; the mean orbits for the others.
    const long model = planet_ == Planet::Mars
                           ? std::lround(orvendel::Cycle().retrogradeSpan())
                           : std::lround(static_cast<double>(
                                 orvendel::PlanetModel(orvendel::MeanPair(orvendel::kNakedEyePlanets[static_cast<std::size_t>(planet_)]))
                                     .Cycle()
                                     .retrogradeSpan()));
    const double real = period_.RetrogradeDays();
    // Zero or less means no whole retrograde fits within the period.
    if (real <= 0) return tr("Rétrogradation : %1 jours dans le modèle circulaire ; pas de rétrogradation entière dans cette période").arg(model);
    double from = 0, to = 0;
    for (const RealEvent& e : period_.events) {
        // Takes the first station retrograde, then the first station direct that follows it.
        if (e.kind == orvendel::SkyEventKind::StationRetrograde && from == 0) from = e.jdTt;
        if (e.kind == orvendel::SkyEventKind::StationDirect && from != 0 && to == 0) to = e.jdTt;
    }
    // Short dates: the line fits the window's width, and the views keep their height.
    const auto when = [](double jd) {
        return tr("%1, %2").arg(DayText(RealLocalDate(jd), QStringLiteral("d MMM yyyy")), ClockText(jd));
    };
    return tr("Rétrogradation : %1 jours dans le modèle circulaire, %2 jours dans le ciel réel, du %3 au %4 (%5)")
        .arg(model)
        .arg(std::lround(real))
        .arg(when(from), when(to), ZoneName());
}

void RealSkyWindow::refresh() {
    picture_.cursor = cursor_;
    picture_.at = at_;
    // Copies the cursor's state into the picture; the check box decides the stretch.
    picture_.latitudeStretch = stretch_->isChecked() ? kStretch : 1;
    when_->setText(cursorText());
    view_->setPicture(picture_);
    // The brightness is redrawn only while its tab is showing; the tab's own handler covers it
    // when it is opened later.
    if (tabs_->currentIndex() == 2) fillBrightness();
}

void RealSkyWindow::showBrightness() { tabs_->setCurrentIndex(2); }

BrightnessPicture RealSkyWindow::brightnessNow() const {
    BrightnessPicture b = brightness_->picture();
    // PhenomenaOver, run over every day of the period, is redone only when the period changed; the
    // cursor fields are always renewed.
    if (brightnessStale_ || b.days.size() != period_.days.size()) b.days = PhenomenaOver(period_);
    b.period = &period_;
    b.cursorJd = at_.jdTt;
    b.atCursor = PhenomenaOf(planet_, at_.jdTt);
    b.planetName = picture_.planetName;
    return b;
}

void RealSkyWindow::fillBrightness() {
    brightness_->setPicture(brightnessNow());
    brightnessStale_ = false;
}

// Mars' table for 2016-2035, whatever planet is shown.
void RealSkyWindow::fillTable() { FillSpansTable(*table_, Apparitions(2016, 2035)); }

QString RealSkyWindow::PaneName(Pane pane) {
    switch (pane) {
        case Pane::Path: return tr("Chemin de Mars parmi les étoiles");
        case Pane::Orbits: return tr("Orbites vues de dessus");
        case Pane::Longitude: return tr("Longitude au fil des jours");
        case Pane::Brightness: return tr("Éclat et taille");
    }
    // Reached only for a value outside the enum's cases.
    return {};
}

QString RealSkyWindow::PaneFile(Pane pane) {
    switch (pane) {
        case Pane::Path: return tr("ciel-reel-chemin");
        case Pane::Orbits: return tr("ciel-reel-orbites");
        case Pane::Longitude: return tr("ciel-reel-longitude");
        case Pane::Brightness: return tr("ciel-reel-eclat");
    }
    return {};
}

namespace {

// The brightness pane is not part of the views' layout, so it gets an empty rectangle.
QRectF PaneRect(const RealSkyView::Panes& panes, RealSkyWindow::Pane pane) {
    switch (pane) {
        case RealSkyWindow::Pane::Path: return panes.path;
        case RealSkyWindow::Pane::Orbits: return panes.orbits;
        case RealSkyWindow::Pane::Longitude: return panes.longitude;
        case RealSkyWindow::Pane::Brightness: break;
    }
    return {};
}

}  // namespace

QSize RealSkyWindow::paneSize(Pane pane) const {
    // The brightness widget is measured itself, at least its minimum size.
    if (pane == Pane::Brightness) return brightness_->size().expandedTo(brightness_->minimumSize());
    // The view's size, or its smallest while the window has never been laid out.
    const QSize size = view_->size().expandedTo(view_->minimumSize());
    // Each view's pane size is taken from PanesOf on the view's size, so an exported pane has the
    // same layout as on screen.
    return PaneRect(RealSkyView::PanesOf(QRectF(QPointF(), size)), pane).size().toSize();
}

void RealSkyWindow::paintPane(QPainter& p, Pane pane, const QRectF& area) const {
    // Nothing is drawn before a period exists.
    if (!picture_.period || period_.days.empty()) return;
    switch (pane) {
        case Pane::Path: PaintSkyPath(p, area, picture_); break;
        case Pane::Orbits: PaintRealOrbits(p, area, picture_); break;
        case Pane::Longitude: PaintRealLongitude(p, area, picture_); break;
        // Drawn for the period shown, whether or not its tab was opened.
        case Pane::Brightness: PaintBrightness(p, area, brightnessNow()); break;
    }
}

std::function<void(QPainter&, QSize, std::int64_t)> RealSkyWindow::pathFrames() const {
    struct Held {
        orvendel::real::Period period;
        std::vector<orvendel::real::Star> stars;
        SkyAtlas atlas;
        RealSkyPicture picture;
    };
    // Copies the period, catalogues and picture into one shared block, then repoints the picture
    // at the copies. The returned function keeps drawing the same period after the window shows
    // another one or closes.
    auto held = std::make_shared<Held>(Held{period_, catalogues_->stars, catalogues_->atlas, picture_});
    held->picture.period = &held->period;
    held->picture.stars = &held->stars;
    held->picture.atlas = &held->atlas;
    return [held](QPainter& p, QSize size, std::int64_t day) {
        const auto& days = held->period.days;
        if (days.empty()) return;
        // A day outside the period draws its first or last day.
        const int i = static_cast<int>(std::clamp<std::int64_t>(day, 0, static_cast<std::int64_t>(days.size()) - 1));
        RealSkyPicture pic = held->picture;
        pic.cursor = i;
        pic.at = days[static_cast<std::size_t>(i)];
        // pathUpTo makes the path, its events and dates stop at this frame's day, so the path
        // grows from frame to frame.
        pic.pathUpTo = i;
        const QRectF area{QPointF(), QSizeF(size)};
        PaintSkyPath(p, area, pic);
        // The date, large, at the top right inside the chart's frame, on a
        // ground of the night that lets the chart show through.
        const QString date = DayText(RealLocalDate(pic.at.jdTt), QStringLiteral("d MMMM yyyy"));
        QFont font = p.font();
        // A sixteenth of the frame's height, at least 12 pixels; a 720-pixel frame gives 45.
        font.setPixelSize(std::max(12, size.height() / 16));
        font.setBold(true);
        // Saved and restored so that the caller's font and pen are untouched.
        p.save();
        p.setFont(font);
        // Shifted left by height / 30 and down by height / 16; for 720 pixels, that is 24 left and
        // 45 down.
        const QRectF box = p.boundingRect(area, Qt::AlignRight | Qt::AlignTop, date).translated(-size.height() / 30.0, size.height() / 16.0);
        // The night colour at alpha 190 of 255, and 8 pixels wider and 2 taller on each side than
        // the text.
        p.fillRect(box.adjusted(-8, -2, 8, 2), QColor(18, 22, 44, 190));
        p.setPen(real_colours::kCursor);
        p.drawText(box, Qt::AlignRight | Qt::AlignTop, date);
        p.restore();
    };
}

void RealSkyWindow::closeEvent(QCloseEvent* event) {
    // Unchecking play stops player_ through the toggled handler, so no tick keeps moving the
    // cursor of a closed window.
    play_->setChecked(false);
    QWidget::closeEvent(event);
}
