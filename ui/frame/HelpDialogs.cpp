// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "HelpDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <QPushButton>

// The help's texts, for the translation files.
struct HelpText {
    // The macro gives HelpText a static tr() whose context is "HelpDialogs", the same context the
    // QT_TRANSLATE_NOOP strings below are marked with. That match is what lets
    // HelpText::tr(kGuide) find their translations. The struct holds no data and is never
    // instantiated.
    Q_DECLARE_TR_FUNCTIONS(HelpDialogs)
};

namespace {

// QT_TRANSLATE_NOOP only marks the literal for the translation tools and yields it unchanged. The
// lookup happens at run time, when OpenGuide passes the pointer to HelpText::tr. If the context
// string here differs from HelpText's, the text is extracted but shown untranslated. The guide is
// split into several constants, so each stays a separate entry in the translation files. OpenGuide
// joins them in a fixed order.
const char* const kGuide = QT_TRANSLATE_NOOP("HelpDialogs",
    "<h3>Ce que montre Orvendel</h3>\n"
    "<p><b>À gauche, le référentiel héliocentrique</b> : le Soleil au centre, les orbites\n"
    "de la Terre (bleue) et de Mars (rouge), qui avancent d'un jour à la fois. La Terre\n"
    "fait le tour en 365,25 jours, Mars en 687 jours.</p>\n"
    "<p><b>À droite, le référentiel géocentrique</b> : la Terre est fixe au croisement des\n"
    "axes, et chaque croix rouge marque la position de Mars par rapport à la Terre. Au fil des\n"
    "jours, les croix dessinent les boucles de la rétrogradation : quand la Terre dépasse\n"
    "Mars, Mars semble reculer. Les axes gardent les directions de la vue héliocentrique :\n"
    "on passe d'une vue à l'autre en suivant la Terre, sans jamais tourner.</p>\n"
    "<h3>Ce qu'est la boucle</h3>\n"
    "<p>La boucle est le chemin de Mars <b>vu de dessus</b> : direction et distance. Depuis la\n"
    "Terre, on ne voit que la direction : dans ce modèle plat, Mars va et vient le long d'une\n"
    "ligne du ciel. Les vraies boucles et les zigzags du ciel (fenêtre Ciel réel) viennent de\n"
    "l'inclinaison de 1,85° de l'orbite de Mars.</p>\n"
    "<h3>Le sens de rotation</h3>\n"
    "<p>Les planètes du modèle tournent dans le sens des aiguilles d'une montre à l'écran,\n"
    "alors que les orbites du Ciel réel, vues du nord, tournent dans l'autre sens : le dessin\n"
    "du modèle a l'axe y vers le bas, il montre donc les orbites vues du sud de leur plan,\n"
    "comme dans un miroir. Rien d'autre ne change.</p>\n"
    "<h3>Les deux modes</h3>\n"
    "<p><b>Animation</b> : un jour passe toutes les 20 millisecondes (à la vitesse ×1).\n"
    "Cochez « Tracé en continu » pour tracer un point chaque jour.</p>\n"
    "<p><b>Mode manuel</b> (bouton Animation, ou F5) : choisissez l'écart de 1 à 30 jours,\n"
    "appuyez sur « Point suivant » ; Mars clignote, cliquez dessus (ou touche M) pour placer\n"
    "le point. Tant que Mars clignote, la distance affichée est encore celle du dernier point\n"
    "placé : le clic mesure celle du jour. Un second clic le même jour ne place pas de second\n"
    "point.</p>\n"
    "<h3>Les vues (menu Affichage)</h3>\n"
    "<p><b>Ligne de visée</b> : de la Terre vers Mars. Les étoiles sont si lointaines que toutes\n"
    "les lignes de visée de même direction aboutissent à la même étoile : l'étoile sur laquelle\n"
    "on voit Mars ne dépend que de la direction Terre-Mars. Elle est marquée sur une bande\n"
    "d'étoiles très lointaines, dessinée bien trop près (pas à l'échelle), au bout d'une ligne\n"
    "pointillée parallèle à la ligne de visée. Pendant la rétrogradation, ce point de la bande recule\n"
    "(les étoiles, elles, ne bougent pas) : la direction de Mars tourne à l'envers parce que la\n"
    "Terre, plus rapide, le dépasse.</p>\n"
    "<p><b>Soleil vu de la Terre</b> : dans le référentiel géocentrique, le Soleil tourne autour\n"
    "de la Terre en un an ; le cercle pointillé est sa trajectoire sur un an, pas son mouvement\n"
    "d'une journée. À l'opposition, Mars est à l'opposé du Soleil.</p>\n"
    "<p><b>Mars aujourd'hui</b> : Mars à sa place du jour, même sans croix.</p>\n"
    "<p><b>Noms des axes et échelle</b> : les axes restent parallèles à ceux de la vue\n"
    "héliocentrique ; la barre d'échelle mesure 150 millions de km (100 pixels). La distance\n"
    "affichée multiplie en plus par 1,025 : pour la même longueur, elle donnerait 153,75.</p>\n"
    "<p><b>Numéroter les points</b> : les points placés à la main depuis le dernier « Effacer »,\n"
    "1, 2, 3… ; un numéro qui ne trouve pas de place est omis.</p>\n"
    "<p><b>Lignes de visée successives</b> (D) : la ligne de visée de chaque point placé à la main\n"
    "depuis le dernier « Effacer », de la Terre où elle était ce jour-là, par Mars, jusqu'à l'étoile\n"
    "sur laquelle on voyait Mars, numérotée comme le point sur la bande d'étoiles : la figure des\n"
    "manuels. En lisant les numéros le long de la bande, Mars avance, s'arrête (station), recule,\n"
    "s'arrête et avance à nouveau ; entre les deux stations, l'arc orange est l'arc parcouru en\n"
    "arrière, en degrés (17,9° dans ce modèle). En tracé continu, une ligne tous les « écart » jours,\n"
    "les 40 dernières, les plus anciennes plus pâles. La fiche corrigée les reprend sur sa première\n"
    "page.</p>\n"
    "<p><b>Longitude apparente</b> : l'angle de la direction de Mars depuis la direction du\n"
    "jour 0, en fonction des jours, depuis le dernier « Effacer » ; les rétrogradations en\n"
    "couleur, avec leur durée.</p>\n"
    "<p><b>Ciel réel</b> : les rétrogradations de Mars aux vraies dates, autour de l'opposition\n"
    "choisie (toutes celles de 1900 à 2100, par vingt ans) ou sur 260 jours à partir d'une date :\n"
    "le chemin de Mars parmi les étoiles (longitude et latitude écliptiques en degrés, la\n"
    "longitude croissante vers la gauche comme sur le ciel vers le sud), les vraies orbites vues\n"
    "de dessus et la longitude au fil des jours. Le chemin a la même échelle pour toutes les\n"
    "oppositions, et la latitude la même que la longitude, sauf « Latitude agrandie ×2 » : on\n"
    "compare les boucles d'un coup d'œil. Les pointillés sont les limites des constellations\n"
    "fixées par l'Union astronomique internationale ; la constellation de Mars est écrite sous\n"
    "le curseur. Ctrl+S enregistre l'une des trois vues. « Planète » montre aussi le ciel de Mercure,\n"
    "Vénus, Jupiter et Saturne, autour de leurs oppositions ou conjonctions inférieures de 2016 à 2035.\n"
    "Les vraies orbites sont des ellipses : la durée de\n"
    "la rétrogradation change d'une opposition à l'autre, alors qu'elle est toujours de 74 jours\n"
    "dans le modèle circulaire de la fenêtre principale (le tableau plus bas, et l'onglet\n"
    "« Rétrogradations de Mars 2016-2035 »).</p>\n"
    "<p><b>Les heures du ciel réel</b> sont celles du fuseau horaire de l'ordinateur, nommé à côté\n"
    "avec son décalage à cette date (à Paris avant le 11 mars 1911, l'heure moyenne de Paris,\n"
    "TU+0:09:21). « Heure TU/UTC » ajoute l'heure du méridien zéro : UTC de 1960 à la dernière\n"
    "année connue des secondes intercalaires ; avant 1960, le temps universel (TU) ; au-delà,\n"
    "« TU (prévision) », le temps universel prévu, car l'écart entre le temps des éphémérides et le\n"
    "TU n'y est qu'une prévision : quelques secondes d'incertitude vers 2030, jusqu'à deux minutes\n"
    "ou plus vers 2100, qui décalent d'autant les heures des événements. Le décalage du fuseau est\n"
    "alors compté lui aussi depuis ce TU (« heure de Paris, TU+2 ») : l'heure civile de ces années\n"
    "sera l'UTC, qui ne devrait plus recevoir de secondes intercalaires après 2035 et s'écartera\n"
    "peu à peu du TU.</p>\n"
    "<p><b>Autres planètes</b> (O) : un modèle circulaire de la même sorte pour Mercure, Vénus, Mars,\n"
    "Jupiter et Saturne, à partir de leurs vraies distances moyennes et périodes : les deux\n"
    "référentiels, le tracé, la ligne de visée et la longitude apparente, et un tableau des cycles de\n"
    "chaque planète. Mars y a donc deux modèles circulaires : son orbite a 1,5 fois le rayon de celle\n"
    "de la Terre dans la fenêtre principale (150 pixels pour 100), d'où 74 jours de rétrogradation,\n"
    "et 1,524 fois, sa vraie distance moyenne, dans la fenêtre des autres planètes, d'où 72,7 jours.\n"
    "Mercure et Vénus, plus proches du Soleil que la Terre, reculent quand elles la dépassent, en\n"
    "passant entre elle et le Soleil (la conjonction inférieure). À leurs stations, Vénus est à près de\n"
    "30° du Soleil, au plus brillant, et Mercure à 15 à 22°, souvent visible au crépuscule : ce n'est\n"
    "qu'autour de la conjonction inférieure, à moins de 10° environ du Soleil, qu'elles sont difficiles\n"
    "ou impossibles à voir dans sa lumière (une semaine environ de part et d'autre pour Vénus).</p>\n"
    "<p><b>Projection</b> (F11) : les deux référentiels en grand, en plein écran sur le second\n"
    "écran s'il y en a un, pour le vidéoprojecteur ; toutes les touches y marchent. Mars qui\n"
    "attend d'être placé y est entouré au lieu de clignoter ; un clic sur Mars place le point.\n"
    "<b>Cadrer la boucle</b> (B) agrandit la vue géocentrique sur les points tracés depuis le\n"
    "dernier « Effacer », la molette agrandit, Ctrl+0 redonne la vue entière ; Échap quitte le\n"
    "plein écran, Maj+F passe à l'écran suivant.</p>\n"
    "<p><b>Exporter l'animation</b> (Fichier, Ctrl+E, aussi dans la projection) : la boucle qui se\n"
    "forme jour après jour pour un diaporama, les deux référentiels comme la projection les dessine,\n"
    "le jour en grand, avec les vues affichées (ligne de visée, lignes successives, repères, systèmes\n"
    "du monde, prévisions), en GIF animé (tout logiciel de présentation), en vidéo MP4 ou WebM (pour\n"
    "les navigateurs) ; par défaut la prochaine rétrogradation, 40 jours de part et d'autre. Dans le\n"
    "Ciel réel, Ctrl+E exporte de même le chemin parmi les étoiles, nuit après nuit, avec les\n"
    "dates.</p>\n");

// The area at the window's size, after the views.
const char* const kZone = QT_TRANSLATE_NOOP("HelpDialogs",
    "<p><b>Zone à la taille de la fenêtre</b> (Affichage, F) : les deux référentiels et leurs boutons\n"
    "agrandis ensemble à la taille de la fenêtre, pour un grand écran ; les images, la copie et la\n"
    "fiche restent à la taille ordinaire.</p>\n");

// The three systems of the world and the exercise, between the views and
// the session.
const char* const kSystems = QT_TRANSLATE_NOOP("HelpDialogs",
    "<h3>Trois systèmes du monde, une seule boucle</h3>\n"
    "<p><b>Épicycle (Ptolémée)</b> (I) : Mars tourne sur un petit cercle, l'épicycle, dont le centre\n"
    "tourne autour de la Terre sur un grand cercle, le déférent, en 687 jours. Mars fait le tour de\n"
    "l'épicycle en un an par rapport aux étoiles : le rayon de l'épicycle reste parallèle à la\n"
    "direction Terre → Soleil. Chez Ptolémée, c'est une coïncidence à admettre pour chaque planète ;\n"
    "avec le Soleil au centre, elle disparaît : l'épicycle n'est que le tour annuel de la Terre\n"
    "autour du Soleil, vu depuis la Terre.\n"
    "C'est un Ptolémée simplifié : le sien décale aussi la Terre du centre du déférent (l'excentrique)\n"
    "et règle la vitesse du centre de l'épicycle sur un autre point (l'équant), pour suivre les\n"
    "vitesses inégales de Mars. <b>Système de Tycho</b> (Y) : le Soleil tourne autour de la Terre, et\n"
    "Mars autour du Soleil. Avec les deux, le parallélogramme Terre, Soleil, Mars, centre de\n"
    "l'épicycle montre que c'est la même somme de deux mouvements, faite dans deux ordres.</p>\n"
    "<p>Les trois systèmes donnent exactement les mêmes directions de Mars vues de la Terre : chaque\n"
    "croix du tracé est au bout des deux constructions. Ils ne s'accordent que sur ce que l'on voit\n"
    "de Mars, et c'est l'observation d'autre chose qui les départage : les phases complètes de Vénus\n"
    "(Galilée, 1610) excluent la disposition de Ptolémée, où Vénus reste entre la Terre et le Soleil,\n"
    "mais pas celle de Tycho ; l'aberration de la lumière des étoiles (Bradley, 1729) et leur\n"
    "parallaxe (Bessel, 1838) montrent que la Terre se déplace. Le système héliocentrique est aussi le\n"
    "plus simple : un seul centre, le Soleil ; les périodes rangées dans l'ordre des distances au\n"
    "Soleil ; et la boucle s'explique sans cercle de plus, par la Terre qui dépasse Mars. Les vraies orbites\n"
    "sont des ellipses : c'est pourquoi la durée réelle d'une rétrogradation change d'une opposition\n"
    "à l'autre (le tableau de la fenêtre Ciel réel), alors qu'elle ne change pas dans ces cercles.</p>\n"
    "<p><b>Prévoir puis vérifier</b> (menu Animation, V) : en mode manuel, après « Point suivant »,\n"
    "cliquez dans la vue géocentrique là où la classe attend la prochaine croix : un cercle bleu\n"
    "numéroté la note (un autre clic la déplace). Le clic sur Mars place la croix et trace le trait\n"
    "de la prévision à la croix, avec l'écart en millions de km et en degrés de direction vue de la\n"
    "Terre. La barre d'état fait le compte : les prévisions, l'écart moyen, et combien de fois la classe\n"
    "a prévu Mars en avant alors qu'il reculait. Les prévisions sont enregistrées avec la séance,\n"
    "reprises par Annuler, montrées en projection et dans le corrigé de la fiche ; « Effacer » les\n"
    "efface avec le tracé.</p>\n");

// Kepler's eight minutes, at the end of the three systems of the world,
// then the windows that go from the loop to the real sky.
const char* const kEightMinutes = QT_TRANSLATE_NOOP("HelpDialogs",
    "<p><b>Les huit minutes de Kepler</b> (menu Affichage, H) : le meilleur cercle de l'époque, le\n"
    "cercle à équant, se trompait encore de 8 minutes d'arc sur la position de Mars, quatre fois la\n"
    "précision des observations de Tycho Brahe. Kepler ne s'y est pas résigné : il a trouvé l'ellipse.\n"
    "La fenêtre trace l'écart de chaque modèle à la vraie position de Mars.\n"
    "<a href=\"#huit-minutes\">Lire l'histoire des huit minutes</a>.</p>\n");

// The "#inclinaison" link here, like "#huit-minutes" in kEightMinutes, is caught by the
// anchorClicked handler in Open. That handler matches the fragment text exactly, so renaming an
// href means changing the comparison there too. A translation must keep the fragment as it is.
const char* const kRealOrbits = QT_TRANSLATE_NOOP("HelpDialogs",
    "<h3>De la boucle au vrai ciel</h3>\n"
    "<p><b>Vu de la Terre : le ciel</b> (Z) : l'orbite de Mars inclinée de 1,85° sur celle de la Terre,\n"
    "comme en vrai. En haut, le chemin de Mars vu de la Terre parmi les étoiles, point par point (les\n"
    "points placés à la main y gardent leurs numéros) : une boucle quand l'opposition a lieu loin des\n"
    "nœuds de l'orbite, un zigzag près d'eux. En bas, les orbites vues de biais, à tourner à la souris ou\n"
    "avec les flèches. « Inclinaison » l'agrandit jusqu'à 20 fois pour bien la voir ; « Opposition du »\n"
    "place le modèle comme à une vraie opposition de 2016 à 2035, pour poser la bande à côté du Ciel réel.\n"
    "Le modèle « Ellipses de Kepler » donne le vrai chemin, à quelques centièmes de degré près.\n"
    "<a href=\"#inclinaison\">Pourquoi une boucle ou un zigzag</a>.</p>\n"
    "<p><b>Orbites réelles (Kepler)</b> (K) : la Terre et Mars sur leurs ellipses, aux vraies dates. Le\n"
    "Soleil n'est pas au centre : Mars passe de 1,38 ua au périhélie à 1,67 ua à l'aphélie, plus vite\n"
    "près du Soleil. Deux boucles côte à côte à la même échelle (2018, Mars proche, et 2027, Mars\n"
    "lointaine), et la durée de chaque rétrogradation de 1900 à 2100 selon la distance de Mars à\n"
    "l'opposition : les ellipses expliquent pourquoi elle va de 60 à 81 jours environ, au lieu des\n"
    "74 jours du modèle circulaire.</p>\n"
    "<p><b>Éclat et taille de Mars</b> (Ciel réel, onglet « Éclat et taille ») : Mars n'a pas de\n"
    "lumière propre, elle renvoie celle du Soleil. Elle est la plus brillante à l'opposition, au milieu\n"
    "de sa rétrogradation, pour deux raisons : la Terre passe alors au plus près d'elle, et son disque\n"
    "paraît plus grand (jusqu'à 25 secondes d'arc aux oppositions proches, 4 près de la conjonction) ;\n"
    "et nous voyons sa face éclairée tout entière, comme la Lune quand elle est pleine. Sa magnitude\n"
    "descend alors jusqu'à −2,9 (plus la magnitude est petite, plus l'astre est brillant), alors qu'elle\n"
    "remonte vers +1,8 quand Mars est de l'autre côté du Soleil.</p>\n");

// The main lesson on the ellipses.
const char* const kLessonOnEllipses = QT_TRANSLATE_NOOP("HelpDialogs",
    "<p><b>Orbites de la leçon</b> (menu Animation) : « Orbites réelles (Kepler)… » fait tourner la leçon\n"
    "elle-même sur les ellipses, à partir d'une date choisie : les deux vues, le tracé, les points, la\n"
    "ligne de visée, le CSV, la projection et les séances. Chaque opposition y a sa boucle, de sa propre\n"
    "taille : en 2018, Mars proche et rapide près de son périhélie ne recule que de 10,6°, en 2022 de\n"
    "17,5°. La barre d'état donne la date du jour ; le jour compte toujours depuis le jour 0. La longitude\n"
    "apparente, les fiches, « Prévoir puis vérifier », le Soleil vu de la Terre, les noms des axes,\n"
    "l'épicycle et le système de Tycho ne sont que sur les orbites circulaires. Annuler revient à la\n");

// The page on the tilt.
const char* const kTiltPage = QT_TRANSLATE_NOOP("HelpDialogs",
    "<h3>Une boucle ou un zigzag : l'orbite de Mars est inclinée</h3>\n"
    "<p>Dans la fenêtre principale, les deux orbites sont dans un même plan : vue de la Terre, Mars va\n"
    "et vient sur une seule ligne du ciel, l'<b>écliptique</b>, le chemin du Soleil parmi les étoiles.\n"
    "En vrai, l'orbite de Mars est inclinée de 1,85° sur celle de la Terre. Elle traverse le plan de\n"
    "l'orbite terrestre en deux points opposés, les <b>nœuds</b> : au nœud ascendant (longitude 49,6°),\n"
    "Mars passe au nord de ce plan ; au nœud descendant (229,6°), elle passe au sud.</p>\n"
    "<p>Vue de la Terre, la hauteur de Mars au-dessus ou au-dessous de ce plan devient sa\n"
    "<b>latitude</b> : un écart au nord ou au sud de l'écliptique. Plus Mars est proche de la Terre,\n"
    "plus ce petit écart paraît grand : il est le plus grand à l'opposition, au milieu de la\n"
    "rétrogradation.</p>\n"
    "<ul><li>Si l'opposition a lieu <b>loin d'un nœud</b>, Mars reste du même côté du plan pendant\n"
    "toute la rétrogradation, mais s'en écarte plus en reculant, quand elle est plus proche : l'aller\n"
    "et le retour ne passent pas à la même latitude, et le chemin fait une <b>boucle</b>\n"
    "(2018, 2025, 2027).</li>\n"
    "<li>Si l'opposition a lieu <b>près d'un nœud</b>, Mars traverse le plan pendant la\n"
    "rétrogradation : sa latitude change toujours dans le même sens, et le chemin fait un\n"
    "<b>zigzag</b>, un Z (2016, 2020, 2031).</li></ul>\n"
    "<p>La boucle vue de dessus est la même dans les deux cas : l'inclinaison ne change que la hauteur\n"
    "de Mars, c'est-à-dire ce qu'on voit depuis la Terre.</p>\n"
    "<p>Dans la fenêtre <b>Vu de la Terre : le ciel</b> (touche Z), la bande du haut montre Mars vue\n"
    "de la Terre : la longitude croît vers la gauche, comme sur le ciel quand on regarde vers le sud,\n"
    "la latitude vers le haut. Les points placés à la main dans la fenêtre principale y gardent leurs\n"
    "numéros : ce sont les mêmes points que ceux de la boucle. La vue du bas montre les orbites de\n"
    "biais, un peu au-dessus du plan de la Terre : l'orbite de Mars en trait plein au-dessus de ce\n"
    "plan, en pointillés au-dessous ; faites glisser la souris, ou utilisez les flèches, pour la\n"
    "tourner. Le curseur « Jour » déplace la Terre et Mars ; la ligne verte est la ligne de visée.</p>\n"
    "<p>L'inclinaison vraie est petite : « Inclinaison » l'agrandit jusqu'à 20 fois pour qu'on la\n"
    "voie, et les latitudes grandissent d'autant (le facteur est écrit sur la bande). « Opposition\n"
    "du » place le modèle comme à une vraie opposition de 2016 à 2035 : mettez la bande à côté du\n"
    "chemin de la fenêtre Ciel réel pour la même opposition. Le modèle circulaire n'a pas les vraies\n"
    "distances : ses latitudes n'ont pas la même taille que dans le ciel réel, seulement le même sens,\n"
    "nord ou sud. Avec le modèle « Ellipses de Kepler », la bande donne le chemin du ciel réel à\n"
    "quelques centièmes de degré près.</p>\n");

// The page on Kepler's eight minutes.
const char* const kEightMinutesPage = QT_TRANSLATE_NOOP("HelpDialogs",
    "<h3>Les huit minutes de Kepler</h3>\n"
    "<p>De 1580 à 1600, Tycho Brahe observe Mars à l'œil nu, avec de grands instruments si soignés que\n"
    "ses positions sont justes à environ <b>2 minutes d'arc</b> près. Une minute d'arc (1′) est un\n"
    "soixantième de degré : 2′, c'est une pièce d'un centime vue à 27 mètres. Après sa mort, en 1601,\n"
    "Johannes Kepler reprend ces observations pour trouver l'orbite de Mars.</p>\n"
    "<p>Depuis l'Antiquité, une orbite est faite de cercles parcourus à vitesse constante. Le meilleur\n"
    "de ces modèles met Mars sur un cercle dont le centre n'est pas le Soleil, et la fait tourner\n"
    "régulièrement autour d'un autre point, l'<b>équant</b>, placé de l'autre côté du centre : c'est\n"
    "l'idée de Ptolémée. Réglé au mieux, ce cercle à équant place Mars juste au périhélie et à\n"
    "l'aphélie, mais entre les deux il se trompe encore de <b>8 minutes d'arc</b>, un peu moins de 9′\n"
    "d'après le calcul de la fenêtre.</p>\n"
    "<p>Huit minutes, c'est quatre fois la précision de Tycho : Kepler refuse d'accuser les\n"
    "observations. Il écrit que ces huit minutes, qu'on ne pouvait négliger, ont ouvert le chemin\n"
    "d'une réforme de toute l'astronomie. Il abandonne le cercle : l'orbite de Mars est une\n"
    "<b>ellipse</b> dont le Soleil occupe un foyer (première loi de Kepler), et Mars y balaie des\n"
    "<b>aires égales en des temps égaux</b> (deuxième loi) : rapide près du Soleil, lente loin de lui.\n"
    "L'ellipse colle aux positions réelles à moins d'une minute d'arc près.</p>\n"
    "<p>La fenêtre <b>Les huit minutes de Kepler</b> (touche H) trace, au fil du temps, l'écart entre\n"
    "chaque modèle et la vraie position de Mars, en longitude. En haut, en degrés, le cercle simple\n"
    "centré sur le Soleil, celui de la fenêtre principale, s'écarte jusqu'à 10,7° : les deux autres\n"
    "paraissent parfaits. En bas, à la loupe, en minutes d'arc : le cercle à équant sort de la bande\n"
    "jaune de ±2′, la précision de Tycho, l'ellipse y reste. L'onglet « Vu de la Terre : 1580-1600 »\n"
    "refait la comparaison pour ce que Tycho voyait vraiment, la position de Mars dans le ciel :\n"
    "quand Mars est proche de la Terre, l'erreur du cercle à équant grossit jusqu'à plus d'un demi-degré.</p>\n");

// This is the only guide part passed through arg(): its %1 receives the recovery folder. Only a
// percent sign followed by a digit is a marker, so "100 %" in the printing paragraph stays as
// written. A translation must keep exactly one %1.
const char* const kSessionAndKeys = QT_TRANSLATE_NOOP("HelpDialogs",
    "<h3>La séance</h3>\n"
    "<p><b>Enregistrer la séance</b> (Ctrl+Maj+S) écrit un fichier .orvendel qui redonne la\n"
    "leçon telle quelle : le tracé, le jour, le mode, la vitesse, l'écart et les vues ; <b>Ouvrir\n"
    "une séance</b> (Ctrl+O) la reprend. <b>Annuler</b> (Ctrl+Z) reprend un point placé par\n"
    "erreur, un « Effacer » ou un « Recommencer » ; <b>Rétablir</b> (Ctrl+Maj+Z) le refait. En\n"
    "quittant avec des changements non enregistrés (des points, des marques, des prévisions, ou un\n"
    "« Effacer » qu'Annuler pourrait reprendre), Orvendel propose de les enregistrer.</p>\n"
    "<p>Tant qu'il y en a, Orvendel garde une copie de reprise de la leçon dans\n"
    "<tt>%1</tt>, écrite après chaque changement et toutes les 30 secondes\n"
    "au plus pendant une animation, effacée à l'enregistrement et quand on quitte. S'il s'arrête\n"
    "autrement (panne, coupure de courant, fin de session), le démarrage suivant propose de reprendre\n"
    "la séance interrompue ; « Plus tard » la garde pour le démarrage suivant.</p>\n"
    "<h3>La fiche et le tableau</h3>\n"
    "<p><b>Imprimer</b> (Ctrl+P), <b>Aperçu</b> ou <b>Exporter en PDF</b> : la fiche élève ou son\n"
    "corrigé, au choix dans la fenêtre qui s'ouvre. La fiche élève donne les positions de la Terre\n"
    "et de Mars autour du Soleil (T1, M1, …), tous les 10 jours autour de la prochaine opposition\n"
    "ou aux jours des points placés à la main ; le référentiel géocentrique sur une page à part, à\n"
    "la même échelle, pour le calque ; un tableau à remplir et des questions. Le corrigé y ajoute\n"
    "la trajectoire de Mars vue de la Terre, le tableau rempli, les chiffres de référence et la\n"
    "courbe. Imprimez à 100 % : la barre d'échelle mesure alors ce qu'elle indique.</p>\n"
    "<p><b>Exporter les points</b> : un tableau CSV, une ligne par croix : numéro, jour,\n"
    "x et y de la croix en pixels, x et y de Mars en millions de km (y vers le haut, comme\n"
    "l'axe dessiné), distance affichée, angle cumulé depuis la direction du jour 0 (sans saut\n"
    "de 360°) et mouvement. Dans un tableur français, <tt>=DEGRES(ATAN2(x;-y))</tt> redonne\n"
    "l'angle à 360° près (x d'abord). L'angle est négatif du jour 0 au jour 77 environ :\n"
    "le jour 0 est une opposition, Mars commence par reculer.</p>\n"
    "<h3>Les touches</h3>\n"
    "<table cellspacing=\"2\">\n"
    "<tr><td><b>F5</b></td><td>lancer ou arrêter l'animation</td></tr>\n"
    "<tr><td><b>N</b></td><td>point suivant (mode manuel)</td></tr>\n"
    "<tr><td><b>M</b></td><td>placer Mars, comme un clic sur Mars</td></tr>\n"
    "<tr><td><b>T</b></td><td>tracé en continu</td></tr>\n"
    "<tr><td><b>A</b></td><td>axes liés à la Terre</td></tr>\n"
    "<tr><td><b>Ctrl++ / Ctrl+- / Ctrl+0</b></td><td>plus vite, moins vite, vitesse normale</td></tr>\n"
    "<tr><td><b>Ctrl+G</b></td><td>aller au jour choisi</td></tr>\n"
    "<tr><td><b>E / Maj+E</b></td><td>station ou opposition suivante, précédente</td></tr>\n"
    "<tr><td><b>Maj+S</b></td><td>s'arrêter aux stations</td></tr>\n"
    "<tr><td><b>Ctrl+R</b></td><td>recommencer au jour 0</td></tr>\n"
    "<tr><td><b>Ctrl+Z / Ctrl+Maj+Z</b></td><td>annuler, rétablir</td></tr>\n"
    "<tr><td><b>Ctrl+O / Ctrl+Maj+S</b></td><td>ouvrir, enregistrer la séance</td></tr>\n"
    "<tr><td><b>F11</b></td><td>la projection, en grand pour la classe</td></tr>\n"
    "<tr><td><b>Ctrl+C</b></td><td>copier la vue géocentrique</td></tr>\n"
    "<tr><td><b>Suppr</b></td><td>effacer le tracé (la numérotation des points repart de 1)</td></tr>\n"
    "<tr><td><b>L</b></td><td>ligne de visée, de la Terre vers Mars et l'étoile lointaine</td></tr>\n"
    "<tr><td><b>D</b></td><td>lignes de visée successives, numérotées sur la bande d'étoiles</td></tr>\n"
    "<tr><td><b>S / J / X</b></td><td>Soleil vu de la Terre, Mars aujourd'hui, noms des axes et échelle</td></tr>\n"
    "<tr><td><b>G</b></td><td>courbe de la longitude apparente</td></tr>\n"
    "<tr><td><b>P</b></td><td>numéroter les points</td></tr>\n"
    "<tr><td><b>I / Y</b></td><td>épicycle de Ptolémée, système de Tycho</td></tr>\n"
    "<tr><td><b>V</b></td><td>prévoir puis vérifier</td></tr>\n"
    "<tr><td><b>C</b></td><td>le ciel réel : les rétrogradations de Mars aux vraies dates</td></tr>\n"
    "<tr><td><b>O</b></td><td>les autres planètes dans le modèle circulaire</td></tr>\n"
    "<tr><td><b>Ctrl+S / Ctrl+P</b></td><td>enregistrer l'image, imprimer la fiche</td></tr>\n"
    "<tr><td><b>Ctrl+E</b></td><td>exporter l'animation (GIF, MP4 ou WebM)</td></tr>\n"
    "<tr><td><b>Flèches, Origine, Fin</b></td><td>régler l'écart quand le curseur a le focus</td></tr>\n"
    "<tr><td><b>Tab</b></td><td>passer d'une commande à l'autre : Animation, le curseur de l'écart, Tracé en continu, Copier,\n"
    "Effacer ; Espace ou Entrée l'active. « Point suivant », « Tracé du référentiel géocentrique » et Mars\n"
    "ne prennent pas le focus : N, A et M font leur travail</td></tr>\n"
    "<tr><td><b>Ctrl+Q</b></td><td>quitter</td></tr>\n"
    "</table>");

// Keeps at most one dialog per caller-owned QPointer. The dialog is deleted on close, the QPointer
// then reads null, and the next call builds a fresh dialog. While one is open, a call brings it
// forward and returns it. That call's title, html and size are ignored.
QDialog* Open(QWidget* parent, QPointer<QDialog>& open, const QString& title, const QString& html,
              const char* name, QSize size) {
    // A dialog hidden behind the main window is raised and given focus instead of being opened a
    // second time. The window manager may still refuse the activation.
    if (open) {
        open->raise();
        open->activateWindow();
        return open;
    }
    // Parenting to parent keeps the dialog above that window and deletes it along with it, even if
    // it was never closed.
    auto* d = new QDialog(parent);
    // The object name lets the dialog be found with findChild by name. Each kind of help page gets
    // its own name.
    d->setObjectName(QString::fromUtf8(name));
    // Both the close button and the title bar's close delete the dialog, which is what clears the
    // caller's QPointer.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(title);
    // A text browser: the text wraps to the window and scrolls, never clipped.
    auto* text = new QTextBrowser(d);
    // The text is rich text. The parts use h3, p, b, tt, ul and table markup and anchor links.
    text->setHtml(html);
    // With automatic link opening off, the browser does not try to load or scroll to the fragment
    // itself. Emitting anchorClicked is then the only thing a click does.
    text->setOpenLinks(false);
    // A link of the guide opens its page.
    QObject::connect(text, &QTextBrowser::anchorClicked, d, [parent](const QUrl& url) {
        // Static, so these two slots are shared by every dialog Open builds. Clicking the same
        // link from any guide raises the page already open rather than opening a second one.
        // linked[0] holds the tilt page and linked[1] the eight-minutes page.
        static QPointer<QDialog> linked[2];
        // The page is opened over the guide's parent, not over the guide, so closing the guide
        // leaves an open page in place. Any other fragment is ignored.
        if (url.fragment() == QLatin1String("inclinaison")) OpenHelpPage(parent, linked[0], HelpPage::Tilt);
        if (url.fragment() == QLatin1String("huit-minutes")) OpenHelpPage(parent, linked[1], HelpPage::EightMinutes);
    });
    // Without a frame or a filled background, the text sits directly on the dialog's own
    // background.
    text->setFrameShape(QFrame::NoFrame);
    text->viewport()->setAutoFillBackground(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, d);
    // The label comes from the help's translation context, so "Fermer" follows the same
    // translation files as the help text rather than Qt's own button names.
    buttons->button(QDialogButtonBox::Close)->setText(HelpText::tr("Fermer"));
    // The Close button emits rejected. Like close(), reject() ends in done(), which deletes the
    // dialog because WA_DeleteOnClose is set.
    QObject::connect(buttons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    auto* layout = new QVBoxLayout(d);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // Resizing before show means the first frame already has this size, given in
    // device-independent pixels.
    d->resize(size);
    // Shown modeless: the call returns at once, and the main window stays usable while the help is
    // open.
    d->show();
    // The QPointer is set only when a dialog is created. The early return above hands back the one
    // already stored.
    open = d;
    return d;
}

// A folder as this desktop writes it: the home folder shortened to ~
// where paths are written that way, the backslashes of Windows elsewhere.
QString FolderShown(QString folder) {
#ifndef Q_OS_WIN
    // Outside Windows, the home folder is shortened to ~. On Windows the path keeps its full form.
    const QString home = QDir::homePath();
    // The slash after home is required, so the home folder itself and a sibling that merely starts
    // with the same letters stay whole. With home /home/u, /home/u/.local/x becomes ~/.local/x.
    // mid(home.size()) keeps the leading slash.
    if (folder.startsWith(home + QLatin1Char('/'))) folder = QStringLiteral("~") + folder.mid(home.size());
#endif
    // The folder is inserted into HTML, so characters such as & and < are escaped to show
    // literally. On Windows the forward slashes become backslashes.
    return QDir::toNativeSeparators(folder).toHtmlEscaped();
}

}  // namespace

// The guide is built in a fixed order: the main guide, the area at window size, the systems of the
// world, the eight minutes, the real orbits, the lesson on the ellipses, then the session and
// keys. more is appended last as raw HTML. It is neither translated nor escaped, and it is not
// searched for %1.
QDialog* OpenGuide(QWidget* parent, QPointer<QDialog>& open, const QString& recoveryFolder, const QString& more) {
    // Each part is translated on its own before concatenation. arg() is applied to the session
    // part alone, so a %1 in any other part or in more is left untouched.
    return Open(parent, open, HelpText::tr("Mode d'emploi d'Orvendel"),
                HelpText::tr(kGuide) + HelpText::tr(kZone) + HelpText::tr(kSystems) + HelpText::tr(kEightMinutes) +
                    HelpText::tr(kRealOrbits) + HelpText::tr(kLessonOnEllipses) +
                    HelpText::tr(kSessionAndKeys).arg(FolderShown(recoveryFolder)) + more,
                "Guide",
                QSize(620, 640));
}

// The caller's QPointer decides whether a new page opens or an open one is raised. The guide's
// link handler passes its own static slots here.
QDialog* OpenHelpPage(QWidget* parent, QPointer<QDialog>& open, HelpPage page) {
    // Each page has its own object name and size, so a page opened from a link and one opened from
    // a menu can be told apart by name.
    switch (page) {
        case HelpPage::Tilt:
            return Open(parent, open, HelpText::tr("Une boucle ou un zigzag"), HelpText::tr(kTiltPage), "TiltHelp", QSize(600, 620));
        case HelpPage::EightMinutes:
            return Open(parent, open, HelpText::tr("Les huit minutes de Kepler"), HelpText::tr(kEightMinutesPage), "EightMinutesHelp",
                        QSize(600, 640));
    }
    // Reached only for a value outside the two enumerators, and then no dialog is created.
    return nullptr;
}

QDialog* OpenAbout(QWidget* parent, QPointer<QDialog>& open) {
    // The data paragraph is a second translation entry appended after the version is filled in. A
    // % in it would never be read as a marker.
    const QString html = HelpText::tr("<h3>Orvendel %1</h3>"
        "<p>Pourquoi Mars, vu de la Terre, semble par moments reculer dans le ciel.</p>"
        "<p><b>Le modèle</b> : deux orbites circulaires, concentriques et dans un même plan, "
        "parcourues à vitesse constante : la Terre en 365,25 jours, Mars en 687 jours. "
        "Échelle : 1 pixel pour 1,5 million de km (l'orbite de la Terre a 100 pixels de rayon, "
        "celle de Mars 150). La distance affichée multiplie en plus par 1,025 : 50 pixels "
        "donnent 50 × 1,5 × 1,025 = 76,88 millions de km.</p>"
        "<p><b>Licence</b> : logiciel libre, distribué selon les termes de la licence publique "
        "générale GNU (GPL), version 3 ou ultérieure, sans aucune garantie.</p>")
                             .arg(QStringLiteral(ORVENDEL_VERSION)) +
                         // The data the program ships or reads, as the package's copyright file gives them.
                         HelpText::tr("<p><b>Données</b> : les positions réelles des planètes viennent de la Swiss "
                                      "Ephemeris (bibliothèque libswe, AGPL-3.0) et de ses fichiers d'éphémérides "
                                      "(swe-basic-data) ; les échelles de temps, d'ERFA (liberfa, BSD-3-Clause) ; les "
                                      "étoiles, du fichier d'étoiles fixes de swe-basic-data (CC0-1.0) ; les limites des "
                                      "constellations, de la table de N. G. Roman (1987, PASP 99, 695) telle qu'Astropy "
                                      "la fournit (BSD-3-Clause) ; les fuseaux horaires, de la base tz du système "
                                      "(tzdata, domaine public). Le détail est dans le fichier copyright du paquet "
                                      "(/usr/share/doc/orvendel/copyright).</p>");
    // Same single-instance rule as the guide: a second request while the dialog is open just
    // raises it.
    return Open(parent, open, HelpText::tr("À propos d'Orvendel"), html, "About", QSize(520, 460));
}
