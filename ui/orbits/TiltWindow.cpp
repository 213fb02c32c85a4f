// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "TiltWindow.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "HelpDialogs.h"
#include "Lesson.h"
#include "SkyClock.h"
#include "Translations.h"

namespace {

// A TT Julian date shown as the local calendar date, in the interface's locale.
QString LongDate(double jdTt) { return UiLocale().toString(RealLocalDate(jdTt), QStringLiteral("d MMMM yyyy")); }

}  // namespace

TiltObliqueView::TiltObliqueView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(640, 220);
    // Strong focus lets the arrow keys reach keyPressEvent after a click or a tab.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setAccessibleName(tr("Orbites vues de biais"));
    setAccessibleDescription(tr("Les orbites de la Terre et de Mars vues d'un peu au-dessus du plan de la Terre ; "
                                "les flèches tournent la vue"));
}

// The picture is kept by value and the view repaints from it.
void TiltObliqueView::setPicture(const TiltPicture& picture) {
    picture_ = picture;
    update();
}

// The view does not change its own picture; it only emits the angle wanted, with azimuth wrapped
// to -180..180 and elevation clamped to 2..40 (370 becomes 10, 50 becomes 40). The picture comes
// back through the window's rebuild.
void TiltObliqueView::turn(double azimuth, double elevation) {
    emit turned(std::remainder(azimuth, 360.0), std::clamp(elevation, kLowestElevation, kHighestElevation));
}

void TiltObliqueView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintTiltOblique(p, rect(), picture_);
}

// The press point is the start of the first drag step.
void TiltObliqueView::mousePressEvent(QMouseEvent* event) { dragFrom_ = event->position().toPoint(); }

// Only a left-button drag turns the view. dragFrom_ moves on each event, so each step turns by the
// last movement alone: 20 px right and 10 px down give azimuth -10 and elevation +2, since screen
// y grows downward.
void TiltObliqueView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint to = event->position().toPoint(), by = to - dragFrom_;
    dragFrom_ = to;
    // Half a degree a pixel round, a fifth of one up and down.
    turn(picture_.azimuth - 0.5 * by.x(), picture_.elevation + 0.2 * by.y());
}

// Left and Right turn by 5 degrees of azimuth, Up and Down change the height by 1 degree; other
// keys go to QWidget.
void TiltObliqueView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left: return turn(picture_.azimuth + 5, picture_.elevation);
        case Qt::Key_Right: return turn(picture_.azimuth - 5, picture_.elevation);
        case Qt::Key_Up: return turn(picture_.azimuth, picture_.elevation + 1);
        case Qt::Key_Down: return turn(picture_.azimuth, picture_.elevation - 1);
        default: QWidget::keyPressEvent(event);
    }
}

// The controls are made without parents and are taken over by the layouts below. node_ starts at
// the real node's longitude.
TiltWindow::TiltWindow(const Lesson* lesson, QWidget* parent)
    : QWidget(parent, Qt::Window), node_(orvendel::kMarsNodeDeg), modelChoice_(new QComboBox), oppositionChoice_(new QComboBox),
      factorSlider_(new QSlider(Qt::Horizontal)), factorLabel_(new QLabel), nodeBox_(new QDoubleSpinBox),
      momentSlider_(new QSlider(Qt::Horizontal)), momentLabel_(new QLabel), help_(new QPushButton(tr("&Aide"))),
      strip_(new PictureView(tr("Mars vue de la Terre"),
                             tr("Le chemin de Mars dans le ciel, en longitude et latitude écliptiques, point par point"), QSize(640, 260))),
      oblique_(new TiltObliqueView(nullptr)) {
    setObjectName(QStringLiteral("TiltWindow"));
    setWindowTitle(tr("Vu de la Terre : le ciel"));
    modelChoice_->addItems({tr("Cercles de la fenêtre principale"), tr("Ellipses de Kepler (vraies dates)")});
    modelChoice_->setAccessibleName(tr("Modèle"));
    // The combo's items follow TiltOppositions' order, so a combo index is an index into that
    // vector.
    for (const TiltOpposition& o : TiltOppositions()) oppositionChoice_->addItem(LongDate(o.jdTt));
    oppositionChoice_->setAccessibleName(tr("Opposition"));
    // The factor slider's range is the whole-number part of kLargestTiltFactor, starting at 1.
    factorSlider_->setRange(1, static_cast<int>(orvendel::kLargestTiltFactor));
    factorSlider_->setPageStep(5);
    factorSlider_->setTickPosition(QSlider::TicksBelow);
    factorSlider_->setAccessibleName(tr("Inclinaison agrandie"));
    // The box wraps past 359.9 back to 0 and shows one decimal.
    nodeBox_->setRange(0, 359.9);
    nodeBox_->setDecimals(1);
    nodeBox_->setSingleStep(5);
    nodeBox_->setWrapping(true);
    nodeBox_->setSuffix(QStringLiteral("°"));
    nodeBox_->setLocale(UiLocale());
    // The value is set before the connect below, so construction does not call setNode.
    nodeBox_->setValue(node_);
    nodeBox_->setAccessibleName(tr("Longitude du nœud ascendant"));
    nodeBox_->setToolTip(tr("Où l'orbite de Mars traverse celle de la Terre en montant vers le nord : 49,6° en vrai"));
    // The slider counts days from the opposition, within the strip's period.
    momentSlider_->setRange(-kTiltDaysAround, kTiltDaysAround);
    momentSlider_->setObjectName(QStringLiteral("MomentSlider"));
    momentSlider_->setAccessibleName(tr("Jour montré"));
    help_->setToolTip(tr("Pourquoi une boucle ou un zigzag : l'inclinaison de l'orbite de Mars"));

    // Each control after its name, Alt and the name's letter reaching it.
    const auto labelled = [](QHBoxLayout* row, const QString& text, QWidget* buddy, int stretch = 0) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        row->addWidget(l);
        row->addWidget(buddy, stretch);
    };
    auto* top = new QHBoxLayout;
    labelled(top, tr("&Modèle :"), modelChoice_);
    top->addSpacing(8);
    labelled(top, tr("&Opposition du"), oppositionChoice_);
    top->addStretch();
    top->addWidget(help_);
    auto* tilt = new QHBoxLayout;
    labelled(tilt, tr("&Inclinaison :"), factorSlider_, 1);
    factorLabel_->setMinimumWidth(150);
    tilt->addWidget(factorLabel_);
    tilt->addSpacing(12);
    labelled(tilt, tr("&Nœud ascendant :"), nodeBox_);
    auto* moment = new QHBoxLayout;
    labelled(moment, tr("&Jour :"), momentSlider_, 1);
    momentLabel_->setMinimumWidth(220);
    moment->addWidget(momentLabel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(tilt);
    // The strip takes three parts of the spare height and the oblique view two.
    layout->addWidget(strip_, 3);
    layout->addWidget(oblique_, 2);
    layout->addLayout(moment);

    // activated fires only on the user's choice, not on setCurrentIndex, so setModel setting the
    // combo does not call itself. The item's index is cast to Model, so the items' order must
    // follow that enum.
    connect(modelChoice_, &QComboBox::activated, this, [this](int m) { setModel(static_cast<Model>(m)); });
    connect(oppositionChoice_, &QComboBox::activated, this, &TiltWindow::setOpposition);
    connect(factorSlider_, &QSlider::valueChanged, this, &TiltWindow::setFactor);
    // setNode writes its value back with signals blocked, so this connection does not call it
    // again.
    connect(nodeBox_, &QDoubleSpinBox::valueChanged, this, &TiltWindow::setNode);
    connect(momentSlider_, &QSlider::valueChanged, this, &TiltWindow::setMoment);
    // A drag or key in the oblique view reaches the window's turn, which rebuilds the picture with
    // the new angle.
    connect(oblique_, &TiltObliqueView::turned, this, &TiltWindow::turn);
    connect(help_, &QPushButton::clicked, this, [this] { OpenHelpPage(this, helpPage_, HelpPage::Tilt); });

    // The 2018 opposition first, far from the nodes: a loop.
    opposition_ = std::min(1, static_cast<int>(TiltOppositions().size()) - 1);
    oppositionChoice_->setCurrentIndex(opposition_);
    // The label is set here for factor 1 rather than through setFactor, which would also rebuild.
    factorLabel_->setText(tr("×%1 : %2°").arg(1).arg(UiLocale().toString(orvendel::kMarsInclinationDeg, 'f', 2)));
    // With a lesson, its hand-placed points and day are copied now and again on each change.
    if (lesson) {
        const auto follow = [this, lesson] {
            std::vector<MarkDay> marks;
            for (const orvendel::TraceMark& m : lesson->trace().HandMarks()) marks.push_back({m.number, m.day});
            setMarks(marks, lesson->day());
        };
        connect(lesson, &Lesson::changed, this, follow);
        follow();
    }
    rebuild();
    resize(1000, 720);
    modelChoice_->setFocus();
}

// A new model goes back to the opposition's day and to the default viewing angle.
void TiltWindow::setModel(Model model) {
    model_ = model;
    modelChoice_->setCurrentIndex(static_cast<int>(model));
    // Kepler's node is the real one, moving slowly with the date.
    nodeBox_->setEnabled(model == Model::Circles);
    moment_ = 0;
    turnedByHand_ = false;
    rebuild();
}

void TiltWindow::setOpposition(int index) {
    // Guards against -1 and any index past the list.
    if (index < 0 || index >= static_cast<int>(TiltOppositions().size())) return;
    opposition_ = index;
    oppositionChoice_->setCurrentIndex(index);
    moment_ = 0;
    turnedByHand_ = false;
    rebuild();
}

void TiltWindow::setFactor(int factor) {
    factor_ = std::clamp(factor, 1, static_cast<int>(orvendel::kLargestTiltFactor));
    // Signals are blocked so writing the clamped value back does not call setFactor again.
    factorSlider_->blockSignals(true);
    factorSlider_->setValue(factor_);
    factorSlider_->blockSignals(false);
    factorLabel_->setText(tr("×%1 : %2°").arg(factor_).arg(UiLocale().toString(orvendel::kMarsInclinationDeg * factor_, 'f', 2)));
    rebuild();
}

void TiltWindow::setNode(double longitude) {
    // Both fmods bring any input into 0..360: -10 gives 350, and 370 gives 10.
    node_ = std::fmod(std::fmod(longitude, 360.0) + 360.0, 360.0);
    // The box shows a tenth of a degree; the node keeps what it was given.
    nodeBox_->blockSignals(true);
    nodeBox_->setValue(node_);
    nodeBox_->blockSignals(false);
    rebuild();
}

// The marks and the day are stored whatever the model, so a later switch to the circles picks them
// up in rebuild. Only the circular model is rebuilt here.
void TiltWindow::setMarks(const std::vector<MarkDay>& marks, std::int64_t today) {
    const bool moved = marks != marks_;
    marks_ = marks;
    today_ = today;
    if (model_ != Model::Circles) return;
    // The ring follows the lesson's day while it lies in the period shown;
    // a day outside it, the same points, changes nothing drawn.
    const long double centre = centreDay();
    int moment = moment_;
    // Example: centre 1000 and today 1040 give moment 40; today 1200 lies outside the period and
    // leaves the moment as it was.
    if (today_ >= centre - kTiltDaysAround && today_ <= centre + kTiltDaysAround)
        moment = static_cast<int>(std::lround(static_cast<double>(today_ - centre)));
    // Nothing is rebuilt when the points, the moment and the centre are all unchanged.
    if (!moved && moment == moment_ && centre == shownCentre_) return;
    moment_ = moment;
    rebuild();
}

void TiltWindow::setMoment(int daysFromOpposition) {
    moment_ = std::clamp(daysFromOpposition, -kTiltDaysAround, kTiltDaysAround);
    rebuild();
}

// turnedByHand_ makes later rebuilds keep this angle until the model or the opposition changes.
void TiltWindow::turn(double azimuth, double elevation) {
    azimuth_ = azimuth;
    elevation_ = elevation;
    turnedByHand_ = true;
    rebuild();
}

// The opposition nearest the marks' median day, or with no marks the one nearest the lesson's day.
// nth_element at size/2 takes the upper middle of an even count: days 10, 400, 30 give 30; days
// 10, 20, 30, 40 give 30.
long double TiltWindow::centreDay() const {
    if (marks_.empty()) return orvendel::OppositionNear(today_);
    std::vector<std::int64_t> days;
    for (const MarkDay& m : marks_) days.push_back(m.day);
    std::nth_element(days.begin(), days.begin() + static_cast<std::ptrdiff_t>(days.size() / 2), days.end());
    return orvendel::OppositionNear(days[days.size() / 2]);
}

void TiltWindow::rebuild() {
    const std::vector<TiltOpposition>& oppositions = TiltOppositions();
    // With no oppositions nothing is built, and the views keep what they had.
    if (oppositions.empty()) return;
    const TiltOpposition& o = oppositions[static_cast<std::size_t>(opposition_)];
    if (model_ == Model::Circles) {
        const long double centre = centreDay();
        shownCentre_ = centre;
        // The circular model gets the chosen opposition's sky longitude, with the centre day as
        // its anchor. shownCentre_ lets setMarks tell when the centre moved.
        picture_ = CircularTiltPicture({static_cast<double>(factor_), node_, o.longitude, centre}, marks_,
                                       static_cast<double>(centre + moment_));
        picture_.when = tr("modèle circulaire, l'opposition du jour %1 placée comme celle du %2")
                            .arg(static_cast<long long>(std::llround(static_cast<double>(centre))))
                            .arg(LongDate(o.jdTt));
        momentLabel_->setText(tr("jour %1 du modèle (%2 jours de l'opposition)")
                                  .arg(static_cast<long long>(std::llround(static_cast<double>(centre) + moment_)))
                                  .arg(moment_));
    } else {
        // In Kepler's model the moment is simply the opposition's Julian date plus the days
        // chosen.
        picture_ = KeplerTiltPicture(factor_, o.jdTt, o.jdTt + moment_);
        picture_.when = tr("orbites de Kepler, autour de l'opposition du %1").arg(LongDate(o.jdTt));
        momentLabel_->setText(LongDate(o.jdTt + moment_));
    }
    // A hand-turned angle overrides the picture's default; otherwise the default is stored so both
    // members follow the picture.
    if (turnedByHand_) {
        picture_.azimuth = azimuth_;
        picture_.elevation = elevation_;
    } else {
        azimuth_ = picture_.azimuth;
        elevation_ = picture_.elevation;
    }
    // The slider is set back to the clamped moment without calling setMoment again.
    momentSlider_->blockSignals(true);
    momentSlider_->setValue(moment_);
    momentSlider_->blockSignals(false);
    // The routine holds its own copy of the picture, so later rebuilds do not change what it draws
    // until setPaint is called again.
    strip_->setPaint([picture = picture_](QPainter& p, const QRectF& area) { PaintTiltStrip(p, area, picture); });
    oblique_->setPicture(picture_);
}
