/*
 * Finds the language files and the folder that holds them, reads from a language file its display
 * name and its locale, and tells whether it can be used. It also sets the toolkit's own
 * translations for a locale and works out the Info folder that goes with a language file.
 * languageDirectory looks beside the executable first, then in the installed share folder.
 */
#include "platform/language_files.h"

#include "platform/code_page.h"
#include "platform/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

QString programDirectory()
{
    // The trailing slash is needed because languageDirectory appends paths to it directly.
    return languageDirectory(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

QString languageDirectory(const QString &executableDir)
{
    if (!findLanguageFiles(executableDir).isEmpty())
        return executableDir;
    // cleanPath folds the "..": "/usr/bin/" becomes "/usr/share/quillan2", and the slash is then
    // put back.
    const QString installed =
        QDir::cleanPath(executableDir + QStringLiteral("../share/quillan2")) + QLatin1Char('/');
    if (!findLanguageFiles(installed).isEmpty())
        return installed;
    return executableDir;  // none anywhere: the dialog says so, with an empty list
}

QString withForwardSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QStringList findLanguageFiles(const QString &dir)
{
    // "QL2*.ini" without regard to case, matched by hand: the toolkit's
    // wildcard filter compiles a regular expression, which would bring the
    // expression engine into every start-up.
    QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    // "ql2english.INI" is kept, and so is a bare "QL2.ini"; "QL2.ini.bak" is dropped.
    files.removeIf([](const QString &name) {
        return !name.startsWith(QLatin1String("QL2"), Qt::CaseInsensitive)
            || !name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive);
    });
    return files;
}

QString languageDisplayName(const QString &path)
{
    ReadResult file = readBoundedFile(path, ReadLimit::LanguageFile);
    // A file that is there but unreadable is listed by its file name, with the problem in
    // brackets. A missing file reads as empty and gives an empty name.
    if (!file.ok() && file.status != ReadStatus::Missing)
        return QStringLiteral("%1 (%2)").arg(QFileInfo(path).fileName(),
                                             readProblem(file.status, ReadLimit::LanguageFile));
    const IniText ini(std::move(file.bytes));
    // Without a Charset key, 1 is passed to forCharset.
    const CodePage cp = CodePage::forCharset(ini.readInteger("LANGUAGE", "Charset", 1));
    return cp.decode(ini.readString("LANGUAGE", "Name", ""));
}

std::optional<QLocale> languageLocale(const QString &path)
{
    const QString name =
        QString::fromLatin1(IniFile(path, ReadLimit::LanguageFile).readString("LANGUAGE", "Locale", ""));
    const QLocale locale(name);
    // QLocale turns a name it does not know into the C locale.
    if (name.isEmpty() || locale.language() == QLocale::C)
        return std::nullopt;
    return locale;
}

bool useToolkitLanguage(const std::optional<QLocale> &locale)
{
    // Built on the first call, before setDefault is ever called here, so it keeps the system's
    // locale; a later call with no locale brings it back.
    static const QLocale systemLocale;  // the default before the first call
    static QTranslator *translator = nullptr;
    // The translator from the previous call is removed and freed first, so at most one from here
    // is installed at a time.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    QLocale::setDefault(locale.value_or(systemLocale));
    // For English or no locale, the default locale is already set and no translator is loaded.
    if (!locale || locale->language() == QLocale::English)
        return false;
    auto loaded = std::make_unique<QTranslator>();
    // QTranslator looks for "qtbase_" and the locale's names in the toolkit's translations folder.
    // On failure none is installed, but the default locale stays changed.
    if (!loaded->load(*locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The static pointer now owns the translator, and the next call deletes it.
    translator = loaded.release();
    QCoreApplication::installTranslator(translator);
    return true;
}

std::optional<QString> languageFileProblem(const QString &path)
{
    // Reading once means the status and the sections come from the same read of the file.
    const IniFile ini(path, ReadLimit::LanguageFile, IniFile::Reading::Once);
    const ReadStatus status = ini.readStatus();
    if (status == ReadStatus::Missing)
        return std::nullopt;
    if (status != ReadStatus::Ok)
        return unableToReadMessage(path, readProblem(status, ReadLimit::LanguageFile));
    for (const QByteArray &section : ini.sections()) {
        // The section's name is compared without regard to case, so "[language]" counts too.
        if (section.compare("LANGUAGE", Qt::CaseInsensitive) == 0)
            return std::nullopt;
    }
    return QStringLiteral("%1 is not a language file of Quillan 2: it has no [LANGUAGE] section.")
        .arg(path);
}

QString derivedInfoPath(const QString &languageFile, const QString &programDir)
{
    const QString name = QFileInfo(withForwardSlashes(languageFile)).fileName();
    // The first three characters and the last four are dropped: "QL2English.ini" (14 characters)
    // gives "English" and so "InfoEnglish/". A name under eight characters gives "Info/".
    const QString rest = name.size() >= 8 ? name.mid(3, name.size() - 7) : QString();
    return programDir + QStringLiteral("Info") + rest + QLatin1Char('/');
}
