// The rate table's two files: the shipped table still serves beside a bad line of the user's, which is
// named and kept; a row added is read again by the next table and removed again.

#include "rivokal/default_interest/rate_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString shipped = QStringLiteral(HELP_DIRECTORY "/epitokia_yperimerias.txt");

// A file that cannot be opened gives the same empty bytes as an empty one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves only this helper; the test that called it runs on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The default rate is set two points above the contractual one: 715 stands for 7,15 % and gives
// 915, or 9,15 %.
finance::DefaultRateRow row(unsigned day, unsigned month, int year, int contractual, const char* source)
{
    return {finance::Date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}},
            contractual, contractual + 200, source};
}

TEST(RateFiles, NameABadLineOfTheUsersWhileTheRestServes)
{
    const QTemporaryDir folder;
    const QString user = folder.filePath("rates.txt");
    // The byte order mark is a literal of its own because a hex escape would otherwise run on into
    // the digits of the date. Of the four lines the first holds despite the mark, the second has
    // equal rates, the third is blank and no fault, and the last gives 690 from "6,9". Two rows
    // join the 25 shipped.
    write(user, "\xEF\xBB\xBF"
                "01/01/2026;7,15;9,15;ΕΚΤ\r\n10/01/2026;7,15;7,15;ΕΚΤ\r\n\r\n01/02/2026;6,9;8,9;ΕΚΤ\r\n");
    const rivokal::RateTable table({shipped, user});
    EXPECT_EQ(table.shippedCount(), 25U);
    ASSERT_EQ(table.rows().size(), 27U);
    EXPECT_EQ(table.rows().back(), row(1, 2, 2026, 690, "ΕΚΤ"));
    EXPECT_EQ(table.problems(),
              QStringList{user + ", γραμμή 2: το επιτόκιο υπερημερίας δεν είναι πάνω από το δικαιοπρακτικό"});
}

TEST(RateFiles, SayWhatCouldNotBeRead)
{
    const QTemporaryDir folder;
    const QString missing = folder.filePath("none.txt");
    EXPECT_EQ(rivokal::RateTable({shipped, missing}).problems(), QStringList{})
        << "no rows of the user's yet";
    // A missing shipped file is a problem while a missing user's file is not, so the same path in
    // both places is named once.
    EXPECT_EQ(rivokal::RateTable({missing, missing}).problems(),
              QStringList{"Δεν βρέθηκε το αρχείο " + missing});
    const QString tooLarge = folder.filePath("large.txt");
    // One byte over the limit, which is reported like a file that cannot be read.
    write(tooLarge, QByteArray(rivokal::largestRateFile + 1, '\n'));
    rivokal::RateTable beyond({shipped, tooLarge});
    EXPECT_EQ(beyond.problems(), QStringList{"Δεν είναι δυνατή η ανάγνωση του αρχείου " + tooLarge});
    EXPECT_EQ(beyond.rows().size(), 25U);
    // True means that add() returned the text of a failure; the file's size and the rows are then
    // checked to be unchanged.
    EXPECT_TRUE(beyond.add(row(1, 1, 2026, 715, "ΕΚΤ"))) << "a file it could not read is not written over";
    EXPECT_EQ(contents(tooLarge).size(), rivokal::largestRateFile + 1);
    EXPECT_EQ(beyond.rows().size(), 25U);
}

TEST(RateFiles, ListTenBadLinesAndCountTheRest)
{
    const QTemporaryDir folder;
    const QString user = folder.filePath("rates.txt");
    // Twelve bad lines give ten problems and one line counting the other 2, hence 11.
    write(user, QByteArray("no row\n").repeated(12));
    const QStringList problems = rivokal::RateTable({shipped, user}).problems();
    ASSERT_EQ(problems.size(), 11);
    EXPECT_EQ(problems.front(), user + ", γραμμή 1: δεν είναι της μορφής ηη/μμ/εεεε;6,75;8,75;πηγή");
    EXPECT_EQ(problems.back(), "… και 2 ακόμη");
}

TEST(RateFiles, KeepAnAddedRowForTheNextRunAndEveryOtherLineAsItWas)
{
    const QTemporaryDir folder;
    // The folder "rivokal" does not exist yet, so the first add() has to make it.
    const QString user = folder.filePath("rivokal/rates.txt");
    {
        rivokal::RateTable table({shipped, user});
        ASSERT_EQ(table.add(row(1, 1, 2026, 715, "ΕΚΤ + 5 / + 7")), std::nullopt);
    }
    EXPECT_EQ(contents(user), "01/01/2026;7,15;9,15;ΕΚΤ + 5 / + 7\n") << "its folder made";
    write(user, contents(user) + "a line of the user's\n");
    {
        // A new table stands for the next run: it knows only what the file holds, here one row and
        // a line that is no row.
        rivokal::RateTable table({shipped, user});
        ASSERT_EQ(table.rows().size(), 26U);
        ASSERT_EQ(table.add(row(1, 3, 2026, 690, "ΕΚΤ")), std::nullopt);
        EXPECT_EQ(contents(user),
                  "01/01/2026;7,15;9,15;ΕΚΤ + 5 / + 7\na line of the user's\n01/03/2026;6,90;8,90;ΕΚΤ\n");
        ASSERT_EQ(table.remove(25), std::nullopt);
        EXPECT_EQ(table.rows().back(), row(1, 3, 2026, 690, "ΕΚΤ"));
    }
    EXPECT_EQ(contents(user), "a line of the user's\n01/03/2026;6,90;8,90;ΕΚΤ\n");
    rivokal::RateTable table({shipped, user});
    // Read afresh, the remaining row stands on the second line; removing it must leave the line
    // above it in place.
    ASSERT_EQ(table.remove(25), std::nullopt);
    EXPECT_EQ(contents(user), "a line of the user's\n");
    EXPECT_EQ(table.rows().size(), 25U);
}

TEST(RateFiles, ChangeNothingWhenTheUsersFileCannotBeWritten)
{
    const QTemporaryDir folder;
    write(folder.filePath("file"), "");
    // No folder can be made where a file stands, so the write fails whatever rights the tests run
    // with.
    const QString user = folder.filePath("file/rates.txt"); // a file where its folder should be
    rivokal::RateTable table({shipped, user});
    const std::optional<QString> failure = table.add(row(1, 1, 2026, 715, "ΕΚΤ"));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->startsWith("Δεν είναι δυνατή η αποθήκευση στο αρχείο " + user))
        << failure->toStdString();
    EXPECT_EQ(table.rows().size(), 25U);
}

} // namespace
