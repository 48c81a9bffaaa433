#pragma once

#include "runtime/ui/desktop.h"

#include <string>
#include <vector>

namespace runtime::testing {

// Presents the application with a program's entry, as the program's start does, and says what is
// wrong: an icon that does not draw, a window or box that carries another, an app id or window class
// other than the entry's, or an entry file (in the folder `packaging`) that names another icon or
// window class. Empty when sound.
std::vector<std::string> presentedProblems(const DesktopEntry& entry, const QString& packaging);

} // namespace runtime::testing
