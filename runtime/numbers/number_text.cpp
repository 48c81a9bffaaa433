/*
 * Writes numbers as ASCII with '.' first and puts in the locale's signs last. Number texts other
 * than a float zero pass through shown, which fetches the current signs and swaps or inserts them,
 * so the digit work before it need not know the locale. The float overloads of numberText share
 * trimmedGeneral, while fixed and centsText work on strings of decimal digits: fixed rounds there,
 * and centsText only pads and places a point.
 */
#include "runtime/failure.h"
#include "runtime/numbers/numbers.h"
#include "runtime/numbers/signs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace runtime {
namespace {

// A number written in ASCII with '.', as the user reads it: the locale's decimal sign, and the whole
// part grouped in threes where the locale has a group sign.
QString shown(std::string_view ascii)
{
    const NumberSigns signs = numberSigns();
    const std::size_t wholeBegin = ascii.starts_with('-') ? 1 : 0;
    const std::size_t wholeEnd = std::min(ascii.find_first_of(".e", wholeBegin), ascii.size());
    QString text;
    text.reserve(static_cast<qsizetype>(ascii.size() + ascii.size() / 3));
    for (std::size_t at = 0; at < ascii.size(); ++at) {
        // Counting back from wholeEnd puts a sign where a multiple of three digits is left:
        // 1234567 takes one before the 2 and one before the 5. The test against wholeBegin keeps
        // -123 from getting one right after the minus.
        if (!signs.group.isNull() && at > wholeBegin && at < wholeEnd && (wholeEnd - at) % 3 == 0) {
            text += signs.group;
        }
        text += ascii[at] == '.' ? signs.decimal : QChar::fromLatin1(ascii[at]);
    }
    return text;
}

template <typename Float> QString trimmedGeneral(Float value, int digits)
{
    // The comparison holds for -0 too, which to_chars would write with its minus.
    if (value == 0) {
        return QStringLiteral("0");
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return shown(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// Adds one to a string of decimal digits.
void increment(std::string& digits)
{
    for (auto at = digits.rbegin(); at != digits.rend(); ++at) {
        if (*at != '9') {
            ++*at;
            return;
        }
        *at = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

QChar decimalSign()
{
    return numberSigns().decimal;
}

QString numberText(double value)
{
    return trimmedGeneral(value, 15);
}

QString numberText(float value)
{
    return trimmedGeneral(value, 7);
}

QString numberText(std::int16_t value)
{
    return shown(std::to_string(value));
}

QString fixed(double value)
{
    // An infinity or a NaN has to stop here, as its text has no exponent to split at below.
    checked(value);
    // 15 significant digits: d.dddddddddddddde±x
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string scientific(buffer, result.ptr);
    const std::size_t ePos = scientific.find('e');
    const std::string digits = scientific.substr(0, 1) + scientific.substr(2, ePos - 2);
    const int exponent = std::stoi(scientific.substr(ePos + 1));

    // Place the point: integerDigits of `digits` stand before it.
    const int integerDigits = exponent + 1;
    std::string whole;
    std::string fraction;
    if (integerDigits <= 0) {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
    } else if (integerDigits >= static_cast<int>(digits.size())) {
        whole = digits + std::string(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<std::size_t>(integerDigits));
        fraction = digits.substr(static_cast<std::size_t>(integerDigits));
    }
    // Three decimals have to exist, two to keep and one to round by; 1e15 arrives here with none.
    fraction.resize(std::max<std::size_t>(fraction.size(), 3), '0');

    std::string kept = whole + fraction.substr(0, 2);
    // 2.675 is stored slightly below itself, but its 15 digits read 267500000000000, so this digit
    // is 5 and 267 becomes 268, giving 2.68. With 9.995 the carry lengthens 999 to 1000, and the
    // split two from the end still gives 10.00.
    if (fraction[2] >= '5') {
        increment(kept);
    }
    std::string integerPart = kept.substr(0, kept.size() - 2);
    const std::size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);
    const std::string text = integerPart + "." + kept.substr(kept.size() - 2);
    const bool negative = value < 0 && text != "0.00";
    return shown((negative ? "-" : "") + text);
}

QString centsText(std::int64_t cents)
{
    // The magnitude as unsigned, which the most negative count has too.
    const std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string digits = std::to_string(magnitude);
    // Padding to three digits leaves one before the point: 5 becomes 005, then 0.05.
    digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
    digits.insert(digits.size() - 2, 1, '.');
    return shown((cents < 0 ? "-" : "") + digits);
}

} // namespace runtime
