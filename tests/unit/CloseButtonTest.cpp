// The window's close button opens the exit question as Esc does, once per press; the
// question's Y then quits.
#include <gtest/gtest.h>

#include <thread>

#include "data/Globals.h"
#include "engine/CloseButton.h"
#include "engine/Holds.h"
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

// The close button is no key pressed with another: whatever key is held, the poll takes it and
// asks the question, so no request is left waiting for a hold to give way to.
TEST_F(InputTest, TheCloseButtonAsksTheQuestionWhateverKeyIsHeld) {
    LandID = 1;  // a world map, where Tab shows the overview
    PartyCharCount = 2;
    const struct {
        const char* what;
        int held;
    } cases[] = {
        {"Confirm", KEY_ENTER},
        {"Tab", KEY_TAB},
        {"=", KEY_EQUALS},
        {"Esc", KEY_ESC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RUSure = 0;
        CreateMap = 0;
        CloseButtonPressed();
        Poll({{c.held, true}});
        EXPECT_EQ(RUSure, 1);
        EXPECT_FALSE(CloseRequestWaiting());
        host.sleeps.clear();
        Hold(1500);
        EXPECT_EQ(host.TotalSleep(), 1500) << "the hold after it waits its whole time";
        TakeCloseRequest();
    }
    RUSure = 0;
    CreateMap = 0;
}

}  // namespace
}  // namespace lnf
