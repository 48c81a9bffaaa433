// The amortisation schedule: the figures of ordinary loans with and without prepayments, what every
// schedule keeps row by row, and the inputs that have no schedule.

#include "runtime/failure.h"
#include "runtime/finance/schedule.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using finance::Cents;
using finance::PrepaymentEffect;
using finance::Prepayments;
using finance::Schedule;
using runtime::FailureKind;

// A loan with its rate as the instalment window passes it: the typed percentage divided by 100, so that
// 0.35 % arrives as 0.0034999999999999996 and the halves of its decimal products must still round up.
finance::Loan loan(double amount, double ratePercent, double periods)
{
    return {amount, ratePercent / 100, periods};
}

struct Figures {
    std::size_t rows;
    Cents instalment;
    Cents lastInstalment;
    Cents lastPrepayment;
    Cents interest;
};

struct Case {
    const char* name;
    finance::Loan loan;
    Prepayments prepayments;
    Figures expected;
};

// Consecutive periods, each balance carried to the next row, every instalment its interest plus its
// principal, the loan paid off in the last row and nowhere before, and totals that are the columns' sums.
void expectConsistent(const Schedule& schedule, Cents amount)
{
    ASSERT_FALSE(schedule.rows.empty());
    finance::ScheduleTotals sums{};
    Cents balance = amount;
    int period = 0;
    for (const finance::ScheduleRow& row : schedule.rows) {
        ASSERT_EQ(row.period, ++period);
        ASSERT_EQ(row.opening, balance);
        ASSERT_EQ(row.instalment, row.interest + row.principal) << "period " << period;
        ASSERT_EQ(row.closing, row.opening - row.principal - row.prepayment) << "period " << period;
        ASSERT_TRUE(row.interest >= 0 && row.principal >= 0 && row.prepayment >= 0) << "period " << period;
        ASSERT_TRUE(row.closing > 0 || &row == &schedule.rows.back()) << "paid off early in " << period;
        balance = row.closing;
        sums.instalments += row.instalment;
        sums.interest += row.interest;
        sums.principal += row.principal;
        sums.prepayments += row.prepayment;
    }
    EXPECT_EQ(balance, 0);
    EXPECT_EQ(sums.principal + sums.prepayments, amount);
    EXPECT_EQ(schedule.totals.instalments, sums.instalments);
    EXPECT_EQ(schedule.totals.interest, sums.interest);
    EXPECT_EQ(schedule.totals.principal, sums.principal);
    EXPECT_EQ(schedule.totals.prepayments, sums.prepayments);
}

TEST(AmortisationSchedule, FiguresOfOrdinaryLoans)
{
    const auto oneOff = [](double period, double amount, PrepaymentEffect effect) {
        return Prepayments{0, 1, {{period, amount, effect}}};
    };
    const Case cases[] = {
        {"150000 at 0.5 % over 360", loan(150000, 0.5, 360), {}, {360, 89933, 89542, 0, 17375489}},
        {"180000 at 0.35 % over 360", loan(180000, 0.35, 360), {}, {360, 88023, 88123, 0, 13688380}},
        {"the same with 200 extra from period 1",
         loan(180000, 0.35, 360),
         {200, 1, {}},
         {251, 88023, 52549, 0, 9058299}},
        {"the same with 20000 in period 60, shortening the term",
         loan(180000, 0.35, 360),
         oneOff(60, 20000, PrepaymentEffect::ShortenTerm),
         {302, 88023, 42924, 0, 10537847}},
        {"the same with 20000 in period 60, lowering the instalment",
         loan(180000, 0.35, 360),
         oneOff(60, 20000, PrepaymentEffect::LowerInstalment),
         {360, 88023, 77395, 0, 12454731}},
        {"extra from period 13, one-offs of both kinds",
         loan(180000, 0.35, 360),
         {100,
          13,
          {{120, 5000, PrepaymentEffect::ShortenTerm}, {24, 10000, PrepaymentEffect::LowerInstalment}}},
         {289, 88023, 3667, 0, 10113187}},
        {"rate 0: equal principal parts, the last takes the odd cent",
         loan(1000, 0, 3),
         {},
         {3, 33333, 33334, 0, 0}},
        {"one period: 3.5 cents of interest round up", loan(10, 0.35, 1), {}, {1, 1004, 1004, 0, 4}},
        {"32767 periods", loan(1000000, 0.001, 32767), {}, {32767, 3579, 8361, 0, 17277875}},
        {"32767 periods whose instalment is the interest alone",
         loan(150000, 0.5, 32767),
         {},
         {32767, 75000, 15075000, 0, 2457525000}},
        {"a one-off larger than the balance pays it off",
         loan(1000, 1, 12),
         oneOff(3, 5000, PrepaymentEffect::ShortenTerm),
         {3, 8885, 8885, 76108, 2763}},
        {"an extra larger than the balance pays it off",
         loan(1000, 1, 12),
         {5000, 1, {}},
         {1, 8885, 8885, 92115, 1000}},
        {"a one-off in the last period finds nothing left",
         loan(1000, 1, 12),
         oneOff(12, 100, PrepaymentEffect::LowerInstalment),
         {12, 8885, 8884, 0, 6619}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Schedule schedule = finance::amortisationSchedule(c.loan, c.prepayments);
        expectConsistent(schedule, std::llround(c.loan.amount * 100));
        ASSERT_EQ(schedule.rows.size(), c.expected.rows);
        EXPECT_EQ(schedule.instalment, c.expected.instalment);
        EXPECT_EQ(schedule.rows.back().instalment, c.expected.lastInstalment);
        EXPECT_EQ(schedule.rows.back().prepayment, c.expected.lastPrepayment);
        EXPECT_EQ(schedule.totals.interest, c.expected.interest);
    }
}

// The rows a borrower asks about: what is owed after five years, what they cost in interest, and the
// lowered instalment after a one-off.
TEST(AmortisationSchedule, TheRowsAfterFiveYears)
{
    const Schedule plain = finance::amortisationSchedule(loan(150000, 0.5, 360));
    EXPECT_EQ(plain.rows[59].closing, 13958124);
    Cents interest = 0;
    for (std::size_t k = 0; k < 60; ++k) {
        interest += plain.rows[k].interest;
    }
    EXPECT_EQ(interest, 4354104);

    const Schedule lowered = finance::amortisationSchedule(
        loan(180000, 0.35, 360), {0, 1, {{60, 20000, PrepaymentEffect::LowerInstalment}}});
    EXPECT_EQ(lowered.rows[59].instalment, 88023);
    EXPECT_EQ(lowered.rows[59].prepayment, 2000000);
    for (std::size_t k = 60; k + 1 < lowered.rows.size(); ++k) {
        ASSERT_EQ(lowered.rows[k].instalment, 77244) << "period " << k + 1;
    }
}

// Over a grid of extreme loans every call gives a schedule that keeps its rows consistent, or a Failure:
// no cast overflows, no row pays a negative part, nothing hangs.
TEST(AmortisationSchedule, ExtremeLoansGiveAConsistentScheduleOrAFailure)
{
    const double amounts[] = {1e-300, 0.005, 1, 150000, 1e11, 1e300};
    const double rates[] = {0, 1e-300, 1e-9, 0.005, 1, 1e6, 1e300};
    const double terms[] = {1, 2, 360, 32767};
    for (double amount : amounts) {
        for (double rate : rates) {
            for (double periods : terms) {
                const Prepayments plans[] = {
                    {},
                    {1e11, periods, {}},
                    {0.01, 1, {{1, 0.01, PrepaymentEffect::LowerInstalment}}},
                };
                for (const Prepayments& plan : plans) {
                    try {
                        const Schedule schedule =
                            finance::amortisationSchedule({amount, rate, periods}, plan);
                        SCOPED_TRACE(testing::Message() << amount << " at " << rate << " over " << periods);
                        expectConsistent(schedule, std::llround(amount * 100));
                    } catch (const runtime::Failure&) {
                    }
                }
            }
        }
    }
}

TEST(AmortisationSchedule, InputsWithoutAScheduleThrowTheirKind)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const auto withOneOff = [](double period, double amount) {
        return Prepayments{0, 1, {{period, amount, PrepaymentEffect::ShortenTerm}}};
    };
    struct Refused {
        const char* name;
        finance::Loan loan;
        Prepayments prepayments;
        FailureKind kind;
    };
    const Refused cases[] = {
        {"amount NaN", {nan, 0.01, 12}, {}, FailureKind::InvalidOperation},
        {"amount negative", {-1000, 0.01, 12}, {}, FailureKind::InvalidOperation},
        {"amount 0", {0, 0.01, 12}, {}, FailureKind::NoResult},
        {"amount below half a cent", {0.004, 0.01, 12}, {}, FailureKind::NoResult},
        {"amount above 100,000,000,000", {1e11 + 1, 0.01, 12}, {}, FailureKind::Overflow},
        {"rate infinite", {1000, inf, 12}, {}, FailureKind::InvalidOperation},
        {"rate negative", {1000, -0.01, 12}, {}, FailureKind::InvalidOperation},
        {"instalment above 100,000,000,000", {1e9, 1000, 12}, {}, FailureKind::Overflow},
        {"rate beyond a double's powers", {1000, 1e300, 12}, {}, FailureKind::Overflow},
        {"periods 0", {1000, 0.01, 0}, {}, FailureKind::NoResult},
        {"periods not whole", {1000, 0.01, 2.5}, {}, FailureKind::InvalidOperation},
        {"periods negative", {1000, 0.01, -12}, {}, FailureKind::InvalidOperation},
        {"periods above 32767", {1000, 0.01, 32768}, {}, FailureKind::Overflow},
        {"periods NaN", {1000, 0.01, nan}, {}, FailureKind::InvalidOperation},
        {"extra negative", {1000, 0.01, 12}, {-5, 1, {}}, FailureKind::InvalidOperation},
        {"extra from period 0", {1000, 0.01, 12}, {5, 0, {}}, FailureKind::NoResult},
        {"extra from beyond the term", {1000, 0.01, 12}, {5, 13, {}}, FailureKind::NoResult},
        {"extra from a period not whole", {1000, 0.01, 12}, {5, 1.5, {}}, FailureKind::InvalidOperation},
        {"one-off in period 0", {1000, 0.01, 12}, withOneOff(0, 100), FailureKind::NoResult},
        {"one-off beyond the term", {1000, 0.01, 12}, withOneOff(13, 100), FailureKind::NoResult},
        {"one-off amount NaN", {1000, 0.01, 12}, withOneOff(3, nan), FailureKind::InvalidOperation},
        {"one-off above 100,000,000,000", {1000, 0.01, 12}, withOneOff(3, 1e12), FailureKind::Overflow},
        {"two one-offs in one period",
         {1000, 0.01, 12},
         {0,
          1,
          {{4, 100, PrepaymentEffect::ShortenTerm},
           {2, 100, PrepaymentEffect::ShortenTerm},
           {4, 50, PrepaymentEffect::LowerInstalment}}},
         FailureKind::InvalidOperation},
    };
    for (const Refused& c : cases) {
        try {
            const Schedule schedule = finance::amortisationSchedule(c.loan, c.prepayments);
            ADD_FAILURE() << c.name << " gave " << schedule.rows.size() << " rows";
        } catch (const runtime::Failure& failure) {
            EXPECT_EQ(failure.kind(), c.kind) << c.name << ": " << failure.what();
        }
    }
}

} // namespace
