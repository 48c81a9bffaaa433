/*
 * Turns the shipped and the user's rate files into one list of rows when the table is built, and
 * rewrites the user's file when a row is added or removed. Shipped rows are taken first, because
 * the user's lines are then checked against the rows already held. Lines that give no row stay in
 * m_userLines, and m_userRowLine ties each user's row to its line there. A change is made on a
 * copy of the lines and written out; the members follow only once the write succeeded, so memory
 * and file stay in step.
 */
#include "rivokal/default_interest/rate_files.h"

#include "rivokal/window/write_failure_text.h"
#include "runtime/files/file_reader.h"
#include "runtime/files/file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <variant>

namespace rivokal {
namespace {

// The bad lines a box lists; the rest are counted.
constexpr qsizetype listedFaults = 10;

QString faultText(finance::RateRowFault fault)
{
    using enum finance::RateRowFault;
    switch (fault) {
    case Format:
        return "δεν είναι της μορφής ηη/μμ/εεεε;6,75;8,75;πηγή";
    case NoSuchDate:
        return "η ημερομηνία δεν υπάρχει";
    case RateOutOfRange:
        return "επιτόκιο πάνω από 100 %";
    case DefaultNotAbove:
        return "το επιτόκιο υπερημερίας δεν είναι πάνω από το δικαιοπρακτικό";
    case NotAfterLastRow:
        return "η ημερομηνία δεν είναι μετά από την προηγούμενη γραμμή";
    case SourceLineBreak:
        return "η πηγή έχει αλλαγή γραμμής";
    }
    // Reached only by a value outside the cases above; without a default label a compiler can warn
    // when an enumerator is left out.
    return {};
}

// The file's lines, or why there are none; a missing user's file is an empty one.
std::variant<std::vector<std::string>, runtime::ReadFault> linesOf(const QString& path)
{
    const std::variant<QByteArray, runtime::ReadFault> read = runtime::readWholeFile(path, largestRateFile);
    if (const runtime::ReadFault* fault = std::get_if<runtime::ReadFault>(&read)) {
        return *fault;
    }
    const QByteArray& bytes = std::get<QByteArray>(read);
    std::vector<std::string> lines;
    // Splitting "a\nb\n" gives "a", "b" and an empty part, which is dropped below; an empty file
    // thus has no lines. Blank lines further up and a '\r' before the '\n' stay, so they are
    // written back as they were.
    for (const QByteArray& line : bytes.split('\n')) {
        lines.push_back(line.toStdString());
    }
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

} // namespace

QString userRateFile()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG base directory rules count a relative path as invalid, so it is treated like an
    // unset one.
    if (data.isEmpty() || QDir::isRelativePath(data)) {
        data = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return data + QStringLiteral("/rivokal/epitokia_yperimerias.txt");
}

RateTable::RateTable(RateFiles files) : m_files(std::move(files))
{
    const auto read = [this](const QString& path, bool missingIsEmpty) -> std::vector<std::string> {
        auto lines = linesOf(path);
        if (const runtime::ReadFault* fault = std::get_if<runtime::ReadFault>(&lines)) {
            if (*fault == runtime::ReadFault::Unreadable) {
                m_problems << "Δεν είναι δυνατή η ανάγνωση του αρχείου " + path;
                // Turns false only for the user's file, which is read second; from then on write()
                // refuses, and add() and remove() fail with its text.
                m_userFileRead = path != m_files.user;
            } else if (!missingIsEmpty) {
                m_problems << "Δεν βρέθηκε το αρχείο " + path;
            }
            return {};
        }
        return std::get<std::vector<std::string>>(std::move(lines));
    };
    const auto take = [this](const QString& path, const std::vector<std::string>& lines) {
        // The rows held so far are passed in before the new ones are appended, so the first user's
        // row has to be dated after the last shipped one.
        finance::RateLines taken = finance::readRateLines(lines, m_rows);
        for (const finance::RateLineFault& fault : taken.faults) {
            m_problems
                << QStringLiteral("%1, γραμμή %2: %3").arg(path).arg(fault.line).arg(faultText(fault.fault));
        }
        m_rows.insert(m_rows.end(), taken.rows.begin(), taken.rows.end());
    };
    take(m_files.shipped, read(m_files.shipped, false));
    // Has to be taken between the two calls: it is the boundary in m_rows between the shipped rows
    // and the user's.
    m_shippedCount = m_rows.size();
    m_userLines = read(m_files.user, true);
    take(m_files.user, m_userLines);
    // The lines the user's rows stand on: those that hold, in order.
    std::size_t row = m_shippedCount;
    // Parses each line alone against the rows before it and pairs it with the next user's row when
    // the two are equal. With a good line, a bad one, a blank and a good one, m_userRowLine
    // becomes {0, 3}.
    for (std::size_t line = 0; line < m_userLines.size() && row < m_rows.size(); ++line) {
        const finance::RateLines one =
            finance::readRateLines(std::span(m_userLines).subspan(line, 1), std::span(m_rows).first(row));
        if (!one.rows.empty() && one.rows.front() == m_rows[row]) {
            m_userRowLine.push_back(line);
            ++row;
        }
    }
    // Twelve problems become ten and a closing line that counts the other 2.
    if (m_problems.size() > listedFaults) {
        const qsizetype more = m_problems.size() - listedFaults;
        m_problems.resize(listedFaults);
        m_problems << QStringLiteral("… και %1 ακόμη").arg(more);
    }
}

std::optional<QString> RateTable::add(const finance::DefaultRateRow& row)
{
    std::vector<std::string> lines = m_userLines;
    lines.push_back(finance::rateLine(row));
    if (std::optional<QString> failure = write(lines)) {
        return failure;
    }
    // The index is taken before the move below, after which the size of lines could not be relied
    // on.
    m_userRowLine.push_back(lines.size() - 1);
    m_userLines = std::move(lines);
    m_rows.push_back(row);
    return std::nullopt;
}

std::optional<QString> RateTable::remove(std::size_t row)
{
    // The row must be one of the user's. For a shipped row the unsigned subtraction wraps round to
    // a huge number, and at() throws before anything has changed.
    const std::size_t userRow = row - m_shippedCount;
    const std::size_t line = m_userRowLine.at(userRow);
    std::vector<std::string> lines = m_userLines;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
    if (std::optional<QString> failure = write(lines)) {
        return failure;
    }
    m_userLines = std::move(lines);
    m_userRowLine.erase(m_userRowLine.begin() + static_cast<std::ptrdiff_t>(userRow));
    for (std::size_t& later : m_userRowLine) {
        later -= later > line ? 1 : 0;
    }
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
    return std::nullopt;
}

std::optional<QString> RateTable::write(const std::vector<std::string>& lines)
{
    if (!m_userFileRead) {
        return "Το αρχείο " + m_files.user +
               " δεν διαβάστηκε, και δεν γράφεται, για να μη χαθούν οι γραμμές του: διορθώστε το ή "
               "μετακινήστε το.";
    }
    QByteArray bytes;
    for (const std::string& line : lines) {
        bytes.append(line.data(), static_cast<qsizetype>(line.size())).append('\n');
    }
    // The result is not looked at: when the folder cannot be made, the write that follows fails
    // and its text is returned.
    QDir().mkpath(QFileInfo(m_files.user).absolutePath());
    if (const std::optional<runtime::WriteFailure> failure = runtime::writeWholeFile(m_files.user, bytes)) {
        return notWrittenText(m_files.user, *failure);
    }
    return std::nullopt;
}

} // namespace rivokal
