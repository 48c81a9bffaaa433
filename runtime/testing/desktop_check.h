#pragma once

#include "runtime/ui/desktop.h"

#include <string>
#include <vector>

namespace runtime::testing {

// What is wrong once a program has presented itself with its entry: an icon that does not draw, a
// window or box that carries another, an app id or window class other than the entry's, or an entry
// file (in the folder `packaging`) that names another icon or window class. Empty when sound.
std::vector<std::string> desktopProblems(const DesktopEntry& entry, const QString& packaging);

} // namespace runtime::testing
