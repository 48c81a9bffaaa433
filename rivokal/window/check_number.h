#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace runtime {
class Dialogs;
}

namespace rivokal {

// The one input check of every calculator window: the text must be a number, whole unless
// decimalNumber, and not negative. On refusal it shows one message box and returns false.
// n receives the value as soon as the text passes the numeric test, accepted or not.
bool CheckNumber(double& n, const QString& str, bool decimalNumber, runtime::Dialogs& dialogs);

struct NumberInput {
    QString text;
    bool decimalNumber;
};

// Checks the texts in their order and stops at the first refusal: the values when all pass,
// nullopt otherwise (the refusal's message has been shown, the later texts are not checked).
std::optional<std::vector<double>> CheckNumbers(const std::vector<NumberInput>& inputs,
                                                runtime::Dialogs& dialogs);

} // namespace rivokal
