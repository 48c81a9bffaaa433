#pragma once

#include "runtime/ui/design.h"

namespace rivokal {

// «Τόκος υπερημερίας»: a capital owed from a day to a day, the kind of rate and of year, whether the
// last day counts; the pieces of the span at each rate in a table, the total and a footnote on the
// rate table.
runtime::WindowDesign defaultInterestDesign();

// «Πίνακας επιτοκίων»: the rows in force with their sources, and a new row's boxes.
runtime::WindowDesign rateTableDesign();

} // namespace rivokal
