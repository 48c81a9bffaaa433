#pragma once

#include "runtime/ui/design.h"

namespace rivokal {

// «Δάνειο κυμαινόμενου επιτοκίου»: the loan, its base today, the bank's margin and the levy, the resets,
// a fixed start, a floor, the path of the base in a table and a scenario's shift, in an area that
// scrolls; the resets that changed the instalment in a table, and the lines that sum it up.
runtime::WindowDesign floatingDesign();

} // namespace rivokal
