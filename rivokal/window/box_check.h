#pragma once

#include "runtime/finance/cents.h"
#include "runtime/finance/schedule.h"

#include <QString>
#include <chrono>
#include <optional>

class QAbstractItemView;
class QLineEdit;
class QModelIndex;

namespace runtime {
class DateBox;
class Dialogs;
} // namespace runtime

// How the windows we add check their boxes, one at a time before anything is computed: a refusal names
// the box by its caption (its accessible name) and says what it takes, and the box takes the focus with
// its text selected, so the user can type over it at once.
namespace rivokal {

// What a number box takes: a number from least to most, whole or not.
struct BoxRange {
    double least;
    double most;
    bool whole;
};

// What the finance run time takes: an amount up to 100,000,000,000.00, a yearly rate or a tax in percent.
inline constexpr BoxRange amountRange{0, static_cast<double>(finance::maxCents) / 100, false};
inline constexpr BoxRange percentRange{0, 100, false};
// An amount of at least a cent: a loan, an income, a value.
inline constexpr BoxRange positiveAmountRange{0.01, amountRange.most, false};

// A box as a refusal names it: by its accessible name, or by a longer one where two boxes share a caption
// («Ποσό δανείου (Β)»).
struct BoxName {
    BoxName(QLineEdit& box);
    BoxName(QLineEdit& box, QString name) : box(box), name(std::move(name)) {}

    QLineEdit& box;
    QString name;
};

// Takes the box's number into `value` when it is one the range takes. Otherwise one box says why
// («Κεφάλαιο: πρέπει να είναι αριθμός από 0 έως 100.000.000.000.») and false is returned. A range that
// another box sets gives the reason: «Στην περίοδο (εφάπαξ προπληρωμή): πρέπει να είναι ακέραιος αριθμός
// από 1 έως 229, πριν από την τελευταία δόση.»
bool checkRange(double& value,
                const BoxName& box,
                const BoxRange& range,
                runtime::Dialogs& dialogs,
                const QString& because = {});

// Takes the number of a cell of a table the user fills in, as checkRange does, naming the cell by its
// column and row («Επιτόκιο (γραμμή 3): πρέπει να είναι αριθμός από 0 έως 100.»), with the reason of a
// range another box sets; a refused cell takes the focus, open for editing with its text selected.
bool checkCell(double& value,
               QAbstractItemView& table,
               const QModelIndex& cell,
               const BoxRange& range,
               runtime::Dialogs& dialogs,
               const QString& because = {});

// Refuses the cell for what it must be, where that depends on other cells or boxes, as refuseBox does:
// «Από τη δόση (γραμμή 2): πρέπει να είναι άλλη από τη δόση της γραμμής 1.»
void refuseCell(QAbstractItemView& table,
                const QModelIndex& cell,
                const QString& what,
                runtime::Dialogs& dialogs);

// Takes the box's date into `date`. An empty box is refused unless the date may be left out (then
// `date` is left empty); a text that is no date, or names no day of the calendar, or lies outside the
// supported span, is refused naming it: «Η ημερομηνία «Έως» δεν υπάρχει: 31/04/2025.».
enum class DateNeed { Required, Optional };
bool checkDate(std::optional<std::chrono::year_month_day>& date,
               runtime::DateBox& box,
               DateNeed need,
               runtime::Dialogs& dialogs);

// Takes two dates that are both required into `from` and `to`, refusing an end before the start in the
// end's box: «Η ημερομηνία «Έως» δεν μπορεί να είναι πριν από την «Από».».
bool checkSpan(std::optional<std::chrono::year_month_day>& from,
               std::optional<std::chrono::year_month_day>& to,
               runtime::DateBox& fromBox,
               runtime::DateBox& toBox,
               runtime::Dialogs& dialogs);

// Refuses the date box for what its date must be, where that depends on another box or on data: «Η
// ημερομηνία «Από» πρέπει να είναι από 14/12/2011 (αρχή του πίνακα επιτοκίων).»
void refuseDate(runtime::DateBox& box, const QString& what, runtime::Dialogs& dialogs);

// Takes a loan's grace and balance at maturity from their boxes into the plan, whose repayment is set,
// as the schedule takes them for a loan of the amount over the periods: a grace shorter than the term,
// a balance of at most the amount, and none with equal principal («Υπόλοιπο στη λήξη (€): πρέπει να
// είναι 0 με σταθερό χρεολύσιο.»).
bool checkPlan(finance::RepaymentPlan& plan,
               const BoxName& grace,
               const BoxName& balloon,
               double amount,
               double periods,
               runtime::Dialogs& dialogs);

// Refuses the box for what it must be, where that depends on other boxes: «Υπόλοιπο στη λήξη (€):
// πρέπει να είναι 0 με σταθερό χρεολύσιο.»
void refuseBox(const BoxName& box, const QString& what, runtime::Dialogs& dialogs);

} // namespace rivokal
