#pragma once

#include "runtime/ui/design.h"

namespace rivokal {

// «Πόσο μπορώ να δανειστώ»: the household's income and other instalments, whether the home is its
// first, the share of income instalments may take, the home's value, the loan's rate, levy and term and
// the rise of rate it should bear; the result, the buttons, and the note on whose limits these are.
runtime::WindowDesign affordabilityDesign();

} // namespace rivokal
