#pragma once

#include "rivokal/menu/menu_function.h"
#include "runtime/ui/design.h"

#include <vector>

namespace rivokal {

// How many functions stand in the menu's first frame, «Συναρτήσεις»; the rest, in the frame below.
inline constexpr std::size_t firstFrameFunctions = 12;

// The design of the menu window, with one option button per function in menu order; all options are
// one exclusive group, "Option1", whose ids are the functions' indexes.
runtime::WindowDesign menuDesign(const std::vector<MenuFunction>& functions);

} // namespace rivokal
