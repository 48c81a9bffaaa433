// Every function against the 50-digit reference table written by tools/finance_reference/generate.py:
// within 2 units of what the rounding of the inputs alone would cause, or the failure where there is
// no result.

#include "runtime/failure.h"
#include "runtime/finance/finance.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using runtime::FailureKind;

// Raising this loosens the check for every function at once; a row's own sensitivity is already
// allowed for through kappa.
constexpr double allowedUnits = 2;

// One line of the table: a function name and its arguments, then either "=" with hi, lo and kappa,
// or "!" with the name of a failure kind.
struct Row {
    // Counted from 1 over all lines of the file, so that a message points to the right place in
    // the table.
    int line = 0;
    std::string text;
    std::string function;
    std::vector<double> args;
    // Set for "!" rows; hi, lo and kappa then keep their zeros and are not looked at.
    std::optional<FailureKind> failure;
    double hi = 0; // the exact result is hi + lo
    double lo = 0;
    double kappa = 0;
};

// The whole token has to be a number: "1.5x" stops at the x and throws instead of passing as 1.5.
// from_chars also ignores the locale, so the decimal point is read alike everywhere.
double number(const std::string& token)
{
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size()) {
        throw std::runtime_error("not a number: " + token);
    }
    return value;
}

FailureKind kindNamed(const std::string& name)
{
    static const std::map<std::string, FailureKind> kinds{
        {"NoResult", FailureKind::NoResult},
        {"Overflow", FailureKind::Overflow},
        {"DivisionByZero", FailureKind::DivisionByZero},
        {"InvalidOperation", FailureKind::InvalidOperation}};
    // at() throws on an unknown name, so a misspelt kind in the table stops the test.
    return kinds.at(name);
}

std::vector<Row> readTable()
{
    std::ifstream in(FINANCE_REFERENCE_TABLE);
    if (!in) {
        throw std::runtime_error("cannot read " + std::string(FINANCE_REFERENCE_TABLE));
    }
    std::vector<Row> rows;
    std::string text;
    // The counter advances in the loop header, so skipped blank and comment lines are counted too.
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#') {
            continue;
        }
        Row row;
        row.line = line;
        row.text = text;
        std::istringstream tokens(text);
        tokens >> row.function;
        std::string token;
        // The loop leaves the separator in token for the test below. A line without one takes the
        // other branch with hi empty, and number() throws on it.
        while (tokens >> token && token != "=" && token != "!") {
            row.args.push_back(number(token));
        }
        if (token == "!") {
            tokens >> token;
            row.failure = kindNamed(token);
        } else {
            std::string hi, lo, kappa;
            tokens >> hi >> lo >> kappa;
            row.hi = number(hi);
            row.lo = number(lo);
            row.kappa = number(kappa);
        }
        rows.push_back(row);
    }
    return rows;
}

// Arguments go by position, and at() throws when a row is too short. Rows therefore spell out the
// final balance and the type even where the function has defaults.
double call(const Row& row)
{
    const std::vector<double>& a = row.args;
    const std::string& f = row.function;
    if (f == "FV") {
        return finance::FV(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4));
    }
    if (f == "PV") {
        return finance::PV(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4));
    }
    if (f == "Pmt") {
        return finance::Pmt(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4));
    }
    if (f == "IPmt") {
        return finance::IPmt(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4), a.at(5));
    }
    if (f == "PPmt") {
        return finance::PPmt(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4), a.at(5));
    }
    if (f == "NPer") {
        return finance::NPer(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4));
    }
    if (f == "Rate") {
        // A sixth argument is the starting guess; without it Rate chooses its own start.
        const std::optional<double> guess = a.size() > 5 ? std::optional(a[5]) : std::nullopt;
        return finance::Rate(a.at(0), a.at(1), a.at(2), a.at(3), a.at(4), guess);
    }
    if (f == "NPV") {
        // The first argument is the rate and the rest are the flows, viewed in place in the row.
        return finance::NPV(a.at(0), std::span(a).subspan(1));
    }
    throw std::runtime_error("unknown function " + f);
}

// The error of value in units of 2^-52 times the condition number (at least 1).
double unitsOfInputRounding(const Row& row, double value)
{
    // A relative error cannot be formed against 0, so an exact 0 is demanded and anything else
    // counts as infinitely wrong.
    if (row.hi == 0) {
        return value == 0 ? 0 : HUGE_VAL;
    }
    // hi is subtracted first because value lies close to it and the difference keeps its small
    // digits. Adding hi and lo first would round lo away.
    const double error = std::fabs((value - row.hi) - row.lo) / std::fabs(row.hi);
    // With kappa 10, a relative error of 15 times 2^-52 counts as 1.5 units and passes. The floor
    // of 1 keeps a small kappa from asking for more than a double can hold.
    return error / (0x1p-52 * std::max(row.kappa, 1.0));
}

struct Worst {
    int rows = 0;
    double units = 0;
    std::string text;
};

TEST(FinanceReference, EveryRowWithinTwoUnitsOfInputRoundingOrItsFailure)
{
    const std::vector<Row> rows = readTable();
    // Guards against a cut or nearly empty table, which would otherwise pass with no misses.
    ASSERT_GT(rows.size(), 1000u);
    std::map<std::string, Worst> worst;
    int misses = 0;
    for (const Row& row : rows) {
        Worst& w = worst[row.function];
        ++w.rows;
        std::string outcome;
        try {
            const double value = call(row);
            if (row.failure) {
                outcome = "gave " + std::to_string(value) + " instead of failing";
            } else {
                const double units = unitsOfInputRounding(row, value);
                if (units > w.units) {
                    w.units = units;
                    w.text = row.text;
                }
                // Written as a negation so that a NaN, for which every comparison is false, counts
                // as a miss.
                if (!(units <= allowedUnits)) {
                    std::ostringstream s;
                    s.precision(17);
                    s << "gave " << value << ", " << units << " units";
                    outcome = s.str();
                }
            }
        } catch (const runtime::Failure& failure) {
            // A failure is right only where the row expects one and of the same kind. Other
            // exceptions are not caught and end the test.
            if (!row.failure || *row.failure != failure.kind()) {
                outcome = std::string("failed: ") + failure.what();
            }
        }
        // Each miss is counted, but only the first 40 are printed, so one broken formula does not
        // flood the output.
        if (!outcome.empty() && ++misses <= 40) {
            ADD_FAILURE() << "line " << row.line << ": " << row.text << "\n  " << outcome;
        }
    }
    EXPECT_EQ(misses, 0);
    for (const auto& [function, w] : worst) {
        std::cout << function << ": " << w.rows << " rows, worst " << w.units << " units\n";
    }
}

} // namespace
