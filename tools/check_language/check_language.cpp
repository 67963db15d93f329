// check_language: checks a Quillan 2 language file and its info directory
// for the mistakes a translator can make, one line per problem.

#include "lessons/next_step.h"
#include "platform/bounded_read.h"
#include "platform/code_page.h"
#include "platform/desktop_words.h"
#include "platform/ini_file.h"
#include "platform/language_files.h"
#include "platform/rtf_reader.h"
#include "platform/safe_format.h"
#include "shell/desktop_pictures.h"
#include "shell/start_menu.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QGuiApplication>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// Checks one language file, and the info directory it leads to, against what the program reads,
// and prints each problem as one line. main parses the options and gives both paths to a Checker.
// run reads them, then calls the checks in a fixed order, each appending lines through add or
// keyProblem. checkCharset sets m_cp, the code page that the later checks decode and validate
// with, so it must run before checkFormats, checkDesktopWords, checkAccessLetters, checkInfo and
// checkCredits. problems then sorts the lines and removes duplicates, and main turns their count
// into the exit status.
const char kUsage[] =
    "Usage: check_language [--reference QL2Eng.ini] <language file>\n"
    "\n"
    "Checks a Quillan 2 language file and its course pages for translators'\n"
    "mistakes. The reference file defaults to QL2Eng.ini in the folder of the\n"
    "checked file.\n"
    "\n"
    "Checks:\n"
    "  - every key of the reference file is present where Quillan 2 reads it\n"
    "    (section and key names compared without regard to case, only the first\n"
    "    section of a name counts; skipped when checking the reference);\n"
    "  - every hint of section HINTS that Quillan 2 shows is present, also in\n"
    "    the reference;\n"
    "  - LABELS/lbT001Time and lbT001Time1 take one number (%d),\n"
    "    LABELS/lbTopicComplete one text (%s), LABELS/ZoomTooLarge three texts\n"
    "    and LABELS/ZoomNotPossible two;\n"
    "  - no value of ACCESSIBILITY (what a screen reader calls the pictures,\n"
    "    the Start menu's rows and the pages without a name) is empty;\n"
    "  - LANGUAGE/Charset is a number, and every value, as Quillan 2 reads it\n"
    "    (trimmed, unquoted, cut at 2047 characters), is valid in the code page\n"
    "    of that character set;\n"
    "  - LANGUAGE/Locale names a locale (such as de_DE), which chooses the\n"
    "    toolkit's own translations;\n"
    "  - the info directory (PATHS/InfoPath, or Info<name>/ beside the file)\n"
    "    exists;\n"
    "  - the info files T001, T003, T004, T051..T059, T059Cmp, T052Txt (.rtf)\n"
    "    and T003Cred.txt exist, are regular files no larger than Quillan 2\n"
    "    reads and can be read, and the RTF files are RTF that Quillan 2 reads;\n"
    "  - the credits file T003Cred.txt has no line over 255 characters and\n"
    "    only bytes valid in the declared code page;\n"
    "  - the words of DESKTOP shown in a control of fixed size (the Start\n"
    "    button, the Open/Save dialog's labels, folder box, type box and\n"
    "    buttons, the message boxes' buttons) fit it at the program's font;\n"
    "  - no two items of one menu (the Start menu, each of the word processor's\n"
    "    menus, a window's own menu) have the same access letter (the one after\n"
    "    '&'), upper and lower case being the same letter.\n"
    "\n"
    "Output: one line per problem, sorted:\n"
    "  <file>:<SECTION>/<key>: <message>   for a value of the language file\n"
    "  <file>:line <n>: <message>           for a line of a text file\n"
    "  <file>: <message>                    for a whole file\n"
    "\n"
    "Exit status: 0 when no problem was found, 1 when there are problems,\n"
    "2 on bad usage or when a file to check cannot be read.\n";

// Counted in decoded characters, not bytes; a line of exactly 255 characters passes.
constexpr int kMaxCreditsLine = 255;

// One key's section, name and value, all as bytes: the value is kept undecoded so checks can test
// its bytes against the code page.
struct Entry {
    QByteArray section;
    QByteArray key;
    QByteArray value;
};

// Every key of an INI file with its value, as the program reads them: the
// keys of each section's first occurrence, each once, values trimmed,
// unquoted and cut as the reader does.
QList<Entry> entriesOf(const IniFile &ini)
{
    QList<Entry> entries;
    for (const QByteArray &section : ini.sections()) {
        for (const QByteArray &key : ini.keys(section))
            entries.append({section, key, ini.readString(section, key, "")});
    }
    return entries;
}

// Reads a file as Quillan 2 reads it, within the same limit; false with the
// reason, as a problem line ends, when the program would not read it.
bool readAll(const QString &path, qint64 limit, QByteArray *bytes, QString *why = nullptr)
{
    // The bytes are stored even when the read fails, so callers must test the return value before
    // using them.
    const ReadResult r = readBoundedFile(path, limit);
    *bytes = r.bytes;
    // why is optional: run only needs success or failure, while checkInfo needs the reason for its
    // problem line.
    if (why) {
        switch (r.status) {
        case ReadStatus::Ok: break;
        case ReadStatus::Missing: *why = QStringLiteral("missing"); break;
        case ReadStatus::NotRegular: *why = QStringLiteral("not a regular file"); break;
        // The limit goes into the message, so a limit of 65536 gives "larger than 65536 bytes, the
        // most Quillan 2 reads".
        case ReadStatus::TooLarge:
            *why = QStringLiteral("larger than %1 bytes, the most Quillan 2 reads").arg(limit);
            break;
        case ReadStatus::Failed: *why = QStringLiteral("cannot be read"); break;
        }
    }
    // Success comes from r.ok(), not from the switch, which only fills in the text.
    return r.ok();
}

// Meant for one run: a second call to run would append every line again, which problems'
// deduplication would then hide.
class Checker {
public:
    Checker(QString file, QString reference) : m_file(std::move(file)), m_reference(std::move(reference)) {}

    // False when the checked or the reference file cannot be read at all.
    bool run(QString *error);
    QStringList problems() const;

private:
    // Lines are kept in the order found; problems sorts them, so the order of the checks does not
    // affect the output.
    void add(const QString &line) { m_problems.append(line); }
    // Section and key are shown byte for byte as Latin-1, giving lines such as
    // "file:LABELS/lbT001Time: message".
    void keyProblem(const QByteArray &section, const QByteArray &key, const QString &message)
    {
        add(QStringLiteral("%1:%2/%3: %4").arg(m_file, QString::fromLatin1(section),
                                                QString::fromLatin1(key), message));
    }
    QString cpName() const { return QString::fromLatin1(m_cp.name()); }

    void checkMissingKeys(const IniFile &ini, const QList<Entry> &reference);
    void checkHints(const IniFile &ini);
    void checkCharset(const QList<Entry> &entries);
    void checkLocale(const IniFile &ini);
    void checkFormats();
    void checkAccessibleNames(const QList<Entry> &entries);
    void checkDesktopWords(const IniFile &ini);
    void checkAccessLetters(const IniFile &ini);
    void checkInfo();
    void checkCredits(const QString &path, const QByteArray &bytes);

    QString m_file;
    QString m_reference;
    // Starts as the code page of charset 1, the same default checkCharset reads with, and is
    // replaced there.
    CodePage m_cp = CodePage::forCharset(1);
    QStringList m_problems;
};

bool Checker::run(QString *error)
{
    // content only proves the file can be read within the limit; IniFile below parses the file
    // again from its path.
    QByteArray content;
    if (!readAll(m_file, ReadLimit::LanguageFile, &content)) {
        *error = m_file + QStringLiteral(": cannot be read");
        return false;
    }
    const IniFile ini(m_file);

    // Both paths are canonicalised, so the reference reached by another spelling of its path still
    // counts as itself; a missing reference has an empty canonical path and cannot match the file
    // just read.
    const bool isReference = QFileInfo(m_file).canonicalFilePath()
                             == QFileInfo(m_reference).canonicalFilePath();
    if (!isReference) {
        // An unreadable reference stops the whole run, and main then exits with status 2.
        if (!readAll(m_reference, ReadLimit::LanguageFile, &content)) {
            *error = m_reference + QStringLiteral(": reference file cannot be read");
            return false;
        }
        checkMissingKeys(ini, entriesOf(IniFile(m_reference)));
    }
    checkHints(ini);
    checkCharset(entriesOf(ini));
    checkLocale(ini);
    checkFormats();
    checkAccessibleNames(entriesOf(ini));
    checkDesktopWords(ini);
    checkAccessLetters(ini);
    checkInfo();
    return true;
}

// A copy is sorted so problems can be called more than once; std::unique only removes adjacent
// equal lines, which is why sorting must come first.
QStringList Checker::problems() const
{
    QStringList sorted = m_problems;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

// A key is present when the program finds it.
void Checker::checkMissingKeys(const IniFile &ini, const QList<Entry> &reference)
{
    const QString refName = QFileInfo(m_reference).fileName();
    const QList<QByteArray> hints = hintKeys();
    for (const Entry &e : reference) {
        // Shown hints are skipped here because checkHints reports them with its own message, so a
        // missing hint gives one line, not two. The section is compared without regard to case,
        // but hints.contains compares key bytes exactly.
        const bool hint = e.section.compare("HINTS", Qt::CaseInsensitive) == 0 && hints.contains(e.key);
        if (!hint && !ini.value(e.section, e.key))
            keyProblem(e.section, e.key, QStringLiteral("missing (present in %1)").arg(refName));
    }
}

// The hints the program shows, in every pack: a missing one would leave
// the learner a balloon without words.
void Checker::checkHints(const IniFile &ini)
{
    // Unlike checkMissingKeys, this also runs when checking the reference, since the list comes
    // from hintKeys and not from another file.
    for (const QByteArray &key : hintKeys()) {
        if (!ini.value("HINTS", key))
            keyProblem("HINTS", key, QStringLiteral("missing (a hint Quillan 2 shows)"));
    }
}

void Checker::checkCharset(const QList<Entry> &entries)
{
    const IniFile ini(m_file);
    // The code page the program decodes with: a Charset that is not a number
    // reads as the program's fallback.
    m_cp = CodePage::forCharset(ini.readInteger("LANGUAGE", "Charset", 1));
    const std::optional<QByteArray> raw = ini.value("LANGUAGE", "Charset");
    // Only a Charset that exists but does not parse is reported here; an absent one is left to
    // checkMissingKeys.
    if (raw && !IniText::parseInteger(*raw))
        keyProblem("LANGUAGE", "Charset",
                   QStringLiteral("\"%1\" is not a number").arg(QString::fromLatin1(*raw)));
    // Every value of every section is tested against this one code page, and each invalid value
    // gives a line for its own key.
    for (const Entry &e : entries) {
        if (!m_cp.isValid(e.value))
            keyProblem(e.section, e.key,
                       QStringLiteral("bytes not valid in %1 (LANGUAGE/Charset %2)")
                           .arg(cpName())
                           .arg(m_cp.charset()));
    }
}

// The pack's locale chooses the toolkit's own translations and tells the
// accessibility layer the language; a name the toolkit does not know leaves
// both in English. (A pack without the key is reported with the missing keys.)
void Checker::checkLocale(const IniFile &ini)
{
    // name is used only in the message; whether the locale is known is decided by languageLocale
    // from the file path.
    const QString name = QString::fromLatin1(ini.readString("LANGUAGE", "Locale", ""));
    // Reported only when the key exists, so an absent Locale gives no line here.
    if (ini.value("LANGUAGE", "Locale") && !languageLocale(m_file))
        keyProblem("LANGUAGE", "Locale",
                   QStringLiteral("\"%1\" is not a locale name that Qt knows (such as de_DE)").arg(name));
}

void Checker::checkFormats()
{
    // args are the arguments the value will be formatted with: FormatArg(0) stands for one number
    // (%d), FormatArg(QString()) for one text (%s), and formatProblem compares them with the
    // value's placeholders.
    struct FormatText {
        const char *section;
        const char *key;
        QList<FormatArg> args;
    };
    const FormatText texts[] = {
        {"LABELS", "lbT001Time", {FormatArg(0)}},
        {"LABELS", "lbT001Time1", {FormatArg(0)}},
        {"LABELS", "lbTopicComplete", {FormatArg(QString())}},
        {"LABELS", "ZoomTooLarge", {FormatArg(QString()), FormatArg(QString()), FormatArg(QString())}},
        {"LABELS", "ZoomNotPossible", {FormatArg(QString()), FormatArg(QString())}},
    };
    const IniFile ini(m_file);
    for (const FormatText &t : texts) {
        const std::optional<QByteArray> raw = ini.value(t.section, t.key);
        if (!raw)
            continue;  // reported as a missing key
        // The value is decoded with m_cp first, so placeholders are looked for in the text as the
        // program shows it.
        const QString problem = formatProblem(m_cp.decode(ini.readString(t.section, t.key, "")), t.args);
        if (!problem.isEmpty())
            keyProblem(t.section, t.key, problem);
    }
}

// A name the program reads is used as it is: an empty one would leave a
// control without a name (only a missing key falls back to English).
void Checker::checkAccessibleNames(const QList<Entry> &entries)
{
    for (const Entry &e : entries) {
        // trimmed() makes a value of only spaces count as empty too; the section name is matched
        // without regard to case.
        if (e.section.compare("ACCESSIBILITY", Qt::CaseInsensitive) == 0 && e.value.trimmed().isEmpty())
            keyProblem(e.section, e.key, QStringLiteral("empty: a screen reader would say nothing for it"));
    }
}

// A word shown in a control of fixed size must fit it at the face the
// program shows it in, or the learner sees it cut.
void Checker::checkDesktopWords(const IniFile &ini)
{
    // Each pair returned by desktopWordsTooLong becomes one DESKTOP line with the message it
    // carries.
    for (const auto &[key, problem] : desktopWordsTooLong(DesktopWords(ini, m_cp)))
        keyProblem("DESKTOP", key, problem);
}

// The menus whose items have access letters, each by the desktop words of
// its items, in order: the Start menu, the word processor's menus (as
// frm_wordpad.cpp builds them) and a window's own menu (classic_window.cpp).
struct Menu {
    const char *name;
    // DESKTOP key names, not texts; their texts are looked up through DesktopWords when the check
    // runs.
    QList<const char *> words;
};

QList<Menu> menusWithAccessLetters()
{
    return {
        {"the Start menu", QList<const char *>(std::begin(StartMenuWords), std::end(StartMenuWords))},
        {"the File menu",
         {"FileNew", "FileOpen", "FileSave", "FileSaveAs", "FilePrint", "FilePrintPreview", "FilePageSetup",
          "FileSend", "FileExit"}},
        {"the Edit menu",
         {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditPasteSpecial", "EditClear", "EditSelectAll",
          "EditFind", "EditFindNext", "EditReplace", "EditLinks", "EditObjectProperties", "EditObject"}},
        {"the View menu", {"ViewToolbar", "ViewFormatBar", "ViewRuler", "ViewStatusBar", "ViewOptions"}},
        {"the Insert menu", {"InsertDateTime", "InsertObject"}},
        {"the Format menu", {"FormatFont", "FormatBulletStyle", "FormatParagraph", "FormatTabs"}},
        {"the Help menu", {"HelpTopics", "HelpAbout"}},
        {"a window's own menu", {"SysRestore", "SysMove", "SysSize", "SysMinimize", "SysMaximize", "SysClose"}},
    };
}

// A letter typed in an open menu chooses the item it underlines: two items
// of one menu with the same letter leave the second out of reach. Upper and
// lower case are the same key, in any script.
void Checker::checkAccessLetters(const IniFile &ini)
{
    const DesktopWords words(ini, m_cp);
    for (const Menu &menu : menusWithAccessLetters()) {
        // Maps a case-folded letter to the first key that used it; it is rebuilt for each menu, so
        // the same letter in two different menus is allowed.
        QHash<QChar, const char *> owner;
        for (const char *key : menu.words) {
            const QChar letter = accessLetter(words.text(key));
            // A word with no access letter takes no part in the check.
            if (letter.isNull())
                continue;
            // If FileOpen reads "&Open" and FileExit reads "Cl&ose", O and o both fold to o, so
            // FileExit is reported as sharing FileOpen's letter.
            const QChar same = letter.toCaseFolded();
            if (const char *first = owner.value(same)) {
                // Only the second and later items with a letter are reported; the message shows
                // the letter as written.
                keyProblem("DESKTOP", key,
                           QStringLiteral("access letter %1 is also %2's, in %3")
                               .arg(letter, QString::fromLatin1(first), QString::fromLatin1(menu.name)));
            } else {
                owner.insert(same, key);
            }
        }
    }
}

void Checker::checkInfo()
{
    const IniFile ini(m_file);
    const QString dirOfFile = QFileInfo(m_file).path();
    QString infoPath;
    const std::optional<QByteArray> named = ini.value("PATHS", "InfoPath");
    if (named) {
        // InfoPath is decoded with the pack's code page and its slashes made forward.
        infoPath = withForwardSlashes(m_cp.decode(ini.readString("PATHS", "InfoPath", "")));
        // A relative InfoPath is taken from the language file's folder, not from the working
        // directory.
        if (QDir::isRelativePath(infoPath))
            infoPath = dirOfFile + QLatin1Char('/') + infoPath;
    } else {
        infoPath = derivedInfoPath(m_file, dirOfFile + QLatin1Char('/'));
    }
    // The trailing slash lets file names be appended directly below.
    if (!infoPath.endsWith(QLatin1Char('/')))
        infoPath += QLatin1Char('/');

    if (!QFileInfo(infoPath).isDir()) {
        const QString message = QStringLiteral("info directory %1 does not exist").arg(infoPath);
        // A path taken from InfoPath is reported against that key, a derived one against the whole
        // file. Returning here skips the per-file checks, which would otherwise give one line per
        // page.
        if (named)
            keyProblem("PATHS", "InfoPath", message);
        else
            add(m_file + QStringLiteral(": ") + message);
        return;
    }

    // 14 names in all: T0%1 with n = 51 gives T051, up to T059.
    QStringList rtfFiles = {QStringLiteral("T001"), QStringLiteral("T003"), QStringLiteral("T004")};
    for (int n = 51; n <= 59; ++n)
        rtfFiles << QStringLiteral("T0%1").arg(n);
    rtfFiles << QStringLiteral("T059Cmp") << QStringLiteral("T052Txt");

    for (const QString &name : rtfFiles) {
        const QString path = infoPath + name + QStringLiteral(".rtf");
        // T052Txt is read with the lesson-document limit, every other page with the course-page
        // limit.
        const qint64 limit =
            name == QLatin1String("T052Txt") ? ReadLimit::LessonDocument : ReadLimit::CoursePage;
        QByteArray bytes;
        QString why;
        // A file that cannot be read gets one line with its reason and is not parsed.
        if (!readAll(path, limit, &bytes, &why)) {
            add(path + QStringLiteral(": ") + why);
            continue;
        }
        // The document is only a target for loadRtf; what counts is whether loading succeeds and,
        // if not, its error text.
        QTextDocument doc;
        QString error;
        if (!loadRtf(bytes, doc, &error))
            add(path + QStringLiteral(": not RTF that Quillan 2 reads: ") + error);
    }

    const QString credits = infoPath + QStringLiteral("T003Cred.txt");
    QByteArray bytes;
    QString why;
    if (!readAll(credits, ReadLimit::CreditsText, &bytes, &why))
        add(credits + QStringLiteral(": ") + why);
    else
        checkCredits(credits, bytes);
}

void Checker::checkCredits(const QString &path, const QByteArray &bytes)
{
    // Splitting on \n and dropping one trailing \r accepts both LF and CRLF files; a final newline
    // yields an empty last line, which passes both tests.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        // Line numbers count from 1.
        const QString where = QStringLiteral("%1:line %2: ").arg(path).arg(i + 1);
        // A line with invalid bytes gets only this line; its length is not measured as well.
        if (!m_cp.isValid(line)) {
            add(where + QStringLiteral("bytes not valid in %1").arg(cpName()));
            continue;
        }
        // The length is taken after decoding, so with a multi-byte code page a line can be longer
        // than 255 bytes and still pass.
        const qsizetype length = m_cp.decode(line).size();
        if (length > kMaxCreditsLine)
            add(where + QStringLiteral("%1 characters, longer than %2").arg(length).arg(kMaxCreditsLine));
    }
}

// Writes the message and the whole usage text to stderr; 2 is the bad-usage status.
int usageError(const char *message)
{
    std::fprintf(stderr, "check_language: %s\n\n%s", message, kUsage);
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is used only when none is set, so the checker runs without a display;
    // it must be set before QGuiApplication starts, as Qt chooses the platform then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Drops the program name.
    QStringList args = app.arguments().mid(1);
    QString reference;
    QString file;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // Help ends the program as soon as it is met; an error in an earlier argument is reported
        // first.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == QLatin1String("--reference")) {
            if (i + 1 >= args.size())
                return usageError("--reference needs a file name");
            reference = args[++i];
        } else if (a.startsWith(QLatin1String("--reference="))) {
            // 12 is the length of "--reference="; an empty value leaves reference empty, so the
            // default below applies.
            reference = a.mid(12);
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return usageError("unknown option");
        } else if (!file.isEmpty()) {
            return usageError("only one language file can be checked at a time");
        } else {
            file = a;
        }
    }
    if (file.isEmpty())
        return usageError("no language file given");
    if (reference.isEmpty())
        reference = QFileInfo(file).path() + QStringLiteral("/QL2Eng.ini");

    Checker checker(file, reference);
    QString error;
    // An unreadable file is exit status 2, distinct from 1 for problems found.
    if (!checker.run(&error)) {
        std::fprintf(stderr, "check_language: %s\n", qPrintable(error));
        return 2;
    }
    const QStringList problems = checker.problems();
    for (const QString &line : problems)
        std::printf("%s\n", line.toLocal8Bit().constData());
    return problems.isEmpty() ? 0 : 1;
}
