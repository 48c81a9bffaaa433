#include "runtime/ui/icon_pixels.h"

#include <QPixmap>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace runtime;

namespace {

// A square of opaque colours, one transparent pixel in its corner, so that no pixel can stand
// for another and alpha survives the round trip exactly.
QImage square(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.setPixel(x, y, qRgba(40 * x, 60 * y, 255 - side, 255));
        }
    }
    image.setPixel(side - 1, side - 1, qRgba(0, 0, 0, 0));
    return image;
}

TEST(IconPixels, EverySquareComesBackAsAPixmapOfItsSize)
{
    const QIcon icon = iconFromPixels(iconPixels({square(1), square(3), square(4)}));
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({{1, 1}, {3, 3}, {4, 4}}));
    for (const int side : {1, 3, 4}) {
        EXPECT_EQ(icon.pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32), square(side)) << side;
    }
}

TEST(IconPixels, BytesThatAreNotWholeSquaresGiveNoIcon)
{
    const QByteArray whole = iconPixels({square(2), square(3)});
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"nothing", {}},
        {"half a side", whole.left(1)},
        {"a side without its pixels", whole.left(2)},
        {"the last pixel cut", whole.chopped(1)},
        {"a byte after the last square", whole + '\0'},
        {"a side of 0", QByteArray(2, '\0') + whole},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_TRUE(iconFromPixels(bytes).isNull()) << what;
    }
}

TEST(IconPixels, OnlySquaresAreWritten)
{
    EXPECT_THROW(iconPixels({QImage(2, 3, QImage::Format_ARGB32)}), std::invalid_argument);
    EXPECT_THROW(iconPixels({QImage()}), std::invalid_argument);
}

} // namespace
