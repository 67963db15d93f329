/*
 * Every read goes through snapshot(), which reads the file within its limit. With Reading::Once it
 * keeps the first result in m_kept and serves all later reads from memory. Each write starts from
 * textForWrite(), which refuses a file that is there but unreadable, then edits the IniText and
 * hands it to store(). store() replaces the file through QSaveFile, brings m_kept up to date and
 * syncs the folder. removeStrayTemporaryFiles clears the temporary files that an interrupted
 * commit leaves behind.
 */
#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>
#include <utility>

IniWriteError::IniWriteError(const QString &fileName)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(fileName).toStdString()),
      m_fileName(fileName)
{
}

IniFile::IniFile(QString path, qint64 readLimit, Reading reading)
    : m_path(std::move(path)), m_readLimit(readLimit), m_reading(reading)
{
}

IniFile::Snapshot IniFile::snapshot() const
{
    // Once something is kept, the disk is not read again, so changes made to the file from outside
    // go unseen.
    if (m_kept)
        return *m_kept;
    ReadResult r = readBoundedFile(m_path, m_readLimit);
    Snapshot read{r.status, IniText(std::move(r.bytes))};
    // With EveryCall, m_kept stays empty and each call reads the file again.
    if (m_reading == Reading::Once)
        m_kept = read;
    return read;
}

ReadStatus IniFile::readStatus() const
{
    return snapshot().status;
}

IniText IniFile::load() const
{
    return snapshot().text;
}

IniText IniFile::textForWrite() const
{
    Snapshot s = snapshot();
    // Missing passes with an empty text, so the write creates the file. Any other status throws
    // before anything on disk is touched.
    if (s.status != ReadStatus::Ok && s.status != ReadStatus::Missing)
        throw IniWriteError(m_path);
    return std::move(s.text);
}

void IniFile::store(const IniText &text) const
{
    const QByteArray &content = text.bytes();
    const QFileInfo info(m_path);
    // A read-only file refuses the write, also for a user (root) whom the
    // system would let through: the file's own mode is what counts.
    if (info.exists() && (info.isDir() || !(info.permissions() & QFileDevice::WriteOwner)))
        throw IniWriteError(m_path);
    QSaveFile file(m_path);
    // If the write comes out short or the commit fails, QSaveFile drops its temporary file and the
    // old file stays whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
        || !file.commit())
        throw IniWriteError(m_path);
    // The kept text follows the write, so later reads see the new values without reading the disk.
    if (m_reading == Reading::Once)
        m_kept = Snapshot{ReadStatus::Ok, text};
    // The rename is an entry of the folder: synced, it survives a power loss.
    const QByteArray dir = QFile::encodeName(info.absolutePath());
    // O_DIRECTORY makes the open fail for anything but a folder. A failed open or fsync is passed
    // over, since the new file is already in place.
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void IniFile::removeStrayTemporaryFiles(const QString &path)
{
    // QSaveFile names its temporary file after the file, a dot and six
    // random letters ("QL2Dusr.qlu.dBimhI"); with unnamed temporary files
    // (O_TMPFILE) that name exists only between the link and the rename of a
    // commit, without them from the open on.
    const QFileInfo info(path);
    // The whole name must match: the file's name, a dot, and exactly six ASCII letters.
    // "a.ini.AbCdEf" matches, while "a.ini.bak" and "a.ini.AbCdEf1" do not.
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(info.fileName())
                                            + QStringLiteral("\\.[A-Za-z]{6}")));
    QDir dir = info.absoluteDir();
    // The wildcard only narrows the listing, and the pattern decides. Hidden lists names that
    // begin with a dot too.
    const QStringList candidates =
        dir.entryList({info.fileName() + QStringLiteral(".*")},
                      QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : candidates) {
        if (pattern.match(name).hasMatch())
            dir.remove(name);
    }
}

QList<QByteArray> IniFile::sections() const
{
    // Each reader parses the whole text again on every call. With Reading::Once only the bytes
    // come from memory.
    return load().sections();
}

QList<std::pair<QByteArray, QByteArray>> IniFile::readSection(QByteArrayView section) const
{
    return load().readSection(section);
}

QList<QByteArray> IniFile::keys(QByteArrayView section) const
{
    return load().keys(section);
}

std::optional<QByteArray> IniFile::value(QByteArrayView section, QByteArrayView key) const
{
    return load().value(section, key);
}

QByteArray IniFile::readString(QByteArrayView section, QByteArrayView key,
                               QByteArrayView fallback) const
{
    return load().readString(section, key, fallback);
}

int IniFile::readInteger(QByteArrayView section, QByteArrayView key, int fallback) const
{
    return load().readInteger(section, key, fallback);
}

bool IniFile::readBool(QByteArrayView section, QByteArrayView key, bool fallback) const
{
    return load().readBool(section, key, fallback);
}

void IniFile::writeString(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    writeStrings(section, {{key.toByteArray(), value.toByteArray()}});
}

void IniFile::writeInteger(QByteArrayView section, QByteArrayView key, int value)
{
    writeString(section, key, QByteArray::number(value));
}

void IniFile::writeStrings(QByteArrayView section,
                           const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    IniText text = textForWrite();
    text.writeStrings(section, entries);
    // The file is written even when the new values equal the old ones; only deleteKey and
    // writeSection skip a write that changes nothing.
    store(text);
}

void IniFile::deleteKey(QByteArrayView section, QByteArrayView key)
{
    IniText text = textForWrite();
    // deleteKey reports whether a key was removed; when none was, the file is not written.
    if (text.deleteKey(section, key))
        store(text);
}

void IniFile::writeSection(QByteArrayView section,
                           const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    IniText text = textForWrite();
    if (text.writeSection(section, entries))
        store(text);
}
