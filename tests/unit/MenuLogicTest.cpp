// The field menu's levels: where each button leads from each level, and the bounds of every
// cursor, the item list skipping what the party does not hold included.
#include <gtest/gtest.h>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "tests/unit/MenuFixture.h"

namespace lnf {
namespace {

using test::MenuTest;

// Each row starts from a fresh fixture, presses one button and compares both the level reached and
// the cursor found there, so a row covers a move between levels as well as a cursor bound within
// one.
TEST_F(MenuTest, EachLevelLeadsWhereItsButtonsSay) {
    // The cursor expected after a move belongs to the level reached, and it need not be 1: items
    // open on the first held id, message speed on 3. Cancel back to the main menu finds 0 there.
    // Lower bounds differ too: difficulty runs from 0 to 2, message speed from 1 to 6.
    const struct {
        const char* what;
        int stage, cursor, role;
        int nextStage, nextCursor;
    } cases[] = {
        {"status", MenuStageMain, 1, ButtonConfirm, MenuStageStatusWho, 1},
        {"equipment", MenuStageMain, 2, ButtonConfirm, MenuStageEquipWho, 1},
        {"abilities", MenuStageMain, 3, ButtonConfirm, MenuStageCaster, 1},
        {"items open on the first item held", MenuStageMain, 4, ButtonConfirm, MenuStageItems,
         test::kLongSword},
        {"tactics", MenuStageMain, 5, ButtonConfirm, MenuStageTactics, 1},
        {"status of a member", MenuStageStatusWho, 3, ButtonConfirm, MenuStageStatus, 1},
        {"status page 2", MenuStageStatus, 1, ButtonConfirm, MenuStageStatusSkills, 1},
        {"status page 3", MenuStageStatusSkills, 1, ButtonConfirm, MenuStageStatusSpells, 1},
        {"the status pages end", MenuStageStatusSpells, 1, ButtonConfirm, MenuStageNone, 1},
        {"a member to equip", MenuStageEquipWho, 2, ButtonConfirm, MenuStageEquipSlot, 1},
        {"message speed", MenuStageTactics, 2, ButtonConfirm, MenuStageMsgSpeed, 3},
        {"battle order", MenuStageTactics, 1, ButtonConfirm, MenuStageBattleOrder, 1},
        {"cancel closes the main menu", MenuStageMain, 2, ButtonCancel, MenuStageNone, 2},
        {"cancel goes back to the main menu", MenuStageEquipSlot, 4, ButtonCancel, MenuStageMain, 0},
        {"... from a result page too", MenuStageItemResult, 1, ButtonCancel, MenuStageMain, 0},
        {"down in the main menu", MenuStageMain, 5, ButtonDown, MenuStageMain, 6},
        {"the main menu's last entry", MenuStageMain, 6, ButtonDown, MenuStageMain, 6},
        {"the main menu's first entry", MenuStageMain, 1, ButtonUp, MenuStageMain, 1},
        {"tactics never reach a third entry", MenuStageTactics, 2, ButtonDown, MenuStageTactics, 2},
        {"the members end at four", MenuStageEquipWho, 4, ButtonDown, MenuStageEquipWho, 4},
        {"the slots end at Optimize", MenuStageEquipSlot, 8, ButtonDown, MenuStageEquipSlot, 8},
        {"message speed 6 at most", MenuStageMsgSpeed, 6, ButtonDown, MenuStageMsgSpeed, 6},
        {"message speed 1 at least", MenuStageMsgSpeed, 1, ButtonUp, MenuStageMsgSpeed, 1},
        {"difficulty 0 at least", MenuStageDifficulty, 0, ButtonUp, MenuStageDifficulty, 0},
        {"difficulty 2 at most", MenuStageDifficulty, 2, ButtonDown, MenuStageDifficulty, 2},
        {"a result page waits for the pause", MenuStageSpellResult, 1, ButtonConfirm,
         MenuStageSpellResult, 1},
    };
    for (const auto& c : cases) {
        // The framework runs SetUp once per test, not per row, so it is called again here;
        // otherwise a row would inherit the levels and cursors left by the row before.
        SetUp();
        At(c.stage, c.cursor);
        Press(c.role);
        EXPECT_EQ(c.nextStage, MenuStage) << c.what;
        // A closed menu has no cursor of its own, so the level just left is checked instead:
        // Cancel at main entry 2 gives MenuStageNone, and the main cursor must still be 2.
        const int level = c.nextStage == MenuStageNone ? c.stage : c.nextStage;
        EXPECT_EQ(c.nextCursor, Menu[level].CommandID) << c.what;
    }
}

TEST_F(MenuTest, TheMenuButtonOpensOnlyWithNothingElseOpen) {
    Press(ButtonMenu);
    EXPECT_EQ(MenuStageMain, MenuStage);
    EXPECT_EQ(1, Menu[MenuStageMain].CommandID);
    EXPECT_EQ(1, JoySwitch);
    EXPECT_EQ(1, audio.Count(SoundConfirm));
    EXPECT_TRUE(host.sleeps.empty());

    // Each row sets exactly one blocker, so a failure names the condition that did not hold the
    // menu shut.
    const struct {
        const char* what;
        int16_t talking, searching, shop;
        uint8_t door;
    } closed[] = {{"a talk", 1, 0, 0, 0}, {"a search", 0, 1, 0, 0}, {"a shop", 0, 0, 1, 0},
                  {"a door message", 0, 0, 0, 1}};
    for (const auto& c : closed) {
        // The opening press above left the menu at its main level, so it is closed by hand;
        // otherwise the first row would start with an open menu.
        MenuStage = 0;
        // All four are assigned in each row, which also clears the blocker of the previous row.
        Talking = c.talking, Searching = c.searching, ShopStage = c.shop, DoorBool = c.door;
        Press(ButtonMenu);
        EXPECT_EQ(MenuStageNone, MenuStage) << c.what;
    }
}

TEST_F(MenuTest, CancelAtTheMainMenuEndsTalkAndSearchAndForgetsCommandPicks) {
    At(MenuStageMain, 1);
    Talking = 1, Searching = 2, CantEquip = 1;
    CurrTurn = 2;
    Party[2].TBattleCommandsIDCount = 2;
    Party[2].TBattleCommandsID[1] = 7;
    Party[2].UBattleCommandsID[1] = 1;
    Press(ButtonCancel);
    EXPECT_EQ(0, MenuStage);
    EXPECT_EQ(0, JoySwitch);
    EXPECT_EQ(0, Talking);
    EXPECT_EQ(0, Searching);
    EXPECT_EQ(0, CantEquip);
    // The count and the entries are checked separately, since a count of 0 alone could leave old
    // picks behind in the arrays.
    EXPECT_EQ(0, Party[2].TBattleCommandsIDCount);
    EXPECT_EQ(0, Party[2].TBattleCommandsID[1]);
    EXPECT_EQ(0, Party[2].UBattleCommandsID[1]);
    // The whole list of waits is compared, so closing must hold for 300 and add no other wait,
    // whereas opening the menu does not wait at all.
    EXPECT_EQ(test::HostFake::HoldOf(300), host.sleeps);
}

// A member cursor left beyond a battle order that has since become shorter picks nobody, and
// the next move brings it back inside the list.
TEST_F(MenuTest, ACursorNeverIndexesPastAListThatShrank) {
    At(MenuStageStatusWho, 4);
    CharBattleCount = 2;
    Press(ButtonConfirm);
    // Cursor 4 with two members in battle order is refused without changing level.
    EXPECT_EQ(MenuStageStatusWho, MenuStage);
    // Down from 4 lands on 2: the cursor is limited to the current member count, not merely kept
    // from growing. The Confirm after it then succeeds.
    Press(ButtonDown);
    EXPECT_EQ(2, Menu[MenuStageStatusWho].CommandID);
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageStatus, MenuStage);
}

TEST_F(MenuTest, TheItemCursorMovesOverHeldItemsOnly) {
    // Ids 1 to 20 are emptied first, so that only the items set below can stop the cursor.
    for (int i = 1; i <= 20; ++i) PartyItems[i].Quanity = 0;
    PartyItems[3].Quanity = 1;
    PartyItems[10].Quanity = 2;
    PartyItems[12].Quanity = 1;
    PartyItems[19].Quanity = 1;  // held, but without a name: the list ends before it
    // From 10, Up skips the unheld 9 to 4 and stops on 3; from 3 nothing lower is held, so it
    // stays. Down from 12 stays as well, because the search ends before the nameless 19, yet Up
    // from 20 does reach 19.
    const struct {
        int from, role, to;
    } moves[] = {{10, ButtonUp, 3},    {3, ButtonUp, 3},    {10, ButtonDown, 12},
                 {12, ButtonDown, 12}, {1, ButtonDown, 3},  {20, ButtonUp, 19}};
    for (const auto& m : moves) {
        At(MenuStageItems, m.from);
        Press(m.role);
        EXPECT_EQ(m.to, Menu[MenuStageItems].CommandID) << m.from << " " << m.role;
    }
}

TEST_F(MenuTest, TheSpellCursorStopsOnTheLastNamedSpell) {
    At(MenuStageSpells, 1);
    Menu[MenuStageAbilities].CommandID = 1;
    CurrTurn = 1;
    // Three presses take the cursor from 1 to 4; the other three must leave it there.
    for (int press = 0; press < 6; ++press) Press(ButtonDown);
    EXPECT_EQ(4, Menu[MenuStageSpells].CommandID);  // Heal, Venom, Bolt, Return
    // The cursor is a place in the list while this is the id of the spell picked, so place 4 goes
    // with 7.
    EXPECT_EQ(7, BattleLogic[1].FinalSpellsID);
}

}  // namespace
}  // namespace lnf
