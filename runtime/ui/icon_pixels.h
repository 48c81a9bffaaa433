#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIcon>
#include <QImage>
#include <QList>

namespace runtime {

// A program's icon drawn at build time, in the sizes a window manager asks for, so that a program
// starts without an image decoder or the SVG plugin. The bytes are squares one after another: the
// side in pixels as two bytes, low byte first, then side × side pixels, row by row, as R, G, B, A
// bytes (alpha not premultiplied).
QByteArray iconPixels(const QList<QImage>& squares);

// The icon of such bytes, one pixmap per square; a null icon unless the bytes are whole squares.
QIcon iconFromPixels(QByteArrayView pixels);

} // namespace runtime
