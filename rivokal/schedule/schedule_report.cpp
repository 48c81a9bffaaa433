#include "rivokal/schedule/schedule_report.h"

#include "runtime/numbers/numbers.h"

namespace rivokal {

using finance::PrepaymentEffect;

finance::Loan ScheduleTerms::loan() const
{
    return {amount, percent / 100, periods};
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
    return {terms, finance::amortisationSchedule(terms.loan(), terms.prepayments()),
            finance::amortisationSchedule(terms.loan())};
}

QString money(finance::Cents cents)
{
    return runtime::fixed(static_cast<double>(cents) / 100);
}

std::vector<SummaryLine> summary(const ScheduleReport& report)
{
    const ScheduleTerms& terms = report.terms;
    const finance::ScheduleTotals& totals = report.schedule.totals;
    const auto count = [](double value) { return runtime::numberText(value); };
    const auto amount = [](double value) { return runtime::fixed(value); };
    const QString effect = terms.oneOffEffect == PrepaymentEffect::ShortenTerm ? "τη διάρκεια" : "τη δόση";
    // clang-format off
    return {
        {"Ποσό δανείου",                  amount(terms.amount)},
        {"Επιτόκιο ανά περίοδο (%)",      runtime::numberText(terms.percent)},
        {"Διάρκεια (περίοδοι)",           count(terms.periods)},
        {"Δόση",                          money(report.schedule.instalment)},
        {"Έκτακτο ποσό κάθε περίοδο",     amount(terms.extra)},
        {"Από την περίοδο",               count(terms.extraFrom)},
        {"Εφάπαξ προπληρωμή",             amount(terms.oneOff)},
        {"Στην περίοδο",                  count(terms.oneOffPeriod)},
        {"Η εφάπαξ προπληρωμή μειώνει",   effect},
        {"Αριθμός δόσεων",                QString::number(report.schedule.rows.size())},
        {"Σύνολο δόσεων",                 money(totals.instalments)},
        {"Σύνολο τόκων",                  money(totals.interest)},
        {"Σύνολο χρεολυσίων",             money(totals.principal)},
        {"Σύνολο προπληρωμών",            money(totals.prepayments)},
    };
    // clang-format on
}

QString prepaymentChange(const ScheduleReport& report)
{
    const finance::Schedule& made = report.schedule;
    const finance::Schedule& without = report.withoutPrepayments;
    if (made.totals.prepayments == 0) {
        return "Χωρίς προπληρωμές";
    }
    const QString saved = money(without.totals.interest - made.totals.interest);
    if (made.rows.size() == without.rows.size()) {
        return QString("%1 δόσεις, όσες και χωρίς προπληρωμές, τόκοι %2 λιγότεροι")
            .arg(made.rows.size())
            .arg(saved);
    }
    return QString("%1 δόσεις αντί %2, τόκοι %3 λιγότεροι")
        .arg(made.rows.size())
        .arg(without.rows.size())
        .arg(saved);
}

} // namespace rivokal
