// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The real sky's window, made the first time it is shown: its Ctrl+S saves
// one of its own views, as the main window's saves one of the area's.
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
    return sky;
}
