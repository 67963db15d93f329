/*
 * Tests that readBoundedFile returns a file's bytes only for a regular file, or a link to one, no
 * larger than the given limit. Anything else gets a status and no bytes, and must not hang. The
 * kHostile table lists things that can stand where a course file is expected. It feeds both the
 * plain read test and the IniFile test, which checks that such a file reads as fallbacks and
 * refuses every write. Other tests check which leftover temporary files are removed, and how
 * language files are judged by their [LANGUAGE] section and the same size limit.
 */
#include "platform/bounded_read.h"
#include "platform/ini_file.h"
#include "platform/language_files.h"
#include "support/core_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

// A small limit keeps the over-limit cases tiny: a 64-byte file reads, a 65-byte one is TooLarge.
constexpr qint64 kLimit = 64;

class BoundedReadTest : public ::testing::Test {
protected:
    // The same name always gives the same path in the fixture's temporary directory, so repeated
    // writes to one name overwrite each other.
    QString path(const char *name = "file") const { return m_dir.filePath(QLatin1String(name)); }

    QTemporaryDir m_dir;
};

// What may stand where a course file is expected. put() creates it at path.
struct Hostile {
    const char *name;
    // Each test asserts that put returned true before it reads the path.
    std::function<bool(const QString &path)> put;
    // The status that both readBoundedFile and IniFile::readStatus must report for this entry.
    ReadStatus expected;
};

// Each entry's path comes from its own name, so all four can sit in one directory at once.
const Hostile kHostile[] = {
    {"FIFO", makeFifo, ReadStatus::NotRegular},
    {"endless stream", makeEndlessStream, ReadStatus::NotRegular},
    {"directory", [](const QString &p) { return QDir().mkpath(p); }, ReadStatus::NotRegular},
    {"over the limit",
     [](const QString &p) { writeFile(p, QByteArray(kLimit + 1, 'x')); return true; },
     ReadStatus::TooLarge},
};

TEST_F(BoundedReadTest, ReadsOnlyRegularFilesUpToTheLimit)
{
    const struct {
        const char *name;
        QByteArray content;
    } fine[] = {{"empty", ""}, {"small", "[A]\nKey=1\n"}, {"exactly the limit", QByteArray(kLimit, 'y')}};
    for (const auto &c : fine) {
        SCOPED_TRACE(c.name);
        writeFile(path(), c.content);
        const ReadResult r = readBoundedFile(path(), kLimit);
        EXPECT_EQ(r.status, ReadStatus::Ok);
        EXPECT_EQ(r.bytes, c.content);
    }
    writeFile(path("target"), "through the link");
    // A symbolic link to a regular file is followed and its target's bytes are returned.
    ASSERT_TRUE(QFile::link(path("target"), path("link")));
    EXPECT_EQ(readBoundedFile(path("link"), kLimit).bytes, "through the link");

    EXPECT_EQ(readBoundedFile(path("missing"), kLimit).status, ReadStatus::Missing);
    // A link whose target does not exist counts as Missing, not as NotRegular.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling")));
    EXPECT_EQ(readBoundedFile(path("dangling"), kLimit).status, ReadStatus::Missing);

    for (const Hostile &h : kHostile) {
        SCOPED_TRACE(h.name);
        const QString p = path(h.name);
        ASSERT_TRUE(h.put(p));
        // The read must finish in time, so opening or reading a FIFO or an endless stream may not
        // block.
        HangWatchdog watchdog({p});
        const ReadResult r = readBoundedFile(p, kLimit);
        EXPECT_TRUE(watchdog.finishedInTime());
        EXPECT_EQ(r.status, h.expected);
        // A refused read carries no partial bytes.
        EXPECT_TRUE(r.bytes.isEmpty());
    }
}

// A read keeps no more memory than the file and one byte, whatever size the
// file reports: a file of /proc reports none and still reads whole, and over
// the limit it is too large.
TEST_F(BoundedReadTest, KeepsNoMoreThanItReads)
{
    writeFile(path(), "[A]\nKey=1\n");
    const QString status = QStringLiteral("/proc/self/status");
    // The second case needs a file that reports size 0 yet has content; the test stops here if
    // this file reports a size.
    ASSERT_EQ(QFileInfo(status).size(), 0) << "a file that reports its size";
    const struct {
        const char *name;
        QString path;
        qint64 limit;
    } cases[] = {
        {"a small file", path(), kLimit},
        {"a file that reports no size", status, ReadLimit::LanguageFile},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ReadResult r = readBoundedFile(c.path, c.limit);
        EXPECT_EQ(r.status, ReadStatus::Ok);
        EXPECT_TRUE(r.bytes.endsWith('\n')) << "read whole";
        // For the 10-byte file the buffer may hold at most 11 bytes, so it was not sized from the
        // limit or from the reported size.
        EXPECT_LE(r.bytes.capacity(), r.bytes.size() + 1);
    }
    EXPECT_EQ(readBoundedFile(path(), kLimit).bytes, "[A]\nKey=1\n");
    EXPECT_TRUE(readBoundedFile(status, ReadLimit::LanguageFile).bytes.startsWith("Name:"));
    // The same file that reported size 0 is TooLarge against 64 bytes, so the limit counts the
    // bytes actually read.
    EXPECT_EQ(readBoundedFile(status, kLimit).status, ReadStatus::TooLarge);
}

// A file that is there but cannot be read reads as a missing one, and is
// never written: the write would replace what could not be read.
TEST_F(BoundedReadTest, AnIniFileThatCannotBeReadIsNeverWritten)
{
    for (const Hostile &h : kHostile) {
        SCOPED_TRACE(h.name);
        const QString p = path(h.name);
        ASSERT_TRUE(h.put(p));
        const IniFile ini(p, kLimit);
        HangWatchdog watchdog({p});
        EXPECT_EQ(ini.readStatus(), h.expected);
        // A refused file reads as fallbacks: the 7 given comes back.
        EXPECT_EQ(ini.readInteger("USERINFO", "MaxIndex", 7), 7);
        // Each write is made through a new IniFile of the same path.
        EXPECT_THROW(IniFile(p, kLimit).writeInteger("USERINFO", "MaxIndex", 3), IniWriteError);
        EXPECT_THROW(IniFile(p, kLimit).deleteKey("USERINFO", "MaxIndex"), IniWriteError);
        EXPECT_TRUE(watchdog.finishedInTime());
        EXPECT_EQ(readBoundedFile(p, kLimit).status, h.expected) << "the file was replaced";
    }
    // A missing file is not refused: its first write creates it, and the value reads back.
    IniFile missing(path("new.ini"), kLimit);
    EXPECT_EQ(missing.readStatus(), ReadStatus::Missing);
    missing.writeInteger("USERINFO", "MaxIndex", 3);
    EXPECT_EQ(missing.readInteger("USERINFO", "MaxIndex", 0), 3);
}

TEST_F(BoundedReadTest, StrayTemporaryFilesOfWritesAreRemoved)
{
    // Strays are the target name, a dot, then exactly six letters.
    const QStringList strays = {"QL2Dusr.qlu.AbCdEf", "QL2Dusr.qlu.zzzzzz"};
    // Each kept name differs from a stray in one way: five or seven letters, a digit, no dot,
    // another or longer base name, or a further suffix.
    const QStringList kept = {"QL2Dusr.qlu",          "QL2Dusr.qlu.AbCdE",   "QL2Dusr.qlu.AbCdEfG",
                              "QL2Dusr.qlu.Ab1dEf",   "QL2Dusr.qluXAbCdEf",  "Other.qlu.AbCdEf",
                              "xQL2Dusr.qlu.AbCdEf",  "QL2Dusr.qlu.AbCdEf.bak"};
    for (const QString &name : strays + kept)
        writeFile(m_dir.filePath(name), "x");
    IniFile::removeStrayTemporaryFiles(m_dir.filePath(QStringLiteral("QL2Dusr.qlu")));
    // Both lists are sorted by name, so only which files remain is compared.
    QStringList left = QDir(m_dir.path()).entryList(QDir::Files, QDir::Name);
    QStringList expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

TEST_F(BoundedReadTest, ALanguageFileNeedsItsLanguageSection)
{
    const struct {
        const char *name;
        QByteArray content;
        bool usable;
    } cases[] = {
        {"only the name", "[LANGUAGE]\nName=English\n", true},
        {"section name in another case", "[language]\n", true},
        {"random bytes", QByteArray("\x8f\x01\xff[LANG\x00UAGE\n\xfe=\x02", 16), false},
        {"another program's file", "[Settings]\nLANGUAGE=English\n", false},
        {"empty", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path("QL2Xx.ini"), c.content);
        const std::optional<QString> problem = languageFileProblem(path("QL2Xx.ini"));
        if (c.usable)
            EXPECT_EQ(problem, std::nullopt);
        else
            EXPECT_EQ(problem.value_or(QString()),
                      path("QL2Xx.ini") + " is not a language file of Quillan 2: it has no [LANGUAGE] section.");
    }
    // A missing file is no problem, so the caller reads fallbacks.
    EXPECT_EQ(languageFileProblem(path("missing.ini")), std::nullopt) << "fallbacks, as before";
    ASSERT_TRUE(makeFifo(path("QL2Fifo.ini")));
    HangWatchdog watchdog({path("QL2Fifo.ini")});
    // A FIFO is refused with a message rather than read or waited on.
    EXPECT_EQ(languageFileProblem(path("QL2Fifo.ini")), "Unable to read " + path("QL2Fifo.ini") + ": not a regular file");
    EXPECT_EQ(languageDisplayName(path("QL2Fifo.ini")), "QL2Fifo.ini (not a regular file)");
    EXPECT_TRUE(watchdog.finishedInTime());
    // One byte over the limit: refused with the reason, and listed by its
    // file name rather than as a blank row.
    writeFile(path("QL2Big.ini"), "[LANGUAGE]\nName=Big\n;" + QByteArray(ReadLimit::LanguageFile - 20, ' '));
    EXPECT_EQ(languageFileProblem(path("QL2Big.ini")), "Unable to read " + path("QL2Big.ini") + ": larger than 1 MiB");
    EXPECT_EQ(languageDisplayName(path("QL2Big.ini")), "QL2Big.ini (larger than 1 MiB)");
    // With LanguageFile - 21 blanks the total is exactly the limit, which reads, and the display
    // name becomes the Name value.
    writeFile(path("QL2Big.ini"), "[LANGUAGE]\nName=Big\n;" + QByteArray(ReadLimit::LanguageFile - 21, ' '));
    EXPECT_EQ(languageFileProblem(path("QL2Big.ini")), std::nullopt) << "exactly the limit is read";
    EXPECT_EQ(languageDisplayName(path("QL2Big.ini")), "Big");
}

}  // namespace
