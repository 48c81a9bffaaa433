/*
 * Reads the text of a box, a date box or a table cell into a value, or refuses it with one message
 * and takes the user back to the text. The check functions pass the text to numberRefusal or
 * runtime::readDate, and a refused text goes with its reason to one of the two refuse overloads.
 * The caller's variable is written only when its own text is accepted, and false tells the caller
 * to stop there. No state is kept between calls.
 */
#include "rivokal/window/box_check.h"

#include "rivokal/window/failure_texts.h"
#include "runtime/limits.h"
#include "runtime/numbers/numbers.h"
#include "runtime/ui/date_box.h"

#include <QAbstractItemView>

namespace rivokal {
namespace {

QString rangeText(const BoxRange& range)
{
    // Both ends are named because both are accepted: the range {0, 11, true} reads «ακέραιος
    // αριθμός από 0 έως 11».
    return QStringLiteral("%1 από %2 έως %3")
        .arg(range.whole ? QStringLiteral("ακέραιος αριθμός") : QStringLiteral("αριθμός"),
             runtime::numberText(range.least), runtime::numberText(range.most));
}

QString dateRefusal(const runtime::DateBox& box, runtime::DateProblem problem)
{
    const QString name = box.accessibleName();
    switch (problem) {
    case runtime::DateProblem::Empty:
        return QStringLiteral("Γράψτε την ημερομηνία «%1» ως ημέρα/μήνα/έτος, π.χ. 01/03/2025.").arg(name);
    case runtime::DateProblem::NotADate:
        return QStringLiteral(
                   "Η ημερομηνία «%1» γράφεται ημέρα/μήνας/έτος με τετραψήφιο έτος, π.χ. 01/03/2025.")
            .arg(name);
    case runtime::DateProblem::NoSuchDate:
        // One arg call replaces both markers in a single pass; with chained calls a «%2» inside
        // the name would be filled in as well.
        return QStringLiteral("Η ημερομηνία «%1» δεν υπάρχει: %2.").arg(name, box.text().trimmed());
    case runtime::DateProblem::OutOfSpan:
        return QStringLiteral("Η ημερομηνία «%1» πρέπει να είναι από %2 έως %3.")
            .arg(name, runtime::dateText(runtime::firstDate), runtime::dateText(runtime::lastDate));
    case runtime::DateProblem::None:
        break;
    }
    // Only None gets here, and checkDate accepts that before it asks for a wording.
    return {};
}

// The one wording of a box that holds what it may not: «Επιτόκιο (%): πρέπει να είναι …».
QString mustBe(const QString& name, const QString& what)
{
    return name + QStringLiteral(": πρέπει να είναι ") + what + u'.';
}

// Why the text named so is not a number the range takes; nothing when it is one, which `value` then holds.
std::optional<QString> numberRefusal(
    double& value, const QString& text, const QString& name, const BoxRange& range, const QString& because)
{
    if (!runtime::isNumeric(text)) {
        return name + QStringLiteral(": γράψτε έναν αριθμό, χωρίς € ή %.");
    }
    const double typed = runtime::leadingNumber(text);
    // With {0, 11, true}, 11 passes, 12 is above the range, and 3.5 is refused because truncating
    // it gives 3.
    if (typed < range.least || typed > range.most || (range.whole && runtime::truncate(typed) != typed)) {
        return mustBe(name, because.isEmpty() ? rangeText(range)
                                              : rangeText(range) + QStringLiteral(", ") + because);
    }
    value = typed;
    return std::nullopt;
}

// The refusal shown, with the focus on the box and its text selected so that typing replaces it.
void refuse(QLineEdit& box, const QString& why, runtime::Dialogs& dialogs)
{
    showRefusal(why, dialogs);
    // The focus is set after the message, since a message box takes the keyboard focus while it is
    // open.
    box.setFocus(Qt::OtherFocusReason);
    box.selectAll();
}

// A cell named by its column and row: «Από τη δόση (γραμμή 3)».
QString cellName(const QModelIndex& cell)
{
    // Model rows count from 0, so row 2 is named «γραμμή 3».
    return QStringLiteral("%1 (γραμμή %2)")
        .arg(cell.model()->headerData(cell.column(), Qt::Horizontal).toString())
        .arg(cell.row() + 1);
}

// The refusal shown, with the cell open for editing and its text selected so that typing replaces it.
void refuse(QAbstractItemView& table, const QModelIndex& cell, const QString& why, runtime::Dialogs& dialogs)
{
    showRefusal(why, dialogs);
    table.setFocus(Qt::OtherFocusReason);
    table.setCurrentIndex(cell);
    // The editor exists only once edit has opened it, so indexWidget is asked afterwards. If the
    // cell's editor is not a QLineEdit the cast gives null, and just the selecting is skipped.
    table.edit(cell);
    if (auto* editor = qobject_cast<QLineEdit*>(table.indexWidget(cell))) {
        editor->selectAll();
    }
}

} // namespace

// The accessible name is copied here, so a caption changed later does not reach an existing
// BoxName.
BoxName::BoxName(QLineEdit& box) : BoxName(box, box.accessibleName()) {}

bool checkPlan(finance::RepaymentPlan& plan,
               const BoxName& grace,
               const BoxName& balloon,
               double amount,
               double periods,
               runtime::Dialogs& dialogs)
{
    // The first refusal ends the check, so the balloon is not read after a refused grace. Over 240
    // periods the grace may be 0 to 239, which leaves at least one period to repay in. A grace
    // already accepted stays in the plan even when the balloon is then refused.
    if (!checkRange(plan.grace, grace, {0, periods - 1, true}, dialogs) ||
        !checkRange(plan.balloon, balloon, {0, amount, false}, dialogs)) {
        return false;
    }
    // The range above depends on the amount alone, so equal principal needs its own test. It reads
    // the balloon just taken from the box, which therefore stays in the plan after this refusal.
    if (plan.repayment == finance::Repayment::EqualPrincipal && plan.balloon != 0) {
        refuseBox(balloon, QStringLiteral("0 με σταθερό χρεολύσιο"), dialogs);
        return false;
    }
    return true;
}

void refuseBox(const BoxName& box, const QString& what, runtime::Dialogs& dialogs)
{
    refuse(box.box, mustBe(box.name, what), dialogs);
}

void refuseDate(runtime::DateBox& box, const QString& what, runtime::Dialogs& dialogs)
{
    // Unlike refuseBox, this adds no «πρέπει να είναι»: the words passed in follow the name
    // directly and must bring their own verb, as those of checkSpan do.
    refuse(box, QStringLiteral("Η ημερομηνία «%1» %2.").arg(box.accessibleName(), what), dialogs);
}

bool checkRange(double& value,
                const BoxName& box,
                const BoxRange& range,
                runtime::Dialogs& dialogs,
                const QString& because)
{
    // The value is untouched when a reason comes back, so the caller keeps what it had.
    if (const std::optional<QString> why = numberRefusal(value, box.box.text(), box.name, range, because)) {
        refuse(box.box, *why, dialogs);
        return false;
    }
    return true;
}

bool checkCell(double& value,
               QAbstractItemView& table,
               const QModelIndex& cell,
               const BoxRange& range,
               runtime::Dialogs& dialogs,
               const QString& because)
{
    // The edit role gives the cell's value as it is edited, so formatting meant for display stays
    // out of the number check.
    const std::optional<QString> why =
        numberRefusal(value, cell.data(Qt::EditRole).toString(), cellName(cell), range, because);
    if (!why) {
        return true;
    }
    refuse(table, cell, *why, dialogs);
    return false;
}

void refuseCell(QAbstractItemView& table,
                const QModelIndex& cell,
                const QString& what,
                runtime::Dialogs& dialogs)
{
    refuse(table, cell, mustBe(cellName(cell), what), dialogs);
}

bool checkDate(std::optional<std::chrono::year_month_day>& date,
               runtime::DateBox& box,
               DateNeed need,
               runtime::Dialogs& dialogs)
{
    const runtime::DateReading reading = runtime::readDate(box.text());
    if (reading.problem == runtime::DateProblem::None ||
        (reading.problem == runtime::DateProblem::Empty && need == DateNeed::Optional)) {
        date = reading.date;
        return true;
    }
    refuse(box, dateRefusal(box, reading.problem), dialogs);
    return false;
}

bool checkSpan(std::optional<std::chrono::year_month_day>& from,
               std::optional<std::chrono::year_month_day>& to,
               runtime::DateBox& fromBox,
               runtime::DateBox& toBox,
               runtime::Dialogs& dialogs)
{
    if (!checkDate(from, fromBox, DateNeed::Required, dialogs) ||
        !checkDate(to, toBox, DateNeed::Required, dialogs)) {
        return false;
    }
    // Both dates were required, so an empty box has already been refused before either is
    // dereferenced. Equal dates pass as a span. When the order is refused, both variables already
    // hold the dates read.
    if (*to < *from) {
        refuseDate(toBox,
                   QStringLiteral("δεν μπορεί να είναι πριν από την «%1»").arg(fromBox.accessibleName()),
                   dialogs);
        return false;
    }
    return true;
}

} // namespace rivokal
