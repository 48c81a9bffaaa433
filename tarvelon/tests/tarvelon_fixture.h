#pragma once

#include "runtime/testing/scripted_dialogs.h"
#include "tarvelon/failure_texts.h"
#include "tarvelon/form1.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tarvelon::testing {

using runtime::testing::Box;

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

inline Box result(const QString& prompt, const QString& title)
{
    return runtime::testing::message(prompt, runtime::MessageStyle::Plain, title);
}

inline const Box noResult = result("Den iparxei apotelesma gia aytes tis times!", "Error!!!");

// A case of one option: the answers typed and every box shown, in order.
struct Case {
    const char* name;
    const char* option;
    QStringList answers;
    std::vector<Box> boxes;
};

inline void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// Runs each case of a table through the window.
class OptionCases : public TarvelonWindow, public ::testing::WithParamInterface<Case> {};

inline std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

} // namespace tarvelon::testing
