// Writes the finance fuzzer's seed corpus into the folder given: the calls of the financial functions'
// tests and the loans, dates, deposits, borrowing, default interest and floating rates of the engines'
// tests, each written through the fuzzer's own draws. A seed whose values the draws no longer give is
// refused, naming it, and nothing is written.
//
// usage: finance_seeds FOLDER

#include "fuzz/finance_fuzzer.h"
#include "fuzz/seed_writer.h"
#include "runtime/finance/day_count.h"
#include "runtime/limits.h"

#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using finance_fuzzing::Target;

struct Seed {
    const char* name;
    Target target;
    std::vector<double> values; // in the order the fuzzer draws them
};

constexpr double largest = std::numeric_limits<double>::max();

double basis(finance::DayBasis basis)
{
    return static_cast<double>(basis);
}

// A loan's schedule as the fuzzer draws it: amount, rate per period, periods; the recurring extra and
// its first period; the count of one-offs, each its period, amount and whether it lowers the instalment;
// equal principal; grace; balance at maturity; the count of rate changes, each its period and rate.
// clang-format off
const std::vector<Seed> seeds = {
    {"FV",        Target::FV,   {0.1, 2, 0, -1000, 0, 0}},
    {"FV",        Target::FV,   {1, 2000, 0, -1, 0, 0}},
    {"FV",        Target::FV,   {-1, 2, 100, 0, 0, 0}},
    {"PV",        Target::PV,   {-0.9, 400, 0, 1, 0, 0}},
    {"PV",        Target::PV,   {-2, 2, 100, 0, 1, 0}},
    {"Pmt",       Target::Pmt,  {0.1, 0, -1000, 0, 0, 0}},
    {"Pmt",       Target::Pmt,  {1e300, 1, -1e300, 0, 0, 0}},
    {"IPmt",      Target::IPmt, {0.1, 0, 2, -1000, 0, 0}},
    {"IPmt",      Target::IPmt, {0.01, runtime::longestTerm, runtime::longestTerm, -1000, 0, 1}},
    {"PPmt",      Target::PPmt, {0.1, 3, 2, -1000, 0, 1}},
    {"NPer",      Target::NPer, {0.1, 100, -1000, 0, 0, 0}},
    {"Rate",      Target::Rate, {10, 100, 1000, 0, 0, 0, /* no guess */ 0}},
    {"Rate",      Target::Rate, {2, 600, -1000, 0, 0, 0.1, /* the guess */ 1}},
    {"NPV",       Target::NPV,  {-1, 0, 0, 0, 0, 0, /* values */ 1, 1}},
    {"NPV",       Target::NPV,  {0.1, 0, 0, 0, 0, 0, /* values */ -1000, 500, 700}},

    {"schedule",  Target::Schedule, {150000, 0.005, 360, 0, 1, 0, 0, 0, 0, 0}},
    {"schedule",  Target::Schedule, {150000, 0.005, 360, 0, 1, 0, 1, 0, 0, 0}},
    {"schedule",  Target::Schedule, {150000, 0.005, 360, 0, 1, 0, 0, 0, 0, 1, 61, 0.006}},
    {"schedule",  Target::Schedule, {100000, 0.004, 120, 0, 1, 0, 0, 12, 0, 0}},
    {"schedule",  Target::Schedule, {30000, 0.006, 48, 0, 1, 0, 0, 0, 10000, 0}},
    {"schedule",  Target::Schedule, {150000, 0.005, 360, 100, 13, 2, 24, 10000, 1, 36, 5000, 0, 0, 0, 0, 0}},
    // The loan, its disbursement as year, month and day, and its instalments a year, picked from the list.
    {"dates",     Target::ScheduleDates, {180000, 0.0425 / 12, 360, 0, 1, 0, 0, 0, 0, 0, 2025, 3, 15, 1, 12}},
    {"dates",     Target::ScheduleDates, {20000, 0.01, 40, 0, 1, 0, 0, 0, 0, 0, 2025, 1, 31, 1, 4}},
    // Amount, rate, levy, months, fee up front, its share of the amount, monthly fee; yearly fee, whether
    // it repays equal principal, grace, balance at maturity.
    {"loan-cost", Target::LoanCost, {15000, 0.099, 0.006, 60, 150, 0.01, 0, 0, 0, 0, 0}},
    {"loan-cost", Target::LoanCost, {8000, 0, 0, 24, 240, 0, 0, 0, 0, 0, 0}},
    {"loan-cost", Target::LoanCost, {200000, 0.038, 0.0012, 360, 1500, 0, 0, 0, 0, 0, 0}},
    {"loan-cost", Target::LoanCost, {1500, 0.1595, 0.006, 12, 0, 0, 0, 15, 1, 0, 0}},
    {"loan-cost", Target::LoanCost, {15000, 0.099, 0.006, 60, 150, 0.01, 0, 0, 0, 6, 0}},
    {"loan-cost", Target::LoanCost, {20000, 0.069, 0.006, 48, 250, 0, 5, 0, 0, 0, 6000}},
    // Whether the figure is one of a box, then the figure.
    {"cents",     Target::Cents, {1, 1e13}},
    {"cents",     Target::Cents, {0, -largest}},
    // A date, then the months added.
    {"calendar",  Target::Calendar, {2024, 1, 31, 13}},
    {"calendar",  Target::Calendar, {2024, 3, 31, -1}},
    // From, to, the day basis, capital, rate.
    {"day-count", Target::DayCount, {2024, 2, 29, 2025, 2, 28, basis(finance::DayBasis::Actual360), 10000, 5}},
    {"day-count", Target::DayCount, {2024, 2, 29, 2025, 2, 28, basis(finance::DayBasis::Thirty360), 10000, 5}},
    // Capital, rate, tax, months, credited monthly; from, to, the day basis; a gross interest for the tax.
    {"deposit",   Target::Deposit, {10000, 2, 15, 12, 0, 2025, 1, 1, 2025, 1, 1, basis(finance::DayBasis::Actual360), 0}},
    {"deposit",   Target::Deposit, {50000, 1.5, 15, 12, 1, 2025, 1, 1, 2025, 1, 1, basis(finance::DayBasis::Actual360), 0}},
    {"deposit",   Target::Deposit, {25000, 2.1, 15, 0, 0, 2025, 3, 1, 2025, 6, 1, basis(finance::DayBasis::Actual365), 0}},
    // A first home's caps or another's, whether a value is given and the value; income, other instalments;
    // whether the caps' share of income holds or the household's own; rate, levy, months, stress.
    {"largest-loan", Target::LargestLoan, {1, 1, 200000, 30000, 0, 1, 0.035, 0.0012, 360, 0.02}},
    {"largest-loan", Target::LargestLoan, {0, 0, 15000, 100, 0, 0.35, 0.105, 0.006, 60, 0.02}},
    {"largest-loan", Target::LargestLoan, {1, 0, 12000, 0, 1, 0, 0, 120, 0.02}},
    // Balance, rate, levy, months left, early-repayment fee; the offer's rate, levy, months, fixed costs,
    // their share of the balance, monthly fee, and whether the costs are added to the new loan.
    {"loan-transfer", Target::LoanTransfer, {120000, 0.045, 0.0012, 240, 0.01, 0.032, 0.0012, 240, 1200, 0, 0, 1}},
    {"loan-transfer", Target::LoanTransfer, {8000, 0.115, 0.006, 36, 0.01, 0.089, 0.006, 36, 150, 0.01, 0, 0}},
    // The count of the table's lines, each a row (0; its year, month and day, both rates in hundredths, the
    // source's length and bytes) or any text (1; its length and bytes); the default rate or the contractual;
    // capital, first and last day, whether the last day counts.
    {"default-interest", Target::DefaultInterest, {9,
        0, 2023, 9, 20, 975, 1175, 0,   0, 2024, 6, 12, 950, 1150, 0,  0, 2024, 9, 18, 890, 1090, 0,
        0, 2024, 10, 23, 865, 1065, 0,  0, 2024, 12, 18, 840, 1040, 0, 0, 2025, 2, 5, 815, 1015, 0,
        0, 2025, 3, 12, 790, 990, 0,    0, 2025, 4, 23, 765, 965, 0,   0, 2025, 6, 11, 740, 940, 0,
        1, 1000.50, 2024, 1, 1, 2025, 12, 31, 1}},
    {"default-interest", Target::DefaultInterest, {3,
        0, 2014, 9, 10, 530, 730, 3, 'E', 'C', 'B',   1, 3, 'b', 'a', 'd',   0, 2016, 3, 16, 525, 725, 0,
        1, 2500, 2016, 3, 1, 2016, 3, 31, 0}},
    // Amount, months, today's base, margin, levy; whether the reset is one of the window's, and it; fixed
    // months, fixed rate, the floor, the scenario's shift; the count of the path's values, each its
    // instalment and base.
    {"floating-rate", Target::FloatingRate, {150000, 300, 0.021, 0.02, 0.0012, 1, 3, 0, 0, 0, 0, 2, 13, 0.026, 25, 0.031}},
    {"floating-rate", Target::FloatingRate, {150000, 300, 0.021, 0.02, 0.0012, 1, 6, 0, 0, 0, 0, 2, 14, 0.026, 26, 0.031}},
    {"floating-rate", Target::FloatingRate, {150000, 300, 0.021, 0.02, 0.0012, 1, 3, 36, 0.03, 0, 0, 0}},
    {"floating-rate", Target::FloatingRate, {150000, 300, 0.021, 0.02, 0.0012, 1, 3, 0, 0, 0, 0.01, 2, 13, 0.026, 25, 0.031}},
    {"floating-rate", Target::FloatingRate, {30000, 84, -0.0042, 0.06, 0.006, 1, 1, 0, 0, 1, 0, 0}},
    {"floating-rate", Target::FloatingRate, {30000, 84, -0.0042, 0.06, 0.006, 1, 1, 0, 0, 0, 0, 1, 13, -0.07}},
    {"floating-rate", Target::FloatingRate, {30000, 84, -0.04, 0.035, 0, 1, 1, 0, 0, 0, 0.01, 0}},
};
// clang-format on

// The seed's bytes; none when the fuzzer's draws would not give its values.
std::vector<std::uint8_t> written(const Seed& seed)
{
    std::vector<double> values{static_cast<double>(seed.target)};
    values.insert(values.end(), seed.values.begin(), seed.values.end());
    finance_fuzzing::SeedWriter writer(values);
    finance_fuzzing::fuzzFinance(writer);
    // A seed is where the fuzzer starts from, so near its values is near enough: a huge figure drawn
    // from a range of the whole double keeps some eight digits.
    if (writer.remaining_bytes() > 0 || !(writer.error() <= 1e-6)) {
        return {};
    }
    return writer.bytes();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: finance_seeds FOLDER\n");
        return 2;
    }
    std::vector<std::vector<std::uint8_t>> corpus;
    for (std::size_t number = 0; number < seeds.size(); ++number) {
        corpus.push_back(written(seeds[number]));
        if (corpus.back().empty()) {
            std::fprintf(stderr, "seed %zu (%s): the fuzzer's draws do not give its values\n", number,
                         seeds[number].name);
            return 1;
        }
    }
    for (std::size_t number = 0; number < seeds.size(); ++number) {
        const std::string path = std::string(argv[1]) + '/' + (number < 10 ? "0" : "") +
                                 std::to_string(number) + '-' + seeds[number].name;
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(corpus[number].data()),
                   static_cast<std::streamsize>(corpus[number].size()));
        if (!file.flush()) {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
