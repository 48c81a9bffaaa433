#pragma once

#include "rivokal/menu/menu_function.h"
#include "runtime/ui/design.h"

#include <vector>

namespace rivokal {

// The design of the menu window, with one option button per function in menu order.
runtime::WindowDesign menuDesign(const std::vector<MenuFunction>& functions);

} // namespace rivokal
