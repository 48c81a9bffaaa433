/*
 * Turns a help file into lines and finds the folder such files are in. Bytes are read up to a size
 * limit, decoded as UTF-8 or else wholly as Windows-1253, and only then split, so the line-end
 * rules are the same for both encodings. A read problem is handed back as it is, for the caller to
 * report.
 */
#include "rivokal/help/help_file.h"

#include <QDir>
#include <QStringDecoder>
#include <array>

namespace rivokal {
namespace {

// Windows-1253 from 0x80 up; 0 marks the bytes the code page leaves undefined.
constexpr std::array<char16_t, 128> windows1253 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0,      0x2039, 0,
    0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0,      0x203A, 0,      0,      0,      0,      0x00A0, 0x0385, 0x0386, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0,      0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x2015, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x0384, 0x00B5, 0x00B6, 0x00B7, 0x0388, 0x0389, 0x038A, 0x00BB, 0x038C, 0x00BD, 0x038E, 0x038F, 0x0390,
    0x0391, 0x0392, 0x0393, 0x0394, 0x0395, 0x0396, 0x0397, 0x0398, 0x0399, 0x039A, 0x039B, 0x039C, 0x039D,
    0x039E, 0x039F, 0x03A0, 0x03A1, 0,      0x03A3, 0x03A4, 0x03A5, 0x03A6, 0x03A7, 0x03A8, 0x03A9, 0x03AA,
    0x03AB, 0x03AC, 0x03AD, 0x03AE, 0x03AF, 0x03B0, 0x03B1, 0x03B2, 0x03B3, 0x03B4, 0x03B5, 0x03B6, 0x03B7,
    0x03B8, 0x03B9, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BE, 0x03BF, 0x03C0, 0x03C1, 0x03C2, 0x03C3, 0x03C4,
    0x03C5, 0x03C6, 0x03C7, 0x03C8, 0x03C9, 0x03CA, 0x03CB, 0x03CC, 0x03CD, 0x03CE, 0,
};

QString fromWindows1253(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // A plain char may be signed, which would make the Greek bytes negative; unsigned, 0xC1 is
        // 193 and reads entry 193 - 128 = 65.
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            text += QChar(code);
        } else {
            const char16_t mapped = windows1253[code - 0x80];
            // An undefined byte still yields one character, so nothing vanishes from the text
            // unseen.
            text += mapped ? QChar(mapped) : QChar(QChar::ReplacementCharacter);
        }
    }
    return text;
}

QString decode(const QByteArray& bytes)
{
    // The decoder drops one byte-order mark at the start; a second one is text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // The error is known only after decoding. One bad sequence discards the whole UTF-8 text, so a
    // file is never read half in one encoding and half in the other.
    if (utf8.hasError()) {
        return fromWindows1253(bytes);
    }
    return text;
}

} // namespace

QStringList helpLines(const QByteArray& bytes)
{
    QString text = decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Splitting an empty text would give one empty line, so an empty file is answered here with no
    // lines.
    if (text.isEmpty()) {
        return {};
    }
    // Only one line end is taken off, so blank lines at the end survive: "a\n\n" gives "a" and an
    // empty line.
    if (text.endsWith(u'\n')) {
        text.chop(1);
    }
    return text.split(u'\n');
}

std::variant<QStringList, HelpFileProblem> readHelpLines(const QString& path)
{
    const std::variant<QByteArray, HelpFileProblem> bytes = runtime::readWholeFile(path, largestHelpFile);
    if (const HelpFileProblem* problem = std::get_if<HelpFileProblem>(&bytes)) {
        return *problem;
    }
    return helpLines(std::get<QByteArray>(bytes));
}

QString helpDirectory(const QString& programDirectory)
{
    const QDir beside(programDirectory + QStringLiteral("/Help"));
    if (beside.exists()) {
        return beside.absolutePath();
    }
    // Returned whether or not it exists; a missing folder shows only when a file in it is read.
    // From /usr/bin this is /usr/share/rivokal/Help.
    return QDir(programDirectory + QStringLiteral("/../share/rivokal/Help")).absolutePath();
}

} // namespace rivokal
