#include "runtime/ui/look.h"

#include "runtime/ui/palette.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace runtime {

void installLookAndFeel()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Menus and tooltips, which take no window's palette, are fixed too.
    QApplication::setPalette(fixedPalette());
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
}

} // namespace runtime
