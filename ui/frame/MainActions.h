// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The window's commands, each one QAction with its French text, key, tool
// tip and accessible text, and the menus that hold them. The buttons of the
// window trigger these same actions, so a button, its menu entry and its key
// can never disagree.
#pragma once

#include <array>

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

struct MainActions {
    // Fichier
    QMenu* FileMenu;
    QAction* OpenSession;
    QAction* SaveSession;
    QMenu* PictureMenu;
    QAction* SavePicture;      // the geocentric view, as "Copier" takes it
    QAction* SaveAreaPicture;  // both views
    QAction* SavePlotPicture;  // Mars' apparent longitude
    QAction* Print;
    QAction* PrintPreview;
    QAction* ExportPdf;
    QAction* ExportPoints;
    QAction* ExportAnimation;  // the loop forming, as a GIF or a video for a slide
    QAction* Quit;
    // Édition
    QAction* Undo;
    QAction* Redo;
    QAction* CopyView;
    QAction* ClearTrace;
    // Animation
    QAction* StartStop;
    QAction* NextPoint;
    QAction* PlaceMars;
    QAction* Trace;
    QAction* Predict;  // the exercise "Prévoir puis vérifier"
    // Its cross moved with the keys: left, right, up, down; recorded with
    // Entrée, taken away with Échap. Their shortcuts work in the widgets
    // they are added to (the views' window, the projection), not in the
    // menus' window as a whole.
    std::array<QAction*, 4> CrossMoves;
    QAction* CrossRecord;
    QAction* CrossCancel;
    QActionGroup* SpeedGroup;
    std::array<QAction*, 5> Speeds;  // slowest first
    QAction* Faster;
    QAction* Slower;
    QAction* NormalSpeed;
    QAction* GoToDay;
    QAction* NextEvent;
    QAction* PreviousEvent;
    QAction* StopAtStations;
    QAction* Restart;
    // The orbits the lesson runs on: the circles (checked at start), or
    // Kepler's ellipses from a date asked for.
    QActionGroup* OrbitsGroup;
    QAction* CircleOrbits;
    QAction* EllipseOrbits;
    // Affichage
    QMenu* ViewMenu;
    QAction* EarthAxes;
    QAction* LineOfSight;
    QAction* SightFan;  // "Lignes de visée successives"
    QAction* LongitudePlot;
    QAction* NumberPoints;
    QAction* SunFromEarth;
    QAction* MarsNow;
    QAction* GeoAxesNames;
    QAction* Epicycle;
    QAction* Tycho;
    QAction* RealSky;
    QAction* OtherPlanets;
    QAction* TiltSky;       // "Vu de la Terre : le ciel"
    QAction* KeplerOrbits;  // "Orbites réelles (Kepler)"
    QAction* EightMinutes;  // "Les huit minutes de Kepler"
    QAction* WindowSizedArea;  // "Zone à la taille de la fenêtre"
    QAction* Projection;
    // Aide
    QAction* Guide;
    QAction* About;
};

// Creates the actions and the menu bar of window; connects nothing.
MainActions BuildMainActions(QMainWindow* window);
