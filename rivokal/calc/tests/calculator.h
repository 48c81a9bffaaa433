#pragma once

#include "rivokal/failure_texts.h"
#include "runtime/testing/scripted_dialogs.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

namespace rivokal::testing {

// Types the texts into Text1, Text2, ... in order, presses "Υπολογισμός" and gives what the result
// label shows then.
inline QString calculate(QDialog& window, const QStringList& texts, const char* result)
{
    for (qsizetype at = 0; at < texts.size(); ++at) {
        window.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(at + 1))->setText(texts[at]);
    }
    window.findChild<QPushButton*>("Command1")->click();
    return window.findChild<QLabel*>(result)->text();
}

// A calculator window of the kind, fresh for each test, with Rivokal's own failure policy over
// scripted dialogs.
template <typename Window> class CalculatorTest : public ::testing::Test {
protected:
    runtime::testing::ScriptedDialogs dialogs;
    runtime::FailurePolicy policy{dialogs, failureTexts()};
    Window window{policy};
};

} // namespace rivokal::testing
