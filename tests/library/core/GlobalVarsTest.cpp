#include "library/core/GlobalVars.h"

#include <gtest/gtest.h>

TEST(GlobalVarsTest, EditionDefaultsToWebUntilTheEntrySetsIt)
{
    // No test sets VERSION, so this reads the program's default.
    EXPECT_EQ(GlobalVars::VERSION, GlobalVars::WEB_VERSION);
    EXPECT_EQ(GlobalVars::MOBILE_VERSION, QStringLiteral("mobileVersion"));
    EXPECT_EQ(GlobalVars::DESKTOP_VERSION, QStringLiteral("desktopVersion"));
}
