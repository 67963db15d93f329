/*
 * Exercises how Program::start picks a language pack. An argument naming an existing file inside
 * the program directory is used without asking. A missing, non-language or oversized file, or no
 * argument at all, opens the language dialog, whose list is sorted by display name with English
 * preselected where it ships. Cancelling makes start() return false and leaves no main window and
 * no progress file. The fixture gives each test its own program folder and configuration home, and
 * ModalAnswerer callbacks act for the learner in each modal dialog, their counts and titles
 * showing how many dialogs appeared. The last test checks that the pack's Locale key sets the
 * application locale and the toolkit's translations.
 */
#include "app/frm_sel_lang.h"
#include "app/program.h"
#include "lessons/frm_msg_dlg.h"
#include "lessons/frm_opn_dlg.h"
#include "lessons/frm_wordpad.h"
#include "platform/classic_window.h"
#include "platform/error_report.h"
#include "platform/ini_file.h"
#include "shell/frm_contents.h"
#include "shell/frm_main.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLocale>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A program directory with language files, and a configuration folder of its own.
class StartupTest : public ::testing::Test {
protected:
    // Ends in a slash so that file names can be appended directly, as the expected paths in these
    // tests do.
    QString dir() const { return m_dir.path() + QLatin1Char('/'); }
    // The file name is relative to the program folder and may include a subfolder.
    void language(const char *file, const QByteArray &content) { writeFile(dir() + file, content); }

    // Declared before config, so it is destroyed after it.
    QTemporaryDir m_dir;
    TempConfigHome config;
};

// Looks the list up by its object name; the result is null when the dialog has no such child.
QListWidget *languageList(QWidget *dialog)
{
    return dialog->findChild<QListWidget *>(QStringLiteral("lbLangs"));
}

// Sends the key to the language list rather than to the dialog, as a learner typing in the list
// would.
void pressKey(QWidget *dialog, Qt::Key key)
{
    QTest::keyClick(languageList(dialog), key);
}

TEST_F(StartupTest, ArgumentNamingAFileStartsWithoutAsking)
{
    language("QL2Eng.ini", "[LANGUAGE]\nName=English\n");
    language("QL2Rus.ini", "[LANGUAGE]\nName=Russian\n");
    // Any modal window here is unexpected; it is closed and counted so that the test can demand a
    // count of zero.
    ModalAnswerer unexpected([](QWidget *w) { w->close(); });

    Program program(dir(), {QStringLiteral("QL2Eng.ini")});
    ASSERT_TRUE(program.start());
    EXPECT_EQ(unexpected.count(), 0);
    EXPECT_EQ(program.langFileName(), dir() + "QL2Eng.ini");
    // A null selection form shows the dialog was never even created.
    EXPECT_EQ(program.frmSelLang(), nullptr);  // the learner was not asked
    ASSERT_NE(program.frmMain(), nullptr);
    EXPECT_EQ(program.frmMain()->langFile().path(), dir() + "QL2Eng.ini");
    // Every window exists, hidden, owned by the main window.
    EXPECT_FALSE(program.frmMain()->isVisible());
    const TfrmMain &m = *program.frmMain();
    // All four child windows exist after start, parented to the main window and hidden.
    for (const QWidget *w : std::initializer_list<const QWidget *>{
             m.frmContents, m.frmWordpad, m.frmOpnDlg, m.frmMsgDlg}) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parent(), &m);
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(StartupTest, ArgumentNamingAMissingFileAsksOnce)
{
    language("QL2A.ini", "[LANGUAGE]\nName=Alpha\n");
    language("QL2B.ini", "[LANGUAGE]\nName=Beta\n");
    // Picks the second row by clicking the centre of its rectangle in the viewport, then presses
    // Button1 to accept.
    ModalAnswerer answer([](QWidget *w) {
        QListWidget *list = languageList(w);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });

    Program program(dir(), {QStringLiteral("QL2Missing.ini")});
    ASSERT_TRUE(program.start());
    // Exactly one dialog, with this title, appears for a missing file.
    EXPECT_EQ(answer.titles(), QStringList{"Select language"});
    EXPECT_EQ(program.frmMain()->langFile().path(), dir() + "QL2B.ini");
}

TEST_F(StartupTest, NoArgumentListsTheLanguagesSortedAndEnterTakesTheFirst)
{
    language("QL2b.ini", "[LANGUAGE]\nName=Bravo\n");
    language("QL2A.ini", "[LANGUAGE]\nName=Alpha\n");
    // A file without a Name key is listed as an empty row; it sorts after Alpha and Bravo,
    // although an empty string would come first alphabetically.
    language("QL2c.ini", "[OTHER]\nKey=1\n");  // no name: an empty row, still a choice
    QStringList rows;
    int selected = -1;
    QPoint offCentre;
    ModalAnswerer answer([&](QWidget *w) {
        // The whole window, frame and all, stands in the middle of the screen.
        offCentre = w->frameGeometry().center() - w->screen()->geometry().center();
        QListWidget *list = languageList(w);
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        // Recorded before Return, so it shows the preselected row: 0, which is Alpha.
        selected = list->currentRow();
        pressKey(w, Qt::Key_Return);
    });

    Program program(dir(), {});
    ASSERT_TRUE(program.start());
    EXPECT_EQ(rows, (QStringList{"Alpha", "Bravo", ""}));
    EXPECT_EQ(selected, 0);
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_EQ(program.frmMain()->langFile().path(), dir() + "QL2A.ini");
}

// English, the dialog's own language, is the first choice where it ships,
// though Deutsch sorts before it.
TEST_F(StartupTest, NoArgumentEnterTakesEnglishWhereItShips)
{
    language("QL2Deu.ini", "[LANGUAGE]\nName=Deutsch\n");
    language("QL2Eng.ini", "[LANGUAGE]\nName=English\n");
    language("QL2Rus.ini", "[LANGUAGE]\nName=Russian\n");
    QStringList rows;
    ModalAnswerer answer([&](QWidget *w) {
        QListWidget *list = languageList(w);
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        pressKey(w, Qt::Key_Return);
    });

    Program program(dir(), {});
    ASSERT_TRUE(program.start());
    // Deutsch is the first row, yet Return takes row 1, English, because it is preselected.
    EXPECT_EQ(rows, (QStringList{"Deutsch", "English", "Russian"}));
    EXPECT_EQ(program.frmMain()->langFile().path(), dir() + "QL2Eng.ini");
}

TEST_F(StartupTest, CancelEndsTheProgramWithoutWindowsOrProgress)
{
    language("QL2Eng.ini", "[LANGUAGE]\nName=English\n");
    // Four ways to cancel the dialog, each paired with either no argument or a missing file.
    const struct {
        const char *name;
        QStringList args;
        std::function<void(QWidget *)> cancel;
    } cases[] = {
        {"Cancel button, no argument", {},
         [](QWidget *w) { QTest::mouseClick(w->findChild<QPushButton *>("Button2"), Qt::LeftButton); }},
        {"Esc, missing file", {"QL2Gone.ini"}, [](QWidget *w) { pressKey(w, Qt::Key_Escape); }},
        {"close request, no argument", {}, [](QWidget *w) { w->close(); }},
        {"close box, missing file", {"QL2Gone.ini"},
         [](QWidget *w) { clickCloseBox(qobject_cast<TClassicDialog *>(w)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new answerer for each case, so count() only sees this case's dialogs.
        ModalAnswerer answer(c.cancel);
        Program program(dir(), c.args);
        EXPECT_FALSE(program.start());
        // A count of one means the dialog was not reopened after the cancel.
        EXPECT_EQ(answer.count(), 1);  // no second dialog
        EXPECT_EQ(program.frmMain(), nullptr);
        EXPECT_TRUE(program.langFileName().isEmpty());
    }
    // None of the cancelled starts wrote a progress file.
    EXPECT_FALSE(QFile::exists(config.progressFile()));
    // At most one top-level widget survives the cancelled programs.
    EXPECT_TRUE(QApplication::topLevelWidgets().size() <= 1);
}

TEST_F(StartupTest, OkWithNoLanguageFileKeepsTheDialogOpen)
{
    bool stillOpenAfterOk = false;
    ModalAnswerer answer([&](QWidget *w) {
        // With no pack in the folder, OK must leave the dialog open; Escape then ends it, so
        // start() returns.
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
        stillOpenAfterOk = w->isVisible();
        pressKey(w, Qt::Key_Escape);
    });
    Program program(dir(), {});
    EXPECT_FALSE(program.start());
    EXPECT_TRUE(stillOpenAfterOk);
}

TEST_F(StartupTest, ArgumentIsAlwaysInsideTheProgramDirectory)
{
    language("sub/QL2Eng.ini", "[LANGUAGE]\nName=English\n");
    ModalAnswerer unexpected([](QWidget *w) { w->close(); });
    // A backslash in the argument is read as a folder separator, and the path is resolved against
    // the program folder.
    Program program(dir(), {QStringLiteral("sub\\QL2Eng.ini")});
    ASSERT_TRUE(program.start());
    EXPECT_EQ(program.frmMain()->langFile().path(), dir() + "sub/QL2Eng.ini");
    EXPECT_EQ(unexpected.count(), 0);
}

// A file that is there but is no language file is named to the learner, who
// chooses again; cancelling then ends the program.
TEST_F(StartupTest, AFileThatIsNoLanguageFileIsNamedAndTheChoiceAskedAgain)
{
    language("QL2Eng.ini", "[LANGUAGE]\nName=English\n");
    // The explicit length is needed because the bytes include a NUL, which would otherwise end the
    // array early.
    language("QL2Junk.ini", QByteArray("\x8f\x01\xff[LANG\x00UAGE\n\xfe=\x02", 16));
    QStringList errors;
    // Captures error messages into a local list; the reporter is cleared after the loop so no
    // later test writes into that list.
    setErrorReporter([&](const QString &message) { errors << message; });
    const QString junk = dir() + "QL2Junk.ini";
    const struct {
        const char *name;
        std::function<void(QWidget *)> answer;
        bool started;
    } cases[] = {
        {"another choice", [](QWidget *w) { pressKey(w, Qt::Key_Return); }, true},
        {"cancelled", [](QWidget *w) { pressKey(w, Qt::Key_Escape); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        ModalAnswerer answer(c.answer);
        Program program(dir(), {QStringLiteral("QL2Junk.ini")});
        // Both cases first report the error once, then show the language dialog.
        EXPECT_EQ(program.start(), c.started);
        EXPECT_EQ(errors, QStringList{junk + " is not a language file of Quillan 2: it has no "
                                             "[LANGUAGE] section."});
        EXPECT_EQ(answer.titles(), QStringList{"Select language"});
        if (c.started)
            EXPECT_EQ(program.frmMain()->langFile().path(), dir() + "QL2Eng.ini");
        else
            EXPECT_EQ(program.frmMain(), nullptr);
    }
    setErrorReporter({});
}

// A pack over the read limit is no blank row of the list: it shows by its
// file name and why, and choosing it names the reason and asks again.
TEST_F(StartupTest, APackOverTheReadLimitIsListedWithItsReasonAndRefused)
{
    // 1 << 20 = 1,048,576 spaces plus the header push the file past 1 MiB.
    language("QL2Big.ini", "[LANGUAGE]\nName=Big\n;" + QByteArray(1 << 20, ' '));
    language("QL2Eng.ini", "[LANGUAGE]\nName=English\n");
    QStringList errors;
    setErrorReporter([&](const QString &message) { errors << message; });
    QStringList rows;
    ModalAnswerer answer([&](QWidget *w) {
        const QListWidget *list = languageList(w);
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        // Although the big pack sorts first, Return takes English, which is preselected.
        pressKey(w, Qt::Key_Return);  // English, chosen at first
    });
    Program program(dir(), {QStringLiteral("QL2Big.ini")});
    ASSERT_TRUE(program.start());
    // Cleared right after start, before any assertion, because the reporter refers to the local
    // list.
    setErrorReporter({});
    EXPECT_EQ(errors, QStringList{"Unable to read " + dir() + "QL2Big.ini: larger than 1 MiB"});
    // The oversized pack shows as its file name with the reason, instead of a blank row.
    EXPECT_EQ(rows, (QStringList{"QL2Big.ini (larger than 1 MiB)", "English"}));
    EXPECT_EQ(program.frmMain()->langFile().path(), dir() + "QL2Eng.ini");
}

// The toolkit's own words (the print dialog, the standard buttons) follow the
// pack's language, and its locale is the application's; the key names of
// menus stay the pack's desktop words over the toolkit's translations.
TEST_F(StartupTest, TheToolkitSpeaksThePacksLanguage)
{
    const struct {
        const char *name;
        const char *locale;  // LANGUAGE/Locale, or none
        QString print;       // the print dialog's title
        QString cancel;      // a standard Cancel button
        QString localeName;  // the default locale; empty: the system's
    } cases[] = {
        {"German", "de_DE", QStringLiteral("Drucken"), QStringLiteral("Abbrechen"), QStringLiteral("de_DE")},
        {"Russian", "ru_RU", QString::fromUtf8("Печать"), QString::fromUtf8("Отмена"), QStringLiteral("ru_RU")},
        {"English", "en_US", QStringLiteral("Print"), QStringLiteral("Cancel"), QStringLiteral("en_US")},
        // Qt ships no translations of its own for Esperanto.
        {"Esperanto", "eo", QStringLiteral("Print"), QStringLiteral("Cancel"), QStringLiteral("eo_001")},
        {"no locale named", nullptr, QStringLiteral("Print"), QStringLiteral("Cancel"), QString()},
        {"a locale unknown", "xx_YY", QStringLiteral("Print"), QStringLiteral("Cancel"), QString()},
    };
    // Read before any case changes the default locale, so the cases without a usable locale
    // compare against the system's own.
    const QString systemLocale = QLocale::system().name();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray pack = "[LANGUAGE]\nName=Test\n";
        if (c.locale)
            pack += QByteArray("Locale=") + c.locale + "\n";
        // The same file is rewritten for each case before a fresh Program reads it.
        language("QL2Test.ini", pack);
        Program program(dir(), {QStringLiteral("QL2Test.ini")});
        ASSERT_TRUE(program.start());
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), c.print);
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), c.cancel);
        // An empty expected name means the default locale stays the system's, as it does for a
        // missing or an unknown Locale.
        EXPECT_EQ(QLocale().name(), c.localeName.isEmpty() ? systemLocale : c.localeName);
        // The shortcut text stays Ctrl+N under every pack, even where the toolkit has translations
        // of its own.
        EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+N"));
    }
}

}  // namespace
