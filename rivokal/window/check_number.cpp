#include "rivokal/window/check_number.h"

#include "runtime/numbers/numbers.h"
#include "runtime/ui/dialogs.h"

namespace rivokal {
namespace {

void refuse(runtime::Dialogs& dialogs, const char* prompt)
{
    dialogs.message(QString::fromUtf8(prompt), runtime::MessageStyle::Critical,
                    QStringLiteral("Μη επιτρεπτή τιμή"));
}

} // namespace

bool CheckNumber(double& n, const QString& str, bool decimalNumber, runtime::Dialogs& dialogs)
{
    if (!runtime::isNumeric(str)) {
        refuse(dialogs, "Πρέπει να εισάγετε αριθμητική ποσότητα");
        return false;
    }
    n = runtime::leadingNumber(str);
    if (!decimalNumber && runtime::truncate(n) != n) {
        refuse(dialogs, "Ο αριθμός πρέπει να είναι ακέραιος");
        return false;
    }
    if (n < 0) {
        refuse(dialogs, "Ο αριθμός πρέπει να είναι θετικός");
        return false;
    }
    return true;
}

} // namespace rivokal
