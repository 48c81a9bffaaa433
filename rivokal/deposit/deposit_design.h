#pragma once

#include "runtime/ui/design.h"

namespace rivokal {

// «Τόκος κατάθεσης μετά φόρου»: capital, gross rate and tax; a term in months or between two dates on a
// basis; interest paid at maturity or credited monthly.
runtime::WindowDesign depositDesign();

} // namespace rivokal
