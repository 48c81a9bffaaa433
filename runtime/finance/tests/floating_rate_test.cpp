// The floating-rate loan: its resets, the schedule they make, the base held at today's value and the
// rate of charge. Figures computed independently at 50 digits and checked in a spreadsheet.

#include "runtime/failure.h"
#include "runtime/finance/floating_rate.h"
#include "runtime/finance/schedule_invariants.h"
#include "runtime/limits.h"
#include "runtime/testing/failure_of.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using finance::Cents;
using finance::FloatingLoan;
using runtime::testing::failureOf;

// 150,000.00 over 300 months at a margin of 2.00 % and a levy of 0.12 %, the base 2.10 % today.
FloatingLoan eu(double resetEvery, std::vector<finance::BaseValue> path = {})
{
    // The values are matched to the fields by position, so the order here must follow
    // FloatingLoan's. The tests then set fixedMonths, fixedRate and shift by name.
    return {150000, 300, 0.021, 0.02, 0.0012, resetEvery, 0, 0, false, std::move(path)};
}

TEST(FloatingRate, FiguresOfResetsPathsAFixedStartAScenarioAndAFloor)
{
    struct RowPays {
        int period;
        Cents instalment;
        Cents opening = 0; // 0: not computed independently
    };
    FloatingLoan fixedStart = eu(3);
    fixedStart.fixedMonths = 36;
    // The fixed rate stands in for base and margin together, and the levy still comes on top: 3.00
    // % + 0.12 % = 3.12 % a year, which over 300 months gives the 720.71 expected below. From
    // period 37 the base and margin take over.
    fixedStart.fixedRate = 0.03;
    FloatingLoan scenario = eu(3, {{13, 0.026}, {25, 0.031}});
    // The shift is added to the base, also before the path's first value: 2.10 % + 1.00 % + 2.00 %
    // + 0.12 % = 5.22 %, hence 896.22 in period 1 instead of 810.09.
    scenario.shift = 0.01;
    FloatingLoan belowZero{30000, 84, -0.0042, 0.06, 0.006, 1};
    FloatingLoan floored = belowZero;
    // The floor applies to the base alone, not to the whole rate: -0.42 % counts as 0, so the loan
    // is charged 6.00 % + 0.60 % = 6.60 % instead of 6.18 %.
    floored.floorAtZero = true;
    // A path value takes effect at the first reset on or after its period. Resets every 3 months
    // fall on 13 and 25, so those values apply at once; every 6 months they fall on 1, 7, 13, 19,
    // 25 and 31, so values at 14 and 26 wait for 19 and 31.
    const struct {
        const char* name;
        FloatingLoan loan;
        std::vector<int> changes; // the resets that change the rate
        std::vector<RowPays> rowsPay;
        Cents last;
        Cents interest;
    } cases[] = {
        {"every 3 months, the path at 13 and 25",
         eu(3, {{13, 0.026}, {25, 0.031}}),
         {13, 25},
         {{1, 81009}, {13, 85121, 14654255}, {25, 89201}},
         89030,
         11612865},
        {"every 6 months: the path waits for the resets at 19 and 31",
         eu(6, {{14, 0.026}, {26, 0.031}}),
         {19, 31},
         {{1, 81009}, {19, 85051}, {31, 89057}},
         88810,
         11523917},
        {"3.00 % fixed for 36 months, then the base",
         fixedStart,
         {37},
         {{1, 72071}, {37, 80055, 13753644}},
         80145,
         8729166},
        {"a scenario one point higher",
         scenario,
         {13, 25},
         {{1, 89622}, {13, 93959}, {25, 98259}},
         98321,
         14322518},
        {"the base flat", eu(3), {}, {{1, 81009}}, 80978, 9302669},
        {"a base below 0", belowZero, {}, {{1, 44085}}, 44082, 703137},
        {"the same floored at 0", floored, {}, {{1, 44694}}, 44658, 754260},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const finance::FloatingSchedule made = finance::floatingSchedule(c.loan);
        std::vector<int> changes;
        for (const finance::RateReset& reset : made.rates.changes) {
            changes.push_back(reset.period);
        }
        // Resets that leave the rate as it was are not listed: the flat base is reset every 3
        // months and still expects an empty list.
        EXPECT_EQ(changes, c.changes);
        const finance::Loan charged = finance::floatingLoanAt(c.loan, made.rates);
        // brokenInvariant returns a null pointer when the schedule holds together and otherwise a
        // text, which EXPECT_STREQ prints. The loan and plan passed here must come from the same
        // rates as the schedule.
        EXPECT_STREQ(finance::brokenInvariant(made.schedule, charged, finance::floatingPlan(made.rates)),
                     nullptr);
        // This has to stop the test on a mismatch, because the lines below index rows by period.
        ASSERT_EQ(made.schedule.rows.size(), static_cast<std::size_t>(c.loan.months));
        for (const RowPays& pays : c.rowsPay) {
            const finance::ScheduleRow& row = made.schedule.rows[static_cast<std::size_t>(pays.period - 1)];
            EXPECT_EQ(row.instalment, pays.instalment) << "period " << pays.period;
            if (pays.opening != 0) {
                EXPECT_EQ(row.opening, pays.opening) << "period " << pays.period;
            }
        }
        EXPECT_EQ(made.schedule.rows.back().instalment, c.last);
        // In the flat case 299 instalments of 810.09 and a last of 809.78 make 243,026.69, which
        // is the 150,000.00 lent and 93,026.69 of interest.
        EXPECT_EQ(made.schedule.totals.interest, c.interest);
    }
}

// The base held is today's value without the path and the scenario, so is the rate of charge: both
// leave the path and the shift; a fixed start changes them.
TEST(FloatingRate, TheBaseHeldAndTheRateOfChargeKeepTodaysBase)
{
    FloatingLoan scenario = eu(3, {{13, 0.026}, {25, 0.031}});
    scenario.shift = 0.01;
    FloatingLoan fixedStart = eu(3);
    fixedStart.fixedMonths = 36;
    fixedStart.fixedRate = 0.03;
    const finance::HeldBase flat = finance::floatingSchedule(eu(3)).heldBase.value();
    // 4.22 % a year charged monthly compounds to (1 + 0.0422 / 12)^12 - 1, about 4.30 %.
    EXPECT_NEAR(flat.rateOfCharge, 0.0430, 0.00005);
    EXPECT_EQ(flat.schedule.totals.interest, 9302669);
    for (const FloatingLoan& loan : {eu(3, {{13, 0.026}, {25, 0.031}}), eu(6, {{14, 0.026}}), scenario}) {
        const finance::HeldBase held = finance::floatingSchedule(loan).heldBase.value();
        // Exact equality of doubles is meant: path, shift and reset interval must not enter this
        // calculation at all.
        EXPECT_EQ(held.rateOfCharge, flat.rateOfCharge);
        EXPECT_EQ(held.schedule.totals, flat.schedule.totals);
    }
    EXPECT_NEAR(finance::floatingSchedule(fixedStart).heldBase.value().rateOfCharge, 0.0401, 0.00005);
    // Today's base alone turns the rate below 0, which only the scenario lifts: nothing is held.
    FloatingLoan lifted{30000, 84, -0.04, 0.035, 0, 1};
    // Without the shift the rate is -4.00 % + 3.50 % = -0.50 %, with it +0.50 %. The schedule
    // itself is therefore made, and heldBase alone is empty.
    lifted.shift = 0.01;
    EXPECT_FALSE(finance::floatingSchedule(lifted).heldBase.has_value());
}

TEST(FloatingRate, RatesThatTurnNegativeAreFoundAndLoansWithoutAScheduleRefused)
{
    FloatingLoan negative{30000, 84, -0.0042, 0.06, 0.006, 1, 0, 0, false, {{13, -0.07}}};
    // From period 13 the rate is -7.00 % + 6.00 % + 0.60 % = -0.40 %. floatingRates reports the
    // period, where floatingSchedule refuses the same loan below; 0 means that no period turns
    // negative.
    EXPECT_EQ(finance::floatingRates(negative).negativeAt, 13);
    negative.floorAtZero = true;
    EXPECT_EQ(finance::floatingRates(negative).negativeAt, 0);
    negative.floorAtZero = false;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    FloatingLoan notWhole = eu(3);
    notWhole.fixedMonths = 1.5;
    FloatingLoan wholeTerm = eu(3);
    // A fixed start as long as the term leaves no month for the floating base, so it is refused.
    wholeTerm.fixedMonths = 300;
    FloatingLoan nanPath = eu(3, {{13, nan}});
    const FloatingLoan refused[] = {negative,  eu(2),   notWhole,
                                    wholeTerm, nanPath, {nan, 300, 0.02, 0.02, 0, 3}};
    for (const FloatingLoan& loan : refused) {
        try {
            finance::floatingSchedule(loan);
            ADD_FAILURE() << "a schedule for a loan it should refuse";
        } catch (const runtime::Failure& failure) {
            EXPECT_EQ(failure.kind(), runtime::FailureKind::InvalidOperation) << failure.what();
        }
    }
    // A term beyond the longest a schedule holds is refused before its resets are counted.
    for (const double months : {runtime::longestTerm + 1.0, 1e300}) {
        FloatingLoan longer = eu(3);
        longer.months = months;
        EXPECT_EQ(failureOf([&] { finance::floatingRates(longer); }), runtime::FailureKind::Overflow)
            << months;
    }
}

} // namespace
