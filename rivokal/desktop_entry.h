#pragma once

#include "runtime/ui/desktop.h"

namespace rivokal {

// Rivokal on the desktop: its entry, its icon, and its Greek words for the edit menu of every text
// box, since Qt brings none.
runtime::DesktopEntry desktopEntry();

} // namespace rivokal
