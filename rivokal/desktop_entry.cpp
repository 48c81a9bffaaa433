/*
 * Fills the desktop entry with fixed values; the paths starting with ":/" name Qt resources built
 * into the program, not files on disk.
 */
#include "rivokal/desktop_entry.h"

namespace rivokal {

runtime::DesktopEntry desktopEntry()
{
    return {QStringLiteral("org.rivokal.Rivokal"), QStringLiteral("rivokal"),
            QStringLiteral(":/icons/org.rivokal.Rivokal.pixels"),
            QStringLiteral(":/translations/qt_words_el.qm")};
}

} // namespace rivokal
