#pragma once

#include "rivokal/window/count_text.h"

// A term as the result of a window says it: «60 μήνες», «1 μήνα», «365 ημέρες», «1 ημέρα».
namespace rivokal {

inline QString monthsText(double months)
{
    return countText(months, "μήνα", "μήνες");
}

inline QString daysText(double days)
{
    return countText(days, "ημέρα", "ημέρες");
}

} // namespace rivokal
