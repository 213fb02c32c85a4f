// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Orvendel developers
// The English translation: complete in its file, and complete in the
// window: every text a user can see or hear differs from its French source,
// but for the words both languages share. Every other language stays French.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QXmlStreamReader>
#include <memory>

#include "RecoveryFile.h"
#include "FrameStatus.h"
#include "Outputs.h"
#include "SheetLayout.h"
#include "HelpDialogs.h"
#include "MainActions.h"
#include "StatusField.h"
#include "Translations.h"
#include "RealSkyWindow.h"
#include "SpansTable.h"
#include "Unit1.h"
#include "ephemeris.h"

namespace {

// Every text of the window a user meets: captions, menus, tool tips, status
// tips, accessible names and descriptions, the status bar in both modes,
// the help; and those of the windows beside it.
QStringList TextsOf(TForm1& f) {
    QStringList t;
    t << f.windowTitle();
    // The windows beside it, children of it once opened.
    for (QAction* window : {f.Actions().LongitudePlot, f.Actions().RealSky, f.Actions().OtherPlanets, f.Actions().Projection,
                            f.Actions().TiltSky, f.Actions().KeplerOrbits, f.Actions().EightMinutes})
        window->trigger();
    for (QWidget* w : f.findChildren<QWidget*>())
        if (w->isWindow()) t << w->windowTitle();
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w)) t << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) t << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) t << g->title();
        t << w->toolTip() << w->accessibleName() << w->accessibleDescription();
    }
    for (QMenu* m : f.menuBar()->findChildren<QMenu*>()) {
        t << m->title();
        for (QAction* a : m->actions()) t << a->text() << a->toolTip() << a->statusTip();
    }
    const auto status = [&] {
        for (StatusField* s : {f.Status().dayField(), f.Status().motionField(), f.Status().nextEventField(),
                               f.Status().modeField(), f.Status().speedField(), f.Status().hintField()})
            t << s->text();
    };
    f.Timer1Timer();
    status();
    t << f.Label4->text();
    f.BitBtn1Click();
    f.SpeedButton1Click();
    status();
    QPointer<QDialog> guide, about, tilt, eight;
    OpenGuide(&f, guide, RecoveryFile::DefaultFolder());
    OpenAbout(&f, about);
    OpenHelpPage(&f, tilt, HelpPage::Tilt);
    OpenHelpPage(&f, eight, HelpPage::EightMinutes);
    for (QDialog* d : {guide.data(), about.data(), tilt.data(), eight.data()}) {
        t << d->windowTitle() << d->findChild<QTextBrowser*>()->toHtml();
        for (auto* b : d->findChildren<QAbstractButton*>()) t << b->text();
        d->close();
    }
    return t;
}

// Words and signs that English says as French does.
bool SameInBothLanguages(const QString& s) {
    static const QStringList same = {"", "Orvendel", "Orvendel[*]", "Animation", "A&nimation", "Mars", "Label4", "×¼", "×½", "×1", "×2", "×4",
                                     "Opposition", "Jupiter"};
    if (!s.isEmpty() && s.toInt() > 0) return true;  // a number: a year of the calendar
    return same.contains(s);
}

std::unique_ptr<TForm1> Window() {
    auto f = std::make_unique<TForm1>();
    f->Timer1->blockSignals(true);
    f->Timer2->blockSignals(true);
    return f;
}

TEST(Translation, TheFileIsComplete) {
    QFile ts(QStringLiteral(ORVENDEL_TS_FILE));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    int messages = 0, unfinished = 0, empty = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) ++messages;
        if (xml.name() == QLatin1String("translation")) {
            unfinished += xml.attributes().value("type") == QLatin1String("unfinished");
            empty += xml.readElementText().isEmpty();
        }
    }
    EXPECT_FALSE(xml.hasError());
    EXPECT_GT(messages, 150);
    EXPECT_EQ(unfinished, 0);
    EXPECT_EQ(empty, 0);
}

TEST(Translation, EnglishLeavesNoFrenchText) {
    ASSERT_FALSE(InstallTranslations(QLocale(QLocale::French, QLocale::France)));
    auto french = Window();
    const QStringList fr = TextsOf(*french);
    ASSERT_TRUE(InstallTranslations(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    auto english = Window();
    const QStringList en = TextsOf(*english);
    // No French text of the window shows in the English one.
    const QSet<QString> frenchTexts(fr.begin(), fr.end());
    int checked = 0;
    for (const QString& text : en) {
        if (SameInBothLanguages(text)) continue;
        ++checked;
        EXPECT_FALSE(frenchTexts.contains(text)) << "untranslated: " << text.toStdString();
    }
    EXPECT_GT(checked, 150);
    // The readout keeps the model's digits and says its unit in English.
    EXPECT_TRUE(english->Label4->text().endsWith(" million km")) << english->Label4->text().toStdString();
    EXPECT_EQ(english->BitBtn2->text(), "Copy");
    InstallTranslations(QLocale(QLocale::French, QLocale::France));
}

// A station's message shows whole in the window as it opens, 908 pixels
// wide, in French and in English: while it lasts the least needed fields
// leave it room (QStatusBar writes it from 6 pixels in to 2 short of the
// first field shown), and they come back after it. It is in the fields'
// face, not a larger one.
TEST(Translation, AStationsMessageShowsWholeInBothLanguages) {
    const struct {
        const char* name;
        QLocale locale;
    } cases[] = {{"French", QLocale(QLocale::French, QLocale::France)},
                 {"English", QLocale(QLocale::English, QLocale::UnitedKingdom)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstallTranslations(c.locale);
        const auto window = Window();
        TForm1& form = *window;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_EQ(form.width(), 908);
        QStatusBar* bar = form.statusBar();
        const FrameStatus& status = form.Status();
        EXPECT_EQ(bar->font().pixelSize(), status.dayField()->font().pixelSize());
        form.Actions().StopAtStations->trigger();
        for (const std::int64_t station : {37, 743}) {
            SCOPED_TRACE(station);
            if (!form.Animating()) form.BitBtn1Click();
            for (int i = 0; i < 1000 && form.Animating(); ++i) form.Timer1Timer();
            ASSERT_EQ(form.Day(), station);
            const QString message = bar->currentMessage();
            ASSERT_FALSE(message.isEmpty());
            QCoreApplication::processEvents();
            int firstField = bar->width();
            for (const StatusField* f : {status.dayField(), status.motionField(), status.nextEventField(),
                                         status.modeField(), status.speedField()})
                if (f->isVisible()) firstField = std::min(firstField, f->x());
            EXPECT_GE(firstField - 2 - 6, bar->fontMetrics().horizontalAdvance(message)) << message.toStdString();
            EXPECT_TRUE(status.dayField()->isVisible() && status.motionField()->isVisible());
        }
        bar->clearMessage();
        QCoreApplication::processEvents();
        EXPECT_TRUE(status.speedField()->isVisible() && status.nextEventField()->isVisible() &&
                    status.modeField()->isVisible());
    }
    InstallTranslations(QLocale(QLocale::French, QLocale::France));
}

// The real sky in English: the constellations' English names, the clock
// and the spans' table in English words.
TEST(Translation, TheRealSkyInEnglish) {
    if (orvendel::real::Unavailable()) GTEST_SKIP() << "no ephemeris";
    ASSERT_TRUE(InstallTranslations(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    {
        RealSkyWindow w(nullptr);
        w.showGroup(6);  // 2016-2035
        w.showOpposition(1);  // 27 July 2018, Mars in Capricornus
        EXPECT_TRUE(w.cursorText().contains("; Mars in constellation: Capricorn; magnitude −2.8; apparent diameter 24."))
            << w.cursorText().toStdString();
        EXPECT_TRUE(w.cursorText().startsWith("27 July 2018, 7:13")) << w.cursorText().toStdString();
        EXPECT_EQ(SpansHeader()[3], "Real length (days)");
    }
    InstallTranslations(QLocale(QLocale::French, QLocale::France));
}

// What a lesson gives outside the window: the worksheet's pages (the
// pupil's and the answer key) and the points' CSV, for three points placed.
QStringList FilesOf() {
    auto f = Window();
    f->BitBtn1Click();
    for (int i = 0; i < 3; ++i) {
        f->SpeedButton1Click();
        f->Shape2MouseDown();
    }
    QStringList t;
    for (SheetKind kind : {SheetKind::Pupil, SheetKind::AnswerKey})
        for (const SheetPage& page : LayOutWorksheet(WorksheetOf(f->Document(), {kind, SheetSource::HandPoints, 10})))
            for (const SheetItem& item : page.items) t << item.text;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("points.csv"));
    EXPECT_EQ(ExportPointsCsv(f->OutputScene(), path), "");
    QFile csv(path);
    EXPECT_TRUE(csv.open(QIODevice::ReadOnly));
    for (const QByteArray& line : csv.readAll().split('\n'))
        for (const QByteArray& field : line.trimmed().split(',')) t << QString::fromUtf8(field).remove(QChar(0xFEFF));
    return t;
}

// The worksheet and the CSV in English: no French text of theirs is left
// but numbers and the points' names (T1, M1...); the CSV's header and its
// words are English.
TEST(Translation, TheWorksheetAndTheCsvInEnglish) {
    ASSERT_FALSE(InstallTranslations(QLocale(QLocale::French, QLocale::France)));
    const QStringList fr = FilesOf();
    ASSERT_TRUE(InstallTranslations(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    const QStringList en = FilesOf();
    const QSet<QString> frenchTexts(fr.begin(), fr.end());
    static const QRegularExpression word(QStringLiteral("[A-Za-zÀ-ÿ]{4,}"));
    // Words English shares, and the scale bar's tag, which is no text.
    static const QStringList same = {"Questions", "direction (°)", "direct", "scale"};
    int checked = 0;
    for (const QString& text : en) {
        if (!text.contains(word) || SameInBothLanguages(text) || same.contains(text)) continue;
        ++checked;
        EXPECT_FALSE(frenchTexts.contains(text)) << "untranslated: " << text.toStdString();
    }
    EXPECT_GT(checked, 40);
    EXPECT_TRUE(en.contains("Number") && en.contains("Motion") && en.contains("retrograde"));
    EXPECT_FALSE(en.contains(QString::fromUtf8("rétrograde")));
    InstallTranslations(QLocale(QLocale::French, QLocale::France));
}

// In either language no two entries of a menu, nor two menus of the bar,
// share the letter Alt picks them by.
TEST(Translation, MenuLettersAreUniqueInBothLanguages) {
    const auto letter = [](const QString& text) {
        const qsizetype i = text.indexOf(QLatin1Char('&'));
        return i >= 0 && i + 1 < text.size() ? text.at(i + 1).toLower() : QChar();
    };
    for (const QLocale& locale : {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::UnitedKingdom)}) {
        SCOPED_TRACE(locale.name().toStdString());
        InstallTranslations(locale);
        auto f = Window();
        QList<QMenu*> menus = f->menuBar()->findChildren<QMenu*>();
        QMenu bar;  // the bar's own menus, as one more list of entries
        for (QAction* a : f->menuBar()->actions()) bar.addAction(a->text());
        menus << &bar;
        for (QMenu* m : menus) {
            QSet<QChar> seen;
            for (QAction* a : m->actions()) {
                const QChar c = letter(a->text());
                if (c.isNull()) continue;
                EXPECT_FALSE(seen.contains(c)) << m->title().toStdString() << ": " << a->text().toStdString();
                seen.insert(c);
            }
        }
    }
    InstallTranslations(QLocale(QLocale::French, QLocale::France));
}

// French is the source: in French, and in any language but English, the
// window's texts are the French ones as written.
TEST(Translation, EveryOtherLanguageIsFrench) {
    for (QLocale locale : {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany),
                           QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_FALSE(InstallTranslations(locale));
        auto f = Window();
        EXPECT_EQ(f->BitBtn2->text(), "Copier");
        EXPECT_EQ(f->Label3->text(), "Distance terre-Mars =");
        EXPECT_EQ(f->Actions().FileMenu->title(), "&Fichier");
        f->Timer1Timer();
        EXPECT_TRUE(f->Label4->text().endsWith(" millions de km"));
    }
}

}  // namespace
