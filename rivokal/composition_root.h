#pragma once

#include "rivokal/menu/menu_function.h"
#include "runtime/ui/design.h"

#include <vector>

// The program's composition root: the one place that knows every window of the menu.
namespace rivokal {

// The twelve functions of the menu, in menu order.
std::vector<MenuFunction> functions();

// Every window design of the program, the menu's first.
std::vector<runtime::WindowDesign> designs();

} // namespace rivokal
