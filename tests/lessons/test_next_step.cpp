/*
 * Checks `nextStep()`, which turns a `LessonView` (the lesson page plus what is open on the
 * simulated desktop) into a target control, a hint key and a step that orders progress along the
 * lesson. One table checks each lesson's path and its detours. Another checks that steps grow
 * along a path. A shared table, `kLessonHints`, checks that each hint follows the page's numbered
 * RTF instructions and names the control by the same word in every language pack found under the
 * data directory. The last test covers how `hintDelayOf()` reads the hint delay from a progress
 * file.
 */
#include "lessons/next_step.h"
#include "platform/code_page.h"
#include "platform/desktop_words.h"
#include "platform/ini_file.h"
#include "platform/language_files.h"
#include "platform/rtf_reader.h"
#include "shell/pages.h"
#include "support/core_test_support.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

using T = StepTarget;

// A view of a lesson page with the word processor showing, changed by the
// case's own setter.
LessonView on(int page, const std::function<void(LessonView &)> &change = {})
{
    // Only `page` and `wordpadVisible` are set here; every other field keeps the value
    // `LessonView` gives it by default unless the case's setter changes it.
    LessonView v;
    v.page = page;
    // T051's path opens the word processor through the Start menu, so its views begin with no
    // window; every other page starts with the window showing, and T057 and T059 clear the flag
    // themselves to model closing it.
    v.wordpadVisible = page != Page::T051;
    // The default argument is an empty `std::function`, and calling an empty one throws, so it is
    // only called when a setter was given.
    if (change)
        change(v);
    return v;
}

// One expected outcome: `name` labels the trace, `view` is fed to `nextStep()`, and `target` and
// `key` are what it must return.
struct Case {
    const char *name;
    LessonView view;
    T target;
    const char *key;
};

// Each lesson's path, step by step, and the detours a learner takes.
TEST(NextStep, EveryLessonsPath)
{
    // Setters set several fields in one expression with the comma operator. Detours are listed
    // next to the path: another menu open on T052 still points at File, and an Edit menu with
    // nothing selected on T055 falls back to the selecting hint.
    const Case cases[] = {
        {"T051 closed menu", on(Page::T051), T::StartButton, "T051Start"},
        {"T051 menu open", on(Page::T051, [](LessonView &v) { v.startMenuOpen = true; }), T::StartMenuPrograms,
         "T051Programs"},
        {"T051 Programs", on(Page::T051, [](LessonView &v) { v.startMenuOpen = true, v.menu = OpenMenu::Programs; }),
         T::ProgramsAccessories, "T051Accessories"},
        {"T051 Accessories",
         on(Page::T051, [](LessonView &v) { v.startMenuOpen = true, v.menu = OpenMenu::Accessories; }),
         T::AccessoriesWordpad, "T051Wordpad"},

        {"T052 start", on(Page::T052), T::FileMenu, "File"},
        {"T052 other menu", on(Page::T052, [](LessonView &v) { v.menu = OpenMenu::Other; }), T::FileMenu, "File"},
        {"T052 File menu", on(Page::T052, [](LessonView &v) { v.menu = OpenMenu::File; }), T::FileOpen, "FileOpen"},
        {"T052 dialog, .doc listed", on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File; }),
         T::FileTypeBox, "T052FileType"},
        {"T052 type list open",
         on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File, v.typeListOpen = true; }),
         T::FileTypeAll, "T052TypeList"},
        {"T052 .txt listed", on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File, v.fileType = 1; }),
         T::Document2Item, "T052Document2"},
        {"T052 all listed", on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File, v.fileType = 2; }),
         T::Document2Item, "T052Document2"},
        {"T052 name typed under .doc",
         on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File, v.confirmAvailable = true; }),
         T::FileConfirm, "T052Confirm"},

        {"T053 unchanged", on(Page::T053), T::WordpadText, "T053Change"},
        {"T053 changed", on(Page::T053, [](LessonView &v) { v.modified = true; }), T::FileMenu, "File"},
        {"T053 File menu", on(Page::T053, [](LessonView &v) { v.modified = true, v.menu = OpenMenu::File; }),
         T::FileNew, "FileNew"},
        {"T053 question", on(Page::T053, [](LessonView &v) { v.modified = true, v.dialog = OpenDialog::SaveChanges; }),
         T::QuestionNo, "T053Question"},

        {"T054 typing", on(Page::T054, [](LessonView &v) { v.textLength = 12; }), T::WordpadText, "T054Type"},
        {"T054 done", on(Page::T054, [](LessonView &v) { v.taskDone = true; }), T::Forward, "Forward"},

        {"T055 nothing selected", on(Page::T055), T::WordpadText, "T055Select"},
        {"T055 selection", on(Page::T055, [](LessonView &v) { v.hasSelection = true; }), T::EditMenu, "T055Edit"},
        {"T055 Edit menu",
         on(Page::T055, [](LessonView &v) { v.hasSelection = true, v.menu = OpenMenu::Edit; }), T::EditCopy,
         "T055Copy"},
        {"T055 Edit menu, nothing selected", on(Page::T055, [](LessonView &v) { v.menu = OpenMenu::Edit; }),
         T::WordpadText, "T055Select"},
        {"T055 copied", on(Page::T055, [](LessonView &v) { v.hasSelection = true, v.copied = true; }), T::EditMenu,
         "T055Place"},
        {"T055 copied, Edit menu",
         on(Page::T055, [](LessonView &v) { v.copied = true, v.menu = OpenMenu::Edit; }), T::EditPaste,
         "T055Paste"},
        {"T055 done", on(Page::T055, [](LessonView &v) { v.copied = true, v.taskDone = true; }), T::Forward,
         "Forward"},

        {"T056 start", on(Page::T056), T::FileMenu, "File"},
        {"T056 File menu", on(Page::T056, [](LessonView &v) { v.menu = OpenMenu::File; }), T::FileSave, "FileSave"},
        {"T056 dialog", on(Page::T056, [](LessonView &v) { v.dialog = OpenDialog::File; }), T::FileNameBox,
         "T056Name"},
        {"T056 wrong type",
         on(Page::T056, [](LessonView &v) { v.dialog = OpenDialog::File, v.fileType = 1; }), T::FileTypeBox,
         "SaveFileType"},
        {"T056 type list",
         on(Page::T056, [](LessonView &v) { v.dialog = OpenDialog::File, v.fileType = 1, v.typeListOpen = true; }),
         T::FileTypeWordPad, "SaveTypeList"},
        {"T056 name right",
         on(Page::T056, [](LessonView &v) { v.dialog = OpenDialog::File, v.confirmAvailable = true; }),
         T::FileConfirm, "SaveConfirm"},
        {"T056 saved", on(Page::T056, [](LessonView &v) { v.taskDone = true; }), T::Forward, "Forward"},

        {"T057 window open", on(Page::T057), T::WordpadClose, "T057Close"},
        {"T057 window closed", on(Page::T057, [](LessonView &v) { v.wordpadVisible = false; }), T::StartButton,
         "T057Start"},
        {"T057 menu open",
         on(Page::T057, [](LessonView &v) { v.wordpadVisible = false, v.startMenuOpen = true; }),
         T::StartMenuDocuments, "T057Documents"},
        {"T057 Documents",
         on(Page::T057,
            [](LessonView &v) { v.wordpadVisible = false, v.startMenuOpen = true, v.menu = OpenMenu::Documents; }),
         T::DocumentsMyDocument, "T057MyDocument"},

        {"T058 start", on(Page::T058), T::FileMenu, "File"},
        {"T058 File menu", on(Page::T058, [](LessonView &v) { v.menu = OpenMenu::File; }), T::FilePrint,
         "FilePrint"},
        {"T058 print dialog", on(Page::T058, [](LessonView &v) { v.dialog = OpenDialog::Print; }), T::PrintConfirm,
         "PrintDialog"},
        {"T058 print failed", on(Page::T058, [](LessonView &v) { v.dialog = OpenDialog::PrintError; }),
         T::PrintErrorOk, "PrintError"},
        {"T058 printed", on(Page::T058, [](LessonView &v) { v.taskDone = true; }), T::Forward, "Forward"},

        {"T059 My Document", on(Page::T059), T::FileMenu, "T059New"},
        {"T059 File menu", on(Page::T059, [](LessonView &v) { v.menu = OpenMenu::File; }), T::FileNew, "FileNew"},
        {"T059 question", on(Page::T059, [](LessonView &v) { v.dialog = OpenDialog::SaveChanges; }), T::QuestionNo,
         "T059Question"},
        {"T059 new, empty", on(Page::T059, [](LessonView &v) { v.exercise = 1; }), T::WordpadText, "T059Type"},
        {"T059 comments typed", on(Page::T059, [](LessonView &v) { v.exercise = 1, v.textLength = 5; }),
         T::FileMenu, "T059Save"},
        {"T059 File menu to save",
         on(Page::T059, [](LessonView &v) { v.exercise = 1, v.textLength = 5, v.menu = OpenMenu::File; }),
         T::FileSave, "FileSave"},
        {"T059 Save dialog", on(Page::T059, [](LessonView &v) { v.exercise = 1, v.dialog = OpenDialog::File; }),
         T::FileNameBox, "T059Name"},
        {"T059 print dialog", on(Page::T059, [](LessonView &v) { v.exercise = 2, v.dialog = OpenDialog::Print; }),
         T::PrintConfirm, "PrintDialog"},
        // Printing is no part of T059's task: its failure has a hint of its own.
        {"T059 print failed", on(Page::T059, [](LessonView &v) { v.exercise = 1, v.dialog = OpenDialog::PrintError; }),
         T::PrintErrorOk, "T059PrintError"},
        {"T059 saved", on(Page::T059, [](LessonView &v) { v.exercise = 2; }), T::WordpadClose, "T059Close"},
        {"T059 completed", on(Page::T059, [](LessonView &v) { v.exercise = 2, v.wordpadVisible = false; }), T::None,
         ""},

        {"the contents dialog in front", on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::Other; }),
         T::None, ""},
        {"the title page", on(Page::T001), T::None, ""},
        {"the credits page", on(Page::T003), T::None, ""},
    };
    // Fetched once for all cases; any key `nextStep()` can give but `hintKeys()` omits fails the
    // membership check below.
    const QList<QByteArray> keys = hintKeys();
    for (const Case &c : cases) {
        // Each failure is reported under the case's name, since the loop body is shared.
        SCOPED_TRACE(c.name);
        const NextStep s = nextStep(c.view);
        EXPECT_EQ(s.target, c.target);
        // The expected key is wrapped in a `QByteArray` so the comparison is by content, not by
        // pointer.
        EXPECT_EQ(s.hintKey, QByteArray(c.key));
        // Cases whose target is `None` carry no hint, so they take no part in the membership
        // check.
        if (s.target != T::None) {
            EXPECT_TRUE(keys.contains(s.hintKey)) << "hintKeys() lacks " << s.hintKey.constData();
        }
    }
}

// Following a lesson's path, each step is further along than the one
// before; going back (a menu closed, a wrong type chosen) is not.
TEST(NextStep, FollowingThePathLeadsFurther)
{
    // Each path lists views in the order a learner reaches them; `FollowingThePathLeadsFurther`
    // compares only neighbours.
    const struct {
        const char *name;
        QList<LessonView> path;
    } paths[] = {
        {"T051",
         {on(Page::T051), on(Page::T051, [](LessonView &v) { v.startMenuOpen = true; }),
          on(Page::T051, [](LessonView &v) { v.startMenuOpen = true, v.menu = OpenMenu::Programs; }),
          on(Page::T051, [](LessonView &v) { v.startMenuOpen = true, v.menu = OpenMenu::Accessories; })}},
        {"T052",
         {on(Page::T052), on(Page::T052, [](LessonView &v) { v.menu = OpenMenu::File; }),
          on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File; }),
          on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File, v.typeListOpen = true; }),
          on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File, v.fileType = 1; }),
          on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File, v.fileType = 1, v.confirmAvailable = true; })}},
        {"T057",
         {on(Page::T057), on(Page::T057, [](LessonView &v) { v.wordpadVisible = false; }),
          on(Page::T057, [](LessonView &v) { v.wordpadVisible = false, v.startMenuOpen = true; }),
          on(Page::T057,
             [](LessonView &v) { v.wordpadVisible = false, v.startMenuOpen = true, v.menu = OpenMenu::Documents; })}},
        {"T059",
         {on(Page::T059), on(Page::T059, [](LessonView &v) { v.menu = OpenMenu::File; }),
          on(Page::T059, [](LessonView &v) { v.dialog = OpenDialog::SaveChanges; }),
          on(Page::T059, [](LessonView &v) { v.exercise = 1, v.textLength = 3, v.menu = OpenMenu::File; }),
          on(Page::T059, [](LessonView &v) { v.exercise = 1, v.dialog = OpenDialog::File; }),
          on(Page::T059, [](LessonView &v) { v.exercise = 1, v.dialog = OpenDialog::File, v.confirmAvailable = true; }),
          on(Page::T059, [](LessonView &v) { v.exercise = 2; })}},
    };
    for (const auto &p : paths) {
        SCOPED_TRACE(p.name);
        // Starting at 1 pairs every view with the one before it, so a path of n views makes n−1
        // comparisons.
        for (qsizetype i = 1; i < p.path.size(); ++i) {
            SCOPED_TRACE(i);
            // Both `<` and `>` are asserted, so the step type's two comparisons must agree on
            // every pair.
            EXPECT_GT(nextStep(p.path[i]).step, nextStep(p.path[i - 1]).step);
            EXPECT_LT(nextStep(p.path[i - 1]).step, nextStep(p.path[i]).step);
        }
    }
    // Typing on T053 and T059 does not move the spotlight on to File while
    // the learner is still typing: a letter typed hides it.
    EXPECT_EQ(nextStep(on(Page::T053)).step, nextStep(on(Page::T053, [](LessonView &v) { v.modified = true; })).step);
    // Only the step is compared; which control each of these views points at is pinned in
    // `EveryLessonsPath`.
    EXPECT_EQ(nextStep(on(Page::T059, [](LessonView &v) { v.exercise = 1; })).step,
              nextStep(on(Page::T059, [](LessonView &v) { v.exercise = 1, v.textLength = 1; })).step);
}

// The hint and the page's instructions tell the learner the same path: each
// hint on a lesson's path belongs to a numbered step of the instructions, in
// the order the steps come, and the hint and that step name the control by
// the same word, in every pack that ships.
struct Hinted {
    LessonView view;
    // Checked twice: as the key `nextStep(view)` must give, and as the HINTS entry each pack must
    // hold with text in it.
    const char *key;
    int step;          // the instructions' step; 0: anywhere on the page
    // The control's desktop word (its key in DESKTOP), or a word the pack
    // does not change (a key), kPrintButton, or nullptr.
    const char *word;
    bool detour = false;  // off the path (a wrong choice put right)
};

// The print dialog's button: the dialog is the toolkit's own, shown in the
// toolkit's translation into the pack's language.
constexpr const char kPrintButton[] = "the print dialog's button";

// Chooses by the pack's file name exactly; any pack not listed here, English included, gets
// "Print".
QString printButtonWord(const QString &pack)
{
    if (pack == QLatin1String("QL2Deu.ini"))
        return QStringLiteral("Drucken");
    if (pack == QLatin1String("QL2Rus.ini"))
        return QStringLiteral("Печать");
    return QStringLiteral("Print");
}

// Rows run in the order of the lesson, so the ordering check in
// `EachHintFollowsTheInstructionsInEveryPack` can read them top to bottom. Several rows may share
// a step, as File and File Open both belong to step 1 of T052. Rows marked as detours and rows
// with step 0 are still checked for their hint and word, but not for order.
const struct {
    const char *code;
    QList<Hinted> rows;
} kLessonHints[] = {
    {"T051",
     {{on(Page::T051), "T051Start", 1, "StartButton"},
      {on(Page::T051, [](LessonView &v) { v.startMenuOpen = true; }), "T051Programs", 2, "StartPrograms"},
      {on(Page::T051, [](LessonView &v) { v.startMenuOpen = true, v.menu = OpenMenu::Programs; }),
       "T051Accessories", 3, "Accessories"},
      {on(Page::T051, [](LessonView &v) { v.startMenuOpen = true, v.menu = OpenMenu::Accessories; }), "T051Wordpad",
       4, "Wordpad"}}},
    {"T052",
     {{on(Page::T052), "File", 1, "MenuFile"},
      {on(Page::T052, [](LessonView &v) { v.menu = OpenMenu::File; }), "FileOpen", 1, "FileOpen"},
      {on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File; }), "T052FileType", 3, "FilterAll"},
      {on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File, v.typeListOpen = true; }), "T052TypeList", 3,
       "FilterAll"},
      {on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File, v.fileType = 2; }), "T052Document2", 4,
       "Document2"},
      {on(Page::T052, [](LessonView &v) { v.dialog = OpenDialog::File, v.fileType = 2, v.confirmAvailable = true; }),
       "T052Confirm", 5, "ButtonOpen"}}},
    {"T053",
     {{on(Page::T053), "T053Change", 1, nullptr},
      {on(Page::T053, [](LessonView &v) { v.modified = true; }), "File", 3, "MenuFile"},
      {on(Page::T053, [](LessonView &v) { v.modified = true, v.menu = OpenMenu::File; }), "FileNew", 3, "FileNew"},
      {on(Page::T053, [](LessonView &v) { v.modified = true, v.dialog = OpenDialog::SaveChanges; }), "T053Question",
       4, "ButtonNo"}}},
    {"T054",
     {{on(Page::T054), "T054Type", 0, "Enter"},
      {on(Page::T054, [](LessonView &v) { v.taskDone = true; }), "Forward", 0, nullptr}}},
    {"T055",
     {{on(Page::T055), "T055Select", 1, nullptr},
      {on(Page::T055, [](LessonView &v) { v.hasSelection = true; }), "T055Edit", 2, "MenuEdit"},
      {on(Page::T055, [](LessonView &v) { v.hasSelection = true, v.menu = OpenMenu::Edit; }), "T055Copy", 2, "EditCopy"},
      {on(Page::T055, [](LessonView &v) { v.copied = true; }), "T055Place", 4, "MenuEdit"},
      {on(Page::T055, [](LessonView &v) { v.copied = true, v.menu = OpenMenu::Edit; }), "T055Paste", 4, "EditPaste"},
      {on(Page::T055, [](LessonView &v) { v.copied = true, v.taskDone = true; }), "Forward", 0, nullptr}}},
    {"T056",
     {{on(Page::T056), "File", 1, "MenuFile"},
      {on(Page::T056, [](LessonView &v) { v.menu = OpenMenu::File; }), "FileSave", 1, "FileSave"},
      {on(Page::T056, [](LessonView &v) { v.dialog = OpenDialog::File; }), "T056Name", 2, "MyDocument"},
      {on(Page::T056, [](LessonView &v) { v.dialog = OpenDialog::File, v.fileType = 1; }), "SaveFileType", 3,
       "FilterWordpad", true},
      {on(Page::T056, [](LessonView &v) { v.dialog = OpenDialog::File, v.fileType = 1, v.typeListOpen = true; }),
       "SaveTypeList", 3, "FilterWordpad", true},
      {on(Page::T056, [](LessonView &v) { v.dialog = OpenDialog::File, v.confirmAvailable = true; }), "SaveConfirm",
       4, "ButtonSave"},
      {on(Page::T056, [](LessonView &v) { v.taskDone = true; }), "Forward", 0, nullptr}}},
    {"T057",
     {{on(Page::T057), "T057Close", 1, "X"},
      {on(Page::T057, [](LessonView &v) { v.wordpadVisible = false; }), "T057Start", 2, "StartButton"},
      {on(Page::T057, [](LessonView &v) { v.wordpadVisible = false, v.startMenuOpen = true; }), "T057Documents", 3,
       "StartDocuments"},
      {on(Page::T057,
          [](LessonView &v) { v.wordpadVisible = false, v.startMenuOpen = true, v.menu = OpenMenu::Documents; }),
       "T057MyDocument", 4, "MyDocument"}}},
    {"T058",
     {{on(Page::T058), "File", 2, "MenuFile"},
      {on(Page::T058, [](LessonView &v) { v.menu = OpenMenu::File; }), "FilePrint", 2, "FilePrint"},
      {on(Page::T058, [](LessonView &v) { v.dialog = OpenDialog::Print; }), "PrintDialog", 3, kPrintButton},
      {on(Page::T058, [](LessonView &v) { v.dialog = OpenDialog::PrintError; }), "PrintError", 0, "OK", true},
      {on(Page::T058, [](LessonView &v) { v.taskDone = true; }), "Forward", 0, nullptr}}},
    {"T059",
     {{on(Page::T059), "T059New", 1, "MenuFile"},
      {on(Page::T059, [](LessonView &v) { v.menu = OpenMenu::File; }), "FileNew", 1, "FileNew"},
      {on(Page::T059, [](LessonView &v) { v.dialog = OpenDialog::SaveChanges; }), "T059Question", 1, "ButtonNo"},
      {on(Page::T059, [](LessonView &v) { v.exercise = 1; }), "T059Type", 2, nullptr},
      {on(Page::T059, [](LessonView &v) { v.exercise = 1, v.textLength = 5; }), "T059Save", 3, "MenuFile"},
      {on(Page::T059, [](LessonView &v) { v.exercise = 1, v.textLength = 5, v.menu = OpenMenu::File; }), "FileSave",
       3, "FileSave"},
      {on(Page::T059, [](LessonView &v) { v.exercise = 1, v.dialog = OpenDialog::File; }), "T059Name", 3,
       "Comments"},
      {on(Page::T059, [](LessonView &v) { v.exercise = 1, v.dialog = OpenDialog::File, v.confirmAvailable = true; }),
       "SaveConfirm", 3, "ButtonSave"},
      {on(Page::T059, [](LessonView &v) { v.exercise = 2, v.dialog = OpenDialog::Print; }), "PrintDialog", 4,
       kPrintButton, true},
      {on(Page::T059, [](LessonView &v) { v.exercise = 2, v.dialog = OpenDialog::PrintError; }), "T059PrintError", 0,
       nullptr, true},
      {on(Page::T059, [](LessonView &v) { v.exercise = 2; }), "T059Close", 5, "X"}}},
};

// The paragraphs of a page's instructions; numbered steps ("3.<tab>...") by
// their number.
struct Instructions {
    // Every paragraph, each followed by a newline; searched when a row's step is 0.
    QString all;
    // Keyed by the paragraph's leading number; if two paragraphs start with the same number, the
    // later one wins.
    QMap<int, QString> steps;
};

// Reads one page's RTF through `loadRtf()` into a `QTextDocument`. A load failure is reported with
// its error but does not stop the test. Whatever parsed is still split, so the missing-step assert
// in the caller is what halts the run.
Instructions instructionsOf(const QString &rtfPath)
{
    Instructions in;
    QTextDocument doc;
    QString error;
    EXPECT_TRUE(loadRtf(readFile(rtfPath), doc, &error)) << rtfPath.toStdString() << ": " << error.toStdString();
    // Needs digits, a dot and whitespace at the very start: "3.\tClick" gives step 3, while "3.5
    // cm" or "Step 3." gives none. `static` compiles the pattern once for all calls.
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.\\s"));
    // A `QTextDocument` block is one paragraph, so each numbered step must be a paragraph of its
    // own.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        in.all += text + QLatin1Char('\n');
        const QRegularExpressionMatch m = numbered.match(text);
        if (m.hasMatch())
            in.steps[m.captured(1).toInt()] = text;
    }
    return in;
}

// A control's word as instructions name it: the pack's desktop word without
// its access mark, its "..." or its file pattern ("All Documents (*.*)" is
// "All Documents"); a word that is no desktop word, as it stands.
QString spokenWord(const DesktopWords &words, const char *word)
{
    // The English table decides whether `word` is a desktop key at all; words such as "Enter",
    // "X", "OK" or "Comments" are not, and are compared as written.
    const auto &english = DesktopWords::english();
    const bool desktop = std::any_of(english.cbegin(), english.cend(),
                                     [&](const DesktopWords::Entry &e) { return qstrcmp(e.key, word) == 0; });
    if (!desktop)
        return QString::fromUtf8(word);
    // `plain()` is taken from the pack's own words, so the comparison is in the pack's language.
    QString spoken = words.plain(word);
    // Strips at most one trailing piece, either "..." or a space and a parenthesised pattern
    // starting "(*.": "Text Documents (*.txt)" becomes "Text Documents".
    static const QRegularExpression tail(QStringLiteral("(\\.\\.\\.| \\(\\*\\.[^)]*\\))$"));
    return spoken.remove(tail);
}

// Matches the word only as a whole: it must be bounded by a non-word character or an end of the
// text, so "Print" is found in "Click Print." but not in "Printer".
bool namesWord(const QString &text, const QString &word)
{
    // The word is escaped, so dots or parentheses in it match literally; Unicode properties make
    // `\W` treat Cyrillic letters as word characters too.
    const QRegularExpression re(QStringLiteral("(^|\\W)") + QRegularExpression::escape(word)
                                    + QStringLiteral("(\\W|$)"),
                                QRegularExpression::UseUnicodePropertiesOption);
    return re.match(text).hasMatch();
}

TEST(NextStep, EachHintFollowsTheInstructionsInEveryPack)
{
    // The path in code: each view gives its hint, in the order of the steps.
    for (const auto &lesson : kLessonHints) {
        SCOPED_TRACE(lesson.code);
        // Starts at 0, so the first step that counts may be any positive number.
        int lastStep = 0;
        for (const Hinted &row : lesson.rows) {
            SCOPED_TRACE(row.key);
            // Checked for every row, detours and step-0 rows included, before those rows are
            // skipped for ordering.
            EXPECT_EQ(nextStep(row.view).hintKey, QByteArray(row.key));
            // Detours and page-wide hints may stand anywhere, so they neither check nor move
            // `lastStep`.
            if (row.detour || row.step == 0)
                continue;
            // `GE` rather than `GT`, as several hints may belong to one step.
            EXPECT_GE(row.step, lastStep) << "a hint comes before the step it follows";
            lastStep = row.step;
        }
    }

    // The words in the packs.
    if (qEnvironmentVariableIsEmpty("QUILLAN_DATA_DIR"))
        GTEST_SKIP() << "QUILLAN_DATA_DIR is not set (CTest sets it)";
    // Reached only when `QUILLAN_DATA_DIR` is set; the packs and their RTF folders are read from
    // `sourceDataDir()`.
    const QString dir = sourceDataDir();
    const QStringList packs = findLanguageFiles(dir);
    // At least two packs are needed, so the words are compared in more than one language.
    ASSERT_GE(packs.size(), 2);
    for (const QString &pack : packs) {
        SCOPED_TRACE(pack.toStdString());
        const IniFile ini(dir + pack);
        // The charset comes from the pack's LANGUAGE section, 1 when absent. The resulting code
        // page decodes both the hints and the desktop words, so both are compared as Unicode.
        const CodePage cp = CodePage::forCharset(ini.readInteger("LANGUAGE", "Charset", 1));
        const DesktopWords words(ini, cp);
        // Each pack has its own folder of instruction pages; a lesson's page is that folder plus
        // its code and ".rtf".
        const QString infoPath = derivedInfoPath(pack, dir);
        for (const auto &lesson : kLessonHints) {
            SCOPED_TRACE(lesson.code);
            const Instructions in = instructionsOf(infoPath + QLatin1String(lesson.code) + QStringLiteral(".rtf"));
            for (const Hinted &row : lesson.rows) {
                SCOPED_TRACE(row.key);
                // A missing key reads as "", so it fails the emptiness check below like an empty
                // hint does.
                const QString hint = cp.decode(ini.readString("HINTS", row.key, ""));
                EXPECT_FALSE(hint.isEmpty());
                if (row.step != 0) {
                    // An `ASSERT` stops the whole test at the first missing step, since the lookup
                    // below would otherwise search an empty string.
                    ASSERT_TRUE(in.steps.contains(row.step)) << "no step " << row.step;
                }
                // Rows with no word, such as typing or Forward, check only the hint's presence and
                // the step's existence.
                if (!row.word)
                    continue;
                // Compared by pointer: only the `kPrintButton` constant itself selects the
                // toolkit's word; an equal string elsewhere would be looked up as a desktop word.
                const QString word = row.word == kPrintButton ? printButtonWord(pack) : spokenWord(words, row.word);
                // Step 0 means the word may appear anywhere in the page's instructions.
                const QString said = row.step == 0 ? in.all : in.steps.value(row.step);
                EXPECT_TRUE(namesWord(said, word)) << "the instructions do not name " << word.toStdString();
                // The same word must appear in the hint too, so the hint and the instructions
                // agree in every pack.
                EXPECT_TRUE(namesWord(hint, word))
                    << "the hint \"" << hint.toStdString() << "\" does not name " << word.toStdString();
            }
        }
    }
}

TEST(HintDelay, FromTheProgressFileOrTheDefault)
{
    // Section and key names are matched without regard to case, and spaces around `=` are allowed.
    // Values from 0 to 86400 are taken as they stand, with 0 named "off". Values above that range,
    // below 0, not a number or empty all fall back to `DefaultHintDelay`.
    const struct {
        const char *name;
        QByteArray file;
        int seconds;
    } cases[] = {
        {"no file", {}, DefaultHintDelay},
        {"no section", "[USERINFO]\r\nMaxIndex=3\r\n", DefaultHintDelay},
        {"set", "[USERINFO]\r\nMaxIndex=3\r\n[OPTIONS]\r\nHintDelay=15\r\n", 15},
        {"off", "[options]\r\nhintdelay = 0\r\n", 0},
        {"a day", "[OPTIONS]\r\nHintDelay=86400\r\n", 86400},
        {"over a day", "[OPTIONS]\r\nHintDelay=86401\r\n", DefaultHintDelay},
        {"negative", "[OPTIONS]\r\nHintDelay=-5\r\n", DefaultHintDelay},
        {"no number", "[OPTIONS]\r\nHintDelay=soon\r\n", DefaultHintDelay},
        {"empty", "[OPTIONS]\r\nHintDelay=\r\n", DefaultHintDelay},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh directory, so no case reads another's file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("QL2Dusr.qlu"));
        // Only the first case's data is null and leaves no file, so `hintDelayOf()` reads a
        // missing file. The empty-value case still writes a file.
        if (!c.file.isNull())
            writeFile(path, c.file);
        EXPECT_EQ(hintDelayOf(IniFile(path)), c.seconds);
    }
}

}  // namespace
