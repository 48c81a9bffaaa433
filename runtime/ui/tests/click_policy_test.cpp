/*
 * Checks how ClickPolicy turns failures and bad answers into boxes. Scripted dialogs supply the
 * user's answers and record the boxes in order, so a test compares the whole conversation. One
 * half runs actions under guard, the other asks for numbers until an answer is accepted or the
 * user cancels.
 */
#include "runtime/failure.h"
#include "runtime/testing/scripted_dialogs.h"
#include "runtime/ui/click_policy.h"

#include <gtest/gtest.h>

using namespace runtime;
using runtime::testing::input;
using runtime::testing::message;

namespace {

const FailureTexts texts{MessageStyle::Critical, "failed", "no result", "too large", "refused", "no number",
                         "out of range"};

// The dialogs are declared before the policy because members are built in that order and the
// policy is constructed with them.
class Policy : public ::testing::Test {
protected:
    runtime::testing::ScriptedDialogs dialogs;
    ClickPolicy policy{dialogs, texts};
};

TEST_F(Policy, EachFailureOfAClickShowsOneBox)
{
    policy.guard([] { throw Failure(FailureKind::NoResult, "none"); });
    policy.guard([] { throw Failure(FailureKind::DivisionByZero, "zero"); });
    policy.guard([] { throw Failure(FailureKind::Overflow, "large"); });
    // Running out of memory is no Failure, yet it must give the same box as an overflow.
    policy.guard([] { throw std::bad_alloc(); });
    EXPECT_EQ(dialogs.boxes(), (std::vector{message("no result", MessageStyle::Critical, "failed"),
                                            message("no result", MessageStyle::Critical, "failed"),
                                            message("too large", MessageStyle::Critical, "failed"),
                                            message("too large", MessageStyle::Critical, "failed")}));
}

TEST_F(Policy, ACancelOrASoundClickShowsNothing)
{
    // Shows that guard really ran the action; an empty list of boxes alone would not prove it.
    bool ran = false;
    policy.guard([&] { ran = true; });
    policy.guard([] { throw Cancelled{}; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Policy, RefusedAnswersAreSaidAndAskedAgain)
{
    // "abc" and the empty answer are no numbers, 40000 is one but out of range, and " 12 " passes
    // despite its blanks: four questions, three refusals.
    dialogs.answers({"abc", "", "40000", " 12 "});
    EXPECT_EQ(policy.askInteger("count?", "N"), 12);
    EXPECT_EQ(dialogs.boxes(),
              (std::vector{input("count?", "N"), message("no number", MessageStyle::Critical, "refused"),
                           input("count?", "N"), message("no number", MessageStyle::Critical, "refused"),
                           input("count?", "N"), message("out of range", MessageStyle::Critical, "refused"),
                           input("count?", "N")}));
}

TEST_F(Policy, AFloatBeyondRangeIsNoNumber)
{
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38. The comma in "0,5"
    // is read as a decimal sign, and 0.5 is exact in binary, so plain equality holds.
    dialogs.answers({"1e39", "0,5"});
    EXPECT_EQ(policy.askSingle("r?", "R"), 0.5f);
    EXPECT_EQ(dialogs.messages(), (std::vector{message("no number", MessageStyle::Critical, "refused")}));
}

TEST_F(Policy, CancelAbandonsTheAsking)
{
    dialogs.answer("x").cancel();
    EXPECT_THROW(policy.askDouble("a?", "A"), Cancelled);
    // The question, the refusal of "x", and the question again, which is cancelled.
    EXPECT_EQ(dialogs.boxes().size(), 3u);
}

} // namespace
