/*
 * Turns arbitrary bytes into one text and checks the runtime's number parsing and number writing
 * against each other on it. checkText first settles whether the text is a number and whether the
 * parses agree on that; only a numeric text goes on to checkShown, checkSingle and checkInteger,
 * which take the strict double as their reference. The default QLocale is process-wide state and
 * the one thing that changes between the passes over a text. A broken property aborts through
 * require, so the first one ends the run.
 */
#include "fuzz/require.h"
#include "runtime/failure.h"
#include "runtime/numbers/numbers.h"

#include <QLocale>
#include <QString>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

using runtime::Failure;
using runtime::FailureKind;

namespace {

// The value of a call, or the kind of failure it raised; any other exception escapes and is a crash.
template <typename Call> auto attempt(Call call) -> std::optional<decltype(call())>
{
    try {
        return call();
    } catch (const Failure&) {
        // The kind of the Failure is dropped, so two calls that failed for different reasons
        // compare equal.
        return std::nullopt;
    }
}

bool shown(const QString& text)
{
    // A substring search, so "-INF" or a "nan" inside a longer text is caught too.
    return !text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) &&
           !text.contains(QStringLiteral("nan"), Qt::CaseInsensitive);
}

// What the programs show must read back as a number of the same grammar. Rounded to 15 digits,
// the largest doubles become 1.79769313486232e+308, beyond the range: those alone cannot.
constexpr double largestShown = 1.797693134862315e308;

void checkShown(double value)
{
    // The values beyond this bound still have to pass the checks on what is shown; only the
    // reading back is skipped for them.
    const bool readable = std::fabs(value) < largestShown;
    const QString text = runtime::numberText(value);
    require(shown(text) && text != QStringLiteral("-0"), "number text shows no inf, NaN or -0");
    require(!readable || runtime::isNumeric(text), "number text of a 64-bit value is a number");
    if (readable) {
        const double back = runtime::parseDouble(text);
        // Rounding to 15 digits moves a value by at most 5e-15 of its size, so 1e-14 leaves a
        // factor of two. For 0 the bound is 0, hence <= and not <.
        require(std::fabs(back - value) <= 1e-14 * std::fabs(value), "number text keeps 15 digits");
    }

    const QString money = runtime::fixed(value);
    require(shown(money) && money != QStringLiteral("-0.00"), "fixed shows no inf, NaN or -0.00");
    require(!readable || runtime::isNumeric(money), "fixed text is a number");
    if (readable) {
        // Half a cent covers the rounding: 2.345 may read back as 2.34 or 2.35. The relative part
        // covers the error of the doubles themselves, which at 1e200 is far larger than a cent.
        require(std::fabs(runtime::parseDouble(money) - value) <= 0.005 + 1e-14 * std::fabs(value),
                "fixed rounds to two decimals");
    }
}

void checkSingle(const QString& text, double value)
{
    const std::optional<float> single = attempt([&] { return runtime::parseSingle(text); });
    if (!single) {
        // Failing is allowed here, not demanded: 3.4028235e38 lies just above the largest float
        // yet rounds to it, so a success passes as well.
        require(std::fabs(value) > std::numeric_limits<float>::max(),
                "a 32-bit conversion fails only beyond its range");
        return;
    }
    // A value too small for a float, such as 1e-60, has to arrive as 0 by the same rounding and
    // not as a failure.
    require(std::isfinite(*single) && *single == static_cast<float>(value),
            "32-bit value is the parse rounded");
    const QString shownText = runtime::numberText(*single);
    require(shown(shownText) && runtime::isNumeric(shownText), "number text of a 32-bit value is a number");
    require(std::fabs(runtime::parseSingle(shownText) - *single) <= 1e-6f * std::fabs(*single),
            "number text keeps 7 digits");
}

void checkInteger(const QString& text, double value)
{
    const std::optional<std::int16_t> whole = attempt([&] { return runtime::parseInteger(text); });
    const double rounded = std::round(value);
    if (!whole) {
        // The rounded value decides, not the value itself: 32767.4 rounds to 32767 and must
        // convert, while 32767.5 rounds to 32768 and may fail.
        require(rounded < -32768 || rounded > 32767, "a 16-bit conversion fails only beyond its range");
        return;
    }
    require(*whole == rounded, "16-bit value is the nearest whole number, halves away from zero");
}

// Every property holds under each kind of numeric locale: C, where '.' and ',' are both decimal signs,
// Greek and German (',' and '.'), English ('.' and ','), and French, with a decimal sign alone.
void checkText(const QString& text)
{
    const bool numeric = runtime::isNumeric(text);
    const std::optional<double> strict = attempt([&] { return runtime::parseDouble(text); });
    const std::optional<double> leading = attempt([&] { return runtime::leadingNumber(text); });
    require(numeric == strict.has_value(), "the numeric test and the strict conversion agree");
    require(!leading || std::isfinite(*leading), "the leading-number parse never gives inf or NaN");
    require(text.contains(runtime::lastNumberIn(text)), "the last number of a text stands in it");
    if (!numeric) {
        require(!attempt([&] { return runtime::parseSingle(text); }), "no 32-bit value from a non-number");
        require(!attempt([&] { return runtime::parseInteger(text); }), "no 16-bit value from a non-number");
        return;
    }
    require(std::isfinite(*strict), "the strict conversion never gives inf or NaN");
    // The signs are compared apart because -0.0 == 0.0 holds: "-0" must come out as negative zero
    // from both parses.
    require(leading && std::signbit(*leading) == std::signbit(*strict) && *leading == *strict,
            "a text that passes the numeric test is read whole by the leading-number parse");
    // A failure gives an empty optional, which never equals the filled strict one, so it breaks
    // the promise too.
    require(attempt([&] { return runtime::parseDouble(runtime::withoutGrouping(text)); }) == strict,
            "a number without its group signs is the same number");
    checkShown(*strict);
    checkSingle(text, *strict);
    checkInteger(text, *strict);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Invalid UTF-8 becomes replacement characters, so no input is turned away, not even an empty
    // one.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const std::array locales = {QLocale::c(), QLocale(QLocale::Greek, QLocale::Greece),
                                       QLocale(QLocale::English, QLocale::UnitedStates),
                                       QLocale(QLocale::German, QLocale::Germany),
                                       QLocale(QLocale::French, QLocale::France)};
    for (const QLocale& locale : locales) {
        // The last locale stays set after the return; that does no harm, as the next call begins
        // by setting C again.
        QLocale::setDefault(locale);
        checkText(text);
    }
    return 0;
}
