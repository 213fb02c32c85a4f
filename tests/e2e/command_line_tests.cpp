// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The program's command line, as a shell runs it: answers and exit codes
// without a window, and without any display at all.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "ephemeris.h"

namespace {

struct Result {
    int exitCode;
    std::string out;  // standard output and standard error, apart
    std::string err;
};

// Runs the program with args under env (e.g. "env -u DISPLAY"), with no
// display unless env gives one.
// The program speaks French unless told English: the C locale keeps it French.
Result Orvendel(const std::string& args, const std::string& env = "env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8") {
    // Named for this test process: suites run side by side do not share it.
    const std::string errFile = ::testing::TempDir() + "orvendel-cli-err-" + std::to_string(::getpid()) + ".txt";
    const std::string cmd = env + " " ORVENDEL_EXE " " + args + " 2>" + errFile + " </dev/null";
    Result r{};
    FILE* f = ::popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) r.out.append(buf, n);
    const int status = ::pclose(f);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (FILE* e = std::fopen(errFile.c_str(), "r")) {
        while ((n = std::fread(buf, 1, sizeof buf, e)) > 0) r.err.append(buf, n);
        std::fclose(e);
    }
    std::remove(errFile.c_str());
    return r;
}

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// The comment line the real events start with, saying which universal
// time "Z" is, up to the last year of leap seconds the library knows.
std::string Header(bool english) {
    const std::string last = std::to_string(orvendel::real::LastUtcYear());
    return english ? "# date and time of the zero meridian, Z: UTC from 1960 to " + last + ", UT before 1960, predicted UT after " +
                         last + "; tab; kind\n"
                   : "# date et heure du méridien zéro, Z : UTC de 1960 à " + last + ", TU avant 1960, TU prévu après " +
                         last + " ; tabulation ; nature\n";
}

TEST(CommandLine, HelpAndVersionPrintAndExitWithoutAWindow) {
    const struct {
        const char* name;
        const char* args;
        const char* starts;
    } cases[] = {
        {"Help", "--help", "Utilisation : orvendel [options] [SEANCE.orvendel]\n"},
        {"HelpShort", "-h", "Utilisation : orvendel [options] [SEANCE.orvendel]\n"},
        {"Version", "--version", "Orvendel " ORVENDEL_VERSION "\n"},
        {"VersionShort", "-v", "Orvendel " ORVENDEL_VERSION "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Orvendel(c.args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out.rfind(c.starts, 0), 0u) << r.out;
        EXPECT_EQ(r.err, "");
    }
    EXPECT_NE(Orvendel("--help").out.find("--version"), std::string::npos);
}

TEST(CommandLine, MistakesGiveOneLineAndExitTwo) {
    const struct {
        const char* name;
        const char* args;
        const char* line;
    } cases[] = {
        {"UnknownLong", "--bogus", "orvendel : option inconnue « --bogus » ; voir orvendel --help\n"},
        {"UnknownShort", "-x", "orvendel : option inconnue « -x » ; voir orvendel --help\n"},
        {"SecondArgument", "a.orvendel b.orvendel", "orvendel : argument inattendu « b.orvendel » ; voir orvendel --help\n"},
        {"VersionWithArgument", "--version extra", "orvendel : argument inattendu « extra » ; voir orvendel --help\n"},
        {"HelpWithArgument", "--help extra", "orvendel : argument inattendu « extra » ; voir orvendel --help\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Orvendel(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.line);
    }
}

// An output that takes nothing (a full disk, /dev/full): the answer is
// not said printed. One French line on standard error with the system's
// reason, exit 1.
TEST(CommandLine, AFullOutputIsOneLineAndExitOne) {
    for (const char* args : {"--help", "--version", "--evenements 3", "--evenements 100000"}) {
        SCOPED_TRACE(args);
        const Result r = Orvendel(std::string(args) + " >/dev/full");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(Lines(r.err), 1) << r.err;
        EXPECT_EQ(r.err.rfind("orvendel : impossible d'écrire la sortie : ", 0), 0u) << r.err;
    }
}

// No display, or one that cannot be opened, or a platform module that is
// not there: Qt's own diagnostic (the module, what failed, the modules
// there are), then one French line naming the display and the module
// asked for; exit 1.
TEST(CommandLine, NoDisplayIsQtsDiagnosticThenOneClearLine) {
    const struct {
        const char* name;
        const char* env;
        const char* args;
        const char* names;  // in the French line
        const char* qt;     // in Qt's lines before it
    } cases[] = {
        {"Unset", "env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb", "", "DISPLAY n'est pas défini",
         "\"xcb\""},
        {"Unreachable", "env -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb DISPLAY=:93", "",
         "« :93 » avec le module « xcb »", "could not connect to display :93"},
        {"Argument", "env -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb DISPLAY=:93", "-display :94", "« :94 »",
         "could not connect to display :94"},
        {"MissingModule", "env -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 DISPLAY=:93", "-platform nonesuch",
         "avec le module « nonesuch »", "Could not find the Qt platform plugin \"nonesuch\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Orvendel(c.args, c.env);
        EXPECT_EQ(r.exitCode, 1);
        ASSERT_GE(Lines(r.err), 2) << r.err;
        const std::size_t last = r.err.rfind('\n', r.err.size() - 2) + 1;
        const std::string french = r.err.substr(last), qt = r.err.substr(0, last);
        EXPECT_EQ(french.rfind("orvendel : ", 0), 0u) << r.err;
        EXPECT_NE(french.find(c.names), std::string::npos) << r.err;
        EXPECT_NE(qt.find(c.qt), std::string::npos) << r.err;
        EXPECT_NE(qt.find("Available platform plugins are:"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Reinstalling"), std::string::npos) << r.err;
    }
}

}  // namespace

namespace {

// The model's first events, as the command prints them for scripts:
// oppositions every 779.88 days, the stations 36.99 days either side, the
// conjunctions half-way (values of the closed forms, checked against a
// numerical search in the model suite).
TEST(CommandLine, EventsOfTheModel) {
    const struct {
        const char* name;
        const char* args;
        const char* env;
        const char* out;
    } cases[] = {
        {"Default", "--evenements", "env -u DISPLAY LC_ALL=C.UTF-8",
         "0.00\topposition\n36.99\tstation-directe\n389.94\tconjonction\n742.89\tstation-retrograde\n"
         "779.88\topposition\n816.87\tstation-directe\n"},
        {"Three", "--evenements 3", "env -u DISPLAY LC_ALL=C.UTF-8", "0.00\topposition\n36.99\tstation-directe\n389.94\tconjonction\n"},
        {"FrenchLocaleKeepsThePoint", "--evenements 2", "env -u DISPLAY LC_ALL=fr_FR.UTF-8",
         "0.00\topposition\n36.99\tstation-directe\n"},
        {"None", "--evenements 0", "env -u DISPLAY LC_ALL=C.UTF-8", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Orvendel(c.args, c.env);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
    const Result far = Orvendel("--evenements 1000");
    EXPECT_EQ(Lines(far.out), 1000);
    // The 1000th: 3 events in cycle 0, 4 in each of the 249 after, then the
    // station before opposition 250: 250 x 779.881 - 36.987.
    EXPECT_EQ(far.out.substr(far.out.rfind('\n', far.out.size() - 2) + 1), "194933.29\tstation-retrograde\n");
    // The most events it prints, as they are found (measured in the
    // benchmarks: memory stays flat): ten million lines, the last the
    // station before opposition 2,500,000.
    const std::string file = ::testing::TempDir() + "orvendel-events.txt";
    EXPECT_EQ(Orvendel("--evenements 10000000 >" + file).exitCode, 0);
    std::ifstream lines(file);
    std::string line, last;
    std::int64_t count = 0;
    while (std::getline(lines, line)) {
        ++count;
        last = line;
    }
    std::remove(file.c_str());
    EXPECT_EQ(count, 10'000'000);
    ASSERT_NE(last.find('\t'), std::string::npos) << last;
    EXPECT_EQ(last.substr(last.find('\t')), "\tstation-retrograde");
    EXPECT_NEAR(std::stod(last), 2'500'000 * 779.881 - 36.987, 2'500'000 * 0.001);
    for (const char* bad : {"--evenements abc", "--evenements -3", "--evenements 4 5", "--evenements 10000001"}) {
        SCOPED_TRACE(bad);
        const Result r = Orvendel(bad);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(Lines(r.err), 1);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace

namespace {

// The real sky from the command line, in UTC to the minute. For 2024-10-01
// to 2025-04-30 the almanacs give the station on 6 December 2024 at
// 23:33-23:34, the opposition on 16 January 2025 at 02:39 and the station on
// 24 February 2025 at 02:00 (apparent positions); the two other periods are
// what the program itself computes, pinned so that a change shows.
TEST(CommandLine, RealEventsOnRealDates) {
    const struct {
        const char* name;
        const char* args;
        const char* out;
    } cases[] = {
        {"Apparition2025", "--evenements --ciel-reel 2024-10-01 2025-04-30",
         "2024-12-06T23:33Z\tstation-retrograde\n2025-01-16T02:39Z\topposition\n2025-02-24T02:00Z\tstation-directe\n"},
        {"Apparition2027", "--evenements --ciel-reel 2026-12-01 2027-05-31",
         "2027-01-10T12:59Z\tstation-retrograde\n2027-02-19T15:51Z\topposition\n2027-04-01T14:08Z\tstation-directe\n"},
        {"AConjunction", "--evenements --ciel-reel 2023-11-01 2023-11-30", "2023-11-18T05:42Z\tconjonction\n"},
        {"OneDay", "--evenements --ciel-reel 2025-01-16 2025-01-16", "2025-01-16T02:39Z\topposition\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Orvendel(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, Header(false) + c.out);
        EXPECT_EQ(r.err, "");
    }
    const struct {
        const char* args;
        const char* says;
    } mistakes[] = {
        {"--evenements --ciel-reel 2025-02-30 2025-03-01", "n'existe pas"},
        {"--evenements --ciel-reel 2025-03-01 2025-02-01", "avant le début"},
        {"--evenements --ciel-reel 1899-12-01 1900-02-01", "entre 1900 et 2100"},
        {"--evenements --ciel-reel 2100-12-01 2101-01-31", "entre 1900 et 2100"},
        {"--evenements --ciel-reel 2025-1-1 2025-02-01", "AAAA-MM-JJ"},
        {"--evenements --ciel-reel 2025-01-01", "deux dates"},
    };
    for (const auto& m : mistakes) {
        SCOPED_TRACE(m.args);
        const Result r = Orvendel(m.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(Lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(m.says), std::string::npos) << r.err;
    }
}

}  // namespace

namespace {

// The real sky of each naked-eye planet from the command line. The
// oppositions of Saturn on 8 September 2024 at 04:35 UTC and of Jupiter on
// 10 January 2026 at 08:42 UTC are the almanac's (the US Naval Observatory's
// MICA, as J. L. Hunt's "When the Curves Line Up" gives them in Central
// time: 11:35 p.m. CDT on the 7th, 2:42 a.m. CST); the other lines are what
// the program computes, checked against PyEphem in the model suite and
// pinned here so that a change shows.
TEST(CommandLine, RealEventsOfEachPlanet) {
    const char* const french = "env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8";
    const char* const english = "env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8";
    const struct {
        const char* name;
        const char* env;
        const char* args;
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {"MercuryInMarch2025", french, "--evenements --ciel-reel 2025-03-01 2025-04-30 --planete mercure", 0,
         "2025-03-08T06:09Z\telongation-maximale-est\n2025-03-15T06:46Z\tstation-retrograde\n"
         "2025-03-24T19:48Z\tconjonction-inferieure\n2025-04-07T11:08Z\tstation-directe\n"
         "2025-04-21T18:49Z\telongation-maximale-ouest\n",
         ""},
        {"VenusIn2025", french, "--evenements --ciel-reel 2025-01-01 2025-06-30 --planete venus", 0,
         "2025-01-10T05:02Z\telongation-maximale-est\n2025-03-02T00:36Z\tstation-retrograde\n"
         "2025-03-23T01:07Z\tconjonction-inferieure\n2025-04-13T01:02Z\tstation-directe\n"
         "2025-06-01T03:29Z\telongation-maximale-ouest\n",
         ""},
        {"MarsNamed", french, "--evenements --ciel-reel 2024-10-01 2025-04-30 --planete mars", 0,
         "2024-12-06T23:33Z\tstation-retrograde\n2025-01-16T02:39Z\topposition\n2025-02-24T02:00Z\tstation-directe\n", ""},
        {"JupiterIn2026", french, "--evenements --ciel-reel 2025-12-01 2026-03-31 --planete jupiter", 0,
         "2026-01-10T08:42Z\topposition\n2026-03-11T03:30Z\tstation-directe\n", ""},
        {"SaturnIn2024", french, "--evenements --ciel-reel 2024-06-01 2024-11-30 --planete saturne", 0,
         "2024-06-29T19:06Z\tstation-retrograde\n2024-09-08T04:35Z\topposition\n2024-11-15T14:21Z\tstation-directe\n", ""},
        {"OptionFirstWithEquals", french, "--planete=saturne --evenements --ciel-reel 2024-09-08 2024-09-08", 0,
         "2024-09-08T04:35Z\topposition\n", ""},
        // In English the names of the planets and of the events stay French.
        {"EnglishKeepsTheNames", english, "--evenements --ciel-reel 2025-03-23 2025-03-23 --planete venus", 0,
         "2025-03-23T01:07Z\tconjonction-inferieure\n", ""},
        {"UnknownName", french, "--evenements --ciel-reel 2025-01-01 2025-02-01 --planete pluton", 2, "",
         "orvendel : planète inconnue « pluton » ; --planete attend l'un de ces noms : "
         "mercure, venus, mars, jupiter, saturne\n"},
        // A name in any case, with or without its accents.
        {"AnyCaseAndAccents", french, "--evenements --ciel-reel 2025-03-23 2025-03-23 --planete Vénus", 0,
         "2025-03-23T01:07Z\tconjonction-inferieure\n", ""},
        {"CapitalLetters", french, "--planete SATURNE --evenements --ciel-reel 2024-09-08 2024-09-08", 0,
         "2024-09-08T04:35Z\topposition\n", ""},
        {"UnknownNameInEnglish", english, "--evenements --ciel-reel 2025-01-01 2025-02-01 --planete pluto", 2, "",
         "orvendel: unknown planet \"pluto\"; --planete takes one of these names: "
         "mercure, venus, mars, jupiter, saturne\n"},
        // The dates' faults in English, the model's French reasons translated.
        {"NoSuchDateInEnglish", english, "--evenements --ciel-reel 2024-13-01 2024-12-31", 2, "",
         "orvendel: \"2024-13-01\": this date does not exist\n"},
        {"OutOfRangeInEnglish", english, "--evenements --ciel-reel 1899-12-01 1900-02-01", 2, "",
         "orvendel: \"1899-12-01\": the date must lie between 1900 and 2100\n"},
        {"NotADateInEnglish", english, "--evenements --ciel-reel 2025-1-1 2025-02-01", 2, "",
         "orvendel: \"2025-1-1\" is not a date YYYY-MM-DD\n"},
        {"EndBeforeStartInEnglish", english, "--evenements --ciel-reel 2025-03-01 2025-02-01", 2, "",
         "orvendel: the end (2025-02-01) comes before the start (2025-03-01)\n"},
        {"NoName", french, "--evenements --ciel-reel 2025-01-01 2025-02-01 --planete", 2, "",
         "orvendel : option incomplète ; voir orvendel --help\n"},
        {"WithoutTheRealSky", french, "--planete jupiter", 2, "",
         "orvendel : --planete va avec --evenements --ciel-reel ; voir orvendel --help\n"},
        {"WithTheModel", french, "--evenements 3 --planete jupiter", 2, "",
         "orvendel : --planete va avec --evenements --ciel-reel ; voir orvendel --help\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Orvendel(c.args, c.env);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.out, c.exitCode == 0 ? Header(c.env == english) + c.out : std::string(c.out));
        EXPECT_EQ(r.err, c.err);
    }
    EXPECT_NE(Orvendel("--help").out.find("--planete NOM"), std::string::npos);
}

}  // namespace
