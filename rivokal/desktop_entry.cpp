#include "rivokal/desktop_entry.h"

namespace rivokal {

runtime::DesktopEntry desktopEntry()
{
    return {QStringLiteral("org.rivokal.Rivokal"), QStringLiteral("rivokal"),
            QStringLiteral(":/icons/org.rivokal.Rivokal.svg"),
            QStringLiteral(":/translations/qt_words_el.qm")};
}

} // namespace rivokal
