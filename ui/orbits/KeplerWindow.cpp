// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "KeplerWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "SkyClock.h"
#include "Translations.h"
#include "ephemeris.h"
#include "sky.h"

namespace {

using orvendel::real::Apparition;

// 1900-01-01 and 2101-01-01, TT: the years the real sky answers for.
constexpr double kFirst = 2415020.5, kLast = 2488434.5;
// Four months and more either side: the path closes its loop, crossing
// itself, farther out than the stations.
constexpr int kLoopDaysAround = 130;

// Returns the first opposition whose local date falls in the year, or 0 when none does, so a
// missing year falls back to the first entry.
int IndexOfYear(const std::vector<Apparition>& list, int year) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (RealLocalDate(list[i].opposition).year() == year) return static_cast<int>(i);
    return 0;
}

}  // namespace

// Both halves share one reach so their loop sizes compare. Half is floor((w - 6) / 2), leaving at
// least 6 px between them: for w = 860, halves span 0 to 427 and 433 to 860.
void KeplerWindow::PaintLoops(QPainter& p, const QRectF& area, const KeplerLoopPicture& left, const KeplerLoopPicture& right) {
    const double reach = LoopReach({&left, &right});
    const double half = std::floor((area.width() - 6) / 2);
    PaintKeplerLoop(p, QRectF(area.left(), area.top(), half, area.height()), left, reach);
    PaintKeplerLoop(p, QRectF(area.right() - half, area.top(), half, area.height()), right, reach);
}

// The model's oppositions of 1900-2100 are computed once here. Every later list, loop and plot
// indexes into this vector.
KeplerWindow::KeplerWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), oppositions_(orvendel::kepler::KeplerSky().Apparitions(kFirst, kLast)),
      firstChoice_(new QComboBox), secondChoice_(new QComboBox), tabs_(new QTabWidget),
      orbits_(new PictureView(tr("Orbites de Kepler"),
                              tr("Les ellipses de la Terre et de Mars vues du nord, avec le périhélie et l'aphélie"), QSize(600, 460))),
      loops_(new PictureView(tr("Boucles de deux oppositions"),
                             tr("Mars autour de la Terre pendant deux oppositions, côte à côte, à la même échelle"), QSize(860, 460))),
      spansView_(new PictureView(tr("Durées des rétrogradations"),
                                 tr("La durée de chaque rétrogradation de 1900 à 2100 selon la distance à l'opposition"),
                                 QSize(600, 460))) {
    setObjectName(QStringLiteral("KeplerWindow"));
    setWindowTitle(tr("Orbites réelles (Kepler)"));
    // Both lists get one entry per opposition in the same order, so a list index is an index into
    // oppositions_.
    for (const Apparition& a : oppositions_)
        for (QComboBox* c : {firstChoice_, secondChoice_})
            c->addItem(UiLocale().toString(RealLocalDate(a.opposition), QStringLiteral("d MMMM yyyy")));
    firstChoice_->setAccessibleName(tr("Première opposition"));
    secondChoice_->setAccessibleName(tr("Seconde opposition"));
    tabs_->addTab(orbits_, tr("Orbites"));
    tabs_->addTab(loops_, tr("Deux boucles"));
    tabs_->addTab(spansView_, tr("Durées 1900-2100"));

    auto* top = new QHBoxLayout;
    auto* firstName = new QLabel(tr("&Opposition du"));
    firstName->setBuddy(firstChoice_);
    top->addWidget(firstName);
    top->addWidget(firstChoice_);
    auto* secondName = new QLabel(tr("&et celle du"));
    secondName->setBuddy(secondChoice_);
    top->addWidget(secondName);
    top->addWidget(secondChoice_);
    top->addWidget(new QLabel(tr("(dates en %1)").arg(ZoneName())));
    top->addStretch();
    auto* why = new QLabel(tr("Les ellipses suivent les éléments moyens publiés des orbites (JPL, valables de 1800 à 2050, "
                              "ici de 1900 à 2100) et la loi des aires de Kepler ; les vraies dates, à un jour près."));
    why->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs_, 1);
    layout->addWidget(why);

    // activated fires only on a user's choice, not on setCurrentIndex, so setOppositions updating
    // the lists does not call back into itself.
    connect(firstChoice_, &QComboBox::activated, this, [this](int i) { setOppositions(i, second_); });
    connect(secondChoice_, &QComboBox::activated, this, [this](int i) { setOppositions(first_, i); });
    // The spans are filled lazily the first time their tab becomes current, whether by click,
    // shortcut or showTab.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == static_cast<int>(Tab::Spans)) fillSpans();
    });
    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // Ctrl+Tab steps to the next tab and wraps from the last to the first.
    connect(nextTab, &QShortcut::activated, this, [this] { tabs_->setCurrentIndex((tabs_->currentIndex() + 1) % tabs_->count()); });
    // Each paint reads the members through this, so a repaint after setOppositions shows the new
    // pictures without reinstalling the callbacks.
    orbits_->setPaint([this](QPainter& p, const QRectF& area) { PaintKeplerOrbits(p, area, orbitsPicture_); });
    loops_->setPaint([this](QPainter& p, const QRectF& area) { PaintLoops(p, area, left_, right_); });
    spansView_->setPaint([this](QPainter& p, const QRectF& area) { PaintSpansPlot(p, area, spans_); });

    // Opens on 2018 and 2027, or on the first opposition for a year not in the list.
    setOppositions(IndexOfYear(oppositions_, 2018), IndexOfYear(oppositions_, 2027));
    resize(1000, 680);
    firstChoice_->setFocus();
}

void KeplerWindow::setOppositions(int first, int second) {
    const int n = static_cast<int>(oppositions_.size());
    // An empty list leaves everything as it is. Otherwise out-of-range indices are clamped, so any
    // int is accepted.
    if (n == 0) return;
    first_ = std::clamp(first, 0, n - 1);
    second_ = std::clamp(second, 0, n - 1);
    firstChoice_->setCurrentIndex(first_);
    secondChoice_->setCurrentIndex(second_);
    const Apparition& a = oppositions_[static_cast<std::size_t>(first_)];
    // Only the first opposition sets the orbits' date; the spans do not depend on the choice and
    // are not touched.
    orbitsPicture_ = KeplerOrbitsOn(a.opposition);
    left_ = KeplerLoopAround(a, kLoopDaysAround);
    right_ = KeplerLoopAround(oppositions_[static_cast<std::size_t>(second_)], kLoopDaysAround);
    orbits_->update();
    loops_->update();
}

// The Tab values follow the order of addTab, so the cast is the tab's index.
void KeplerWindow::showTab(Tab tab) { tabs_->setCurrentIndex(static_cast<int>(tab)); }

PictureView* KeplerWindow::view(Tab tab) const {
    switch (tab) {
        case Tab::Orbits: return orbits_;
        case Tab::Loops: return loops_;
        case Tab::Spans: return spansView_;
    }
    // Reached only for a value outside the three enumerators.
    return orbits_;
}

void KeplerWindow::fillSpans() {
    // Runs once: a filled model list marks the spans as done. The wait cursor covers the real
    // sky's slower lookup.
    if (!spans_.kepler.empty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    spans_.kepler = oppositions_;
    spans_.circularDays = static_cast<double>(orvendel::Cycle().retrogradeSpan());
    // The real sky's, where its files are.
    if (!orvendel::real::Unavailable()) spans_.real = orvendel::real::Apparitions(1900, 2100);
    QApplication::restoreOverrideCursor();
    spansView_->update();
}
