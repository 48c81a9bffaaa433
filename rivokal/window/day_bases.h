#pragma once

#include "runtime/finance/day_count.h"

#include <QString>
#include <array>

// The day counts a window offers, in the order every window offers them, and their captions.
namespace rivokal {

struct DayBasisChoice {
    finance::DayBasis basis;
    const char* caption; // '&' marks the letter of the option's mnemonic
};

inline constexpr std::array<DayBasisChoice, 3> dayBases = {{
    {finance::DayBasis::Actual360, "Πραγματικές/36&0"},
    {finance::DayBasis::Actual365, "Πραγματικές/36&5"},
    {finance::DayBasis::Thirty360, "&30/360 (Ευρωπαϊκή)"},
}};

// The caption as an option shows it, with its mnemonic.
inline QString optionCaption(const DayBasisChoice& choice)
{
    return QString::fromUtf8(choice.caption);
}

// The caption as a text or a table's column says it: without the mark of the mnemonic.
inline QString plainCaption(const DayBasisChoice& choice)
{
    return optionCaption(choice).remove(u'&');
}

} // namespace rivokal
