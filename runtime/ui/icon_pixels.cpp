#include "runtime/ui/icon_pixels.h"

#include <QPixmap>
#include <cstring>
#include <stdexcept>

namespace runtime {
namespace {

constexpr QImage::Format byteOrder = QImage::Format_RGBA8888;
constexpr int bytesPerPixel = 4;
constexpr int largestSide = 0xFFFF;

} // namespace

QByteArray iconPixels(const QList<QImage>& squares)
{
    QByteArray pixels;
    for (const QImage& square : squares) {
        const int side = square.width();
        if (square.height() != side || side < 1 || side > largestSide) {
            throw std::invalid_argument("an icon's pixels are squares of 1 to 65535 pixels");
        }
        const QImage bytes = square.convertToFormat(byteOrder);
        pixels.append(static_cast<char>(side & 0xFF)).append(static_cast<char>(side >> 8));
        for (int row = 0; row < side; ++row) {
            pixels.append(reinterpret_cast<const char*>(bytes.constScanLine(row)), side * bytesPerPixel);
        }
    }
    return pixels;
}

QIcon iconFromPixels(QByteArrayView pixels)
{
    QList<QImage> squares;
    while (!pixels.isEmpty()) {
        if (pixels.size() < 2) {
            return {};
        }
        const int side = static_cast<unsigned char>(pixels[0]) | static_cast<unsigned char>(pixels[1]) << 8;
        const qsizetype rowBytes = qsizetype(side) * bytesPerPixel;
        if (side == 0 || pixels.size() - 2 < rowBytes * side) {
            return {};
        }
        QImage square(side, side, byteOrder);
        for (int row = 0; row < side; ++row) {
            std::memcpy(square.scanLine(row), pixels.data() + 2 + row * rowBytes, rowBytes);
        }
        squares.push_back(square);
        pixels = pixels.sliced(2 + rowBytes * side);
    }
    QIcon icon;
    for (const QImage& square : squares) {
        icon.addPixmap(QPixmap::fromImage(square));
    }
    return icon;
}

} // namespace runtime
