// The amortisation schedule: the figures of ordinary loans with and without prepayments, of the plans
// contracts write (equal principal, rate changes, grace, a balance at maturity), what every schedule
// keeps row by row, and the inputs that have no schedule.

#include "runtime/failure.h"
#include "runtime/finance/schedule.h"
#include "runtime/finance/schedule_invariants.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

namespace finance {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in finance, the namespace
// of InstalmentStep; in the unnamed namespace below it would go unnoticed. With it, a failed
// comparison of step vectors prints entries such as {61, 77244} instead of raw bytes.
void PrintTo(const InstalmentStep& step, std::ostream* out)
{
    *out << '{' << step.period << ", " << step.amount << '}';
}

} // namespace finance

namespace {

using finance::Cents;
using finance::PrepaymentEffect;
using finance::Prepayments;
using finance::RepaymentPlan;
using finance::Schedule;
using runtime::FailureKind;

// A loan with its rate as the instalment window passes it: the typed percentage divided by 100, so that
// 0.35 % arrives as 0.0034999999999999996 and the halves of its decimal products must still round up.
finance::Loan loan(double amount, double ratePercent, double periods)
{
    // The rate is per period, not per year: a caller with 4.25 % a year paid monthly passes 4.25 /
    // 12. Rate changes inside a plan don't go through this helper and are written as fractions
    // already, so 0.6 % is 0.006 there and 0.6 here.
    return {amount, ratePercent / 100, periods};
}

// A plan of equal instalments with rate changes and nothing else.
RepaymentPlan changes(std::vector<finance::RateChange> rateChanges)
{
    // The fields not named keep their defaults, so the plan has no grace and no balance at
    // maturity. Where several fields are named, C++ wants them in the order of their declaration.
    return {.rateChanges = std::move(rateChanges)};
}

// Expected values are whole cents, while loans and prepayments are given in currency units: a loan
// of 150000 has the instalment 89933, which is 899.33.
struct Figures {
    std::size_t rows;
    Cents instalment;
    // Kept apart from the instalment because the last row pays whatever the rounding of the
    // earlier rows left: 1000 at rate 0 over 3 pays 33333, 33333 and then 33334.
    Cents lastInstalment;
    // Shows that a prepayment is cut to the balance: of the 5000 offered in period 3 of a 1000
    // loan at 1 %, only the 761.08 still owed after that row's instalment is taken.
    Cents lastPrepayment;
    Cents interest;
};

// Filled by position, so the order of the fields is the order of the braces in the table below.
struct Case {
    const char* name;
    finance::Loan loan;
    Prepayments prepayments;
    Figures expected;
};

TEST(AmortisationSchedule, FiguresOfOrdinaryLoans)
{
    // The leading 0 and 1 are an extra of nothing from period 1, which leaves the one-off as the
    // sole prepayment. The start still has to be a period of the loan, as an extra from period 0
    // is refused.
    const auto oneOff = [](double period, double amount, PrepaymentEffect effect) {
        return Prepayments{0, 1, {{period, amount, effect}}};
    };
    // The small loans can be followed by hand. 1000 at 1 % over 12 pays 88.85: row 1 has 10.00
    // interest and leaves 921.15, row 2 has 9.21 and leaves 841.51, row 3 has 8.42 and leaves
    // 761.08. A one-off of 5000 there ends the loan with 27.63 of interest. An extra of 5000 from
    // period 1 already takes the 921.15.
    const Case cases[] = {
        {"150000 at 0.5 % over 360", loan(150000, 0.5, 360), {}, {360, 89933, 89542, 0, 17375489}},
        {"180000 at 0.35 % over 360", loan(180000, 0.35, 360), {}, {360, 88023, 88123, 0, 13688380}},
        {"180000 at 4.25 % a year, monthly over 360",
         loan(180000, 4.25 / 12, 360),
         {},
         {360, 88549, 88685, 0, 13877776}},
        {"100000 at 4 % a year, quarterly over 40",
         loan(100000, 4.0 / 4, 40),
         {},
         {40, 304556, 304553, 0, 2182237}},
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
        // Names the case in each failure below, since the assertions themselves show figures
        // alone.
        SCOPED_TRACE(c.name);
        const Schedule schedule = finance::amortisationSchedule(c.loan, c.prepayments);
        // The result is null when every rule holds and otherwise the text of the broken one, so a
        // failure prints the rule. The empty last argument is the plan, matching the call above,
        // which passes none.
        EXPECT_STREQ(finance::brokenInvariant(schedule, c.loan, {}), nullptr);
        // This must be an ASSERT and come before the uses of back(): on a schedule without rows
        // back() is undefined. A wrong count ends the whole test, so the later cases don't run.
        ASSERT_EQ(schedule.rows.size(), c.expected.rows);
        EXPECT_EQ(schedule.instalment, c.expected.instalment);
        EXPECT_EQ(schedule.rows.back().instalment, c.expected.lastInstalment);
        EXPECT_EQ(schedule.rows.back().prepayment, c.expected.lastPrepayment);
        EXPECT_EQ(schedule.totals.interest, c.expected.interest);
    }
}

// The plans of loan contracts, alone and together, with prepayments where they meet a plan's rule. The
// figures of each plan alone were computed independently at 50 digits, those of plans together in
// decimal arithmetic from the rules of the header.
TEST(AmortisationSchedule, FiguresOfContractPlans)
{
    using finance::Repayment;
    // A spot check of a row inside the schedule, where a plan changes what is paid; period counts
    // from 1.
    struct RowPays {
        int period;
        Cents instalment;
        Cents interest;
    };
    // The expected interest is the total over the whole schedule, the months of grace included.
    struct PlanFigures {
        std::size_t rows;
        Cents instalment; // the one after the grace
        Cents lastInstalment;
        Cents interest;
    };
    struct PlanCase {
        const char* name;
        finance::Loan loan;
        RepaymentPlan plan;
        Prepayments prepayments;
        PlanFigures expected;
        std::vector<RowPays> rowsPay;
    };
    // Left without grace, rate changes or balance at maturity; cases that combine equal principal
    // with one of these write their own plan.
    const RepaymentPlan equalPrincipal{.repayment = Repayment::EqualPrincipal};
    // The one-off counts after the instalment of its own period, so the lowered instalment is
    // first paid in the period that follows.
    const auto lowering = [](double period, double amount) {
        return Prepayments{0, 1, {{period, amount, PrepaymentEffect::LowerInstalment}}};
    };
    // Equal principal on 12000 at 0.5 % over 12 repays 1000.00 a row: row 1 adds 60.00 of interest
    // and pays 1060.00, the last adds 5.00, and the interest sums to 390.00. With 2 rows of grace
    // the principal is spread over the 10 left, so row 3 pays 1200.00 + 60.00. A one-off of 3000
    // in period 3 leaves 6000 for 9 rows, so row 4 pays 666.67 + 30.00.
    const PlanCase cases[] = {
        {"equal principal",
         loan(12000, 0.5, 12),
         equalPrincipal,
         {},
         {12, 106000, 100500, 39000},
         {{1, 106000, 6000}}},
        {"equal principal at 7 % a year",
         loan(10000, 7.0 / 12, 36),
         equalPrincipal,
         {},
         {36, 33611, 27932, 107914},
         {{36, 27932, 162}}},
        {"equal principal over 360",
         loan(150000, 0.5, 360),
         equalPrincipal,
         {},
         {360, 116667, 41755, 13537395},
         {}},
        {"0.6 % from period 61",
         loan(150000, 0.5, 360),
         changes({{61, 0.006}}),
         {},
         {360, 89933, 100511, 20528350},
         {{61, 100441, 83749}}},
        {"8 % a year, 10 % from 13 and 7 % from 37, given in reverse",
         loan(20000, 8.0 / 12, 60),
         changes({{37, 0.07 / 12}, {13, 0.10 / 12}}),
         {},
         {60, 40553, 40866, 478816},
         {{12, 40553, 11269}, {13, 42130, 13843}, {37, 40878, 5326}}},
        {"12 of grace",
         loan(100000, 0.4, 120),
         {.grace = 12},
         {},
         {120, 114210, 114257, 2814727},
         {{1, 40000, 40000}, {12, 40000, 40000}, {13, 114210, 40000}}},
        {"24 of grace over 360",
         loan(150000, 0.5, 360),
         {.grace = 24},
         {},
         {360, 92269, 91920, 17802035},
         {{24, 75000, 75000}}},
        {"10000 at maturity", loan(30000, 0.6, 48), {.balloon = 10000}, {}, {48, 54078, 1054092, 595758}, {}},
        {"50000 at maturity over 360",
         loan(150000, 0.5, 360),
         {.balloon = 50000},
         {},
         {360, 84955, 5085000, 20583845},
         {}},
        {"12 of grace and 20000 at maturity",
         loan(100000, 0.4, 120),
         {.grace = 12, .balloon = 20000},
         {},
         {120, 99368, 2099410, 3211786},
         {{12, 40000, 40000}, {13, 99368, 40000}}},
        {"equal principal after 2 of grace",
         loan(12000, 0.5, 12),
         {.repayment = Repayment::EqualPrincipal, .grace = 2},
         {},
         {12, 126000, 120600, 45000},
         {{2, 6000, 6000}, {3, 126000, 6000}, {4, 125400, 5400}}},
        {"equal principal keeps its part through a rate change",
         loan(12000, 0.5, 12),
         {.repayment = Repayment::EqualPrincipal, .rateChanges = {{7, 0.01}}},
         {},
         {12, 106000, 101000, 49500},
         {{6, 103500, 3500}, {7, 106000, 6000}}},
        {"equal principal lowered by a one-off",
         loan(12000, 0.5, 12),
         equalPrincipal,
         lowering(3, 3000),
         {12, 106000, 66997, 31500},
         {{3, 105000, 5000}, {4, 69667, 3000}}},
        {"a rate change inside the grace",
         loan(100000, 0.4, 120),
         {.grace = 12, .rateChanges = {{7, 0.005}}},
         {},
         {120, 120057, 120126, 3506225},
         {{6, 40000, 40000}, {7, 50000, 50000}, {13, 120057, 50000}}},
        {"a rate change keeps the balance at maturity",
         loan(30000, 0.6, 48),
         {.balloon = 10000, .rateChanges = {{25, 0.008}}},
         {},
         {48, 54078, 1057266, 671980},
         {{24, 54078, 12678}, {25, 57254, 16573}}},
        {"a one-off that lowers the instalment keeps the balance at maturity",
         loan(30000, 0.6, 48),
         {.balloon = 10000},
         lowering(12, 5000),
         {48, 54078, 1038600, 538326},
         {{12, 54078, 15546}, {13, 38594, 12315}}},
        {"an extra still shortens after a rate change",
         loan(150000, 0.5, 360),
         changes({{61, 0.006}}),
         {200, 1, {}},
         {252, 89933, 90400, 12784089},
         {{60, 89933, 63048}, {61, 90400, 75376}}},
        {"a one-off in the grace lowers the instalment after it",
         loan(100000, 0.4, 120),
         {.grace = 12},
         lowering(6, 10000),
         {120, 114210, 102832, 2557255},
         {{6, 40000, 40000}, {7, 36000, 36000}, {13, 102789, 36000}}},
        {"a one-off in the grace that shortens keeps the instalment",
         loan(100000, 0.4, 120),
         {.grace = 12},
         {0, 1, {{6, 10000, PrepaymentEffect::ShortenTerm}}},
         {107, 114210, 97061, 2288801},
         {{13, 114210, 36000}}},
        {"prepaid below the balance at maturity: interest only until the last row",
         loan(30000, 0.6, 48),
         {.balloon = 10000},
         lowering(1, 25000),
         {48, 54078, 466706, 148848},
         {{2, 2784, 2784}, {47, 2784, 2784}}},
        {"all of it at maturity",
         loan(1000, 1, 12),
         {.balloon = 1000},
         {},
         {12, 1000, 101000, 12000},
         {{11, 1000, 1000}}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Schedule schedule = finance::amortisationSchedule(c.loan, c.prepayments, c.plan);
        // The plan goes in as well because the rules depend on it: the first step, for one, is
        // expected on the first row after the grace.
        EXPECT_STREQ(finance::brokenInvariant(schedule, c.loan, c.plan), nullptr);
        ASSERT_EQ(schedule.rows.size(), c.expected.rows);
        EXPECT_EQ(schedule.instalment, c.expected.instalment);
        // With a balance at maturity this row carries it too. In the case prepaid below it, row 1
        // leaves 29639.22 and the one-off 4639.22; each later row pays 27.84 of interest, and the
        // last pays 4667.06.
        EXPECT_EQ(schedule.rows.back().instalment, c.expected.lastInstalment);
        EXPECT_EQ(schedule.totals.interest, c.expected.interest);
        // Both columns are checked because a row in the grace must show them equal, such as 40000
        // and 40000, and the first row after a rate change must charge the new rate: 139581.24
        // owed at 0.6 % gives 83749 in period 61.
        for (const RowPays& pays : c.rowsPay) {
            // Rows are indexed from 0, so period 13 is rows[12]. The row count asserted above
            // keeps the index in range as long as a case names periods between 1 and its own
            // count.
            const finance::ScheduleRow& row = schedule.rows[static_cast<std::size_t>(pays.period - 1)];
            EXPECT_EQ(row.instalment, pays.instalment) << "period " << pays.period;
            EXPECT_EQ(row.interest, pays.interest) << "period " << pays.period;
        }
    }
}

// A change of plan after a one-off that shortened the term keeps the end the shortened term reached: the
// rate change plans over the rows left to it, a later one-off that lowers the instalment keeps it too,
// and the row at that end pays what is left even where the rounded instalment would overrun it. Without
// a shortening the plan ends at the term, at rate 0 too. Figures computed independently at 50 digits.
TEST(AmortisationSchedule, AChangeOfPlanKeepsTheEndOfAShortenedTerm)
{
    // Here the instalment alone tells whether the schedule was planned over the right number of
    // rows, so no interest is listed.
    struct RowPays {
        int period;
        Cents instalment;
    };
    // Returns a bare one-off, unlike the helpers of the other tests, so that a case can put a
    // second one of the other kind beside it in the same list.
    const auto shortening = [](double period, double amount) {
        return finance::OneOffPrepayment{period, amount, PrepaymentEffect::ShortenTerm};
    };
    // Shared by the cases with and without the one-off, so that their figures can be set side by
    // side: after the same rate change the shortened loan pays 82353 over its 325 rows, the full
    // one 81829 over 360.
    const finance::Loan housing = loan(180000, 4.25 / 12, 360);
    const finance::Loan afterGrace = loan(100000, 5.0 / 12, 24);
    // Rate 0 shows why rounding matters to the end: 1000.00 over 600 is 166.67 cents a row. At 167
    // the loan would be paid off in row 599, so 166 is expected, and the last row pays 100000 -
    // 599 * 166 = 566.
    const struct {
        const char* name;
        finance::Loan loan;
        RepaymentPlan plan;
        Prepayments prepayments;
        std::size_t rows;
        // The end that a later change of plan had to respect, or 0 where there was none to keep. A
        // shortening alone doesn't set it: the loan with a grace and no rate change ends at row 21
        // and still expects 0.
        int keptEnd;
        std::vector<RowPays> rowsPay;
        // 0 means that the case gives no figure, and the check is skipped.
        Cents lastInstalment;
        Cents interest; // 0: not computed independently
    } cases[] = {
        {"a rate change after a shortening",
         housing,
         changes({{61, 0.035 / 12}}),
         {0, 1, {shortening(18, 10000)}},
         325,
         325,
         {{60, 88549}, {61, 82353}, {324, 82353}},
         82201,
         10136333},
        {"the same change without the one-off",
         housing,
         changes({{61, 0.035 / 12}}),
         {},
         360,
         0,
         {{61, 81829}},
         0,
         11861596},
        {"a lowering one-off after a shortening",
         housing,
         {},
         {0, 1, {shortening(18, 10000), {40, 5000, PrepaymentEffect::LowerInstalment}}},
         325,
         325,
         {},
         0,
         0},
        {"a rounded instalment that would overrun the kept end",
         loan(100000, 4.25 / 12, 360),
         changes({{25, 0.029 / 12}}),
         {0, 1, {shortening(18, 5000)}},
         328,
         328,
         {},
         0,
         0},
        {"after a grace, without a change",
         afterGrace,
         {.grace = 6},
         {0, 1, {shortening(3, 20000)}},
         21,
         0,
         {{7, 577805}},
         0,
         0},
        {"after a grace, a change as it ends",
         afterGrace,
         {.grace = 6, .rateChanges = {{7, 0.07 / 12}}},
         {0, 1, {shortening(3, 20000)}},
         21,
         21,
         {{7, 558560}, {20, 558560}},
         0,
         603400},
        {"after a grace, a change one period later",
         afterGrace,
         {.grace = 6, .rateChanges = {{8, 0.07 / 12}}},
         {0, 1, {shortening(3, 20000)}},
         21,
         21,
         {{7, 577805}, {8, 556130}, {20, 556130}},
         556126,
         588621},
        {"rate 0 ends at its term", loan(1000, 0, 600), {}, {}, 600, 0, {{1, 166}, {599, 166}}, 566, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Schedule schedule = finance::amortisationSchedule(c.loan, c.prepayments, c.plan);
        EXPECT_STREQ(finance::brokenInvariant(schedule, c.loan, c.plan), nullptr);
        ASSERT_EQ(schedule.rows.size(), c.rows);
        // Checked beside the row count because the two can differ: a term that merely came out
        // shorter has 21 rows and a kept end of 0.
        EXPECT_EQ(schedule.keptEnd, c.keptEnd);
        for (const RowPays& pays : c.rowsPay) {
            EXPECT_EQ(schedule.rows[static_cast<std::size_t>(pays.period - 1)].instalment, pays.instalment)
                << "period " << pays.period;
        }
        if (c.lastInstalment != 0) {
            EXPECT_EQ(schedule.rows.back().instalment, c.lastInstalment);
        }
        if (c.interest != 0) {
            EXPECT_EQ(schedule.totals.interest, c.interest);
        }
    }
}

// The steps the schedule states: where its rows' level was set and what they pay from there, one step
// for a level planned twice before a row pays it, none on the last row but the first, none within a grace.
TEST(AmortisationSchedule, StatesTheStepsOfItsInstalment)
{
    using finance::InstalmentStep;
    const auto lowering = [](double period, double amount) {
        return Prepayments{0, 1, {{period, amount, PrepaymentEffect::LowerInstalment}}};
    };
    const RepaymentPlan equalPrincipal{.repayment = finance::Repayment::EqualPrincipal};
    // Steps are pairs of period and amount. Under equal principal the amount is the principal part
    // without interest: the 12000 loan states 100000 though its first row pays 106000, and this is
    // why a rate change adds no step there.
    const struct {
        const char* name;
        finance::Loan loan;
        RepaymentPlan plan;
        Prepayments prepayments;
        // Empty for the loan paid off within its grace, as no row after the grace exists to carry
        // a step. A one-off in period 11 of 12 adds none either, since the lowered level would
        // start on the last row.
        std::vector<InstalmentStep> steps;
    } cases[] = {
        {"one level", loan(150000, 0.5, 360), {}, {}, {{1, 89933}}},
        {"one period", loan(10, 0.35, 1), {}, {}, {{1, 1004}}},
        {"a one-off lowering it",
         loan(180000, 0.35, 360),
         {},
         lowering(60, 20000),
         {{1, 88023}, {61, 77244}}},
        {"two rate changes",
         loan(20000, 8.0 / 12, 60),
         changes({{37, 0.07 / 12}, {13, 0.10 / 12}}),
         {},
         {{1, 40553}, {13, 42130}, {37, 40878}}},
        {"after the grace", loan(100000, 0.4, 120), {.grace = 12}, {}, {{13, 114210}}},
        {"a one-off in the grace lowers the one after it",
         loan(100000, 5.0 / 12, 24),
         {.grace = 6},
         lowering(3, 20000),
         {{7, 462244}}},
        {"a rate change inside the grace",
         loan(100000, 0.4, 120),
         {.grace = 12, .rateChanges = {{7, 0.005}}},
         {},
         {{13, 120057}}},
        {"a rate change as the grace ends",
         loan(100000, 0.4, 120),
         {.grace = 12, .rateChanges = {{13, 0.005}}},
         {},
         {{13, 120057}}},
        {"a one-off and a rate change at the next period",
         loan(150000, 0.5, 360),
         changes({{61, 0.006}}),
         lowering(60, 10000),
         {{1, 89933}, {61, 93245}}},
        {"equal principal lowered by a one-off",
         loan(12000, 0.5, 12),
         equalPrincipal,
         lowering(3, 3000),
         {{1, 100000}, {4, 66667}}},
        {"equal principal keeps its part through a rate change",
         loan(12000, 0.5, 12),
         {.repayment = finance::Repayment::EqualPrincipal, .rateChanges = {{7, 0.01}}},
         {},
         {{1, 100000}}},
        {"prepaid below the balance at maturity: the interest alone",
         loan(30000, 0.6, 48),
         {.balloon = 10000},
         lowering(1, 25000),
         {{1, 54078}, {2, 2784}}},
        {"a one-off lowering it before the last row", loan(1000, 1, 12), {}, lowering(11, 100), {{1, 8885}}},
        {"paid off within the grace", loan(1000, 1, 12), {.grace = 3}, lowering(2, 5000), {}},
    };
    // The vectors are compared whole, so a step too many fails just as a wrong amount does. A
    // one-off in period 60 and a rate change at 61, for example, must give the single step {61,
    // 93245}.
    for (const auto& c : cases) {
        EXPECT_EQ(finance::amortisationSchedule(c.loan, c.prepayments, c.plan).steps, c.steps) << c.name;
    }
}

// The invariants every schedule keeps catch a schedule that breaks one: each case spoils one figure of
// a sound schedule with a rate change.
TEST(AmortisationSchedule, TheInvariantsNameWhatASpoiledScheduleBreaks)
{
    // This variable hides the helper function of the same name, so the rate is written as a
    // fraction directly.
    const finance::Loan loan{20000, 0.08 / 12, 60};
    const RepaymentPlan plan = changes({{13, 0.10 / 12}});
    const struct {
        // Has to match the text that brokenInvariant returns character for character, so rewording
        // a rule there means changing it here.
        const char* broken;
        // A plain function pointer is enough because the lambdas capture nothing; each changes the
        // schedule it is handed in place.
        void (*spoil)(Schedule&);
    } cases[] = {
        {"an instalment is its interest and principal", [](Schedule& s) { s.rows[5].interest += 1; }},
        {"each row opens with the balance the one before left", [](Schedule& s) { s.rows[6].opening += 1; }},
        {"the loan is paid off in its last row alone",
         [](Schedule& s) {
             // The balance must be copied before it is cleared, or the prepayment would become 0.
             // The row itself still adds up this way, but the next one now opens with a balance
             // this row no longer leaves, so the rule on the last row has to be reported ahead of
             // the one on openings.
             s.rows[1].prepayment = s.rows[1].closing;
             s.rows[1].closing = 0;
         }},
        {"the totals are the columns' sums", [](Schedule& s) { s.totals.interest += 1; }},
        {"the first step is on the first row after the grace",
         [](Schedule& s) { s.steps.front().period = 2; }},
        {"the row of a step pays its amount, and no row but the last pays more",
         [](Schedule& s) { s.steps.pop_back(); }},
    };
    // Shows first that the untouched schedule keeps every rule; otherwise a rule named below might
    // not come from the spoiling.
    ASSERT_STREQ(finance::brokenInvariant(finance::amortisationSchedule(loan, {}, plan), loan, plan),
                 nullptr);
    for (const auto& c : cases) {
        // Computed anew for each case, so that the damage of one doesn't carry over into the next.
        Schedule spoiled = finance::amortisationSchedule(loan, {}, plan);
        c.spoil(spoiled);
        EXPECT_STREQ(finance::brokenInvariant(spoiled, loan, plan), c.broken);
    }
}

// The rows a borrower asks about: what is owed after five years, what they cost in interest, and the
// lowered instalment after a one-off.
TEST(AmortisationSchedule, TheRowsAfterFiveYears)
{
    const Schedule plain = finance::amortisationSchedule(loan(150000, 0.5, 360));
    // Index 59 is period 60, the end of the fifth year of a monthly loan.
    EXPECT_EQ(plain.rows[59].closing, 13958124);
    Cents interest = 0;
    for (std::size_t k = 0; k < 60; ++k) {
        interest += plain.rows[k].interest;
    }
    // Agrees with the balance above: 60 instalments of 89933 are 5395980, less 4354104 of interest
    // leaves 1041876 repaid, and 15000000 - 1041876 is 13958124.
    EXPECT_EQ(interest, 4354104);

    const Schedule lowered = finance::amortisationSchedule(
        loan(180000, 0.35, 360), {0, 1, {{60, 20000, PrepaymentEffect::LowerInstalment}}});
    // The row of the one-off still pays the old instalment; the prepayment is held in a column of
    // its own, in cents.
    EXPECT_EQ(lowered.rows[59].instalment, 88023);
    EXPECT_EQ(lowered.rows[59].prepayment, 2000000);
    // Starts at period 61 and stops before the last row, which pays the remainder of the rounding,
    // 77395 for this loan. The ASSERT ends the test at the first wrong row instead of reporting up
    // to 299 of them.
    for (std::size_t k = 60; k + 1 < lowered.rows.size(); ++k) {
        ASSERT_EQ(lowered.rows[k].instalment, 77244) << "period " << k + 1;
    }
}

// Over a grid of extreme loans and plans every call gives a schedule that keeps its rows consistent, or a
// Failure: no cast overflows, no row pays a negative part, nothing hangs.
TEST(AmortisationSchedule, ExtremeLoansGiveAConsistentScheduleOrAFailure)
{
    // The ends lie outside what can be scheduled and the middle inside: 0.005 is half a cent, and
    // 1e11 is the largest amount taken.
    const double amounts[] = {1e-300, 0.005, 1, 150000, 1e11, 1e300};
    // Fractions per period, so 1 is 100 %. The rate 1e-300 is above 0 but disappears when added to
    // 1 in a double, which a formula built on powers of 1 + rate has to survive.
    const double rates[] = {0, 1e-300, 1e-9, 0.005, 1, 1e6, 1e300};
    // A single period, where the first row is also the last, up to 32767, the longest term
    // accepted.
    const double terms[] = {1, 2, 360, 32767};
    for (double amount : amounts) {
        for (double rate : rates) {
            for (double periods : terms) {
                // Built inside the loops because the plans scale with the loan. A grace of periods
                // - 1 leaves one row for all the principal. In the last plan the one-off repays 80
                // % in period 1, so at most a fifth remains, less than the third due at maturity.
                // Over one period its rate change falls on period 1, which is refused.
                const std::pair<Prepayments, RepaymentPlan> plans[] = {
                    {{}, {}},
                    {{1e11, periods, {}}, {}},
                    {{0.01, 1, {{1, 0.01, PrepaymentEffect::LowerInstalment}}}, {}},
                    {{}, {.repayment = finance::Repayment::EqualPrincipal, .grace = periods - 1}},
                    {{0.01, 1, {{1, amount * 0.8, PrepaymentEffect::LowerInstalment}}},
                     {.grace = std::floor(periods / 2),
                      .balloon = amount / 3,
                      .rateChanges = {{periods, rate * 3}}}},
                };
                for (const auto& [prepayments, plan] : plans) {
                    // Inside the innermost loop, so that a refused combination doesn't end the
                    // grid. A Failure is a permitted outcome and is dropped without a check; an
                    // exception of another type gets through and fails the test.
                    try {
                        const Schedule schedule =
                            finance::amortisationSchedule({amount, rate, periods}, prepayments, plan);
                        // Set after the schedule exists, so it labels the invariant check alone.
                        SCOPED_TRACE(testing::Message() << amount << " at " << rate << " over " << periods);
                        EXPECT_STREQ(finance::brokenInvariant(schedule, {amount, rate, periods}, plan),
                                     nullptr);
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
    // The effect is fixed to shortening because these cases are refused for their period or
    // amount.
    const auto withOneOff = [](double period, double amount) {
        return Prepayments{0, 1, {{period, amount, PrepaymentEffect::ShortenTerm}}};
    };
    // The plan comes last and has a default, so the cases about the loan or its prepayments can
    // leave it out.
    struct Refused {
        const char* name;
        finance::Loan loan;
        Prepayments prepayments;
        // The kinds follow a pattern. Values that make no sense, such as NaN, negative, not whole
        // or given twice, are InvalidOperation; sensible values that leave nothing to schedule are
        // NoResult; values above a limit are Overflow. For the periods, -12, 0 and 32768 give the
        // three in that order.
        FailureKind kind;
        RepaymentPlan plan = {};
    };
    // The duplicates are given as 4, 2, 4 and 6, 3, 6, so comparing neighbours in the order given
    // would miss them. An instalment can pass the limit though the amount doesn't: 1e9 at a rate
    // of 1000 owes 1e12 of interest in one period. The rate change to 1000 reaches the same limit
    // from a loan whose first instalment is acceptable.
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
        {"a rate change at period 1", {1000, 0.01, 12}, {}, FailureKind::NoResult, changes({{1, 0.02}})},
        {"a rate change after the term", {1000, 0.01, 12}, {}, FailureKind::NoResult, changes({{13, 0.02}})},
        {"a rate change at a period not whole",
         {1000, 0.01, 12},
         {},
         FailureKind::InvalidOperation,
         changes({{2.5, 0.02}})},
        {"a rate change to NaN", {1000, 0.01, 12}, {}, FailureKind::InvalidOperation, changes({{2, nan}})},
        {"a rate change below 0", {1000, 0.01, 12}, {}, FailureKind::InvalidOperation, changes({{2, -0.01}})},
        {"two rate changes at one period",
         {1000, 0.01, 12},
         {},
         FailureKind::InvalidOperation,
         changes({{6, 0.02}, {3, 0.03}, {6, 0.01}})},
        {"a rate change to an instalment above 100,000,000,000",
         {1e9, 0.01, 12},
         {},
         FailureKind::Overflow,
         changes({{2, 1000}})},
        {"a grace of the whole term", {1000, 0.01, 12}, {}, FailureKind::NoResult, {.grace = 12}},
        {"a grace beyond the term", {1000, 0.01, 12}, {}, FailureKind::NoResult, {.grace = 40}},
        {"a grace below 0", {1000, 0.01, 12}, {}, FailureKind::InvalidOperation, {.grace = -1}},
        {"a grace not whole", {1000, 0.01, 12}, {}, FailureKind::InvalidOperation, {.grace = 1.5}},
        {"a balance at maturity above the amount",
         {1000, 0.01, 12},
         {},
         FailureKind::NoResult,
         {.balloon = 1000.01}},
        {"a balance at maturity below 0",
         {1000, 0.01, 12},
         {},
         FailureKind::InvalidOperation,
         {.balloon = -1}},
        {"equal principal with a balance at maturity",
         {1000, 0.01, 12},
         {},
         FailureKind::InvalidOperation,
         {.repayment = finance::Repayment::EqualPrincipal, .balloon = 100}},
    };
    for (const Refused& c : cases) {
        // Placed inside the loop so that one case with the wrong outcome doesn't keep the rest
        // from being tried.
        try {
            const Schedule schedule = finance::amortisationSchedule(c.loan, c.prepayments, c.plan);
            // Reached when nothing was thrown; the row count gives a first hint of what was
            // computed instead.
            ADD_FAILURE() << c.name << " gave " << schedule.rows.size() << " rows";
        } catch (const runtime::Failure& failure) {
            // The kind is what is compared. The message is printed for the reader of a failure and
            // may be reworded freely.
            EXPECT_EQ(failure.kind(), c.kind) << c.name << ": " << failure.what();
        }
    }
}

} // namespace
