// The window's close button opens the exit question as Esc does, once per press; the
// question's Y then quits.
#include <gtest/gtest.h>

#include <thread>

#include "data/Globals.h"
#include "engine/CloseButton.h"
#include "tests/unit/InputFixture.h"

namespace lnf {
namespace {

using test::InputTest;

TEST_F(InputTest, TheCloseButtonAsksTheExitQuestion) {
    std::thread library([] { CloseButtonPressed(); });  // the library's own thread
    library.join();
    EXPECT_EQ(0, RUSure) << "nothing happens on the library's thread";
    Poll({});
    EXPECT_EQ(1, RUSure);
    EXPECT_EQ(std::vector<int>{200}, host.sleeps);
    Poll({{KEY_N, true}});
    EXPECT_EQ(0, RUSure);
    Poll({});
    EXPECT_EQ(0, RUSure) << "one question per press";
    CloseButtonPressed();
    Poll({});
    Poll({{KEY_Y, true}});
    EXPECT_EQ(-1, done);
}

}  // namespace
}  // namespace lnf
