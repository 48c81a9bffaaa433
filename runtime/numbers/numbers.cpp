#include "runtime/numbers/numbers.h"

#include "runtime/failure.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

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

// The longest number of the grammar at `from`, as ASCII with '.' as separator, and where it ends.
struct Scanned {
    std::string ascii;
    qsizetype end = 0;
    bool found = false;
};

Scanned scanNumber(const QString& text, qsizetype from)
{
    Scanned scanned;
    std::string ascii;
    qsizetype at = from;
    const qsizetype size = text.size();
    if (at < size && (text[at] == u'+' || text[at] == u'-')) {
        if (text[at] == u'-') {
            ascii += '-';
        }
        ++at;
    }
    bool digits = false;
    while (at < size && isDigit(text[at])) {
        ascii += static_cast<char>(text[at].unicode());
        digits = true;
        ++at;
    }
    if (at < size && (text[at] == u'.' || text[at] == u',')) {
        const qsizetype point = at;
        std::string fraction = ".";
        ++at;
        while (at < size && isDigit(text[at])) {
            fraction += static_cast<char>(text[at].unicode());
            ++at;
        }
        if (digits || fraction.size() > 1) {
            ascii += fraction;
            digits = true;
        } else {
            at = point;
        }
    }
    if (!digits) {
        return scanned;
    }
    scanned.found = true;
    scanned.end = at;
    if (at < size && (text[at] == u'e' || text[at] == u'E')) {
        qsizetype exponentAt = at + 1;
        std::string exponent = "e";
        if (exponentAt < size && (text[exponentAt] == u'+' || text[exponentAt] == u'-')) {
            exponent += static_cast<char>(text[exponentAt].unicode());
            ++exponentAt;
        }
        const qsizetype exponentDigits = exponentAt;
        while (exponentAt < size && isDigit(text[exponentAt])) {
            exponent += static_cast<char>(text[exponentAt].unicode());
            ++exponentAt;
        }
        if (exponentAt > exponentDigits) {
            ascii += exponent;
            scanned.end = exponentAt;
        }
    }
    scanned.ascii = std::move(ascii);
    return scanned;
}

// The value of a scanned number; nullopt when it is beyond the 64-bit range. A value too small to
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

qsizetype skipBlanks(const QString& text, qsizetype at)
{
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    return at;
}

// A whole text read by the grammar: whether it is one number, and its value when that is in range.
struct Reading {
    bool number = false;
    std::optional<double> value;
};

Reading readWhole(const QString& text)
{
    const Scanned scanned = scanNumber(text, skipBlanks(text, 0));
    if (!scanned.found || skipBlanks(text, scanned.end) != text.size()) {
        return {};
    }
    return {true, valueOf(scanned.ascii)};
}

// A number written with '.', as the user reads it: with a decimal comma where the locale writes one
// (Greek). A locale with a sign of its own (Arabic's, say) gets '.', because a shown result must
// read back as the same number, and the grammar reads '.' and ',' alone.
QString withLocaleSeparator(std::string_view ascii)
{
    QString text = QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
    if (QLocale().decimalPoint() == QStringLiteral(",")) {
        text.replace(u'.', u',');
    }
    return text;
}

template <typename Float> QString trimmedGeneral(Float value, int digits)
{
    if (value == 0) {
        return QStringLiteral("0");
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return withLocaleSeparator(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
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

bool isNumeric(const QString& text)
{
    return readWhole(text).value.has_value();
}

double leadingNumber(const QString& text)
{
    const Scanned scanned = scanNumber(text, skipBlanks(text, 0));
    if (!scanned.found) {
        return 0;
    }
    const std::optional<double> value = valueOf(scanned.ascii);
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

float roundToSingle(double value)
{
    // The midpoint between the largest float and 2^128: at and beyond it a value rounds to infinity.
    constexpr double limit = 0x1.ffffffp+127;
    if (!(std::fabs(value) < limit)) {
        throw Failure(FailureKind::Overflow, "value beyond the 32-bit float range");
    }
    return static_cast<float>(value);
}

std::int16_t roundToInt16(double value)
{
    const double rounded = std::round(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
        throw Failure(FailureKind::Overflow, "value beyond the 16-bit integer range");
    }
    return static_cast<std::int16_t>(rounded);
}

std::int32_t roundToInt32(double value)
{
    const double rounded = std::round(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
        throw Failure(FailureKind::Overflow, "value beyond the 32-bit integer range");
    }
    return static_cast<std::int32_t>(rounded);
}

double truncate(double value)
{
    return std::trunc(value);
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
    return QString::number(value);
}

QString fixed(double value)
{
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
    fraction.resize(std::max<std::size_t>(fraction.size(), 3), '0');

    std::string kept = whole + fraction.substr(0, 2);
    if (fraction[2] >= '5') {
        increment(kept);
    }
    std::string integerPart = kept.substr(0, kept.size() - 2);
    const std::size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);
    const std::string text = integerPart + "." + kept.substr(kept.size() - 2);
    const bool negative = value < 0 && text != "0.00";
    return withLocaleSeparator((negative ? "-" : "") + text);
}

double power(double x, double y)
{
    if (std::isnan(x) || std::isnan(y)) {
        throw Failure(FailureKind::InvalidOperation, "power of an undefined value");
    }
    if (x == 0 && y < 0) {
        throw Failure(FailureKind::DivisionByZero, "zero raised to a negative power");
    }
    if (x < 0 && std::trunc(y) != y) {
        throw Failure(FailureKind::InvalidOperation, "negative base under a fractional power");
    }
    return checked(std::pow(x, y));
}

double checked(double value)
{
    if (std::isnan(value)) {
        throw Failure(FailureKind::InvalidOperation, "undefined result");
    }
    if (std::isinf(value)) {
        throw Failure(FailureKind::Overflow, "result beyond the 64-bit range");
    }
    return value;
}

double add(double a, double b)
{
    return checked(a + b);
}

double subtract(double a, double b)
{
    return checked(a - b);
}

double multiply(double a, double b)
{
    return checked(a * b);
}

double divide(double a, double b)
{
    if (b == 0) {
        throw Failure(FailureKind::DivisionByZero, "division by zero");
    }
    return checked(a / b);
}

} // namespace runtime
