/*
 * Turns the program's arguments into a CommandLine, testing cases in a fixed order: a parse
 * failure, then help, then version, then the --hint-delay and --zoom values; only when all of
 * these pass are the positional arguments and parsed values kept, and the action stays Run. The
 * options are described by one helper that both parsing and the help text use, so the two cannot
 * drift apart. Any value quoted in an error goes through echoed first. The version text needs the
 * build to define QUILLAN_VERSION as a string literal.
 */
#include "app/command_line.h"

#include "lessons/next_step.h"

#include <QCommandLineParser>

#include <algorithm>

#ifndef QUILLAN_VERSION
#error "the build passes the program's version as QUILLAN_VERSION"
#endif

namespace {

const QCommandLineOption kHelp({QStringLiteral("h"), QStringLiteral("help")},
                               QStringLiteral("Show this help and exit."));
const QCommandLineOption kVersion({QStringLiteral("v"), QStringLiteral("version")},
                                  QStringLiteral("Show the version and exit."));
const QCommandLineOption kHintDelay(
    QStringLiteral("hint-delay"),
    QStringLiteral("Show a learner who has been stuck on a lesson for this many "
                   "seconds where to click next (default 40, or HintDelay in the "
                   "[OPTIONS] section of the progress file); 0 turns hints off."),
    QStringLiteral("seconds"));

const QCommandLineOption kZoom(
    QStringLiteral("zoom"),
    QStringLiteral("Draw the whole course this many times larger, for eyes that "
                   "need large print: a number from 1 to 4 (1.25, 1.5, 2 ...), or "
                   "\"fit\" for as large as the screen allows (default 1, or Zoom "
                   "in the [OPTIONS] section of the progress file). In the course, "
                   "Ctrl+Plus and Ctrl+Minus change it."),
    QStringLiteral("factor"));

// The descriptions are single paragraphs: the parser breaks them into lines
// of at most 79 columns between words, each indented under the first.
//
// The parser knows nothing but our own options: the command line is read
// before the toolkit starts, so that --help and --version work without a
// display (over a remote shell, in a script).
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Quillan 2 teaches the classic Windows desktop to people who have never\n"
        "used a computer: nine short lessons in a full-screen practice desktop."));
    parser.addOption(kHelp);
    parser.addOption(kVersion);
    parser.addOption(kHintDelay);
    parser.addOption(kZoom);
    parser.addPositionalArgument(
        QStringLiteral("language-file"),
        QStringLiteral("The course's language, as the name of its language file "
                       "(QL2Eng.ini, QL2Rus.ini, ...). Without it, the course asks."),
        QStringLiteral("[language-file]"));
}

}  // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    CommandLine c;
    // A parse failure names the first unknown option, echoed, when there is one; otherwise it uses
    // the parser's own text, for example a value missing after --zoom.
    if (!parser.parse(arguments)) {
        c.action = CommandLine::Action::Error;
        const QStringList unknown = parser.unknownOptionNames();
        c.error = unknown.isEmpty() ? parser.errorText()
                                    : QStringLiteral("Unknown option '%1'.").arg(echoed(unknown.first()));
    } else if (parser.isSet(kHelp)) {
        c.action = CommandLine::Action::Help;
    } else if (parser.isSet(kVersion)) {
        c.action = CommandLine::Action::Version;
    } else if (parser.isSet(kHintDelay) && !parseHintDelay(parser.value(kHintDelay).toUtf8())) {
        c.action = CommandLine::Action::Error;
        c.error = QStringLiteral("--hint-delay takes a whole number of seconds from 0 to %1, not \"%2\"")
                      .arg(MaxHintDelay)
                      .arg(echoed(parser.value(kHintDelay)));
    } else if (parser.isSet(kZoom) && !parseZoom(parser.value(kZoom).toUtf8())) {
        c.action = CommandLine::Action::Error;
        c.error = QStringLiteral("--zoom takes \"fit\" or a number from 1 to 4 with at most two decimals, not \"%1\"")
                      .arg(echoed(parser.value(kZoom)));
    } else {
        // The values are parsed a second time here. The course arguments are filled only on this
        // successful path, so any other action leaves them empty.
        c.courseArguments = parser.positionalArguments();
        if (parser.isSet(kZoom))
            c.zoom = parseZoom(parser.value(kZoom).toUtf8());
        if (parser.isSet(kHintDelay))
            c.hintDelay = parseHintDelay(parser.value(kHintDelay).toUtf8());
    }
    return c;
}

QString echoed(const QString &value)
{
    // The limit counts characters of the escaped output, not of the input.
    constexpr qsizetype kMost = 40;
    QString shown;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A surrogate pair is taken as one piece, so the cut never splits a character. A lone high
        // surrogate at the end is taken alone.
        const qsizetype length = c.isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
        QString piece;
        switch (c.unicode()) {
        case '\n': piece = QStringLiteral("\\n"); break;
        case '\r': piece = QStringLiteral("\\r"); break;
        case '\t': piece = QStringLiteral("\\t"); break;
        case '\\': piece = QStringLiteral("\\\\"); break;
        default:
            // C0 and C1 controls, DEL, the marks that turn the direction of
            // what follows on a terminal line, and the line separators.
            if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
                piece = c.unicode() <= 0xff ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                                            : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                piece = value.mid(i, length);  // a character shown whole or not at all
        }
        // With 38 characters already shown and a 4-character piece such as "\x07", the result is
        // those 38 characters plus "...".
        if (shown.size() + piece.size() > kMost)
            return shown + QStringLiteral("...");
        shown += piece;
        // The extra step skips the low surrogate already copied with its pair.
        i += length - 1;
    }
    return shown;
}

QString usageText()
{
    QCommandLineParser parser;
    describe(parser);
    // Without an application object the parser cannot know the program's
    // name.
    return parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("quillan2"));
}

QString versionText()
{
    // QStringLiteral needs a string literal here, so the macro must expand to one for this to
    // compile.
    return QStringLiteral("quillan2 (Quillan 2) %1\n").arg(QStringLiteral(QUILLAN_VERSION));
}
