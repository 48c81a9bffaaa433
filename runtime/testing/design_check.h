#pragma once

#include "runtime/ui/design.h"

#include <string>
#include <vector>

namespace runtime::testing {

// What is wrong with a design once it is built: names not unique, a control outside its container,
// a focusable control missing from the tab order (or a tab stop that takes no focus), no initial
// focus, or a caption that does not fit its control in any of the design families (Liberation Sans,
// which it is shown in, and DejaVu Sans, which stands in for it where it is missing). Empty when sound.
std::vector<std::string> designProblems(const WindowDesign& design);

} // namespace runtime::testing
