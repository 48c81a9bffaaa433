#pragma once

#include "rivokal/schedule/schedule_report.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace rivokal {

// A box of the window that cannot be taken as it stands: its place among the prepayment boxes and the
// message that names it and what it takes.
struct BoxRefusal {
    int box; // 0 the extra amount, 1 its first period, 2 the one-off, 3 its period
    QString message;
};

// The prepayments the window's four boxes give the loan, checked box by box before anything is
// computed: each amount from 0 to the loan's amount, each period a whole number within the term
// («Η περίοδος της εφάπαξ προπληρωμής πρέπει να είναι από 1 έως 360.»), and a one-off that the loan
// with its extra amounts would never reach, at or after its last row, is refused too: it would go
// unused («Η εφάπαξ προπληρωμή πέφτει μετά την τελευταία δόση (περίοδος 230).»).
std::variant<ScheduleTerms, BoxRefusal>
readPrepayments(ScheduleTerms loan, const QStringList& boxes, finance::PrepaymentEffect effect);

} // namespace rivokal
