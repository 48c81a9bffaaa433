#pragma once

#include "runtime/testing/scripted_dialogs.h"
#include "tarvelon/failure_texts.h"
#include "tarvelon/form1.h"
#include "tarvelon/tests/expected_boxes.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <vector>

namespace tarvelon::testing {

// The window as the user meets it, with every box it shows answered from a script and recorded.
class TarvelonWindow : public ::testing::Test {
protected:
    runtime::testing::ScriptedDialogs dialogs;
    runtime::ClickPolicy policy{dialogs, failureTexts()};
    Form1 window{policy};

    QRadioButton& option(const char* name) { return *window.findChild<QRadioButton*>(name); }
    QPushButton& button(const char* name) { return *window.findChild<QPushButton*>(name); }

    // Sets the option, clicks Calculate with the answers given, and returns every box shown.
    std::vector<Box> calculate(const char* chosen, const QStringList& answers)
    {
        option(chosen).click();
        dialogs.forget();
        dialogs.answers(answers);
        button("Calculate").click();
        EXPECT_EQ(dialogs.answersLeft(), 0u) << "answers not asked for";
        return dialogs.boxes();
    }
};

} // namespace tarvelon::testing
