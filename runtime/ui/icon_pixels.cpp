/*
 * Turns pictures into one run of bytes and back. Writing converts each picture to one byte order
 * and puts its two sides before its rows; reading takes a picture off the front until no bytes are
 * left, and the icon is built from what reading returns. Both directions share the constants
 * below, so a change to the layout must reach both, and bytes already stored must be made again.
 */
#include "runtime/ui/icon_pixels.h"

#include <QPixmap>
#include <cstring>
#include <stdexcept>

namespace runtime {
namespace {

constexpr QImage::Format byteOrder = QImage::Format_RGBA8888;
constexpr int bytesPerPixel = 4;
constexpr int largestSide = 0xFFFF;
constexpr qsizetype sideBytes = 2;

void appendSide(QByteArray& pixels, int side)
{
    // A side of 300 (0x012C) is stored as 0x2C, 0x01.
    pixels.append(static_cast<char>(side & 0xFF)).append(static_cast<char>(side >> 8));
}

int sideAt(QByteArrayView pixels, qsizetype at)
{
    // Without the unsigned casts, a byte of 0x80 or more could turn negative where char is signed
    // and spoil the sum.
    return static_cast<unsigned char>(pixels[at]) | static_cast<unsigned char>(pixels[at + 1]) << 8;
}

} // namespace

QByteArray picturePixels(const QList<QImage>& pictures)
{
    QByteArray pixels;
    for (const QImage& picture : pictures) {
        const QSize size = picture.size();
        // A null picture has an empty size, so it is refused here too.
        if (size.isEmpty() || size.width() > largestSide || size.height() > largestSide) {
            throw std::invalid_argument("a picture's pixels are 1 to 65535 a side");
        }
        const QImage bytes = picture.convertToFormat(byteOrder);
        appendSide(pixels, size.width());
        appendSide(pixels, size.height());
        for (int row = 0; row < size.height(); ++row) {
            pixels.append(reinterpret_cast<const char*>(bytes.constScanLine(row)),
                          size.width() * bytesPerPixel);
        }
    }
    return pixels;
}

QList<QImage> picturesFromPixels(QByteArrayView pixels)
{
    QList<QImage> pictures;
    while (!pixels.isEmpty()) {
        if (pixels.size() < 2 * sideBytes) {
            return {};
        }
        const int width = sideAt(pixels, 0);
        const int height = sideAt(pixels, sideBytes);
        // Widened before multiplying: the largest sides need about 17 thousand million bytes, more
        // than an int holds.
        const qsizetype rowBytes = qsizetype(width) * bytesPerPixel;
        const QByteArrayView rows = pixels.sliced(2 * sideBytes);
        if (width == 0 || height == 0 || rows.size() < rowBytes * height) {
            // Pictures already read are dropped as well, so a cut-off tail gives an empty list,
            // not a partial one.
            return {};
        }
        QImage picture(width, height, byteOrder);
        for (int row = 0; row < height; ++row) {
            std::memcpy(picture.scanLine(row), rows.data() + row * rowBytes, rowBytes);
        }
        pictures.push_back(picture);
        // What follows this picture's last row is the next one's header, or nothing, which ends
        // the loop.
        pixels = rows.sliced(rowBytes * height);
    }
    return pictures;
}

QIcon iconFromPixels(QByteArrayView pixels)
{
    QIcon icon;
    for (const QImage& picture : picturesFromPixels(pixels)) {
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

} // namespace runtime
