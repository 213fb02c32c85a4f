// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "MainActions.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// An action of window with its text, key and the text a screen reader and
// a tool tip give, added to the window so its key works wherever the focus is.
QAction* Command(QMainWindow* window, QMenu* menu, const QString& text, const QKeySequence& key,
                 const QString& what) {
    // Parented to window, which owns and deletes it; one text serves the status tip, tool tip and
    // What's This, so all three always agree.
    auto* a = new QAction(text, window);
    a->setShortcut(key);
    a->setStatusTip(what);
    a->setToolTip(what);
    a->setWhatsThis(what);
    menu->addAction(a);
    window->addAction(a);
    return a;
}

// A checkable Command: each trigger flips its checked state and emits toggled with the new one.
QAction* Toggle(QMainWindow* window, QMenu* menu, const QString& text, const QKeySequence& key,
                const QString& what) {
    QAction* a = Command(window, menu, text, key, what);
    a->setCheckable(true);
    return a;
}

}  // namespace

// Menus are added to the bar in the order built here: Fichier, Édition, Animation, Affichage,
// Aide.
MainActions BuildMainActions(QMainWindow* w) {
    // Value-initialized, so a member not assigned below holds its default rather than an
    // indeterminate pointer.
    MainActions a{};
    QMenuBar* bar = w->menuBar();

    a.FileMenu = bar->addMenu(QStringLiteral("&Fichier"));
    a.SavePicture = Command(w, a.FileMenu, QStringLiteral("&Enregistrer l'image…"), QKeySequence::Save,
                            QStringLiteral("Enregistrer une vue en PNG, PDF ou SVG"));
    a.Print = Command(w, a.FileMenu, QStringLiteral("&Imprimer…"), QKeySequence::Print,
                      QStringLiteral("Imprimer une fiche : les deux vues, les points et la longitude"));
    // An empty QKeySequence gives no shortcut: this entry, like the PDF and points exports, is
    // reached from the menu only.
    a.PrintPreview = Command(w, a.FileMenu, QStringLiteral("&Aperçu avant impression…"), QKeySequence(),
                             QStringLiteral("Voir la fiche telle qu'elle sera imprimée"));
    a.ExportPdf = Command(w, a.FileMenu, QStringLiteral("Exporter en &PDF…"), QKeySequence(),
                          QStringLiteral("Enregistrer la fiche en PDF"));
    a.ExportPoints = Command(w, a.FileMenu, QStringLiteral("Exporter les p&oints…"), QKeySequence(),
                             QStringLiteral("Enregistrer les points placés dans un tableau CSV"));
    a.FileMenu->addSeparator();
    // Ctrl+Q, as on every Linux desktop, where the platform names no key of its own.
    a.Quit = Command(w, a.FileMenu, QStringLiteral("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                     QStringLiteral("Quitter Orvendel"));
    // setShortcuts replaces the list, so Ctrl+Q stays only where the platform's standard Quit list
    // is empty.
    if (!QKeySequence::keyBindings(QKeySequence::Quit).isEmpty()) a.Quit->setShortcuts(QKeySequence::Quit);
    // QuitRole lets Qt move the entry to the application menu on macOS, where the platform places
    // Quit.
    a.Quit->setMenuRole(QAction::QuitRole);

    QMenu* edit = bar->addMenu(QStringLiteral("É&dition"));
    a.CopyView = Command(w, edit, QStringLiteral("&Copier la vue"), QKeySequence::Copy,
                         QStringLiteral("Copier la vue géocentrique dans le presse-papiers"));
    a.ClearTrace = Command(w, edit, QStringLiteral("&Effacer le tracé"), QKeySequence::Delete,
                           QStringLiteral("Effacer les points tracés et la copie de la vue"));

    QMenu* anim = bar->addMenu(QStringLiteral("A&nimation"));
    // Keys without a modifier (F5, N, M, T here, A, L, G, P below) are window-wide, as Command
    // adds each action to w.
    a.StartStop = Command(w, anim, QStringLiteral("&Lancer / arrêter"), QKeySequence(Qt::Key_F5),
                          QStringLiteral("Lancer ou arrêter l'animation"));
    a.NextPoint = Command(w, anim, QStringLiteral("&Point suivant"), QKeySequence(Qt::Key_N),
                          QStringLiteral("Avancer du nombre de jours choisi"));
    a.PlaceMars = Command(w, anim, QStringLiteral("Placer &Mars"), QKeySequence(Qt::Key_M),
                          QStringLiteral("Placer le point de Mars, comme un clic sur Mars"));
    a.Trace = Toggle(w, anim, QStringLiteral("&Tracé en continu"), QKeySequence(Qt::Key_T),
                     QStringLiteral("Tracer un point à chaque jour de l'animation"));
    anim->addSeparator();
    QMenu* speed = anim->addMenu(QStringLiteral("&Vitesse"));
    // A QActionGroup is exclusive by default: checking one speed unchecks the others.
    a.SpeedGroup = new QActionGroup(w);
    // Both arrays are indexed up to a.Speeds.size(), so each needs at least as many entries as
    // Speeds has; they hold five.
    const char* names[] = {"×¼", "×½", "×1", "×2", "×4"};
    const char* spoken[] = {"un quart", "un demi", "un", "deux", "quatre"};
    for (std::size_t i = 0; i < a.Speeds.size(); ++i) {
        // The labels carry the multiplication and fraction signs, so the bytes are decoded as
        // UTF-8.
        QAction* s = speed->addAction(QString::fromUtf8(names[i]));
        s->setCheckable(true);
        // The data is the speed's index, 0 for ×¼ through 4 for ×4, so the choice can be read from
        // the action alone.
        s->setData(static_cast<int>(i));
        // A spoken form for the status tip: i = 1 gives "Vitesse fois un demi".
        s->setStatusTip(QStringLiteral("Vitesse fois %1").arg(QString::fromUtf8(spoken[i])));
        a.SpeedGroup->addAction(s);
        // These entries are added to the menu only, not to w, and carry no shortcut.
        a.Speeds[i] = s;
    }
    speed->addSeparator();
    // The ZoomIn key Command sets is kept as the first of the two shortcuts set just below.
    a.Faster = Command(w, speed, QStringLiteral("Plus &vite"), QKeySequence::ZoomIn,
                       QStringLiteral("Doubler la vitesse de l'animation"));
    // Ctrl+= too: the same key as Ctrl++ without Shift on many keyboards.
    a.Faster->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    a.Slower = Command(w, speed, QStringLiteral("Moins vi&te"), QKeySequence::ZoomOut,
                       QStringLiteral("Diviser par deux la vitesse de l'animation"));
    // Ctrl+0 completes the zoom-style trio with the ZoomIn and ZoomOut keys of the two entries
    // above.
    a.NormalSpeed = Command(w, speed, QStringLiteral("Vitesse &normale"), QKeySequence(Qt::CTRL | Qt::Key_0),
                            QStringLiteral("Revenir à un jour toutes les 20 millisecondes"));
    anim->addSeparator();
    a.Restart = Command(w, anim, QStringLiteral("&Recommencer"), QKeySequence(Qt::CTRL | Qt::Key_R),
                        QStringLiteral("Revenir au jour 0 et effacer le tracé"));

    a.ViewMenu = bar->addMenu(QStringLiteral("A&ffichage"));
    a.EarthAxes = Toggle(w, a.ViewMenu, QStringLiteral("Référentiel &géocentrique"), QKeySequence(Qt::Key_A),
                         QStringLiteral("Afficher ou masquer les axes qui suivent la Terre"));
    a.LineOfSight = Toggle(w, a.ViewMenu, QStringLiteral("&Ligne de visée"), QKeySequence(Qt::Key_L),
                           QStringLiteral("La direction de Mars vue de la Terre, jusqu'aux étoiles"));
    a.LongitudePlot = Toggle(w, a.ViewMenu, QStringLiteral("Longitude &apparente"), QKeySequence(Qt::Key_G),
                             QStringLiteral("La longitude de Mars en fonction des jours, dans une fenêtre"));
    a.NumberPoints = Toggle(w, a.ViewMenu, QStringLiteral("&Numéroter les points"), QKeySequence(Qt::Key_P),
                            QStringLiteral("Écrire son numéro à côté de chaque point placé"));

    QMenu* help = bar->addMenu(QStringLiteral("&Aide"));
    a.Guide = Command(w, help, QStringLiteral("&Mode d'emploi"), QKeySequence::HelpContents,
                      QStringLiteral("Ce que montrent les deux vues, les deux modes et les touches"));
    a.About = Command(w, help, QStringLiteral("À &propos d'Orvendel"), QKeySequence(),
                      QStringLiteral("Version, modèle et licence"));
    // AboutRole, like QuitRole above, lets Qt move the entry to the application menu on macOS.
    a.About->setMenuRole(QAction::AboutRole);
    return a;
}
