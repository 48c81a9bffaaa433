#pragma once

#include "runtime/ui/click_policy.h"
#include "runtime/ui/qt_dialogs.h"

namespace rivokal {

// How Rivokal tells its user that a calculation has no result or an answer is refused.
runtime::FailureTexts failureTexts();

// The message box of a refused box, in the style and under the title of every refusal.
void showRefusal(const QString& why, runtime::Dialogs& dialogs);

// Rivokal's box buttons and its copy entry speak Greek, like the rest of its texts.
runtime::StandardWords standardWords();

} // namespace rivokal
