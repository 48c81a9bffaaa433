#pragma once

#include "runtime/numbers/numbers.h"

#include <QString>

namespace rivokal {

// A count with its words, which agree with it: «1 δόση», «12 δόσεις», «32.767 περίοδοι»; the count is
// shown as every number is.
inline QString countText(long long count, const char* one, const char* many)
{
    return runtime::numberText(static_cast<double>(count)) + u' ' +
           QString::fromUtf8(count == 1 ? one : many);
}

} // namespace rivokal
