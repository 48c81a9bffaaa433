#pragma once

#include "rivokal/annuity/annuity_member.h"

// The seven annuity windows of the menu.
namespace rivokal {

extern const AnnuityMember Form6;  // future value
extern const AnnuityMember Form7;  // interest of one period
extern const AnnuityMember Form8;  // number of periods
extern const AnnuityMember Form9;  // instalment
extern const AnnuityMember Form10; // interest rate
extern const AnnuityMember Form11; // principal part of one payment
extern const AnnuityMember Form13; // present value

} // namespace rivokal
