// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "AreaDescriptions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "TImage.h"
#include "TPaintBox.h"
#include "TShape.h"
#include "TraceLayer.h"
#include "Unit1.h"

namespace {

// The texts are marked for the translation files where they stand, and
// translated where they are used.
QString Tr(const char* text) { return QCoreApplication::translate("Accessibility", text); }

// Translates the source texts when it is called, in the Accessibility context they were marked in;
// where no translation is found, the French source text is used.
void Describe(QWidget* w, const char* name, const char* description) {
    w->setAccessibleName(Tr(name));
    w->setAccessibleDescription(Tr(description));
}

}  // namespace

// Sets the name and description a screen reader gives each shape, view, label and control of f. It
// reads the translations at the time of the call, so it has to run after the translators are
// installed, and again after they change, for the texts to follow.
void DescribeForAccessibility(TForm1& f) {
    // QT_TRANSLATE_NOOP only marks each text for the translation files under the Accessibility
    // context and returns it unchanged; Tr does the lookup in that same context.
    Describe(f.ClientArea(), QT_TRANSLATE_NOOP("Accessibility", "Vues héliocentrique et géocentrique"),
             QT_TRANSLATE_NOOP("Accessibility", "À gauche le Soleil, les orbites et les deux planètes ; à droite Mars vu depuis la Terre"));
    Describe(f.Shape1, QT_TRANSLATE_NOOP("Accessibility", "Terre"), QT_TRANSLATE_NOOP("Accessibility", "La Terre sur son orbite autour du Soleil"));
    Describe(f.Shape2, QT_TRANSLATE_NOOP("Accessibility", "Mars"), QT_TRANSLATE_NOOP("Accessibility", "Mars sur son orbite ; quand il clignote, un clic ou la touche M place le point"));
    Describe(f.Shape3, QT_TRANSLATE_NOOP("Accessibility", "Soleil"), QT_TRANSLATE_NOOP("Accessibility", "Le Soleil, au centre des deux orbites"));
    // These radii are fixed text, not read from the model.
    Describe(f.Shape4, QT_TRANSLATE_NOOP("Accessibility", "Orbite de la Terre"), QT_TRANSLATE_NOOP("Accessibility", "Cercle de rayon 150 millions de km"));
    Describe(f.Shape5, QT_TRANSLATE_NOOP("Accessibility", "Orbite de Mars"), QT_TRANSLATE_NOOP("Accessibility", "Cercle de rayon 225 millions de km"));
    Describe(f.Shape6, QT_TRANSLATE_NOOP("Accessibility", "Terre, origine du référentiel géocentrique"), QT_TRANSLATE_NOOP("Accessibility", "La Terre au croisement des axes"));
    Describe(f.PaintBox1, QT_TRANSLATE_NOOP("Accessibility", "Axes liés à la Terre"), QT_TRANSLATE_NOOP("Accessibility", "Une paire d'axes qui accompagne la Terre sur son orbite"));
    // The trace layer, not Image1, is described as the geocentric view, because the crosses are
    // drawn on it; Image1 holds only the copy.
    Describe(f.TraceLayer1, QT_TRANSLATE_NOOP("Accessibility", "Vue géocentrique"),
             QT_TRANSLATE_NOOP("Accessibility", "Position de Mars par rapport à la Terre : une croix rouge par point tracé"));
    Describe(f.Image1, QT_TRANSLATE_NOOP("Accessibility", "Copie de la vue géocentrique"), QT_TRANSLATE_NOOP("Accessibility", "La dernière copie faite avec Copier"));
    Describe(f.Label4, QT_TRANSLATE_NOOP("Accessibility", "Distance Terre-Mars"), QT_TRANSLATE_NOOP("Accessibility", "Distance entre la Terre et Mars, en millions de kilomètres"));
    Describe(f.Label1, QT_TRANSLATE_NOOP("Accessibility", "Écart choisi"), QT_TRANSLATE_NOOP("Accessibility", "Nombre de jours entre deux pointés"));
    Describe(f.TrackBar1, QT_TRANSLATE_NOOP("Accessibility", "Écart entre 2 pointés successifs"), QT_TRANSLATE_NOOP("Accessibility", "De 1 à 30 jours par appui sur Point suivant"));
    Describe(f.GroupBox1, QT_TRANSLATE_NOOP("Accessibility", "Paramètre du tracé manuel sur le référentiel géocentrique"),
             QT_TRANSLATE_NOOP("Accessibility", "Réglages du mode manuel, actifs quand l'animation est arrêtée"));

    // Buttons also get a tool tip, and the text is their description, which names each command's
    // key. The table keeps a button's name, description and tip together so that they cannot drift
    // apart.
    const struct {
        QAbstractButton* button;
        const char* name;
        const char* description;
    } buttons[] = {
        {f.BitBtn1, QT_TRANSLATE_NOOP("Accessibility", "Animation"), QT_TRANSLATE_NOOP("Accessibility", "Lancer ou arrêter l'animation (F5)")},
        {f.SpeedButton2, QT_TRANSLATE_NOOP("Accessibility", "Tracé du référentiel géocentrique"), QT_TRANSLATE_NOOP("Accessibility", "Afficher ou masquer les axes qui suivent la Terre (A)")},
        {f.SpeedButton1, QT_TRANSLATE_NOOP("Accessibility", "Point suivant"), QT_TRANSLATE_NOOP("Accessibility", "Avancer du nombre de jours choisi (N)")},
        {f.CheckBox1, QT_TRANSLATE_NOOP("Accessibility", "Tracé en continu"), QT_TRANSLATE_NOOP("Accessibility", "Tracer un point à chaque jour de l'animation (T)")},
        {f.BitBtn2, QT_TRANSLATE_NOOP("Accessibility", "Copier"), QT_TRANSLATE_NOOP("Accessibility", "Copier la vue géocentrique dans le presse-papiers (Ctrl+C)")},
        {f.BitBtn3, QT_TRANSLATE_NOOP("Accessibility", "Effacer"), QT_TRANSLATE_NOOP("Accessibility", "Effacer les points tracés et la copie de la vue (Suppr)")},
    };
    // Each button goes through Describe like the other widgets and then gets its description,
    // translated again in the same context, as its tool tip.
    for (const auto& b : buttons) {
        Describe(b.button, b.name, b.description);
        b.button->setToolTip(Tr(b.description));
    }
}
