// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// "Zone à la taille de la fenêtre" (Affichage, F): the area, drawing and
// controls together, scaled to the room between the menus and the status
// bar, so that a teacher can enlarge the window on a large screen. Off,
// the area is in the scroll area at its own size, as the window starts.
// Turning it on neither moves nor resizes the window: the area takes the
// room the window has now, and grows when the user enlarges or maximises
// the window. A window smaller than the area keeps the scroll bars.
#include <QAction>
#include <QApplication>
#include <QScrollArea>

#include "AreaZone.h"
#include "MainActions.h"
#include "Unit1.h"

void TForm1::FollowZone() {
    const bool on = Lesson_->shows(Lesson::View::WindowSizedArea);
    if (on == (Zone_ != nullptr)) return;
    // The control that had the keys keeps them. In the zone the view has
    // the application's focus, and the control the proxy's.
    QWidget* focused = QApplication::focusWidget();
    if (Zone_ && focused == Zone_) focused = ClientArea_->focusWidget();
    if (focused != ClientArea_ && !ClientArea_->isAncestorOf(focused)) focused = nullptr;
    // The prediction's keys work wherever the focus is among the controls:
    // in the zone, the area is a window of its own inside the view.
    QList<QAction*> keys(Actions_->CrossMoves.begin(), Actions_->CrossMoves.end());
    keys << Actions_->CrossRecord << Actions_->CrossCancel;
    if (on) {
        ClientArea_->addActions(keys);
        Scroll_->takeWidget();
        Zone_ = new AreaZone(ClientArea_);
        Scroll_->setWidgetResizable(true);
        Scroll_->setWidget(Zone_);
    } else {
        Scroll_->takeWidget();
        AreaCanvas* area = Zone_->release();
        for (QAction* key : keys) area->removeAction(key);
        delete Zone_;
        Zone_ = nullptr;
        Scroll_->setWidgetResizable(false);
        Scroll_->setWidget(area);
    }
    if (!focused) return;
    if (Zone_) Zone_->setFocus();
    focused->setFocus();
}

// The files, the copy and the page are made from the area at its own
// size: its kept pictures and marks at the screen's pixel ratio while they
// are made, then at the zone's scale again.
void TForm1::AtOwnSize(const std::function<void()>& make) {
    const qreal zoom = ClientArea_->zoom();
    ClientArea_->setZoom(1);
    make();
    ClientArea_->setZoom(zoom);
}
