#include "runtime/ui/look.h"

#include "runtime/ui/group_box_frame_style.h"
#include "runtime/ui/palette.h"

#include <QApplication>
#include <QFontMetrics>
#include <algorithm>
#include <climits>
#include <cmath>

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
    return QFont(QString::fromLatin1(designFamilies.front()));
}

QFont designFont(const FontDesign& design)
{
    QFont font = designFont();
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.bold);
    return font;
}

int captionWidth(const QString& caption, QFont font)
{
    font.setFamily(QString::fromLatin1(designFamilies.front()));
    // As text is laid out, which may take a pixel more than the sum of its advances.
    const int shown = QFontMetrics(font).boundingRect(QRect(0, 0, INT_MAX, INT_MAX), 0, caption).width();
    return shown * 116 / 100;
}

} // namespace runtime
