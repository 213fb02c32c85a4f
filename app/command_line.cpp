// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
#include "command_line.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <algorithm>
#include <charconv>
#include <iterator>

#include "ephemeris.h"
#include "sky.h"

// The command line's texts, for the translation files.
struct CliText {
    // Q_DECLARE_TR_FUNCTIONS gives the struct a static tr() with the context CommandLine, so every
    // CliText::tr call below is looked up under that one context in the translation files.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

namespace {

// Options Qt itself reads from the command line; they pass through to it.
const char* const kQtOptionsWithValue[] = {"platform", "display", "style"};

// Returns the French usage text through tr, so an installed translation replaces it;
// ParseCommandLine sends it to standard output for -h or --help.
QString Help() {
    return CliText::tr("Utilisation : orvendel [options] [SEANCE.orvendel]\n"
        "\n"
        "Montre pourquoi Mars, vu de la Terre, semble par moments reculer dans le ciel :\n"
        "les orbites de la Terre et de Mars autour du Soleil, et la position de Mars\n"
        "vue depuis la Terre, qui trace les boucles de la rétrogradation.\n"
        "Avec un fichier de séance, la fenêtre s'ouvre sur la leçon qu'il contient.\n"
        "\n"
        "Options :\n"
        "  -h, --help        affiche cette aide et quitte\n"
        "  -v, --version     affiche la version et quitte\n"
        "  --evenements [N]  affiche les N premiers événements du modèle (6 par défaut),\n"
        "                    un par ligne : jour, tabulation, nature (opposition,\n"
        "                    conjonction, station-retrograde, station-directe)\n"
        "  --evenements --ciel-reel DEBUT FIN [--planete NOM]\n"
        "                    affiche les événements réels de Mars, ou de la planète\n"
        "                    NOM, entre ces deux dates (AAAA-MM-JJ, de 1900 à 2100),\n"
        "                    après une ligne de commentaire (#), un par ligne : date\n"
        "                    et heure du méridien zéro (UTC ; TU avant 1960, TU prévu\n"
        "                    après la dernière année connue des secondes\n"
        "                    intercalaires), tabulation, nature ; pour\n"
        "                    mercure et venus, conjonction-inferieure,\n"
        "                    conjonction-superieure, elongation-maximale-est et\n"
        "                    elongation-maximale-ouest au lieu d'opposition et\n"
        "                    conjonction\n"
        "  --planete NOM     mercure, venus, mars (par défaut), jupiter ou saturne, en\n"
        "                    majuscules ou minuscules, avec ou sans accents ; ces noms\n"
        "                    restent en français quelle que soit la langue\n"
        "  -platform NOM     module d'affichage de Qt (xcb, wayland, offscreen…)\n"
        "  -display AFFICH.  affichage X11 à utiliser, par exemple :0\n"
        "\n"
        "Dans la fenêtre, F1 ouvre le mode d'emploi.\n");
}

// One line an event: the day with two decimals and a point whatever the
// locale, a tab, the kind; each given to out as it is made.
void PrintEvents(std::int64_t n, const OutputPiece& out) {
    // One buffer serves every event: assign replaces its content each time, so printing N events
    // neither builds N strings nor holds the whole list.
    std::string line;
    // The callback returns what out returns, which tells VisitFirstEvents whether the output still
    // takes more.
    orvendel::VisitFirstEvents(n, [&](const orvendel::SkyEvent& e) {
        char day[64];
        // Fixed format with precision 2 writes a day of 123.456 as "123.46", with a point whatever
        // the locale.
        const auto end = std::to_chars(day, day + sizeof day, static_cast<double>(e.day), std::chars_format::fixed, 2).ptr;
        line.assign(day, end).append("\t").append(orvendel::EventKindName(e.kind)).append("\n");
        return out(line);
    });
}

// The planets' names on the command line: French, in any language, so that
// a script reads the same everywhere; in any case, with or without accents
// ("Vénus", "venus", "SATURNE").
struct PlanetName {
    // The table's key, already lower case and without accents, compared with Folded of what the
    // user typed.
    const char* name;
    orvendel::real::Planet planet;
};
// This order is also the order the names are listed in when --planete gets an unknown name.
constexpr PlanetName kPlanetNames[] = {
    {"mercure", orvendel::real::Planet::Mercury}, {"venus", orvendel::real::Planet::Venus},
    {"mars", orvendel::real::Planet::Mars},       {"jupiter", orvendel::real::Planet::Jupiter},
    {"saturne", orvendel::real::Planet::Saturn},
};

// A name as the table has it: lower case, its accents taken off.
QString Folded(const QString& name) {
    QString folded;
    // NFD splits "é" into "e" and a combining accent, a non-spacing mark, which this loop drops;
    // lowering the rest then turns "Vénus" into "venus" and "SATURNE" into "saturne".
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) folded += c;
    return folded.toLower();
}

// Why a date of the command line cannot be used, in the user's language.
std::string DateFaultText(const orvendel::real::TtOrError& t, const QString& iso) {
    using F = orvendel::real::DateFault;
    // Each known fault gets a translated message that quotes the argument as typed.
    switch (t.fault) {
        case F::NotIso: return CliText::tr("« %1 » n'est pas une date AAAA-MM-JJ").arg(iso).toStdString();
        case F::OutOfRange:
            return CliText::tr("« %1 » : la date doit être comprise entre %2 et %3")
                .arg(iso)
                .arg(orvendel::real::kFirstYear)
                .arg(orvendel::real::kLastYear)
                .toStdString();
        case F::NoSuchDate: return CliText::tr("« %1 » : cette date n'existe pas").arg(iso).toStdString();
        case F::None: break;
    }
    // Reached for F::None or any fault without a case of its own: DayStart's own error text, not
    // passed through tr.
    return t.error;
}

// The real events of planet between two days (both whole, in UTC or UT), a
// line each, or the French reason why not; exit code in code.
std::string RealEventLines(orvendel::real::Planet planet, const QStringList& days, std::string& error, int& code) {
    // Exit code 2 marks a usage mistake (wrong count of dates, bad or reversed dates) and 1
    // missing ephemeris files; on success code is left untouched, so the caller's value stands.
    if (days.size() != 2) {
        error = CliText::tr("--ciel-reel attend deux dates, DEBUT et FIN (AAAA-MM-JJ)").toStdString();
        code = 2;
        return {};
    }
    const auto from = orvendel::real::DayStart(days[0].toStdString());
    const auto to = orvendel::real::DayStart(days[1].toStdString());
    if (!from.ok() || !to.ok()) {
        // When both dates are bad, only the first is reported.
        error = !from.ok() ? DateFaultText(from, days[0]) : DateFaultText(to, days[1]);
        code = 2;
        return {};
    }
    // Equal dates are accepted: the search then covers that single day.
    if (to.jd < from.jd) {
        error = CliText::tr("la fin (%1) vient avant le début (%2)").arg(days[1], days[0]).toStdString();
        code = 2;
        return {};
    }
    // The dates are checked before the ephemeris, so a mistyped date is reported as such even
    // where the files are missing.
    if (orvendel::real::Unavailable()) {
        error = CliText::tr("les fichiers d'éphémérides sont introuvables dans %1 (paquet swe-basic-data)")
                    .arg(QString::fromUtf8(orvendel::real::EphemerisDirectory()))
                    .toStdString();
        code = 1;
        return {};
    }
    // A line of comment first, for the reader: which universal time "Z" is.
    std::string out = CliText::tr("# date et heure du méridien zéro, Z : UTC de 1960 à %1, TU avant 1960, TU prévu "
                                  "après %1 ; tabulation ; nature\n")
                          .arg(orvendel::real::LastUtcYear())
                          .toStdString();
    // Adding one day moves the end from the start of FIN's day to the start of the next, so FIN's
    // own events are included: 2025-01-01 to 2025-01-31 searches 31 whole days.
    for (const auto& e : orvendel::real::EventsBetween(planet, from.jd, to.jd + 1.0))  // FIN's whole day
        out.append(orvendel::real::UtcMinuteText(e.jdTt)).append("\t").append(orvendel::EventKindName(e.kind)).append("\n");
    return out;
}

}  // namespace

// The parser knows every option of the program and Qt's; the if chain below then picks one answer,
// and only the first branch that matches applies.
CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser p;
    // Reads "-platform" and "-display", Qt's single-dash forms, as long options rather than as
    // clusters of one-letter flags.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption events(QStringLiteral("evenements"));
    const QCommandLineOption realSky(QStringLiteral("ciel-reel"));
    // Only --planete takes a value; the count for --evenements and the dates for --ciel-reel
    // arrive as positional arguments.
    const QCommandLineOption planet(QStringLiteral("planete"), {}, QStringLiteral("NOM"));
    p.addOption(help);
    p.addOption(version);
    p.addOption(events);
    p.addOption(realSky);
    p.addOption(planet);
    // Qt's options are declared only so the parser accepts them and keeps their values off the
    // positional list; their values are not read here.
    for (const char* name : kQtOptionsWithValue) p.addOption(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("x")));

    CommandLine c;
    const QString program = QStringLiteral("orvendel");
    // Parsing fails on an unknown option or on one missing its value, the latter with no unknown
    // names; a one-letter name is shown with one dash, a longer one with two.
    if (!p.parse(arguments)) {
        c.openWindow = false;
        c.exitCode = 2;
        const QStringList unknown = p.unknownOptionNames();
        const QString what = unknown.isEmpty()
                                 ? CliText::tr("option incomplète")
                                 : CliText::tr("option inconnue « %1%2 »")
                                       .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                                            unknown.first());
        c.err = CliText::tr("%1 : %2 ; voir %1 --help\n").arg(program, what).toStdString();
        return c;
    }
    const auto unexpected = [&](const QString& argument) {
        c.openWindow = false;
        c.exitCode = 2;
        c.err = CliText::tr("%1 : argument inattendu « %2 » ; voir %1 --help\n").arg(program, argument).toStdString();
    };
    // Help and version take no positional argument: the first one given is reported before either
    // is answered.
    if ((p.isSet(help) || p.isSet(version)) && !p.positionalArguments().isEmpty()) {
        unexpected(p.positionalArguments().first());
    } else if (p.isSet(help)) {
        c.openWindow = false;
        c.out = Help().toStdString();
    } else if (p.isSet(version)) {
        c.openWindow = false;
        c.out = QStringLiteral("Orvendel %1\n").arg(QStringLiteral(ORVENDEL_VERSION)).toStdString();
    } else if (p.isSet(events) && p.isSet(realSky)) {
        c.openWindow = false;
        // Without --planete the planet is Mars; the value is folded on each comparison, so "Mars",
        // "MARS" and "mars" all match.
        const QString name = p.isSet(planet) ? p.value(planet) : QStringLiteral("mars");
        const auto known = std::find_if(std::begin(kPlanetNames), std::end(kPlanetNames),
                                        [&](const PlanetName& n) { return Folded(name) == QLatin1String(n.name); });
        if (known == std::end(kPlanetNames)) {
            QStringList names;
            for (const PlanetName& n : kPlanetNames) names << QLatin1String(n.name);
            c.exitCode = 2;
            c.err = CliText::tr("%1 : planète inconnue « %2 » ; --planete attend l'un de ces noms : %3\n")
                        .arg(program, name, names.join(QStringLiteral(", ")))
                        .toStdString();
            return c;
        }
        std::string why;
        // RealEventLines writes its exit code straight into c.exitCode and its reason into why,
        // which gets the program's name before it for standard error.
        c.out = RealEventLines(known->planet, p.positionalArguments(), why, c.exitCode);
        if (!why.empty()) c.err = CliText::tr("%1 : %2\n").arg(program, QString::fromStdString(why)).toStdString();
    } else if (p.isSet(planet)) {
        c.openWindow = false;
        c.exitCode = 2;
        c.err = CliText::tr("%1 : --planete va avec --evenements --ciel-reel ; voir %1 --help\n").arg(program).toStdString();
    } else if (p.isSet(events)) {
        c.openWindow = false;
        const QStringList rest = p.positionalArguments();
        bool isNumber = true;
        // No number means 6; toLongLong sets isNumber to false for text such as "six", and the
        // range check keeps n between 0 and 10000000, so "--evenements 0" prints nothing and exits
        // 0.
        const qint64 n = rest.isEmpty() ? 6 : rest.first().toLongLong(&isNumber);
        if (rest.size() > 1 || !isNumber || n < 0 || n > 10'000'000) {
            c.exitCode = 2;
            c.err = CliText::tr("%1 : --evenements attend un nombre d'événements entre 0 et 10000000, pas « %2 »\n")
                        .arg(program, rest.join(QLatin1Char(' ')))
                        .toStdString();
        } else {
            // Nothing is printed yet: the lambda keeps a copy of n and the caller runs it with its
            // own output, so a long list is written as it is made.
            c.more = [n](const OutputPiece& out) { PrintEvents(n, out); };
        }
    } else if (p.positionalArguments().size() > 1) {
        unexpected(p.positionalArguments().at(1));
    } else if (!p.positionalArguments().isEmpty()) {
        // Opened in the window, which says there why a file is no session.
        c.session = p.positionalArguments().first();
    }
    return c;
}

std::string DisplayFailureLine(const QStringList& arguments) {
    QCommandLineParser p;
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption platform(QStringLiteral("platform"), {}, QStringLiteral("x"));
    const QCommandLineOption display(QStringLiteral("display"), {}, QStringLiteral("x"));
    p.addOptions({platform, display});
    // Only whether these two options are set is read; parse's result is not checked.
    p.parse(arguments);
    const QString plugin = p.isSet(platform) ? p.value(platform) : qEnvironmentVariable("QT_QPA_PLATFORM");
    // Three messages: no display name at all, a name with no module asked for, or a name and the
    // module.
    QString name;
    // The module comes from -platform before QT_QPA_PLATFORM; a Wayland module takes
    // WAYLAND_DISPLAY or wayland-0, so there the name is never empty and the message naming
    // DISPLAY comes only from the other path, where -display outranks DISPLAY.
    if (plugin.startsWith(QStringLiteral("wayland")))
        name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    else
        name = p.isSet(display) ? p.value(display) : qEnvironmentVariable("DISPLAY");
    // Qt's own message, above this line, says what went wrong with the
    // module: not found, or found but unable to connect.
    const QString line =
        name.isEmpty()
            ? CliText::tr("orvendel : aucun affichage graphique (DISPLAY n'est pas défini) ; "
                             "lancez Orvendel depuis une session graphique.\n")
        : plugin.isEmpty()
            ? CliText::tr("orvendel : impossible d'ouvrir l'affichage « %1 » ; "
                             "vérifiez que la session graphique est ouverte et accessible.\n")
                  .arg(name)
            : CliText::tr("orvendel : impossible d'ouvrir l'affichage « %1 » avec le module « %2 » de Qt ; "
                             "vérifiez que la session graphique est ouverte et accessible, et que ce module est "
                             "installé.\n")
                  .arg(name, plugin);
    return line.toStdString();
}

// main gives reason as qt_error_string(errno), the system's text for the failed write.
std::string OutputFailureLine(const QString& reason) {
    return CliText::tr("orvendel : impossible d'écrire la sortie : %1\n").arg(reason).toStdString();
}
