#include "runtime/ui/palette.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

double srgbToLinear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// A grey's luminance is its channel's linear value, which must be the sRGB curve's at every level a
// colour can have, and text on it black or white exactly as that curve decides.
TEST(Luminance, FollowsTheSrgbCurveAtEveryLevel)
{
    for (int level = 0; level <= 0xFFFF; ++level) {
        const QColor grey = QColor::fromRgba64(level, level, level);
        const double expected = srgbToLinear(grey.redF());
        ASSERT_NEAR(runtime::luminance(grey), expected, 1e-13 * expected) << level;
        ASSERT_EQ(runtime::textOn(grey), expected < 0.18 ? QColor(Qt::white) : QColor(Qt::black)) << level;
    }
}

} // namespace
