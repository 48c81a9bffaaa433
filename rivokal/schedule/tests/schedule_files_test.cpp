// The schedule's files: the CSV read back and its columns summed, the PDF read back through
// pdftotext, and a file that cannot be written leaving nothing behind.

#include "rivokal/schedule/schedule_file.h"
#include "rivokal/schedule/schedule_report.h"
#include "rivokal/schedule/schedule_table.h"
#include "runtime/testing/scoped_locale.h"
#include "runtime/testing/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using rivokal::ScheduleTerms;

// Schedules are saved to a temporary folder of the fixture's own and judged by what is read back
// from them, not by what the writer returned. A CSV goes through readText and readCsv into a
// ReadBack, whose sums in cents are compared with the report. A PDF goes through pdftotext twice
// over: pdfPages gives its text for the wording, wordsOnPage its coordinates for the spacing. The
// locale must be set before a file is saved, as the expected separators follow it. The helpers'
// checks are non-fatal, so a test carries on after one fails.
QString readText(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The text of a PDF file, page by page (pdftotext ends each page with a form feed).
QStringList pdfPages(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(PDFTOTEXT, {"-layout", path, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    // The form feed after the last page leaves an empty piece when the text is split, which would
    // count as one page too many. Empty output splits into a single empty piece, so the list ends
    // up empty and the tests' size check catches it.
    pages.removeLast();
    return pages;
}

// A loan of 180000 over 360 periods at 0.35 % a period, with 200 extra in each. The extras end it
// after 251 periods, 109 early, which gives the CSV test both a saving and a shorter term to look
// for.
ScheduleTerms extraEveryPeriod()
{
    ScheduleTerms terms{0.35, 360, 180000};
    terms.extra = 200;
    return terms;
}

class ScheduleFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }

    // Made anew for each test, as gtest builds a fixture per test, and removed with it. The check
    // of what a failed save leaves in the folder depends on this.
    QTemporaryDir folder;
};

// The terms, the summary's lines and what the prepayments save, and the sums of the money columns of
// the rows, in whole cents.
struct ReadBack {
    std::map<QString, QStringList> terms;
    std::map<QString, QStringList> summary;
    QString outcome;
    // Indexed by the column's place in the file; index 0 stays 0, since the first column holds no
    // money.
    std::vector<long long> sums = std::vector<long long>(7, 0);
    int rows = 0;
};

// A summary has a column per schedule: without prepayments, and with them when there are some.
ReadBack readCsv(const QString& text, QChar separator, QChar decimal, qsizetype schedules = 2)
{
    ReadBack read;
    const QStringList lines = text.split(u'\n');
    qsizetype at = 0;
    const auto block = [&](std::map<QString, QStringList>& into, qsizetype fields) {
        for (; !lines.at(at).isEmpty(); ++at) {
            QStringList values = lines.at(at).split(separator);
            if (values.size() == 1) {
                read.outcome = values.front();
                continue;
            }
            EXPECT_EQ(values.size(), fields) << lines.at(at).toStdString();
            const QString caption = values.takeFirst();
            into[caption] = values;
        }
        ++at;
    };
    block(read.terms, 2);
    block(read.summary, 1 + schedules);
    EXPECT_EQ(lines.at(at).split(separator).size(), 7);
    for (++at; at < lines.size() && !lines.at(at).isEmpty(); ++at) {
        const QStringList fields = lines.at(at).split(separator);
        EXPECT_EQ(fields.size(), 7) << lines.at(at).toStdString();
        for (int column = 1; column < 7; ++column) {
            const QStringList parts = fields.at(column).split(decimal);
            EXPECT_EQ(parts.size(), 2) << fields.at(column).toStdString();
            read.sums[column] += parts.at(0).toLongLong() * 100 + parts.at(1).toLongLong();
        }
        ++read.rows;
    }
    return read;
}

TEST_F(ScheduleFiles, CsvColumnsAddUpToItsTotalsUnderEveryLocale)
{
    const struct {
        QLocale locale;
        QChar separator;
        QChar decimal;
        QString without;
        QString interest;
        QString outcome;
    } locales[] = {
        {QLocale::c(), u',', u'.', "136883.80", "90582.99",
         "Εξοικονόμηση τόκων 46300.81 · 109 δόσεις λιγότερες"},
        {QLocale(QLocale::Greek, QLocale::Greece), u';', u',', "136883,80", "90582,99",
         "Εξοικονόμηση τόκων 46300,81 · 109 δόσεις λιγότερες"},
        {QLocale(QLocale::English, QLocale::UnitedStates), u',', u'.', "136883.80", "90582.99",
         "Εξοικονόμηση τόκων 46300.81 · 109 δόσεις λιγότερες"},
        {QLocale(QLocale::French, QLocale::France), u';', u',', "136883,80", "90582,99",
         "Εξοικονόμηση τόκων 46300,81 · 109 δόσεις λιγότερες"},
    };
    for (const auto& c : locales) {
        const runtime::testing::ScopedLocale locale(c.locale);
        const rivokal::ScheduleReport report = rivokal::scheduleReport(extraEveryPeriod());
        ASSERT_FALSE(rivokal::saveTo(path("schedule.csv"), rivokal::schedulePrintable(report)));
        const ReadBack read = readCsv(readText(path("schedule.csv")), c.separator, c.decimal);
        const finance::ScheduleTotals& totals = report.schedule.totals;
        EXPECT_EQ(read.rows, 251);
        EXPECT_EQ(read.sums[2], totals.instalments);
        EXPECT_EQ(read.sums[3], 9058299);
        EXPECT_EQ(read.sums[4] + read.sums[5], 18000000);
        EXPECT_EQ(read.terms.at("Έκτακτο ποσό κάθε περίοδο"), QStringList{"200" + QString(c.decimal) + "00"});
        EXPECT_EQ(read.summary.at(""), QStringList({"Χωρίς προπληρωμές", "Με προπληρωμές"}));
        EXPECT_EQ(read.summary.at("Δόσεις"), QStringList({"360", "251"}));
        EXPECT_EQ(read.summary.at("Σύνολο τόκων"), QStringList({c.without, c.interest}))
            << "a data file groups no digits";
        EXPECT_EQ(read.outcome, c.outcome);
    }
}

// An offer's schedule carries its fees: a line of its summary in the CSV file and on the first page,
// with its total payable, fewer monthly fees where prepayments end the loan sooner, and a title that
// names the rate and the levy apart.
TEST_F(ScheduleFiles, AnOffersFeesAreALineOfItsSummary)
{
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    ScheduleTerms terms{10.5, 60, 15000};
    terms.rateUnit = rivokal::RateUnit::YearlyNominal;
    terms.offer = finance::LoanOffer{15000, 0.099, 0.006, 60, 150, 0.01, 2.5};
    terms.extra = 1000;
    const rivokal::ScheduleReport report = rivokal::scheduleReport(terms);
    ASSERT_FALSE(rivokal::saveTo(path("offer.csv"), rivokal::schedulePrintable(report)));
    const ReadBack read = readCsv(readText(path("offer.csv")), u';', u',');
    EXPECT_EQ(read.summary.at("Δόσεις"), QStringList({"60", "12"}));
    EXPECT_EQ(read.summary.at("Έξοδα"), QStringList({"450,00", "330,00"}));
    const QStringList paid = read.summary.at("Σύνολο πληρωμών");
    const QStringList payable = read.summary.at("Συνολικό ποσό προς πληρωμή");
    EXPECT_EQ(payable.at(0), "19794,44");
    const QLocale reader(QLocale::Greek, QLocale::Greece);
    EXPECT_NEAR(reader.toDouble(payable.at(1)), reader.toDouble(paid.at(1)) + 330, 0.005);
    ASSERT_FALSE(rivokal::saveTo(path("offer.pdf"), rivokal::schedulePrintable(report)));
    const QString first = pdfPages(path("offer.pdf")).value(0);
    EXPECT_TRUE(first.contains("Πίνακας εξόφλησης 9,90 % + εισφορά 0,60 %"));
    EXPECT_TRUE(first.contains(QRegularExpression("Έξοδα +450,00 +330,00"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QRegularExpression("Συνολικό ποσό προς πληρωμή +19\\.794,44")));
}

TEST_F(ScheduleFiles, PdfHoldsTheSummaryTheChartAndEveryRowWithItsHeaderOnEachPage)
{
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    ASSERT_FALSE(rivokal::saveTo(path("schedule.PDF"),
                                 rivokal::schedulePrintable(rivokal::scheduleReport({0.5, 360, 150000}))));
    const QStringList pages = pdfPages(path("schedule.PDF"));
    ASSERT_GE(pages.size(), 3);
    const QString total = QString::number(pages.size());
    EXPECT_TRUE(pages.at(0).contains("Πίνακας εξόφλησης"));
    EXPECT_TRUE(pages.at(0).contains(QRegularExpression("Σύνολο τόκων +173\\.754,89")));
    EXPECT_TRUE(pages.at(0).contains("Υπόλοιπο στο τέλος κάθε περιόδου"));
    EXPECT_TRUE(pages.at(0).contains("150.000")) << "the balance axis";
    for (int page = 1; page <= pages.size(); ++page) {
        EXPECT_TRUE(pages.at(page - 1).contains(QString("Σελίδα %1 από %2").arg(page).arg(total))) << page;
        if (page > 1) {
            // The captions wrap where a column is too narrow for them.
            EXPECT_TRUE(pages.at(page - 1).contains("τέλους")) << "the header on page " << page;
        }
    }
    const QString all = pages.join(u'\n');
    EXPECT_TRUE(all.contains(QRegularExpression(
        "\\b60 +139\\.[0-9]{3},[0-9]{2} +899,33 +[0-9]+,[0-9]{2} +[0-9]+,[0-9]{2} +0,00 +139\\.581,24")));
    EXPECT_TRUE(all.contains(QRegularExpression("Σύνολο +323\\.754,89 +173\\.754,89 +150\\.000,00 +0,00")));

    ScheduleTerms extra{0.5, 360, 150000};
    extra.extra = 200;
    ASSERT_FALSE(
        rivokal::saveTo(path("extra.pdf"), rivokal::schedulePrintable(rivokal::scheduleReport(extra))));
    const QString first = pdfPages(path("extra.pdf")).value(0);
    for (const char* line :
         {"Χωρίς προπληρωμές +Με προπληρωμές", "Δόσεις +360 +230", "Καταβολή ανά δόση +899,33 +1\\.099,33",
          "Σύνολο τόκων +173\\.754,89 +102\\.692,94",
          "Εξοικονόμηση τόκων 71\\.061,95 · 130 δόσεις λιγότερες"}) {
        EXPECT_TRUE(first.contains(QRegularExpression(line))) << line << "\n" << first.toStdString();
    }
}

// The interest of the largest loan at 100 % a year over the longest term, 2.7e14, keeps its cents in
// both files: the CSV's rows add up to its summary's total, which the PDF's first page shows.
TEST_F(ScheduleFiles, TheLargestTotalsKeepTheirCents)
{
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    rivokal::ScheduleReport report = rivokal::scheduleReport(
        {.percent = 100, .periods = 32767, .amount = 1e11, .rateUnit = rivokal::RateUnit::YearlyNominal});
    ASSERT_FALSE(rivokal::saveTo(path("largest.csv"), rivokal::schedulePrintable(report)));
    const ReadBack read = readCsv(readText(path("largest.csv")), u';', u',', 1);
    EXPECT_EQ(read.sums[3], 27305833333322411);
    EXPECT_EQ(read.summary.at("Σύνολο τόκων"), QStringList{"273058333333224,11"});

    report.view = rivokal::ScheduleView::PerYear; // a line a year keeps the pages few
    ASSERT_FALSE(rivokal::saveTo(path("largest.pdf"), rivokal::schedulePrintable(report)));
    const QStringList pages = pdfPages(path("largest.pdf"));
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.front().contains(QRegularExpression("Σύνολο τόκων +273\\.058\\.333\\.333\\.224,11")))
        << pages.front().toStdString();
    EXPECT_TRUE(pages.back().contains(
        QRegularExpression("Σύνολο +32\\.767 +[0-9.,]+ +273\\.058\\.333\\.333\\.224,11")))
        << pages.back().toStdString();
}

// The words of one page as pdftotext places them: each with its left and right edge and its top.
struct PlacedWord {
    QString text;
    double left, right, top;
};

std::vector<PlacedWord> wordsOnPage(const QString& path, int page)
{
    QProcess pdftotext;
    // The same number as first and last page limits the output to that page; -bbox writes a word
    // element with its coordinates for each word.
    pdftotext.start(PDFTOTEXT,
                    {"-bbox", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>");
    std::vector<PlacedWord> words;
    for (const QRegularExpressionMatch& match : word.globalMatch(html)) {
        words.push_back({match.captured(4), match.captured(1).toDouble(), match.captured(3).toDouble(),
                         match.captured(2).toDouble()});
    }
    return words;
}

// No two cells of the table touch, its captions included, with the largest sums a loan can have, with
// its due dates or without: on every line of a page each cell ends well before the next begins (the
// words of one caption stand a space apart).
TEST_F(ScheduleFiles, ThePdfTableCellsAndCaptionsNeverTouch)
{
    const runtime::testing::ScopedLocale greek(QLocale(QLocale::Greek, QLocale::Greece));
    rivokal::ScheduleTerms dated{0.5, 360, 99999999999.99};
    dated.disbursement = finance::Date{std::chrono::year{2025}, std::chrono::March, std::chrono::day{15}};
    for (const rivokal::ScheduleTerms& terms : {rivokal::ScheduleTerms{0.5, 360, 99999999999.99}, dated}) {
        const rivokal::ScheduleReport report = rivokal::scheduleReport(terms);
        ASSERT_FALSE(rivokal::saveTo(path("wide.pdf"), rivokal::schedulePrintable(report)));
        const QString captions = rivokal::scheduleHeader(rivokal::scheduleTable(report)).join(u'|');
        std::vector<PlacedWord> words = wordsOnPage(path("wide.pdf"), 2);
        ASSERT_GT(words.size(), 100u);
        // Line by line, from left to right.
        std::sort(words.begin(), words.end(), [](const PlacedWord& a, const PlacedWord& b) {
            return std::abs(a.top - b.top) >= 1 ? a.top < b.top : a.left < b.left;
        });
        int compared = 0;
        for (std::size_t at = 1; at < words.size(); ++at) {
            const PlacedWord& before = words[at - 1];
            const PlacedWord& word = words[at];
            if (std::abs(word.top - before.top) < 1 && !captions.contains(before.text + u' ' + word.text)) {
                EXPECT_GT(word.left - before.right, 2.0)
                    << before.text.toStdString() << " | " << word.text.toStdString();
                ++compared;
            }
        }
        EXPECT_GT(compared, 100);
    }
}

TEST_F(ScheduleFiles, APathThatCannotBeWrittenLeavesNothingBehind)
{
    const rivokal::ScheduleReport report = rivokal::scheduleReport({0.5, 360, 150000});
    QFile file(path("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString& name : {path("no folder/schedule.csv"), path("file/schedule.pdf"), folder.path()}) {
        EXPECT_TRUE(rivokal::saveTo(name, rivokal::schedulePrintable(report))) << name.toStdString();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"file"});
}

} // namespace
