#pragma once

#include "runtime/finance/loan_cost.h"

#include <QString>
#include <array>
#include <optional>

// The figures of one loan or two side by side, as the loan-cost window shows them.
namespace rivokal {

// The boxes of a loan, in their order: amount, nominal rate, levy, months, fee up front, its share of
// the amount, monthly fee.
inline constexpr std::size_t loanInputs = 7;
inline constexpr std::size_t levyInput = 2;

// The two loans by the names their columns, refusals and summary give them.
inline constexpr std::array<const char*, 2> loanNames = {"Α", "Β"};

inline constexpr std::size_t comparedFigures = 8;
inline constexpr std::array<const char*, comparedFigures> figureCaptions = {
    "Μηνιαία δόση",  "Τελευταία δόση",           "Μηνιαία καταβολή (δόση + έξοδα)", "Σύνολο τόκων",
    "Σύνολο εξόδων", "Συνολικό κόστος πίστωσης", "Συνολικό ποσό προς πληρωμή",      "ΣΕΠΠΕ",
};

enum class Lower { Neither, A, B };

// One row of figures: Α's, Β's and Β − Α as shown (Β's and the difference empty without a loan Β),
// and which of the two is lower.
struct ComparedFigure {
    QString a;
    QString b;
    QString difference;
    Lower lower;
};

struct LoanComparison {
    std::array<ComparedFigure, comparedFigures> figures;
    // A line for each loan, naming its amount, rate, levy and term as they were read, with its total
    // and its ΣΕΠΠΕ; and on a line of its own the warning when the loan with the lower ΣΕΠΠΕ pays more
    // in all.
    QString summary;
};

// The costs of Α, and of Β beside them when given. Money shows in the locale's "fixed" format, the
// ΣΕΠΠΕ as a percentage rounded once to two decimals, halves up; the difference of two ΣΕΠΠΕ is that
// of the figures shown. Throws runtime::Failure(Overflow) for a ΣΕΠΠΕ above 10^12 %, and what
// finance::loanCost throws.
LoanComparison compareLoans(const finance::LoanOffer& a, const std::optional<finance::LoanOffer>& b);

} // namespace rivokal
