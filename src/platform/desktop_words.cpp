/*
 * Holds the desktop's words, the captions, menu texts and key names of the simulated desktop and
 * word processor. Each word is kept under a fixed key, with English defaults that a language
 * file's DESKTOP section can replace, decoded through its code page. One shared instance serves
 * the whole program: desktopWords and desktopWord read it, and setDesktopWords replaces it.
 * Helpers drop or find the '&' access marks in a word. A translator installed in the application
 * takes Qt's shortcut key names from the same shared words.
 */
#include "platform/desktop_words.h"

#include "platform/code_page.h"
#include "platform/ini_file.h"
#include "platform/safe_format.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// A function-local static, so the shared words exist from their first use and start as the English
// defaults until setDesktopWords replaces them.
DesktopWords &current()
{
    static DesktopWords words;
    return words;
}

}  // namespace

// The one list of known keys. It gives the English fallback and decides which keys a language file
// may set: a key that is not listed here is never read from a language file.
const QList<DesktopWords::Entry> &DesktopWords::english()
{
    static const QList<Entry> entries = {
        // The taskbar and the Start menu.
        {"StartButton", "Start"},
        {"StartPrograms", "&Programs"},
        {"StartDocuments", "&Documents"},
        {"StartSettings", "&Settings"},
        {"StartFind", "&Find"},
        {"StartHelp", "&Help"},
        {"StartRun", "&Run..."},
        {"StartShutDown", "Sh&ut Down..."},
        {"Accessories", "Accessories"},
        {"Games", "Games"},
        {"SystemTools", "System Tools"},
        {"Startup", "Startup"},
        {"InternetExplorer", "Internet Explorer"},
        {"MsDosPrompt", "MS-DOS Prompt"},
        {"WindowsExplorer", "Windows Explorer"},
        {"Minesweeper", "Minesweeper"},
        {"Solitaire", "Solitaire"},
        {"Calculator", "Calculator"},
        {"Notepad", "Notepad"},
        {"Wordpad", "Wordpad"},
        {"MenuEmpty", "(Empty)"},
        // The desktop's icons.
        {"MyComputer", "My Computer"},
        {"NetworkNeighborhood", "Network Neighborhood"},
        {"RecycleBin", "Recycle Bin"},
        // The documents.
        {"WindowCaption", "%s - Wordpad"},
        {"DocumentUntitled", "Document"},
        {"Document1", "Document1"},
        {"Document2", "Document2"},
        {"Document3", "Document3"},
        {"Document4", "Document4"},
        {"Picture1", "Picture1"},
        {"Picture2", "Picture2"},
        {"Picture3", "Picture3"},
        {"MyDocument", "My Document"},
        {"Comments", "Comments"},
        // The word processor's menus, keys and toolbar tips.
        {"MenuFile", "File"},
        {"MenuEdit", "Edit"},
        {"MenuView", "View"},
        {"MenuInsert", "Insert"},
        {"MenuFormat", "Format"},
        {"MenuHelp", "Help"},
        {"FileNew", "New..."},
        {"FileOpen", "Open..."},
        {"FileSave", "Save"},
        {"FileSaveAs", "Save as..."},
        {"FilePrint", "Print..."},
        {"FilePrintPreview", "Print Preview"},
        {"FilePageSetup", "Page Setup..."},
        {"FileSend", "Send..."},
        {"FileExit", "Exit"},
        {"EditUndo", "&Undo"},
        {"EditCut", "Cu&t"},
        {"EditCopy", "&Copy"},
        {"EditPaste", "&Paste"},
        {"EditPasteSpecial", "Paste Special"},
        {"EditClear", "Cle&ar"},
        {"EditSelectAll", "Select A&ll"},
        {"EditFind", "Find..."},
        {"EditFindNext", "Find Next"},
        {"EditReplace", "Replace..."},
        {"EditLinks", "Links..."},
        {"EditObjectProperties", "Object Properties..."},
        {"EditObject", "Object"},
        {"ViewToolbar", "Toolbar"},
        {"ViewFormatBar", "Format Bar"},
        {"ViewRuler", "Ruler"},
        {"ViewStatusBar", "Status Bar"},
        {"ViewOptions", "Options..."},
        {"InsertDateTime", "Date and Time..."},
        {"InsertObject", "Object..."},
        {"FormatFont", "Font..."},
        {"FormatBulletStyle", "Bullet Style"},
        {"FormatParagraph", "Paragraph..."},
        {"FormatTabs", "Tabs..."},
        {"HelpTopics", "Help Topics"},
        {"HelpAbout", "About Wordpad"},
        {"KeyCtrl", "Ctrl"},
        {"KeyAlt", "Alt"},
        {"KeyShift", "Shift"},
        {"KeyDel", "Del"},
        {"KeyEnter", "Enter"},
        {"TipNew", "New"},
        {"TipOpen", "Open"},
        {"TipSave", "Save"},
        {"TipPrint", "Print"},
        {"TipPrintPreview", "Print Preview"},
        {"TipFind", "Find"},
        {"TipCut", "Cut"},
        {"TipCopy", "Copy"},
        {"TipPaste", "Paste"},
        {"TipUndo", "Undo"},
        // The Open/Save dialog.
        {"OpenCaption", "Open"},
        {"SaveCaption", "Save"},
        {"LookIn", "Look &in:"},
        {"MyDocuments", "My Documents"},
        {"FileName", "File &name:"},
        {"FilesOfType", "Files of &type:"},
        {"ButtonOpen", "Open"},
        {"ButtonSave", "Save"},
        {"ButtonCancel", "Cancel"},
        {"TypeWordpad", "WordPad Document"},
        {"TypeWordpadSaved", "Wordpad Document"},
        {"TypeText", "Text Document"},
        {"TypeBitmap", "Bitmap Image"},
        {"FilterWordpad", "WordPad Document (*.doc)"},
        {"FilterText", "Text Document (*.txt)"},
        {"FilterAll", "All Documents (*.*)"},
        // A window's own menu (Alt+Space).
        {"SysRestore", "&Restore"},
        {"SysMove", "&Move"},
        {"SysSize", "&Size"},
        {"SysMinimize", "Mi&nimize"},
        {"SysMaximize", "Ma&ximize"},
        {"SysClose", "&Close"},
        // The message boxes.
        {"ButtonYes", "&Yes"},
        {"ButtonNo", "&No"},
        {"Warning", "Warning"},
        {"SaveChanges", "Save changes to %s?"},
    };
    return entries;
}

// Every key starts with its English word, so a language file that leaves keys out, or has no
// DESKTOP section at all, still gives a full set of words.
DesktopWords::DesktopWords()
{
    for (const Entry &e : english())
        m_words.insert(QByteArray(e.key), QString::fromUtf8(e.english));
}

DesktopWords::DesktopWords(const IniFile &languageFile, const CodePage &codePage) : DesktopWords()
{
    // One read of the file for every word. Keys are named without regard to
    // case, and the first line of a key is the one that counts.
    QHash<QByteArray, QByteArray> given;
    for (const auto &[key, value] : languageFile.readSection("DESKTOP"))
        given.insert(key.toLower(), value);
    // Keys are lowered on both sides, so "startbutton" in the file matches "StartButton". Lines
    // whose key is not in the English list are never looked at.
    for (const Entry &e : english()) {
        // An empty word would leave a control blank: the English one stays.
        const QByteArray value = given.value(QByteArray(e.key).toLower());
        if (!value.isEmpty())
            m_words.insert(QByteArray(e.key), codePage.decode(value));
    }
}

// An unknown key comes back as its own name, e.g. text("Foo") gives "Foo", so a missing word shows
// up as the key rather than as an empty label.
QString DesktopWords::text(QByteArrayView key) const
{
    const auto found = m_words.constFind(key.toByteArray());
    return found != m_words.cend() ? *found : QString::fromLatin1(key);
}

// The word without its access marks, e.g. "Sh&ut Down..." becomes "Shut Down...".
QString DesktopWords::plain(QByteArrayView key) const
{
    return withoutAccessMarks(text(key));
}

// The caption template, "%s - Wordpad" in English or the language file's own, goes with the
// document's name to formatOrVerbatim.
QString DesktopWords::windowCaption(const QString &document) const
{
    return formatOrVerbatim(text("WindowCaption"), {document});
}

QString DesktopWords::saveChanges(const QString &document) const
{
    return formatOrVerbatim(text("SaveChanges"), {document});
}

QString withoutAccessMarks(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    // A '&' as the last character has nothing to mark and is kept, so "A&" stays "A&". Also "&&x"
    // gives "&x": the first '&' is skipped and the second is copied.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;  // "&x" shows x; "&&" shows one '&'
        plain += text[i];
    }
    return plain;
}

// Gives the character after the first single '&', as written with no change of case, e.g. 'u' for
// "Sh&ut Down...". It gives a null QChar when there is none, as for "A&&B" or a lone trailing '&'.
QChar accessLetter(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1];
        ++i;  // "&&" is an ampersand
    }
    return {};
}

const DesktopWords &desktopWords()
{
    return current();
}

// Replaces the shared words. Later lookups through desktopWord, including the key names answered
// by KeyNames, see the new words.
void setDesktopWords(DesktopWords words)
{
    current() = std::move(words);
}

QString desktopWord(QByteArrayView key)
{
    return current().text(key);
}

namespace {

// Qt names the keys of a shortcut shown in a menu ("Ctrl+N") through its
// translations; these come from the desktop words instead.
class KeyNames : public QTranslator {
public:
    // Answers only in the QShortcut context. An empty string for anything else leaves that text to
    // the other translators or to its source text. The word is looked up on each call, so the
    // answer follows setDesktopWords.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QShortcut") != 0 || !sourceText)
            return {};
        static const struct {
            const char *qt;
            const char *key;
        } names[] = {{"Ctrl", "KeyCtrl"}, {"Alt", "KeyAlt"},     {"Shift", "KeyShift"},
                     {"Del", "KeyDel"},   {"Enter", "KeyEnter"}, {"Return", "KeyEnter"}};
        // Both "Enter" and "Return" map to the word KeyEnter.
        for (const auto &n : names) {
            if (qstrcmp(sourceText, n.qt) == 0)
                return desktopWord(n.key);
        }
        return {};
    }
    // Reports content even though no file is loaded: the answers come from translate.
    bool isEmpty() const override { return false; }
};

}  // namespace

void installDesktopKeyNames()
{
    // Created once and owned by the application object. Without an application, nothing is created
    // or installed, and a later call can still install it.
    static KeyNames *names = nullptr;
    if (!QCoreApplication::instance())
        return;
    if (!names) {
        names = new KeyNames;
        names->setParent(QCoreApplication::instance());
    } else {
        // Removing it before installing again moves the one translator to the front instead of
        // adding it twice.
        QCoreApplication::removeTranslator(names);
    }
    // The translator installed last is asked first: the key names stay the
    // desktop's words over the toolkit's translations ("Strg").
    QCoreApplication::installTranslator(names);
}
