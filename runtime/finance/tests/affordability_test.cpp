// The largest loan a household can take: first and other homes, a consumer loan with its own cap, no
// interest at all, no room left, and the requests that have no answer.

#include "runtime/finance/affordability.h"
#include "runtime/testing/failure_of.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using finance::BindingLimit;
using finance::BorrowingRequest;
using finance::Cents;
using runtime::FailureKind;
using runtime::testing::failureOf;

// A request as a window passes it: each percentage as typed, divided by 100; a stress of 2 points.
BorrowingRequest request(double income,
                         double other,
                         finance::LendingCaps caps,
                         std::optional<double> value,
                         double ratePercent,
                         double levyPercent,
                         double months,
                         double stressPoints = 2)
{
    // The values fill the request by position, and most are plain doubles, so two swapped
    // arguments would still compile. The caps already come as fractions, while a rate of 3.50
    // becomes 0.035.
    return {income,
            other,
            caps.instalments,
            caps.loanToValue,
            value,
            ratePercent / 100,
            levyPercent / 100,
            months,
            stressPoints / 100};
}

// Instalments may take 35 % of income: 15,000 a year is 1,250.00 a month, 437.50 of it allowed,
// and 100 already owed leaves a room of 337.50. The 0.80 plays no part in the row that uses this,
// which gives no value.
constexpr finance::LendingCaps consumerCap{0.35, 0.80};

// One row of the table, filled by position. Amounts are in cents and shares in basis points, so
// 3282 reads 32.82 %; the two optional amounts are empty when the request has no value.
struct Case {
    const char* name;
    BorrowingRequest request;
    // Monthly income times the cap, less the other instalments: 24,000 a year is 2,000.00 a month,
    // 40 % of it is 800.00, and 250 already owed leaves 55000.
    Cents room;
    Cents byIncome;
    std::optional<Cents> byValue;
    Cents loan;
    // The smaller of the two amounts sets the loan, and a tie goes to the income: 60,000.00 on
    // both sides expects Income.
    BindingLimit limit;
    std::optional<Cents> ownFunds;
    Cents instalment;
    // The other instalments count here too: 550.00 and 250.00 out of 2,000.00 a month give 4000.
    std::int64_t share;
    // The same loan repaid at the rate plus the stress, so it may exceed the room: 60,000.00 over
    // 120 months costs 500.00 a month at no interest and 552.08 at 2 %.
    Cents stressInstalment;
    std::int64_t stressShare;
};

TEST(Affordability, LargestLoanByIncomeAndByValue)
{
    using finance::firstHomeCaps;
    using finance::otherHomeCaps;
    using enum BindingLimit;
    // clang-format off
    const Case cases[] = {
        {"first home, the value binds", request(30000, 0, firstHomeCaps, 200000, 3.50, 0.12, 360),
         125000, 27426100, 18000000, 18000000, Value, 2000000, 82039, 3282, 103561, 4142},
        {"other home, the income binds", request(24000, 250, otherHomeCaps, 250000, 3.80, 0.12, 300),
         55000, 10507600, 20000000, 10507600, Income, 14492400, 55000, 4000, 67188, 4609},
        {"consumer, own cap, no value", request(15000, 100, consumerCap, {}, 10.50, 0.60, 60),
         33750, 1548700, {}, 1548700, Income, {}, 33750, 3500, 35317, 3625},
        {"no interest, no levy", request(12000, 0, firstHomeCaps, {}, 0, 0, 120),
         50000, 6000000, {}, 6000000, Income, {}, 50000, 5000, 55208, 5521},
        {"equal limits: the income binds", request(12000, 0, firstHomeCaps, 60000 / 0.9, 0, 0, 120),
         50000, 6000000, 6000000, 6000000, Income, 666667, 50000, 5000, 55208, 5521},
        {"room for less than a euro", request(0.24, 0, firstHomeCaps, 100, 5, 0, 1),
         1, 0, 9000, 0, Income, 10000, 0, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const finance::Affordability found = finance::largestLoan(c.request);
        EXPECT_EQ(found.room, c.room);
        // The next line dereferences the optional, so a missing loan has to end the test here. A
        // loan of zero still counts as present: the last row has a room of one cent and a loan of
        // 0.
        ASSERT_TRUE(found.loan);
        const finance::LargestLoan& loan = *found.loan;
        EXPECT_EQ(loan.byIncome, c.byIncome);
        EXPECT_EQ(loan.byValue, c.byValue);
        EXPECT_EQ(loan.loan, c.loan);
        EXPECT_EQ(loan.limit, c.limit);
        EXPECT_EQ(loan.ownFunds, c.ownFunds);
        EXPECT_EQ(loan.instalment, c.instalment);
        // Rounding must not push the instalment above the room, not even by a cent, whichever
        // limit binds.
        EXPECT_LE(loan.instalment, found.room);
        EXPECT_EQ(loan.shareBasisPoints, c.share);
        EXPECT_EQ(loan.stressInstalment, c.stressInstalment);
        EXPECT_EQ(loan.stressShareBasisPoints, c.stressShare);
    }
}

TEST(Affordability, NoRoomWhenOtherInstalmentsReachTheCap)
{
    // 18,000 a year is 1,500.00 a month and the cap allows 600.00 of it, so the amounts tried
    // below sit 100 above that line, exactly on it and one cent under it.
    const auto roomOf = [](double other) {
        return finance::largestLoan(request(18000, other, finance::otherHomeCaps, {}, 3.80, 0.12, 300));
    };
    // The room is reported even when it is negative, while the loan stays empty at zero or below.
    EXPECT_EQ(roomOf(700).room, -10000);
    EXPECT_FALSE(roomOf(700).loan);
    EXPECT_EQ(roomOf(600).room, 0);
    EXPECT_FALSE(roomOf(600).loan);
    EXPECT_TRUE(roomOf(599.99).loan);
}

TEST(Affordability, RefusesRequestsWithoutAnAnswer)
{
    // Starts from the request of the first row in the table of loans, which has an answer, and
    // changes one field of a fresh copy, so a refusal can only come from that field.
    const auto with = [](auto change) {
        BorrowingRequest changed = request(30000, 0, finance::firstHomeCaps, 200000, 3.50, 0.12, 360);
        change(changed);
        return changed;
    };
    // clang-format off
    const std::pair<BorrowingRequest, FailureKind> cases[] = {
        {with([](auto& r) { r.income = 0.004; }),          FailureKind::NoResult},
        {with([](auto& r) { r.income = NAN; }),            FailureKind::InvalidOperation},
        {with([](auto& r) { r.value = -1; }),              FailureKind::InvalidOperation},
        {with([](auto& r) { r.value = double{NAN}; }),     FailureKind::InvalidOperation},
        {with([](auto& r) { r.instalmentCap = 0; }),       FailureKind::InvalidOperation},
        {with([](auto& r) { r.instalmentCap = 1.01; }),    FailureKind::InvalidOperation},
        {with([](auto& r) { r.loanToValue = 0; }),         FailureKind::InvalidOperation},
        {with([](auto& r) { r.months = 601; }),            FailureKind::InvalidOperation},
        {with([](auto& r) { r.months = 12.5; }),           FailureKind::InvalidOperation},
        {with([](auto& r) { r.levy = 0.11; }),             FailureKind::InvalidOperation},
        {with([](auto& r) { r.rate = 1; }),                FailureKind::InvalidOperation},
        {with([](auto& r) { r.stress = 0.1001; }),         FailureKind::InvalidOperation},
        {with([](auto& r) { r.otherInstalments = -1; }),   FailureKind::InvalidOperation},
        {with([](auto& r) { r.otherInstalments = 1e12; }), FailureKind::Overflow},
        {with([](auto& r) { r.value = 1e12; }),            FailureKind::Overflow},
        // 8,333,333,333.33 a month over 600 months at no interest lends five trillion.
        {request(1e11, 0, {1, 1}, {}, 0, 0, 600),          FailureKind::Overflow},
    };
    // clang-format on
    for (const auto& refusal : cases) {
        const BorrowingRequest& refused = refusal.first;
        // The rows have no names, so a mismatch prints the request's figures instead; an absent
        // value shows as -1.
        EXPECT_EQ(failureOf([&] { finance::largestLoan(refused); }), refusal.second)
            << refused.income << " " << refused.otherInstalments << " " << refused.instalmentCap << " "
            << refused.loanToValue << " " << refused.value.value_or(-1) << " " << refused.rate << " "
            << refused.levy << " " << refused.months << " " << refused.stress;
    }
    // The same income lends within the largest amount where a value binds it.
    EXPECT_EQ(finance::largestLoan(request(1e11, 0, {1, 1}, 1e5, 0, 0, 600)).loan->limit,
              BindingLimit::Value);
}

} // namespace
