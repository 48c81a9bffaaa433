#pragma once

#include "runtime/finance/default_interest_rates.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rivokal {

// The rate table's two files: the one shipped beside the help files, which never changes, and the
// user's own rows, added after a new ECB decision.
struct RateFiles {
    QString shipped;
    QString user;
};

// The user's file: rivokal/epitokia_yperimerias.txt in $XDG_DATA_HOME, or in ~/.local/share when that is
// unset. It is the one file the program keeps between runs.
QString userRateFile();

// The largest rate file read: a thousand times the shipped table is still far below it.
inline constexpr qsizetype largestRateFile = 1 << 20;

// The rows in force: the shipped table's, then the user's. Both files are read when the table is built;
// a line that does not hold is left out and named in problems(), the others still serve. The user's rows
// are written back through the one file writer when one is added or removed, every other line of the
// user's file kept as it was, so a bad line is never lost.
class RateTable {
public:
    explicit RateTable(RateFiles files);

    std::span<const finance::DefaultRateRow> rows() const { return m_rows; }
    // The rows shipped come first; the user's follow.
    std::size_t shippedCount() const { return m_shippedCount; }
    // What could not be read, one line per file or bad line; empty when everything was read.
    const QStringList& problems() const { return m_problems; }

    // Adds a row after the last one, or says why the user's file could not be written (and nothing
    // changes): a user's file that was there but could not be read is never written over. The row must have
    // passed finance::faultOf against rows().
    std::optional<QString> add(const finance::DefaultRateRow& row);
    // Removes one of the user's rows, at its place in rows(), likewise.
    std::optional<QString> remove(std::size_t row);

private:
    std::optional<QString> write(const std::vector<std::string>& lines);

    RateFiles m_files;
    std::vector<finance::DefaultRateRow> m_rows;
    std::size_t m_shippedCount = 0;
    QStringList m_problems;
    std::vector<std::string> m_userLines;   // the user's file, line by line, as read or written
    std::vector<std::size_t> m_userRowLine; // the line of each of the user's rows
    bool m_userFileRead = true;             // false when it was there but could not be read
};

} // namespace rivokal
