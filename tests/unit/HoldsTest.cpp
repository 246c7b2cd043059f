// A long wait of the game (a tune, a pause after a message or a battle result) waits its whole
// time in short slices, and gives way within one slice to a request to end the game: an end
// signal ends it, a press of the close button leaves the hold for the exit question. Keys are
// not read meanwhile. After every slice it looks at the window, so that a window destroyed
// during the wait ends the game within a slice.
#include <gtest/gtest.h>

#include <vector>

#include "data/Globals.h"
#include "engine/CloseButton.h"
#include "engine/EndSignals.h"
#include "engine/Holds.h"
#include "engine/WindowWatch.h"
#include "tests/unit/InputFixture.h"

namespace lnf {
namespace {

using test::InputTest;

static_assert(kHoldSlice <= 250, "an end request is seen within a quarter of a second");
static_assert(kHoldSlice + kWindowLookEvery <= 250,
              "a window destroyed during a hold is seen within a quarter of a second");

TEST_F(InputTest, ALongWaitGivesWayToAnEndRequestWithinOneSlice) {
    constexpr int kWait = 10000, kRequestAt = 3000;
    enum Request { kNone, kSignal, kCloseButton, kAlreadyQuitting };
    const struct {
        const char* what;
        Request request;
        int longest;  // the most it may wait in all
        int done;
        int question;  // RUSure after the poll that follows the hold
    } cases[] = {
        {"nothing asks", kNone, kWait, 0, 0},
        {"an end signal after 3 s", kSignal, kRequestAt + kHoldSlice, -1, 0},
        {"the close button after 3 s", kCloseButton, kRequestAt + kHoldSlice, 0, 1},
        {"the game already quitting", kAlreadyQuitting, 0, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        done = c.request == kAlreadyQuitting ? -1 : 0;
        RUSure = 0;
        host.sleeps.clear();
        host.polls = 0;
        host.afterSleep = [&] {
            if (host.TotalSleep() < kRequestAt) return;
            if (c.request == kSignal) SetEndSignalled(true);
            if (c.request == kCloseButton) CloseButtonPressed();
        };
        const_cast<char*>(key)[KEY_ESC] = -1;  // held all along: left for the poll after
        Hold(kWait);
        host.afterSleep = nullptr;
        EXPECT_LE(host.TotalSleep(), c.longest);
        if (c.request == kNone) {
            EXPECT_EQ(host.TotalSleep(), kWait);
        }
        for (int ms : host.sleeps) EXPECT_LE(ms, kHoldSlice);
        EXPECT_EQ(host.polls, 0) << "a hold reads no key";
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(RUSure, 0) << "nothing is asked during the hold";
        test::ReleaseAllInput();
        Poll({});
        EXPECT_EQ(RUSure, c.question);
        SetEndSignalled(false);
        TakeCloseRequest();
    }
    done = 0;
    RUSure = 0;
}

TEST_F(InputTest, ALongWaitLooksAtTheWindowAfterEverySlice) {
    const struct {
        const char* what;
        void (*wait)(int ms);
        int ms;
    } cases[] = {
        {"the 10 s tune of a join", Hold, 10000},
        {"the 6.5 s tune of a save", Hold, 6500},
        {"a wait shorter than a slice", Hold, 50},
        {"the pause of a teleport at night", HoldReadingExitKeys, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.sleeps.clear();
        host.windowLooks.clear();
        c.wait(c.ms);
        ASSERT_EQ(host.TotalSleep(), c.ms);
        // A look at the end of every slice: none waited on without one.
        std::vector<int> ends;
        int total = 0;
        for (int ms : host.sleeps) ends.push_back(total += ms);
        EXPECT_EQ(host.windowLooks, ends);
    }
}

}  // namespace
}  // namespace lnf
