/*
 * Returns the fixed strings that main hands to the application and the desktop test checks.
 */
#include "tarvelon/desktop_entry.h"

namespace tarvelon {

runtime::DesktopEntry desktopEntry()
{
    return {QStringLiteral("org.rivokal.Tarvelon"),
            QStringLiteral("tarvelon"),
            QStringLiteral(":/icons/org.rivokal.Tarvelon.pixels"),
            {}};
}

} // namespace tarvelon
