#pragma once

#include "rivokal/menu/menu_function.h"
#include "runtime/ui/design.h"

#include <vector>

namespace rivokal {

// The twelve functions of the menu, in menu order: the program's composition root.
std::vector<MenuFunction> functions();

// Every window design of the program, the menu's first.
std::vector<runtime::WindowDesign> designs();

} // namespace rivokal
