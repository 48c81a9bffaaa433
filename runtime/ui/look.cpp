#include "runtime/ui/look.h"

#include "runtime/ui/group_box_frame_style.h"
#include "runtime/ui/palette.h"

#include <QApplication>

namespace runtime {

void installLookAndFeel()
{
    QApplication::setStyle(new GroupBoxFrameStyle);
    // Menus and tooltips, which take no window's palette, are fixed too.
    QApplication::setPalette(fixedPalette());
    QFont font = designFont();
    font.setPixelSize(11);
    QApplication::setFont(font);
}

QFont designFont()
{
    return QFont(QStringLiteral("Liberation Sans"));
}

} // namespace runtime
