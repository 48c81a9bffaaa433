#pragma once

#include "rivokal/window/box_window.h"

// The seven annuity windows of the menu, each a box window over one financial function.
namespace rivokal {

extern const BoxWindowRow Form6;  // future value
extern const BoxWindowRow Form7;  // interest of one period
extern const BoxWindowRow Form8;  // number of periods
extern const BoxWindowRow Form9;  // instalment
extern const BoxWindowRow Form10; // interest rate
extern const BoxWindowRow Form11; // principal part of one payment
extern const BoxWindowRow Form13; // present value

} // namespace rivokal
