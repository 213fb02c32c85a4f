// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "ProjectionWindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <cmath>

#include "PredictionCross.h"
#include "ProjectionFan.h"
#include "ProjectionPaint.h"

namespace {

// Limits how often the header's texts are rebuilt while the lesson animates: follow recomputes
// them at most once per this many milliseconds, unless the change comes at Pace::Now or the lesson
// has stopped.
constexpr std::int64_t kHeaderIntervalMs = 100;

// Adds an action to the widget itself, so its shortcut works anywhere in this window without a
// menu being open. The widget is the action's parent, so the widget owns it.
QAction* Command(QWidget* w, const QString& text, const QKeySequence& key, const QString& tip) {
    auto* a = new QAction(text, w);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setToolTip(tip);
    a->setStatusTip(tip);
    w->addAction(a);
    return a;
}

}  // namespace

// The lesson is held by reference and must outlive the window; each of its changes reaches follow.
// When the cross changes, the window repaints both the area it last drew the cross on and the area
// it now covers, so the old cross is wiped.
ProjectionWindow::ProjectionWindow(const Lesson& lesson, Input input, QWidget* owner)
    : QWidget(owner, Qt::Window), lesson_(lesson), input_(std::move(input)) {
    setObjectName(QStringLiteral("Projection"));
    setWindowTitle(tr("Orvendel : projection"));
    setAccessibleName(tr("Projection"));
    setAccessibleDescription(tr("Les deux référentiels en grand, pour la classe : le jour, la distance, les orbites et le tracé"));
    // paintEvent copies every exposed pixel from still_, so Qt is told not to clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // It takes the keyboard's focus when active (see changeEvent), for the
    // keys of the prediction's cross, which work where the focus is.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(480, 300);
    resize(1280, 720);
    FrameLoop = Command(this, tr("&Cadrer la boucle"), QKeySequence(Qt::Key_B),
                        tr("Agrandir la vue géocentrique sur les points tracés depuis le dernier « Effacer »"));
    WholeView = Command(this, tr("&Vue entière"), QKeySequence(Qt::CTRL | Qt::Key_0),
                        tr("Revenir à la vue géocentrique entière"));
    FullScreen = Command(this, tr("&Plein écran"), QKeySequence(Qt::Key_F), tr("Occuper tout l'écran (Échap pour en sortir)"));
    FullScreen->setCheckable(true);
    NextScreen = Command(this, tr("&Écran suivant"), QKeySequence(Qt::SHIFT | Qt::Key_F),
                         tr("Projeter sur l'écran suivant, en plein écran"));
    // The trace is framed against the window's current size, so the zoom fits the layout as it now
    // stands.
    connect(FrameLoop, &QAction::triggered, this, [this] { setZoom(FrameMarks(lesson_.trace(), QSizeF(size()))); });
    connect(WholeView, &QAction::triggered, this, [this] { setZoom({}); });
    connect(FullScreen, &QAction::triggered, this, [this](bool on) {
        if (on)
            showOn(screen());
        else
            leaveFullScreen();
    });
    // Picks the screen after the current one, wrapping round. If the current screen is not in the
    // list, indexOf gives -1, so the first screen is chosen. With no screens, max(1, …) keeps the
    // modulo defined, value() gives null, and showOn picks a screen itself.
    connect(NextScreen, &QAction::triggered, this, [this] {
        const QList<QScreen*> screens = QGuiApplication::screens();
        showOn(screens.value((screens.indexOf(screen()) + 1) % std::max<qsizetype>(1, screens.size())));
    });
    menu_ = new QMenu(this);
    menu_->addActions({FrameLoop, WholeView});
    menu_->addSeparator();
    menu_->addActions({FullScreen, NextScreen});
    connect(&lesson_, &Lesson::changed, this, &ProjectionWindow::follow);
    addActions(input_.crossKeys);
    if (input_.cross)
        connect(input_.cross, &PredictionCross::changed, this, [this] {
            const QRect now = crossArea();
            update(QRegion(crossDrawn_) | now);
            crossDrawn_ = now;
        });
}

// With no screen given, this picks the first screen that is not the owner's (or not the primary
// one, when there is no owner), so the picture goes to a second display. With one screen it stays
// there, and with none it does nothing. A window already in full screen is returned to normal
// before it moves.
void ProjectionWindow::showOn(QScreen* screen) {
    if (!screen) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QWidget* owner = parentWidget();
        QScreen* main = owner ? owner->screen() : QGuiApplication::primaryScreen();
        screen = main;
        for (QScreen* s : screens)
            if (s != main) {
                screen = s;
                break;
            }
    }
    if (!screen) return;
    if (isFullScreen()) showNormal();
    setScreen(screen);
    // Where no window manager takes the request, the window covers the
    // screen by itself.
    setGeometry(screen->geometry());
    showFullScreen();
    raise();
    activateWindow();
}

// Returns two thirds of the available area, no smaller than the minimum size and no larger than
// the area, centred in it. For example, 1920×1040 available gives 1280×693.
QRect ProjectionWindow::NormalPlace(const QRect& available) const {
    const QSize size = (available.size() * 2 / 3).expandedTo(minimumSize()).boundedTo(available.size());
    QRect r(QPoint(), size);
    r.moveCenter(available.center());
    return r;
}

void ProjectionWindow::leaveFullScreen() {
    showNormal();
    // A window manager gives back the place the window had before full
    // screen: the whole screen, which it was asked to cover by itself, its
    // title bar above the screen's top. It is asked for a place of its own.
    if (const QScreen* s = screen()) setGeometry(NormalPlace(s->availableGeometry()));
}

// Returns the window pixels the prediction cross covers, one pixel wider on each side, or an empty
// rectangle when there is no cross or it is hidden.
QRect ProjectionWindow::crossArea() const {
    if (!input_.cross || !input_.cross->shown()) return {};
    const ProjectionLayout l = layout();
    const orvendel::GeoOffset at = input_.cross->at();
    return PredictionCrossArea(l.geoAt(QPointF(at.dx, at.dy)) * l.unit, l.unit).toAlignedRect().adjusted(-1, -1, 1, 1);
}

// Of the lesson's views, only the line of sight changes the still picture, because it brings the
// bands. Comparing this with builtViews_ tells follow when the picture must be built again.
Lesson::Views ProjectionWindow::stillViews() const {
    return lesson_.views() & Lesson::Views(Lesson::View::LineOfSight);
}

// Returns the count of points placed by hand when they are numbered, else 0. When it changes, the
// numbers in the geocentric view have moved.
std::size_t ProjectionWindow::numbersShown() const {
    return lesson_.shows(Lesson::View::NumberedPoints) ? lesson_.trace().HandMarks().size() : 0;
}

void ProjectionWindow::rebuild() {
    drawStill();
    update();
}

// Paints the still layer at the device pixel ratio, then replays every mark from the start with a
// fresh cursor and an empty drawn_, so each place is painted once. It then records the views, hand
// marks and fan it was built with, which follow compares against.
void ProjectionWindow::drawStill() {
    const qreal dpr = devicePixelRatioF();
    still_ = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
    still_.setDevicePixelRatio(dpr);
    QPainter p(&still_);
    const ProjectionLayout l = layout();
    PaintProjectionStill(p, l, lesson_);
    cursor_ = {};
    drawn_.Clear();
    lesson_.trace().ReplayFrom(cursor_, [&](const orvendel::TraceMark& m) {
        if (drawn_.Insert(m.offset)) PaintProjectionMark(p, l, m.offset);
    });
    builtViews_ = stillViews();
    handMarks_ = numbersShown();
    fanShown_ = ProjectionFanShown(lesson_);
}

// Does nothing while hidden, because showEvent drops the picture. Without a picture, or after the
// line of sight is switched, everything is rebuilt. Otherwise new marks are painted onto the
// picture, and the window repaints only the union of what changed.
void ProjectionWindow::follow(Lesson::Parts, Lesson::Pace pace) {
    if (!isVisible()) return;
    if (still_.isNull() || stillViews() != builtViews_) return rebuild();
    const ProjectionLayout l = layout();
    QRegion changed;
    {
        QPainter p(&still_);
        // ReplayFrom resumes at cursor_, so only marks added since the last call are painted. It
        // returns true when the trace was cleared or replaced.
        const bool again = lesson_.trace().ReplayFrom(cursor_, [&](const orvendel::TraceMark& m) {
            if (!drawn_.Insert(m.offset)) return;
            PaintProjectionMark(p, l, m.offset);
            changed += ProjectionMarkArea(l, m.offset);
        });
        if (again) {  // cleared or replaced: the marks drawn are no longer the trace's
            // The painter is ended before rebuild replaces the image it paints on.
            p.end();
            return rebuild();
        }
    }
    // The numbers move when a point is placed or taken back.
    const std::size_t hand = numbersShown();
    if (hand != handMarks_) {
        handMarks_ = hand;
        // Repaints the whole geocentric view, converted from units to window pixels.
        changed += QRectF(l.geo.topLeft() * l.unit, l.geo.bottomRight() * l.unit).toAlignedRect();
    }
    // The fan of lines of sight reaches across both views: a line more, all again.
    if (std::vector<std::int64_t> fan = ProjectionFanShown(lesson_); fan != fanShown_) {
        fanShown_ = std::move(fan);
        changed += rect();
    }
    // Both the live layer's old and new areas are repainted: the old one wipes what moved away.
    const QRegion live = ProjectionLiveArea(l, lesson_);
    changed |= live | live_;
    live_ = live;
    const std::int64_t now = MonotonicNow(clock_);
    // During an animation the header's texts are compared at most every kHeaderIntervalMs. Only
    // the part of each line from the first differing letter onwards is repainted.
    if (pace == Lesson::Pace::Now || !lesson_.animating() || now - headerAt_ >= kHeaderIntervalMs) {
        const ProjectionHeader header = ProjectionHeaderOf(lesson_);
        changed |= ProjectionHeaderChange(l, header_, header);
        header_ = header;
        headerAt_ = now;
    }
    update(changed);
}

// An equal zoom does nothing. Any other zoom rebuilds the still picture, because the marks' window
// positions depend on it.
void ProjectionWindow::setZoom(const GeoZoom& zoom) {
    if (zoom == zoom_) return;
    zoom_ = zoom;
    rebuild();
}

void ProjectionWindow::paintEvent(QPaintEvent* event) {
    // A missing picture, or one whose size no longer matches the window and pixel ratio, is drawn
    // again before painting.
    if (still_.isNull() || still_.size() != (QSizeF(size()) * devicePixelRatioF()).toSize()) drawStill();
    QPainter p(this);
    const qreal dpr = still_.devicePixelRatio();
    for (const QRect& r : event->region())
        p.drawImage(r, still_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
    const ProjectionLayout l = layout();
    PaintProjectionLive(p, l, lesson_, event->region());
    if (input_.cross && input_.cross->shown()) {
        // The keyboard's cross, over everything of the geocentric view.
        const orvendel::GeoOffset at = input_.cross->at();
        p.save();
        p.setClipRect(QRectF(l.geo.topLeft() * l.unit, l.geo.bottomRight() * l.unit));
        PaintPredictionCross(p, l.geoAt(QPointF(at.dx, at.dy)) * l.unit, l.unit);
        p.restore();
        crossDrawn_ = crossArea();
    }
    // Records what was painted, so the next follow knows which live area to wipe. header_ is
    // updated only when the whole header was repainted.
    live_ = ProjectionLiveArea(l, lesson_);
    if (event->region().contains(l.header.toAlignedRect())) header_ = ProjectionHeaderOf(lesson_);
}

// Dropping the picture defers the rebuild to paintEvent, which draws it once at the new size.
void ProjectionWindow::resizeEvent(QResizeEvent*) { still_ = QImage(); }

// Hidden, it followed nothing: drawn again from the lesson as it now stands.
void ProjectionWindow::showEvent(QShowEvent*) { still_ = QImage(); }

// A left press within a Mars target, while Mars waits, places its point. A press elsewhere in the
// geocentric view, with predictions on, sends the offset rounded to whole area pixels: (3.4, -2.6)
// gives (3, -3).
void ProjectionWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const ProjectionLayout l = layout();
    if (lesson_.marsWaiting() && input_.placeMars)
        for (const MarsTarget& t : MarsTargets(l, lesson_))
            if (QLineF(t.centre, event->position()).length() <= t.radius) {
                input_.placeMars->trigger();
                return;
            }
    // In the geocentric view, with the exercise on: the class's prediction,
    // at the offset of the area's pixel nearest the press.
    if (input_.predict && lesson_.shows(Lesson::View::Predictions) && l.geo.contains(event->position() / l.unit)) {
        const QPointF at = l.offsetAt(event->position());
        input_.predict({static_cast<std::int32_t>(std::lround(at.x())), static_cast<std::int32_t>(std::lround(at.y()))});
        return;
    }
    QWidget::mousePressEvent(event);
}

void ProjectionWindow::wheelEvent(QWheelEvent* event) {
    // A wheel notch is 120 in angleDelta. Each notch enlarges 1.25 times, and a notch back shrinks
    // by the same factor. A fine scroll of half a notch gives 1.25^0.5, and a purely horizontal
    // scroll is ignored.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) return;
    setZoom(ZoomedAt(zoom_, QSizeF(size()), event->position(), std::pow(1.25, notches)));
}

void ProjectionWindow::keyPressEvent(QKeyEvent* event) {
    // Escape leaves full screen only when in it; any other key goes to QWidget.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        leaveFullScreen();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProjectionWindow::addMenuCommand(QAction* command) {
    menu_->addSeparator();
    menu_->addAction(command);
}

void ProjectionWindow::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }

void ProjectionWindow::changeEvent(QEvent* event) {
    // Keeps the full-screen action's check in step when the state changes some other way, such as
    // Escape or the window manager. On activation, the window takes focus so the cross's keys
    // reach it.
    if (event->type() == QEvent::WindowStateChange) FullScreen->setChecked(isFullScreen());
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !hasFocus()) setFocus(Qt::ActiveWindowFocusReason);
    QWidget::changeEvent(event);
}
