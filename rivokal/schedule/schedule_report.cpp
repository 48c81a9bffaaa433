/*
 * Turns a loan's terms into its schedules and the texts shown about them. ScheduleTerms converts
 * itself into the loan, plan and prepayments that the finance functions take; scheduleReport runs
 * the amortisation with and without the prepayments and adds due dates and yearly totals.
 * loanTerms and summary then turn the report into captions and values, and heardSummary joins a
 * summary into running text. Schedules count money in cents and rates as fractions, while the
 * terms hold amounts in whole units and rates in percent, so values are converted on the way.
 */
#include "rivokal/schedule/schedule_report.h"

#include "rivokal/window/count_text.h"
#include "runtime/numbers/dates.h"
#include "runtime/numbers/numbers.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace rivokal {

using finance::PrepaymentEffect;

namespace {

// A rate in percent, in the unit the terms give it, as a fraction per period.
double ratePerPeriod(const ScheduleTerms& terms, double percent)
{
    // 6 percent a year with 12 instalments becomes 0.06 / 12 = 0.005 a period, the same as 0.5
    // percent given per period. The plan's rate changes go through here too, so they are read in
    // the unit of the loan's own rate.
    const double fraction = percent / 100;
    return terms.rateUnit == RateUnit::YearlyNominal ? fraction / terms.instalmentsAYear : fraction;
}

} // namespace

finance::Loan ScheduleTerms::loan() const
{
    return {amount, ratePerPeriod(*this, percent), periods};
}

finance::RepaymentPlan ScheduleTerms::plan() const
{
    finance::RepaymentPlan made{.repayment = repayment, .grace = grace, .balloon = balloon};
    for (const RateChangeTerm& change : rateChanges) {
        made.rateChanges.push_back({change.period, ratePerPeriod(*this, change.percent)});
    }
    return made;
}

finance::Prepayments ScheduleTerms::prepayments() const
{
    finance::Prepayments made{extra, extraFrom, {}};
    if (oneOff != 0) {
        made.oneOffs.push_back({oneOffPeriod, oneOff, oneOffEffect});
    }
    return made;
}

ScheduleReport scheduleReport(const ScheduleTerms& terms)
{
    const finance::RepaymentPlan plan = terms.plan();
    // Both schedules get the same loan and plan and differ in the prepayments alone, so the
    // difference in their interest and rows is what the prepayments bring.
    ScheduleReport report{terms,
                          finance::amortisationSchedule(terms.loan(), terms.prepayments(), plan),
                          finance::amortisationSchedule(terms.loan(), {}, plan),
                          {},
                          {}};
    // The due dates cover the whole term, even when prepayments end the loan sooner. They have to
    // be set before yearlyTotals is called, which reads them from the report for a dated loan.
    if (terms.disbursement) {
        report.dueDates =
            finance::dueDates(*terms.disbursement, terms.instalmentsAYear, static_cast<int>(terms.periods));
    }
    report.years = yearlyTotals(report, report.schedule);
    return report;
}

// The schedule comes apart from the report, so that either of the report's two can be totalled
// with the same terms and due dates.
std::vector<finance::YearTotals> yearlyTotals(const ScheduleReport& report, const finance::Schedule& schedule)
{
    return report.terms.disbursement ? finance::calendarYearTotals(schedule, report.dueDates)
                                     : finance::loanYearTotals(schedule, report.terms.instalmentsAYear);
}

ScheduleTerms offerTerms(const finance::LoanOffer& offer)
{
    // The charged rate is a fraction, so 0.056 becomes 5.6 percent, and the offer's months become
    // the number of periods. The offer itself is kept in the terms below, which is what makes
    // scheduleTitle add its rate and levy and summary its fees.
    ScheduleTerms terms{finance::chargedRate(offer) * 100, offer.months, offer.amount};
    terms.rateUnit = RateUnit::YearlyNominal;
    terms.repayment = offer.plan.repayment;
    terms.grace = offer.plan.grace;
    terms.balloon = offer.plan.balloon;
    terms.offer = offer;
    return terms;
}

QString scheduleTitle(const ScheduleTerms& terms)
{
    const QString title = QStringLiteral("Πίνακας εξόφλησης");
    if (!terms.offer) {
        return title;
    }
    return title + QStringLiteral(" %1 % + εισφορά %2 %")
                       .arg(runtime::fixed(terms.offer->rate * 100), runtime::fixed(terms.offer->levy * 100));
}

// The lines are the same for every loan, in the order the CSV and the first page show them:
// without rate changes or a disbursement date the value is an empty text, not a missing line.
std::vector<ResultLine> loanTerms(const ScheduleReport& report)
{
    const ScheduleTerms& terms = report.terms;
    const auto count = [](double value) { return QStringList{runtime::numberText(value)}; };
    const auto amount = [](double value) { return QStringList{runtime::fixed(value)}; };
    const QString effect = terms.oneOffEffect == PrepaymentEffect::ShortenTerm ? "τη διάρκεια" : "τη δόση";
    const QString rate =
        terms.rateUnit == RateUnit::PerPeriod ? "Επιτόκιο ανά περίοδο (%)" : "Επιτόκιο ετήσιο ονομαστικό (%)";
    QStringList changes;
    for (const RateChangeTerm& change : terms.rateChanges) {
        changes << QString("από τη δόση %1: %2").arg(change.period).arg(runtime::numberText(change.percent));
    }
    const QString repayment =
        terms.repayment == finance::Repayment::EqualInstalments ? "Ίσες δόσεις" : "Σταθερό χρεολύσιο";
    // clang-format off
    return {
        {"Ποσό δανείου",                  amount(terms.amount)},
        {rate,                            count(terms.percent)},
        {"Δόσεις ανά έτος",               count(terms.instalmentsAYear)},
        {"Διάρκεια (περίοδοι)",           count(terms.periods)},
        {"Τύπος",                         {repayment}},
        {"Περίοδος χάριτος (δόσεις)",     count(terms.grace)},
        {"Υπόλοιπο στη λήξη",             amount(terms.balloon)},
        {"Αλλαγές επιτοκίου (%)",         {changes.join(" · ")}},
        {"Ημερομηνία εκταμίευσης",        {terms.disbursement ? runtime::dateText(*terms.disbursement) : QString()}},
        {"Έκτακτο ποσό κάθε περίοδο",     amount(terms.extra)},
        {"Από την περίοδο",               count(terms.extraFrom)},
        {"Εφάπαξ προπληρωμή",             amount(terms.oneOff)},
        {"Στην περίοδο",                  count(terms.oneOffPeriod)},
        {"Η εφάπαξ προπληρωμή μειώνει",   {effect}},
    };
    // clang-format on
}

namespace {

using finance::InstalmentStep;

QString count(std::size_t value)
{
    return runtime::numberText(static_cast<double>(value));
}

// The first amount, then each new one "από την περίοδο k".
QString stepsText(const std::vector<InstalmentStep>& steps)
{
    QStringList parts;
    // Only a change from the step before is named: 100, 100 and 120 from the periods 1, 13 and 25
    // give the first 100 and then 120 from period 25. An amount that comes back later is named
    // again.
    for (std::size_t at = 0; at < steps.size(); ++at) {
        if (at == 0) {
            parts << runtime::centsText(steps[at].amount);
        } else if (steps[at].amount != steps[at - 1].amount) {
            parts << QString("%1 από την περίοδο %2")
                         .arg(runtime::centsText(steps[at].amount))
                         .arg(steps[at].period);
        }
    }
    return parts.join(" · ");
}

// What each row pays with the extra amount, from each step of the instalment and from the period the
// extra starts, when that is after the first step; the last row, which pays what is left, starts none.
std::vector<InstalmentStep> outlays(const ScheduleTerms& terms, const finance::Schedule& schedule)
{
    if (schedule.steps.empty()) {
        return {};
    }
    const finance::Cents extra = finance::roundedCents(terms.extra * 100);
    const auto extraFrom = static_cast<int>(terms.extraFrom);
    std::vector<int> periods;
    for (const InstalmentStep& step : schedule.steps) {
        periods.push_back(step.period);
    }
    // An extra that starts at or before the first step needs no entry of its own, as the first
    // step then includes it; one that starts with the last row or later gets none.
    if (extra > 0 && extraFrom > periods.front() && extraFrom < schedule.rows.back().period) {
        // Keeps the periods in order, which the walk below relies on. When the extra starts
        // together with a step, the period stands twice with the same amount, and stepsText drops
        // the second.
        periods.insert(std::upper_bound(periods.begin(), periods.end(), extraFrom), extraFrom);
    }
    std::vector<InstalmentStep> paid;
    auto step = schedule.steps.begin();
    for (const int period : periods) {
        // Moves on to the last step that has started by this period. Steps of 100 from period 1
        // and 90 from 25, with an extra of 20 from 13, give the periods 1, 13 and 25 and the
        // outlays 100, 120 and 110.
        while (std::next(step) != schedule.steps.end() && std::next(step)->period <= period) {
            ++step;
        }
        paid.push_back({period, step->amount + (period >= extraFrom ? extra : 0)});
    }
    return paid;
}

// The instalment a row pays, whether its plan repays equal instalments or equal principal.
finance::Cents instalmentOfRow(const finance::Schedule& schedule, int period)
{
    // Relies on the rows counting periods from 1 without a gap: period 13 is the row at index 12.
    // A period outside the schedule makes at throw.
    return schedule.rows.at(static_cast<std::size_t>(period - 1)).instalment;
}

// The instalment that a one-off lowering it brings: that of the step it starts, after its period (or
// after the grace, when it falls within it), unless the loan ends first.
std::optional<InstalmentStep> loweredInstalment(const ScheduleTerms& terms, const finance::Schedule& made)
{
    if (terms.oneOff == 0 || terms.oneOffEffect != PrepaymentEffect::LowerInstalment) {
        return std::nullopt;
    }
    const auto after =
        std::find_if(made.steps.begin(), made.steps.end(),
                     [&terms](const InstalmentStep& step) { return step.period > terms.oneOffPeriod; });
    // A step that starts with the last row is not reported, because that row pays what is left
    // rather than a regular instalment.
    if (after == made.steps.end() || after->period == made.rows.back().period) {
        return std::nullopt;
    }
    return InstalmentStep{after->period, instalmentOfRow(made, after->period)};
}

QString outcome(const ScheduleReport& report)
{
    const finance::Schedule& made = report.schedule;
    const finance::Schedule& without = report.withoutPrepayments;
    QStringList parts{"Εξοικονόμηση τόκων " +
                      runtime::centsText(without.totals.interest - made.totals.interest)};
    // Both sizes are unsigned, so this relies on the prepayments adding no rows: 312 rows against
    // 360 give 48 fewer.
    const std::size_t fewer = without.rows.size() - made.rows.size();
    if (fewer > 0) {
        parts << countText(static_cast<double>(fewer), "δόση λιγότερη", "δόσεις λιγότερες");
    }
    if (const std::optional<InstalmentStep> lowered = loweredInstalment(report.terms, made)) {
        parts << QString("νέα δόση %1 από την περίοδο %2")
                     .arg(runtime::centsText(lowered->amount))
                     .arg(lowered->period);
    }
    if (made.keptEnd > 0) {
        parts << QString("η λήξη μένει στη δόση %1").arg(made.keptEnd);
    }
    return parts.join(" · ");
}

// Equal instalments whose cents repay too little, so that the last row pays far more than the others
// (10,000.00 at 20 % a year over 600 months repays 0,00 a month): said, since the table alone hides it.
// A balance at maturity or prepayments make a larger or smaller last row on purpose.
QString shortInstalment(const ScheduleReport& report)
{
    const finance::Schedule& schedule = report.withoutPrepayments;
    if (report.terms.repayment != finance::Repayment::EqualInstalments || report.terms.balloon > 0 ||
        report.schedule.totals.prepayments > 0 || schedule.steps.empty()) {
        return {};
    }
    const finance::Cents last = schedule.rows.back().instalment;
    // Compared without dividing: the note comes only when the last row pays over 1 % more than the
    // last step's instalment. With an instalment of 100.00, a last row of 101.00 gives 1010000 on
    // both sides and no note, while 101.01 gives one.
    if (last * 100 <= schedule.steps.back().amount * 101) {
        return {};
    }
    return "Η δόση σε λεπτά δεν αρκεί για να εξοφληθεί κανονικά το δάνειο: η τελευταία δόση είναι " +
           runtime::centsText(last) + '.';
}

// The instalment of a schedule as its plan makes it, from the steps the schedule took (each with the
// extra amount, for what is paid): interest only through a grace, the first and the last of equal
// principal; "ανά δόση" when the instalments are not a month apart.
QString plannedInstalment(const ScheduleTerms& terms,
                          const finance::Schedule& schedule,
                          const std::vector<InstalmentStep>& steps)
{
    // Built from the inside out: the amounts, then the grace in front of them, then the unit at
    // the end. The grace part joins with "μετά" only when there is an amount text by then.
    QString text = stepsText(steps);
    if (terms.repayment == finance::Repayment::EqualPrincipal && !schedule.steps.empty()) {
        text = QString("πρώτη %1 · τελευταία %2")
                   .arg(runtime::centsText(instalmentOfRow(schedule, schedule.steps.front().period)),
                        runtime::centsText(schedule.rows.back().instalment));
    }
    if (terms.grace > 0) {
        text = QString("μόνο τόκοι έως τη δόση %1").arg(terms.grace) +
               (text.isEmpty() ? QString() : QString(", μετά ") + text);
    }
    if (terms.instalmentsAYear != 12) {
        text += " ανά δόση";
    }
    return text;
}

// What the last row pays when the loan leaves a balance at maturity: that balance with its instalment.
QString lastPayment(const finance::Schedule& schedule)
{
    return schedule.rows.empty() ? QString() : runtime::centsText(schedule.rows.back().instalment);
}

} // namespace

Summary summary(const ScheduleReport& report)
{
    const ScheduleTerms& terms = report.terms;
    const finance::Schedule& without = report.withoutPrepayments;
    const auto paid = [](const finance::Schedule& schedule) {
        return runtime::centsText(schedule.totals.instalments + schedule.totals.prepayments);
    };
    const QString instalment = plannedInstalment(terms, without, without.steps);
    Summary shown{{"Χωρίς προπληρωμές"},
                  {
                      {"Δόσεις", {count(without.rows.size())}},
                      {"Δόση", {instalment}},
                      {"Καταβολή ανά δόση", {instalment}},
                      {"Σύνολο τόκων", {runtime::centsText(without.totals.interest)}},
                      {"Σύνολο πληρωμών", {paid(without)}},
                  },
                  "Χωρίς προπληρωμές"};
    const bool balloon = terms.balloon > 0;
    if (balloon) {
        shown.lines.insert(shown.lines.begin() + 3,
                           {"Τελευταία δόση με το υπόλοιπο στη λήξη", {lastPayment(without)}});
    }
    const std::optional<finance::LoanOffer>& offer = terms.offer;
    // Reads the offer without testing it, so this and payable may be called only where there is
    // one. The fees follow the schedule's own number of rows, which prepayments can lower.
    const auto fees = [&offer](const finance::Schedule& schedule) {
        return finance::feesOver(*offer, schedule.rows.size());
    };
    const auto payable = [&fees](const finance::Schedule& schedule) {
        return runtime::centsText(schedule.totals.instalments + schedule.totals.prepayments + fees(schedule));
    };
    if (offer) {
        shown.lines.push_back({"Έξοδα", {runtime::centsText(fees(without))}});
        shown.lines.push_back({"Συνολικό ποσό προς πληρωμή", {payable(without)}});
    }
    const finance::Schedule& made = report.schedule;
    // Without prepayments one column is enough, and the outcome stays equal to its caption, by
    // which heardSummary knows to leave it out; a note added to it makes the two differ, so the
    // note is heard.
    if (made.totals.prepayments == 0) {
        if (const QString note = shortInstalment(report); !note.isEmpty()) {
            shown.outcome += ". " + note;
        }
        return shown;
    }
    shown.columns << "Με προπληρωμές";
    // One value for each line above, in the same order, since the loop below pairs them by index:
    // with a balance at maturity and an offer that makes 5 + 1 + 2 = 8. A line added above needs
    // its value here at the same place, as the balance has at index 3.
    QStringList values = {count(made.rows.size()), plannedInstalment(terms, made, made.steps),
                          plannedInstalment(terms, made, outlays(terms, made)),
                          runtime::centsText(made.totals.interest), paid(made)};
    if (balloon) {
        values.insert(3, lastPayment(made));
    }
    if (offer) {
        values << runtime::centsText(fees(made)) << payable(made);
    }
    for (std::size_t line = 0; line < shown.lines.size(); ++line) {
        shown.lines[line].values << values[static_cast<qsizetype>(line)];
    }
    shown.outcome = outcome(report);
    return shown;
}

// Goes column by column, each line's caption with its value, so that a listener hears one case
// through before the other. A line with fewer values than there are columns gives an empty text,
// not an error. The summary needs at least one column, since the outcome is compared with the
// first.
QString heardSummary(const Summary& summary)
{
    QStringList columns;
    for (qsizetype column = 0; column < summary.columns.size(); ++column) {
        QStringList lines;
        for (const ResultLine& line : summary.lines) {
            lines << line.caption + u' ' + line.values.value(column);
        }
        columns << summary.columns[column] + QStringLiteral(": ") + lines.join(QStringLiteral(", "));
    }
    if (summary.outcome != summary.columns.front()) { // more than that there are no prepayments
        columns << summary.outcome;
    }
    return columns.join(QStringLiteral(". ")) + u'.';
}

} // namespace rivokal
