#include "runtime/ui/group_box_frame_style.h"

#include "runtime/ui/icon_pixels.h"
#include "runtime/ui/qt_versions.h"

#include <QGroupBox>
#include <QResource>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <qdrawutil.h>

namespace runtime {
namespace {

// Fusion's measures: the space above the frame, and the border of the picture that keeps its size
// while the rest stretches.
constexpr int spaceAboveFrame = 3;
constexpr QMargins unstretched(6, 6, 6, 6);

QPixmap framePicture()
{
    const QList<QImage> pictures =
        picturesFromPixels(QResource(QStringLiteral(":/look/group_box_frame.pixels")).uncompressedData());
    return pictures.size() == 1 ? QPixmap::fromImage(pictures.front()) : QPixmap();
}

} // namespace

GroupBoxFrameStyle::GroupBoxFrameStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_frame(framePicture())
{
}

void GroupBoxFrameStyle::drawPrimitive(PrimitiveElement element,
                                       const QStyleOption* option,
                                       QPainter* painter,
                                       const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Where Fusion puts the frame when given the whole box: below the line of the title and check
    // box, or, in a box with neither, just below the top.
    int top = 0;
    if (qt_versions::groupBoxFrameGivenTheWholeBox) {
        top = spaceAboveFrame;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty()) {
            top +=
                std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        }
    }
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), unstretched, m_frame);
}

} // namespace runtime
