#pragma once

#include "rivokal/window/result_table.h"
#include "runtime/finance/loan_cost.h"
#include "runtime/finance/schedule_dates.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What the schedule window shows, saves and prints: the loan as the user gave it, its schedule with
// the prepayments, and the same loan without them to show what they change.
namespace rivokal {

// How a rate in percent is given: per period, as Form9 takes it, or as a contract's yearly nominal
// rate, which is divided by the instalments a year.
enum class RateUnit { PerPeriod, YearlyNominal };

// From a period on, a new rate in percent, in the unit of the loan's rate.
struct RateChangeTerm {
    double period;
    double percent;
};

// The loan as Form9 takes it (the rate per period in percent) and the prepayments of the window: an
// extra amount every period from one period on, and one one-off amount at one period. An amount of 0
// is no prepayment. The rest of a contract's terms default to Form9's loan: equal instalments, 12 a
// year, no grace, nothing left at maturity, one rate, no dates.
struct ScheduleTerms {
    double percent;
    double periods;
    double amount;
    double extra = 0;
    double extraFrom = 1;
    double oneOff = 0;
    double oneOffPeriod = 1;
    finance::PrepaymentEffect oneOffEffect = finance::PrepaymentEffect::ShortenTerm;
    RateUnit rateUnit = RateUnit::PerPeriod;
    int instalmentsAYear = 12;
    finance::Repayment repayment = finance::Repayment::EqualInstalments;
    double grace = 0;
    double balloon = 0;
    std::vector<RateChangeTerm> rateChanges = {};
    std::optional<finance::Date> disbursement = {};
    // The offer whose schedule this is, when its cost was reckoned: its rate and levy, which the rate
    // charged adds up, and its fees, which come with the loan.
    std::optional<finance::LoanOffer> offer = {};

    finance::Loan loan() const;
    finance::Prepayments prepayments() const;
    finance::RepaymentPlan plan() const;
};

// The schedule of an offer as the contract states it: the yearly rate and levy the bank charges,
// nominal, over 12 instalments a year for the offer's months, under its plan, with its fees.
ScheduleTerms offerTerms(const finance::LoanOffer& offer);

// The schedule's title: «Πίνακας εξόφλησης», and for an offer its rate and levy apart, «Πίνακας
// εξόφλησης 9,90 % + εισφορά 0,60 %».
QString scheduleTitle(const ScheduleTerms& terms);

// What the table, the chart, the CSV file and the pages show: a line per instalment or per year.
enum class ScheduleView { PerInstalment, PerYear };

// With a disbursement date, the due date of each row of the schedule with prepayments (and of the
// term's later periods); none without. The years add up the rows of the schedule with prepayments.
struct ScheduleReport {
    ScheduleTerms terms;
    finance::Schedule schedule;
    finance::Schedule withoutPrepayments;
    std::vector<finance::Date> dueDates;
    std::vector<finance::YearTotals> years;
    ScheduleView view = ScheduleView::PerInstalment;
};

// Both schedules of the terms, their due dates and the years; throws runtime::Failure for terms that
// have none.
ScheduleReport scheduleReport(const ScheduleTerms& terms);

// The rows of one of the report's schedules added up by calendar year of their due dates when the loan
// has dates, by loan year otherwise.
std::vector<finance::YearTotals> yearlyTotals(const ScheduleReport& report,
                                              const finance::Schedule& schedule);

// The terms as the user gave them: the loan and the prepayments, one value each.
std::vector<ResultLine> loanTerms(const ScheduleReport& report);

// What a borrower reads before the rows, in the window, the CSV file and on the first page: the loan
// without prepayments and, when there are some, with them, column by column; then one line that says
// what they save.
struct Summary {
    QStringList columns; // "Χωρίς προπληρωμές", and "Με προπληρωμές" when there are prepayments
    // "Δόσεις", "Δόση", "Καταβολή ανά δόση", "Σύνολο τόκων", "Σύνολο πληρωμών"; an instalment or an
    // outlay that changes on the way adds its new value "από την περίοδο k". An offer's schedule adds
    // "Έξοδα" and "Συνολικό ποσό προς πληρωμή", the payments and the fees.
    std::vector<ResultLine> lines;
    // "Εξοικονόμηση τόκων 71.061,95 · 130 δόσεις λιγότερες", "... · νέα δόση 834,89 από την
    // περίοδο 61", both parts for both, and "· η λήξη μένει στη δόση 325" where a change of plan keeps
    // the end of a term a one-off shortened; "Χωρίς προπληρωμές" when there are none, followed by what
    // the last row pays where the instalment's cents do not repay the loan.
    QString outcome;
};

Summary summary(const ScheduleReport& report);

// The summary in one sentence, as a listener hears it after a calculation: each column with its
// lines, then the outcome when it says more than that there are no prepayments.
QString heardSummary(const Summary& summary);

} // namespace rivokal
