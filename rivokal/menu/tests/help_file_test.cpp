/*
 * Checks how help text is split and decoded, that a missing file gives no value rather than an
 * empty list, and where the help folder is looked for.
 */
#include "rivokal/menu/help_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(HelpLines, ReadsEveryLineEndAndEncoding)
{
    // No bytes give no line, while a lone line end gives one empty line. The last row starts with
    // 0xC0, which never occurs in valid UTF-8.
    const std::vector<std::pair<QByteArray, QStringList>> cases = {
        {"", {}},
        {"one\ntwo\nthree", {"one", "two", "three"}},
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\n\nthree\n", {"one", "", "three"}},
        {"\n", {""}},
        {"\xEF\xBB\xBF\xCE\xA4\xCF\x8C\xCE\xBA\xCE\xBF\xCF\x82", {"Τόκος"}},
        {"\xD4\xFC\xEA\xEF\xF2\r\n\xC1\xE8\xDE\xED\xE1", {"Τόκος", "Αθήνα"}},
        {"\xC0\xA2\xFE", {"ΐΆώ"}},
    };
    for (const auto& [bytes, lines] : cases) {
        EXPECT_EQ(rivokal::helpLines(bytes), lines) << bytes.toStdString();
    }
}

TEST(HelpFile, MissingFileHasNoLines)
{
    const QTemporaryDir folder;
    EXPECT_EQ(rivokal::readHelpLines(folder.filePath("none.txt")), std::nullopt);
}

TEST(HelpDirectory, BesideTheProgramOrInTheSharedDataFolder)
{
    const QTemporaryDir root;
    QDir(root.path()).mkpath("bin");
    EXPECT_EQ(rivokal::helpDirectory(root.filePath("bin")),
              QDir(root.filePath("share/rivokal/Help")).absolutePath());
    // Made only now, because once it exists it wins over the shared folder expected above.
    QDir(root.path()).mkpath("bin/Help");
    EXPECT_EQ(rivokal::helpDirectory(root.filePath("bin")), QDir(root.filePath("bin/Help")).absolutePath());
}

} // namespace
