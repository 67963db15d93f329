/*
 * Checks the language packs shipped in the source data folder. Discovery must find exactly three
 * packs in file-name order, each with its display name. A program started with the Russian or
 * German pack must show its labels, page names, title-page instructions, countdown line and
 * contents caption as readable letters of that language. Each start uses a temporary configuration
 * home and a ModalAnswerer that closes any modal window, so an unexpected message box shows up in
 * its titles.
 */
#include "app/program.h"
#include "platform/components.h"
#include "platform/ini_file.h"
#include "platform/language_files.h"
#include "shell/frm_contents.h"
#include "shell/frm_main.h"
#include "support/test_support.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QStringDecoder>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// True when any character lies in U+0410..U+044F, the basic Cyrillic capitals and small letters,
// so text read in a wrong code page yields false; Ё and ё fall outside this range and do not
// count.
bool hasCyrillic(const QString &s)
{
    for (QChar c : s) {
        if (c.unicode() >= 0x0410 && c.unicode() <= 0x044F)
            return true;
    }
    return false;
}

TEST(ShippedPacks, TheSelectionListsEveryLanguageByName)
{
    // The expected list is in file-name order, so any further pack in the data folder breaks this
    // equality.
    const QStringList files = findLanguageFiles(sourceDataDir());
    EXPECT_EQ(files, (QStringList{"QL2Deu.ini", "QL2Eng.ini", "QL2Rus.ini"}));
    EXPECT_EQ(languageDisplayName(sourceDataDir() + "QL2Deu.ini"), "Deutsch");
    EXPECT_EQ(languageDisplayName(sourceDataDir() + "QL2Eng.ini"), "English");
    // Compared with a UTF-8 literal, so the name read from the pack must already be decoded from
    // its code page.
    EXPECT_EQ(languageDisplayName(sourceDataDir() + "QL2Rus.ini"), QString::fromUtf8("Русский"));
}

TEST(ShippedPacks, RussianTextsShowCyrillicLetters)
{
    // Skips rather than fails when the Russian pack is absent from the data folder.
    if (!QFile::exists(sourceDataDir() + "QL2Rus.ini"))
        GTEST_SKIP() << "no Russian pack";
    TempConfigHome config;
    // Closes any modal box; the titles check after FormShow proves that none appeared.
    ModalAnswerer boxes([](QWidget *w) { w->close(); });
    Program program(sourceDataDir(), {QStringLiteral("QL2Rus.ini")});
    ASSERT_TRUE(program.start());
    TfrmMain &m = *program.frmMain();
    EXPECT_EQ(m.charset(), 204);
    // The info folder is chosen per pack and ends in a slash.
    EXPECT_EQ(m.infoPath(), sourceDataDir() + "InfoRus/");

    // Every label is the windows-1251 reading of its bytes, in Cyrillic.
    const IniFile raw(sourceDataDir() + "QL2Rus.ini");
    for (const char *key : {"InvalidDisplaySettings", "ErrorLoadingInfo", "lbT001Time", "btnT004Cancel",
                            "lbT058Error", "lbCongratulations", "lbTopicComplete"}) {
        SCOPED_TRACE(key);
        // A fresh decoder for each key, since a QStringDecoder keeps state between calls and a
        // partial sequence could leak into the next key.
        QStringDecoder cp1251("windows-1251");
        // The raw bytes decoded as windows-1251 form the expectation, and the Cyrillic check below
        // keeps that expectation from being vacuous.
        const QString expected = cp1251.decode(raw.readString("LABELS", key, ""));
        EXPECT_EQ(m.langText("LABELS", key, ""), expected);
        EXPECT_TRUE(hasCyrillic(expected)) << expected.toStdString();
    }
    // Page names are only checked for Cyrillic, not compared byte for byte.
    for (const char *key : {"T004Name", "T050Name", "T051Name", "T059Name"})
        EXPECT_TRUE(hasCyrillic(m.langText("PAGES", key, ""))) << key;

    // The title page: its instructions and the countdown line.
    m.FormShow();
    EXPECT_TRUE(boxes.titles().isEmpty());
    EXPECT_TRUE(hasCyrillic(m.reMain->toPlainText()));
    // One tick of the title page's timer; the countdown line then names 29 seconds.
    m.tmrTimerT001Timer();
    EXPECT_TRUE(hasCyrillic(m.lbT001Time->text())) << m.lbT001Time->text().toStdString();
    EXPECT_TRUE(m.lbT001Time->text().contains(QStringLiteral("29")));

    // The contents dialog's caption, group box and entries.
    QString caption, group, firstLesson;
    // A second answerer that only acts on the contents dialog: it records the caption and group
    // title, then rejects the dialog.
    ModalAnswerer contents([&](QWidget *w) {
        if (auto *d = qobject_cast<TfrmContents *>(w)) {
            caption = d->windowTitle();
            group = d->gbCnt->title();
            d->reject();
        }
    });
    // Clicking the toolbar button opens the contents dialog modally, so the answerer runs before
    // the click returns.
    QTest::mouseClick(m.tbContents, Qt::LeftButton);
    EXPECT_TRUE(hasCyrillic(caption));
    // The group box carries the same text as the window caption.
    EXPECT_EQ(group, caption);
    m.LeavePage(m.currentPage());
}

// The German pack is in the Western code page: its umlauts and its quotes
// come through as letters, in the labels, the course pages and the contents.
TEST(ShippedPacks, GermanTextsShowUmlauts)
{
    TempConfigHome config;
    ModalAnswerer boxes([](QWidget *w) { w->close(); });
    Program program(sourceDataDir(), {QStringLiteral("QL2Deu.ini")});
    ASSERT_TRUE(program.start());
    TfrmMain &m = *program.frmMain();
    EXPECT_EQ(m.charset(), 0);
    EXPECT_EQ(m.infoPath(), sourceDataDir() + "InfoDeu/");
    // Umlauts and the low and high typographic quotes must survive decoding; the %s placeholder
    // stays as written.
    EXPECT_EQ(m.langText("LABELS", "lbCongratulations", ""), QString::fromUtf8("Herzlichen Glückwunsch!"));
    EXPECT_EQ(m.langText("LABELS", "lbTopicComplete", ""),
              QString::fromUtf8("Sie haben das Thema „%s“ abgeschlossen."));
    EXPECT_EQ(m.langText("PAGES", "T059Name", ""), QString::fromUtf8("Abschlussübung"));

    // The title page: its instructions and the countdown line.
    m.FormShow();
    EXPECT_TRUE(boxes.titles().isEmpty());
    const QString instructions = m.reMain->toPlainText();
    EXPECT_TRUE(instructions.contains(QString::fromUtf8("Schritt für Schritt"))) << instructions.toStdString();
    m.tmrTimerT001Timer();
    // The whole countdown sentence is compared after one tick, so wrong decoding or a wrong count
    // both fail.
    EXPECT_EQ(m.lbT001Time->text(),
              QString::fromUtf8("Der Kurs beginnt in 29 Sekunden. Drücken Sie die Eingabetaste, um gleich zu beginnen."));

    QString caption;
    ModalAnswerer contents([&](QWidget *w) {
        if (auto *d = qobject_cast<TfrmContents *>(w)) {
            caption = d->windowTitle();
            d->reject();
        }
    });
    QTest::mouseClick(m.tbContents, Qt::LeftButton);
    // The caption is the pack's German word for the contents.
    EXPECT_EQ(caption, "Inhalt");
    m.LeavePage(m.currentPage());
}

}  // namespace
