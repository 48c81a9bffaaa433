#pragma once

#include "runtime/ui/design.h"

namespace tarvelon {

// The design of Tarvelon's only window: eleven options in Frame1 and the three command buttons.
const runtime::WindowDesign& form1Design();

} // namespace tarvelon
