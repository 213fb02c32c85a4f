// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "HelpDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <QPushButton>

// The help's texts, for the translation files.
struct HelpText {
    Q_DECLARE_TR_FUNCTIONS(HelpDialogs)
};

namespace {

const char* const kGuide = QT_TRANSLATE_NOOP("HelpDialogs",
    "<h3>Ce que montre Orvendel</h3>\n"
    "<p><b>À gauche, le référentiel héliocentrique</b> : le Soleil au centre, les orbites\n"
    "de la Terre (bleue) et de Mars (rouge), qui avancent d'un jour à la fois. La Terre\n"
    "fait le tour en 365,25 jours, Mars en 687 jours.</p>\n"
    "<p><b>À droite, le référentiel géocentrique</b> : la Terre est fixe au croisement des\n"
    "axes, et chaque croix rouge marque la position de Mars vue depuis la Terre. Au fil des\n"
    "jours, les croix dessinent les boucles de la rétrogradation : quand la Terre dépasse\n"
    "Mars, Mars semble reculer.</p>\n"
    "<h3>Les deux modes</h3>\n"
    "<p><b>Animation</b> : un jour passe toutes les 20 millisecondes (à la vitesse ×1).\n"
    "Cochez « Tracé en continu » pour tracer un point chaque jour.</p>\n"
    "<p><b>Mode manuel</b> (bouton Animation, ou F5) : choisissez l'écart de 1 à 30 jours,\n"
    "appuyez sur « Point suivant » ; Mars clignote, cliquez dessus (ou touche M) pour placer\n"
    "le point.</p>\n"
    "<h3>Les touches</h3>\n"
    "<table cellspacing=\"2\">\n"
    "<tr><td><b>F5</b></td><td>lancer ou arrêter l'animation</td></tr>\n"
    "<tr><td><b>N</b></td><td>point suivant (mode manuel)</td></tr>\n"
    "<tr><td><b>M</b></td><td>placer Mars, comme un clic sur Mars</td></tr>\n"
    "<tr><td><b>T</b></td><td>tracé en continu</td></tr>\n"
    "<tr><td><b>A</b></td><td>axes liés à la Terre</td></tr>\n"
    "<tr><td><b>Ctrl++ / Ctrl+- / Ctrl+0</b></td><td>plus vite, moins vite, vitesse normale</td></tr>\n"
    "<tr><td><b>Ctrl+R</b></td><td>recommencer au jour 0</td></tr>\n"
    "<tr><td><b>Ctrl+C</b></td><td>copier la vue géocentrique</td></tr>\n"
    "<tr><td><b>Suppr</b></td><td>effacer le tracé (la numérotation des points repart de 1)</td></tr>\n"
    "<tr><td><b>L</b></td><td>ligne de visée, de la Terre vers Mars et les étoiles</td></tr>\n"
    "<tr><td><b>G</b></td><td>courbe de la longitude apparente</td></tr>\n"
    "<tr><td><b>P</b></td><td>numéroter les points</td></tr>\n"
    "<tr><td><b>C</b></td><td>le ciel réel : les rétrogradations de Mars aux vraies dates</td></tr>\n"
    "<tr><td><b>Ctrl+S / Ctrl+P</b></td><td>enregistrer l'image, imprimer la fiche</td></tr>\n"
    "<tr><td><b>Flèches, Origine, Fin</b></td><td>régler l'écart quand le curseur a le focus</td></tr>\n"
    "<tr><td><b>Tab</b></td><td>passer d'un bouton à l'autre ; Espace ou Entrée l'active</td></tr>\n"
    "<tr><td><b>Ctrl+Q</b></td><td>quitter</td></tr>\n"
    "</table>");

QDialog* Open(QWidget* parent, QPointer<QDialog>& open, const QString& title, const QString& html,
              const char* name, QSize size) {
    if (open) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* d = new QDialog(parent);
    d->setObjectName(QString::fromUtf8(name));
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(title);
    // A text browser: the text wraps to the window and scrolls, never clipped.
    auto* text = new QTextBrowser(d);
    text->setHtml(html);
    text->setOpenLinks(false);
    text->setFrameShape(QFrame::NoFrame);
    text->viewport()->setAutoFillBackground(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, d);
    buttons->button(QDialogButtonBox::Close)->setText(HelpText::tr("Fermer"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    auto* layout = new QVBoxLayout(d);
    layout->addWidget(text);
    layout->addWidget(buttons);
    d->resize(size);
    d->show();
    open = d;
    return d;
}

}  // namespace

QDialog* OpenGuide(QWidget* parent, QPointer<QDialog>& open) {
    return Open(parent, open, HelpText::tr("Mode d'emploi d'Orvendel"), HelpText::tr(kGuide), "Guide",
                QSize(620, 640));
}

QDialog* OpenAbout(QWidget* parent, QPointer<QDialog>& open) {
    const QString html = HelpText::tr("<h3>Orvendel %1</h3>"
        "<p>Pourquoi Mars, vue de la Terre, semble par moments reculer dans le ciel.</p>"
        "<p><b>Le modèle</b> : deux orbites circulaires, concentriques et dans un même plan, "
        "parcourues à vitesse constante : la Terre en 365,25 jours, Mars en 687 jours. "
        "Échelle : 1 pixel pour 1,5 million de km (l'orbite de la Terre a 100 pixels de rayon, "
        "celle de Mars 150).</p>"
        "<p><b>Licence</b> : logiciel libre, distribué selon les termes de la licence publique "
        "générale GNU (GPL), version 3 ou ultérieure, sans aucune garantie.</p>")
                             .arg(QStringLiteral(ORVENDEL_VERSION));
    return Open(parent, open, HelpText::tr("À propos d'Orvendel"), html, "About", QSize(480, 330));
}
