// Entry point of the Qt tests: a pinned zone and locale, the offscreen
// platform, and one application object for every test.
#include "TestEnvironment.h"
#include "app/TApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing_support::pinTestEnvironment();
    TApplication app(argc, argv);
    testing_support::pinTestLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
