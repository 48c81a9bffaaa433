#pragma once

#include "rivokal/menu/menu_function.h"
#include "runtime/ui/design.h"

#include <vector>

// The program's composition root: the one place that knows every window of the program.
namespace rivokal {

// What one control of a window is given: the text typed into a box, a row added to a table the user
// fills in (its cells' texts split at ';'), or, with no text, an option or a check box set.
struct SampleInput {
    const char* control;
    const char* text = nullptr;
};

// A window as the form gallery shows it filled: its inputs given in order, then its calculate button
// pressed. The gallery's picture is named after the design and the sample: <design>_<name>.png.
struct Sample {
    const char* name;
    std::vector<SampleInput> inputs;
};

// One window of the program with its design, built when asked for. A window of the menu has its option
// caption, help file and factory, and may carry samples; one opened from another window (the schedule)
// has none of them.
struct ProgramWindow {
    const char* caption;
    const char* helpFile;
    OpenWindow openWindow;
    DesignOf design;
    std::vector<Sample> samples = {};
};

// Every window but the menu: the menu's functions in menu order, then the windows they open.
std::vector<ProgramWindow> windows();

// The functions of the menu, in menu order: the windows that have a caption.
std::vector<MenuFunction> functions();

// Every window design of the program, the menu's first.
std::vector<runtime::WindowDesign> designs();

// Gives the window of the design the sample's inputs and presses the button that Enter in its boxes
// presses; false, with nothing given, when the window lacks a control the sample names.
bool fill(QWidget& window, const runtime::WindowDesign& design, const Sample& sample);

} // namespace rivokal
