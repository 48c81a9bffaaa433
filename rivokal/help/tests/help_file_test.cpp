/*
 * Checks help reading at three levels: bytes to lines, a path to lines or a problem, and a program
 * folder to its help folder. The file test first fills a temporary folder with ordinary files and
 * with things that are none, then reads them all from one table. It needs a system with mkfifo and
 * /dev/zero.
 */
#include "rivokal/help/help_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(HelpLines, ReadsEveryLineEndAndEncoding)
{
    // No bytes give no lines, yet a lone line end gives one empty line. Of two byte-order marks
    // one is dropped and the other stays as text. The last two cases are not valid UTF-8, so they
    // take the Windows-1253 path.
    const std::vector<std::pair<QByteArray, QStringList>> cases = {
        {"", {}},
        {"one\ntwo\nthree", {"one", "two", "three"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\n\nthree\n", {"one", "", "three"}},
        {"\n", {""}},
        {"\xEF\xBB\xBF\xCE\xA4\xCF\x8C\xCE\xBA\xCE\xBF\xCF\x82", {"Τόκος"}},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", {QString(QChar(0xFEFF)) + u'x'}},
        {"\xD4\xFC\xEA\xEF\xF2\r\n\xC1\xE8\xDE\xED\xE1", {"Τόκος", "Αθήνα"}},
        {"\xC0\xA2\xFE", {"ΐΆώ"}},
    };
    for (const auto& [bytes, lines] : cases) {
        EXPECT_EQ(rivokal::helpLines(bytes), lines) << bytes.toStdString();
    }
}

using rivokal::HelpFileProblem;
using Read = std::variant<QStringList, HelpFileProblem>;

// ASSERT_TRUE needs a function returning void, and it leaves just this helper, not the test. The
// file is closed on return, so its full size is on disk before it is read.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Whatever stands at the help file's place, the reader returns at once with lines or a problem.
TEST(HelpFile, ReadsOnlyARegularFileOfAtMostOneMebibyte)
{
    const QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo.txt");
    // With no writer at the other end, a blocking open of this FIFO would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The device reports no size worth checking, so it is its type that gets it refused.
    ASSERT_TRUE(QFile::link("/dev/zero", folder.filePath("zero.txt")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.txt"));
    // stat follows links, so a link to nothing counts as missing, not as unreadable.
    ASSERT_TRUE(QFile::link(folder.filePath("none.txt"), folder.filePath("dangling.txt")));
    write(folder.filePath("larger.txt"), QByteArray(2 * rivokal::largestHelpFile, 'x'));
    // The bound is 1 << 20 = 1.048.576 bytes; this file is one over it and the next exactly on it.
    // Its 1.048.576 line ends make as many empty lines, since the last one closes a line and
    // starts no other.
    write(folder.filePath("one byte more.txt"), QByteArray(rivokal::largestHelpFile + 1, '\n'));
    write(folder.filePath("bound.txt"), QByteArray(rivokal::largestHelpFile, '\n'));
    write(folder.filePath("two lines.txt"), "one\ntwo\n");
    ASSERT_TRUE(QFile::link(folder.filePath("two lines.txt"), folder.filePath("link.txt")));

    const std::vector<std::pair<const char*, Read>> cases = {
        {"none.txt", HelpFileProblem::Missing},
        {"dangling.txt", HelpFileProblem::Missing},
        {"none/inside.txt", HelpFileProblem::Missing},
        {"fifo.txt", HelpFileProblem::Unreadable},
        {"zero.txt", HelpFileProblem::Unreadable},
        {"folder.txt", HelpFileProblem::Unreadable},
        {"larger.txt", HelpFileProblem::Unreadable},
        {"one byte more.txt", HelpFileProblem::Unreadable},
        {"bound.txt", QStringList(rivokal::largestHelpFile, QString())},
        {"two lines.txt", QStringList{"one", "two"}},
        {"link.txt", QStringList{"one", "two"}},
    };
    for (const auto& [name, read] : cases) {
        EXPECT_EQ(rivokal::readHelpLines(folder.filePath(name)), read) << name;
    }
}

TEST(HelpDirectory, BesideTheProgramOrInTheSharedDataFolder)
{
    const QTemporaryDir root;
    QDir(root.path()).mkpath("bin");
    // No Help folder exists beside the program yet, so the shared one is given, though it does not
    // exist either.
    EXPECT_EQ(rivokal::helpDirectory(root.filePath("bin")),
              QDir(root.filePath("share/rivokal/Help")).absolutePath());
    QDir(root.path()).mkpath("bin/Help");
    EXPECT_EQ(rivokal::helpDirectory(root.filePath("bin")), QDir(root.filePath("bin/Help")).absolutePath());
}

} // namespace
