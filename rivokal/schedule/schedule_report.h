#pragma once

#include "runtime/finance/schedule.h"

#include <QString>
#include <vector>

// What the schedule window shows, saves and prints: the loan as the user gave it, its schedule with
// the prepayments, and the same loan without them to show what they change.
namespace rivokal {

// The loan as Form9 takes it (the rate per period in percent) and the prepayments of the window: an
// extra amount every period from one period on, and one one-off amount at one period. An amount of 0
// is no prepayment.
struct ScheduleTerms {
    double percent;
    double periods;
    double amount;
    double extra = 0;
    double extraFrom = 1;
    double oneOff = 0;
    double oneOffPeriod = 1;
    finance::PrepaymentEffect oneOffEffect = finance::PrepaymentEffect::ShortenTerm;

    finance::Loan loan() const;
    finance::Prepayments prepayments() const;
};

struct ScheduleReport {
    ScheduleTerms terms;
    finance::Schedule schedule;
    finance::Schedule withoutPrepayments;
};

// Both schedules of the terms; throws runtime::Failure for terms that have none.
ScheduleReport scheduleReport(const ScheduleTerms& terms);

// One line of the summary: a caption and its value, as the CSV file and the first page give them.
struct SummaryLine {
    QString caption;
    QString value;
};

// The inputs, the number of instalments and the totals.
std::vector<SummaryLine> summary(const ScheduleReport& report);

// What the prepayments change: "251 δόσεις αντί 360, τόκοι 46300,81 λιγότεροι".
QString prepaymentChange(const ScheduleReport& report);

// A sum of money in the locale's "fixed" text: "899,33" under a Greek locale.
QString money(finance::Cents cents);

} // namespace rivokal
