// The hotkeys of the poll (world overview, next lead member, the exit prompt), the developer
// keys, the one-second frame counter and the polled field wait.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/EndSignals.h"
#include "engine/Input.h"
#include "engine/MainLoop.h"
#include "tests/unit/InputFixture.h"

namespace lnf {
namespace {

using test::HostFake;
using test::InputTest;

TEST_F(InputTest, TabShowsTheOverviewOnWorldMapsOnly) {
    LandID = 1;  // a world map
    Poll({{KEY_TAB, true}});
    EXPECT_EQ(CreateMap, 1);
    CreateMap = 0;
    LandID = 2;  // a town map
    Poll({{KEY_TAB, true}});
    EXPECT_EQ(CreateMap, 0);
    // There the "=" test is made instead.
    PartyCharCount = 2;
    LeadMember = 1;
    Poll({{KEY_TAB, true}, {KEY_EQUALS, true}});
    EXPECT_EQ(CreateMap, 0);
    EXPECT_EQ(LeadMember, 2);
}

TEST_F(InputTest, EqualsCyclesTheLeadMember) {
    PartyCharCount = 2;
    Party[1].SpriteID = 3;
    Party[2].SpriteID = 7;
    LeadMember = 1;
    Poll({{KEY_EQUALS, true}});
    EXPECT_EQ(LeadMember, 2);
    EXPECT_EQ(PlayerSprite, 7);
    Poll({{KEY_EQUALS, true}});
    EXPECT_EQ(LeadMember, 1);
    EXPECT_EQ(PlayerSprite, 3);
    EXPECT_EQ(host.sleeps, (std::vector<int>{200, 200}));
}

// The next lead is drawn as the party goes: still the ship on the water and the bird in the
// air, and the undead sprite for an undead lead.
TEST_F(InputTest, EqualsShowsTheVehicleOrTheNewLeadAsItLooks) {
    struct Case {
        const char* what;
        int16_t inShip, inBird, undead;
        int sprite;
    } cases[] = {
        {"walking", 0, 0, 0, 7},
        {"in the ship", 1, 0, 0, PlayerSpriteShip},
        {"on the bird", 0, 1, 0, PlayerSpriteBird},
        {"an undead lead walking", 0, 0, 1, PlayerSpriteUndead},
        {"an undead lead in the ship", 1, 0, 1, PlayerSpriteShip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        PartyCharCount = 2;
        Party[1].SpriteID = 3;
        Party[2].SpriteID = 7;
        Party[2].ClassID = 2;
        Class[2].Undead = c.undead;
        LeadMember = 1;
        SaveFiles[1].InShip = c.inShip;
        SaveFiles[1].InBird = c.inBird;
        PlayerSprite = c.inShip ? PlayerSpriteShip : c.inBird ? PlayerSpriteBird : 3;
        Poll({{KEY_EQUALS, true}});
        ASSERT_EQ(LeadMember, 2);
        EXPECT_EQ(PlayerSprite, c.sprite);
        Poll({});  // "=" let go
    }
}

// While a name is typed its keys are letters: '=', Tab and the developer keys do nothing, the
// exit prompt still opens.
TEST_F(InputTest, TypingANameLeavesOnlyTheExitPrompt) {
    PartyCharCount = 2;
    LeadMember = 2;
    LandID = 1;  // a world map, where Tab would show the overview
    ZQEdit = 1;
    PartyGold = 500;
    NameChange = NameChangeTyping;
    for (int k : {KEY_EQUALS, KEY_TAB, KEY_F4}) Poll({{k, true}});
    EXPECT_EQ(LeadMember, 2);
    EXPECT_EQ(CreateMap, 0);
    EXPECT_EQ(PartyGold, 500);
    Poll({{KEY_ESC, true}});
    EXPECT_EQ(RUSure, 1);
    NameChange = NameChangeNone;
    RUSure = 0;
    ZQEdit = 0;
}

TEST_F(InputTest, EscThenYQuits) {
    Poll({{KEY_Y, true}});
    EXPECT_EQ(done, 0) << "Y alone does nothing";
    Poll({{KEY_ESC, true}});
    EXPECT_EQ(RUSure, 1);
    EXPECT_EQ(host.sleeps, std::vector<int>{200});
    Poll({});
    EXPECT_EQ(RUSure, 1) << "the prompt stays open";
    Poll({{KEY_Y, true}});
    EXPECT_EQ(done, -1);
}

// SIGTERM and SIGINT only set a flag; the keyboard read takes it as Esc then Y, and the main
// loop ends before its next pass.
TEST_F(InputTest, AnEndSignalCountsAsEscThenY) {
    SetEndSignalled(true);
    Poll({});
    EXPECT_EQ(done, -1);
    done = 0;
    RunMainLoop();
    EXPECT_EQ(done, -1);
    SetEndSignalled(false);
    done = 0;
    Poll({});
    EXPECT_EQ(done, 0);
}

TEST_F(InputTest, NClosesThePrompt) {
    Poll({{KEY_ESC, true}});
    Poll({{KEY_N, true}});
    EXPECT_EQ(RUSure, 0);
    Poll({{KEY_Y, true}});
    EXPECT_EQ(done, 0);
}

// Whether the Confirm key counts as a press or is spent (it ended a wait for a button, or
// finished a name, and is still held), held it holds the hotkeys back.
TEST_F(InputTest, HeldConfirmKeySuppressesTheHotkeys) {
    LandID = 1;
    PartyCharCount = 2;
    LeadMember = 1;
    for (bool spent : {false, true}) {
        SCOPED_TRACE(spent ? "spent" : "counted");
        if (spent) {
            ASSERT_EQ(Poll({{KEY_ENTER, true}}), test::IdConfirm);
            SpendButton();
        }
        for (int hotkey : {KEY_TAB, KEY_EQUALS, KEY_ESC}) {
            EXPECT_EQ(Poll({{KEY_ENTER, true}, {hotkey, true}}),
                      spent ? int16_t{JButtonNone} : int16_t{test::IdConfirm});
        }
        EXPECT_EQ(CreateMap, 0);
        EXPECT_EQ(LeadMember, 1);
        EXPECT_EQ(RUSure, 0);
        RUSure = 1;
        Poll({{KEY_ENTER, true}, {KEY_Y, true}});
        EXPECT_EQ(done, 0);
        Poll({{KEY_ENTER, true}, {KEY_N, true}});
        EXPECT_EQ(RUSure, 1);
        RUSure = 0;
        Poll({});
    }
    RUSure = 1;
    // A fixed Confirm key (keypad 5) does not suppress them.
    Poll({{KEY_5_PAD, true}, {KEY_Y, true}});
    EXPECT_EQ(done, -1);
}

TEST_F(InputTest, DeveloperKeysNeedDeveloperMode) {
    PartyGold = 5000;
    for (int k = KEY_F1; k <= KEY_F9; ++k) Poll({{k, true}});
    Poll({{KEY_MINUS, true}});
    EXPECT_EQ(ZQMode, 0);
    EXPECT_EQ(PartyGold, 5000);
    EXPECT_EQ(DayTime, 3);
    EXPECT_TRUE(host.sleeps.empty());
}

TEST_F(InputTest, F1CyclesTheDeveloperLevelWithItsSpeeds) {
    ZQEdit = 1;
    SolidBool = 1;
    const double speeds[] = {2.0, 2.0, 3.0, 16.0, 2.0};
    for (int i = 0; i < 5; ++i) {
        Poll({{KEY_F1, true}});
        EXPECT_EQ(ZQMode, (i + 1) % 5);
        EXPECT_EQ(Speed, speeds[i]);
    }
    // Collision went off at level 4 and stays off until a map load.
    EXPECT_EQ(SolidBool, 0);
    const std::vector<int> wait = HostFake::HoldOf(200);
    EXPECT_EQ(host.sleeps, test::Waits({wait, wait, wait, wait, wait}));
}

TEST_F(InputTest, DeveloperKeysAndTheirBounds) {
    ZQEdit = 1;
    struct Case {
        int key;
        void (*before)();
        bool (*holds)();
        const char* what;
    };
    const Case cases[] = {
        {KEY_F2, [] { DayTime = 0; }, [] { return DayTime == 3; }, "F2 wraps dawn to day"},
        {KEY_F2, [] { DayTime = 2; }, [] { return DayTime == 1; }, "F2 steps back"},
        {KEY_F3, [] { PartyGold = 999; }, [] { return PartyGold == 0; }, "F3 floors at 0"},
        {KEY_F3, [] { PartyGold = 2500; }, [] { return PartyGold == 1500; }, "F3 takes 1000"},
        {KEY_F4, [] { PartyGold = 10; }, [] { return PartyGold == 1010; }, "F4 gives 1000"},
        {KEY_F5, [] { Menu[21].CommandID = 1; }, [] { return Menu[21].CommandID == 1; },
         "F5 floors at item 1"},
        {KEY_F6, [] { Menu[21].CommandID = 1000; }, [] { return Menu[21].CommandID == 1000; },
         "F6 stops at the last item"},
        {KEY_F7,
         [] {
             Menu[21].CommandID = 5;
             PartyItems[5].Quanity = 1;
         },
         [] { return PartyItems[5].Quanity == 1; }, "F7 keeps a count of 1"},
        {KEY_F8,
         [] {
             Menu[21].CommandID = 5;
             PartyItems[5].Quanity = 1;
         },
         [] { return PartyItems[5].Quanity == 2; }, "F8 adds one"},
        {KEY_F7, [] { Menu[21].CommandID = 70000; }, [] { return true; },
         "F7 with a selector outside the bag touches nothing"},
    };
    for (const Case& c : cases) {
        c.before();
        host.sleeps.clear();
        Poll({{c.key, true}});
        EXPECT_TRUE(c.holds()) << c.what;
        EXPECT_EQ(host.sleeps, HostFake::HoldOf(200)) << c.what;
    }
}

TEST_F(InputTest, F9GivesEachMemberOfTheLineUpTheNextLevelsExperience) {
    ZQEdit = 1;
    CharBattleCount = 1;
    BattleLogic[1].PartyMemberID = 1;
    Party[1].Level = 3;
    Party[1].XP = 0;
    Poll({{KEY_F9, true}});
    EXPECT_GE(Party[1].XP, Base[4].XP);
    EXPECT_EQ(host.sleeps, HostFake::HoldOf(200)) << "one wait after the whole line-up";
}

TEST(Timer1, TakesTheFrameCountOfTheLastSecond) {
    ticks = 42;
    framerate = 0;
    Timer1();
    EXPECT_EQ(framerate.load(), 42);
    EXPECT_EQ(ticks.load(), 0);
}

// The field wait polls, then with nothing held sleeps the rest in one piece; while a key is
// held it polls again after short sleeps (not during a step, which the poll may have started).
TEST_F(InputTest, TheFieldWaitSleepsTheRestWhenNothingIsHeld) {
    const struct {
        const char* what;
        bool stepUnderWay;
        std::vector<std::map<int, bool>> keys;
        std::vector<int> sleeps;
        int polls;
    } cases[] = {
        {"nothing pressed", false, {}, {8}, 1},
        {"a step under way", true, {}, {8}, 0},
        {"Down held starts a step", false, {{{KEY_DOWN, true}}}, {2, 2, 2, 2}, 1},
        {"a key held that starts nothing", false,
         {{{KEY_N, true}}, {{KEY_N, true}}, {{KEY_N, true}}, {{KEY_N, true}}}, {2, 2, 2, 2}, 4},
        {"a key let go", false, {{{KEY_N, true}}, {}}, {2, 6}, 2},
    };
    for (const auto& c : cases) {
        DirectBool = c.stepUnderWay ? 1 : DirectBoolNone;
        DirectBX = DirectBY = 0.0;
        host.sleeps.clear();
        host.polls = 0;
        host.QueuePolls(c.keys);
        RestPolling(8);
        EXPECT_EQ(host.sleeps, c.sleeps) << c.what;
        EXPECT_EQ(host.polls, c.polls) << c.what;
        test::ReleaseAllInput();
    }
    DirectBool = DirectBoolNone;
    test::ReleaseAllInput();
    // Y with the exit prompt open ends the game on the poll: no wait after it.
    RUSure = 1;
    host.sleeps.clear();
    host.QueuePolls({{{KEY_Y, true}}});
    RestPolling(8);
    EXPECT_EQ(done, -1);
    EXPECT_TRUE(host.sleeps.empty()) << "no waiting once the game is quitting";
    RestPolling(8);
    EXPECT_TRUE(host.sleeps.empty());
}

}  // namespace
}  // namespace lnf
