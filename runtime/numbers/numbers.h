#pragma once

#include <QString>
#include <cstdint>

// The one number grammar of both programs, the strict conversions, number text, the "fixed" format,
// and arithmetic that raises runtime::Failure instead of giving an infinity or a NaN.
//
// A number is read with the decimal sign D and the group sign G of the numeric locale the program
// runs in (signs.h): Greek and German D ',' G '.', English D '.' G ','; French D ',' and no G, where
// '.' is no number; C (and Arabic) no G, and '.' and ',' are both decimal signs there. A number is:
// optional blanks, an optional sign, a whole part and a fraction after at most one D, not both
// empty, an optional exponent (e or E, an optional sign, digits), optional blanks; and its value is
// finite as a 64-bit float. G stands only in the whole part, between groups of exactly three digits
// after a first group of one to three that does not start with 0 (1.000.000,50 under Greek), and
// never with an exponent. A text with no D and one G that groups nothing reads that G as D (0.5,
// 12.5, 1.5e3 under Greek): a Latin keyboard's point key typed it. Nothing else is a number: no
// other use of G, currency, percent sign, hex, inf/nan or other scripts' digits.
namespace runtime {

// The numeric test: true when the whole text is a number.
bool isNumeric(const QString& text);

// The leading-number parse: the value of the longest number at the start of the text (after blanks),
// 0 when there is none. For every text that passes isNumeric it reads the whole text.
// Throws Failure(Overflow) when that leading number is beyond the 64-bit range.
double leadingNumber(const QString& text);

// Strict conversions of a whole text. Each throws Failure(Conversion) for a text that is no number
// and Failure(Overflow) for a value beyond the type's range. Integers round to the nearest whole
// number, halves away from zero.
double parseDouble(const QString& text);
float parseSingle(const QString& text);
std::int16_t parseInteger(const QString& text);

// Rounding a 64-bit value to a narrower type; Failure(Overflow) beyond its range.
float roundToSingle(double value);
std::int16_t roundToInt16(double value);
std::int32_t roundToInt32(double value);

// The whole part, toward zero.
double truncate(double value);

// Shown numbers take the decimal sign of the same locale (',' under Greek, German and French, '.'
// under C and English) and group the whole part in threes where it has a group sign (Greek
// 173.754,89, English 173,754.89; C and French group nothing), so a result typed back into a box
// reads as the same number.
//
// Number text: 15 significant digits for 64-bit floats, 7 for 32-bit floats, trailing zeros dropped,
// exponent form only where printf's %g would use it, -0 shown as 0.
QString numberText(double value);
QString numberText(float value);
QString numberText(std::int16_t value);

// The "fixed" format: rounded to 15 significant digits, then to 2 decimals with halves away from
// zero; at least one digit before the separator, never "-0.00".
QString fixed(double value);

// Money held in whole cents, shown from its digits with two decimals and never through a double, so
// that a total shows the sum of the rows it adds up at any size (273.058.333.333.224,11 under Greek).
QString centsText(std::int64_t cents);

// The decimal sign shown numbers take.
QChar decimalSign();

// The last number a text shows, as it shows it ("0,50" of "... είναι : 0,50%"); empty when it shows
// none.
QString lastNumberIn(const QString& text);

// A shown number as a data file writes it: without its group signs. Any other text is unchanged.
QString withoutGrouping(const QString& text);

// A text as a voice is to read it: every number in it without its group signs, which speech rules
// split a number at («19.644,44» is read as two), and a minus sign before a digit as the ASCII
// hyphen, which voices read as minus in every language ("Διαφορά −1.458,96" is "Διαφορά -1458,96").
// The rest of the text, the decimal sign included, is unchanged.
QString spokenNumbers(const QString& text);

// x raised to y. Failure(DivisionByZero) for 0 to a negative power, Failure(InvalidOperation) for a
// negative base under a fractional power, Failure(Overflow) when the result is beyond range.
double power(double x, double y);

// Float arithmetic that fails instead of giving an infinity or a NaN.
double add(double a, double b);
double subtract(double a, double b);
double multiply(double a, double b);
double divide(double a, double b);

// Raises the failure that a non-finite result stands for; returns a finite value unchanged.
double checked(double value);

} // namespace runtime
