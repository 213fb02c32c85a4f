// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The table of a worksheet and what follows it: the questions for the
// pupil; for the answer key, the values, the reference figures, the
// longitude plot and the answers. The key speaks of distances in millions
// of km; where it sets the window's readout beside them, it says once why
// the window shows a little more.
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "SheetBuilder.h"
#include "SheetLayout.h"
#include "readout.h"
#include "sky.h"

namespace sheet {

namespace {

// The paper rectangle inset by kSheetMargin on every side; its origin is the paper's top-left
// corner, in the same points as the page size.
QRectF Content(QSizeF page) { return QRectF(QPointF(), page).adjusted(kSheetMargin, kSheetMargin, -kSheetMargin, -kSheetMargin); }

// A table column: its heading and its share of the table's width, taken relative to the sum of all
// the columns' weights.
struct Column {
    QString head;
    double weight;
};

// The rows within the retrograde span, by their numbers; {0, 0} when none is.
std::pair<std::int64_t, std::int64_t> RetrogradeRows(const Worksheet& w) {
    // Zero stands for "not found yet": a takes the number of the first row inside the span and b
    // that of each later one, so b ends on the last such row in the vector's order.
    std::int64_t a = 0, b = 0;
    for (const SheetRow& r : w.rows)
        if (r.day >= w.firstStation && r.day <= w.secondStation) {
            if (a == 0) a = r.number;
            b = r.number;
        }
    return {a, b};
}

// The days of the sheet's opposition and of the conjunction before it.
std::int64_t OppositionDay(const Worksheet& w) { return std::llround(w.opposition); }
// Half a synodic period before the opposition, rounded to a day: an opposition at 400.2 with a
// period of 780 gives day 10.
std::int64_t ConjunctionDay(const Worksheet& w) { return std::llround(w.opposition - orvendel::Cycle().period / 2); }

// Draws the heading band, the grid and the row values from y down, and returns the y 5 mm below
// the table for the caller to go on from. Pupil sheets get empty cells to fill in, and answer keys
// get computed values.
double Table(PageBuilder& b, double y, const Worksheet& w) {
    const QRectF r = b.bounds();
    const bool pupil = w.kind == SheetKind::Pupil;
    // The scale in millions of km per cm, written into the pupil's conversion heading.
    const QString k = w.number(w.millionKmPerCm, 0);
    std::vector<Column> cols = {{SheetText::tr("n°"), 0.7}, {SheetText::tr("jour"), 1}};
    if (pupil) {
        cols.push_back({SheetText::tr("distance Terre–Mars mesurée (cm)"), 1.8});
        cols.push_back({SheetText::tr("distance (millions de km) = cm × %1").arg(k), 2});
        cols.push_back({SheetText::tr("direction (°)"), 1.4});
        cols.push_back({SheetText::tr("x (cm)"), 1.3});
        cols.push_back({SheetText::tr("y (cm)"), 1.3});
    } else {
        cols.push_back({SheetText::tr("distance sur la fiche (cm)"), 1.5});
        cols.push_back({SheetText::tr("distance (millions de km)"), 1.7});
        cols.push_back({SheetText::tr("la fenêtre d'Orvendel affiche"), 1.9});
        cols.push_back({SheetText::tr("direction (°)"), 1.3});
        cols.push_back({SheetText::tr("x (cm)"), 1.1});
        cols.push_back({SheetText::tr("y (cm)"), 1.1});
    }
    // Column edges come from the weights: the pupil weights sum to 9.5, so the n° column takes
    // 0.7/9.5 ≈ 7.4 % of the width. xs ends with one more edge than there are columns.
    double total = 0;
    for (const Column& c : cols) total += c.weight;
    std::vector<double> xs{r.left()};
    for (const Column& c : cols) xs.push_back(xs.back() + c.weight / total * r.width());

    const QFont head = Font(8, true), cell = Font(pupil ? 10 : 9);
    double headHeight = 0;
    // The heading height is that of the tallest wrapped heading, each measured in its column less
    // 2 points a side. The 1e4-high box lets only the width limit the wrap, and 5 points of
    // padding are then added.
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const QFontMetricsF fm(head);
        const QRectF used = fm.boundingRect(QRectF(0, 0, xs[i + 1] - xs[i] - 4, 1e4), Qt::TextWordWrap | Qt::AlignCenter, cols[i].head);
        headHeight = std::max(headHeight, std::ceil(used.height()));
    }
    headHeight += 5;
    const double rowHeight = (pupil ? 7 : 5.4) * kMm;
    const double bottom = y + headHeight + rowHeight * static_cast<double>(w.rows.size());
    const QPen grid = Pen(kText, 0.5), thin = Pen(kQuiet, 0.3);
    // The grey band under the headings and every grid line are marked as background, unlike the
    // text.
    b.rect(QRectF(QPointF(r.left(), y), QPointF(r.right(), y + headHeight)), Qt::NoPen, QColor(235, 235, 235)).background = true;
    for (std::size_t i = 0; i < cols.size(); ++i)
        b.text(QRectF(xs[i] + 2, y, xs[i + 1] - xs[i] - 4, headHeight), cols[i].head, head, kText, Qt::TextWordWrap | Qt::AlignCenter);
    // There are rows+1 horizontal lines: the first, under the headings, uses the heavy pen, then
    // one thin line comes under each row; the line under the last row is drawn over again by the
    // heavy bottom border.
    for (std::size_t i = 0; i <= w.rows.size(); ++i) {
        const double ly = y + headHeight + rowHeight * static_cast<double>(i);
        b.line({r.left(), ly}, {r.right(), ly}, i == 0 ? grid : thin).background = true;
    }
    b.line({r.left(), y}, {r.right(), y}, grid).background = true;
    // Only the first and last edges, the outer frame, use the heavy pen.
    for (double x : xs) b.line({x, y}, {x, bottom}, x == xs.front() || x == xs.back() ? grid : thin).background = true;
    b.line({r.left(), bottom}, {r.right(), bottom}, grid).background = true;

    // Turns the model's pixel lengths into centimetres on the printed sheet: points per pixel over
    // points per centimetre.
    const double cmPerPixel = w.pointsPerPixel() / kPointsPerCm;
    for (std::size_t i = 0; i < w.rows.size(); ++i) {
        const SheetRow& row = w.rows[i];
        std::vector<QString> cells{QString::number(row.number), QString::number(row.day)};
        // Pupil rows carry only number and day; every other cell is left blank for the pupil to
        // fill in.
        if (!pupil) {
            cells.push_back(w.number(row.distancePixels * cmPerPixel, 1));
            // The model's pixel distance times 1.5, under the millions-of-km heading: a row 50
            // pixels away shows 75.
            cells.push_back(w.number(row.distancePixels * 1.5, 1));
            cells.push_back(row.readout);
            cells.push_back(w.number(row.directionDeg, 0));
            cells.push_back(w.number(row.seen.x * cmPerPixel, 1));
            // Negated so that a position above Tk reads as positive, as the pupil instructions
            // define y.
            cells.push_back(w.number(-row.seen.y * cmPerPixel, 1));
        }
        const double ty = y + headHeight + rowHeight * static_cast<double>(i);
        // Pupil rows have fewer cells than columns, so text goes only into the first columns.
        for (std::size_t c = 0; c < cells.size(); ++c)
            b.text(QRectF(xs[c] + 2, ty + 1, xs[c + 1] - xs[c] - 4, rowHeight - 2), cells[c], cell, kText, Qt::AlignCenter);
    }
    return bottom + 5 * kMm;
}

// The title, then the items numbered from first + 1.
double Paragraphs(PageBuilder& b, double y, const QString& title, const QStringList& items, int first = 0) {
    const QRectF r = b.bounds();
    // paragraph returns the rectangle the title used; the first item starts 1.5 mm under it.
    y = b.paragraph({r.left(), y}, r.width(), title, Font(11, true)).bottom() + 1.5 * kMm;
    for (int i = 0; i < items.size(); ++i) {
        const QFont body = Font(10);
        const QString n = QStringLiteral("%1.").arg(first + i + 1);
        b.text(QRectF(QPointF(r.left(), y), PageBuilder::SizeOf(n, body)), n, body, kText, Qt::AlignLeft | Qt::AlignTop);
        y = b.paragraph({r.left() + 6 * kMm, y}, r.width() - 6 * kMm, items[i], body).bottom() + 1.8 * kMm;
    }
    return y + 3 * kMm;
}

// Five questions, which Answers answers in the same order on the key.
QStringList Questions() {
    return {SheetText::tr("Dans quel référentiel les positions de la page 1 sont-elles représentées ? Quelle est la trajectoire "
                          "de Mars dans ce référentiel ?"),
            SheetText::tr("Sur la page 2, construisez les positions de Mars dans le référentiel géocentrique, puis "
                          "joignez-les dans l'ordre. Décrivez cette trajectoire."),
            SheetText::tr("Entre quelles positions Mars semble-t-il revenir en arrière ? Comment appelle-t-on ce mouvement ?"),
            SheetText::tr("Où se trouvent le Soleil, la Terre et Mars au milieu de ce mouvement ? Comment appelle-t-on cette "
                          "configuration ? Que vaut alors la distance Terre–Mars ?"),
            SheetText::tr("La trajectoire de Mars est-elle la même dans les deux référentiels ? Pourquoi parle-t-on de "
                          "mouvement rétrograde « apparent » ?")};
}

// Whether the path through the rows' positions seen from Earth crosses
// itself: a loop, not a hook.
bool PathCrossesItself(const Worksheet& w) {
    // Each segment is tested against every later one that shares no endpoint with it (j starts at
    // i + 2), since neighbouring segments always touch. Fewer than four rows leave no pair to test
    // and give false.
    for (std::size_t i = 0; i + 1 < w.rows.size(); ++i)
        for (std::size_t j = i + 2; j + 1 < w.rows.size(); ++j) {
            const QLineF a({w.rows[i].seen.x, w.rows[i].seen.y}, {w.rows[i + 1].seen.x, w.rows[i + 1].seen.y});
            const QLineF b({w.rows[j].seen.x, w.rows[j].seen.y}, {w.rows[j + 1].seen.x, w.rows[j + 1].seen.y});
            // Only a crossing within both segments counts, not one on their extensions.
            if (a.intersects(b) == QLineF::BoundedIntersection) return true;
        }
    return false;
}

// What the points draw, joined in order: a loop, a hook or an arc.
QString PathAnswer(const Worksheet& w) {
    // The shape is chosen in order: a path that crosses itself is a loop; otherwise a row inside
    // the retrograde span makes a hook; otherwise it is an arc.
    const QString sun = SheetText::tr(" Le Soleil, lui, décrit un cercle autour de la Terre en un an.");
    if (PathCrossesItself(w))
        return SheetText::tr("Une courbe qui s'approche de la Terre et fait une boucle là où Mars est au plus près.") + sun;
    if (RetrogradeRows(w).first != 0)
        return SheetText::tr("Un crochet : la courbe s'approche de la Terre et se recourbe là où Mars est au plus près, "
                             "sans se recouper ; d'autres positions, avant ou après, fermeraient la boucle.") + sun;
    return SheetText::tr("Un arc parcouru dans un seul sens : ces positions ne vont pas jusqu'à la rétrogradation, où la "
                         "trajectoire fait une boucle.") + sun;
}

QStringList Answers(const Worksheet& w) {
    // a is 0 when no row falls inside the span, and the answer then names the nearest retrograde
    // days.
    const auto [a, z] = RetrogradeRows(w);
    const QString stations = SheetText::tr("du jour %1 au jour %2").arg(std::llround(w.firstStation)).arg(std::llround(w.secondStation));
    const QString back = a == 0
        ? SheetText::tr("Aucune de ces positions n'est dans une rétrogradation ; la plus proche va %1.").arg(stations)
        : SheetText::tr("De M%1 à M%2 (Mars recule %3, entre les deux stations) : c'est la rétrogradation, un mouvement "
                        "rétrograde.").arg(a).arg(z).arg(stations);
    // The five answers follow the order of Questions.
    return {SheetText::tr("Dans le référentiel héliocentrique (le Soleil et les étoiles lointaines fixes) : la trajectoire de "
                          "Mars est un cercle autour du Soleil, parcouru toujours dans le même sens."),
            PathAnswer(w),
            back,
            SheetText::tr("Alignés, la Terre entre le Soleil et Mars : c'est l'opposition (jour %1). Mars est alors au plus "
                          "près : 225 − 150 = 75 millions de km, la différence des rayons des deux orbites.")
                .arg(OppositionDay(w)),
            SheetText::tr("Non : une trajectoire dépend du référentiel. Autour du Soleil, Mars avance toujours ; vu de la "
                          "Terre, qui va plus vite et le dépasse à l'opposition, il semble reculer un moment. Ce recul "
                          "n'existe que pour l'observateur terrestre : il est apparent.")};
}

// The paragraphs under y on b's page, or at the top of a page of their own
// when they do not fit there, going on over as many pages as they need
// (the class's predictions of 25 points), the title again on each. b is
// not to be used after: its page may have moved.
void ParagraphsOrNewPage(std::vector<SheetPage>& pages, PageBuilder& b, double y, const QString& title,
                         const QStringList& items) {
    // Every continuation page uses the same content rectangle as b's page.
    const QRectF content = b.bounds();
    // Lays the paragraphs out on a page that is thrown away, only to measure them: they fit when
    // the y they end at is not below the content's bottom.
    const auto fits = [&](double top, const QStringList& part) {
        SheetPage trial;
        PageBuilder probe(trial, content);
        return Paragraphs(probe, top, title, part) <= content.bottom();
    };
    // When everything fits under y, it all goes on b's page and no page is added.
    if (fits(y, items)) {
        Paragraphs(b, y, title, items);
        return;
    }
    // Otherwise nothing goes under y: each new page takes the longest run of items from first that
    // fits, found by dropping one item off the end at a time. n never falls below 1, so an item
    // taller than a page still gets a page of its own. With 25 items of which 14 fit, the pages
    // hold items 1–14 and 15–25.
    for (int first = 0; first < items.size();) {
        pages.emplace_back();
        PageBuilder next(pages.back(), content);
        int n = static_cast<int>(items.size()) - first;
        while (n > 1 && !fits(content.top(), items.mid(first, n))) --n;
        Paragraphs(next, content.top(), title, items.mid(first, n), first);
        first += n;
    }
}

// Each prediction of the class beside the point it was for.
QStringList PredictionLines(const Worksheet& w) {
    // The motion clause is added only when both the predicted and the actual direction are known;
    // it names the outcome, joined by "et" when the two agree and "mais" when they differ.
    // Otherwise the line just ends with a full stop.
    QStringList lines;
    for (const orvendel::PredictionCheck& c : w.predictions) {
        QString motion;
        if (c.predictedForward && c.wentForward)
            motion = *c.predictedForward == *c.wentForward
                         ? (*c.wentForward ? SheetText::tr("prévu en avant, et Mars a avancé")
                                           : SheetText::tr("prévu en arrière, et Mars a reculé"))
                         : (*c.wentForward ? SheetText::tr("prévu en arrière, mais Mars a avancé")
                                           : SheetText::tr("prévu en avant, mais Mars a reculé"));
        const QString line = SheetText::tr("Point %1 (jour %2) : prévu à %3 millions de km du point placé, direction vue de "
                                           "la Terre écartée de %4°")
                                 .arg(c.prediction.number)
                                 .arg(c.prediction.day)
                                 .arg(w.number(c.errorMillionKm, 0), w.number(c.errorDegrees, 1));
        lines << (motion.isEmpty() ? line + QStringLiteral(".") : SheetText::tr("%1 ; %2.").arg(line, motion));
    }
    return lines;
}

// The key's reference figures, from the synodic cycle and the sheet. The measuring precision is a
// tenth of the scale, because 1 mm is a tenth of a centimetre: at 30 million km per cm, a measure
// to the millimetre gives the distance to within 3 million km.
QStringList Figures(const Worksheet& w) {
    const orvendel::SynodicCycle& c = orvendel::Cycle();
    return {SheetText::tr("Période synodique (d'une opposition à la suivante) : %1 jours.").arg(w.number(static_cast<double>(c.period), 1)),
            SheetText::tr("Durée de la rétrogradation : %1 jours, %2 (les deux stations).")
                .arg(w.number(static_cast<double>(c.retrogradeSpan()), 1))
                .arg(SheetText::tr("du jour %1 au jour %2").arg(std::llround(w.firstStation)).arg(std::llround(w.secondStation))),
            SheetText::tr("Arc de rétrogradation : Mars recule de %1° dans le ciel, d'une station à l'autre.").arg(w.number(w.arcDeg, 1)),
            SheetText::tr("Rayons des orbites : 150 millions de km pour la Terre, 225 pour Mars. Distance Terre–Mars à "
                          "l'opposition (jour %1) : 225 − 150 = 75 millions de km ; à la conjonction d'avant (jour %2) : "
                          "225 + 150 = 375 millions de km.")
                .arg(OppositionDay(w))
                .arg(ConjunctionDay(w)),
            SheetText::tr("Échelle de la page 1 : 1 cm pour %1 millions de km ; une mesure à 1 mm près y donne la distance "
                          "à %2 millions de km près. Page 2 : 1 cm pour %3 millions de km.")
                .arg(w.number(w.millionKmPerCm, 0), w.number(w.millionKmPerCm / 10, 0), w.scaleNumber(w.geoMillionKmPerCm))};
}

}  // namespace

// Appends the table's pages to pages: the table, then the questions or the reference figures. For
// the key it also appends a longitude-plot page with the answers and, when the class made
// predictions, their comparison; ParagraphsOrNewPage may add continuation pages in between.
void TablePages(std::vector<SheetPage>& pages, const Worksheet& w) {
    const bool pupil = w.kind == SheetKind::Pupil;
    // All these pages share one content rectangle, taken from the worksheet's paper size.
    const QRectF content = Content(w.page);
    pages.emplace_back();
    PageBuilder b(pages.back(), content);
    const QString k = w.number(w.millionKmPerCm, 0);
    const QString lead = pupil
        ? SheetText::tr("Sur la page 1, mesurez la distance de Tk à Mk en centimètres, puis convertissez-la : 1 cm pour %1 "
                        "millions de km. La direction est l'angle que fait la direction de Tk vers Mk avec l'axe x, compté dans le "
                        "sens où tournent les planètes (celui des aiguilles d'une montre sur la fiche). x et y : de combien "
                        "Mk est à droite de Tk et au-dessus de Tk, en cm (négatifs vers la gauche et vers le bas), pour "
                        "construire la page 2.").arg(k)
        : SheetText::tr("Valeurs du modèle, calculées à partir des positions exactes : la distance sur la fiche et en "
                        "millions de km (1 cm pour %1). La dernière colonne donne ce qu'affiche la fenêtre d'Orvendel ce "
                        "jour-là : un peu plus, d'environ 2,5 %, car elle mesure entre les marqueurs de l'écran et "
                        "y ajoute 2,5 %.").arg(k);
    // Header returns the y under the title and its lead paragraph, where the table starts.
    double y = Header(b, pupil ? SheetText::tr("Mesures") : SheetText::tr("Mesures : corrigé"), lead);
    y = Table(b, y, w);
    const QStringList items = pupil ? Questions() : Figures(w);
    const QString title = pupil ? SheetText::tr("Questions") : SheetText::tr("Chiffres de référence (modèle circulaire d'Orvendel)");
    // What follows the table goes on a page of its own when it does not fit under it.
    ParagraphsOrNewPage(pages, b, y, title, items);
    // b is not used past this point, since ParagraphsOrNewPage may have appended pages after its
    // own.
    if (pupil) return;

    // The key's plot page comes after any continuation pages of the figures.
    pages.emplace_back();
    PageBuilder last(pages.back(), content);
    y = Header(last, SheetText::tr("Longitude apparente de Mars"),
               SheetText::tr("La direction de Mars vue de la Terre, jour par jour, du jour %1 au jour %2 : la bande rose orangé "
                             "est la rétrogradation, avec sa durée en haut ; les stations portent leur jour, l'opposition "
                             "est la ligne grise ; les croix rouges sont les positions M%3 à M%4.")
                   .arg(w.rows.front().day)
                   .arg(w.rows.back().day)
                   .arg(w.rows.front().number)
                   .arg(w.rows.back().number));
    // A full-width box 95 mm tall is turned into a plot item and filled with the days below
    // instead of being drawn as a rectangle.
    SheetItem& plot = last.rect(QRectF(content.left(), y, content.width(), 95 * kMm), Qt::NoPen);
    plot.kind = SheetItem::Kind::Plot;
    // The plot spans the earliest to the latest day among the rows, whatever their order. The rows
    // must not be empty, since front(), back() and these iterators are dereferenced.
    const auto [early, late] = std::minmax_element(w.rows.begin(), w.rows.end(), [](const SheetRow& a, const SheetRow& z) { return a.day < z.day; });
    plot.plot.from = early->day;
    plot.plot.day = late->day;
    // Each row's day is handed to the plot, which marks the positions M-first to M-last.
    for (const SheetRow& r : w.rows) plot.plot.points.push_back(r.day);
    y = Paragraphs(last, plot.box.bottom() + 6 * kMm, SheetText::tr("Réponses"), Answers(w));
    // Without predictions the key ends with the answers.
    if (w.predictions.empty()) return;
    ParagraphsOrNewPage(pages, last, y, SheetText::tr("Prévisions de la classe"), PredictionLines(w));
}

}  // namespace sheet
