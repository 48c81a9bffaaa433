/*
 * Turns a text into a number by three tests in turn, numeric, whole and sign, and stops at the
 * first that fails, so one message is shown. The order decides which: -2.5 in a whole-number box
 * is refused as not whole.
 */
#include "rivokal/window/check_number.h"

#include "rivokal/window/failure_texts.h"
#include "runtime/numbers/numbers.h"

namespace rivokal {

bool CheckNumber(double& n, const QString& str, bool decimalNumber, runtime::Dialogs& dialogs)
{
    if (!runtime::isNumeric(str)) {
        showRefusal(QStringLiteral("Πρέπει να εισάγετε αριθμητική ποσότητα"), dialogs);
        return false;
    }
    n = runtime::leadingNumber(str);
    if (!decimalNumber && runtime::truncate(n) != n) {
        showRefusal(QStringLiteral("Ο αριθμός πρέπει να είναι ακέραιος"), dialogs);
        return false;
    }
    if (n < 0) {
        showRefusal(QStringLiteral("Ο αριθμός πρέπει να είναι θετικός"), dialogs);
        return false;
    }
    return true;
}

} // namespace rivokal
