/*
 * Tests the command-line parser and its usage text. Each table-driven test puts the program's name
 * in front of a list of arguments, runs parseCommandLine, and checks the action, the course
 * arguments, the one-run hint delay and zoom, and the error text. Other tests check that the help
 * fits 79 columns and only breaks where a line is full, and that a rejected value comes back
 * escaped, shortened and free of control or format characters. The last test starts the built
 * program with no display and checks its exit status and both output streams.
 */
#include "app/command_line.h"
#include "support/core_test_support.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// Help or version anywhere in the arguments wins over a language file and leaves the course
// arguments empty. Any unknown option is an error, even one the toolkit itself would accept.
TEST(CommandLine, OptionsAndTheLanguageFile)
{
    const struct {
        QStringList args;  // after the program's name
        Action action;
        QStringList course;
    } cases[] = {
        {{}, Action::Run, {}},
        {{"QL2Eng.ini"}, Action::Run, {"QL2Eng.ini"}},
        {{"QL2Eng.ini", "extra"}, Action::Run, {"QL2Eng.ini", "extra"}},  // the course reads the first
        {{"--help"}, Action::Help, {}},
        {{"-h"}, Action::Help, {}},
        {{"QL2Eng.ini", "--help"}, Action::Help, {}},
        {{"--version"}, Action::Version, {}},
        {{"-v"}, Action::Version, {}},
        {{"--fullscreen"}, Action::Error, {}},
        {{"-x", "QL2Eng.ini"}, Action::Error, {}},
        {{"-platform", "xcb"}, Action::Error, {}},  // the toolkit's settings go through its environment
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        // The program's name comes first, as in argv, so the parser must skip it.
        const CommandLine line = parseCommandLine(QStringList{QStringLiteral("quillan2")} + c.args);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.courseArguments, c.course);
        // The error text is set exactly when the action is Error, so a success with a message
        // fails here, and so does a silent failure.
        EXPECT_EQ(line.error.isEmpty(), c.action != Action::Error);
    }
}

// Delays from 0 to 86400 whole seconds are accepted, given as a separate or an = value, before or
// after the language file. A missing, negative, fractional or non-numeric value is an error and
// leaves the delay unset.
TEST(CommandLine, HintDelayForOneRun)
{
    const struct {
        QStringList args;
        Action action;
        std::optional<int> delay;
        QStringList course;
    } cases[] = {
        {{}, Action::Run, std::nullopt, {}},
        {{"--hint-delay", "5", "QL2Eng.ini"}, Action::Run, 5, {"QL2Eng.ini"}},
        {{"QL2Eng.ini", "--hint-delay=0"}, Action::Run, 0, {"QL2Eng.ini"}},
        {{"--hint-delay", "86400"}, Action::Run, 86400, {}},
        {{"--hint-delay", "86401"}, Action::Error, std::nullopt, {}},
        {{"--hint-delay", "-1"}, Action::Error, std::nullopt, {}},
        {{"--hint-delay", "soon"}, Action::Error, std::nullopt, {}},
        {{"--hint-delay", "1.5"}, Action::Error, std::nullopt, {}},
        {{"--hint-delay"}, Action::Error, std::nullopt, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CommandLine line = parseCommandLine(QStringList{QStringLiteral("quillan2")} + c.args);
        EXPECT_EQ(line.action, c.action) << line.error.toStdString();
        EXPECT_EQ(line.hintDelay, c.delay);
        EXPECT_EQ(line.courseArguments, c.course);
        // Each rejection must name its option, so the message points at the value that was wrong.
        if (c.action == Action::Error) {
            EXPECT_TRUE(line.error.contains(QLatin1String("hint-delay"))) << line.error.toStdString();
        }
    }
}

// fit is stored as ZoomSetting{true, 1}. Numbers are kept as given, while 5 and 0.5 are errors.
TEST(CommandLine, ZoomForOneRun)
{
    const struct {
        QStringList args;
        Action action;
        std::optional<ZoomSetting> zoom;
    } cases[] = {
        {{}, Action::Run, std::nullopt},
        {{"--zoom", "1.5", "QL2Eng.ini"}, Action::Run, ZoomSetting{false, 1.5}},
        {{"--zoom=fit"}, Action::Run, ZoomSetting{true, 1}},
        {{"--zoom", "1"}, Action::Run, ZoomSetting{false, 1}},
        {{"--zoom", "5"}, Action::Error, std::nullopt},
        {{"--zoom", "0.5"}, Action::Error, std::nullopt},
        {{"--zoom", "big"}, Action::Error, std::nullopt},
        {{"--zoom"}, Action::Error, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CommandLine line = parseCommandLine(QStringList{QStringLiteral("quillan2")} + c.args);
        EXPECT_EQ(line.action, c.action) << line.error.toStdString();
        // The two optionals compare equal only when both are empty or both hold equal settings, so
        // ZoomSetting needs an operator==.
        EXPECT_EQ(line.zoom, c.zoom);
        if (c.action == Action::Error) {
            EXPECT_TRUE(line.error.contains(QLatin1String("zoom"))) << line.error.toStdString();
        }
    }
}

// --help is laid out in whole lines: no line is wider than a terminal of 80
// columns, and a description goes on in a line below only with a word that
// would not have fitted on the line above.
TEST(CommandLine, HelpBreaksEachDescriptionOnlyWhereALineIsFull)
{
    // 79 keeps every line under the 80 columns named above.
    constexpr int kWidth = 79;
    const QStringList lines = usageText().split(QLatin1Char('\n'));
    int continued = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        SCOPED_TRACE(line.toStdString());
        EXPECT_LE(line.size(), kWidth);
        // A description's next line: deeper than the option names, no option.
        const bool continuation = line.startsWith(QLatin1String("   ")) && !line.trimmed().startsWith(QLatin1Char('-'));
        if (!continuation || i == 0)
            continue;
        ++continued;
        const QString firstWord = line.trimmed().section(QLatin1Char(' '), 0, 0);
        QString above = lines[i - 1];
        // Trailing spaces are dropped first; otherwise they would count against a word that does
        // fit.
        above.remove(QRegularExpression(QStringLiteral("\\s+$")));
        // For example, a 70-character line above and a 9-letter word give 70 + 1 + 9 = 80 > 79, so
        // the break was needed. A 5-letter word gives 76, which would have fitted, and the test
        // fails.
        EXPECT_GT(above.size() + 1 + firstWord.size(), kWidth)
            << "\"" << firstWord.toStdString() << "\" would have fitted after: " << above.toStdString();
    }
    // If no line were recognised as a continuation, the fit checks above would never run and the
    // test would pass for nothing.
    EXPECT_GT(continued, 0) << "the long descriptions take more than one line";
}

// A rejected value is echoed short and with nothing a terminal acts on: an
// escape sequence could clear the screen, set the window's title or hide
// what follows.
TEST(CommandLine, ARejectedValueIsEchoedShortAndHarmless)
{
    const QString longValue = QStringLiteral("9").repeated(500);
    // The 40-character limit counts escaped text. 41 escape characters become four characters
    // each, so 10 of them (40 characters) are echoed before the ellipsis, and exactly 40 plain
    // characters are echoed whole.
    const struct {
        const char *name;
        QStringList args;
        QString echo;  // as the message shows the value
    } cases[] = {
        {"escape sequence", {"--zoom", QStringLiteral("\x1b[2J\x1b[H")}, QStringLiteral("\\x1b[2J\\x1b[H")},
        {"line break and tab", {"--zoom", QStringLiteral("2\nfit\t3\r")}, QStringLiteral("2\\nfit\\t3\\r")},
        {"bell and DEL", {"--hint-delay", QStringLiteral("\a5\x7f")}, QStringLiteral("\\x075\\x7f")},
        {"C1 control", {"--hint-delay", QString(QChar(0x9b)) + QStringLiteral("31m")}, QStringLiteral("\\x9b31m")},
        {"right-to-left override", {"--zoom", QString(QChar(0x202e)) + QStringLiteral("2")}, QStringLiteral("\\u202e2")},
        {"backslash", {"--zoom", QStringLiteral("\\x1b")}, QStringLiteral("\\\\x1b")},
        {"long value", {"--zoom", longValue}, QStringLiteral("9").repeated(40) + QStringLiteral("...")},
        {"long value of an escape", {"--hint-delay", QStringLiteral("\x1b").repeated(41)},
         QStringLiteral("\\x1b").repeated(10) + QStringLiteral("...")},
        {"unknown option", {QStringLiteral("--\x1b]0;owned\a")}, QStringLiteral("\\x1b]0;owned\\x07")},
        {"just long enough", {"--zoom", QStringLiteral("x").repeated(40)}, QStringLiteral("x").repeated(40)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = parseCommandLine(QStringList{QStringLiteral("quillan2")} + c.args);
        ASSERT_EQ(line.action, Action::Error);
        EXPECT_TRUE(line.error.contains(c.echo)) << line.error.toStdString();
        // Other_Control and Other_Format cover the C0 and C1 controls, DEL and direction overrides
        // such as U+202E, so none of them may reach the message.
        for (QChar ch : line.error)
            EXPECT_FALSE(ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format)
                << "U+" << std::hex << int(ch.unicode());
        // Even with a 40-character echo and the option's wording, the whole message stays under
        // 120 characters.
        EXPECT_LT(line.error.size(), 120) << line.error.toStdString();
    }
}

// The built program itself, without any display: what a volunteer sees in a
// terminal.
TEST(CommandLine, TheProgramAnswersWithoutADisplay)
{
    // Help and version exit with 0 and any rejection with 2. Standard output is matched as a
    // prefix and standard error as a substring, so an empty expectation matches anything.
    const struct {
        QStringList args;
        int status;
        const char *out;  // at the start of standard output
        const char *err;  // somewhere in standard error
    } cases[] = {
        {{"--help"}, 0, "Usage: quillan2 [options] [language-file]", ""},
        {{"--version"}, 0, "quillan2 (Quillan 2) " QUILLAN_VERSION "\n", ""},
        {{"--bogus"}, 2, "", "quillan2: Unknown option 'bogus'."},
        {{"--hint-delay", "later"}, 2, "", "quillan2: --hint-delay takes a whole number of seconds from 0 to 86400, not \"later\""},
        {{"--zoom", "huge"}, 2, "", "quillan2: --zoom takes \"fit\" or a number from 1 to 4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With the display variables and the forced platform removed, these options must be
        // answered before any window system is needed, even on a machine that has a display.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUILLAN_EXE), c.args);
        // Ten seconds bounds a hung process, and ASSERT stops before reading the output of a
        // process that never finished.
        ASSERT_TRUE(p.waitForFinished(10000));
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.status) << err.toStdString();
        // Taking left() with the expected length makes this a prefix check; an empty expectation
        // compares two empty strings.
        EXPECT_EQ(out.left(int(qstrlen(c.out))), QLatin1String(c.out)) << out.toStdString();
        EXPECT_TRUE(err.contains(QLatin1String(c.err))) << err.toStdString();
        // On an error the usage is also written to standard error.
        if (c.status == 2) {  // an error shows the usage too
            EXPECT_TRUE(err.contains(QLatin1String("Usage: quillan2"))) << err.toStdString();
        }
    }
}

}  // namespace
