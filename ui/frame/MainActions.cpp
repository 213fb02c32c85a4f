// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "MainActions.h"

#include <QAction>
#include <QCoreApplication>
#include <QActionGroup>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// The menus' texts, for the translation files.
struct MainActionsText {
    // Gives MainActionsText a static tr() whose translation context is MainActions. Every
    // MainActionsText::tr string and the QT_TRANSLATE_NOOP strings in the speed list therefore
    // share one context, and tr(spoken[i]) finds its translation only because the two context
    // names match.
    Q_DECLARE_TR_FUNCTIONS(MainActions)
};

namespace {

// An action of window with its text, key and the text a screen reader and
// a tool tip give, added to the window so its key works wherever the focus is.
QAction* Command(QMainWindow* window, QMenu* menu, const QString& text, const QKeySequence& key,
                 const QString& what) {
    // The window is the parent, so the action lives and dies with the window; the menu only lists
    // it and does not own it.
    auto* a = new QAction(text, window);
    a->setShortcut(key);
    // The same sentence serves the status bar, the tool tip and What's This, so a screen reader
    // and the mouse give the same words.
    a->setStatusTip(what);
    a->setToolTip(what);
    a->setWhatsThis(what);
    // The action is put in the menu first and then in the window. Because it is one QAction,
    // enabling, disabling or checking it changes both places at once.
    menu->addAction(a);
    window->addAction(a);
    return a;
}

// Command with a check state: each trigger flips checked, and callers follow it through toggled()
// or isChecked().
QAction* Toggle(QMainWindow* window, QMenu* menu, const QString& text, const QKeySequence& key,
                const QString& what) {
    QAction* a = Command(window, menu, text, key, what);
    a->setCheckable(true);
    return a;
}

}  // namespace

// Fills the menu bar in the order Fichier, Édition, Animation, Affichage, Aide, which is also the
// order on the bar. Nothing is connected here: the caller wires the returned pointers afterwards.
// Every action is parented to w or to one of its menus, so the pointers stay valid as long as w
// does.
MainActions BuildMainActions(QMainWindow* w) {
    // Value-initialised, so any member not set below is null or zero rather than garbage.
    MainActions a{};
    QMenuBar* bar = w->menuBar();

    // The ampersand marks the mnemonic letter, so Alt+F opens this menu; the same holds for every
    // & in the texts below.
    a.FileMenu = bar->addMenu(MainActionsText::tr("&Fichier"));
    // A fixed Ctrl+O is used rather than QKeySequence::Open, so the key is the same on every
    // platform.
    a.OpenSession = Command(w, a.FileMenu, MainActionsText::tr("Ou&vrir une séance…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                            MainActionsText::tr("Reprendre une séance enregistrée : le tracé, le jour et les réglages"));
    // Ctrl+Shift+S, because the platform's Save key (Ctrl+S on most desktops) goes to the
    // geocentric picture below.
    a.SaveSession = Command(w, a.FileMenu, MainActionsText::tr("Enregistrer la &séance…"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                            MainActionsText::tr("Enregistrer le tracé, le jour et les réglages dans un fichier de séance"));
    a.FileMenu->addSeparator();
    // What the picture shows is chosen here, the format in the file dialog.
#ifdef ORVENDEL_NO_SVG
    const QString formats = MainActionsText::tr("en PNG ou PDF");
#else
    // The formats only fill the %1 of the tips; the file dialog is what offers the choice.
    const QString formats = MainActionsText::tr("en PNG, PDF ou SVG");
#endif
    a.PictureMenu = a.FileMenu->addMenu(MainActionsText::tr("&Enregistrer l'image"));
    // QKeySequence::Save picks the platform's own save key and gives it to the picture of the
    // geocentric view, the same view that Copier la vue puts on the clipboard.
    a.SavePicture = Command(w, a.PictureMenu, MainActionsText::tr("Vue &géocentrique (comme Copier)…"), QKeySequence::Save,
                            MainActionsText::tr("Enregistrer la vue géocentrique %1").arg(formats));
    // An empty QKeySequence sets no key, so this entry can be reached only through the menu.
    a.SaveAreaPicture = Command(w, a.PictureMenu, MainActionsText::tr("Les &deux vues…"), QKeySequence(),
                                MainActionsText::tr("Enregistrer les vues héliocentrique et géocentrique %1").arg(formats));
    a.SavePlotPicture = Command(w, a.PictureMenu, MainActionsText::tr("&Longitude apparente…"), QKeySequence(),
                                MainActionsText::tr("Enregistrer la courbe de la longitude apparente %1").arg(formats));
    a.Print = Command(w, a.FileMenu, MainActionsText::tr("&Imprimer la fiche…"), QKeySequence::Print,
                      MainActionsText::tr("Imprimer la fiche élève ou son corrigé"));
    a.PrintPreview = Command(w, a.FileMenu, MainActionsText::tr("&Aperçu de la fiche…"), QKeySequence(),
                             MainActionsText::tr("Voir la fiche telle qu'elle sera imprimée, et choisir laquelle"));
    // Same fiche as Print and PrintPreview, written to a file instead of a printer.
    a.ExportPdf = Command(w, a.FileMenu, MainActionsText::tr("Exporter la fiche en &PDF…"), QKeySequence(),
                          MainActionsText::tr("Enregistrer la fiche élève ou son corrigé en PDF"));
    a.ExportPoints = Command(w, a.FileMenu, MainActionsText::tr("Exporter les p&oints…"), QKeySequence(),
                             MainActionsText::tr("Enregistrer les points placés dans un tableau CSV"));
    // Ctrl+E with Control; the bare E key below belongs to Événement suivant, so the two do not
    // clash.
    a.ExportAnimation = Command(w, a.FileMenu, MainActionsText::tr("Exporter l'a&nimation…"), QKeySequence(Qt::CTRL | Qt::Key_E),
                                MainActionsText::tr("Enregistrer la boucle qui se forme, jour après jour, en GIF animé ou en vidéo MP4 ou WebM, pour un diaporama"));
    a.FileMenu->addSeparator();
    // Ctrl+Q, as on every Linux desktop, where the platform names no key of its own.
    a.Quit = Command(w, a.FileMenu, MainActionsText::tr("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                     MainActionsText::tr("Quitter Orvendel"));
    // keyBindings(Quit) is empty where the platform defines no quit key, and then Ctrl+Q set above
    // stays. Otherwise setShortcuts replaces Ctrl+Q with the platform's whole list.
    if (!QKeySequence::keyBindings(QKeySequence::Quit).isEmpty()) a.Quit->setShortcuts(QKeySequence::Quit);
    // QuitRole lets Qt move the entry into the application menu on macOS, where Quit is expected.
    a.Quit->setMenuRole(QAction::QuitRole);

    QMenu* edit = bar->addMenu(MainActionsText::tr("É&dition"));
    // Fixed Ctrl+Z and Ctrl+Shift+Z, not QKeySequence::Undo/Redo, so Redo has the same key on
    // every platform.
    a.Undo = Command(w, edit, MainActionsText::tr("&Annuler"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                     MainActionsText::tr("Reprendre la dernière modification de la leçon : un point, un effacement, un pas, un saut de jours, une animation"));
    a.Redo = Command(w, edit, MainActionsText::tr("&Rétablir"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                     MainActionsText::tr("Refaire ce qui vient d'être annulé"));
    // Both start disabled because there is no history yet. The code that keeps the lesson's
    // history must enable them, or they stay grey.
    a.Undo->setEnabled(false);
    a.Redo->setEnabled(false);
    edit->addSeparator();
    a.CopyView = Command(w, edit, MainActionsText::tr("&Copier la vue"), QKeySequence::Copy,
                         MainActionsText::tr("Copier la vue géocentrique dans le presse-papiers"));
    // QKeySequence::Delete is the Delete key. It erases the trace and the copy of the view, which
    // is less than Recommencer, because it does not go back to day 0.
    a.ClearTrace = Command(w, edit, MainActionsText::tr("&Effacer le tracé"), QKeySequence::Delete,
                           MainActionsText::tr("Effacer les points tracés et la copie de la vue"));

    QMenu* anim = bar->addMenu(MainActionsText::tr("A&nimation"));
    // F5 and the bare letters that follow have no modifier. As window shortcuts, they fire
    // wherever the focus is within the window.
    a.StartStop = Command(w, anim, MainActionsText::tr("&Lancer / arrêter"), QKeySequence(Qt::Key_F5),
                          MainActionsText::tr("Lancer ou arrêter l'animation"));
    a.NextPoint = Command(w, anim, MainActionsText::tr("&Point suivant"), QKeySequence(Qt::Key_N),
                          MainActionsText::tr("Avancer du nombre de jours choisi"));
    a.PlaceMars = Command(w, anim, MainActionsText::tr("Placer &Mars"), QKeySequence(Qt::Key_M),
                          MainActionsText::tr("Placer le point de Mars, comme un clic sur Mars"));
    a.Trace = Toggle(w, anim, MainActionsText::tr("&Tracé en continu"), QKeySequence(Qt::Key_T),
                     MainActionsText::tr("Tracer un point à chaque jour de l'animation"));
    a.Predict = Toggle(w, anim, MainActionsText::tr("Prévoir p&uis vérifier"), QKeySequence(Qt::Key_V),
                       MainActionsText::tr("En mode manuel, après « Point suivant », un clic dans la vue géocentrique prévoit le point avant le clic sur Mars"));
    // A prediction made with the keys. Their keys are those of the controls
    // too (the arrows of the track bar, Entrée of a button): they work only
    // where the window that shows the views puts them, and only while they
    // can be used, so that the controls keep their keys the rest of the time.
    QMenu* keys = anim->addMenu(MainActionsText::tr("Prévoir au clav&ier"));
    // Built like Command, but not added to the window; the caller decides where these keys apply.
    const auto cross = [&](const QString& text, QKeyCombination key, const QString& what) {
        // Owned by the window like the other actions, even though only the keys menu lists it.
        auto* action = new QAction(text, w);
        action->setShortcut(QKeySequence(key));
        // With this context the key fires only while the focus is inside a widget the action has
        // been added to. Arrows and Entrée thus stay with the track bar and buttons until the
        // action is added to the views' widget.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setStatusTip(what);
        action->setToolTip(what);
        action->setWhatsThis(what);
        // Off by default, so the keys act as arrows and Entrée everywhere. Whoever starts a
        // keyboard prediction must enable them and disable them again afterwards.
        action->setEnabled(false);
        keys->addAction(action);
        return action;
    };
    // Listed in the order left, right, up, down, and that position is each move's index in
    // CrossMoves. Code that reads a direction from the index must keep this order.
    a.CrossMoves = {cross(MainActionsText::tr("Croix vers la &gauche"), Qt::Key_Left,
                          MainActionsText::tr("Déplacer la croix de la prévision d'un pixel vers la gauche")),
                    cross(MainActionsText::tr("Croix vers la &droite"), Qt::Key_Right,
                          MainActionsText::tr("Déplacer la croix de la prévision d'un pixel vers la droite")),
                    cross(MainActionsText::tr("Croix vers le &haut"), Qt::Key_Up,
                          MainActionsText::tr("Déplacer la croix de la prévision d'un pixel vers le haut")),
                    cross(MainActionsText::tr("Croix vers le &bas"), Qt::Key_Down,
                          MainActionsText::tr("Déplacer la croix de la prévision d'un pixel vers le bas"))};
    a.CrossRecord = cross(MainActionsText::tr("&Prévoir ici"), Qt::Key_Return,
                          MainActionsText::tr("Prévoir le point là où est la croix"));
    // setShortcuts replaces the single Return given by cross with both keys, so Entrée on the
    // keypad (Key_Enter) also records the prediction.
    a.CrossRecord->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Escape removes the cross and records nothing; like the others it stays disabled until a
    // prediction is under way.
    a.CrossCancel = cross(MainActionsText::tr("&Retirer la croix"), Qt::Key_Escape,
                          MainActionsText::tr("Retirer la croix sans rien prévoir"));
    anim->addSeparator();
    QMenu* speed = anim->addMenu(MainActionsText::tr("&Vitesse"));
    // A QActionGroup is exclusive by default, so checking one speed unchecks the other four.
    a.SpeedGroup = new QActionGroup(w);
    // names and spoken both hold five entries, and the loop runs a.Speeds.size() times, so Speeds
    // may not be longer than five. Entry i of each array describes the same speed.
    const char* names[] = {"×¼", "×½", "×1", "×2", "×4"};
    // QT_TRANSLATE_NOOP only marks the strings for the translation tools under the MainActions
    // context and leaves them untouched. The translation happens later, in tr(spoken[i]).
    const char* spoken[] = {QT_TRANSLATE_NOOP("MainActions", "un quart"), QT_TRANSLATE_NOOP("MainActions", "un demi"),
                            QT_TRANSLATE_NOOP("MainActions", "un"), QT_TRANSLATE_NOOP("MainActions", "deux"),
                            QT_TRANSLATE_NOOP("MainActions", "quatre")};
    for (std::size_t i = 0; i < a.Speeds.size(); ++i) {
        // fromUtf8 because the literals hold × and the fractions as UTF-8 bytes. This
        // QMenu::addAction overload makes the menu the owner, and the entry gets no key and is not
        // added to the window.
        QAction* s = speed->addAction(QString::fromUtf8(names[i]));
        s->setCheckable(true);
        // The index, not the factor, is stored: ×¼ has 0 and ×1 has 2. A handler maps it back
        // through Speeds.
        s->setData(static_cast<int>(i));
        // For i = 3 this builds "Vitesse fois deux", so a screen reader says a word rather than
        // the sign ×2.
        s->setStatusTip(MainActionsText::tr("Vitesse fois %1").arg(MainActionsText::tr(spoken[i])));
        a.SpeedGroup->addAction(s);
        // No speed is checked here; the group shows none checked until the caller checks one.
        a.Speeds[i] = s;
    }
    speed->addSeparator();
    a.Faster = Command(w, speed, MainActionsText::tr("Plus &vite"), QKeySequence::ZoomIn,
                       MainActionsText::tr("Doubler la vitesse de l'animation"));
    // Ctrl+= too: the same key as Ctrl++ without Shift on many keyboards.
    a.Faster->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    a.Slower = Command(w, speed, MainActionsText::tr("Moins vi&te"), QKeySequence::ZoomOut,
                       MainActionsText::tr("Diviser par deux la vitesse de l'animation"));
    // Ctrl+0, the usual key next to zoom in and zoom out, goes back to the rate the tip names.
    a.NormalSpeed = Command(w, speed, MainActionsText::tr("Vitesse &normale"), QKeySequence(Qt::CTRL | Qt::Key_0),
                            MainActionsText::tr("Revenir à un jour toutes les 20 millisecondes"));
    anim->addSeparator();
    a.GoToDay = Command(w, anim, MainActionsText::tr("&Aller au jour…"), QKeySequence(Qt::CTRL | Qt::Key_G),
                        MainActionsText::tr("Faire avancer ou reculer le modèle jusqu'au jour choisi"));
    // E goes forward and Shift+E goes back. Both are distinct from Ctrl+E for the animation
    // export.
    a.NextEvent = Command(w, anim, MainActionsText::tr("Événement &suivant"), QKeySequence(Qt::Key_E),
                          MainActionsText::tr("Aller à la prochaine station ou opposition"));
    a.PreviousEvent = Command(w, anim, MainActionsText::tr("Événement pré&cédent"), QKeySequence(Qt::SHIFT | Qt::Key_E),
                              MainActionsText::tr("Revenir à la station ou à l'opposition précédente"));
    // Shift+S is a different key from the bare S of Soleil vu de la Terre and from Ctrl+Shift+S
    // for saving a session.
    a.StopAtStations = Toggle(w, anim, MainActionsText::tr("S'arrêter aux stati&ons"), QKeySequence(Qt::SHIFT | Qt::Key_S),
                              MainActionsText::tr("Mettre l'animation en pause à chaque station de Mars"));
    anim->addSeparator();
    a.Restart = Command(w, anim, MainActionsText::tr("&Recommencer"), QKeySequence(Qt::CTRL | Qt::Key_R),
                        MainActionsText::tr("Revenir au jour 0 et effacer le tracé"));
    // Circular and Keplerian orbits for the lesson itself, which differ from the windowed Kepler
    // view of Affichage.
    QMenu* orbits = anim->addMenu(MainActionsText::tr("Or&bites de la leçon"));
    a.OrbitsGroup = new QActionGroup(w);
    // Both are Toggles, so they are checkable, also added to the window, and have no key.
    a.CircleOrbits = Toggle(w, orbits, MainActionsText::tr("Orbites &circulaires"), QKeySequence(),
                            MainActionsText::tr("La Terre et Mars sur des cercles centrés sur le Soleil, un jour après l'autre"));
    a.EllipseOrbits = Toggle(
        w, orbits, MainActionsText::tr("Orbites &réelles (Kepler)…"), QKeySequence(),
        MainActionsText::tr("La Terre et Mars sur leurs ellipses, à partir d'une date choisie : chaque boucle a sa taille"));
    // Grouping makes the two exclusive: checking the ellipses unchecks the circles.
    a.OrbitsGroup->addAction(a.CircleOrbits);
    a.OrbitsGroup->addAction(a.EllipseOrbits);
    // Nothing is connected yet, so this only sets the starting state, and no handler runs for it.
    a.CircleOrbits->setChecked(true);

    a.ViewMenu = bar->addMenu(MainActionsText::tr("Affi&chage"));
    // Each view has its own bare letter: A L D G P S J X I Y C O Z K H F here, with N M T V E in
    // Animation, and none repeats.
    a.EarthAxes = Toggle(w, a.ViewMenu, MainActionsText::tr("Référentiel &géocentrique"), QKeySequence(Qt::Key_A),
                         MainActionsText::tr("Afficher ou masquer les axes qui suivent la Terre"));
    a.LineOfSight = Toggle(w, a.ViewMenu, MainActionsText::tr("&Ligne de visée"), QKeySequence(Qt::Key_L),
                           MainActionsText::tr("La direction de Mars vue de la Terre, jusqu'aux étoiles"));
    a.SightFan = Toggle(w, a.ViewMenu, MainActionsText::tr("Lignes &de visée successives"), QKeySequence(Qt::Key_D),
                        MainActionsText::tr("La ligne de visée de chaque point placé, jusqu'aux étoiles, avec son numéro : la figure du manuel"));
    a.LongitudePlot = Toggle(w, a.ViewMenu, MainActionsText::tr("Longitude &apparente"), QKeySequence(Qt::Key_G),
                             MainActionsText::tr("La longitude de Mars en fonction des jours, dans une fenêtre"));
    a.NumberPoints = Toggle(w, a.ViewMenu, MainActionsText::tr("&Numéroter les points"), QKeySequence(Qt::Key_P),
                            MainActionsText::tr("Écrire son numéro à côté de chaque point placé"));
    a.SunFromEarth = Toggle(w, a.ViewMenu, MainActionsText::tr("&Soleil vu de la Terre"), QKeySequence(Qt::Key_S),
                            MainActionsText::tr("Le Soleil dans le référentiel géocentrique, et sa trajectoire en un an"));
    a.MarsNow = Toggle(w, a.ViewMenu, MainActionsText::tr("Mars au&jourd'hui"), QKeySequence(Qt::Key_J),
                       MainActionsText::tr("Mars à sa place du jour dans le référentiel géocentrique"));
    a.GeoAxesNames = Toggle(w, a.ViewMenu, MainActionsText::tr("Noms des a&xes et échelle"), QKeySequence(Qt::Key_X),
                            MainActionsText::tr("Ce que sont les axes géocentriques, et une longueur en millions de km"));
    a.Epicycle = Toggle(w, a.ViewMenu, MainActionsText::tr("Ép&icycle (Ptolémée)"), QKeySequence(Qt::Key_I),
                        MainActionsText::tr("Le déférent autour de la Terre et l'épicycle qui porte Mars"));
    a.Tycho = Toggle(w, a.ViewMenu, MainActionsText::tr("Système de T&ycho"), QKeySequence(Qt::Key_Y),
                     MainActionsText::tr("Le Soleil autour de la Terre, et Mars autour du Soleil"));
    a.RealSky = Toggle(w, a.ViewMenu, MainActionsText::tr("&Ciel réel"), QKeySequence(Qt::Key_C),
                       MainActionsText::tr("Les rétrogradations de Mars aux vraies dates, dans une fenêtre"));
    a.OtherPlanets = Toggle(w, a.ViewMenu, MainActionsText::tr("Autres planè&tes"), QKeySequence(Qt::Key_O),
                            MainActionsText::tr("Mercure, Vénus, Jupiter et Saturne reculent aussi : le modèle de chacune, dans une fenêtre"));
    // The bare Z differs from Ctrl+Z for Annuler because the modifier is part of the key.
    a.TiltSky = Toggle(w, a.ViewMenu, MainActionsText::tr("&Vu de la Terre : le ciel"), QKeySequence(Qt::Key_Z),
                       MainActionsText::tr("L'orbite de Mars inclinée : son chemin dans le ciel, en boucle ou en zigzag, dans une fenêtre"));
    a.KeplerOrbits = Toggle(w, a.ViewMenu, MainActionsText::tr("Orbites réelles (&Kepler)"), QKeySequence(Qt::Key_K),
                            MainActionsText::tr("La Terre et Mars sur leurs ellipses, aux vraies dates, dans une fenêtre"));
    a.EightMinutes = Toggle(w, a.ViewMenu, MainActionsText::tr("Les &huit minutes de Kepler"), QKeySequence(Qt::Key_H),
                            MainActionsText::tr("Le cercle à équant, l'ellipse et le cercle simple face à la vraie position de Mars"));
    a.ViewMenu->addSeparator();
    // F and F11 resize the area in two ways: this one keeps the window, while Projection goes full
    // screen.
    a.WindowSizedArea = Toggle(w, a.ViewMenu, MainActionsText::tr("&Zone à la taille de la fenêtre"), QKeySequence(Qt::Key_F),
                               MainActionsText::tr("Agrandir les deux référentiels et leurs boutons à la taille de la fenêtre"));
    a.Projection = Toggle(w, a.ViewMenu, MainActionsText::tr("&Projection"), QKeySequence(Qt::Key_F11),
                          MainActionsText::tr("Les deux référentiels en grand, en plein écran, pour le vidéoprojecteur"));

    QMenu* help = bar->addMenu(MainActionsText::tr("&Aide"));
    // HelpContents is the platform's help key, F1 on most desktops.
    a.Guide = Command(w, help, MainActionsText::tr("&Mode d'emploi"), QKeySequence::HelpContents,
                      MainActionsText::tr("Ce que montrent les deux vues, les deux modes et les touches"));
    a.About = Command(w, help, MainActionsText::tr("À &propos d'Orvendel"), QKeySequence(),
                      MainActionsText::tr("Version, modèle et licence"));
    // AboutRole lets Qt move the entry into the application menu on macOS.
    a.About->setMenuRole(QAction::AboutRole);
    // Returned by value; copying the struct copies only the pointers, and the actions stay with
    // the window.
    return a;
}
