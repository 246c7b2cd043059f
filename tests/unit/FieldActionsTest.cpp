// The field dispatcher: the pacing wait of each button, the fixed handler order when roles
// share a button, the end of every call (JButton cleared, the menu's entry counts refreshed),
// and no field action while a step is under way.
#include <allegro.h>
#include <gtest/gtest.h>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/CloseButton.h"
#include "engine/EndSignals.h"
#include "engine/Holds.h"
#include "engine/Walking.h"
#include "field/Field.h"
#include "tests/unit/FieldFixture.h"

namespace lnf {
namespace {

using test::HostFake;
using test::Waits;

// With a party of two.
class FieldDispatch : public test::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        test::MakeParty(2);
    }
};

// Each button's wait, by where it is pressed.
struct ButtonCase {
    const char* what;
    int role;
    int16_t menu, shop, joy;
    std::vector<int> sleeps;
    int confirmSounds;
};
const std::vector<ButtonCase>& ButtonCases() {
    static const std::vector<ButtonCase> cases = {
        {"search", ButtonSearch, 0, 0, 0, HostFake::HoldOf(1000), 0},
        {"confirm in the field", ButtonConfirm, 0, 0, 0, HostFake::HoldOf(500), 0},
        {"confirm in a menu that stays open", ButtonConfirm, 1, 0, 1,
         Waits({{50}, HostFake::HoldOf(500)}), 1},
        {"confirm in a shop", ButtonConfirm, 0, 1, 1,
         Waits({HostFake::HoldOf(300), HostFake::HoldOf(500)}), 1},
        {"cancel", ButtonCancel, 0, 0, 0, HostFake::HoldOf(300), 0},
        {"menu", ButtonMenu, 0, 0, 0, {}, 1},
        {"a bump", ButtonDown, 0, 0, 0, {200}, 0},
        {"a cursor move", ButtonDown, 1, 0, 1, {200}, 0},
    };
    return cases;
}

TEST_F(FieldDispatch, EachButtonWaitsItsOwnTime) {
    Solids[51][51].Passable = 1;  // the wall below
    for (const auto& c : ButtonCases()) {
        MenuStage = c.menu, ShopStage = c.shop, JoySwitch = c.joy, Searching = 0;
        host.sleeps.clear();
        audio.sounds.clear();
        Press(c.role);
        EXPECT_EQ(c.sleeps, host.sleeps) << c.what;
        EXPECT_EQ(c.confirmSounds, audio.Count(SoundConfirm)) << c.what;
        EXPECT_EQ(JButtonNone, JButton) << c.what;
    }
}

// An end request that comes while a button's wait goes on is answered within a quarter of a
// second however long that wait: the longer waits, and those that can follow a tune, give way
// within a slice as the tunes do (a signal ends the game, the close button's question opens at
// the next poll); the 200 ms ones are over by then. 200 ms at most leaves the rest of the pass
// its time.
TEST_F(FieldDispatch, EachButtonsWaitGivesWayToAnEndRequest) {
    constexpr int kRequestAt = 50, kWaitedAtMost = 200;
    Solids[51][51].Passable = 1;
    for (const auto request : HostFake::kEndRequests) {
        for (const auto& c : ButtonCases()) {
            SCOPED_TRACE(c.what);
            MenuStage = c.menu, ShopStage = c.shop, JoySwitch = c.joy, Searching = 0;
            host.sleeps.clear();
            host.RequestEndAt(kRequestAt, request);
            Press(c.role);
            host.afterSleep = nullptr;
            EXPECT_LE(host.WaitedAfterRequest(), kWaitedAtMost);
            done = 0;
            SetEndSignalled(false);
            TakeCloseRequest();
        }
    }
}

// Roles that share one button all act, in the fixed order: Search, the directions, the
// facing, Confirm, Cancel, Menu.
TEST_F(FieldDispatch, RolesSharingAButtonActInTheFixedOrder) {
    JoystickSetup[ButtonUp].ID = JoystickSetup[ButtonConfirm].ID;
    NPCCount = 1;
    NPC[1].X = 51, NPC[1].Y = 49;  // above the player
    Solids[51][49].Passable = 1;
    Press(ButtonConfirm);
    EXPECT_EQ(FaceingUp, Faceing);  // the turn comes before the talk search
    EXPECT_EQ(1, Talking);
    EXPECT_EQ(Waits({{200}, HostFake::HoldOf(500)}), host.sleeps);

    test::FillWalkWorld();
    JoystickSetup[ButtonCancel].ID = JoystickSetup[ButtonSearch].ID;
    host.sleeps.clear();
    Press(ButtonCancel);
    EXPECT_EQ(Waits({HostFake::HoldOf(1000), HostFake::HoldOf(300)}), host.sleeps);
}

TEST_F(FieldDispatch, ASettingsSlotHoldingNothingPressedNeverFires) {
    JoystickSetup[ButtonConfirm].ID = JButtonNone;
    JButton = JButtonNone;
    RunFieldButton(Faceing);
    EXPECT_TRUE(host.sleeps.empty());
}

TEST_F(FieldDispatch, EveryCallRefreshesTheMenuEntryCounts) {
    Items[1].ItemCount = 321;
    CurrTurn = 2;
    Party[2].BattleCommandsIDCount = 4;
    Party[2].MapCommandsIDCount = 3;
    Party[2].MapCommandsID[2] = 7;
    Party[2].MapSpellsID[7][5] = 42;
    Menu[26].CommandID = 2;
    Menu[27].CommandID = 5;
    Press(ButtonCancel);

    const struct {
        int level, count;
    } counts[] = {{5, 2},   {6, 2},   {7, 2},   {12, 2},  {22, 2},  {25, 2},
                  {28, 2},  {8, 4},   {15, 4},  {13, 8},  {14, 321}, {21, 321},
                  {16, 255}, {27, 255}, {26, 3}, {533, 6}};
    for (const auto& c : counts) EXPECT_EQ(c.count, Menu[c.level].CommandIDCount) << c.level;
    EXPECT_EQ(42, BattleLogic[2].FinalSpellsID);
}

// Slots, members and cursors outside their tables name no member and no spell.
TEST_F(FieldDispatch, TheRefreshReadsNothingOutsideItsTables) {
    const struct {
        int16_t turn, member;
        int commandRow, spellRow, command;
    } cases[] = {{500, 1, 1, 1, 1},  {-3, 1, 1, 1, 1},   {1, 77, 1, 1, 1},
                 {1, 1, 9999, 1, 1}, {1, 1, 1, -5, 1},   {1, 1, 1, 5000, 1},
                 {1, 1, -1, 1, 1},   {1, 1, 1, 1, 3000}, {1, 1, 1, 1, -2}};
    for (const auto& c : cases) {
        CurrTurn = c.turn;
        BattleLogic[1].PartyMemberID = c.member;
        BattleLogic[1].FinalSpellsID = 9;
        Menu[26].CommandID = c.commandRow;
        Menu[27].CommandID = c.spellRow;
        Party[1].MapCommandsID[1] = static_cast<int16_t>(c.command);
        Press(ButtonMenu);
        if (c.turn == 1) {
            EXPECT_EQ(0, BattleLogic[1].FinalSpellsID)
                << c.member << " " << c.commandRow << " " << c.spellRow << " " << c.command;
        }
    }
}

// While a step is under way the player is between tiles, even before the slide has moved:
// no poll and no button acts.
TEST_F(FieldDispatch, NothingActsWhileAStepIsUnderWay) {
    DirectBool = DirectBoolUp;
    JButton = static_cast<int16_t>(JoystickSetup[ButtonConfirm].ID);
    NPCCount = 1;
    NPC[1].X = 51, NPC[1].Y = 51;
    CheckJoystick();
    EXPECT_EQ(0, host.polls);
    EXPECT_EQ(0, Talking);
    EXPECT_TRUE(host.sleeps.empty());
}

TEST_F(FieldDispatch, OnePollOfTheUpArrowStartsAStepUp) {
    test::TempWorkDir dir;  // no settings files: the default buttons
    host.QueuePolls({{{KEY_UP, true}}});
    CheckJoystick();
    EXPECT_EQ(1, host.polls);
    EXPECT_EQ(DirectBoolUp, DirectBool);
    EXPECT_EQ(FaceingUp, Faceing);
    EXPECT_EQ(JButtonNone, JButton);
}

}  // namespace
}  // namespace lnf
