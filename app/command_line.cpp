#include "command_line.h"

#include <QCommandLineParser>

namespace {

// Options Qt itself reads from the command line; they pass through to it.
const char* const kQtOptionsWithValue[] = {"platform", "display", "style"};

QString Help() {
    return QStringLiteral(
        "Utilisation : orvendel [options]\n"
        "\n"
        "Montre pourquoi Mars, vue de la Terre, semble par moments reculer dans le ciel :\n"
        "les orbites de la Terre et de Mars autour du Soleil, et la position de Mars\n"
        "vue depuis la Terre, qui trace les boucles de la rétrogradation.\n"
        "\n"
        "Options :\n"
        "  -h, --help        affiche cette aide et quitte\n"
        "  -v, --version     affiche la version et quitte\n"
        "  -platform NOM     module d'affichage de Qt (xcb, wayland, offscreen…)\n"
        "  -display AFFICH.  affichage X11 à utiliser, par exemple :0\n"
        "\n"
        "Dans la fenêtre, F1 ouvre le mode d'emploi.\n");
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser p;
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    p.addOption(help);
    p.addOption(version);
    for (const char* name : kQtOptionsWithValue) p.addOption(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("x")));

    CommandLine c;
    const QString program = QStringLiteral("orvendel");
    if (!p.parse(arguments)) {
        c.openWindow = false;
        c.exitCode = 2;
        const QStringList unknown = p.unknownOptionNames();
        const QString what = unknown.isEmpty()
                                 ? QStringLiteral("option incomplète")
                                 : QStringLiteral("option inconnue « %1%2 »")
                                       .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"),
                                            unknown.first());
        c.err = QStringLiteral("%1 : %2 ; voir %1 --help\n").arg(program, what).toStdString();
        return c;
    }
    if (p.isSet(help)) {
        c.openWindow = false;
        c.out = Help().toStdString();
    } else if (p.isSet(version)) {
        c.openWindow = false;
        c.out = QStringLiteral("Orvendel %1\n").arg(QStringLiteral(ORVENDEL_VERSION)).toStdString();
    } else if (!p.positionalArguments().isEmpty()) {
        c.openWindow = false;
        c.exitCode = 2;
        c.err = QStringLiteral("%1 : argument inattendu « %2 » ; voir %1 --help\n")
                    .arg(program, p.positionalArguments().first())
                    .toStdString();
    }
    return c;
}

std::string DisplayFailureLine(const QStringList& arguments) {
    QCommandLineParser p;
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption platform(QStringLiteral("platform"), {}, QStringLiteral("x"));
    const QCommandLineOption display(QStringLiteral("display"), {}, QStringLiteral("x"));
    p.addOptions({platform, display});
    p.parse(arguments);
    const QString plugin = p.isSet(platform) ? p.value(platform) : qEnvironmentVariable("QT_QPA_PLATFORM");
    QString name;
    if (plugin.startsWith(QStringLiteral("wayland")))
        name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    else
        name = p.isSet(display) ? p.value(display) : qEnvironmentVariable("DISPLAY");
    const QString line =
        name.isEmpty()
            ? QStringLiteral("orvendel : aucun affichage graphique (DISPLAY n'est pas défini) ; "
                             "lancez Orvendel depuis une session graphique.\n")
            : QStringLiteral("orvendel : impossible d'ouvrir l'affichage « %1 » ; "
                             "vérifiez que la session graphique est ouverte et accessible.\n")
                  .arg(name);
    return line.toStdString();
}
