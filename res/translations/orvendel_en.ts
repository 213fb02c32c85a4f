<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>Vues héliocentrique et géocentrique</source>
        <translation>Heliocentric and geocentric views</translation>
    </message>
    <message>
        <source>Terre</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>La Terre sur son orbite autour du Soleil</source>
        <translation>Earth on its orbit round the Sun</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Soleil</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Le Soleil, au centre des deux orbites</source>
        <translation>The Sun, at the centre of both orbits</translation>
    </message>
    <message>
        <source>Orbite de la Terre</source>
        <translation>Earth&apos;s orbit</translation>
    </message>
    <message>
        <source>Cercle de rayon 150 millions de km</source>
        <translation>A circle of radius 150 million km</translation>
    </message>
    <message>
        <source>Orbite de Mars</source>
        <translation>Mars&apos; orbit</translation>
    </message>
    <message>
        <source>Cercle de rayon 225 millions de km</source>
        <translation>A circle of radius 225 million km</translation>
    </message>
    <message>
        <source>Terre, origine du référentiel géocentrique</source>
        <translation>Earth, origin of the geocentric frame</translation>
    </message>
    <message>
        <source>La Terre au croisement des axes</source>
        <translation>Earth where the axes cross</translation>
    </message>
    <message>
        <source>Axes liés à la Terre</source>
        <translation>Axes that travel with Earth</translation>
    </message>
    <message>
        <source>Une paire d&apos;axes qui accompagne la Terre sur son orbite</source>
        <translation>A pair of axes that goes with Earth along its orbit</translation>
    </message>
    <message>
        <source>Vue géocentrique</source>
        <translation>Geocentric view</translation>
    </message>
    <message>
        <source>Position de Mars par rapport à la Terre : une croix rouge par point tracé</source>
        <translation>Mars&apos; position relative to Earth: a red cross for each plotted point</translation>
    </message>
    <message>
        <source>Copie de la vue géocentrique</source>
        <translation>Copy of the geocentric view</translation>
    </message>
    <message>
        <source>La dernière copie faite avec Copier</source>
        <translation>The last copy made with Copy</translation>
    </message>
    <message>
        <source>Distance Terre-Mars</source>
        <translation>Earth-Mars distance</translation>
    </message>
    <message>
        <source>Distance entre la Terre et Mars, en millions de kilomètres</source>
        <translation>Distance between Earth and Mars, in millions of kilometres</translation>
    </message>
    <message>
        <source>Écart choisi</source>
        <translation>Chosen step</translation>
    </message>
    <message>
        <source>Nombre de jours entre deux pointés</source>
        <translation>Number of days between two points</translation>
    </message>
    <message>
        <source>Écart entre 2 pointés successifs</source>
        <translation>Step between 2 successive points</translation>
    </message>
    <message>
        <source>De 1 à 30 jours par appui sur Point suivant</source>
        <translation>From 1 to 30 days for each press on Next point</translation>
    </message>
    <message>
        <source>Paramètre du tracé manuel sur le référentiel géocentrique</source>
        <translation>Manual plotting on the geocentric frame</translation>
    </message>
    <message>
        <source>Réglages du mode manuel, actifs quand l&apos;animation est arrêtée</source>
        <translation>Settings of manual mode, active while the animation is stopped</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Lancer ou arrêter l&apos;animation (F5)</source>
        <translation>Start or stop the animation (F5)</translation>
    </message>
    <message>
        <source>Tracé du référentiel géocentrique</source>
        <translation>Geocentric frame axes</translation>
    </message>
    <message>
        <source>Afficher ou masquer les axes qui suivent la Terre (A)</source>
        <translation>Show or hide the axes that travel with Earth (A)</translation>
    </message>
    <message>
        <source>Point suivant</source>
        <translation>Next point</translation>
    </message>
    <message>
        <source>Avancer du nombre de jours choisi (N)</source>
        <translation>Move on by the chosen number of days (N)</translation>
    </message>
    <message>
        <source>Tracé en continu</source>
        <translation>Continuous trace</translation>
    </message>
    <message>
        <source>Tracer un point à chaque jour de l&apos;animation (T)</source>
        <translation>Plot a point at every day of the animation (T)</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copier la vue géocentrique dans le presse-papiers (Ctrl+C)</source>
        <translation>Copy the geocentric view to the clipboard (Ctrl+C)</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Effacer les points tracés et la copie de la vue (Suppr)</source>
        <translation>Clear the plotted points and the copy of the view (Del)</translation>
    </message>
    <message>
        <source>À gauche le Soleil, les orbites et les deux planètes ; à droite Mars vu depuis la Terre</source>
        <translation>On the left the Sun, the orbits and the two planets; on the right Mars seen from Earth</translation>
    </message>
    <message>
        <source>Mars sur son orbite ; quand il clignote, un clic ou la touche M place le point</source>
        <translation>Mars on its orbit; while it blinks, a click or the M key places the point</translation>
    </message>
</context>
<context>
    <name>AnimationDialog</name>
    <message>
        <source>GIF animé (tout diaporama)</source>
        <translation>Animated GIF (any slide program)</translation>
    </message>
    <message>
        <source>MP4, H.264 (PowerPoint, Impress, téléphones)</source>
        <translation>MP4, H.264 (PowerPoint, Impress, phones)</translation>
    </message>
    <message>
        <source>WebM, VP9 (navigateurs, ENT)</source>
        <translation>WebM, VP9 (browsers, school networks)</translation>
    </message>
    <message>
        <source>Exporter l&apos;animation</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>&amp;Format :</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
    <message>
        <source>&amp;Taille :</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>&amp;Premier jour :</source>
        <translation>F&amp;irst day:</translation>
    </message>
    <message>
        <source>&amp;Dernier jour :</source>
        <translation>&amp;Last day:</translation>
    </message>
    <message>
        <source> jours par seconde</source>
        <translation> days a second</translation>
    </message>
    <message>
        <source>&amp;Vitesse :</source>
        <translation>S&amp;peed:</translation>
    </message>
    <message>
        <source>&amp;Continu : une croix chaque jour</source>
        <translation>&amp;Continuous: a cross every day</translation>
    </message>
    <message>
        <source>P&amp;oint par point, tous les</source>
        <translation>P&amp;oint by point, every</translation>
    </message>
    <message>
        <source> jours</source>
        <translation> days</translation>
    </message>
    <message>
        <source>Jours entre deux points</source>
        <translation>Days between two points</translation>
    </message>
    <message>
        <source>Tracé :</source>
        <translation>Trace:</translation>
    </message>
    <message>
        <source>&amp;Exporter…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Le dernier jour doit venir après le premier.</source>
        <translation>The last day must come after the first.</translation>
    </message>
    <message>
        <source>Durée : %1 s, %2 images</source>
        <translation>Duration: %1 s, %2 pictures</translation>
    </message>
    <message>
        <source>Durée : %1 s, plus que les dix minutes permises</source>
        <translation>Duration: %1 s, more than the ten minutes allowed</translation>
    </message>
</context>
<context>
    <name>AnimationExport</name>
    <message>
        <source>Exporter l&apos;animation</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Annulation…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>l&apos;animation doit durer d&apos;une image à dix minutes</source>
        <translation>the animation must last from one picture to ten minutes</translation>
    </message>
    <message>
        <source>%1
Image %2 sur %3</source>
        <translation>%1
Picture %2 of %3</translation>
    </message>
</context>
<context>
    <name>AnimationWriter</name>
    <message>
        <source>l&apos;animation n&apos;a aucune image</source>
        <translation>the animation has no picture</translation>
    </message>
    <message>
        <source>le codage de l&apos;animation a échoué (%1)</source>
        <translation>encoding the animation failed (%1)</translation>
    </message>
    <message>
        <source>le dossier « %1 » n&apos;existe pas</source>
        <translation>the folder &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>c&apos;est le nom d&apos;un dossier</source>
        <translation>that is the name of a folder</translation>
    </message>
    <message>
        <source>le dossier « %1 » est en lecture seule</source>
        <translation>the folder &quot;%1&quot; is read-only</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>le fichier ne peut pas être créé</source>
        <translation>the file cannot be created</translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu remplacer l&apos;ancien</source>
        <translation>the file could not replace the old one</translation>
    </message>
    <message>
        <source>l&apos;écriture du fichier a échoué</source>
        <translation>writing the file failed</translation>
    </message>
    <message>
        <source>la taille ou la cadence de l&apos;animation ne convient pas</source>
        <translation>the animation&apos;s size or frame rate does not suit</translation>
    </message>
    <message>
        <source>le GIF n&apos;a pas de couleurs</source>
        <translation>the GIF has no colours</translation>
    </message>
    <message>
        <source>le codeur %1 manque à cette installation</source>
        <translation>the encoder %1 is missing from this installation</translation>
    </message>
    <message>
        <source>cette version d&apos;Orvendel n&apos;exporte pas d&apos;animation</source>
        <translation>this version of Orvendel exports no animation</translation>
    </message>
</context>
<context>
    <name>Brightness</name>
    <message>
        <source>magnitude %1 ; diamètre apparent %2″</source>
        <translation>magnitude %1; apparent diameter %2″</translation>
    </message>
    <message>
        <source>magnitude (plus elle est petite, plus %1 brille)</source>
        <translation>magnitude (the smaller it is, the brighter %1)</translation>
    </message>
    <message>
        <source>diamètre apparent du disque (secondes d&apos;arc)</source>
        <translation>apparent diameter of the disc (seconds of arc)</translation>
    </message>
    <message>
        <source>au curseur : %1</source>
        <translation>at the cursor: %1</translation>
    </message>
    <message>
        <source>Éclat et taille de %1 dans le ciel, au fil des jours</source>
        <translation>Brightness and size of %1 in the sky, day by day</translation>
    </message>
</context>
<context>
    <name>BrightnessView</name>
    <message>
        <source>Éclat et taille</source>
        <translation>Brightness and size</translation>
    </message>
    <message>
        <source>La magnitude et le diamètre apparent de la planète au fil des jours de la période</source>
        <translation>The planet&apos;s magnitude and apparent diameter over the days of the period</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option incomplète</source>
        <translation>incomplete option</translation>
    </message>
    <message>
        <source>option inconnue « %1%2 »</source>
        <translation>unknown option &quot;%1%2&quot;</translation>
    </message>
    <message>
        <source>%1 : %2 ; voir %1 --help
</source>
        <translation>%1: %2; see %1 --help
</translation>
    </message>
    <message>
        <source>%1 : --evenements attend un nombre d&apos;événements entre 0 et 10000000, pas « %2 »
</source>
        <translation>%1: --evenements takes a number of events from 0 to 10000000, not &quot;%2&quot;
</translation>
    </message>
    <message>
        <source>%1 : argument inattendu « %2 » ; voir %1 --help
</source>
        <translation>%1: unexpected argument &quot;%2&quot;; see %1 --help
</translation>
    </message>
    <message>
        <source>orvendel : aucun affichage graphique (DISPLAY n&apos;est pas défini) ; lancez Orvendel depuis une session graphique.
</source>
        <translation>orvendel: no graphical display (DISPLAY is not set); start Orvendel from a graphical session.
</translation>
    </message>
    <message>
        <source>orvendel : impossible d&apos;ouvrir l&apos;affichage « %1 » ; vérifiez que la session graphique est ouverte et accessible.
</source>
        <translation>orvendel: cannot open the display &quot;%1&quot;; check that the graphical session is open and reachable.
</translation>
    </message>
    <message>
        <source>--ciel-reel attend deux dates, DEBUT et FIN (AAAA-MM-JJ)</source>
        <translation>--ciel-reel takes two dates, START and END (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>la fin (%1) vient avant le début (%2)</source>
        <translation>the end (%1) comes before the start (%2)</translation>
    </message>
    <message>
        <source>%1 : planète inconnue « %2 » ; --planete attend l&apos;un de ces noms : %3
</source>
        <translation>%1: unknown planet &quot;%2&quot;; --planete takes one of these names: %3
</translation>
    </message>
    <message>
        <source>%1 : --planete va avec --evenements --ciel-reel ; voir %1 --help
</source>
        <translation>%1: --planete goes with --evenements --ciel-reel; see %1 --help
</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une date AAAA-MM-JJ</source>
        <translation>&quot;%1&quot; is not a date YYYY-MM-DD</translation>
    </message>
    <message>
        <source>« %1 » : la date doit être comprise entre %2 et %3</source>
        <translation>&quot;%1&quot;: the date must lie between %2 and %3</translation>
    </message>
    <message>
        <source>« %1 » : cette date n&apos;existe pas</source>
        <translation>&quot;%1&quot;: this date does not exist</translation>
    </message>
    <message>
        <source>les fichiers d&apos;éphémérides sont introuvables dans %1 (paquet swe-basic-data)</source>
        <translation>the ephemeris files cannot be found in %1 (package swe-basic-data)</translation>
    </message>
    <message>
        <source>%1 : %2
</source>
        <translation>%1: %2
</translation>
    </message>
    <message>
        <source>Utilisation : orvendel [options] [SEANCE.orvendel]

Montre pourquoi Mars, vu de la Terre, semble par moments reculer dans le ciel :
les orbites de la Terre et de Mars autour du Soleil, et la position de Mars
vue depuis la Terre, qui trace les boucles de la rétrogradation.
Avec un fichier de séance, la fenêtre s&apos;ouvre sur la leçon qu&apos;il contient.

Options :
  -h, --help        affiche cette aide et quitte
  -v, --version     affiche la version et quitte
  --evenements [N]  affiche les N premiers événements du modèle (6 par défaut),
                    un par ligne : jour, tabulation, nature (opposition,
                    conjonction, station-retrograde, station-directe)
  --evenements --ciel-reel DEBUT FIN [--planete NOM]
                    affiche les événements réels de Mars, ou de la planète
                    NOM, entre ces deux dates (AAAA-MM-JJ, de 1900 à 2100),
                    après une ligne de commentaire (#), un par ligne : date
                    et heure du méridien zéro (UTC ; TU avant 1960, TU prévu
                    après la dernière année connue des secondes
                    intercalaires), tabulation, nature ; pour
                    mercure et venus, conjonction-inferieure,
                    conjonction-superieure, elongation-maximale-est et
                    elongation-maximale-ouest au lieu d&apos;opposition et
                    conjonction
  --planete NOM     mercure, venus, mars (par défaut), jupiter ou saturne, en
                    majuscules ou minuscules, avec ou sans accents ; ces noms
                    restent en français quelle que soit la langue
  -platform NOM     module d&apos;affichage de Qt (xcb, wayland, offscreen…)
  -display AFFICH.  affichage X11 à utiliser, par exemple :0

Dans la fenêtre, F1 ouvre le mode d&apos;emploi.
</source>
        <translation>Usage: orvendel [options] [SESSION.orvendel]

Shows why Mars, seen from Earth, seems for a while to move backwards across the sky:
the orbits of Earth and Mars round the Sun, and Mars&apos; position seen from Earth,
which traces the loops of retrograde motion.
With a session file, the window opens on the lesson it holds.

Options:
  -h, --help        show this help and quit
  -v, --version     show the version and quit
  --evenements [N]  print the model&apos;s first N events (6 by default), one a
                    line: day, tab, kind (opposition, conjonction,
                    station-retrograde, station-directe)
  --evenements --ciel-reel START END [--planete NAME]
                    print the real events of Mars, or of the planet NAME,
                    between these two dates (YYYY-MM-DD, 1900 to 2100), after
                    a comment line (#), one a line: date and time of the zero
                    meridian (UTC; UT before 1960, predicted UT after the last
                    known year of leap seconds), tab, kind; for mercure and
                    venus, conjonction-inferieure, conjonction-superieure,
                    elongation-maximale-est and elongation-maximale-ouest
                    in place of opposition and conjonction
  --planete NAME    mercure, venus, mars (the default), jupiter or saturne, in
                    capitals or small letters, with or without accents; these
                    names stay French whatever the language
  -platform NAME    Qt&apos;s display plugin (xcb, wayland, offscreen…)
  -display DISPLAY  the X11 display to use, for example :0

In the window, F1 opens the user guide.
</translation>
    </message>
    <message>
        <source># date et heure du méridien zéro, Z : UTC de 1960 à %1, TU avant 1960, TU prévu après %1 ; tabulation ; nature
</source>
        <translation># date and time of the zero meridian, Z: UTC from 1960 to %1, UT before 1960, predicted UT after %1; tab; kind
</translation>
    </message>
    <message>
        <source>orvendel : impossible d&apos;ouvrir l&apos;affichage « %1 » avec le module « %2 » de Qt ; vérifiez que la session graphique est ouverte et accessible, et que ce module est installé.
</source>
        <translation>orvendel: cannot open the display &quot;%1&quot; with Qt&apos;s plugin &quot;%2&quot;; check that the graphical session is open and reachable, and that this plugin is installed.
</translation>
    </message>
    <message>
        <source>orvendel : impossible d&apos;écrire la sortie : %1
</source>
        <translation>orvendel: the output cannot be written: %1
</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>jj/mm/aaaa</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Une date jj/mm/aaaa ; un clic sur le jour, le mois ou l&apos;année le sélectionne</source>
        <translation>A date dd/mm/yyyy; a click on the day, the month or the year selects it</translation>
    </message>
    <message>
        <source>Calendrier</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une date jj/mm/aaaa</source>
        <translation>“%1” is not a date dd/mm/yyyy</translation>
    </message>
    <message>
        <source>la date doit être comprise entre le %1 et le %2</source>
        <translation>the date must lie between %1 and %2</translation>
    </message>
</context>
<context>
    <name>EightMinutes</name>
    <message>
        <source>aphélie</source>
        <translation>aphelion</translation>
    </message>
    <message>
        <source>en degrés</source>
        <translation>in degrees</translation>
    </message>
    <message>
        <source>à la loupe, en minutes d&apos;arc (1° = 60′) : le cercle simple, bien plus loin, n&apos;y tient pas</source>
        <translation>magnified, in minutes of arc (1° = 60′): the plain circle, much farther off, does not fit</translation>
    </message>
    <message>
        <source>années</source>
        <translation>years</translation>
    </message>
    <message>
        <source>jours depuis le passage de Mars au plus près du Soleil (périhélie)</source>
        <translation>days since Mars was nearest the Sun (perihelion)</translation>
    </message>
    <message>
        <source>modèle moins position réelle, en longitude</source>
        <translation>model minus real position, in longitude</translation>
    </message>
    <message>
        <source>cercle à équant : jusqu&apos;à %1′</source>
        <translation>circle with an equant: up to %1′</translation>
    </message>
    <message>
        <source>ellipse de Kepler : %1′</source>
        <translation>Kepler&apos;s ellipse: %1′</translation>
    </message>
    <message>
        <source>cercle simple : %1°</source>
        <translation>plain circle: %1°</translation>
    </message>
    <message>
        <source>précision de Tycho : ±%1′</source>
        <translation>Tycho&apos;s precision: ±%1′</translation>
    </message>
</context>
<context>
    <name>EightMinutesWindow</name>
    <message>
        <source>Les huit minutes de Kepler</source>
        <translation>Kepler&apos;s eight minutes</translation>
    </message>
    <message>
        <source>Vu du Soleil : une année de Mars</source>
        <translation>Seen from the Sun: a Mars year</translation>
    </message>
    <message>
        <source>Vu de la Terre : 1580-1600</source>
        <translation>Seen from Earth: 1580-1600</translation>
    </message>
    <message>
        <source>&amp;Aide : les huit minutes</source>
        <translation>&amp;Help: the eight minutes</translation>
    </message>
    <message>
        <source>Pourquoi huit minutes d&apos;arc ont suffi à Kepler pour abandonner le cercle</source>
        <translation>Why eight minutes of arc were enough for Kepler to give up the circle</translation>
    </message>
    <message>
        <source>Vu du Soleil : Mars sur une année de Mars, de 1589 à 1591, selon trois modèles</source>
        <translation>Seen from the Sun: Mars over one Mars year, from 1589 to 1591, by three models</translation>
    </message>
    <message>
        <source>Vu de la Terre : la longitude de Mars dans le ciel de 1580 à 1600, les années des observations de Tycho</source>
        <translation>Seen from Earth: Mars&apos; longitude in the sky from 1580 to 1600, the years of Tycho&apos;s observations</translation>
    </message>
    <message>
        <source>Écarts des modèles</source>
        <translation>The models&apos; errors</translation>
    </message>
    <message>
        <source>L&apos;écart en longitude entre chaque modèle de l&apos;orbite de Mars et sa vraie position, en degrés puis en minutes d&apos;arc, avec la précision de Tycho</source>
        <translation>How far in longitude each model of Mars&apos; orbit is from its real position, in degrees then in minutes of arc, with Tycho&apos;s precision</translation>
    </message>
    <message>
        <source>Le cercle à équant a la même période, la même ligne des apsides et la même excentricité que l&apos;ellipse, partagée en deux entre le centre du cercle et l&apos;équant. La position réelle est celle des éphémérides, calculée sans fichier pour le temps de Tycho.</source>
        <translation>The circle with an equant has the ellipse&apos;s period, line of apsides and eccentricity, the eccentricity split in two between the circle&apos;s centre and the equant. The real position is the ephemeris&apos;, computed without files for Tycho&apos;s time.</translation>
    </message>
</context>
<context>
    <name>FrameStatus</name>
    <message>
        <source>Ce qu&apos;il reste à faire</source>
        <translation>What is left to do</translation>
    </message>
    <message>
        <source>Jours simulés depuis le début</source>
        <translation>Days simulated since the start</translation>
    </message>
    <message>
        <source>Mars en mouvement direct ou rétrograde</source>
        <translation>Mars in direct or retrograde motion</translation>
    </message>
    <message>
        <source>Mars : mouvement rétrograde (jour %1 sur %2)</source>
        <translation>Mars: retrograde motion (day %1 of %2)</translation>
    </message>
    <message>
        <source>Le prochain événement et dans combien de jours</source>
        <translation>The next event and in how many days</translation>
    </message>
    <message>
        <source>prochaine conjonction dans %1 jours</source>
        <translation>next conjunction in %1 days</translation>
    </message>
    <message>
        <source>Animation ou mode manuel</source>
        <translation>Animation or manual mode</translation>
    </message>
    <message>
        <source>Mode manuel</source>
        <translation>Manual mode</translation>
    </message>
    <message>
        <source>Vitesse de l&apos;animation</source>
        <translation>The animation&apos;s speed</translation>
    </message>
    <message>
        <source>Vitesse %1</source>
        <translation>Speed %1</translation>
    </message>
    <message>
        <source>Jour %1</source>
        <translation>Day %1</translation>
    </message>
    <message>
        <source>Mars : mouvement direct</source>
        <translation>Mars: direct motion</translation>
    </message>
    <message>
        <source>prochaine opposition dans 1 jour</source>
        <translation>next opposition in 1 day</translation>
    </message>
    <message>
        <source>prochaine opposition dans %1 jours</source>
        <translation>next opposition in %1 days</translation>
    </message>
    <message>
        <source>prochaine conjonction dans 1 jour</source>
        <translation>next conjunction in 1 day</translation>
    </message>
    <message>
        <source>prochaine station dans 1 jour</source>
        <translation>next station in 1 day</translation>
    </message>
    <message>
        <source>prochaine station dans %1 jours</source>
        <translation>next station in %1 days</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Prévision notée : clic sur Mars (M)</source>
        <translation>Prediction recorded: click Mars (M)</translation>
    </message>
    <message>
        <source>Prévoir : clic où sera le point %1</source>
        <translation>Predict: click where point %1 will be</translation>
    </message>
    <message>
        <source>Prévisions : %1, écart moyen %2 millions de km</source>
        <translation>Predictions: %1, mean error %2 million km</translation>
    </message>
    <message>
        <source>Clic sur Mars (M) : le point et la distance du jour %1</source>
        <translation>Click Mars (M): the point and the distance of day %1</translation>
    </message>
    <message>
        <source> millions de km</source>
        <translation> million km</translation>
    </message>
    <message>
        <source>Date du modèle : %1</source>
        <translation>Model date: %1</translation>
    </message>
</context>
<context>
    <name>GeoGuides</name>
    <message>
        <source>trajectoire du Soleil dans le référentiel géocentrique (1 an)</source>
        <translation>the Sun&apos;s path in the geocentric frame (1 year)</translation>
    </message>
    <message>
        <source>axes parallèles à ceux de la vue héliocentrique (translation, sans rotation)</source>
        <translation>axes parallel to those of the heliocentric view (moved, never turned)</translation>
    </message>
    <message>
        <source>%1 millions de km</source>
        <translation>%1 million km</translation>
    </message>
    <message>
        <source>déférent (trait plein) et épicycle (tirets) de Ptolémée</source>
        <translation>Ptolemy&apos;s deferent (solid) and epicycle (dashed)</translation>
    </message>
    <message>
        <source>rayon de l&apos;épicycle parallèle à Terre → Soleil</source>
        <translation>epicycle&apos;s radius parallel to Earth → Sun</translation>
    </message>
    <message>
        <source>Tycho : le Soleil autour de la Terre (trait plein)</source>
        <translation>Tycho: the Sun round Earth (solid)</translation>
    </message>
    <message>
        <source>et Mars autour du Soleil (tirets)</source>
        <translation>and Mars round the Sun (dashed)</translation>
    </message>
</context>
<context>
    <name>HelpDialogs</name>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Mode d&apos;emploi d&apos;Orvendel</source>
        <translation>Orvendel user guide</translation>
    </message>
    <message>
        <source>À propos d&apos;Orvendel</source>
        <translation>About Orvendel</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Données&lt;/b&gt; : les positions réelles des planètes viennent de la Swiss Ephemeris (bibliothèque libswe, AGPL-3.0) et de ses fichiers d&apos;éphémérides (swe-basic-data) ; les échelles de temps, d&apos;ERFA (liberfa, BSD-3-Clause) ; les étoiles, du fichier d&apos;étoiles fixes de swe-basic-data (CC0-1.0) ; les limites des constellations, de la table de N. G. Roman (1987, PASP 99, 695) telle qu&apos;Astropy la fournit (BSD-3-Clause) ; les fuseaux horaires, de la base tz du système (tzdata, domaine public). Le détail est dans le fichier copyright du paquet (/usr/share/doc/orvendel/copyright).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Data&lt;/b&gt;: the planets&apos; real positions come from the Swiss Ephemeris (the libswe library, AGPL-3.0) and its ephemeris files (swe-basic-data); the time scales from ERFA (liberfa, BSD-3-Clause); the stars from the fixed-star file of swe-basic-data (CC0-1.0); the constellation boundaries from N. G. Roman&apos;s table (1987, PASP 99, 695) as Astropy ships it (BSD-3-Clause); the time zones from the system&apos;s tz database (tzdata, public domain). The details are in the package&apos;s copyright file (/usr/share/doc/orvendel/copyright).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Trois systèmes du monde, une seule boucle&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Épicycle (Ptolémée)&lt;/b&gt; (I) : Mars tourne sur un petit cercle, l&apos;épicycle, dont le centre
tourne autour de la Terre sur un grand cercle, le déférent, en 687 jours. Mars fait le tour de
l&apos;épicycle en un an par rapport aux étoiles : le rayon de l&apos;épicycle reste parallèle à la
direction Terre → Soleil. Chez Ptolémée, c&apos;est une coïncidence à admettre pour chaque planète ;
avec le Soleil au centre, elle disparaît : l&apos;épicycle n&apos;est que le tour annuel de la Terre
autour du Soleil, vu depuis la Terre.
C&apos;est un Ptolémée simplifié : le sien décale aussi la Terre du centre du déférent (l&apos;excentrique)
et règle la vitesse du centre de l&apos;épicycle sur un autre point (l&apos;équant), pour suivre les
vitesses inégales de Mars. &lt;b&gt;Système de Tycho&lt;/b&gt; (Y) : le Soleil tourne autour de la Terre, et
Mars autour du Soleil. Avec les deux, le parallélogramme Terre, Soleil, Mars, centre de
l&apos;épicycle montre que c&apos;est la même somme de deux mouvements, faite dans deux ordres.&lt;/p&gt;
&lt;p&gt;Les trois systèmes donnent exactement les mêmes directions de Mars vues de la Terre : chaque
croix du tracé est au bout des deux constructions. Ils ne s&apos;accordent que sur ce que l&apos;on voit
de Mars, et c&apos;est l&apos;observation d&apos;autre chose qui les départage : les phases complètes de Vénus
(Galilée, 1610) excluent la disposition de Ptolémée, où Vénus reste entre la Terre et le Soleil,
mais pas celle de Tycho ; l&apos;aberration de la lumière des étoiles (Bradley, 1729) et leur
parallaxe (Bessel, 1838) montrent que la Terre se déplace. Le système héliocentrique est aussi le
plus simple : un seul centre, le Soleil ; les périodes rangées dans l&apos;ordre des distances au
Soleil ; et la boucle s&apos;explique sans cercle de plus, par la Terre qui dépasse Mars. Les vraies orbites
sont des ellipses : c&apos;est pourquoi la durée réelle d&apos;une rétrogradation change d&apos;une opposition
à l&apos;autre (le tableau de la fenêtre Ciel réel), alors qu&apos;elle ne change pas dans ces cercles.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Prévoir puis vérifier&lt;/b&gt; (menu Animation, V) : en mode manuel, après « Point suivant »,
cliquez dans la vue géocentrique là où la classe attend la prochaine croix : un cercle bleu
numéroté la note (un autre clic la déplace). Le clic sur Mars place la croix et trace le trait
de la prévision à la croix, avec l&apos;écart en millions de km et en degrés de direction vue de la
Terre. La barre d&apos;état fait le compte : les prévisions, l&apos;écart moyen, et combien de fois la classe
a prévu Mars en avant alors qu&apos;il reculait. Les prévisions sont enregistrées avec la séance,
reprises par Annuler, montrées en projection et dans le corrigé de la fiche ; « Effacer » les
efface avec le tracé.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Three systems of the world, one loop&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Epicycle (Ptolemy)&lt;/b&gt; (I): Mars turns on a small circle, the epicycle, whose centre
turns round Earth on a large circle, the deferent, in 687 days. Mars goes round the
epicycle in a year relative to the stars: the epicycle&apos;s radius stays parallel to the
direction Earth → Sun. For Ptolemy this is a coincidence to be accepted for each planet;
with the Sun at the centre it disappears: the epicycle is nothing but Earth&apos;s yearly
journey round the Sun, seen from Earth.
This is a simplified Ptolemy: his own also moves Earth off the deferent&apos;s centre (the
eccentric) and sets the speed of the epicycle&apos;s centre from another point (the equant),
to follow the uneven speeds of Mars. &lt;b&gt;Tycho&apos;s system&lt;/b&gt; (Y): the Sun turns round Earth,
and Mars round the Sun. With both, the parallelogram Earth, Sun, Mars, centre of the
epicycle shows that they are the same sum of two motions, made in two orders.&lt;/p&gt;
&lt;p&gt;The three systems give exactly the same directions of Mars seen from Earth: every cross
of the trace lies at the tip of both constructions. They agree only on what is seen of
Mars, and it is the observation of other things that tells them apart: the full phases of
Venus (Galileo, 1610) rule out Ptolemy&apos;s arrangement, where Venus stays between Earth and
the Sun, but not Tycho&apos;s; the aberration of starlight (Bradley, 1729) and the stars&apos;
parallax (Bessel, 1838) show that Earth moves. The heliocentric system is also the
simplest: one centre, the Sun; the periods in the order of the distances from the Sun;
and the loop explained with no extra circle, by Earth overtaking Mars. Real orbits are
ellipses: that is why the real length of a retrograde span changes from one opposition
to the next (the table of the Real sky window), while it never changes in these circles.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Predict, then check&lt;/b&gt; (Animation menu, V): in manual mode, after &quot;Next point&quot;,
click in the geocentric view where the class expects the next cross: a numbered blue
circle records it (another click moves it). The click on Mars places the cross and draws
the line from the prediction to the cross, with the error in millions of km and in degrees
of direction seen from Earth. The status bar keeps the tally: the predictions, the mean
error, and how many times the class predicted Mars going forward while it went back. The
predictions are saved with the session, taken back by Undo, shown in the projection and
on the worksheet&apos;s answer key; &quot;Clear&quot; clears them with the trace.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Orvendel %1&lt;/h3&gt;&lt;p&gt;Pourquoi Mars, vu de la Terre, semble par moments reculer dans le ciel.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Le modèle&lt;/b&gt; : deux orbites circulaires, concentriques et dans un même plan, parcourues à vitesse constante : la Terre en 365,25 jours, Mars en 687 jours. Échelle : 1 pixel pour 1,5 million de km (l&apos;orbite de la Terre a 100 pixels de rayon, celle de Mars 150). La distance affichée multiplie en plus par 1,025 : 50 pixels donnent 50 × 1,5 × 1,025 = 76,88 millions de km.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Licence&lt;/b&gt; : logiciel libre, distribué selon les termes de la licence publique générale GNU (GPL), version 3 ou ultérieure, sans aucune garantie.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Orvendel %1&lt;/h3&gt;&lt;p&gt;Why Mars, seen from Earth, seems for a while to move backwards across the sky.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The model&lt;/b&gt;: two circular orbits, concentric and in one plane, travelled at constant speed: Earth in 365.25 days, Mars in 687 days. Scale: 1 pixel for 1.5 million km (Earth&apos;s orbit has a radius of 100 pixels, Mars&apos; of 150). The distance shown multiplies by 1.025 as well: 50 pixels give 50 × 1.5 × 1.025 = 76.88 million km.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Licence&lt;/b&gt;: free software, distributed under the terms of the GNU General Public License (GPL), version 3 or later, with no warranty.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Les huit minutes de Kepler&lt;/b&gt; (menu Affichage, H) : le meilleur cercle de l&apos;époque, le
cercle à équant, se trompait encore de 8 minutes d&apos;arc sur la position de Mars, quatre fois la
précision des observations de Tycho Brahe. Kepler ne s&apos;y est pas résigné : il a trouvé l&apos;ellipse.
La fenêtre trace l&apos;écart de chaque modèle à la vraie position de Mars.
&lt;a href=&quot;#huit-minutes&quot;&gt;Lire l&apos;histoire des huit minutes&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;p&gt;&lt;b&gt;Kepler&apos;s eight minutes&lt;/b&gt; (View menu, H): the best circle of the time, the
circle with an equant, was still 8 minutes of arc off Mars&apos; position, four times the
precision of Tycho Brahe&apos;s observations. Kepler would not accept it: he found the ellipse.
The window plots how far each model is from Mars&apos; real position.
&lt;a href=&quot;#huit-minutes&quot;&gt;Read the story of the eight minutes&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;De la boucle au vrai ciel&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Vu de la Terre : le ciel&lt;/b&gt; (Z) : l&apos;orbite de Mars inclinée de 1,85° sur celle de la Terre,
comme en vrai. En haut, le chemin de Mars vu de la Terre parmi les étoiles, point par point (les
points placés à la main y gardent leurs numéros) : une boucle quand l&apos;opposition a lieu loin des
nœuds de l&apos;orbite, un zigzag près d&apos;eux. En bas, les orbites vues de biais, à tourner à la souris ou
avec les flèches. « Inclinaison » l&apos;agrandit jusqu&apos;à 20 fois pour bien la voir ; « Opposition du »
place le modèle comme à une vraie opposition de 2016 à 2035, pour poser la bande à côté du Ciel réel.
Le modèle « Ellipses de Kepler » donne le vrai chemin, à quelques centièmes de degré près.
&lt;a href=&quot;#inclinaison&quot;&gt;Pourquoi une boucle ou un zigzag&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Orbites réelles (Kepler)&lt;/b&gt; (K) : la Terre et Mars sur leurs ellipses, aux vraies dates. Le
Soleil n&apos;est pas au centre : Mars passe de 1,38 ua au périhélie à 1,67 ua à l&apos;aphélie, plus vite
près du Soleil. Deux boucles côte à côte à la même échelle (2018, Mars proche, et 2027, Mars
lointaine), et la durée de chaque rétrogradation de 1900 à 2100 selon la distance de Mars à
l&apos;opposition : les ellipses expliquent pourquoi elle va de 60 à 81 jours environ, au lieu des
74 jours du modèle circulaire.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Éclat et taille de Mars&lt;/b&gt; (Ciel réel, onglet « Éclat et taille ») : Mars n&apos;a pas de
lumière propre, elle renvoie celle du Soleil. Elle est la plus brillante à l&apos;opposition, au milieu
de sa rétrogradation, pour deux raisons : la Terre passe alors au plus près d&apos;elle, et son disque
paraît plus grand (jusqu&apos;à 25 secondes d&apos;arc aux oppositions proches, 4 près de la conjonction) ;
et nous voyons sa face éclairée tout entière, comme la Lune quand elle est pleine. Sa magnitude
descend alors jusqu&apos;à −2,9 (plus la magnitude est petite, plus l&apos;astre est brillant), alors qu&apos;elle
remonte vers +1,8 quand Mars est de l&apos;autre côté du Soleil.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;From the loop to the real sky&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Seen from Earth: the sky&lt;/b&gt; (Z): Mars&apos; orbit tilted by 1.85° to Earth&apos;s, as it
really is. Above, Mars&apos; path among the stars seen from Earth, point by point (the points
placed by hand keep their numbers there): a loop when the opposition falls far from the
nodes of the orbit, a zigzag near them. Below, the orbits seen at a slant, turned with the
mouse or the arrow keys. &quot;Tilt&quot; makes it up to 20 times larger so that it can be seen;
&quot;Opposition of&quot; places the model as at a real opposition of 2016 to 2035, to lay the strip
beside the Real Sky&apos;s. The model &quot;Kepler&apos;s ellipses&quot; gives the real path, within a few
hundredths of a degree.
&lt;a href=&quot;#inclinaison&quot;&gt;Why a loop or a zigzag&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Real Orbits (Kepler)&lt;/b&gt; (K): Earth and Mars on their ellipses, on real dates. The
Sun is not at the centre: Mars goes from 1.38 AU at perihelion to 1.67 AU at aphelion,
faster near the Sun. Two loops side by side at the same scale (2018, Mars near, and 2027,
Mars far), and the length of each retrograde from 1900 to 2100 against Mars&apos; distance at
opposition: the ellipses explain why it goes from about 60 to 81 days, where the circular
model always gives 74.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Mars&apos; brightness and size&lt;/b&gt; (Real Sky, tab &quot;Brightness and size&quot;): Mars has no
light of its own, it sends back the Sun&apos;s. It is brightest at opposition, in the middle of
its retrograde, for two reasons: Earth then passes closest to it, and its disc looks larger
(up to 25 seconds of arc at the near oppositions, 4 near conjunction); and we see the whole
of its lit face, as the Moon&apos;s when it is full. Its magnitude then goes down to −2.9 (the
smaller the magnitude, the brighter the body), while it goes back up towards +1.8 when Mars
is on the far side of the Sun.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Les huit minutes de Kepler&lt;/h3&gt;
&lt;p&gt;De 1580 à 1600, Tycho Brahe observe Mars à l&apos;œil nu, avec de grands instruments si soignés que
ses positions sont justes à environ &lt;b&gt;2 minutes d&apos;arc&lt;/b&gt; près. Une minute d&apos;arc (1′) est un
soixantième de degré : 2′, c&apos;est une pièce d&apos;un centime vue à 27 mètres. Après sa mort, en 1601,
Johannes Kepler reprend ces observations pour trouver l&apos;orbite de Mars.&lt;/p&gt;
&lt;p&gt;Depuis l&apos;Antiquité, une orbite est faite de cercles parcourus à vitesse constante. Le meilleur
de ces modèles met Mars sur un cercle dont le centre n&apos;est pas le Soleil, et la fait tourner
régulièrement autour d&apos;un autre point, l&apos;&lt;b&gt;équant&lt;/b&gt;, placé de l&apos;autre côté du centre : c&apos;est
l&apos;idée de Ptolémée. Réglé au mieux, ce cercle à équant place Mars juste au périhélie et à
l&apos;aphélie, mais entre les deux il se trompe encore de &lt;b&gt;8 minutes d&apos;arc&lt;/b&gt;, un peu moins de 9′
d&apos;après le calcul de la fenêtre.&lt;/p&gt;
&lt;p&gt;Huit minutes, c&apos;est quatre fois la précision de Tycho : Kepler refuse d&apos;accuser les
observations. Il écrit que ces huit minutes, qu&apos;on ne pouvait négliger, ont ouvert le chemin
d&apos;une réforme de toute l&apos;astronomie. Il abandonne le cercle : l&apos;orbite de Mars est une
&lt;b&gt;ellipse&lt;/b&gt; dont le Soleil occupe un foyer (première loi de Kepler), et Mars y balaie des
&lt;b&gt;aires égales en des temps égaux&lt;/b&gt; (deuxième loi) : rapide près du Soleil, lente loin de lui.
L&apos;ellipse colle aux positions réelles à moins d&apos;une minute d&apos;arc près.&lt;/p&gt;
&lt;p&gt;La fenêtre &lt;b&gt;Les huit minutes de Kepler&lt;/b&gt; (touche H) trace, au fil du temps, l&apos;écart entre
chaque modèle et la vraie position de Mars, en longitude. En haut, en degrés, le cercle simple
centré sur le Soleil, celui de la fenêtre principale, s&apos;écarte jusqu&apos;à 10,7° : les deux autres
paraissent parfaits. En bas, à la loupe, en minutes d&apos;arc : le cercle à équant sort de la bande
jaune de ±2′, la précision de Tycho, l&apos;ellipse y reste. L&apos;onglet « Vu de la Terre : 1580-1600 »
refait la comparaison pour ce que Tycho voyait vraiment, la position de Mars dans le ciel :
quand Mars est proche de la Terre, l&apos;erreur du cercle à équant grossit jusqu&apos;à plus d&apos;un demi-degré.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;Kepler&apos;s eight minutes&lt;/h3&gt;
&lt;p&gt;From 1580 to 1600, Tycho Brahe observed Mars with the naked eye, with large instruments
made with such care that his positions are right to about &lt;b&gt;2 minutes of arc&lt;/b&gt;. A minute
of arc (1′) is a sixtieth of a degree: 2′ is a one-cent coin seen from 27 metres. After his
death, in 1601, Johannes Kepler took up these observations to find Mars&apos; orbit.&lt;/p&gt;
&lt;p&gt;Since Antiquity an orbit had been made of circles run at a steady speed. The best of
these models puts Mars on a circle whose centre is not the Sun, and turns it steadily about
another point, the &lt;b&gt;equant&lt;/b&gt;, placed on the other side of the centre: this is Ptolemy&apos;s
idea. Set as well as it can be, this circle with an equant puts Mars right at perihelion and
at aphelion, but in between it is still &lt;b&gt;8 minutes of arc&lt;/b&gt; off, a little under 9′ by
the window&apos;s computation.&lt;/p&gt;
&lt;p&gt;Eight minutes is four times Tycho&apos;s precision: Kepler refused to blame the observations.
He wrote that these eight minutes, which could not be ignored, opened the way to a reform of
the whole of astronomy. He gave up the circle: Mars&apos; orbit is an &lt;b&gt;ellipse&lt;/b&gt; with the
Sun at one focus (Kepler&apos;s first law), and Mars sweeps &lt;b&gt;equal areas in equal times&lt;/b&gt;
along it (second law): fast near the Sun, slow far from it. The ellipse keeps to the real
positions within less than a minute of arc.&lt;/p&gt;
&lt;p&gt;The window &lt;b&gt;Kepler&apos;s eight minutes&lt;/b&gt; (key H) plots, over time, how far each model
is from Mars&apos; real position, in longitude. Above, in degrees, the plain circle centred on
the Sun, the main window&apos;s, strays up to 10.7°: the other two look perfect. Below,
magnified, in minutes of arc: the circle with an equant leaves the yellow band of ±2′,
Tycho&apos;s precision, the ellipse stays inside it. The tab &quot;Seen from Earth: 1580-1600&quot; makes
the comparison again for what Tycho really saw, Mars&apos; position in the sky: when Mars is close
to Earth, the error of the circle with an equant grows to more than half a degree.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Une boucle ou un zigzag</source>
        <translation>A loop or a zigzag</translation>
    </message>
    <message>
        <source>Les huit minutes de Kepler</source>
        <translation>Kepler&apos;s eight minutes</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Une boucle ou un zigzag : l&apos;orbite de Mars est inclinée&lt;/h3&gt;
&lt;p&gt;Dans la fenêtre principale, les deux orbites sont dans un même plan : vue de la Terre, Mars va
et vient sur une seule ligne du ciel, l&apos;&lt;b&gt;écliptique&lt;/b&gt;, le chemin du Soleil parmi les étoiles.
En vrai, l&apos;orbite de Mars est inclinée de 1,85° sur celle de la Terre. Elle traverse le plan de
l&apos;orbite terrestre en deux points opposés, les &lt;b&gt;nœuds&lt;/b&gt; : au nœud ascendant (longitude 49,6°),
Mars passe au nord de ce plan ; au nœud descendant (229,6°), elle passe au sud.&lt;/p&gt;
&lt;p&gt;Vue de la Terre, la hauteur de Mars au-dessus ou au-dessous de ce plan devient sa
&lt;b&gt;latitude&lt;/b&gt; : un écart au nord ou au sud de l&apos;écliptique. Plus Mars est proche de la Terre,
plus ce petit écart paraît grand : il est le plus grand à l&apos;opposition, au milieu de la
rétrogradation.&lt;/p&gt;
&lt;ul&gt;&lt;li&gt;Si l&apos;opposition a lieu &lt;b&gt;loin d&apos;un nœud&lt;/b&gt;, Mars reste du même côté du plan pendant
toute la rétrogradation, mais s&apos;en écarte plus en reculant, quand elle est plus proche : l&apos;aller
et le retour ne passent pas à la même latitude, et le chemin fait une &lt;b&gt;boucle&lt;/b&gt;
(2018, 2025, 2027).&lt;/li&gt;
&lt;li&gt;Si l&apos;opposition a lieu &lt;b&gt;près d&apos;un nœud&lt;/b&gt;, Mars traverse le plan pendant la
rétrogradation : sa latitude change toujours dans le même sens, et le chemin fait un
&lt;b&gt;zigzag&lt;/b&gt;, un Z (2016, 2020, 2031).&lt;/li&gt;&lt;/ul&gt;
&lt;p&gt;La boucle vue de dessus est la même dans les deux cas : l&apos;inclinaison ne change que la hauteur
de Mars, c&apos;est-à-dire ce qu&apos;on voit depuis la Terre.&lt;/p&gt;
&lt;p&gt;Dans la fenêtre &lt;b&gt;Vu de la Terre : le ciel&lt;/b&gt; (touche Z), la bande du haut montre Mars vue
de la Terre : la longitude croît vers la gauche, comme sur le ciel quand on regarde vers le sud,
la latitude vers le haut. Les points placés à la main dans la fenêtre principale y gardent leurs
numéros : ce sont les mêmes points que ceux de la boucle. La vue du bas montre les orbites de
biais, un peu au-dessus du plan de la Terre : l&apos;orbite de Mars en trait plein au-dessus de ce
plan, en pointillés au-dessous ; faites glisser la souris, ou utilisez les flèches, pour la
tourner. Le curseur « Jour » déplace la Terre et Mars ; la ligne verte est la ligne de visée.&lt;/p&gt;
&lt;p&gt;L&apos;inclinaison vraie est petite : « Inclinaison » l&apos;agrandit jusqu&apos;à 20 fois pour qu&apos;on la
voie, et les latitudes grandissent d&apos;autant (le facteur est écrit sur la bande). « Opposition
du » place le modèle comme à une vraie opposition de 2016 à 2035 : mettez la bande à côté du
chemin de la fenêtre Ciel réel pour la même opposition. Le modèle circulaire n&apos;a pas les vraies
distances : ses latitudes n&apos;ont pas la même taille que dans le ciel réel, seulement le même sens,
nord ou sud. Avec le modèle « Ellipses de Kepler », la bande donne le chemin du ciel réel à
quelques centièmes de degré près.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;A loop or a zigzag: Mars&apos; orbit is tilted&lt;/h3&gt;
&lt;p&gt;In the main window both orbits lie in one plane: seen from Earth, Mars goes back and
forth along a single line of the sky, the &lt;b&gt;ecliptic&lt;/b&gt;, the Sun&apos;s path among the stars.
In reality Mars&apos; orbit is tilted by 1.85° to Earth&apos;s. It crosses the plane of Earth&apos;s orbit
at two opposite points, the &lt;b&gt;nodes&lt;/b&gt;: at the ascending node (longitude 49.6°) Mars
passes north of that plane; at the descending node (229.6°) it passes south.&lt;/p&gt;
&lt;p&gt;Seen from Earth, Mars&apos; height above or below that plane becomes its &lt;b&gt;latitude&lt;/b&gt;: a
distance north or south of the ecliptic. The closer Mars is to Earth, the larger this small
distance looks: it is largest at opposition, in the middle of the retrograde.&lt;/p&gt;
&lt;ul&gt;&lt;li&gt;If the opposition falls &lt;b&gt;far from a node&lt;/b&gt;, Mars stays on the same side of the
plane through the whole retrograde, but strays farther from it while going back, when it is
closer: going and coming back do not pass at the same latitude, and the path makes a
&lt;b&gt;loop&lt;/b&gt; (2018, 2025, 2027).&lt;/li&gt;
&lt;li&gt;If the opposition falls &lt;b&gt;near a node&lt;/b&gt;, Mars crosses the plane during the
retrograde: its latitude always changes the same way, and the path makes a
&lt;b&gt;zigzag&lt;/b&gt;, a Z (2016, 2020, 2031).&lt;/li&gt;&lt;/ul&gt;
&lt;p&gt;The loop seen from above is the same in both cases: the tilt only changes Mars&apos; height,
that is, what is seen from Earth.&lt;/p&gt;
&lt;p&gt;In the window &lt;b&gt;Seen from Earth: the sky&lt;/b&gt; (key Z), the strip at the top shows Mars
seen from Earth: longitude grows to the left, as on the sky when facing south, latitude
upwards. The points placed by hand in the main window keep their numbers there: they are
the same points as the loop&apos;s. The view below shows the orbits at a slant, a little above
Earth&apos;s plane: Mars&apos; orbit as a solid line above that plane, dashed below; drag the mouse,
or use the arrow keys, to turn it. The &quot;Day&quot; slider moves Earth and Mars; the green line is
the line of sight.&lt;/p&gt;
&lt;p&gt;The real tilt is small: &quot;Tilt&quot; makes it up to 20 times larger so that it can be seen,
and the latitudes grow as much (the factor is written on the strip). &quot;Opposition of&quot; places
the model as at a real opposition of 2016 to 2035: lay the strip beside the path of the Real
Sky window for the same opposition. The circular model does not have the real distances:
its latitudes do not have the same size as in the real sky, only the same direction, north
or south. With the model &quot;Kepler&apos;s ellipses&quot;, the strip gives the real sky&apos;s path within a
few hundredths of a degree.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Ce que montre Orvendel&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;À gauche, le référentiel héliocentrique&lt;/b&gt; : le Soleil au centre, les orbites
de la Terre (bleue) et de Mars (rouge), qui avancent d&apos;un jour à la fois. La Terre
fait le tour en 365,25 jours, Mars en 687 jours.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;À droite, le référentiel géocentrique&lt;/b&gt; : la Terre est fixe au croisement des
axes, et chaque croix rouge marque la position de Mars par rapport à la Terre. Au fil des
jours, les croix dessinent les boucles de la rétrogradation : quand la Terre dépasse
Mars, Mars semble reculer. Les axes gardent les directions de la vue héliocentrique :
on passe d&apos;une vue à l&apos;autre en suivant la Terre, sans jamais tourner.&lt;/p&gt;
&lt;h3&gt;Ce qu&apos;est la boucle&lt;/h3&gt;
&lt;p&gt;La boucle est le chemin de Mars &lt;b&gt;vu de dessus&lt;/b&gt; : direction et distance. Depuis la
Terre, on ne voit que la direction : dans ce modèle plat, Mars va et vient le long d&apos;une
ligne du ciel. Les vraies boucles et les zigzags du ciel (fenêtre Ciel réel) viennent de
l&apos;inclinaison de 1,85° de l&apos;orbite de Mars.&lt;/p&gt;
&lt;h3&gt;Le sens de rotation&lt;/h3&gt;
&lt;p&gt;Les planètes du modèle tournent dans le sens des aiguilles d&apos;une montre à l&apos;écran,
alors que les orbites du Ciel réel, vues du nord, tournent dans l&apos;autre sens : le dessin
du modèle a l&apos;axe y vers le bas, il montre donc les orbites vues du sud de leur plan,
comme dans un miroir. Rien d&apos;autre ne change.&lt;/p&gt;
&lt;h3&gt;Les deux modes&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Animation&lt;/b&gt; : un jour passe toutes les 20 millisecondes (à la vitesse ×1).
Cochez « Tracé en continu » pour tracer un point chaque jour.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Mode manuel&lt;/b&gt; (bouton Animation, ou F5) : choisissez l&apos;écart de 1 à 30 jours,
appuyez sur « Point suivant » ; Mars clignote, cliquez dessus (ou touche M) pour placer
le point. Tant que Mars clignote, la distance affichée est encore celle du dernier point
placé : le clic mesure celle du jour. Un second clic le même jour ne place pas de second
point.&lt;/p&gt;
&lt;h3&gt;Les vues (menu Affichage)&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Ligne de visée&lt;/b&gt; : de la Terre vers Mars. Les étoiles sont si lointaines que toutes
les lignes de visée de même direction aboutissent à la même étoile : l&apos;étoile sur laquelle
on voit Mars ne dépend que de la direction Terre-Mars. Elle est marquée sur une bande
d&apos;étoiles très lointaines, dessinée bien trop près (pas à l&apos;échelle), au bout d&apos;une ligne
pointillée parallèle à la ligne de visée. Pendant la rétrogradation, ce point de la bande recule
(les étoiles, elles, ne bougent pas) : la direction de Mars tourne à l&apos;envers parce que la
Terre, plus rapide, le dépasse.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Soleil vu de la Terre&lt;/b&gt; : dans le référentiel géocentrique, le Soleil tourne autour
de la Terre en un an ; le cercle pointillé est sa trajectoire sur un an, pas son mouvement
d&apos;une journée. À l&apos;opposition, Mars est à l&apos;opposé du Soleil.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Mars aujourd&apos;hui&lt;/b&gt; : Mars à sa place du jour, même sans croix.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Noms des axes et échelle&lt;/b&gt; : les axes restent parallèles à ceux de la vue
héliocentrique ; la barre d&apos;échelle mesure 150 millions de km (100 pixels). La distance
affichée multiplie en plus par 1,025 : pour la même longueur, elle donnerait 153,75.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Numéroter les points&lt;/b&gt; : les points placés à la main depuis le dernier « Effacer »,
1, 2, 3… ; un numéro qui ne trouve pas de place est omis.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Lignes de visée successives&lt;/b&gt; (D) : la ligne de visée de chaque point placé à la main
depuis le dernier « Effacer », de la Terre où elle était ce jour-là, par Mars, jusqu&apos;à l&apos;étoile
sur laquelle on voyait Mars, numérotée comme le point sur la bande d&apos;étoiles : la figure des
manuels. En lisant les numéros le long de la bande, Mars avance, s&apos;arrête (station), recule,
s&apos;arrête et avance à nouveau ; entre les deux stations, l&apos;arc orange est l&apos;arc parcouru en
arrière, en degrés (17,9° dans ce modèle). En tracé continu, une ligne tous les « écart » jours,
les 40 dernières, les plus anciennes plus pâles. La fiche corrigée les reprend sur sa première
page.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Longitude apparente&lt;/b&gt; : l&apos;angle de la direction de Mars depuis la direction du
jour 0, en fonction des jours, depuis le dernier « Effacer » ; les rétrogradations en
couleur, avec leur durée.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Ciel réel&lt;/b&gt; : les rétrogradations de Mars aux vraies dates, autour de l&apos;opposition
choisie (toutes celles de 1900 à 2100, par vingt ans) ou sur 260 jours à partir d&apos;une date :
le chemin de Mars parmi les étoiles (longitude et latitude écliptiques en degrés, la
longitude croissante vers la gauche comme sur le ciel vers le sud), les vraies orbites vues
de dessus et la longitude au fil des jours. Le chemin a la même échelle pour toutes les
oppositions, et la latitude la même que la longitude, sauf « Latitude agrandie ×2 » : on
compare les boucles d&apos;un coup d&apos;œil. Les pointillés sont les limites des constellations
fixées par l&apos;Union astronomique internationale ; la constellation de Mars est écrite sous
le curseur. Ctrl+S enregistre l&apos;une des trois vues. « Planète » montre aussi le ciel de Mercure,
Vénus, Jupiter et Saturne, autour de leurs oppositions ou conjonctions inférieures de 2016 à 2035.
Les vraies orbites sont des ellipses : la durée de
la rétrogradation change d&apos;une opposition à l&apos;autre, alors qu&apos;elle est toujours de 74 jours
dans le modèle circulaire de la fenêtre principale (le tableau plus bas, et l&apos;onglet
« Rétrogradations de Mars 2016-2035 »).&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Les heures du ciel réel&lt;/b&gt; sont celles du fuseau horaire de l&apos;ordinateur, nommé à côté
avec son décalage à cette date (à Paris avant le 11 mars 1911, l&apos;heure moyenne de Paris,
TU+0:09:21). « Heure TU/UTC » ajoute l&apos;heure du méridien zéro : UTC de 1960 à la dernière
année connue des secondes intercalaires ; avant 1960, le temps universel (TU) ; au-delà,
« TU (prévision) », le temps universel prévu, car l&apos;écart entre le temps des éphémérides et le
TU n&apos;y est qu&apos;une prévision : quelques secondes d&apos;incertitude vers 2030, jusqu&apos;à deux minutes
ou plus vers 2100, qui décalent d&apos;autant les heures des événements. Le décalage du fuseau est
alors compté lui aussi depuis ce TU (« heure de Paris, TU+2 ») : l&apos;heure civile de ces années
sera l&apos;UTC, qui ne devrait plus recevoir de secondes intercalaires après 2035 et s&apos;écartera
peu à peu du TU.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Autres planètes&lt;/b&gt; (O) : un modèle circulaire de la même sorte pour Mercure, Vénus, Mars,
Jupiter et Saturne, à partir de leurs vraies distances moyennes et périodes : les deux
référentiels, le tracé, la ligne de visée et la longitude apparente, et un tableau des cycles de
chaque planète. Mars y a donc deux modèles circulaires : son orbite a 1,5 fois le rayon de celle
de la Terre dans la fenêtre principale (150 pixels pour 100), d&apos;où 74 jours de rétrogradation,
et 1,524 fois, sa vraie distance moyenne, dans la fenêtre des autres planètes, d&apos;où 72,7 jours.
Mercure et Vénus, plus proches du Soleil que la Terre, reculent quand elles la dépassent, en
passant entre elle et le Soleil (la conjonction inférieure). À leurs stations, Vénus est à près de
30° du Soleil, au plus brillant, et Mercure à 15 à 22°, souvent visible au crépuscule : ce n&apos;est
qu&apos;autour de la conjonction inférieure, à moins de 10° environ du Soleil, qu&apos;elles sont difficiles
ou impossibles à voir dans sa lumière (une semaine environ de part et d&apos;autre pour Vénus).&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Projection&lt;/b&gt; (F11) : les deux référentiels en grand, en plein écran sur le second
écran s&apos;il y en a un, pour le vidéoprojecteur ; toutes les touches y marchent. Mars qui
attend d&apos;être placé y est entouré au lieu de clignoter ; un clic sur Mars place le point.
&lt;b&gt;Cadrer la boucle&lt;/b&gt; (B) agrandit la vue géocentrique sur les points tracés depuis le
dernier « Effacer », la molette agrandit, Ctrl+0 redonne la vue entière ; Échap quitte le
plein écran, Maj+F passe à l&apos;écran suivant.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Exporter l&apos;animation&lt;/b&gt; (Fichier, Ctrl+E, aussi dans la projection) : la boucle qui se
forme jour après jour pour un diaporama, les deux référentiels comme la projection les dessine,
le jour en grand, avec les vues affichées (ligne de visée, lignes successives, repères, systèmes
du monde, prévisions), en GIF animé (tout logiciel de présentation), en vidéo MP4 ou WebM (pour
les navigateurs) ; par défaut la prochaine rétrogradation, 40 jours de part et d&apos;autre. Dans le
Ciel réel, Ctrl+E exporte de même le chemin parmi les étoiles, nuit après nuit, avec les
dates.&lt;/p&gt;
</source>
        <translation>&lt;h3&gt;What Orvendel shows&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;On the left, the heliocentric frame&lt;/b&gt;: the Sun at the centre, the orbits
of Earth (blue) and Mars (red), which move on one day at a time. Earth
goes round in 365.25 days, Mars in 687 days.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;On the right, the geocentric frame&lt;/b&gt;: Earth stays where the axes cross,
and each red cross marks where Mars is relative to Earth. As the days go by, the
crosses draw the loops of retrograde motion: when Earth overtakes Mars, Mars
seems to move backwards. The axes keep the directions of the heliocentric view:
one goes from one view to the other by following Earth, never turning.&lt;/p&gt;
&lt;h3&gt;What the loop is&lt;/h3&gt;
&lt;p&gt;The loop is the path of Mars &lt;b&gt;seen from above&lt;/b&gt;: direction and distance. From
Earth one sees only the direction: in this flat model, Mars goes back and forth along a
line of the sky. The real loops and zigzags on the sky (the Real sky window) come from
the 1.85° tilt of Mars&apos; orbit.&lt;/p&gt;
&lt;h3&gt;Which way round&lt;/h3&gt;
&lt;p&gt;The model&apos;s planets turn clockwise on the screen, while the orbits of the Real sky,
seen from the north, turn the other way: the model&apos;s drawing has its y axis downwards,
so it shows the orbits seen from the south of their plane, as in a mirror. Nothing
else changes.&lt;/p&gt;
&lt;h3&gt;The two modes&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Animation&lt;/b&gt;: one day passes every 20 milliseconds (at speed ×1).
Tick &quot;Continuous trace&quot; to plot a point every day.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Manual mode&lt;/b&gt; (the Animation button, or F5): choose a step of 1 to 30 days,
press &quot;Next point&quot;; Mars blinks, click on it (or press M) to place
the point. While Mars blinks, the distance shown is still that of the last point
placed: the click measures the day&apos;s. A second click on the same day places no second
point.&lt;/p&gt;
&lt;h3&gt;The views (View menu)&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Line of sight&lt;/b&gt;: from Earth towards Mars. The stars are so far away that all
lines of sight with the same direction end on the same star: the star Mars is seen
against depends only on the direction from Earth to Mars. It is marked on a band of
very distant stars, drawn far too close (not to scale), at the end of a dashed line
parallel to the line of sight. During the retrograde motion this point of the band goes
back (the stars themselves do not move): the direction of Mars turns the other way
because Earth, faster, overtakes it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Sun seen from Earth&lt;/b&gt;: in the geocentric frame the Sun goes round Earth in a
year; the dashed circle is its path over a year, not its motion in a day. At opposition,
Mars is opposite the Sun.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Mars today&lt;/b&gt;: Mars where it is on the day, even without a cross.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Axes&apos; names and scale&lt;/b&gt;: the axes stay parallel to those of the heliocentric
view; the scale bar measures 150 million km (100 pixels). The distance shown
multiplies by 1.025 as well: for the same length it would give 153.75.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Number the points&lt;/b&gt;: the points placed by hand since the last &quot;Clear&quot;,
1, 2, 3…; a number that finds no room is left out.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Successive lines of sight&lt;/b&gt; (D): the line of sight of every point placed by hand
since the last &quot;Clear&quot;, from Earth where it stood that day, through Mars, to the star Mars was
seen against, numbered like the point on the band of stars: the textbooks&apos; figure. Reading the
numbers along the band, Mars goes forward, stops (a station), goes back, stops and goes forward
again; between the two stations the orange arc is the arc travelled backwards, in degrees
(17.9° in this model). In a continuous trace, a line every &quot;step&quot; days, the last 40, the older
ones paler. The answer key draws them on its first page.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Apparent longitude&lt;/b&gt;: the angle of the direction of Mars from the direction of
day 0, against the days, since the last &quot;Clear&quot;; the retrograde spans in colour, with
their length.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Real sky&lt;/b&gt;: Mars&apos; retrogrades on real dates, around the opposition
chosen (every one from 1900 to 2100, twenty years at a time) or over 260 days from a date:
the path of Mars among the stars (ecliptic longitude and latitude in degrees, the
longitude growing to the left as on the sky towards the south), the real orbits seen
from above and the longitude over the days. The path has the same scale for every
opposition, and the latitude the same as the longitude, unless &quot;Latitude stretched ×2&quot;:
loops can be compared at a glance. The dotted lines are the constellation boundaries
set by the International Astronomical Union; the constellation Mars is in is written
under the cursor. Ctrl+S saves one of the three views. &quot;Planet&quot; also shows the sky of Mercury,
Venus, Jupiter and Saturn, around their oppositions or inferior conjunctions of 2016 to 2035.
Real orbits are ellipses: the length of the
retrograde motion changes from one opposition to the next, while it is always 74 days
in the main window&apos;s circular model (the table further down, and the
&quot;Mars&apos; retrogrades 2016-2035&quot; tab).&lt;/p&gt;
&lt;p&gt;&lt;b&gt;The real sky&apos;s times&lt;/b&gt; are those of the computer&apos;s time zone, named beside them
with its offset on that date (in Paris before 11 March 1911, Paris mean time,
UT+0:09:21). &quot;UT/UTC time&quot; adds the time of the zero meridian: UTC from 1960 to the last
known year of leap seconds; before 1960, Universal Time (UT); after it,
&quot;UT (forecast)&quot;, the Universal Time predicted, because the difference between ephemeris
time and UT is then only a forecast: a few seconds uncertain around 2030, up to two
minutes or more around 2100, which shift the events&apos; times as much. The zone&apos;s offset is
then counted from that UT too (&quot;Paris time, UT+2&quot;): civil time in those years will be UTC,
which should get no more leap seconds after 2035 and will slowly drift away from UT.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Other planets&lt;/b&gt; (O): a circular model of the same kind for Mercury, Venus, Mars,
Jupiter and Saturn, from their real mean distances and periods: both frames,
the trace, the line of sight and the apparent longitude, and a table of each planet&apos;s cycles.
Mars thus has two circular models: its orbit is 1.5 times the radius of Earth&apos;s in the
main window (150 pixels for 100), hence 74 days of retrograde motion, and 1.524 times, its
real mean distance, in the other planets&apos; window, hence 72.7 days.
Mercury and Venus, closer to the Sun than Earth, go back when they overtake it, passing
between it and the Sun (inferior conjunction). At their stations Venus is nearly 30° from
the Sun, at its brightest, and Mercury 15 to 22°, often seen in twilight: only around
inferior conjunction, less than about 10° from the Sun, are they hard or impossible to see
in its light (about a week either side for Venus).&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Projector window&lt;/b&gt; (F11): both frames enlarged, full screen on the second
screen if there is one, for the projector; every key works there. Mars waiting to be
placed is circled there instead of blinking; a click on Mars places the point.
&lt;b&gt;Frame the loop&lt;/b&gt; (B) enlarges the geocentric view onto the points plotted since the
last &quot;Clear&quot;, the wheel enlarges, Ctrl+0 gives back the whole view; Esc leaves
full screen, Shift+F goes to the next screen.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Export animation&lt;/b&gt; (File, Ctrl+E, also in the projection): the loop forming day
after day for a slide show, both frames of reference as the projection draws them, the day in
large type, with the views that are on (line of sight, successive lines, guides, world
systems, predictions), as an animated GIF (any presentation program), or an MP4 or WebM
video (for browsers); by default the next retrograde motion, 40 days either side. In the Real
sky, Ctrl+E exports the path among the stars the same way, night after night, with the
dates.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;h3&gt;La séance&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Enregistrer la séance&lt;/b&gt; (Ctrl+Maj+S) écrit un fichier .orvendel qui redonne la
leçon telle quelle : le tracé, le jour, le mode, la vitesse, l&apos;écart et les vues ; &lt;b&gt;Ouvrir
une séance&lt;/b&gt; (Ctrl+O) la reprend. &lt;b&gt;Annuler&lt;/b&gt; (Ctrl+Z) reprend un point placé par
erreur, un « Effacer » ou un « Recommencer » ; &lt;b&gt;Rétablir&lt;/b&gt; (Ctrl+Maj+Z) le refait. En
quittant avec des changements non enregistrés (des points, des marques, des prévisions, ou un
« Effacer » qu&apos;Annuler pourrait reprendre), Orvendel propose de les enregistrer.&lt;/p&gt;
&lt;p&gt;Tant qu&apos;il y en a, Orvendel garde une copie de reprise de la leçon dans
&lt;tt&gt;%1&lt;/tt&gt;, écrite après chaque changement et toutes les 30 secondes
au plus pendant une animation, effacée à l&apos;enregistrement et quand on quitte. S&apos;il s&apos;arrête
autrement (panne, coupure de courant, fin de session), le démarrage suivant propose de reprendre
la séance interrompue ; « Plus tard » la garde pour le démarrage suivant.&lt;/p&gt;
&lt;h3&gt;La fiche et le tableau&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Imprimer&lt;/b&gt; (Ctrl+P), &lt;b&gt;Aperçu&lt;/b&gt; ou &lt;b&gt;Exporter en PDF&lt;/b&gt; : la fiche élève ou son
corrigé, au choix dans la fenêtre qui s&apos;ouvre. La fiche élève donne les positions de la Terre
et de Mars autour du Soleil (T1, M1, …), tous les 10 jours autour de la prochaine opposition
ou aux jours des points placés à la main ; le référentiel géocentrique sur une page à part, à
la même échelle, pour le calque ; un tableau à remplir et des questions. Le corrigé y ajoute
la trajectoire de Mars vue de la Terre, le tableau rempli, les chiffres de référence et la
courbe. Imprimez à 100 % : la barre d&apos;échelle mesure alors ce qu&apos;elle indique.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Exporter les points&lt;/b&gt; : un tableau CSV, une ligne par croix : numéro, jour,
x et y de la croix en pixels, x et y de Mars en millions de km (y vers le haut, comme
l&apos;axe dessiné), distance affichée, angle cumulé depuis la direction du jour 0 (sans saut
de 360°) et mouvement. Dans un tableur français, &lt;tt&gt;=DEGRES(ATAN2(x;-y))&lt;/tt&gt; redonne
l&apos;angle à 360° près (x d&apos;abord). L&apos;angle est négatif du jour 0 au jour 77 environ :
le jour 0 est une opposition, Mars commence par reculer.&lt;/p&gt;
&lt;h3&gt;Les touches&lt;/h3&gt;
&lt;table cellspacing=&quot;2&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;lancer ou arrêter l&apos;animation&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;point suivant (mode manuel)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;placer Mars, comme un clic sur Mars&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;T&lt;/b&gt;&lt;/td&gt;&lt;td&gt;tracé en continu&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;A&lt;/b&gt;&lt;/td&gt;&lt;td&gt;axes liés à la Terre&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl++ / Ctrl+- / Ctrl+0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;plus vite, moins vite, vitesse normale&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+G&lt;/b&gt;&lt;/td&gt;&lt;td&gt;aller au jour choisi&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;E / Maj+E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;station ou opposition suivante, précédente&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Maj+S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;s&apos;arrêter aux stations&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+R&lt;/b&gt;&lt;/td&gt;&lt;td&gt;recommencer au jour 0&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z / Ctrl+Maj+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;annuler, rétablir&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+O / Ctrl+Maj+S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ouvrir, enregistrer la séance&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F11&lt;/b&gt;&lt;/td&gt;&lt;td&gt;la projection, en grand pour la classe&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+C&lt;/b&gt;&lt;/td&gt;&lt;td&gt;copier la vue géocentrique&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Suppr&lt;/b&gt;&lt;/td&gt;&lt;td&gt;effacer le tracé (la numérotation des points repart de 1)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ligne de visée, de la Terre vers Mars et l&apos;étoile lointaine&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;D&lt;/b&gt;&lt;/td&gt;&lt;td&gt;lignes de visée successives, numérotées sur la bande d&apos;étoiles&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;S / J / X&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Soleil vu de la Terre, Mars aujourd&apos;hui, noms des axes et échelle&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;G&lt;/b&gt;&lt;/td&gt;&lt;td&gt;courbe de la longitude apparente&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;numéroter les points&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;I / Y&lt;/b&gt;&lt;/td&gt;&lt;td&gt;épicycle de Ptolémée, système de Tycho&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;prévoir puis vérifier&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;C&lt;/b&gt;&lt;/td&gt;&lt;td&gt;le ciel réel : les rétrogradations de Mars aux vraies dates&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;les autres planètes dans le modèle circulaire&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+S / Ctrl+P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;enregistrer l&apos;image, imprimer la fiche&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;exporter l&apos;animation (GIF, MP4 ou WebM)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Flèches, Origine, Fin&lt;/b&gt;&lt;/td&gt;&lt;td&gt;régler l&apos;écart quand le curseur a le focus&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;passer d&apos;une commande à l&apos;autre : Animation, le curseur de l&apos;écart, Tracé en continu, Copier,
Effacer ; Espace ou Entrée l&apos;active. « Point suivant », « Tracé du référentiel géocentrique » et Mars
ne prennent pas le focus : N, A et M font leur travail&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;quitter&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;h3&gt;The session&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Save the session&lt;/b&gt; (Ctrl+Shift+S) writes an .orvendel file that gives the
lesson back as it is: the trace, the day, the mode, the speed, the step and the views; &lt;b&gt;Open
a session&lt;/b&gt; (Ctrl+O) takes it up again. &lt;b&gt;Undo&lt;/b&gt; (Ctrl+Z) takes back a point placed by
mistake, a &quot;Clear&quot; or a &quot;Restart&quot;; &lt;b&gt;Redo&lt;/b&gt; (Ctrl+Shift+Z) does it again. When
quitting with changes not saved (points, marks, predictions, or a &quot;Clear&quot; that Undo could
take back), Orvendel offers to save them.&lt;/p&gt;
&lt;p&gt;While there are any, Orvendel keeps a recovery copy of the lesson in
&lt;tt&gt;%1&lt;/tt&gt;, written after each change and at most every 30 seconds
while an animation runs, deleted when the session is saved and when Orvendel is quit. If it stops
any other way (a crash, a power cut, the end of a desktop session), the next start offers to resume
the interrupted session; &quot;Later&quot; keeps it for the next start.&lt;/p&gt;
&lt;h3&gt;The worksheet and the table&lt;/h3&gt;
&lt;p&gt;&lt;b&gt;Print&lt;/b&gt; (Ctrl+P), &lt;b&gt;Preview&lt;/b&gt; or &lt;b&gt;Export as PDF&lt;/b&gt;: the pupil&apos;s worksheet or its
answer key, as chosen in the window that opens. The pupil&apos;s worksheet gives the positions of Earth
and Mars round the Sun (T1, M1, …), every 10 days around the next opposition
or on the days of the points placed by hand; the geocentric frame on a page of its own, at
the same scale, for the tracing; a table to fill and questions. The answer key adds
the path of Mars seen from Earth, the filled table, the reference figures and the
curve. Print at 100 %: the scale bar then measures what it says.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Export the points&lt;/b&gt;: a CSV table, one row per cross: number, day,
x and y of the cross in pixels, x and y of Mars in millions of km (y upwards, as the
axis is drawn), distance shown, angle turned through since the direction of day 0
(without 360° jumps) and motion. In a spreadsheet, &lt;tt&gt;=DEGREES(ATAN2(x;-y))&lt;/tt&gt; gives
the angle back to within 360° (x first). The angle is negative from day 0 to about
day 77: day 0 is an opposition, and Mars starts by moving backwards.&lt;/p&gt;
&lt;h3&gt;The keys&lt;/h3&gt;
&lt;table cellspacing=&quot;2&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;start or stop the animation&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;next point (manual mode)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;M&lt;/b&gt;&lt;/td&gt;&lt;td&gt;place Mars, as a click on Mars does&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;T&lt;/b&gt;&lt;/td&gt;&lt;td&gt;continuous trace&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;A&lt;/b&gt;&lt;/td&gt;&lt;td&gt;axes that travel with Earth&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl++ / Ctrl+- / Ctrl+0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;faster, slower, normal speed&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+G&lt;/b&gt;&lt;/td&gt;&lt;td&gt;go to the day chosen&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;E / Shift+E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;next, previous station or opposition&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Shift+S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;stop at the stations&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+R&lt;/b&gt;&lt;/td&gt;&lt;td&gt;restart at day 0&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z / Ctrl+Shift+Z&lt;/b&gt;&lt;/td&gt;&lt;td&gt;undo, redo&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+O / Ctrl+Shift+S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;open, save the session&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F11&lt;/b&gt;&lt;/td&gt;&lt;td&gt;the projector window, large for the class&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+C&lt;/b&gt;&lt;/td&gt;&lt;td&gt;copy the geocentric view&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Del&lt;/b&gt;&lt;/td&gt;&lt;td&gt;clear the trace (point numbers start again from 1)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;L&lt;/b&gt;&lt;/td&gt;&lt;td&gt;line of sight, from Earth towards Mars and the distant star&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;D&lt;/b&gt;&lt;/td&gt;&lt;td&gt;successive lines of sight, numbered on the band of stars&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;S / J / X&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Sun seen from Earth, Mars today, axes&apos; names and scale&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;G&lt;/b&gt;&lt;/td&gt;&lt;td&gt;apparent longitude plot&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;number the points&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;I / Y&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Ptolemy&apos;s epicycle, Tycho&apos;s system&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;predict, then check&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;C&lt;/b&gt;&lt;/td&gt;&lt;td&gt;the real sky: Mars&apos; retrogrades on real dates&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;the other planets in the circular model&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+S / Ctrl+P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;save the picture, print the worksheet&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;export the animation (GIF, MP4 or WebM)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Arrows, Home, End&lt;/b&gt;&lt;/td&gt;&lt;td&gt;set the step when the slider has the focus&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;move from one control to the next: Animation, the step&apos;s slider, Continuous trace, Copy,
Clear; Space or Enter presses it. &quot;Next point&quot;, &quot;Geocentric frame axes&quot; and Mars take
no focus: N, A and M do their work&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;quit&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Zone à la taille de la fenêtre&lt;/b&gt; (Affichage, F) : les deux référentiels et leurs boutons
agrandis ensemble à la taille de la fenêtre, pour un grand écran ; les images, la copie et la
fiche restent à la taille ordinaire.&lt;/p&gt;
</source>
        <translation>&lt;p&gt;&lt;b&gt;Area to Window Size&lt;/b&gt; (View, F): both frames and their buttons
enlarged together to the size of the window, for a large screen; the pictures, the copy and the
worksheet keep the usual size.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Orbites de la leçon&lt;/b&gt; (menu Animation) : « Orbites réelles (Kepler)… » fait tourner la leçon
elle-même sur les ellipses, à partir d&apos;une date choisie : les deux vues, le tracé, les points, la
ligne de visée, le CSV, la projection et les séances. Chaque opposition y a sa boucle, de sa propre
taille : en 2018, Mars proche et rapide près de son périhélie ne recule que de 10,6°, en 2022 de
17,5°. La barre d&apos;état donne la date du jour ; le jour compte toujours depuis le jour 0. La longitude
apparente, les fiches, « Prévoir puis vérifier », le Soleil vu de la Terre, les noms des axes,
l&apos;épicycle et le système de Tycho ne sont que sur les orbites circulaires. Annuler revient à la
</source>
        <translation>&lt;p&gt;&lt;b&gt;Lesson Orbits&lt;/b&gt; (Animation menu): &quot;Real Orbits (Kepler)…&quot; runs the lesson
itself on the ellipses, from a chosen date: both views, the trace, the points, the line of
sight, the CSV, the projection and the sessions. Each opposition has its own loop there, of its own
size: in 2018 Mars, close and fast near its perihelion, backs by only 10.6°, in 2022 by
17.5°. The status bar gives the day&apos;s date; the day still counts from day 0. The apparent
longitude, the worksheets, &quot;Predict, then check&quot;, the Sun seen from Earth, the axes&apos; names,
the epicycle and Tycho&apos;s system are on the circular orbits only. Undo returns to the
lesson before.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>Kepler</name>
    <message>
        <source>%1 ua (%2 millions de km)</source>
        <translation>%1 AU (%2 million km)</translation>
    </message>
    <message>
        <source>périhélie : %1</source>
        <translation>perihelion: %1</translation>
    </message>
    <message>
        <source>aphélie : %1</source>
        <translation>aphelion: %1</translation>
    </message>
    <message>
        <source>Soleil, à un foyer</source>
        <translation>Sun, at a focus</translation>
    </message>
    <message>
        <source>centre de l&apos;ellipse</source>
        <translation>ellipse&apos;s centre</translation>
    </message>
    <message>
        <source>Terre</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>40 jours</source>
        <translation>40 days</translation>
    </message>
    <message>
        <source>Les orbites de Kepler vues du nord, à l&apos;échelle, le %1</source>
        <translation>Kepler&apos;s orbits seen from the north, to scale, on %1</translation>
    </message>
    <message>
        <source>Le Soleil n&apos;est pas au centre des ellipses (pointillés : un cercle centré sur le Soleil). En 40 jours, Mars balaie la même aire au périhélie, où elle va plus vite, qu&apos;à l&apos;aphélie.</source>
        <translation>The Sun is not at the centre of the ellipses (dashed: a circle centred on the Sun). In 40 days Mars sweeps the same area at perihelion, where it moves faster, as at aphelion.</translation>
    </message>
    <message>
        <source>opposition du %1</source>
        <translation>opposition of %1</translation>
    </message>
    <message>
        <source>%1 millions de km</source>
        <translation>%1 million km</translation>
    </message>
    <message>
        <source>opposition</source>
        <translation>opposition</translation>
    </message>
    <message>
        <source>station %1</source>
        <translation>station %1</translation>
    </message>
    <message>
        <source>Mars autour de la Terre : %1</source>
        <translation>Mars round Earth: %1</translation>
    </message>
    <message>
        <source>rétrogradation de %1 jours ; à l&apos;opposition, Mars à %2 millions de km</source>
        <translation>retrograde of %1 days; at opposition, Mars %2 million km away</translation>
    </message>
    <message>
        <source>vu du nord, un point tous les 10 jours, la rétrogradation en orange</source>
        <translation>seen from the north, a point every 10 days, the retrograde in orange</translation>
    </message>
    <message>
        <source>distance de la Terre à Mars à l&apos;opposition (millions de km)</source>
        <translation>distance from Earth to Mars at opposition (million km)</translation>
    </message>
    <message>
        <source>durée de la rétrogradation (jours)</source>
        <translation>length of the retrograde (days)</translation>
    </message>
    <message>
        <source>modèle circulaire : %1 jours à chaque opposition</source>
        <translation>circular model: %1 days at every opposition</translation>
    </message>
    <message>
        <source>Durée de la rétrogradation et distance à l&apos;opposition, %1 oppositions de 1900 à 2100</source>
        <translation>Length of the retrograde and distance at opposition, %1 oppositions from 1900 to 2100</translation>
    </message>
    <message>
        <source>ciel réel</source>
        <translation>real sky</translation>
    </message>
    <message>
        <source>modèle de Kepler (ellipses)</source>
        <translation>Kepler&apos;s model (ellipses)</translation>
    </message>
</context>
<context>
    <name>KeplerGround</name>
    <message>
        <source>périhélie</source>
        <translation>perihelion</translation>
    </message>
    <message>
        <source>aphélie</source>
        <translation>aphelion</translation>
    </message>
    <message>
        <source>%1 ua</source>
        <translation>%1 AU</translation>
    </message>
</context>
<context>
    <name>KeplerWindow</name>
    <message>
        <source>Orbites réelles (Kepler)</source>
        <translation>Real orbits (Kepler)</translation>
    </message>
    <message>
        <source>Première opposition</source>
        <translation>First opposition</translation>
    </message>
    <message>
        <source>Seconde opposition</source>
        <translation>Second opposition</translation>
    </message>
    <message>
        <source>Orbites</source>
        <translation>Orbits</translation>
    </message>
    <message>
        <source>Deux boucles</source>
        <translation>Two loops</translation>
    </message>
    <message>
        <source>Durées 1900-2100</source>
        <translation>Lengths 1900-2100</translation>
    </message>
    <message>
        <source>&amp;Opposition du</source>
        <translation>&amp;Opposition of</translation>
    </message>
    <message>
        <source>&amp;et celle du</source>
        <translation>&amp;and that of</translation>
    </message>
    <message>
        <source>(dates en %1)</source>
        <translation>(dates in %1)</translation>
    </message>
    <message>
        <source>Les ellipses suivent les éléments moyens publiés des orbites (JPL, valables de 1800 à 2050, ici de 1900 à 2100) et la loi des aires de Kepler ; les vraies dates, à un jour près.</source>
        <translation>The ellipses follow the orbits&apos; published mean elements (JPL, valid from 1800 to 2050, used here from 1900 to 2100) and Kepler&apos;s law of areas; the real dates, within a day.</translation>
    </message>
    <message>
        <source>Orbites de Kepler</source>
        <translation>Kepler&apos;s orbits</translation>
    </message>
    <message>
        <source>Les ellipses de la Terre et de Mars vues du nord, avec le périhélie et l&apos;aphélie</source>
        <translation>The ellipses of Earth and Mars seen from the north, with perihelion and aphelion</translation>
    </message>
    <message>
        <source>Boucles de deux oppositions</source>
        <translation>Loops of two oppositions</translation>
    </message>
    <message>
        <source>Mars autour de la Terre pendant deux oppositions, côte à côte, à la même échelle</source>
        <translation>Mars round Earth during two oppositions, side by side, at the same scale</translation>
    </message>
    <message>
        <source>Durées des rétrogradations</source>
        <translation>Lengths of the retrogrades</translation>
    </message>
    <message>
        <source>La durée de chaque rétrogradation de 1900 à 2100 selon la distance à l&apos;opposition</source>
        <translation>The length of each retrograde from 1900 to 2100 against the distance at opposition</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>animation du jour %1 au jour %2</source>
        <translation>animation from day %1 to day %2</translation>
    </message>
    <message>
        <source>avancer d&apos;un jour</source>
        <translation>one day on</translation>
    </message>
    <message>
        <source>avancer de %1 jours</source>
        <translation>%1 days on</translation>
    </message>
    <message>
        <source>aller au jour %1</source>
        <translation>go to day %1</translation>
    </message>
    <message>
        <source>animation depuis le jour %1</source>
        <translation>animation since day %1</translation>
    </message>
    <message>
        <source>placer le point</source>
        <translation>place the point</translation>
    </message>
    <message>
        <source>effacer le tracé</source>
        <translation>clear the trace</translation>
    </message>
    <message>
        <source>recommencer</source>
        <translation>restart</translation>
    </message>
    <message>
        <source>prévoir le point</source>
        <translation>predict the point</translation>
    </message>
    <message>
        <source>point suivant</source>
        <translation>next point</translation>
    </message>
    <message>
        <source>aller au jour</source>
        <translation>go to day</translation>
    </message>
    <message>
        <source>animation</source>
        <translation>animation</translation>
    </message>
    <message>
        <source>changer d&apos;orbites</source>
        <translation>change orbits</translation>
    </message>
</context>
<context>
    <name>LongitudePlot</name>
    <message>
        <source>jour %1</source>
        <translation>day %1</translation>
    </message>
    <message>
        <source>%1 jours</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>jours</source>
        <translation>days</translation>
    </message>
    <message>
        <source>opposition</source>
        <translation>opposition</translation>
    </message>
    <message>
        <source>conjonction</source>
        <translation>conjunction</translation>
    </message>
    <message>
        <source>Longitude apparente de Mars</source>
        <translation>Mars&apos; apparent longitude</translation>
    </message>
    <message>
        <source>Courbe de la longitude de Mars vue de la Terre en fonction des jours, rétrogradations en couleur</source>
        <translation>Curve of Mars&apos; longitude seen from Earth against days, retrogrades in colour</translation>
    </message>
    <message>
        <source>Direction de Mars vue de la Terre : angle cumulé depuis la direction du jour 0 (°)</source>
        <translation>Direction of Mars seen from Earth: angle turned through since day 0&apos;s direction (°)</translation>
    </message>
    <message>
        <source>%1 j visibles sur %2</source>
        <translation>%1 of %2 days shown</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>un quart</source>
        <translation>a quarter</translation>
    </message>
    <message>
        <source>un demi</source>
        <translation>a half</translation>
    </message>
    <message>
        <source>un</source>
        <translation>one</translation>
    </message>
    <message>
        <source>deux</source>
        <translation>two</translation>
    </message>
    <message>
        <source>quatre</source>
        <translation>four</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Exporter les p&amp;oints…</source>
        <translation>Export the Poin&amp;ts…</translation>
    </message>
    <message>
        <source>Enregistrer les points placés dans un tableau CSV</source>
        <translation>Save the placed points in a CSV table</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Quitter Orvendel</source>
        <translation>Quit Orvendel</translation>
    </message>
    <message>
        <source>É&amp;dition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Copier la vue</source>
        <translation>&amp;Copy the View</translation>
    </message>
    <message>
        <source>Copier la vue géocentrique dans le presse-papiers</source>
        <translation>Copy the geocentric view to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Effacer le tracé</source>
        <translation>C&amp;lear the Trace</translation>
    </message>
    <message>
        <source>Effacer les points tracés et la copie de la vue</source>
        <translation>Clear the plotted points and the copy of the view</translation>
    </message>
    <message>
        <source>A&amp;nimation</source>
        <translation>A&amp;nimation</translation>
    </message>
    <message>
        <source>&amp;Lancer / arrêter</source>
        <translation>&amp;Start / Stop</translation>
    </message>
    <message>
        <source>Lancer ou arrêter l&apos;animation</source>
        <translation>Start or stop the animation</translation>
    </message>
    <message>
        <source>&amp;Point suivant</source>
        <translation>&amp;Next Point</translation>
    </message>
    <message>
        <source>Avancer du nombre de jours choisi</source>
        <translation>Move on by the chosen number of days</translation>
    </message>
    <message>
        <source>Placer &amp;Mars</source>
        <translation>Place &amp;Mars</translation>
    </message>
    <message>
        <source>Placer le point de Mars, comme un clic sur Mars</source>
        <translation>Place Mars&apos; point, as a click on Mars does</translation>
    </message>
    <message>
        <source>&amp;Tracé en continu</source>
        <translation>Continuous &amp;Trace</translation>
    </message>
    <message>
        <source>Tracer un point à chaque jour de l&apos;animation</source>
        <translation>Plot a point at every day of the animation</translation>
    </message>
    <message>
        <source>&amp;Vitesse</source>
        <translation>S&amp;peed</translation>
    </message>
    <message>
        <source>Vitesse fois %1</source>
        <translation>Speed times %1</translation>
    </message>
    <message>
        <source>Plus &amp;vite</source>
        <translation>&amp;Faster</translation>
    </message>
    <message>
        <source>Doubler la vitesse de l&apos;animation</source>
        <translation>Double the animation&apos;s speed</translation>
    </message>
    <message>
        <source>Moins vi&amp;te</source>
        <translation>&amp;Slower</translation>
    </message>
    <message>
        <source>Diviser par deux la vitesse de l&apos;animation</source>
        <translation>Halve the animation&apos;s speed</translation>
    </message>
    <message>
        <source>Vitesse &amp;normale</source>
        <translation>&amp;Normal Speed</translation>
    </message>
    <message>
        <source>Revenir à un jour toutes les 20 millisecondes</source>
        <translation>Back to one day every 20 milliseconds</translation>
    </message>
    <message>
        <source>&amp;Recommencer</source>
        <translation>&amp;Restart</translation>
    </message>
    <message>
        <source>Revenir au jour 0 et effacer le tracé</source>
        <translation>Go back to day 0 and clear the trace</translation>
    </message>
    <message>
        <source>Affi&amp;chage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Référentiel &amp;géocentrique</source>
        <translation>&amp;Geocentric Frame</translation>
    </message>
    <message>
        <source>Afficher ou masquer les axes qui suivent la Terre</source>
        <translation>Show or hide the axes that travel with Earth</translation>
    </message>
    <message>
        <source>&amp;Ligne de visée</source>
        <translation>&amp;Line of Sight</translation>
    </message>
    <message>
        <source>La direction de Mars vue de la Terre, jusqu&apos;aux étoiles</source>
        <translation>The direction of Mars seen from Earth, out to the stars</translation>
    </message>
    <message>
        <source>Longitude &amp;apparente</source>
        <translation>&amp;Apparent Longitude</translation>
    </message>
    <message>
        <source>La longitude de Mars en fonction des jours, dans une fenêtre</source>
        <translation>Mars&apos; longitude against days, in a window</translation>
    </message>
    <message>
        <source>&amp;Numéroter les points</source>
        <translation>N&amp;umber the Points</translation>
    </message>
    <message>
        <source>Écrire son numéro à côté de chaque point placé</source>
        <translation>Write its number beside each placed point</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Mode d&apos;emploi</source>
        <translation>&amp;User Guide</translation>
    </message>
    <message>
        <source>Ce que montrent les deux vues, les deux modes et les touches</source>
        <translation>What the two views show, the two modes and the keys</translation>
    </message>
    <message>
        <source>À &amp;propos d&apos;Orvendel</source>
        <translation>&amp;About Orvendel</translation>
    </message>
    <message>
        <source>Version, modèle et licence</source>
        <translation>Version, model and licence</translation>
    </message>
    <message>
        <source>&amp;Ciel réel</source>
        <translation>&amp;Real Sky</translation>
    </message>
    <message>
        <source>Les rétrogradations de Mars aux vraies dates, dans une fenêtre</source>
        <translation>Mars&apos; retrogrades on real dates, in a window</translation>
    </message>
    <message>
        <source>&amp;Soleil vu de la Terre</source>
        <translation>&amp;Sun Seen from Earth</translation>
    </message>
    <message>
        <source>Le Soleil dans le référentiel géocentrique, et sa trajectoire en un an</source>
        <translation>The Sun in the geocentric frame, and its path over a year</translation>
    </message>
    <message>
        <source>Mars au&amp;jourd&apos;hui</source>
        <translation>Mars &amp;Today</translation>
    </message>
    <message>
        <source>Mars à sa place du jour dans le référentiel géocentrique</source>
        <translation>Mars where it is today in the geocentric frame</translation>
    </message>
    <message>
        <source>Noms des a&amp;xes et échelle</source>
        <translation>A&amp;xes&apos; Names and Scale</translation>
    </message>
    <message>
        <source>Ce que sont les axes géocentriques, et une longueur en millions de km</source>
        <translation>What the geocentric axes are, and a length in millions of km</translation>
    </message>
    <message>
        <source>&amp;Aller au jour…</source>
        <translation>&amp;Go to Day…</translation>
    </message>
    <message>
        <source>Faire avancer ou reculer le modèle jusqu&apos;au jour choisi</source>
        <translation>Run the model forwards or back to the chosen day</translation>
    </message>
    <message>
        <source>Événement &amp;suivant</source>
        <translation>Ne&amp;xt Event</translation>
    </message>
    <message>
        <source>Aller à la prochaine station ou opposition</source>
        <translation>Go to the next station or opposition</translation>
    </message>
    <message>
        <source>Événement pré&amp;cédent</source>
        <translation>Pre&amp;vious Event</translation>
    </message>
    <message>
        <source>Revenir à la station ou à l&apos;opposition précédente</source>
        <translation>Go back to the previous station or opposition</translation>
    </message>
    <message>
        <source>S&apos;arrêter aux stati&amp;ons</source>
        <translation>Stop at Stati&amp;ons</translation>
    </message>
    <message>
        <source>Mettre l&apos;animation en pause à chaque station de Mars</source>
        <translation>Pause the animation at each of Mars&apos; stations</translation>
    </message>
    <message>
        <source>&amp;Projection</source>
        <translation>&amp;Projector Window</translation>
    </message>
    <message>
        <source>Les deux référentiels en grand, en plein écran, pour le vidéoprojecteur</source>
        <translation>Both frames enlarged, full screen, for the projector</translation>
    </message>
    <message>
        <source>Ou&amp;vrir une séance…</source>
        <translation>&amp;Open a session…</translation>
    </message>
    <message>
        <source>Reprendre une séance enregistrée : le tracé, le jour et les réglages</source>
        <translation>Resume a saved session: the trace, the day and the settings</translation>
    </message>
    <message>
        <source>Enregistrer la &amp;séance…</source>
        <translation>Save the &amp;session…</translation>
    </message>
    <message>
        <source>Enregistrer le tracé, le jour et les réglages dans un fichier de séance</source>
        <translation>Save the trace, the day and the settings in a session file</translation>
    </message>
    <message>
        <source>Imprimer la fiche élève ou son corrigé</source>
        <translation>Print the pupil&apos;s worksheet or its answer key</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rétablir</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Refaire ce qui vient d&apos;être annulé</source>
        <translation>Do again what was just undone</translation>
    </message>
    <message>
        <source>Autres planè&amp;tes</source>
        <translation>Ot&amp;her Planets</translation>
    </message>
    <message>
        <source>Mercure, Vénus, Jupiter et Saturne reculent aussi : le modèle de chacune, dans une fenêtre</source>
        <translation>Mercury, Venus, Jupiter and Saturn go back too: the model of each, in a window</translation>
    </message>
    <message>
        <source>Prévoir p&amp;uis vérifier</source>
        <translation>Predict, then chec&amp;k</translation>
    </message>
    <message>
        <source>En mode manuel, après « Point suivant », un clic dans la vue géocentrique prévoit le point avant le clic sur Mars</source>
        <translation>In manual mode, after &quot;Next point&quot;, a click in the geocentric view predicts the point before the click on Mars</translation>
    </message>
    <message>
        <source>Ép&amp;icycle (Ptolémée)</source>
        <translation>Ep&amp;icycle (Ptolemy)</translation>
    </message>
    <message>
        <source>Le déférent autour de la Terre et l&apos;épicycle qui porte Mars</source>
        <translation>The deferent round Earth and the epicycle that carries Mars</translation>
    </message>
    <message>
        <source>Système de T&amp;ycho</source>
        <translation>T&amp;ycho&apos;s System</translation>
    </message>
    <message>
        <source>Le Soleil autour de la Terre, et Mars autour du Soleil</source>
        <translation>The Sun round Earth, and Mars round the Sun</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image</source>
        <translation>Save P&amp;icture</translation>
    </message>
    <message>
        <source>Vue &amp;géocentrique (comme Copier)…</source>
        <translation>&amp;Geocentric View (as Copy)…</translation>
    </message>
    <message>
        <source>Les &amp;deux vues…</source>
        <translation>&amp;Both Views…</translation>
    </message>
    <message>
        <source>&amp;Longitude apparente…</source>
        <translation>Apparent &amp;Longitude…</translation>
    </message>
    <message>
        <source>&amp;Imprimer la fiche…</source>
        <translation>&amp;Print the Worksheet…</translation>
    </message>
    <message>
        <source>&amp;Aperçu de la fiche…</source>
        <translation>Worksheet Pre&amp;view…</translation>
    </message>
    <message>
        <source>Voir la fiche telle qu&apos;elle sera imprimée, et choisir laquelle</source>
        <translation>See the worksheet as it will be printed, and choose which</translation>
    </message>
    <message>
        <source>Exporter la fiche en &amp;PDF…</source>
        <translation>Export the Worksheet as P&amp;DF…</translation>
    </message>
    <message>
        <source>Enregistrer la fiche élève ou son corrigé en PDF</source>
        <translation>Save the pupil&apos;s worksheet or its answer key as PDF</translation>
    </message>
    <message>
        <source>Reprendre la dernière modification de la leçon : un point, un effacement, un pas, un saut de jours, une animation</source>
        <translation>Take back the lesson&apos;s last change: a point, a clear, a step, a jump in days, a run of the animation</translation>
    </message>
    <message>
        <source>&amp;Vu de la Terre : le ciel</source>
        <translation>Seen from &amp;Earth: the Sky</translation>
    </message>
    <message>
        <source>L&apos;orbite de Mars inclinée : son chemin dans le ciel, en boucle ou en zigzag, dans une fenêtre</source>
        <translation>Mars&apos; orbit tilted: its path in the sky, a loop or a zigzag, in a window</translation>
    </message>
    <message>
        <source>Orbites réelles (&amp;Kepler)</source>
        <translation>Real Orbits (&amp;Kepler)</translation>
    </message>
    <message>
        <source>La Terre et Mars sur leurs ellipses, aux vraies dates, dans une fenêtre</source>
        <translation>Earth and Mars on their ellipses, on real dates, in a window</translation>
    </message>
    <message>
        <source>Les &amp;huit minutes de Kepler</source>
        <translation>Kepler&apos;s Eight &amp;Minutes</translation>
    </message>
    <message>
        <source>Le cercle à équant, l&apos;ellipse et le cercle simple face à la vraie position de Mars</source>
        <translation>The circle with an equant, the ellipse and the plain circle against Mars&apos; real position</translation>
    </message>
    <message>
        <source>en PNG ou PDF</source>
        <translation>as PNG or PDF</translation>
    </message>
    <message>
        <source>en PNG, PDF ou SVG</source>
        <translation>as PNG, PDF or SVG</translation>
    </message>
    <message>
        <source>Enregistrer la vue géocentrique %1</source>
        <translation>Save the geocentric view %1</translation>
    </message>
    <message>
        <source>Enregistrer les vues héliocentrique et géocentrique %1</source>
        <translation>Save the heliocentric and geocentric views %1</translation>
    </message>
    <message>
        <source>Enregistrer la courbe de la longitude apparente %1</source>
        <translation>Save the apparent longitude curve %1</translation>
    </message>
    <message>
        <source>Exporter l&apos;a&amp;nimation…</source>
        <translation>Export A&amp;nimation…</translation>
    </message>
    <message>
        <source>Enregistrer la boucle qui se forme, jour après jour, en GIF animé ou en vidéo MP4 ou WebM, pour un diaporama</source>
        <translation>Save the loop as it forms, day after day, as an animated GIF or an MP4 or WebM video, for a slide show</translation>
    </message>
    <message>
        <source>Lignes &amp;de visée successives</source>
        <translation>Su&amp;ccessive Lines of Sight</translation>
    </message>
    <message>
        <source>Prévoir au clav&amp;ier</source>
        <translation>Predict with the K&amp;eyboard</translation>
    </message>
    <message>
        <source>Croix vers la &amp;gauche</source>
        <translation>Cross to the &amp;left</translation>
    </message>
    <message>
        <source>Déplacer la croix de la prévision d&apos;un pixel vers la gauche</source>
        <translation>Move the prediction&apos;s cross one pixel to the left</translation>
    </message>
    <message>
        <source>Croix vers la &amp;droite</source>
        <translation>Cross to the &amp;right</translation>
    </message>
    <message>
        <source>Déplacer la croix de la prévision d&apos;un pixel vers la droite</source>
        <translation>Move the prediction&apos;s cross one pixel to the right</translation>
    </message>
    <message>
        <source>Croix vers le &amp;haut</source>
        <translation>Cross &amp;up</translation>
    </message>
    <message>
        <source>Déplacer la croix de la prévision d&apos;un pixel vers le haut</source>
        <translation>Move the prediction&apos;s cross one pixel up</translation>
    </message>
    <message>
        <source>Croix vers le &amp;bas</source>
        <translation>Cross &amp;down</translation>
    </message>
    <message>
        <source>Déplacer la croix de la prévision d&apos;un pixel vers le bas</source>
        <translation>Move the prediction&apos;s cross one pixel down</translation>
    </message>
    <message>
        <source>&amp;Prévoir ici</source>
        <translation>&amp;Predict here</translation>
    </message>
    <message>
        <source>Prévoir le point là où est la croix</source>
        <translation>Predict the point where the cross stands</translation>
    </message>
    <message>
        <source>&amp;Retirer la croix</source>
        <translation>&amp;Take the cross away</translation>
    </message>
    <message>
        <source>Retirer la croix sans rien prévoir</source>
        <translation>Take the cross away without predicting</translation>
    </message>
    <message>
        <source>La ligne de visée de chaque point placé, jusqu&apos;aux étoiles, avec son numéro : la figure du manuel</source>
        <translation>The line of sight of every point placed, out to the stars, with its number: the textbook&apos;s figure</translation>
    </message>
    <message>
        <source>&amp;Zone à la taille de la fenêtre</source>
        <translation>Area to &amp;Window Size</translation>
    </message>
    <message>
        <source>Or&amp;bites de la leçon</source>
        <translation>Lesson Or&amp;bits</translation>
    </message>
    <message>
        <source>Orbites &amp;circulaires</source>
        <translation>&amp;Circular Orbits</translation>
    </message>
    <message>
        <source>La Terre et Mars sur des cercles centrés sur le Soleil, un jour après l&apos;autre</source>
        <translation>Earth and Mars on circles centred on the Sun, one day after another</translation>
    </message>
    <message>
        <source>Orbites &amp;réelles (Kepler)…</source>
        <translation>&amp;Real Orbits (Kepler)…</translation>
    </message>
    <message>
        <source>La Terre et Mars sur leurs ellipses, à partir d&apos;une date choisie : chaque boucle a sa taille</source>
        <translation>Earth and Mars on their ellipses, from a chosen date: each loop has its own size</translation>
    </message>
    <message>
        <source>Agrandir les deux référentiels et leurs boutons à la taille de la fenêtre</source>
        <translation>Enlarge both frames and their buttons to the size of the window</translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>Image PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Image SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer « %1 » : %2.</source>
        <translation>Cannot save &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Image enregistrée : %1</source>
        <translation>Picture saved: %1</translation>
    </message>
    <message>
        <source>Fiche enregistrée : %1</source>
        <translation>Worksheet saved: %1</translation>
    </message>
    <message>
        <source>Points enregistrés : %1</source>
        <translation>Points saved: %1</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Exporter en PDF</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>Exporter les points</source>
        <translation>Export the Points</translation>
    </message>
    <message>
        <source>Tableau CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Imprimer la fiche</source>
        <translation>Print the Worksheet</translation>
    </message>
    <message>
        <source>vue-geocentrique</source>
        <translation>geocentric-view</translation>
    </message>
    <message>
        <source>vues-mars</source>
        <translation>mars-views</translation>
    </message>
    <message>
        <source>longitude-mars</source>
        <translation>mars-longitude</translation>
    </message>
    <message>
        <source>%1-jour-%2</source>
        <translation>%1-day-%2</translation>
    </message>
    <message>
        <source>fiche-mars</source>
        <translation>mars-worksheet</translation>
    </message>
    <message>
        <source>points-mars</source>
        <translation>mars-points</translation>
    </message>
    <message>
        <source>corrige-mars</source>
        <translation>mars-answer-key</translation>
    </message>
    <message>
        <source>Animation GIF (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Vidéo MP4 (*.mp4)</source>
        <translation>MP4 video (*.mp4)</translation>
    </message>
    <message>
        <source>Vidéo WebM (*.webm)</source>
        <translation>WebM video (*.webm)</translation>
    </message>
    <message>
        <source>animation-mars-jours-%1-%2</source>
        <translation>animation-mars-days-%1-%2</translation>
    </message>
    <message>
        <source>Exporter l&apos;animation</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>Exportation de l&apos;animation annulée : aucun fichier écrit</source>
        <translation>Animation export cancelled: no file written</translation>
    </message>
    <message>
        <source>Animation enregistrée : %1</source>
        <translation>Animation saved: %1</translation>
    </message>
    <message>
        <source>Exporter la fiche en PDF</source>
        <translation>Export the Worksheet as PDF</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Imprimer…</source>
        <translation>Print…</translation>
    </message>
</context>
<context>
    <name>Outputs</name>
    <message>
        <source>écriture impossible</source>
        <translation>cannot write</translation>
    </message>
    <message>
        <source>Orvendel : référentiel géocentrique</source>
        <translation>Orvendel: geocentric frame</translation>
    </message>
    <message>
        <source>Orvendel : référentiels héliocentrique et géocentrique</source>
        <translation>Orvendel: heliocentric and geocentric frames</translation>
    </message>
    <message>
        <source>Orvendel : longitude apparente de Mars</source>
        <translation>Orvendel: Mars&apos; apparent longitude</translation>
    </message>
    <message>
        <source>l&apos;image n&apos;a pas pu être encodée</source>
        <translation>the picture could not be encoded</translation>
    </message>
    <message>
        <source>Dessiné par Orvendel</source>
        <translation>Drawn by Orvendel</translation>
    </message>
    <message>
        <source>Orvendel : la rétrogradation de Mars, fiche élève</source>
        <translation>Orvendel: the retrograde motion of Mars, pupil&apos;s worksheet</translation>
    </message>
    <message>
        <source>Orvendel : la rétrogradation de Mars, corrigé</source>
        <translation>Orvendel: the retrograde motion of Mars, answer key</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Jour</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>x de la croix (pixels)</source>
        <translation>x of the cross (pixels)</translation>
    </message>
    <message>
        <source>y de la croix (pixels)</source>
        <translation>y of the cross (pixels)</translation>
    </message>
    <message>
        <source>x de Mars (millions de km)</source>
        <translation>x of Mars (million km)</translation>
    </message>
    <message>
        <source>y de Mars (millions de km)</source>
        <translation>y of Mars (million km)</translation>
    </message>
    <message>
        <source>Angle cumulé depuis la direction du jour 0 (°)</source>
        <translation>Angle turned since the direction of day 0 (°)</translation>
    </message>
    <message>
        <source>Mouvement</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>rétrograde</source>
        <translation>retrograde</translation>
    </message>
    <message>
        <source>direct</source>
        <translation>direct</translation>
    </message>
    <message>
        <source>Distance affichée par la fenêtre (millions de km)</source>
        <translation>Distance the window shows (million km)</translation>
    </message>
    <message>
        <source>Jour %1</source>
        <translation>Day %1</translation>
    </message>
    <message>
        <source>ce programme enregistre les images en PNG ou en PDF, pas en SVG</source>
        <translation>this program saves pictures as PNG or PDF, not SVG</translation>
    </message>
</context>
<context>
    <name>PlanetCycles</name>
    <message>
        <source>Planète</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>Reculs par an</source>
        <translation>Retrogrades a year</translation>
    </message>
    <message>
        <source>Ciel réel : de … à … jours</source>
        <translation>Real sky: from … to … days</translation>
    </message>
    <message>
        <source>Ciel réel : recul moyen (°)</source>
        <translation>Real sky: mean backward arc (°)</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Modèle : période synodique (jours)</source>
        <translation>Model: synodic period (days)</translation>
    </message>
    <message>
        <source>Modèle : durée du recul (jours)</source>
        <translation>Model: length of the retrograde (days)</translation>
    </message>
    <message>
        <source>Modèle : recul (°)</source>
        <translation>Model: backward arc (°)</translation>
    </message>
    <message>
        <source>Ciel réel : durée moyenne (jours)</source>
        <translation>Real sky: mean length (days)</translation>
    </message>
    <message>
        <source>Chaque planète recule quand la Terre la dépasse (planètes plus lointaines) ou quand elle dépasse la Terre (Mercure et Vénus, plus proches du Soleil). Jupiter et Saturne, lentes, sont dépassées un peu moins d&apos;une fois par an, tous les 13 mois et tous les 12 mois et demi : elles reculent alors pendant environ quatre mois, sur un petit arc. Vénus et Mars ont les périodes les plus proches de celle de la Terre : Vénus ne la double que tous les 19 mois, et la Terre ne double Mars que tous les 26 mois ; elles ne reculent pas plus souvent. Mercure, rapide, double la Terre plus de trois fois par an. Mars a ici sa vraie distance moyenne, 1,524 fois celle de la Terre : 72,7 jours de recul, au lieu des 74 de la fenêtre principale, où son orbite a 1,5 fois le rayon de celle de la Terre.</source>
        <translation>Each planet goes back when Earth overtakes it (planets farther out) or when it overtakes Earth (Mercury and Venus, closer to the Sun). Jupiter and Saturn, slow, are overtaken a little less than once a year, every 13 months and every 12 and a half months: they then go back for about four months, over a small arc. Venus and Mars have the periods closest to Earth&apos;s: Venus overtakes it only every 19 months, and Earth overtakes Mars only every 26 months; they go back no more often. Mercury, fast, overtakes Earth more than three times a year. Mars here has its real mean distance, 1.524 times Earth&apos;s: 72.7 days going back, instead of the main window&apos;s 74, where its orbit is 1.5 times the radius of Earth&apos;s.</translation>
    </message>
</context>
<context>
    <name>Planets</name>
    <message>
        <source>Terre</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Référentiel héliocentrique</source>
        <translation>Heliocentric frame</translation>
    </message>
    <message>
        <source>Référentiel géocentrique</source>
        <translation>Geocentric frame</translation>
    </message>
    <message>
        <source>jour %1</source>
        <translation>day %1</translation>
    </message>
    <message>
        <source>Direction de %1 vue de la Terre : angle tourné depuis le jour 0</source>
        <translation>Direction of %1 seen from Earth: angle turned since day 0</translation>
    </message>
    <message>
        <source>%1 à %2° du Soleil : difficile ou impossible à voir dans sa lumière</source>
        <translation>%1 %2° from the Sun: hard or impossible to see in its light</translation>
    </message>
</context>
<context>
    <name>PlanetsView</name>
    <message>
        <source>Autres planètes</source>
        <translation>Other planets</translation>
    </message>
    <message>
        <source>Les référentiels héliocentrique et géocentrique de la planète choisie, et sa longitude apparente</source>
        <translation>The heliocentric and geocentric frames of the planet chosen, and its apparent longitude</translation>
    </message>
</context>
<context>
    <name>PlanetsWindow</name>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Tracé en continu</source>
        <translation>Continuous trace</translation>
    </message>
    <message>
        <source>Ligne de visée</source>
        <translation>Line of sight</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Autres planètes</source>
        <translation>Other planets</translation>
    </message>
    <message>
        <source>Planète</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Les cycles des planètes</source>
        <translation>The planets&apos; cycles</translation>
    </message>
    <message>
        <source>&amp;Planète :</source>
        <translation>&amp;Planet:</translation>
    </message>
    <message>
        <source>%1 : mouvement direct</source>
        <translation>%1: direct motion</translation>
    </message>
    <message>
        <source>%1 : mouvement rétrograde (jour %2 sur %3)</source>
        <translation>%1: retrograde motion (day %2 of %3)</translation>
    </message>
    <message>
        <source>prochaine opposition dans 1 jour</source>
        <translation>next opposition in 1 day</translation>
    </message>
    <message>
        <source>prochaine opposition dans %1 jours</source>
        <translation>next opposition in %1 days</translation>
    </message>
    <message>
        <source>prochaine conjonction dans 1 jour</source>
        <translation>next conjunction in 1 day</translation>
    </message>
    <message>
        <source>prochaine conjonction dans %1 jours</source>
        <translation>next conjunction in %1 days</translation>
    </message>
    <message>
        <source>prochaine conjonction inférieure dans 1 jour</source>
        <translation>next inferior conjunction in 1 day</translation>
    </message>
    <message>
        <source>prochaine conjonction inférieure dans %1 jours</source>
        <translation>next inferior conjunction in %1 days</translation>
    </message>
    <message>
        <source>prochaine conjonction supérieure dans 1 jour</source>
        <translation>next superior conjunction in 1 day</translation>
    </message>
    <message>
        <source>prochaine conjonction supérieure dans %1 jours</source>
        <translation>next superior conjunction in %1 days</translation>
    </message>
    <message>
        <source>prochaine élongation maximale dans 1 jour</source>
        <translation>next greatest elongation in 1 day</translation>
    </message>
    <message>
        <source>prochaine élongation maximale dans %1 jours</source>
        <translation>next greatest elongation in %1 days</translation>
    </message>
    <message>
        <source>prochaine station dans 1 jour</source>
        <translation>next station in 1 day</translation>
    </message>
    <message>
        <source>prochaine station dans %1 jours</source>
        <translation>next station in %1 days</translation>
    </message>
    <message>
        <source>Lancer ou arrêter l&apos;animation (F5)</source>
        <translation>Start or stop the animation (F5)</translation>
    </message>
    <message>
        <source>Une croix par jour dans le référentiel géocentrique (T)</source>
        <translation>A cross a day in the geocentric frame (T)</translation>
    </message>
    <message>
        <source>De la Terre vers la planète et l&apos;étoile lointaine sur laquelle on la voit (L)</source>
        <translation>From Earth towards the planet and the far star it is seen on (L)</translation>
    </message>
    <message>
        <source>Effacer le tracé (Suppr)</source>
        <translation>Clear the trace (Del)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Les rétrogradations de chaque planète&lt;/b&gt; (ciel réel : 2000 à 2050)</source>
        <translation>&lt;b&gt;Each planet&apos;s retrogrades&lt;/b&gt; (real sky: 2000 to 2050)</translation>
    </message>
    <message>
        <source>Jour %1</source>
        <translation>Day %1</translation>
    </message>
    <message>
        <source>Le jour</source>
        <translation>The day</translation>
    </message>
    <message>
        <source>Le mouvement de la planète</source>
        <translation>The planet&apos;s motion</translation>
    </message>
    <message>
        <source>Le prochain événement</source>
        <translation>The next event</translation>
    </message>
</context>
<context>
    <name>PredictionMarks</name>
    <message>
        <source>%1? : %2</source>
        <translation>%1?: %2</translation>
    </message>
    <message>
        <source>Prévisions vérifiées : %1</source>
        <translation>Predictions checked: %1</translation>
    </message>
    <message>
        <source>écart moyen : %1 millions de km, %2°</source>
        <translation>mean error: %1 million km, %2°</translation>
    </message>
    <message>
        <source>prévu en avant quand Mars reculait : %1</source>
        <translation>predicted forward while Mars went back: %1</translation>
    </message>
    <message>
        <source>%1 millions de km, %2°</source>
        <translation>%1 million km, %2°</translation>
    </message>
</context>
<context>
    <name>Projection</name>
    <message>
        <source>Distance Terre-Mars : %1</source>
        <translation>Earth-Mars distance: %1</translation>
    </message>
    <message>
        <source>Référentiel héliocentrique</source>
        <translation>Heliocentric frame</translation>
    </message>
    <message>
        <source>Référentiel géocentrique</source>
        <translation>Geocentric frame</translation>
    </message>
    <message>
        <source>Soleil</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Terre</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>ProjectionWindow</name>
    <message>
        <source>Orvendel : projection</source>
        <translation>Orvendel: projection</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Projector window</translation>
    </message>
    <message>
        <source>Les deux référentiels en grand, pour la classe : le jour, la distance, les orbites et le tracé</source>
        <translation>Both frames enlarged, for the class: the day, the distance, the orbits and the trace</translation>
    </message>
    <message>
        <source>&amp;Cadrer la boucle</source>
        <translation>&amp;Frame the Loop</translation>
    </message>
    <message>
        <source>Agrandir la vue géocentrique sur les points tracés depuis le dernier « Effacer »</source>
        <translation>Enlarge the geocentric view onto the points plotted since the last &quot;Clear&quot;</translation>
    </message>
    <message>
        <source>&amp;Vue entière</source>
        <translation>&amp;Whole View</translation>
    </message>
    <message>
        <source>Revenir à la vue géocentrique entière</source>
        <translation>Go back to the whole geocentric view</translation>
    </message>
    <message>
        <source>&amp;Plein écran</source>
        <translation>F&amp;ull Screen</translation>
    </message>
    <message>
        <source>Occuper tout l&apos;écran (Échap pour en sortir)</source>
        <translation>Fill the whole screen (Esc to leave it)</translation>
    </message>
    <message>
        <source>&amp;Écran suivant</source>
        <translation>&amp;Next Screen</translation>
    </message>
    <message>
        <source>Projeter sur l&apos;écran suivant, en plein écran</source>
        <translation>Project on the next screen, full screen</translation>
    </message>
</context>
<context>
    <name>RealSky</name>
    <message>
        <source>opposition</source>
        <translation>opposition</translation>
    </message>
    <message>
        <source>station</source>
        <translation>station</translation>
    </message>
    <message>
        <source>Les orbites vues de dessus, à l&apos;échelle</source>
        <translation>The orbits seen from above, to scale</translation>
    </message>
    <message>
        <source>%1 jours</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>Aldébaran</source>
        <translation>Aldebaran</translation>
    </message>
    <message>
        <source>Bételgeuse</source>
        <translation>Betelgeuse</translation>
    </message>
    <message>
        <source>Pollux</source>
        <translation>Pollux</translation>
    </message>
    <message>
        <source>Régulus</source>
        <translation>Regulus</translation>
    </message>
    <message>
        <source>Spica</source>
        <translation>Spica</translation>
    </message>
    <message>
        <source>Antarès</source>
        <translation>Antares</translation>
    </message>
    <message>
        <source>Procyon</source>
        <translation>Procyon</translation>
    </message>
    <message>
        <source>Castor</source>
        <translation>Castor</translation>
    </message>
    <message>
        <source>longitude écliptique (°), croissante vers la gauche</source>
        <translation>ecliptic longitude (°), growing to the left</translation>
    </message>
    <message>
        <source>latitude (°), même échelle</source>
        <translation>latitude (°), same scale</translation>
    </message>
    <message>
        <source>latitude (°), agrandie ×%1</source>
        <translation>latitude (°), stretched ×%1</translation>
    </message>
    <message>
        <source>conjonction inférieure</source>
        <translation>inferior conjunction</translation>
    </message>
    <message>
        <source>%1 parmi les étoiles, depuis la Terre</source>
        <translation>%1 among the stars, seen from Earth</translation>
    </message>
    <message>
        <source>Longitude écliptique de %1 au fil des jours</source>
        <translation>Ecliptic longitude of %1 day by day</translation>
    </message>
    <message>
        <source>sort du cadre le %1</source>
        <translation>leaves the chart on %1</translation>
    </message>
    <message>
        <source>entre dans le cadre le %1</source>
        <translation>comes into the chart on %1</translation>
    </message>
</context>
<context>
    <name>RealSkyView</name>
    <message>
        <source>Ciel réel</source>
        <translation>Real sky</translation>
    </message>
    <message>
        <source>Le chemin de Mars parmi les étoiles, les orbites vues de dessus et la longitude de Mars</source>
        <translation>Mars&apos; path among the stars, the orbits seen from above and Mars&apos; longitude</translation>
    </message>
</context>
<context>
    <name>RealSkyWindow</name>
    <message>
        <source>Opposition</source>
        <translation>Opposition</translation>
    </message>
    <message>
        <source>Afficher</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Jour montré</source>
        <translation>Day shown</translation>
    </message>
    <message>
        <source>Rétrogradation : %1 jours dans le modèle circulaire ; pas de rétrogradation entière dans cette période</source>
        <translation>Retrograde motion: %1 days in the circular model; no whole retrograde span in this period</translation>
    </message>
    <message>
        <source>Latitude agrandie ×2</source>
        <translation>Latitude stretched ×2</translation>
    </message>
    <message>
        <source>Heure TU/UTC</source>
        <translation>UT/UTC time</translation>
    </message>
    <message>
        <source>&amp;Enregistrer l&apos;image…</source>
        <translation>Save P&amp;icture…</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Années des oppositions</source>
        <translation>Years of the oppositions</translation>
    </message>
    <message>
        <source>Sinon, la latitude est à la même échelle que la longitude</source>
        <translation>Otherwise the latitude has the same scale as the longitude</translation>
    </message>
    <message>
        <source>Donne aussi l&apos;heure du méridien zéro : UTC, ou TU avant 1960 et au-delà des secondes intercalaires connues</source>
        <translation>Also gives the time of the zero meridian: UTC, or UT before 1960 and beyond the known leap seconds</translation>
    </message>
    <message>
        <source>Rétrogradations de 2016 à 2035</source>
        <translation>Retrogrades from 2016 to 2035</translation>
    </message>
    <message>
        <source>Vues</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>Chemin de Mars parmi les étoiles</source>
        <translation>Path of Mars among the stars</translation>
    </message>
    <message>
        <source>Orbites vues de dessus</source>
        <translation>Orbits seen from above</translation>
    </message>
    <message>
        <source>Longitude au fil des jours</source>
        <translation>Longitude over the days</translation>
    </message>
    <message>
        <source>ciel-reel-chemin</source>
        <translation>real-sky-path</translation>
    </message>
    <message>
        <source>ciel-reel-orbites</source>
        <translation>real-sky-orbits</translation>
    </message>
    <message>
        <source>ciel-reel-longitude</source>
        <translation>real-sky-longitude</translation>
    </message>
    <message>
        <source>(dates en %1)</source>
        <translation>(dates in %1)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Rétrogradation : %1 jours dans le modèle circulaire, %2 jours dans le ciel réel, du %3 au %4 (%5)</source>
        <translation>Retrograde: %1 days in the circular model, %2 days in the real sky, from %3 to %4 (%5)</translation>
    </message>
    <message>
        <source>&amp;Oppositions de</source>
        <translation>&amp;Oppositions of</translation>
    </message>
    <message>
        <source>ou 260 &amp;jours à partir du</source>
        <translation>or 260 &amp;days from</translation>
    </message>
    <message>
        <source>Ciel réel : %1</source>
        <translation>Real sky: %1</translation>
    </message>
    <message>
        <source>Planète</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>P&amp;lanète :</source>
        <translation>P&amp;lanet:</translation>
    </message>
    <message>
        <source>C&amp;onjonctions inférieures de</source>
        <translation>Inferior c&amp;onjunctions of</translation>
    </message>
    <message>
        <source> ; constellation de %1 : %2</source>
        <translation>; %1 in constellation: %2</translation>
    </message>
    <message>
        <source>Le ciel réel n&apos;est pas disponible : les fichiers d&apos;éphémérides sont introuvables dans %1 (paquet swe-basic-data).</source>
        <translation>The real sky is not available: the ephemeris files cannot be found in %1 (package swe-basic-data).</translation>
    </message>
    <message>
        <source>Rétrogradations de Mars 2016-2035</source>
        <translation>Mars&apos; retrogrades 2016-2035</translation>
    </message>
    <message>
        <source>Mars est la plus brillante à l&apos;opposition, au milieu de sa rétrogradation : la Terre passe alors au plus près d&apos;elle, son disque paraît le plus grand, et nous voyons sa face éclairée tout entière.</source>
        <translation>Mars is brightest at opposition, in the middle of its retrograde: Earth then passes closest to it, its disc looks largest, and we see the whole of its lit face.</translation>
    </message>
    <message>
        <source>Éclat et taille</source>
        <translation>Brightness and size</translation>
    </message>
    <message>
        <source>ciel-reel-eclat</source>
        <translation>real-sky-brightness</translation>
    </message>
    <message>
        <source> ; %1</source>
        <translation>; %1</translation>
    </message>
    <message>
        <source>Exporter l&apos;a&amp;nimation…</source>
        <translation>Export A&amp;nimation…</translation>
    </message>
    <message>
        <source>Enregistrer le chemin parmi les étoiles qui se forme nuit après nuit, avec les dates, en GIF animé ou en vidéo</source>
        <translation>Save the path among the stars as it forms night after night, with the dates, as an animated GIF or a video</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>le dossier %1 ne peut pas recevoir de copie</source>
        <translation>the folder %1 cannot take a copy</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>La copie de reprise %1 n&apos;a pas pu être écrite&#xa0;: %2.</source>
        <translation>The recovery copy %1 could not be written: %2.</translation>
    </message>
</context>
<context>
    <name>SessionCommands</name>
    <message>
        <source>Impossible d&apos;enregistrer « %1 » : %2.</source>
        <translation>Cannot save &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Séance enregistrée : %1</source>
        <translation>Session saved: %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir « %1 » : %2.</source>
        <translation>Could not open “%1”: %2.</translation>
    </message>
    <message>
        <source>Séance ouverte : %1</source>
        <translation>Session opened: %1</translation>
    </message>
    <message>
        <source>Enregistrer la séance ?</source>
        <translation>Save the session?</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ne pas enregistrer</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Enregistrer la séance</source>
        <translation>Save the session</translation>
    </message>
    <message>
        <source>Ouvrir une séance</source>
        <translation>Open a session</translation>
    </message>
    <message>
        <source>Séance d&apos;Orvendel (*.orvendel)</source>
        <translation>Orvendel session (*.orvendel)</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>seance-jour-%1.orvendel</source>
        <translation>session-day-%1.orvendel</translation>
    </message>
    <message>
        <source>%1 à %2&#xa0;h&#xa0;%3</source>
        <translation>%1 at %2:%3</translation>
    </message>
    <message>
        <source>La séance interrompue du %1 ne peut pas être reprise&#xa0;: %2.</source>
        <translation>The session interrupted on %1 cannot be resumed: %2.</translation>
    </message>
    <message>
        <source>Sa copie est gardée à part&#xa0;: %1</source>
        <translation>Its copy is kept aside: %1</translation>
    </message>
    <message>
        <source>Reprendre la séance interrompue du %1&#xa0;?</source>
        <translation>Resume the session interrupted on %1?</translation>
    </message>
    <message>
        <source>Orvendel s&apos;est arrêté avant que cette séance soit enregistrée&#xa0;; une copie en a été gardée. «&#xa0;Ne pas reprendre&#xa0;» la supprime&#xa0;; «&#xa0;Plus tard&#xa0;» la garde pour le prochain démarrage.</source>
        <translation>Orvendel stopped before this session was saved; a copy of it was kept. &quot;Do not resume&quot; deletes it; &quot;Later&quot; keeps it for the next start.</translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Ne pas reprendre</source>
        <translation>Do not resume</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Séance reprise&#xa0;: celle du %1</source>
        <translation>Resumed the session of %1</translation>
    </message>
    <message>
        <source>La leçon a changé depuis le dernier enregistrement.</source>
        <translation>The lesson has changed since it was last saved.</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <source>il y manque « %1 »</source>
        <translation>“%1” is missing</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un objet</source>
        <translation>“%1” is not an object</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une liste</source>
        <translation>“%1” is not a list</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est ni true ni false</source>
        <translation>“%1” is neither true nor false</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre entier</source>
        <translation>“%1” is not a whole number</translation>
    </message>
    <message>
        <source>« %1 » vaut %2, hors des valeurs permises (de %3 à %4)</source>
        <translation>“%1” is %2, outside the allowed values (%3 to %4)</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas une paire de nombres [x, y]</source>
        <translation>“%1” is not a pair of numbers [x, y]</translation>
    </message>
    <message>
        <source>une entrée de « %1 » n&apos;est pas un objet</source>
        <translation>an entry of “%1” is not an object</translation>
    </message>
    <message>
        <source>une entrée « backToDay0 » de « %1 » n&apos;est pas de la forme {&quot;backToDay0&quot;: true}</source>
        <translation>a “backToDay0” entry of “%1” is not of the form {&quot;backToDay0&quot;: true}</translation>
    </message>
    <message>
        <source>le jour où le tracé commence est hors des jours permis</source>
        <translation>the day the trace starts on is outside the allowed days</translation>
    </message>
    <message>
        <source>les angles du début du tracé ne sont pas ceux de son jour</source>
        <translation>the angles at the start of the trace are not those of its day</translation>
    </message>
    <message>
        <source>une avance du tracé n&apos;est pas de 1 à 30 jours</source>
        <translation>a run of the trace is not of 1 to 30 days</translation>
    </message>
    <message>
        <source>une avance du tracé n&apos;a pas de nombre de pas permis</source>
        <translation>a run of the trace has no allowed number of steps</translation>
    </message>
    <message>
        <source>une avance tracée n&apos;est pas d&apos;un jour par pas</source>
        <translation>a traced run is not of one day a step</translation>
    </message>
    <message>
        <source>un point du tracé n&apos;est pas daté du jour où le modèle se trouvait</source>
        <translation>a point of the trace is not dated on the day the model was at</translation>
    </message>
    <message>
        <source>un point du tracé est plus loin de la Terre que l&apos;orbite de Mars ne le permet</source>
        <translation>a point of the trace is farther from Earth than Mars&apos; orbit allows</translation>
    </message>
    <message>
        <source>le tracé va au-delà du jour %1</source>
        <translation>the trace goes beyond day %1</translation>
    </message>
    <message>
        <source>« mode » n&apos;est ni &quot;animation&quot; ni &quot;manuel&quot;</source>
        <translation>“mode” is neither &quot;animation&quot; nor &quot;manuel&quot;</translation>
    </message>
    <message>
        <source>« views » nomme une vue inconnue : %1</source>
        <translation>“views” names an unknown view: %1</translation>
    </message>
    <message>
        <source>le tracé mène au jour %1, et non au jour %2 enregistré</source>
        <translation>the trace leads to day %1, not to the saved day %2</translation>
    </message>
    <message>
        <source>le tracé ne mène pas aux angles enregistrés pour le jour %1</source>
        <translation>the trace does not lead to the angles saved for day %1</translation>
    </message>
    <message>
        <source>« markers » ne sont pas les places des planètes au jour %1</source>
        <translation>“markers” are not the planets&apos; places on day %1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une séance d&apos;Orvendel</source>
        <translation>this is not an Orvendel session</translation>
    </message>
    <message>
        <source>le fichier fait %1 octets, plus que les %2 qu&apos;une séance peut faire</source>
        <translation>the file is %1 bytes, more than the %2 a session can be</translation>
    </message>
    <message>
        <source>le fichier est incomplet : la séance s&apos;y arrête avant sa fin</source>
        <translation>the file is incomplete: the session stops before its end</translation>
    </message>
    <message>
        <source>le fichier est abîmé : %1 à l&apos;octet %2</source>
        <translation>the file is damaged: %1 at byte %2</translation>
    </message>
    <message>
        <source>la séance vient d&apos;une version plus récente d&apos;Orvendel (format %1 ; celle-ci lit jusqu&apos;au format %2)</source>
        <translation>the session comes from a newer version of Orvendel (format %1; this one reads up to format %2)</translation>
    </message>
    <message>
        <source>une entrée de « predictions » n&apos;est pas un objet</source>
        <translation>an entry of &quot;predictions&quot; is not an object</translation>
    </message>
    <message>
        <source>le tracé fait parcourir au modèle plus de %1 jours en tout</source>
        <translation>the trace takes the model through more than %1 days in all</translation>
    </message>
    <message>
        <source>le tracé a plus de %1 points placés à la main</source>
        <translation>the trace has more than %1 points placed by hand</translation>
    </message>
    <message>
        <source>c&apos;est un dossier, et non un fichier</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire, mais un tube ou un périphérique</source>
        <translation>it is not a regular file but a pipe or a device</translation>
    </message>
    <message>
        <source>son nom ne peut pas être lu (il n&apos;est pas écrit en UTF-8) ; renommez le fichier</source>
        <translation>its name cannot be read (it is not written in UTF-8); rename the file</translation>
    </message>
    <message>
        <source>« kepler » n&apos;est pas la date julienne d&apos;un minuit de 1600 à 2200</source>
        <translation>“kepler” is not the Julian date of a midnight from 1600 to 2200</translation>
    </message>
</context>
<context>
    <name>SheetChoiceBox</name>
    <message>
        <source>&amp;Fiche :</source>
        <translation>&amp;Sheet:</translation>
    </message>
    <message>
        <source>Fiche élève</source>
        <translation>Pupil&apos;s worksheet</translation>
    </message>
    <message>
        <source>Corrigé</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>Fiche à imprimer</source>
        <translation>Sheet to print</translation>
    </message>
    <message>
        <source>&amp;Positions :</source>
        <translation>&amp;Positions:</translation>
    </message>
    <message>
        <source>points placés à la main (%1)</source>
        <translation>points placed by hand (%1)</translation>
    </message>
    <message>
        <source>autour de la prochaine opposition, tous les</source>
        <translation>around the next opposition, every</translation>
    </message>
    <message>
        <source>Positions de la fiche</source>
        <translation>Positions on the sheet</translation>
    </message>
    <message>
        <source> jours</source>
        <translation> days</translation>
    </message>
    <message>
        <source>Jours entre deux positions</source>
        <translation>Days between two positions</translation>
    </message>
</context>
<context>
    <name>SheetChoiceDialog</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SheetPreviewDialog</name>
    <message>
        <source>Aperçu de la fiche</source>
        <translation>Worksheet Preview</translation>
    </message>
    <message>
        <source>Imprimer…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Imprimer la fiche</source>
        <translation>Print the Worksheet</translation>
    </message>
</context>
<context>
    <name>SightFanLayer</name>
    <message>
        <source>recul de %1°</source>
        <translation>%1° back</translation>
    </message>
</context>
<context>
    <name>SightLayer</name>
    <message>
        <source>étoiles très lointaines (pas à l&apos;échelle)</source>
        <translation>very distant stars (not to scale)</translation>
    </message>
</context>
<context>
    <name>SkyClock</name>
    <message>
        <source>TU</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
    <message>
        <source>TU (prévision)</source>
        <translation>UT (forecast)</translation>
    </message>
    <message>
        <source>heure de %1</source>
        <translation>%1 time</translation>
    </message>
    <message>
        <source>%1 h %2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source> ; %1 %2</source>
        <translation>; %1 %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Spans</name>
    <message>
        <source>Opposition</source>
        <translation>Opposition</translation>
    </message>
    <message>
        <source>Mars s&apos;arrête et repart en arrière</source>
        <translation>Mars stops and turns back</translation>
    </message>
    <message>
        <source>Mars s&apos;arrête et repart en avant</source>
        <translation>Mars stops and goes on</translation>
    </message>
    <message>
        <source>Durée réelle (jours)</source>
        <translation>Real length (days)</translation>
    </message>
    <message>
        <source>Modèle circulaire (jours)</source>
        <translation>Circular model (days)</translation>
    </message>
    <message>
        <source>Recul en longitude (°)</source>
        <translation>Backward in longitude (°)</translation>
    </message>
    <message>
        <source>Distance à l&apos;opposition (millions de km)</source>
        <translation>Distance at opposition (millions of km)</translation>
    </message>
    <message>
        <source>Dans le modèle circulaire, chaque rétrogradation dure 74 jours. Les vraies orbites sont des ellipses : d&apos;une opposition à l&apos;autre, Mars est plus ou moins près du Soleil et de la Terre, et avance plus ou moins vite sur son orbite. Près de son périhélie (2018, 2035 : moins de 60 millions de km de la Terre), Mars avance vite : son propre mouvement vers l&apos;avant reprend plus tôt le dessus sur le recul apparent dû au dépassement par la Terre, et la rétrogradation ne dure que 61 ou 62 jours. Près de son aphélie (2027 : plus de 100 millions de km), Mars avance lentement : le dépassement par la Terre l&apos;emporte plus longtemps, jusqu&apos;à 81 jours.</source>
        <translation>In the circular model every retrograde lasts 74 days. Real orbits are ellipses: from one opposition to the next, Mars is nearer to or farther from the Sun and Earth, and moves faster or slower on its orbit. Near its perihelion (2018, 2035: less than 60 million km from Earth), Mars moves fast: its own forward motion takes over sooner from the apparent backward motion caused by Earth overtaking it, and the retrograde lasts only 61 or 62 days. Near its aphelion (2027: more than 100 million km), Mars moves slowly: Earth&apos;s overtaking wins for longer, up to 81 days.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Les rétrogradations réelles de 2016 à 2035&lt;/h3&gt;
</source>
        <translation>&lt;h3&gt;The real retrogrades from 2016 to 2035&lt;/h3&gt;
</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Orvendel</source>
        <translation>Orvendel</translation>
    </message>
    <message>
        <source>Tracé du référentiel géocentrique</source>
        <translation>Geocentric frame axes</translation>
    </message>
    <message>
        <source>Distance terre-Mars =</source>
        <translation>Earth-Mars distance =</translation>
    </message>
    <message>
        <source>Label4</source>
        <translation>Label4</translation>
    </message>
    <message>
        <source>Référentiel héliocentrique</source>
        <translation>Heliocentric frame</translation>
    </message>
    <message>
        <source>Référentiel géocentrique</source>
        <translation>Geocentric frame</translation>
    </message>
    <message>
        <source>Terre</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Soleil</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Paramètre du tracé manuel sur le référentiel géocentrique</source>
        <translation>Manual plotting on the geocentric frame</translation>
    </message>
    <message>
        <source>Ecart entre 2 pointés successifs</source>
        <translation>Step between 2 successive points</translation>
    </message>
    <message>
        <source>1 jour</source>
        <translation>1 day</translation>
    </message>
    <message>
        <source>Point suivant</source>
        <translation>Next point</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Tracé en continu</source>
        <translation>Continuous trace</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source> millions de km</source>
        <translation> million km</translation>
    </message>
    <message>
        <source> jours </source>
        <translation> days </translation>
    </message>
    <message>
        <source> jour </source>
        <translation> day </translation>
    </message>
    <message>
        <source>Distance Terre-Mars : </source>
        <translation>Earth-Mars distance: </translation>
    </message>
    <message>
        <source>Le point du jour %1 est déjà placé</source>
        <translation>The point of day %1 is placed already</translation>
    </message>
    <message>
        <source>Aller au jour</source>
        <translation>Go to Day</translation>
    </message>
    <message>
        <source>Jour (de 0 à %1) :</source>
        <translation>Day (0 to %1):</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pour prévoir : mode manuel, « Point suivant », puis un clic où sera le point</source>
        <translation>To predict: manual mode, &quot;Next point&quot;, then a click where the point will be</translation>
    </message>
    <message>
        <source>Vue géocentrique copiée dans le presse-papiers</source>
        <translation>Geocentric view copied to the clipboard</translation>
    </message>
    <message>
        <source>Jour %1 : station, Mars semble s&apos;arrêter puis se mettre à reculer</source>
        <translation>Day %1: station, Mars seems to stop, then begins to move backwards</translation>
    </message>
    <message>
        <source>Jour %1 : station, Mars semble s&apos;arrêter puis repartir vers l&apos;avant</source>
        <translation>Day %1: station, Mars seems to stop, then moves forwards again</translation>
    </message>
    <message>
        <source>Orbites réelles (Kepler)</source>
        <translation>Real orbits (Kepler)</translation>
    </message>
    <message>
        <source>La Terre et Mars sur leurs ellipses, un jour après l&apos;autre à partir de cette date.
La leçon recommence au jour 0 : Annuler revient à la leçon d&apos;avant.</source>
        <translation>Earth and Mars on their ellipses, one day after another from this date.
The lesson starts again at day 0: Undo returns to the lesson before.</translation>
    </message>
    <message>
        <source>Date du jour 0</source>
        <translation>Date of day 0</translation>
    </message>
    <message>
        <source>Date du jour 0 :</source>
        <translation>Date of day 0:</translation>
    </message>
    <message>
        <source>Sur les orbites circulaires seulement (Animation &gt; Orbites de la leçon)</source>
        <translation>On the circular orbits only (Animation &gt; Lesson Orbits)</translation>
    </message>
</context>
<context>
    <name>Tilt</name>
    <message>
        <source>opposition</source>
        <translation>opposition</translation>
    </message>
    <message>
        <source>station</source>
        <translation>station</translation>
    </message>
    <message>
        <source>latitude (°), inclinaison %1, échelle réduite</source>
        <translation>latitude (°), tilt %1, scale reduced</translation>
    </message>
    <message>
        <source>latitude (°), inclinaison %1</source>
        <translation>latitude (°), tilt %1</translation>
    </message>
    <message>
        <source>écliptique</source>
        <translation>ecliptic</translation>
    </message>
    <message>
        <source>Les latitudes sont celles du ciel réel, à quelques centièmes de degré près.</source>
        <translation>The latitudes are the real sky&apos;s, within a few hundredths of a degree.</translation>
    </message>
    <message>
        <source>Latitudes agrandies : l&apos;inclinaison est %1 fois la vraie.</source>
        <translation>Latitudes enlarged: the tilt is %1 times the real one.</translation>
    </message>
    <message>
        <source>Les distances du modèle circulaire ne sont pas les vraies : ses latitudes n&apos;ont pas la taille de celles du ciel réel, seulement leur sens (nord ou sud).</source>
        <translation>The circular model&apos;s distances are not the real ones: its latitudes do not have the real sky&apos;s size, only their direction (north or south).</translation>
    </message>
    <message>
        <source>Terre</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>nœud ascendant</source>
        <translation>ascending node</translation>
    </message>
    <message>
        <source>nœud descendant</source>
        <translation>descending node</translation>
    </message>
    <message>
        <source>au-dessus du plan de la Terre</source>
        <translation>above Earth&apos;s plane</translation>
    </message>
    <message>
        <source>au-dessous</source>
        <translation>below</translation>
    </message>
    <message>
        <source>Les orbites vues de biais, %1° au-dessus du plan de l&apos;orbite de la Terre ; inclinaison %2</source>
        <translation>The orbits seen at a slant, %1° above the plane of Earth&apos;s orbit; tilt %2</translation>
    </message>
    <message>
        <source>Mars au-dessus du plan : trait plein ; au-dessous : pointillés, vu à travers le plan. Faire glisser pour tourner la vue.</source>
        <translation>Mars above the plane: solid line; below: dashed, seen through the plane. Drag to turn the view.</translation>
    </message>
    <message>
        <source>Mars vue de la Terre : %1</source>
        <translation>Mars seen from Earth: %1</translation>
    </message>
    <message>
        <source>%1%2 j</source>
        <translation>%1%2 d</translation>
    </message>
</context>
<context>
    <name>TiltObliqueView</name>
    <message>
        <source>Orbites vues de biais</source>
        <translation>Orbits seen at a slant</translation>
    </message>
    <message>
        <source>Les orbites de la Terre et de Mars vues d&apos;un peu au-dessus du plan de la Terre ; les flèches tournent la vue</source>
        <translation>The orbits of Earth and Mars seen from a little above Earth&apos;s plane; the arrow keys turn the view</translation>
    </message>
</context>
<context>
    <name>TiltWindow</name>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Vu de la Terre : le ciel</source>
        <translation>Seen from Earth: the sky</translation>
    </message>
    <message>
        <source>Cercles de la fenêtre principale</source>
        <translation>The main window&apos;s circles</translation>
    </message>
    <message>
        <source>Ellipses de Kepler (vraies dates)</source>
        <translation>Kepler&apos;s ellipses (real dates)</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Opposition</source>
        <translation>Opposition</translation>
    </message>
    <message>
        <source>Inclinaison agrandie</source>
        <translation>Tilt enlarged</translation>
    </message>
    <message>
        <source>Longitude du nœud ascendant</source>
        <translation>Longitude of the ascending node</translation>
    </message>
    <message>
        <source>Où l&apos;orbite de Mars traverse celle de la Terre en montant vers le nord : 49,6° en vrai</source>
        <translation>Where Mars&apos; orbit crosses Earth&apos;s going north: 49.6° in reality</translation>
    </message>
    <message>
        <source>Jour montré</source>
        <translation>Day shown</translation>
    </message>
    <message>
        <source>Pourquoi une boucle ou un zigzag : l&apos;inclinaison de l&apos;orbite de Mars</source>
        <translation>Why a loop or a zigzag: the tilt of Mars&apos; orbit</translation>
    </message>
    <message>
        <source>&amp;Modèle :</source>
        <translation>&amp;Model:</translation>
    </message>
    <message>
        <source>&amp;Opposition du</source>
        <translation>&amp;Opposition of</translation>
    </message>
    <message>
        <source>&amp;Inclinaison :</source>
        <translation>&amp;Tilt:</translation>
    </message>
    <message>
        <source>&amp;Nœud ascendant :</source>
        <translation>Ascending &amp;node:</translation>
    </message>
    <message>
        <source>&amp;Jour :</source>
        <translation>&amp;Day:</translation>
    </message>
    <message>
        <source>×%1 : %2°</source>
        <translation>×%1: %2°</translation>
    </message>
    <message>
        <source>modèle circulaire, l&apos;opposition du jour %1 placée comme celle du %2</source>
        <translation>circular model, the opposition of day %1 placed as that of %2</translation>
    </message>
    <message>
        <source>jour %1 du modèle (%2 jours de l&apos;opposition)</source>
        <translation>the model&apos;s day %1 (%2 days from opposition)</translation>
    </message>
    <message>
        <source>orbites de Kepler, autour de l&apos;opposition du %1</source>
        <translation>Kepler&apos;s orbits, round the opposition of %1</translation>
    </message>
    <message>
        <source>Mars vue de la Terre</source>
        <translation>Mars seen from Earth</translation>
    </message>
    <message>
        <source>Le chemin de Mars dans le ciel, en longitude et latitude écliptiques, point par point</source>
        <translation>Mars&apos; path in the sky, in ecliptic longitude and latitude, point by point</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>millions de km</source>
        <translation>millions of km</translation>
    </message>
    <message>
        <source>1 cm pour %1 millions de km : imprimer à 100 % (taille réelle, sans ajuster à la page)</source>
        <translation>1 cm for %1 million km: print at 100 % (actual size, without fitting to the page)</translation>
    </message>
    <message>
        <source>fiche élève</source>
        <translation>pupil&apos;s worksheet</translation>
    </message>
    <message>
        <source>corrigé</source>
        <translation>answer key</translation>
    </message>
    <message>
        <source>Orvendel, la rétrogradation de Mars : %1, page %2 sur %3</source>
        <translation>Orvendel, the retrograde motion of Mars: %1, page %2 of %3</translation>
    </message>
    <message>
        <source>%1%2 à %1%3</source>
        <translation>%1%2 to %1%3</translation>
    </message>
    <message>
        <source>du jour %1 au jour %2</source>
        <translation>from day %1 to day %2</translation>
    </message>
    <message>
        <source>Positions simultanées de la Terre (%1) et de Mars (%2), tous les %3 jours %4, autour de l&apos;opposition du jour %5.</source>
        <translation>Simultaneous positions of Earth (%1) and Mars (%2), every %3 days %4, around the opposition of day %5.</translation>
    </message>
    <message>
        <source>La rétrogradation de Mars : fiche élève</source>
        <translation>The retrograde motion of Mars: pupil&apos;s worksheet</translation>
    </message>
    <message>
        <source>La rétrogradation de Mars : corrigé</source>
        <translation>The retrograde motion of Mars: answer key</translation>
    </message>
    <message>
        <source>Nom : ………………………………   Classe : ……………   Date : ……………</source>
        <translation>Name: ………………………………   Class: ……………   Date: ……………</translation>
    </message>
    <message>
        <source>Soleil</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>tous les %1 jours</source>
        <translation>every %1 days</translation>
    </message>
    <message>
        <source>le Soleil, au centre ; x et y : les axes du référentiel héliocentrique, dirigés vers des étoiles lointaines. Comme à l&apos;écran, les planètes tournent ici dans le sens des aiguilles d&apos;une montre.</source>
        <translation>the Sun, at the centre; x and y: the axes of the heliocentric frame, pointing to distant stars. As on the screen, the planets turn clockwise here.</translation>
    </message>
    <message>
        <source>Référentiel géocentrique : Mars vu de la Terre</source>
        <translation>Geocentric frame: Mars seen from Earth</translation>
    </message>
    <message>
        <source>O : la Terre</source>
        <translation>O: Earth</translation>
    </message>
    <message>
        <source>opposition (jour %1)</source>
        <translation>opposition (day %1)</translation>
    </message>
    <message>
        <source>rétrogradation</source>
        <translation>retrograde motion</translation>
    </message>
    <message>
        <source>trajectoire du Soleil</source>
        <translation>path of the Sun</translation>
    </message>
    <message>
        <source>aucune de ces positions n&apos;est dans une rétrogradation (la plus proche : du jour %1 au jour %2)</source>
        <translation>none of these positions is in a retrograde motion (the nearest: from day %1 to day %2)</translation>
    </message>
    <message>
        <source>n°</source>
        <translation>no.</translation>
    </message>
    <message>
        <source>jour</source>
        <translation>day</translation>
    </message>
    <message>
        <source>distance Terre–Mars mesurée (cm)</source>
        <translation>Earth–Mars distance measured (cm)</translation>
    </message>
    <message>
        <source>distance (millions de km) = cm × %1</source>
        <translation>distance (millions of km) = cm × %1</translation>
    </message>
    <message>
        <source>direction (°)</source>
        <translation>direction (°)</translation>
    </message>
    <message>
        <source>distance sur la fiche (cm)</source>
        <translation>distance on the sheet (cm)</translation>
    </message>
    <message>
        <source>x (cm)</source>
        <translation>x (cm)</translation>
    </message>
    <message>
        <source>y (cm)</source>
        <translation>y (cm)</translation>
    </message>
    <message>
        <source>Dans quel référentiel les positions de la page 1 sont-elles représentées ? Quelle est la trajectoire de Mars dans ce référentiel ?</source>
        <translation>In which frame of reference are the positions of page 1 drawn? What is the path of Mars in this frame?</translation>
    </message>
    <message>
        <source>Entre quelles positions Mars semble-t-il revenir en arrière ? Comment appelle-t-on ce mouvement ?</source>
        <translation>Between which positions does Mars seem to go backwards? What is this motion called?</translation>
    </message>
    <message>
        <source>Où se trouvent le Soleil, la Terre et Mars au milieu de ce mouvement ? Comment appelle-t-on cette configuration ? Que vaut alors la distance Terre–Mars ?</source>
        <translation>Where are the Sun, Earth and Mars in the middle of this motion? What is this configuration called? What is the Earth–Mars distance then?</translation>
    </message>
    <message>
        <source>La trajectoire de Mars est-elle la même dans les deux référentiels ? Pourquoi parle-t-on de mouvement rétrograde « apparent » ?</source>
        <translation>Is the path of Mars the same in both frames? Why is the retrograde motion called “apparent”?</translation>
    </message>
    <message>
        <source>Aucune de ces positions n&apos;est dans une rétrogradation ; la plus proche va %1.</source>
        <translation>None of these positions is in a retrograde motion; the nearest runs %1.</translation>
    </message>
    <message>
        <source>De M%1 à M%2 (Mars recule %3, entre les deux stations) : c&apos;est la rétrogradation, un mouvement rétrograde.</source>
        <translation>From M%1 to M%2 (Mars goes back %3, between the two stations): this is the retrograde motion.</translation>
    </message>
    <message>
        <source>Dans le référentiel héliocentrique (le Soleil et les étoiles lointaines fixes) : la trajectoire de Mars est un cercle autour du Soleil, parcouru toujours dans le même sens.</source>
        <translation>In the heliocentric frame (the Sun and the distant stars fixed): the path of Mars is a circle round the Sun, always run in the same direction.</translation>
    </message>
    <message>
        <source>Non : une trajectoire dépend du référentiel. Autour du Soleil, Mars avance toujours ; vu de la Terre, qui va plus vite et le dépasse à l&apos;opposition, il semble reculer un moment. Ce recul n&apos;existe que pour l&apos;observateur terrestre : il est apparent.</source>
        <translation>No: a path depends on the frame of reference. Round the Sun, Mars always moves forwards; seen from Earth, which goes faster and overtakes it at opposition, it seems to go back for a while. This backward motion exists only for the observer on Earth: it is apparent.</translation>
    </message>
    <message>
        <source>Période synodique (d&apos;une opposition à la suivante) : %1 jours.</source>
        <translation>Synodic period (from one opposition to the next): %1 days.</translation>
    </message>
    <message>
        <source>Durée de la rétrogradation : %1 jours, %2 (les deux stations).</source>
        <translation>Length of the retrograde motion: %1 days, %2 (the two stations).</translation>
    </message>
    <message>
        <source>Arc de rétrogradation : Mars recule de %1° dans le ciel, d&apos;une station à l&apos;autre.</source>
        <translation>Retrograde arc: Mars goes back %1° in the sky, from one station to the other.</translation>
    </message>
    <message>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Mesures : corrigé</source>
        <translation>Measurements: answer key</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Chiffres de référence (modèle circulaire d&apos;Orvendel)</source>
        <translation>Reference figures (Orvendel&apos;s circular model)</translation>
    </message>
    <message>
        <source>Longitude apparente de Mars</source>
        <translation>Mars&apos; apparent longitude</translation>
    </message>
    <message>
        <source>La direction de Mars vue de la Terre, jour par jour, du jour %1 au jour %2 : la bande rose orangé est la rétrogradation, avec sa durée en haut ; les stations portent leur jour, l&apos;opposition est la ligne grise ; les croix rouges sont les positions M%3 à M%4.</source>
        <translation>The direction of Mars seen from Earth, day by day, from day %1 to day %2: the pinkish-orange band is the retrograde motion, with its length at the top; the stations carry their day, the opposition is the grey line; the red crosses are positions M%3 to M%4.</translation>
    </message>
    <message>
        <source>Réponses</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>prévu en avant, et Mars a avancé</source>
        <translation>predicted forward, and Mars went forward</translation>
    </message>
    <message>
        <source>prévu en arrière, et Mars a reculé</source>
        <translation>predicted back, and Mars went back</translation>
    </message>
    <message>
        <source>prévu en arrière, mais Mars a avancé</source>
        <translation>predicted back, but Mars went forward</translation>
    </message>
    <message>
        <source>prévu en avant, mais Mars a reculé</source>
        <translation>predicted forward, but Mars went back</translation>
    </message>
    <message>
        <source>Point %1 (jour %2) : prévu à %3 millions de km du point placé, direction vue de la Terre écartée de %4°</source>
        <translation>Point %1 (day %2): predicted %3 million km from the placed point, its direction seen from Earth off by %4°</translation>
    </message>
    <message>
        <source>%1 ; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>Prévisions de la classe</source>
        <translation>The class&apos;s predictions</translation>
    </message>
    <message>
        <source>Positions simultanées de la Terre (%1) et de Mars (%2), %3.</source>
        <translation>Simultaneous positions of Earth (%1) and Mars (%2), %3.</translation>
    </message>
    <message>
        <source> Ce sont les points placés pendant la séance</source>
        <translation> These are the points placed during the lesson</translation>
    </message>
    <message>
        <source>, du %1e au %2e des %3</source>
        <translation>, the %1th to the %2th of %3</translation>
    </message>
    <message>
        <source>aux jours choisis</source>
        <translation>on the days chosen</translation>
    </message>
    <message>
        <source>%1 (ronds) : la Terre, %2, sur son orbite (cercle bleu en trait plein)</source>
        <translation>%1 (discs): Earth, %2, on its orbit (blue circle, full line)</translation>
    </message>
    <message>
        <source>%1 (carrés) : Mars aux mêmes jours, sur son orbite (cercle rouge en tirets)</source>
        <translation>%1 (squares): Mars on the same days, on its orbit (red circle, dashed)</translation>
    </message>
    <message>
        <source>Construisez ici les positions de Mars vues de la Terre. Pour chaque position k : sur la page 1, mesurez en centimètres de combien Mk est à droite de Tk (x) et au-dessus de Tk (y), en négatif vers la gauche ou vers le bas ; multipliez par %1 pour les avoir en millions de km (tableau de la page 3) ; placez le point k sur le quadrillage, gradué en millions de km. Joignez ensuite 1, 2, 3… dans l&apos;ordre : c&apos;est la trajectoire de Mars vue de la Terre.</source>
        <translation>Build here the positions of Mars seen from Earth. For each position k: on page 1, measure in centimetres how far Mk is to the right of Tk (x) and above Tk (y), negative to the left or downwards; multiply by %1 to have them in millions of km (table on page 3); place point k on the grid, graduated in millions of km. Then join 1, 2, 3… in order: this is the path of Mars seen from Earth.</translation>
    </message>
    <message>
        <source>Corrigé : les positions de Mars vues de la Terre (x et y en millions de km), jointes dans l&apos;ordre.</source>
        <translation>Answer key: the positions of Mars seen from Earth (x and y in millions of km), joined in order.</translation>
    </message>
    <message>
        <source>La Terre est en O.</source>
        <translation>Earth is at O.</translation>
    </message>
    <message>
        <source>La Terre est hors du cadre, dans la direction de la flèche.</source>
        <translation>Earth is outside the frame, in the direction of the arrow.</translation>
    </message>
    <message>
        <source>Échelle de cette page : 1 cm pour %1 millions de km, plus grande que celle de la page 1, pour que la trajectoire se lise.</source>
        <translation>Scale of this page: 1 cm for %1 million km, larger than page 1&apos;s, so that the path can be read.</translation>
    </message>
    <message>
        <source>x (millions de km)</source>
        <translation>x (millions of km)</translation>
    </message>
    <message>
        <source>y (millions de km)</source>
        <translation>y (millions of km)</translation>
    </message>
    <message>
        <source>vers la Terre</source>
        <translation>towards Earth</translation>
    </message>
    <message>
        <source>%1 : Mars vu de la Terre, chaque position un carré avec son numéro k, jointes dans l&apos;ordre (trait plein rouge)</source>
        <translation>%1: Mars seen from Earth, each position a square with its number k, joined in order (red full line)</translation>
    </message>
    <message>
        <source>%1 ; ronds jaunes : le Soleil vu de la Terre aux mêmes jours, sur sa trajectoire (cercle orange en tirets)</source>
        <translation>%1; yellow discs: the Sun seen from Earth on the same days, on its path (orange circle, dashed)</translation>
    </message>
    <message>
        <source>la rétrogradation, du jour %1 au jour %2 (large bande claire)</source>
        <translation>the retrograde motion, from day %1 to day %2 (wide light band)</translation>
    </message>
    <message>
        <source>l&apos;opposition : Mars au plus près de la Terre, le Soleil à l&apos;opposé, sur la ligne pointillée qui part de Mars et passe par la Terre</source>
        <translation>the opposition: Mars nearest Earth, the Sun opposite, on the dotted line from Mars through Earth</translation>
    </message>
    <message>
        <source>distance (millions de km)</source>
        <translation>distance (millions of km)</translation>
    </message>
    <message>
        <source>la fenêtre d&apos;Orvendel affiche</source>
        <translation>Orvendel&apos;s window shows</translation>
    </message>
    <message>
        <source>Sur la page 2, construisez les positions de Mars dans le référentiel géocentrique, puis joignez-les dans l&apos;ordre. Décrivez cette trajectoire.</source>
        <translation>On page 2, build the positions of Mars in the geocentric frame, then join them in order. Describe this path.</translation>
    </message>
    <message>
        <source> Le Soleil, lui, décrit un cercle autour de la Terre en un an.</source>
        <translation> The Sun, for its part, goes round Earth on a circle in a year.</translation>
    </message>
    <message>
        <source>Une courbe qui s&apos;approche de la Terre et fait une boucle là où Mars est au plus près.</source>
        <translation>A curve that comes nearer Earth and makes a loop where Mars is nearest.</translation>
    </message>
    <message>
        <source>Un crochet : la courbe s&apos;approche de la Terre et se recourbe là où Mars est au plus près, sans se recouper ; d&apos;autres positions, avant ou après, fermeraient la boucle.</source>
        <translation>A hook: the curve comes nearer Earth and bends back where Mars is nearest, without crossing itself; more positions, before or after, would close the loop.</translation>
    </message>
    <message>
        <source>Un arc parcouru dans un seul sens : ces positions ne vont pas jusqu&apos;à la rétrogradation, où la trajectoire fait une boucle.</source>
        <translation>An arc run in one direction only: these positions do not reach the retrograde motion, where the path makes a loop.</translation>
    </message>
    <message>
        <source>Alignés, la Terre entre le Soleil et Mars : c&apos;est l&apos;opposition (jour %1). Mars est alors au plus près : 225 − 150 = 75 millions de km, la différence des rayons des deux orbites.</source>
        <translation>In line, Earth between the Sun and Mars: this is the opposition (day %1). Mars is then nearest: 225 − 150 = 75 million km, the difference of the two orbits&apos; radii.</translation>
    </message>
    <message>
        <source>Rayons des orbites : 150 millions de km pour la Terre, 225 pour Mars. Distance Terre–Mars à l&apos;opposition (jour %1) : 225 − 150 = 75 millions de km ; à la conjonction d&apos;avant (jour %2) : 225 + 150 = 375 millions de km.</source>
        <translation>Radii of the orbits: 150 million km for Earth, 225 for Mars. Earth–Mars distance at opposition (day %1): 225 − 150 = 75 million km; at the conjunction before (day %2): 225 + 150 = 375 million km.</translation>
    </message>
    <message>
        <source>Échelle de la page 1 : 1 cm pour %1 millions de km ; une mesure à 1 mm près y donne la distance à %2 millions de km près. Page 2 : 1 cm pour %3 millions de km.</source>
        <translation>Scale of page 1: 1 cm for %1 million km; a measurement to within 1 mm there gives the distance to within %2 million km. Page 2: 1 cm for %3 million km.</translation>
    </message>
    <message>
        <source>Sur la page 1, mesurez la distance de Tk à Mk en centimètres, puis convertissez-la : 1 cm pour %1 millions de km. La direction est l&apos;angle que fait la direction de Tk vers Mk avec l&apos;axe x, compté dans le sens où tournent les planètes (celui des aiguilles d&apos;une montre sur la fiche). x et y : de combien Mk est à droite de Tk et au-dessus de Tk, en cm (négatifs vers la gauche et vers le bas), pour construire la page 2.</source>
        <translation>On page 1, measure the distance from Tk to Mk in centimetres, then convert it: 1 cm for %1 million km. The direction is the angle the direction from Tk to Mk makes with the x axis, counted the way the planets turn (clockwise on the sheet). x and y: how far Mk is to the right of Tk and above Tk, in cm (negative to the left and downwards), to build page 2.</translation>
    </message>
    <message>
        <source>Valeurs du modèle, calculées à partir des positions exactes : la distance sur la fiche et en millions de km (1 cm pour %1). La dernière colonne donne ce qu&apos;affiche la fenêtre d&apos;Orvendel ce jour-là : un peu plus, d&apos;environ 2,5 %, car elle mesure entre les marqueurs de l&apos;écran et y ajoute 2,5 %.</source>
        <translation>The model&apos;s values, worked out from the exact positions: the distance on the sheet and in millions of km (1 cm for %1). The last column gives what Orvendel&apos;s window shows that day: a little more, by about 2.5 %, for it measures between the markers on the screen and adds 2.5 % to it.</translation>
    </message>
    <message>
        <source>les lignes de visée TkMk ; l&apos;étoile très lointaine sur laquelle on voit Mars est au bout de la parallèle menée du Soleil, sur la bande d&apos;étoiles (pas à l&apos;échelle), numérotée k. Entre les deux stations, les numéros reculent : l&apos;arc orange est l&apos;arc parcouru en arrière.</source>
        <translation>the lines of sight TkMk; the very distant star Mars is seen against lies at the end of the parallel drawn from the Sun, on the band of stars (not to scale), numbered k. Between the two stations the numbers go back: the orange arc is the arc travelled backwards.</translation>
    </message>
</context>
</TS>
