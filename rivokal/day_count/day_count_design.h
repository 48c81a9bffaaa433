#pragma once

#include "runtime/ui/design.h"

namespace rivokal {

// «Τόκος μεταξύ ημερομηνιών»: capital, rate and two dates; the days and the interest on each basis in a
// table.
runtime::WindowDesign dayCountDesign();

} // namespace rivokal
