// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "Accessibility.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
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

// Both texts are French literals with accents, so they are read as UTF-8 before being set as the
// widget's accessible name and description.
void Describe(QWidget* w, const char* name, const char* description) {
    w->setAccessibleName(QString::fromUtf8(name));
    w->setAccessibleDescription(QString::fromUtf8(description));
}

}  // namespace

// Gives each widget of the form a fixed accessible name and description. The numbers in the orbit
// texts (150 and 225 million km) are the wording screen readers speak, not values read from the
// model.
void DescribeForAccessibility(TForm1& f) {
    Describe(f.ClientArea(), "Vues héliocentrique et géocentrique",
             "À gauche le Soleil, les orbites et les deux planètes ; à droite Mars vue depuis la Terre");
    Describe(f.Shape1, "Terre", "La Terre sur son orbite autour du Soleil");
    Describe(f.Shape2, "Mars", "Mars sur son orbite ; quand elle clignote, un clic ou la touche M place le point");
    Describe(f.Shape3, "Soleil", "Le Soleil, au centre des deux orbites");
    Describe(f.Shape4, "Orbite de la Terre", "Cercle de rayon 150 millions de km");
    Describe(f.Shape5, "Orbite de Mars", "Cercle de rayon 225 millions de km");
    Describe(f.Shape6, "Terre, origine du référentiel géocentrique", "La Terre au croisement des axes");
    Describe(f.PaintBox1, "Axes liés à la Terre", "Une paire d'axes qui accompagne la Terre sur son orbite");
    Describe(f.TraceLayer1, "Vue géocentrique",
             "Position de Mars par rapport à la Terre : une croix rouge par point tracé");
    Describe(f.Image1, "Copie de la vue géocentrique", "La dernière copie faite avec Copier");
    Describe(f.Label4, "Distance Terre-Mars", "Distance entre la Terre et Mars, en millions de kilomètres");
    Describe(f.Label1, "Écart choisi", "Nombre de jours entre deux pointés");
    Describe(f.TrackBar1, "Écart entre 2 pointés successifs", "De 1 à 30 jours par appui sur Point suivant");
    Describe(f.GroupBox1, "Paramètre du tracé manuel sur le référentiel géocentrique",
             "Réglages du mode manuel, actifs quand l'animation est arrêtée");

    const struct {
        QAbstractButton* button;
        const char* name;
        const char* description;
    } buttons[] = {
        {f.BitBtn1, "Animation", "Lancer ou arrêter l'animation (F5)"},
        {f.SpeedButton2, "Tracé du référentiel géocentrique", "Afficher ou masquer les axes qui suivent la Terre (A)"},
        {f.SpeedButton1, "Point suivant", "Avancer du nombre de jours choisi (N)"},
        {f.CheckBox1, "Tracé en continu", "Tracer un point à chaque jour de l'animation (T)"},
        {f.BitBtn2, "Copier", "Copier la vue géocentrique dans le presse-papiers (Ctrl+C)"},
        {f.BitBtn3, "Effacer", "Effacer les points tracés et la copie de la vue (Suppr)"},
    };
    // Each button's description also becomes its tooltip, so the shortcut in parentheses, such as
    // "(F5)", shows on hover as well as to a screen reader.
    for (const auto& b : buttons) {
        Describe(b.button, b.name, b.description);
        b.button->setToolTip(QString::fromUtf8(b.description));
    }
}

// The name is set at once to prefix plus the current text, and the callback is kept so update()
// can build the name again later and compare it.
void AccessibleNotifier::watch(QWidget* widget, const QString& prefix, Text text) {
    // A name of our own: a label's text changes then announce nothing by
    // themselves, only update() does.
    widget->setAccessibleName(prefix + text());
    watched_.push_back({widget, prefix, std::move(text)});
}

void AccessibleNotifier::watch(QLabel* label, const QString& prefix) {
    // The callback reads the label's text at each update(), so later changes to that text are
    // picked up without calling watch again.
    watch(label, prefix, [label] { return label->text(); });
}

// An injected clock_ wins. Otherwise one static timer, started on the first such call and shared
// by every notifier, gives milliseconds since then.
std::int64_t AccessibleNotifier::now() const {
    if (clock_) return clock_();
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t.elapsed();
}

void AccessibleNotifier::update(bool force) {
    const std::int64_t t = now();
    // Unless forced, changes are announced at most once per kIntervalMs. last_ moves only when
    // some name really changed, so a call that changes nothing does not delay the next
    // announcement.
    if (!force && t - last_ < kIntervalMs) return;
    bool any = false;
    for (const Watched& w : watched_) {
        // A watched entry whose widget is null is skipped rather than dereferenced.
        if (!w.widget) continue;
        const QString name = w.prefix + w.text();
        // An unchanged name is left alone, so setting it does not repeat the same announcement.
        if (name == w.widget->accessibleName()) continue;
        w.widget->setAccessibleName(name);  // announces the change
        any = true;
    }
    if (any) last_ = t;
}
