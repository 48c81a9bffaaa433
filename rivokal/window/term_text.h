#pragma once

#include "runtime/numbers/numbers.h"

#include <QString>

// A term as the result of a window says it: «60 μήνες», «1 μήνα», «365 ημέρες», «1 ημέρα».
namespace rivokal {

inline QString monthsText(double months)
{
    return runtime::numberText(months) + (months == 1 ? QStringLiteral(" μήνα") : QStringLiteral(" μήνες"));
}

inline QString daysText(double days)
{
    return runtime::numberText(days) + (days == 1 ? QStringLiteral(" ημέρα") : QStringLiteral(" ημέρες"));
}

} // namespace rivokal
