#pragma once

#include "rivokal/window/box_check.h"
#include "runtime/finance/loan_cost.h"

class QComboBox;

// The boxes of a loan that the bank charges at its nominal rate plus the levy, as every window that
// takes one reads them: their ranges, the levies of the law to pick from, and the rate that the levy
// takes past the highest.
namespace rivokal {

inline constexpr BoxRange loanRateRange{0, 100 * finance::highestRateAndLevy, false};
inline constexpr BoxRange levyRange{0, 100 * finance::highestLevy, false};
inline constexpr BoxRange loanMonthsRange{1, static_cast<double>(finance::longestLoanMonths), true};

// The levies in force to pick from in the box's drop-down, the box showing `percent`; a levy picked
// puts its number alone in the box.
void offerLevies(QComboBox& box, double percent);

// Whether rate and levy, in percent, are charged together; otherwise the rate's box is refused, saying
// how high it may be beside that levy.
bool checkChargedRate(const BoxName& rateBox,
                      double ratePercent,
                      double levyPercent,
                      runtime::Dialogs& dialogs);

} // namespace rivokal
