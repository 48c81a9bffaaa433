#include "runtime/testing/desktop_check.h"
#include "tarvelon/desktop_entry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(Desktop, EveryWindowAndBoxCarriesTheEntrysIcon)
{
    QTranslator translator;
    runtime::present(tarvelon::desktopEntry(), translator);
    EXPECT_THAT(runtime::testing::desktopProblems(tarvelon::desktopEntry(), PACKAGING_DIRECTORY),
                ::testing::IsEmpty());
}

} // namespace
