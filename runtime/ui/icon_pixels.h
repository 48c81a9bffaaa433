#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIcon>
#include <QImage>
#include <QList>

namespace runtime {

// Pictures drawn at build time, so that a program shows them without an image decoder, the image
// format plugins or the SVG plugin: its icon in the sizes a window manager asks for, the style's
// group box frame. The bytes are pictures one after another: the width and the height in pixels as
// two bytes each, low byte first, then width × height pixels, row by row, as R, G, B, A bytes (alpha
// not premultiplied).
QByteArray picturePixels(const QList<QImage>& pictures);

// The pictures of such bytes; none unless the bytes are whole pictures.
QList<QImage> picturesFromPixels(QByteArrayView pixels);

// The icon of such bytes, one pixmap per picture; a null icon unless the bytes are whole pictures.
QIcon iconFromPixels(QByteArrayView pixels);

} // namespace runtime
