// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky's window, made the first time it is shown: its Ctrl+S saves
// one of its own views, as the main window's saves one of the area's, and
// its Ctrl+E exports its path growing night by night, as the main window's
// exports the loop.
#include <QAction>
#include <QPainter>
#include <QWindow>

#include "OutputCommands.h"
#include "RealSkyWindow.h"
#include "Unit1.h"

QWidget* TForm1::MakeRealSky(QWidget* owner) {
    auto* sky = new RealSkyWindow(owner);
    connect(sky->saveAction(), &QAction::triggered, Outputs_, [this, sky] {
        using Pane = RealSkyWindow::Pane;
        std::vector<OutputCommands::DrawingChoice> choices;
        for (Pane pane : {Pane::Path, Pane::Orbits, Pane::Longitude, Pane::Brightness})
            choices.push_back({RealSkyWindow::PaneName(pane), RealSkyWindow::PaneFile(pane),
                               {RealSkyWindow::PaneName(pane), sky->paneSize(pane), sky->devicePixelRatioF(),
                                [sky, pane](QPainter& p, const QRectF& area) { sky->paintPane(p, pane, area); },
                                RealSkyWindow::LocalDateTime(sky->cursorJd())}});
        Outputs_->askSaveDrawing(sky, sky->messages(), choices);
    });
#ifdef ORVENDEL_NO_ANIMATION
    sky->exportAnimationAction()->setEnabled(false);
    sky->exportAnimationAction()->setVisible(false);
#else
    connect(sky->exportAnimationAction(), &QAction::triggered, Outputs_, [this, sky] {
        if (sky->periodDays() <= 0) return;
        // The whole period shown, a day a night; its days counted from its first.
        AnimationChoice first;
        first.fromDay = 0;
        first.toDay = sky->periodDays() - 1;
        // The path grows night by night, whatever the trace's choice would
        // say, and has no picture past the period's last night.
        Outputs_->askExportAnimation(first, [sky](const AnimationChoice&) { return FramePainter(sky->pathFrames()); }, sky,
                                     sky->messages(), AnimationReach{first.toDay, false});
    });
#endif
    return sky;
}
