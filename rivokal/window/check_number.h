#pragma once

#include <QString>

namespace runtime {
class Dialogs;
}

namespace rivokal {

// The one input check of every calculator window: the text must be a number, whole unless
// decimalNumber, and not negative. On refusal it shows one message box and returns false.
// n receives the value as soon as the text passes the numeric test, accepted or not.
bool CheckNumber(double& n, const QString& str, bool decimalNumber, runtime::Dialogs& dialogs);

} // namespace rivokal
