/*
 * Sends small generated images through picturePixels and back through picturesFromPixels or
 * iconFromPixels, then gives the readers malformed bytes and the writer sides out of range. The
 * expected images are simply built again, since picture() depends on nothing but its size.
 */
#include "runtime/ui/icon_pixels.h"

#include <QPixmap>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace runtime;

namespace {

// A picture of opaque colours, one transparent pixel in its corner, so that no pixel can stand for
// another, rows and columns cannot be swapped, and alpha survives the round trip exactly.
QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // qRgba keeps the low 8 bits of each part: row 5 of a 2 by 6 picture gets green 300 -
            // 256 = 44, still unlike the rows above.
            image.setPixel(x, y, qRgba(40 * x, 60 * y, 255 - width - height, 255));
        }
    }
    image.setPixel(width - 1, height - 1, qRgba(0, 0, 0, 0));
    return image;
}

TEST(PicturePixels, EveryPictureComesBackPixelForPixel)
{
    const QList<QImage> pictures =
        picturesFromPixels(picturePixels({picture(1, 1), picture(5, 2), picture(2, 6)}));
    ASSERT_EQ(pictures.size(), 3);
    // QImage's == also compares formats, hence the conversion.
    EXPECT_EQ(pictures[0].convertToFormat(QImage::Format_ARGB32), picture(1, 1));
    EXPECT_EQ(pictures[1].convertToFormat(QImage::Format_ARGB32), picture(5, 2));
    EXPECT_EQ(pictures[2].convertToFormat(QImage::Format_ARGB32), picture(2, 6));
}

TEST(PicturePixels, AnIconHasAPixmapOfEverySize)
{
    const QIcon icon = iconFromPixels(picturePixels({picture(1, 1), picture(3, 3), picture(4, 4)}));
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({{1, 1}, {3, 3}, {4, 4}}));
    for (const int side : {1, 3, 4}) {
        EXPECT_EQ(icon.pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32), picture(side, side))
            << side;
    }
}

TEST(PicturePixels, BytesThatAreNotWholePicturesGiveNothing)
{
    const QByteArray whole = picturePixels({picture(2, 2), picture(3, 2)});
    // One bad picture voids the whole result: with the last pixel cut, the intact 2 by 2 picture
    // is not returned either. The explicit length 4 keeps the zero bytes, which would otherwise
    // end the literal.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"nothing", {}},
        {"half a width", whole.left(1)},
        {"a width without its height", whole.left(2)},
        {"a size without its pixels", whole.left(4)},
        {"the last pixel cut", whole.chopped(1)},
        {"a byte after the last picture", whole + '\0'},
        {"a width of 0", QByteArray("\0\0\1\0", 4) + whole},
        {"a height of 0", QByteArray("\1\0\0\0", 4) + whole},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_TRUE(picturesFromPixels(bytes).isEmpty()) << what;
        EXPECT_TRUE(iconFromPixels(bytes).isNull()) << what;
    }
}

TEST(PicturePixels, OnlySidesOf1To65535AreWritten)
{
    // A null image has sides of 0; 65536 is one more than two bytes hold.
    EXPECT_THROW(picturePixels({QImage()}), std::invalid_argument);
    EXPECT_THROW(picturePixels({QImage(65536, 1, QImage::Format_ARGB32)}), std::invalid_argument);
    EXPECT_THROW(picturePixels({QImage(1, 65536, QImage::Format_ARGB32)}), std::invalid_argument);
}

} // namespace
