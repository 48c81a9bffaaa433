#include "rivokal/schedule/schedule_report.h"

#include "runtime/numbers/dates.h"
#include "runtime/numbers/numbers.h"

#include <algorithm>

namespace rivokal {

using finance::PrepaymentEffect;

namespace {

// A rate in percent, in the unit the terms give it, as a fraction per period.
double ratePerPeriod(const ScheduleTerms& terms, double percent)
{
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
    ScheduleReport report{terms,
                          finance::amortisationSchedule(terms.loan(), terms.prepayments(), plan),
                          finance::amortisationSchedule(terms.loan(), {}, plan),
                          {},
                          {}};
    if (terms.disbursement) {
        report.dueDates =
            finance::dueDates(*terms.disbursement, terms.instalmentsAYear, static_cast<int>(terms.periods));
    }
    report.years = yearlyTotals(report, report.schedule);
    return report;
}

std::vector<finance::YearTotals> yearlyTotals(const ScheduleReport& report, const finance::Schedule& schedule)
{
    return report.terms.disbursement ? finance::calendarYearTotals(schedule, report.dueDates)
                                     : finance::loanYearTotals(schedule, report.terms.instalmentsAYear);
}

std::vector<SummaryLine> loanTerms(const ScheduleReport& report)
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

// A sum that the schedule pays from a period on.
struct Step {
    int period;
    finance::Cents value;
};

QString count(std::size_t value)
{
    return runtime::numberText(static_cast<double>(value));
}

// The first value, then each new one "από την περίοδο k".
QString stepsText(const std::vector<Step>& steps)
{
    QStringList parts;
    for (std::size_t at = 0; at < steps.size(); ++at) {
        if (at == 0) {
            parts << runtime::centsText(steps[at].value);
        } else if (steps[at].value != steps[at - 1].value) {
            parts << QString("%1 από την περίοδο %2").arg(runtime::centsText(steps[at].value)).arg(steps[at].period);
        }
    }
    return parts.join(" · ");
}

// The rows of the schedule with prepayments, and when its instalments and extra amounts change.
class Prepaid {
public:
    explicit Prepaid(const ScheduleReport& report) : m_terms(report.terms), m_rows(report.schedule.rows)
    {
        m_instalments.push_back({1, report.schedule.instalment});
        if (m_terms.oneOff != 0 && m_terms.oneOffEffect == PrepaymentEffect::LowerInstalment) {
            const auto after = static_cast<std::size_t>(m_terms.oneOffPeriod);
            if (after + 1 < m_rows.size()) {
                m_instalments.push_back({m_rows[after].period, m_rows[after].instalment});
            }
        }
    }

    const std::vector<Step>& instalments() const { return m_instalments; }

    // The instalment with the extra amount, from each period where either changes; the last row,
    // which pays what is left, is no such period.
    std::vector<Step> outlays() const
    {
        std::vector<int> periods;
        for (const Step& step : m_instalments) {
            periods.push_back(step.period);
        }
        const auto extraFrom = static_cast<int>(m_terms.extraFrom);
        if (m_terms.extra != 0 && extraFrom > 1) {
            periods.push_back(extraFrom);
        }
        std::sort(periods.begin(), periods.end());
        std::vector<Step> steps;
        for (const int period : periods) {
            if (period == 1 || period < lastPeriod()) {
                steps.push_back({period, instalmentAt(period) + (period >= extraFrom ? extra() : 0)});
            }
        }
        return steps;
    }

private:
    int lastPeriod() const { return m_rows.empty() ? 0 : m_rows.back().period; }

    finance::Cents instalmentAt(int period) const
    {
        finance::Cents value = 0;
        for (const Step& step : m_instalments) {
            if (step.period <= period) {
                value = step.value;
            }
        }
        return value;
    }

    // The extra amount in cents as the schedule pays it: the prepayment of a row that has no one-off
    // and is not the last, which pays only what is left.
    finance::Cents extra() const
    {
        const auto oneOffPeriod = m_terms.oneOff != 0 ? static_cast<int>(m_terms.oneOffPeriod) : 0;
        for (const finance::ScheduleRow& row : m_rows) {
            if (row.period >= m_terms.extraFrom && row.period != oneOffPeriod && row.period < lastPeriod()) {
                return row.prepayment;
            }
        }
        return 0;
    }

    const ScheduleTerms& m_terms;
    const std::vector<finance::ScheduleRow>& m_rows;
    std::vector<Step> m_instalments;
};

QString outcome(const ScheduleReport& report, const Prepaid& prepaid)
{
    const finance::Schedule& made = report.schedule;
    const finance::Schedule& without = report.withoutPrepayments;
    QStringList parts{"Εξοικονόμηση τόκων " + runtime::centsText(without.totals.interest - made.totals.interest)};
    const std::size_t fewer = without.rows.size() - made.rows.size();
    if (fewer == 1) {
        parts << "1 δόση λιγότερη";
    } else if (fewer > 1) {
        parts << count(fewer) + " δόσεις λιγότερες";
    }
    if (prepaid.instalments().size() > 1) {
        const Step& lowered = prepaid.instalments().back();
        parts << QString("νέα δόση %1 από την περίοδο %2").arg(runtime::centsText(lowered.value)).arg(lowered.period);
    }
    return parts.join(" · ");
}

// The instalment of a schedule as its plan makes it: interest only through a grace, the first and the
// last of equal principal, the new instalment of each rate change; "ανά δόση" when the instalments are not a
// month apart.
QString plannedInstalment(const ScheduleTerms& terms, const finance::Schedule& schedule, QString usual)
{
    QString text = std::move(usual);
    if (terms.repayment == finance::Repayment::EqualPrincipal && !schedule.rows.empty()) {
        text = QString("πρώτη %1 · τελευταία %2")
                   .arg(runtime::centsText(schedule.instalment), runtime::centsText(schedule.rows.back().instalment));
    } else {
        for (const RateChangeTerm& change : terms.rateChanges) {
            const auto row = static_cast<std::size_t>(change.period) - 1;
            if (row + 1 < schedule.rows.size()) {
                text += QString(" · %1 από την περίοδο %2")
                            .arg(runtime::centsText(schedule.rows[row].instalment))
                            .arg(change.period);
            }
        }
    }
    if (terms.grace > 0) {
        text = QString("μόνο τόκοι έως τη δόση %1, μετά %2").arg(terms.grace).arg(text);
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
    const QString instalment = plannedInstalment(terms, without, runtime::centsText(without.instalment));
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
    const finance::Schedule& made = report.schedule;
    if (made.totals.prepayments == 0) {
        return shown;
    }
    const Prepaid prepaid(report);
    shown.columns << "Με προπληρωμές";
    QStringList values = {count(made.rows.size()),
                          plannedInstalment(terms, made, stepsText(prepaid.instalments())),
                          plannedInstalment(terms, made, stepsText(prepaid.outlays())),
                          runtime::centsText(made.totals.interest), paid(made)};
    if (balloon) {
        values.insert(3, lastPayment(made));
    }
    for (std::size_t line = 0; line < shown.lines.size(); ++line) {
        shown.lines[line].values << values[static_cast<qsizetype>(line)];
    }
    shown.outcome = outcome(report, prepaid);
    return shown;
}

} // namespace rivokal
