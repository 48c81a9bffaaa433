// Figures taken to the cent: the largest one held, and those beyond it on either side refused.

#include "runtime/failure.h"
#include "runtime/finance/cents.h"
#include "runtime/testing/failure_of.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using runtime::FailureKind;
using runtime::testing::failureOf;

TEST(Cents, FiguresBeyondTheLargestAmountOnEitherSideAreRefused)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(finance::roundedCents(1e13), finance::maxCents);
    const double refused[] = {1e13 + 1, inf, -inf, -1e300, std::numeric_limits<double>::quiet_NaN()};
    for (double figure : refused) {
        EXPECT_EQ(failureOf([&] { return finance::roundedCents(figure); }), FailureKind::Overflow) << figure;
    }
}

} // namespace
