#include "platform/bounded_read.h"
#include "platform/language_files.h"
#include "support/test_support.h"

#include <algorithm>
#include <iterator>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The outcome of one run. exitCode stays -1 and lines stays empty when the tool did not end
// normally; output keeps the whole of standard output for failure messages.
struct ToolRun {
    int exitCode = -1;
    QStringList lines;
    QString output;
};

// Starts the built tool with args and waits up to 60 seconds. On a timeout or crash it records a
// test failure and returns the default run, so the callers' checks on the exit code fail as well.
// Only standard output is collected.
ToolRun runTool(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(CHECK_LANGUAGE_EXE), args);
    ToolRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "check_language did not finish normally";
        return run;
    }
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    // SkipEmptyParts drops the empty piece after the final newline, so a clean run gives an empty
    // list and not one empty line.
    run.lines = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

// Replaces the first line that starts with prefix by line: everything from just after the
// preceding '\n' up to the next '\n'. Searching for "\n" + prefix means the key must begin a line,
// so "xStartButton=" is not matched for "StartButton=". A prefix that is not found is recorded as
// a failure, with the prefix shown.
QByteArray replaceLine(QByteArray content, const QByteArray &prefix, const QByteArray &line)
{
    const qsizetype at = content.indexOf("\n" + prefix);
    EXPECT_GE(at, 0) << prefix.constData();
    const qsizetype end = content.indexOf('\n', at + 1);
    content.replace(at + 1, end - at - 1, line);
    return content;
}

// The English info folder copied to folder.
void copyEnglishInfo(const QString &folder)
{
    // Only the folder's files are copied, by name, into folder.
    const QString english = sourceDataDir() + QStringLiteral("InfoEng/");
    for (const QString &name : QDir(english).entryList(QDir::Files))
        writeFile(folder + name, readFile(english + name));
}

}  // namespace

TEST(CheckLanguage, ShippedEnglishPackIsClean)
{
    const ToolRun run = runTool({sourceDataDir() + QStringLiteral("QL2Eng.ini")});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.lines.isEmpty()) << run.output.toStdString();
}

// The two contains checks make sure the search found packs at all, so the loop cannot pass over an
// empty list.
TEST(CheckLanguage, EveryShippedPackIsClean)
{
    const QStringList packs = findLanguageFiles(sourceDataDir());
    EXPECT_TRUE(packs.contains(QStringLiteral("QL2Rus.ini")));
    EXPECT_TRUE(packs.contains(QStringLiteral("QL2Deu.ini")));
    for (const QString &name : packs) {
        SCOPED_TRACE(name.toStdString());
        const ToolRun run = runTool({sourceDataDir() + name});
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
        EXPECT_TRUE(run.lines.isEmpty()) << run.output.toStdString();
    }
}

TEST(CheckLanguage, HelpExplainsUsage)
{
    const ToolRun run = runTool({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains(QStringLiteral("Usage: check_language")));
}

TEST(CheckLanguage, BadUsageExitsWithTwo)
{
    // No arguments, an unknown option, "--reference" on its own, and two packs at once.
    const QStringList cases[] = {
        {},
        {QStringLiteral("--bogus"), QStringLiteral("x.ini")},
        {QStringLiteral("--reference")},
        {QStringLiteral("a.ini"), QStringLiteral("b.ini")},
    };
    for (const QStringList &args : cases)
        EXPECT_EQ(runTool(args).exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
}

// The reference pack is not compared with itself, but a hint it lacks is
// listed all the same.
TEST(CheckLanguage, AHintMissingFromTheReferenceIsListed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    QByteArray english = readFile(sourceDataDir() + QStringLiteral("QL2Eng.ini"));
    // Turning the line into an INI comment removes the key while every other line stays as
    // shipped.
    english = replaceLine(english, "T051Start=", "; no hint for Start");
    writeFile(root + QStringLiteral("QL2Eng.ini"), english);
    copyEnglishInfo(root + QStringLiteral("InfoEng/"));
    const ToolRun run = runTool({root + QStringLiteral("QL2Eng.ini")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.lines, QStringList{root + QStringLiteral("QL2Eng.ini:HINTS/T051Start: missing (a hint Quillan 2 shows)")})
        << run.output.toStdString();
}

// A word that would be cut in a control of fixed size is reported with the
// room it has; a long menu word is not, as menus grow with their words.
TEST(CheckLanguage, ADesktopWordTooLongForItsControlIsListed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    QByteArray pack = readFile(sourceDataDir() + QStringLiteral("QL2Eng.ini"));
    // Four words are lengthened, but only two are reported: FileName is the control whose word
    // stays unreported, and MenuFile is the menu word.
    pack = replaceLine(pack, "StartButton=", "StartButton=Start here please");
    pack = replaceLine(pack, "ButtonCancel=", "ButtonCancel=Cancel and go back");
    pack = replaceLine(pack, "FileName=", "FileName=File &name:");
    pack = replaceLine(pack, "MenuFile=", "MenuFile=A very long name for the File menu");
    writeFile(root + QStringLiteral("QL2Eng.ini"), pack);
    copyEnglishInfo(root + QStringLiteral("InfoEng/"));
    const ToolRun run = runTool({root + QStringLiteral("QL2Eng.ini")});
    EXPECT_EQ(run.exitCode, 1);
    // Exactly two lines, ButtonCancel before StartButton, in the tool's sorted order.
    ASSERT_EQ(run.lines.size(), 2) << run.output.toStdString();
    EXPECT_TRUE(run.lines[0].contains(QStringLiteral("QL2Eng.ini:DESKTOP/ButtonCancel: too long for a button (")))
        << run.lines[0].toStdString();
    EXPECT_TRUE(run.lines[1].contains(QStringLiteral("QL2Eng.ini:DESKTOP/StartButton: too long for the Start button (")))
        << run.lines[1].toStdString();
}

TEST(CheckLanguage, ReportsEveryPlantedProblemOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    const QString src = sourceDataDir();

    QByteArray english = readFile(src + QStringLiteral("QL2Eng.ini"));
    // The unchanged English pack lies next to the bad one as its reference, so keys the bad pack
    // lacks can be found.
    writeFile(root + QStringLiteral("QL2Eng.ini"), english);
    QByteArray bad = english;
    bad = replaceLine(bad, "btnT004Cancel=", "; btnT004Cancel removed");
    bad = replaceLine(bad, "lbT001Time=", "lbT001Time=%s left");
    // With charset 204 the value is checked as windows-1251, in which byte 0x98 is not valid.
    bad = replaceLine(bad, "Charset=", "Charset=204");
    bad = replaceLine(bad, "btnT004OK=", "btnT004OK=O\x98K");
    bad = replaceLine(bad, "T057Close=", "; T057Close removed");
    // A value of spaces alone is reported as empty.
    bad = replaceLine(bad, "tbBack=", "tbBack=  ");
    bad = replaceLine(bad, "Locale=", "Locale=Deutsch");
    writeFile(root + QStringLiteral("QL2Bad.ini"), bad);

    const QString info = root + QStringLiteral("InfoBad/");
    copyEnglishInfo(info);
    // Three problems in the info folder: a page removed, a page of plain text and not RTF, and a
    // credits file whose second line is 300 characters long.
    ASSERT_TRUE(QFile::remove(info + QStringLiteral("T053.rtf")));
    writeFile(info + QStringLiteral("T054.rtf"), "Just plain text.\n");
    writeFile(info + QStringLiteral("T003Cred.txt"),
              "Quillan 2\n" + QByteArray(300, 'x') + "\nThanks\n");

    const ToolRun run = runTool({root + QStringLiteral("QL2Bad.ini")});
    EXPECT_EQ(run.exitCode, 1);

    struct Expected {
        QString prefix;
        const char *what;
    };
    const QString ini = root + QStringLiteral("QL2Bad.ini:");
    const Expected expected[] = {
        {ini + QStringLiteral("LABELS/btnT004Cancel: missing"), "missing key"},
        {ini + QStringLiteral("HINTS/T057Close: missing"), "missing hint"},
        {ini + QStringLiteral("LABELS/lbT001Time: "), "format not fitting one integer"},
        {ini + QStringLiteral("LABELS/btnT004OK: bytes not valid in windows-1251"), "byte 0x98 in charset 204"},
        {ini + QStringLiteral("ACCESSIBILITY/tbBack: empty"), "a screen reader's name left empty"},
        {ini + QStringLiteral("LANGUAGE/Locale: \"Deutsch\" is not a locale"), "a language's name for a locale"},
        {info + QStringLiteral("T053.rtf: missing"), "missing info file"},
        {info + QStringLiteral("T054.rtf: not RTF"), "info file that is not RTF"},
        {info + QStringLiteral("T003Cred.txt:line 2: 300 characters"), "long credits line"},
    };
    // Each planted problem must match exactly one line, so a problem reported twice also fails.
    for (const Expected &e : expected) {
        const qsizetype matches = std::count_if(run.lines.cbegin(), run.lines.cend(), [&](const QString &l) {
            return l.startsWith(e.prefix);
        });
        EXPECT_EQ(matches, 1) << e.what << "\n" << run.output.toStdString();
    }
    // With nine expected matches, an equal count means nothing else was reported.
    EXPECT_EQ(run.lines.size(), qsizetype(std::size(expected))) << run.output.toStdString();
    QStringList sorted = run.lines;
    sorted.sort();
    // The tool's output is already in sorted order.
    EXPECT_EQ(run.lines, sorted);
}

TEST(CheckLanguage, FileLevelProblems)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    const QByteArray english = readFile(sourceDataDir() + QStringLiteral("QL2Eng.ini"));
    writeFile(root + QStringLiteral("QL2Eng.ini"), english);

    struct Case {
        const char *what;
        QByteArray paths;  // the PATHS section's content
        QByteArray charset;
        QString expected;
    };
    // InfoXx1/ is never created here, so the derived info directory is absent in the first and
    // third cases. The second names a folder that does not exist, and the third gives a charset
    // that is not a number.
    const Case cases[] = {
        {"derived info directory absent", "", "0", root + QStringLiteral("QL2Xx1.ini: info directory")},
        {"named info directory absent", "InfoPath=Nowhere\\", "0",
         root + QStringLiteral("QL2Xx1.ini:PATHS/InfoPath: info directory")},
        {"charset not a number", "", "abc", root + QStringLiteral("QL2Xx1.ini:LANGUAGE/Charset: ")},
    };
    for (const Case &c : cases) {
        QByteArray content = replaceLine(english, "Charset=", "Charset=" + c.charset);
        // With empty paths this inserts only an empty line after the section header.
        content.replace("[PATHS]", "[PATHS]\r\n" + c.paths);
        writeFile(root + QStringLiteral("QL2Xx1.ini"), content);
        const ToolRun run = runTool({root + QStringLiteral("QL2Xx1.ini")});
        EXPECT_EQ(run.exitCode, 1) << c.what;
        // any_of, not an exact list: other lines may appear as well, such as the missing info
        // directory in the charset case.
        EXPECT_TRUE(std::any_of(run.lines.cbegin(), run.lines.cend(),
                                [&](const QString &l) { return l.startsWith(c.expected); }))
            << c.what << "\n" << run.output.toStdString();
    }
}

// The checker reads a language file as the program does: a key the program
// cannot find is missing even when the file holds it somewhere, and bytes the
// program never reads are not checked.
TEST(CheckLanguage, SeesTheFileAsTheProgramReadsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    const QByteArray english = readFile(sourceDataDir() + QStringLiteral("QL2Eng.ini"));
    writeFile(root + QStringLiteral("QL2Eng.ini"), english);
    copyEnglishInfo(root + QStringLiteral("InfoXx1/"));
    // Charset 204 makes byte 0x98 invalid, so the last two cases show it is left alone because the
    // program never reads it.
    const QByteArray cyrillic = replaceLine(english, "Charset=", "Charset=204");

    struct Case {
        const char *what;
        QByteArray content;
        QStringList expected;  // after "<file>:"
    };
    // The reference pack holds the key, hence "(present in QL2Eng.ini)" in the first case. The
    // second puts the bad byte at the 2048th character of the value, and the third puts it in a
    // repeated key's second value.
    const Case cases[] = {
        {"a key only in a second section of the same name",
         replaceLine(english, "btnT004Cancel=", "; moved below") + "\r\n[labels]\r\nbtnT004Cancel=Cancel\r\n",
         {QStringLiteral("LABELS/btnT004Cancel: missing (present in QL2Eng.ini)")}},
        {"a bad byte past the 2047 characters the program reads",
         replaceLine(cyrillic, "btnT004OK=", "btnT004OK=" + QByteArray(2047, 'x') + "\x98"), {}},
        {"a bad byte in a second value of the same key",
         replaceLine(cyrillic, "btnT004OK=", "btnT004OK=OK\r\nbtnT004OK=O\x98K"), {}},
    };
    const QString file = root + QStringLiteral("QL2Xx1.ini");
    for (const Case &c : cases) {
        writeFile(file, c.content);
        QStringList expected;
        for (const QString &line : c.expected)
            expected << file + QLatin1Char(':') + line;
        const ToolRun run = runTool({file});
        EXPECT_EQ(run.lines, expected) << c.what;
        // A case expecting no lines must also end with exit code 0.
        EXPECT_EQ(run.exitCode, expected.isEmpty() ? 0 : 1) << c.what;
    }
}

// Files the program would not read (see readBoundedFile) are reported, each
// with its reason, and the check ends instead of waiting on them.
TEST(CheckLanguage, ReportsInfoFilesTheProgramWouldNotRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    const QByteArray english = readFile(sourceDataDir() + QStringLiteral("QL2Eng.ini"));
    writeFile(root + QStringLiteral("QL2Eng.ini"), english);
    writeFile(root + QStringLiteral("QL2Xx1.ini"), english);
    const QString info = root + QStringLiteral("InfoXx1/");
    copyEnglishInfo(info);

    // One byte over the course page limit.
    writeFile(info + "T051.rtf", QByteArray(ReadLimit::CoursePage + 1, ' '));
    // A FIFO with no writer would block a plain read, so the watchdog below checks that the run
    // ended instead of waiting on it.
    ASSERT_TRUE(makeFifo(info + "T052.rtf"));
    QFile::remove(info + "T053.rtf");
    // A directory stands where the page file should be.
    ASSERT_TRUE(QDir().mkpath(info + "T053.rtf"));
    ASSERT_TRUE(makeEndlessStream(info + "T003Cred.txt"));

    HangWatchdog watchdog({info + "T052.rtf"});
    const ToolRun run = runTool({root + QStringLiteral("QL2Xx1.ini")});
    EXPECT_TRUE(watchdog.finishedInTime()) << "the check waited on the FIFO";
    EXPECT_EQ(run.exitCode, 1);
    // Each file is listed with its reason, in the tool's sorted order by path.
    const QStringList expected = {
        info + "T003Cred.txt: not a regular file",
        info + QStringLiteral("T051.rtf: larger than %1 bytes, the most Quillan 2 reads")
                   .arg(ReadLimit::CoursePage),
        info + "T052.rtf: not a regular file",
        info + "T053.rtf: not a regular file",
    };
    EXPECT_EQ(run.lines, expected) << run.output.toStdString();
}

// A letter typed in an open menu chooses the item it underlines: two items
// of one menu with the same letter are reported, in any case and script;
// the same letter in two menus, or an ampersand ("&&"), is no clash.
TEST(CheckLanguage, ReportsTwoItemsOfOneMenuWithTheSameAccessLetter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    const QByteArray english = readFile(sourceDataDir() + QStringLiteral("QL2Eng.ini"));
    writeFile(root + QStringLiteral("QL2Eng.ini"), english);
    copyEnglishInfo(root + QStringLiteral("InfoXx1/"));

    struct Case {
        const char *what;
        QList<QByteArray> lines;  // lines of the English pack replaced, by their key
        QStringList expected;     // after "<file>:"
    };
    // A clash is reported on the later item and names the earlier one and its menu. The letter
    // keeps the case it is written in. In the last case "&&" is a literal ampersand, so F is the
    // only access letter and nothing clashes.
    const Case cases[] = {
        {"the Start menu", {"StartFind=&Print"},
         {QStringLiteral("DESKTOP/StartFind: access letter P is also StartPrograms's, in the Start menu")}},
        {"a word processor's menu", {"EditSelectAll=Select all &Copies"},
         {QStringLiteral("DESKTOP/EditSelectAll: access letter C is also EditCopy's, in the Edit menu")}},
        {"a window's menu, in lower case", {"SysClose=&move away"},
         {QStringLiteral("DESKTOP/SysClose: access letter m is also SysMove's, in a window's own menu")}},
        // "Настройка" and "найти" in windows-1251.
        {"Cyrillic, in lower case",
         {"Charset=204", "StartSettings=&\xcd\xe0\xf1\xf2\xf0\xee\xe9\xea\xe0", "StartFind=&\xed\xe0\xe9\xf2\xe8"},
         {QStringLiteral("DESKTOP/StartFind: access letter н is also StartSettings's, in the Start menu")}},
        {"the same letter in two menus", {"FileExit=&Undo it"}, {}},
        {"an ampersand", {"StartFind=P&&Q &Find"}, {}},
    };
    const QString file = root + QStringLiteral("QL2Xx1.ini");
    for (const Case &c : cases) {
        QByteArray pack = english;
        // The key to replace is the line's text up to and including '=', so "Charset=204" replaces
        // the Charset line.
        for (const QByteArray &line : c.lines)
            pack = replaceLine(pack, line.left(line.indexOf('=') + 1), line);
        writeFile(file, pack);
        QStringList expected;
        for (const QString &line : c.expected)
            expected << file + QLatin1Char(':') + line;
        const ToolRun run = runTool({file});
        EXPECT_EQ(run.lines, expected) << c.what << "\n" << run.output.toStdString();
        EXPECT_EQ(run.exitCode, expected.isEmpty() ? 0 : 1) << c.what;
    }
}
