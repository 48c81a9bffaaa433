#pragma once

#include "rivokal/menu/menu_function.h"
#include "runtime/ui/design.h"

#include <vector>

// The program's composition root: the one place that knows every window of the program.
namespace rivokal {

// One window of the program with its design. A window of the menu has its option caption, help file
// and factory; one opened from another window (the schedule) has none of them.
struct ProgramWindow {
    const char* caption;
    const char* helpFile;
    OpenWindow openWindow;
    runtime::WindowDesign design;
};

// Every window but the menu: the menu's functions in menu order, then the windows they open.
std::vector<ProgramWindow> windows();

// The functions of the menu, in menu order: the windows that have a caption.
std::vector<MenuFunction> functions();

// Every window design of the program, the menu's first.
std::vector<runtime::WindowDesign> designs();

} // namespace rivokal
