#pragma once

// Dates in the tests' tables as a Greek reader writes them, 31/01/2024, so that a table reads like the
// contract and a failure shows the date it got.

#include "runtime/finance/calendar.h"

#include <cstdio>
#include <string>

namespace finance::tests {

inline Date date(const char* dayMonthYear)
{
    int d = 0;
    unsigned m = 0;
    int y = 0;
    std::sscanf(dayMonthYear, "%d/%u/%d", &d, &m, &y);
    return {std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{static_cast<unsigned>(d)}};
}

inline std::string text(Date date)
{
    char written[16];
    std::snprintf(written, sizeof written, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return written;
}

} // namespace finance::tests
