#pragma once

#include "runtime/numbers/numbers.h"

#include <QString>
#include <cstdint>

namespace rivokal {

// An amount held in whole cents, as every window shows money: "fixed", grouped as the locale groups.
inline QString moneyText(std::int64_t cents)
{
    return runtime::fixed(static_cast<double>(cents) / 100);
}

} // namespace rivokal
