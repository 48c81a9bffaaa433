/*
 * Checks the texts of the four prepayment boxes against the loan and puts their numbers into a
 * copy of its terms, stopping at the first box that fails. The table of rules ties each box to the
 * field it fills, and a rule's place in it is the box number that a refusal reports, so the two
 * orders must stay the same. A one-off then gets a second check, which needs a computed schedule.
 */
#include "rivokal/schedule/schedule_inputs.h"

#include "runtime/numbers/numbers.h"

#include <optional>

namespace rivokal {
namespace {

// What a box holds and how its message names it.
struct BoxRule {
    double ScheduleTerms::*value;
    const char* name;
    bool period; // a whole period within the term; otherwise a sum of money up to the loan's amount
};

// clang-format off
const BoxRule rules[] = {
    {&ScheduleTerms::extra,        "Το έκτακτο ποσό κάθε περίοδο",      false},
    {&ScheduleTerms::extraFrom,    "Η περίοδος του έκτακτου ποσού",     true},
    {&ScheduleTerms::oneOff,       "Η εφάπαξ προπληρωμή",               false},
    {&ScheduleTerms::oneOffPeriod, "Η περίοδος της εφάπαξ προπληρωμής", true},
};
// clang-format on

std::optional<QString>
refusalOf(const BoxRule& rule, const QString& text, const ScheduleTerms& loan, double& value)
{
    const double least = rule.period ? 1 : 0;
    const double most = rule.period ? loan.periods : loan.amount;
    const QString range = rule.period ? QString("από 1 έως %1").arg(most, 0, 'f', 0)
                                      : QString("από 0 έως %1").arg(runtime::fixed(most));
    if (!runtime::isNumeric(text)) {
        return QString("%1 πρέπει να είναι αριθμός %2.").arg(rule.name, range);
    }
    // Written before the whole-number and range checks, so a refused number does reach the
    // caller's terms; the caller drops them with the refusal.
    value = runtime::parseDouble(text);
    if (rule.period && value != runtime::truncate(value)) {
        return QString("%1 πρέπει να είναι ακέραιος αριθμός %2.").arg(rule.name, range);
    }
    if (value < least || value > most) {
        return QString("%1 πρέπει να είναι %2.").arg(rule.name, range);
    }
    return std::nullopt;
}

} // namespace

std::variant<ScheduleTerms, BoxRefusal>
readPrepayments(ScheduleTerms loan, const QStringList& boxes, finance::PrepaymentEffect effect)
{
    ScheduleTerms terms = loan;
    for (int box = 0; box < static_cast<int>(std::size(rules)); ++box) {
        const BoxRule& rule = rules[box];
        if (const std::optional<QString> why = refusalOf(rule, boxes.value(box), loan, terms.*rule.value)) {
            return BoxRefusal{box, *why};
        }
    }
    terms.oneOffEffect = effect;
    if (terms.oneOff != 0) {
        // How long the loan runs depends on the extra amounts, so the schedule is made with them
        // but without the one-off itself.
        ScheduleTerms extrasOnly = terms;
        extrasOnly.oneOff = 0;
        const finance::Schedule reached =
            finance::amortisationSchedule(extrasOnly.loan(), extrasOnly.prepayments(), extrasOnly.plan());
        const int last = reached.rows.empty() ? 0 : reached.rows.back().period;
        // The last row pays what is left, so a one-off must come before it: with 230 as the last
        // period, 229 is taken and 230 refused. With no rows, last is 0 and every period is
        // refused.
        if (terms.oneOffPeriod >= last) {
            return BoxRefusal{
                3, QString("Η εφάπαξ προπληρωμή πέφτει μετά την τελευταία δόση (περίοδος %1).").arg(last)};
        }
    }
    return terms;
}

} // namespace rivokal
