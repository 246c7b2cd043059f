// A long wait of the game (a tune, a pause after a message or a battle result) waits its whole
// time in short slices, and gives way within one slice to a request to end the game: an end
// signal ends it, a press of the close button leaves the hold for the exit question. Keys are
// not read meanwhile, but for the exit question's in a pause that reads them. After every slice
// it looks at the window, so that a window destroyed during the wait ends the game within a
// slice.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <vector>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/SaveLayout.h"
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

// The pauses that read keys (a teleport's, the world overview's) read only the exit question's:
// Esc, Y, N and the close button. Tab, "=", the developer keys and the buttons are not read
// there.
TEST_F(InputTest, APauseReadsOnlyTheExitKeys) {
    constexpr int kPause = 1500;
    LandID = 1;  // a world map, where Tab would show the overview
    PartyCharCount = 2;
    ZQEdit = 1;
    CharBattleCount = 1;
    BattleLogic[1].PartyMemberID = 1;
    Base[4].XP = 50;  // what F9 would give
    using Keys = std::map<int, bool>;
    const struct {
        const char* what;
        Keys first, later;  // held on the first poll of the pause, and on every later one
        bool closeButton;
        int question;  // RUSure after the pause
        int done;
    } cases[] = {
        {"Tab", {{KEY_TAB, true}}, {{KEY_TAB, true}}, false, 0, 0},
        {"=", {{KEY_EQUALS, true}}, {{KEY_EQUALS, true}}, false, 0, 0},
        {"F4", {{KEY_F4, true}}, {{KEY_F4, true}}, false, 0, 0},
        {"F9", {{KEY_F9, true}}, {{KEY_F9, true}}, false, 0, 0},
        {"-", {{KEY_MINUS, true}}, {{KEY_MINUS, true}}, false, 0, 0},
        {"Down", {{KEY_DOWN, true}}, {{KEY_DOWN, true}}, false, 0, 0},
        {"Esc", {{KEY_ESC, true}}, {}, false, 1, 0},
        {"Esc then N", {{KEY_ESC, true}}, {{KEY_N, true}}, false, 0, 0},
        {"the close button", {}, {}, true, 1, 0},
        {"Esc then Y", {{KEY_ESC, true}}, {{KEY_Y, true}}, false, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LeadMember = 1;
        PartyGold = 500;
        Party[1].Level = 3;
        Party[1].XP = 0;
        CreateMap = 0;
        RUSure = 0;
        JButton = JButtonNone;
        host.sleeps.clear();
        std::vector<Keys> polls(kPause / kHoldSlice, c.later);
        polls.front() = c.first;
        host.QueuePolls(polls);
        if (c.closeButton) CloseButtonPressed();
        HoldReadingExitKeys(kPause);
        EXPECT_EQ(CreateMap, 0);
        EXPECT_EQ(LeadMember, 1);
        EXPECT_EQ(PartyGold, 500);
        EXPECT_EQ(Party[1].XP, 0);
        EXPECT_NE(access(SaveFilePath(GameID).c_str(), F_OK), 0) << "nothing is saved";
        EXPECT_EQ(JButton, JButtonNone) << "no button is read";
        EXPECT_EQ(RUSure, c.question);
        EXPECT_EQ(done, c.done);
        if (c.done == 0) {
            EXPECT_GE(host.TotalSleep(), kPause);
        }
        EXPECT_FALSE(CloseRequestWaiting());
        done = 0;
        test::ReleaseAllInput();
    }
    RUSure = 0;
    ZQEdit = 0;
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
