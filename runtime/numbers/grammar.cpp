#include "runtime/failure.h"
#include "runtime/numbers/numbers.h"
#include "runtime/numbers/signs.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype skipBlanks(QStringView text, qsizetype at)
{
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    return at;
}

qsizetype digitsEnd(QStringView text, qsizetype at)
{
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

// The parts of a number as they stand in a text, before the grouping rules judge them.
struct Shape {
    bool negative = false;
    std::vector<QStringView> groups; // the digit runs of the whole part, between group signs
    bool decimalSign = false;
    QStringView fraction;
    QStringView exponent; // its digits with their sign; empty when there is none
    qsizetype end = 0;    // where the shape ends in the text
};

// The longest run at `at` of a sign, digits and group signs, a decimal sign with digits and an
// exponent: every number is one, read whole.
Shape shapeAt(QStringView text, qsizetype at, const NumberSigns& signs)
{
    Shape shape;
    const qsizetype size = text.size();
    if (at < size && (text[at] == u'+' || text[at] == u'-')) {
        shape.negative = text[at] == u'-';
        ++at;
    }
    qsizetype end = digitsEnd(text, at);
    shape.groups.push_back(text.sliced(at, end - at));
    at = end;
    while (!signs.group.isNull() && at < size && text[at] == signs.group) {
        end = digitsEnd(text, at + 1);
        shape.groups.push_back(text.sliced(at + 1, end - at - 1));
        at = end;
        if (shape.groups.back().isEmpty()) {
            break;
        }
    }
    if (at < size && signs.isDecimal(text[at])) {
        end = digitsEnd(text, at + 1);
        shape.decimalSign = true;
        shape.fraction = text.sliced(at + 1, end - at - 1);
        at = end;
    }
    if (at < size && (text[at] == u'e' || text[at] == u'E')) {
        qsizetype digits = at + 1;
        if (digits < size && (text[digits] == u'+' || text[digits] == u'-')) {
            ++digits;
        }
        end = digitsEnd(text, digits);
        if (end > digits) {
            shape.exponent = text.sliced(at + 1, end - at - 1);
            at = end;
        }
    }
    shape.end = at;
    return shape;
}

// How many of the first groups are a grouping: a first group of one to three digits that does not
// start with 0, then groups of exactly three.
std::size_t groupingLength(const std::vector<QStringView>& groups)
{
    const QStringView first = groups.front();
    if (first.isEmpty() || first.size() > 3 || first.front() == u'0') {
        return 0;
    }
    std::size_t length = 1;
    while (length < groups.size() && groups[length].size() == 3) {
        ++length;
    }
    return length;
}

bool isGrouped(const Shape& shape)
{
    return shape.groups.size() > 1 && groupingLength(shape.groups) == shape.groups.size();
}

void append(std::string& ascii, QStringView digits)
{
    for (const QChar digit : digits) {
        ascii += static_cast<char>(digit.unicode());
    }
}

// The number a shape stands for, as ASCII with '.' for its decimal sign; nullopt when the shape is
// no number.
std::optional<std::string> asciiOf(const Shape& shape)
{
    std::string whole;
    QStringView fraction = shape.fraction;
    if (shape.groups.size() == 1) {
        append(whole, shape.groups.front());
    } else if (isGrouped(shape)) {
        if (!shape.exponent.isEmpty()) {
            return std::nullopt;
        }
        for (const QStringView group : shape.groups) {
            append(whole, group);
        }
    } else if (shape.groups.size() == 2 && !shape.decimalSign) {
        // One group sign that groups nothing: a Latin layout's point key typed it as the decimal sign.
        append(whole, shape.groups.front());
        fraction = shape.groups.back();
    } else {
        return std::nullopt;
    }
    if (whole.empty() && fraction.isEmpty()) {
        return std::nullopt;
    }
    std::string ascii = shape.negative ? "-" : "";
    ascii += whole + '.';
    append(ascii, fraction);
    if (!shape.exponent.isEmpty()) {
        ascii += 'e';
        append(ascii, shape.exponent);
    }
    return ascii;
}

qsizetype endOf(QStringView text, QStringView part)
{
    return part.data() - text.data() + part.size();
}

// A number found in a text: where it ends, and its ASCII.
struct Found {
    qsizetype end = 0;
    std::string ascii;
};

// The longest number at `from` in a text; nullopt when none starts there. The whole shape when it is
// one, else the longest of the few shorter readings the grouping rules leave: before the exponent,
// before the decimal sign, one group sign as the decimal sign, the longest grouping, the first group
// alone.
std::optional<Found> longestAt(QStringView text, qsizetype from, const NumberSigns& signs)
{
    const Shape shape = shapeAt(text, from, signs);
    std::vector<qsizetype> ends{shape.end, endOf(text, shape.groups.back()),
                                endOf(text, shape.groups.front())};
    if (!shape.exponent.isEmpty()) {
        ends.push_back(endOf(text, shape.exponent) - shape.exponent.size() - 1);
    }
    if (shape.groups.size() > 1) {
        ends.push_back(endOf(text, shape.groups[1]));
        const std::size_t grouping = groupingLength(shape.groups);
        if (grouping > 1) {
            ends.push_back(endOf(text, shape.groups[grouping - 1]));
        }
        if (grouping > 0 && grouping < shape.groups.size() && shape.groups[grouping].size() > 3) {
            ends.push_back(endOf(text, shape.groups[grouping]) - shape.groups[grouping].size() + 3);
        }
    }
    std::sort(ends.begin(), ends.end(), std::greater<>());
    for (const qsizetype end : ends) {
        const Shape part = shapeAt(text.first(end), from, signs);
        if (part.end == end) {
            if (std::optional<std::string> ascii = asciiOf(part)) {
                return Found{end, std::move(*ascii)};
            }
        }
    }
    return std::nullopt;
}

// The value of a number's ASCII; nullopt when it is beyond the 64-bit range. A value too small to
// represent reads as zero, as it would on paper rounded to the type.
std::optional<double> valueOf(const std::string& ascii)
{
    double value = 0;
    const char* first = ascii.data();
    const char* last = ascii.data() + ascii.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc()) {
        return value;
    }
    // Out of range: underflow when the first significant digit stands far right of the point.
    const std::size_t ePos = ascii.find('e');
    const std::string mantissa = ascii.substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string::npos) {
        const std::string digits = ascii.substr(ePos + 1);
        const char* from = digits.data() + (digits.front() == '+' ? 1 : 0);
        // Halved limits keep the magnitude below from overflowing; only its sign matters.
        if (std::from_chars(from, digits.data() + digits.size(), exponent).ec != std::errc() ||
            exponent > std::numeric_limits<long long>::max() / 2 ||
            exponent < std::numeric_limits<long long>::min() / 2) {
            exponent = digits.front() == '-' ? std::numeric_limits<long long>::min() / 2
                                             : std::numeric_limits<long long>::max() / 2;
        }
    }
    const std::size_t point = mantissa.find('.');
    const std::size_t significant = mantissa.find_first_of("123456789");
    const long long integerDigits =
        static_cast<long long>(point == std::string::npos ? mantissa.size() : point);
    const long long magnitude = integerDigits - static_cast<long long>(significant) + exponent;
    if (magnitude < 0) {
        return mantissa.front() == '-' ? -0.0 : 0.0;
    }
    return std::nullopt;
}

// A whole text read by the grammar: whether it is one number, and its value when that is in range.
struct Reading {
    bool number = false;
    std::optional<double> value;
};

Reading readWhole(QStringView text)
{
    const Shape shape = shapeAt(text, skipBlanks(text, 0), numberSigns());
    if (skipBlanks(text, shape.end) != text.size()) {
        return {};
    }
    const std::optional<std::string> ascii = asciiOf(shape);
    if (!ascii) {
        return {};
    }
    return {true, valueOf(*ascii)};
}

// The number of a text that starts at `at`. A number starts where a word does not: "e2" in a word is
// none.
std::optional<Found> numberIn(QStringView text, qsizetype at, const NumberSigns& signs)
{
    const bool inWord = at > 0 && (text[at - 1].isLetterOrNumber() || text[at - 1] == u'.' ||
                                   text[at - 1] == u',' || text[at - 1] == u'-' || text[at - 1] == u'+');
    return inWord ? std::nullopt : longestAt(text, at, signs);
}

} // namespace

bool isNumeric(const QString& text)
{
    return readWhole(text).value.has_value();
}

double leadingNumber(const QString& text)
{
    const std::optional<Found> found = longestAt(text, skipBlanks(text, 0), numberSigns());
    if (!found) {
        return 0;
    }
    const std::optional<double> value = valueOf(found->ascii);
    if (!value) {
        throw Failure(FailureKind::Overflow, "number beyond the 64-bit range");
    }
    return *value;
}

double parseDouble(const QString& text)
{
    const Reading reading = readWhole(text);
    if (!reading.number) {
        throw Failure(FailureKind::Conversion, "not a number");
    }
    if (!reading.value) {
        throw Failure(FailureKind::Overflow, "number beyond the 64-bit range");
    }
    return *reading.value;
}

float parseSingle(const QString& text)
{
    return roundToSingle(parseDouble(text));
}

std::int16_t parseInteger(const QString& text)
{
    return roundToInt16(parseDouble(text));
}

QString lastNumberIn(const QString& text)
{
    const NumberSigns signs = numberSigns();
    QStringView last;
    for (qsizetype at = 0; at < text.size();) {
        const std::optional<Found> found = numberIn(text, at, signs);
        if (found) {
            last = QStringView(text).sliced(at, found->end - at);
            at = found->end;
        } else {
            ++at;
        }
    }
    return last.toString();
}

QString withoutGrouping(const QString& text)
{
    const NumberSigns signs = numberSigns();
    const qsizetype from = skipBlanks(text, 0);
    const Shape shape = shapeAt(text, from, signs);
    if (skipBlanks(text, shape.end) != text.size() || !isGrouped(shape) || !asciiOf(shape)) {
        return text;
    }
    QString plain = text;
    plain.remove(signs.group);
    return plain;
}

QString spokenNumbers(const QString& text)
{
    constexpr QChar minusSign(0x2212);
    const NumberSigns signs = numberSigns();
    QString spoken;
    spoken.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        if (text[at] == minusSign && at + 1 < text.size() && isDigit(text[at + 1])) {
            spoken += u'-';
            ++at;
        } else if (const std::optional<Found> found = numberIn(text, at, signs)) {
            const QStringView number = QStringView(text).sliced(at, found->end - at);
            const bool grouped = isGrouped(shapeAt(QStringView(text).first(found->end), at, signs));
            for (const QChar c : number) {
                if (!grouped || c != signs.group) {
                    spoken += c;
                }
            }
            at = found->end;
        } else {
            spoken += text[at];
            ++at;
        }
    }
    return spoken;
}

} // namespace runtime
