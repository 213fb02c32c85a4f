// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "EightMinutesWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "HelpDialogs.h"

namespace {

using namespace orvendel::kepler;

// A sample every half day over a Mars year, every two days over twenty years.
constexpr double kYearStep = 0.5, kTychoStep = 2;

}  // namespace

namespace {

// Both tabs use the same kind of view, with the same name, description and size; only the picture
// each one paints differs.
PictureView* ErrorsView() {
    return new PictureView(EightMinutesWindow::tr("Écarts des modèles"),
                           EightMinutesWindow::tr("L'écart en longitude entre chaque modèle de l'orbite de Mars et sa vraie position, "
                                                  "en degrés puis en minutes d'arc, avec la précision de Tycho"),
                           QSize(700, 460));
}

// The view paints the picture the window keeps.
void Show(PictureView* view, const EightMinutesPicture& picture) {
    // The picture is captured by reference, so the view paints whatever the window's member holds
    // at paint time. year_ and years_ belong to the window, which outlives its tabs.
    view->setPaint([&picture](QPainter& p, const QRectF& area) { PaintEightMinutes(p, area, picture); });
}

}  // namespace

EightMinutesWindow::EightMinutesWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget), sun_(ErrorsView()), earth_(ErrorsView()) {
    setObjectName(QStringLiteral("EightMinutesWindow"));
    setWindowTitle(tr("Les huit minutes de Kepler"));
    // Tab 0 is the view from the Sun, filled at once; tab 1 is the view from Earth, filled on its
    // first visit.
    tabs_->addTab(sun_, tr("Vu du Soleil : une année de Mars"));
    tabs_->addTab(earth_, tr("Vu de la Terre : 1580-1600"));
    auto* why = new QLabel(tr("Le cercle à équant a la même période, la même ligne des apsides et la même excentricité "
                              "que l'ellipse, partagée en deux entre le centre du cercle et l'équant. La position réelle "
                              "est celle des éphémérides, calculée sans fichier pour le temps de Tycho."));
    why->setWordWrap(true);
    auto* help = new QPushButton(tr("&Aide : les huit minutes"));
    help->setToolTip(tr("Pourquoi huit minutes d'arc ont suffi à Kepler pour abandonner le cercle"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(why, 1);
    bottom->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(bottom);

    const double from = TychoMarsYearStart();
    // One Mars year of samples from Tycho's Mars year start, one every half day, against the
    // analytic positions.
    year_.errors = HeliocentricErrors(from, from + MarsYearDays(Table::Long), kYearStep, Table::Long, orvendel::real::Source::Analytic);
    year_.title = tr("Vu du Soleil : Mars sur une année de Mars, de 1589 à 1591, selon trois modèles");
    Show(sun_, year_);

    connect(help, &QPushButton::clicked, this, [this] { OpenHelpPage(this, helpPage_, HelpPage::EightMinutes); });
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        // Index 1 is the view from Earth, the second tab added, so its long computation waits
        // until the user first asks for it.
        if (tab == 1) fillGeocentric();
    });
    auto* nextTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // The modulo wraps from the last tab back to the first. With two tabs, index 1 gives (1+1)%2 =
    // 0.
    connect(nextTab, &QShortcut::activated, this, [this] { showTab((tabs_->currentIndex() + 1) % tabs_->count()); });
    resize(1000, 640);
    help->setFocus();
}

// Out-of-range indexes go to the nearest tab, so 5 gives 1 and −1 gives 0. Choosing tab 1 this way
// also fills it through currentChanged.
void EightMinutesWindow::showTab(int tab) { tabs_->setCurrentIndex(std::clamp(tab, 0, tabs_->count() - 1)); }

void EightMinutesWindow::fillGeocentric() {
    // Empty errors mean "not computed yet", so later visits return at once. An empty result would
    // leave the tab to be computed again on the next visit.
    if (!years_.errors.empty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // With geocentric set, the paint routine labels the axis in years and leaves out the aphelion
    // line.
    years_.geocentric = true;
    years_.errors = GeocentricErrors(kTychoFirst, kTychoLast, kTychoStep, Table::Long, orvendel::real::Source::Analytic);
    years_.title = tr("Vu de la Terre : la longitude de Mars dans le ciel de 1580 à 1600, les années des observations de Tycho");
    Show(earth_, years_);
    // Restores the cursor set above; the two calls must stay paired, or the wait cursor would
    // remain.
    QApplication::restoreOverrideCursor();
}
