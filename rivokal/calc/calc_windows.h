#pragma once

#include "rivokal/window/box_window.h"

// The box windows of the interest functions.
namespace rivokal {

extern const BoxWindowRow form2; // simple interest
extern const BoxWindowRow Form3; // compound interest
extern const BoxWindowRow Form5; // appreciation and depreciation

} // namespace rivokal
