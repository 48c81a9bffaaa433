/*
 * Runs runtime::prepareEnvironment() from four starting states of NO_AT_BRIDGE and checks what the
 * process environment holds afterwards.
 */
#include "runtime/ui/desktop.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// GTK's accessibility bridge is off unless the user asked for something else.
TEST(Environment, TurnsOffGtksAccessibilityBridgeUnlessTheUserSetIt)
{
    const std::vector<std::pair<std::optional<QByteArray>, QByteArray>> cases = {
        {std::nullopt, "1"}, {"0", "0"}, {"", ""}, {"1", "1"}};
    for (const auto& [set, kept] : cases) {
        if (set) {
            qputenv("NO_AT_BRIDGE", *set);
        } else {
            qunsetenv("NO_AT_BRIDGE");
        }
        runtime::prepareEnvironment();
        // qgetenv gives an empty array for an unset variable too, so only this check shows that ""
        // stayed set.
        EXPECT_TRUE(qEnvironmentVariableIsSet("NO_AT_BRIDGE"));
        EXPECT_EQ(qgetenv("NO_AT_BRIDGE"), kept) << (set ? set->toStdString() : "unset");
    }
}

} // namespace
