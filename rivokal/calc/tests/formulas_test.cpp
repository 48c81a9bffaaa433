/*
 * Checks the three rate formulas directly, without a window, on values that can be worked out by
 * hand. Rates go in as percentages, but the average and the yearly change come back as fractions,
 * so 10% returns as 0.1. Inputs without a finite answer must fail with a kind, which failureOf
 * extracts, rather than return infinity or NaN.
 */
#include "rivokal/calc/avg_interest.h"
#include "rivokal/calc/compound_interest.h"
#include "rivokal/calc/depreciation.h"
#include "runtime/failure.h"
#include "runtime/testing/failure_of.h"

#include <gtest/gtest.h>
#include <vector>

using runtime::FailureKind;
using runtime::testing::failureOf;

namespace {

TEST(Formulas, CompoundInterestCompoundsYearly)
{
    EXPECT_DOUBLE_EQ(rivokal::CompoundInterest(1000, 10, 2), 1210);
    EXPECT_DOUBLE_EQ(rivokal::CompoundInterest(1000, 10, 0), 1000);
    EXPECT_DOUBLE_EQ(rivokal::CompoundInterest(1000, 0, 30), 1000);
    EXPECT_DOUBLE_EQ(rivokal::CompoundInterest(500, 100, 3), 4000);
    // Doubling 2000 times passes the largest double, about 1.8e308.
    EXPECT_EQ(failureOf([] { return rivokal::CompoundInterest(1000, 100, 2000); }), FailureKind::Overflow);
    // Here the growth factor, 2 to the 100th or about 1.3e30, still fits; only its product with
    // 1e300 overflows.
    EXPECT_EQ(failureOf([] { return rivokal::CompoundInterest(1e300, 100, 100); }), FailureKind::Overflow);
}

// The average is the rate that compounds to the same product, not the root of the product less one.
TEST(Formulas, AvgInterestIsTheRateThatCompoundsToTheSameProduct)
{
    // For 5 and 15 the product is 1.05 * 1.15 = 1.2075, whose square root less one is 0.09886,
    // slightly under the plain mean of 0.1.
    const std::vector<std::pair<std::vector<double>, double>> cases = {
        {{8}, 0.08}, {{10, 10}, 0.1}, {{0, 0, 0}, 0}, {{5, 15}, 0.098863048792}, {{100, 0}, 0.414213562373},
    };
    for (const auto& [rates, average] : cases) {
        EXPECT_NEAR(rivokal::AvgInterest(rates), average, 1e-12) << rates.size();
    }
    // With no rates there is no root to take, so an empty list is a failure and not an average of
    // 0.
    EXPECT_EQ(failureOf([] { return rivokal::AvgInterest({}); }), FailureKind::DivisionByZero);
    EXPECT_EQ(failureOf([] {
                  return rivokal::AvgInterest(std::vector<double>{1e300, 1e300});
              }),
              FailureKind::Overflow);
}

TEST(Formulas, DepreciationIsTheAverageYearlyChange)
{
    // A tolerance is used because taking the root of 1.21 need not give exactly 1.1 in binary.
    EXPECT_NEAR(rivokal::Depreciation(1000, 1210, 2), 0.1, 1e-15);
    EXPECT_NEAR(rivokal::Depreciation(1000, 810, 2), -0.1, 1e-15);
    EXPECT_DOUBLE_EQ(rivokal::Depreciation(1000, 1000, 7), 0);
    EXPECT_DOUBLE_EQ(rivokal::Depreciation(1000, 0, 3), -1);
    EXPECT_DOUBLE_EQ(rivokal::Depreciation(800, 1000, 1), 0.25);
    EXPECT_EQ(failureOf([] { return rivokal::Depreciation(0, 1000, 2); }), FailureKind::DivisionByZero);
    EXPECT_EQ(failureOf([] { return rivokal::Depreciation(1000, 1000, 0); }), FailureKind::DivisionByZero);
}

} // namespace
