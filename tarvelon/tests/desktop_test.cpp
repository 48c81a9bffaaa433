/*
 * Checks the desktop entry against the packaging directory; the test passes when the list of
 * problems is empty.
 */
#include "runtime/testing/desktop_check.h"
#include "tarvelon/desktop_entry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(Desktop, EveryWindowAndBoxCarriesTheEntrysIcon)
{
    EXPECT_THAT(runtime::testing::presentedProblems(tarvelon::desktopEntry(), PACKAGING_DIRECTORY),
                ::testing::IsEmpty());
}

} // namespace
