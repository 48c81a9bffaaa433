#pragma once

#include "runtime/ui/desktop.h"

namespace tarvelon {

// Tarvelon on the desktop: its entry and its icon. Its texts are Latin, as Qt's own are.
runtime::DesktopEntry desktopEntry();

} // namespace tarvelon
