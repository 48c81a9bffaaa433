#include "fuzz/require.h"
#include "rivokal/help/help_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <variant>

// Any bytes as a help file, read as UTF-8 or as Windows-1253: the file read from disk gives the lines
// its bytes give, no line holds a line end, and the lines written out again as UTF-8 read the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = rivokal::helpLines(bytes);
    for (const QString& line : lines) {
        require(!line.contains(u'\n'), "a line holds no line end");
    }

    const QString path = folder.filePath(QStringLiteral("help.txt"));
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "the help file is written");
    file.close();
    const std::variant<QStringList, rivokal::HelpFileProblem> read = rivokal::readHelpLines(path);
    require(bytes.size() <= rivokal::largestHelpFile
                ? read == decltype(read)(lines)
                : read == decltype(read)(rivokal::HelpFileProblem::Unreadable),
            "a file within the bound reads as its bytes, a larger one is unreadable");

    // A byte-order mark, so that a line that starts with one keeps it; CRLF after every line, so that
    // an empty last line and a line that ends in a carriage return keep theirs.
    QByteArray again("\xEF\xBB\xBF");
    for (const QString& line : lines) {
        again += line.toUtf8() + "\r\n";
    }
    require(rivokal::helpLines(again) == lines, "the lines written out as UTF-8 read the same");
    return 0;
}
