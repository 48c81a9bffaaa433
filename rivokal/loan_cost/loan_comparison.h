#pragma once

#include "runtime/finance/loan_cost.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The figures of one loan or two side by side, as the loan-cost window shows, saves and prints them.
namespace rivokal {

// The boxes of a loan, in their order: the loan, its plan, its fees.
enum LoanInput : std::size_t {
    amountInput,
    rateInput,
    levyInput,
    monthsInput,
    repaymentInput,
    graceInput,
    balloonInput,
    feeInput,
    shareInput,
    monthlyFeeInput,
    yearlyFeeInput,
};
inline constexpr std::size_t loanInputs = yearlyFeeInput + 1;

// The two loans by the names their columns, refusals and summary give them.
inline constexpr std::array<const char*, 2> loanNames = {"Α", "Β"};

enum class Lower { Neither, A, B };

// One row of figures: its caption, Α's, Β's and Β − Α as shown (Β's and the difference empty without
// a loan Β, a loan's own empty where the row is not of its plan), and which of the two is lower.
struct ComparedFigure {
    QString caption;
    QString a;
    QString b;
    QString difference;
    Lower lower;
};

struct LoanComparison {
    // «Δόση χάριτος» where a loan has a grace; «Δόση», the first after the grace, which is «Πρώτη
    // δόση» where a loan repays equal principal; «Τελευταία δόση», the outlay of a month, interest,
    // fees, cost of credit, total payable, ΣΕΠΠΕ; and «Κόστος ανά 1.000 €» where the amounts differ.
    std::vector<ComparedFigure> figures;
    // A line for each loan, naming what was read, with its total and its ΣΕΠΠΕ. Then, for two loans of
    // one amount, which costs less in all and which pays less a month, for how long, and the warning
    // when the lower ΣΕΠΠΕ pays more in all; for two amounts, that the ΣΕΠΠΕ and the cost per 1.000 €
    // are what compares.
    QStringList lines;
};

// The costs of Α, and of Β beside them when given. Money shows in the locale's "fixed" format, the
// ΣΕΠΠΕ as a percentage rounded once to two decimals, halves up, and the difference of two ΣΕΠΠΕ in
// «μονάδες», that of the figures shown. Throws runtime::Failure(Overflow) for a ΣΕΠΠΕ above 10^12 %,
// and what finance::loanCost throws.
LoanComparison compareLoans(const finance::LoanOffer& a, const std::optional<finance::LoanOffer>& b);

} // namespace rivokal
