#pragma once

#include "rivokal/window/result_table.h"
#include "runtime/finance/floating_rate.h"

#include <QStringList>

namespace rivokal {

// What the window shows, saves and prints of a floating-rate loan: a line for each reset that changed
// the instalment («Δόση 13»: the base, the rate, the balance it opens with, the new instalment and the
// change), then the lines that sum it up: the loan as it was read, the instalments, the totals, the
// loan with the base held and the rate of charge.
struct FloatingReport {
    ResultTable resets;
    QStringList lines;
};

FloatingReport floatingReport(const finance::FloatingLoan& loan, const finance::FloatingSchedule& made);

} // namespace rivokal
