#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace runtime {

// The Fusion style, but for the frame of a group box, which it draws from Fusion's own picture built
// into the program in pixels: Fusion reads that picture as a PNG at the first paint, and Qt loads
// every image format plugin and the SVG library to read it. The frame's pixels are Fusion's.
class GroupBoxFrameStyle : public QProxyStyle {
public:
    GroupBoxFrameStyle();

    void drawPrimitive(PrimitiveElement element,
                       const QStyleOption* option,
                       QPainter* painter,
                       const QWidget* widget) const override;

private:
    QPixmap m_frame;
};

} // namespace runtime
