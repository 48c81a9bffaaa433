#pragma once

#include "runtime/ui/click_policy.h"
#include "runtime/ui/qt_dialogs.h"

namespace tarvelon {

// How Tarvelon tells its user that a calculation has no result or an answer is refused.
runtime::FailureTexts failureTexts();

// Tarvelon's box buttons and its copy entry are in Latin letters, like the rest of its texts.
runtime::StandardWords standardWords();

} // namespace tarvelon
