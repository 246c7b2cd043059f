// The items, abilities and tactics branches: what each kind of item does when used in the
// field, the casts of field spells, the return list, the battle order and the message speed.
#include <gtest/gtest.h>

#include <cstring>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "data/Text.h"
#include "engine/Input.h"
#include "engine/Walking.h"
#include "tests/unit/MenuFixture.h"

namespace lnf {
namespace {

using namespace test;

class MenuItems : public MenuTest {
protected:
    void Use(int item) {
        At(MenuStageItems, item);
        Press(ButtonConfirm);
    }
};

TEST_F(MenuItems, EachKindOfItemLeadsToItsPage) {
    const struct {
        const char* what;
        int item, stage;
        int16_t left;  // held afterwards
    } cases[] = {
        {"a herb asks for the member", kHerb, MenuStageItemTarget, 3},
        {"an elixir works on the user at once", kElixir, MenuStageItemResult, 0},
        {"a seed asks for the member", kPowerSeed, MenuStageItemTarget, 1},
        {"a spell book teaches", kFireBook, MenuStageItemResult, 0},
        {"a book that can not teach says nothing happened", kOldBook, MenuStageItemNothing, 1},
        {"a key away from its spot", kKey, MenuStageItemNothing, 1},
        {"a stone has no use", kPlainStone, MenuStageItemNothing, 1},
        {"equipment has no use here", kLongSword, MenuStageItemNothing, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        Use(c.item);
        EXPECT_EQ(c.stage, MenuStage) << c.what;
        EXPECT_EQ(c.left, PartyItems[c.item].Quanity) << c.what;
    }
}

TEST_F(MenuItems, AnItemNotHeldCanNotBeUsed) {
    Use(kUnowned);
    EXPECT_EQ(MenuStageItems, MenuStage);
    EXPECT_EQ(0, PartyItems[kUnowned].Quanity);
    PartyItems[kPowerSeed].Quanity = 1;
    Use(kPowerSeed);
    PartyItems[kPowerSeed].Quanity = 0;  // gone before the member is chosen
    Menu[MenuStageItemTarget].CommandID = 1;
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageItemTarget, MenuStage);
    EXPECT_EQ(10, Party[1].Strength);
}

TEST_F(MenuItems, AHerbIsUsedOnTheChosenMember) {
    Use(kHerb);
    Menu[MenuStageItemTarget].CommandID = 3;
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageItemResult, MenuStage);
    EXPECT_EQ(1, CurrTurn);
    EXPECT_EQ(3, BattleLogic[1].TargetID);
    EXPECT_EQ(2, PartyItems[kHerb].Quanity);
}

// The herb's spell heals the member of the chosen slot, without MP, and the result page names
// the spell and the member healed.
TEST_F(MenuItems, AHerbHealsAHurtMember) {
    Spells[2].Effect = EffectHealHP;
    Spells[2].MinAmount = Spells[2].MaxAmount = 30;
    Spells[2].MPCost = 10;
    SetText(Spells[2].SText3, "%s is healed by %i.");
    BattleLogic[3].PartyMemberID = 2;  // Brom fights in slot 3
    BattleLogic[2].PartyMemberID = 3;
    PartyToBattleStats();
    Party[2].HP = 40;
    BattleLogic[3].HP = 40;
    const int32_t mp = Party[1].MP;
    Use(kHerb);
    Menu[MenuStageItemTarget].CommandID = 3;
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageItemResult, MenuStage);
    const int32_t healed = BattleLogic[1].Result;
    EXPECT_GE(healed, 30) << "the roll, and whatever power adds";
    EXPECT_EQ(40 + healed, Party[2].HP);
    EXPECT_EQ(40 + healed, BattleLogic[3].HP);
    EXPECT_EQ(100, Party[3].HP) << "not the member of party record 3";
    EXPECT_EQ(mp, Party[1].MP) << "an item costs no MP";
    EXPECT_STREQ("%s is healed by %i.", ResultL3);
}

TEST_F(MenuItems, ASpellBookTeachesEveryMemberRecord) {
    SetText(ResultL3, "left over");
    Use(kFireBook);
    for (int m = 1; m <= 10; ++m) EXPECT_EQ(1, Party[m].SpellsLearned[4]) << m;
    EXPECT_STREQ("The %s Spell has been enabled.", ResultL2);
    EXPECT_STREQ("", ResultL3);
}

// The seed goes to the member in the chosen battle slot, whatever its party record.
TEST_F(MenuItems, ASeedRaisesTheStatOfTheMemberInTheChosenSlot) {
    BattleLogic[2].PartyMemberID = 3;
    BattleLogic[3].PartyMemberID = 2;
    const struct {
        const char* what;
        int item, min, max, raw;
        int expected;
        int32_t PartyDef::*stat32;
        int16_t PartyDef::*stat16;
    } cases[] = {
        {"strength 2..4, roll 7", kPowerSeed, 2, 4, 7, 3, nullptr, &PartyDef::Strength},
        {"HP 10..10", kLifeSeed, 10, 10, 12345, 10, &PartyDef::HPMax, nullptr},
        {"an inverted range gives its minimum", kPowerSeed, 5, 4, 99, 5, nullptr, &PartyDef::Strength},
    };
    for (const auto& c : cases) {
        Items[c.item].MinAmount = static_cast<uint16_t>(c.min);
        Items[c.item].MaxAmount = static_cast<uint16_t>(c.max);
        PartyItems[c.item].Quanity = 1;
        const int before = c.stat16 ? Party[3].*c.stat16 : Party[3].*c.stat32;
        host.QueueRandom({c.raw});
        Use(c.item);
        Menu[MenuStageItemTarget].CommandID = 2;
        Press(ButtonConfirm);
        const int after = c.stat16 ? Party[3].*c.stat16 : Party[3].*c.stat32;
        EXPECT_EQ(c.expected, after - before) << c.what;
        EXPECT_EQ(MenuStageSeedResult, MenuStage) << c.what;
        EXPECT_EQ(c.expected, BattleLogic[1].Result) << c.what;
        EXPECT_EQ(c.item, BattleLogic[1].TempInt) << c.what;
        EXPECT_EQ(3, BattleLogic[1].TargetID) << c.what;
        EXPECT_EQ(0, PartyItems[c.item].Quanity) << c.what;
        EXPECT_STREQ("The %s was used.", ResultL2) << c.what;
    }
    EXPECT_EQ(1u, host.seed) << "a seed item leaves the generator's seed alone";
    EXPECT_EQ(10, Party[2].Strength) << "the member of party record 2 is untouched";
}

TEST_F(MenuItems, ASeedStopsAtTheTopOfTheStat) {
    Party[1].Strength = 32766;
    host.QueueRandom({2});
    Use(kPowerSeed);
    Menu[MenuStageItemTarget].CommandID = 1;
    Press(ButtonConfirm);
    EXPECT_EQ(32767, Party[1].Strength);
}

TEST_F(MenuItems, AKeyFacingItsSpotChangesTheBlockAheadAndStays) {
    FlagsCount = 3;
    PermFlags[3].Type = FlagTypeKeySpot;
    PermFlags[3].Amount = kKey;
    PermFlags[3].X = 50;  // the spot below the player, stored the player's way
    PermFlags[3].Y = 51;
    Blocks1[9].Passable = 0;
    Blocks1[1].Passable = 1;
    Use(kKey);
    EXPECT_EQ(MenuStageKeyItemResult, MenuStage);
    EXPECT_EQ(kKey, doh);
    EXPECT_EQ(9, NMapBlocks[51][51].ID1);
    EXPECT_EQ(PassableFree, Solids[51][51].Passable);
    EXPECT_EQ(1, NMapBlocks[51][50].ID1);
    EXPECT_EQ(1, PartyItems[kKey].Quanity);

    Faceing = FaceingUp;
    Use(kKey);
    EXPECT_EQ(MenuStageItemNothing, MenuStage);
}

class MenuAbilities : public MenuTest {
protected:
    // The caster in slot `slot` with the spell at row `row` of its Magic list under the cursor.
    void Spell(int slot, int row) {
        At(MenuStageCaster, slot);
        Press(ButtonConfirm);
        ASSERT_EQ(MenuStageAbilities, MenuStage);
        Press(ButtonConfirm);
        ASSERT_EQ(MenuStageSpells, MenuStage);
        for (int r = 1; r < row; ++r) Press(ButtonDown);
    }
};

TEST_F(MenuAbilities, ACasterWhoCanNotMoveIsRefused) {
    Party[2].Stoned = 1;
    At(MenuStageCaster, 2);
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageCaster, MenuStage);
    EXPECT_EQ(2, CurrTurn);
}

TEST_F(MenuAbilities, EachTargetOfAFieldSpell) {
    Spell(2, 1);  // Heal: one member
    EXPECT_EQ(1, BattleLogic[2].FinalSpellsID);
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageSpellTarget, MenuStage);
    Menu[MenuStageSpellTarget].CommandID = 4;
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageSpellResult, MenuStage);
    EXPECT_EQ(4, BattleLogic[2].TargetID);

    Spells[6].Target = 0;  // Bolt on the caster
    Spell(3, 3);
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageSpellResult, MenuStage);
    EXPECT_EQ(3, BattleLogic[3].TargetID);

    Spells[5].Target = 2;  // Venom on every member
    CharF = 1, CharC = 4;
    Spell(1, 2);
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageGroupSpellResult, MenuStage);
    EXPECT_EQ(1, BattleLogic[1].TargetID);
    EXPECT_EQ(3, SNumber);
}

TEST_F(MenuAbilities, TheReturnSpellAsksForAKnownPoint) {
    SaveFiles[1].ReturnCount = 2;
    SaveFiles[1].ReturnX[2] = 40;
    Spell(1, 4);
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageReturnTo, MenuStage);
    EXPECT_EQ(2, Menu[MenuStageReturnTo].CommandIDCount);
    Press(ButtonDown);
    Press(ButtonDown);
    EXPECT_EQ(2, Menu[MenuStageReturnTo].CommandID);
    Press(ButtonConfirm);
    EXPECT_EQ(2, ReturnSelected);
    EXPECT_EQ(MenuStageSpellResult, MenuStage);
}

// A return square stepped on joins the return list; the return spell cast from the menu on
// that point takes the party back to it.
TEST_F(MenuAbilities, AReturnSquareTakesThePartyBackThere) {
    SetText(Return[6].Name, "Lakeside");
    FlagsCount = 4;
    PermFlags[4].Type = FlagTypeReturnSquare;
    PermFlags[4].Amount = 6;
    PermFlags[4].X = 60;
    PermFlags[4].Y = 61;
    StandOn(2, 60, 61);
    StepTaken();
    ASSERT_EQ(1, SaveFiles[1].ReturnCount);
    StandOn(2, 50, 50);
    Spell(1, 4);  // Return
    Press(ButtonConfirm);
    ASSERT_EQ(MenuStageReturnTo, MenuStage);
    Press(ButtonConfirm);
    EXPECT_EQ(1, ReturnSelected);
    EXPECT_EQ(MenuStageSpellResult, MenuStage);
    EXPECT_EQ(2, LandID);
    EXPECT_EQ(60, SpriteX);
    EXPECT_EQ(61, SpriteY);
}

TEST_F(MenuAbilities, TheNewBattleOrderFollowsThePicks) {
    At(MenuStageTactics, 1);
    Press(ButtonConfirm);
    ASSERT_EQ(MenuStageBattleOrder, MenuStage);
    for (int slot : {3, 3, 1, 4, 2}) {  // the second 3 is ignored
        Menu[MenuStageBattleOrder].CommandID = slot;
        Press(ButtonConfirm);
    }
    EXPECT_EQ(MenuStageNone, MenuStage);
    const int order[] = {0, 3, 1, 4, 2};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(order[s], BattleLogic[s].PartyMemberID) << s;
        EXPECT_EQ(0, BattleLogic[s].UPartyMemberID) << s;
    }
}

// The slots follow their members into the new order: each member keeps its own HP and MP
// through a field cast and the next step.
TEST_F(MenuAbilities, ANewBattleOrderKeepsEachMembersHPAndMP) {
    PartyCharCount = CharBattleCount = 2;
    Party[1].HP = 42, Party[1].MP = 3;   // the hero
    Party[2].HP = 32, Party[2].MP = 20;  // the mage
    CalculateEquipment();
    At(MenuStageTactics, 1);
    Press(ButtonConfirm);
    for (int slot : {2, 1}) {
        Menu[MenuStageBattleOrder].CommandID = slot;
        Press(ButtonConfirm);
    }
    ASSERT_EQ(MenuStageNone, MenuStage);
    ASSERT_EQ(2, BattleLogic[1].PartyMemberID);
    EXPECT_EQ(32, BattleLogic[1].HP);
    EXPECT_EQ(20, BattleLogic[1].MP);
    EXPECT_EQ(42, BattleLogic[2].HP);
    EXPECT_EQ(3, BattleLogic[2].MP);

    // The mage, first now, heals the hero for her 3 MP.
    Spell(1, 1);
    Press(ButtonConfirm);
    ASSERT_EQ(MenuStageSpellTarget, MenuStage);
    Menu[MenuStageSpellTarget].CommandID = 2;
    Press(ButtonConfirm);
    ASSERT_EQ(MenuStageSpellResult, MenuStage);
    const int healed = Party[1].HP;
    EXPECT_GT(healed, 42);
    StepTaken();
    EXPECT_EQ(healed, Party[1].HP);
    EXPECT_EQ(3, Party[1].MP);
    EXPECT_EQ(32, Party[2].HP);
    EXPECT_EQ(17, Party[2].MP);
    EXPECT_EQ(17, BattleLogic[1].MP);
    EXPECT_EQ(healed, BattleLogic[2].HP);
}

// A spell on every member that the caster can not pay for reaches no one: the main loop gets
// no further members to cast on.
TEST_F(MenuAbilities, AGroupSpellWithoutTheMPStopsAtTheFirstMember) {
    Spells[5].Target = 2;  // Venom on every member
    Spells[5].MPCost = 10;
    CharF = 1, CharC = 4;
    for (int mp : {9, 10}) {
        Party[2].MP = mp;
        PartyToBattleStats();
        Spell(2, 2);
        Press(ButtonConfirm);
        EXPECT_EQ(MenuStageGroupSpellResult, MenuStage);
        EXPECT_EQ(mp < 10 ? 0 : 3, SNumber) << "MP " << mp;
        EXPECT_EQ(mp < 10 ? 9 : 0, BattleLogic[2].MP);
        SNumber = 0;
    }
}

// With no return point known the list shows "None"; Confirm casts, and the spell says there is
// no place to return to.
TEST_F(MenuAbilities, TheReturnSpellWithNoPointKnownSaysSo) {
    SaveFiles[1].ReturnCount = 0;
    Spell(1, 4);
    Press(ButtonConfirm);
    ASSERT_EQ(MenuStageReturnTo, MenuStage);
    Press(ButtonConfirm);
    EXPECT_EQ(MenuStageSpellResult, MenuStage);
    EXPECT_EQ(1, ReturnSelected);
    EXPECT_STREQ("You do not know a place to return to.", ResultL3);
    EXPECT_EQ(2, LandID);
}

TEST_F(MenuAbilities, TheMessageSpeedIsSetFromItsList) {
    BattMsg = 3;
    At(MenuStageTactics, 2);
    Press(ButtonConfirm);
    EXPECT_EQ(3, Menu[MenuStageMsgSpeed].CommandID);
    Press(ButtonDown);
    Press(ButtonDown);
    Press(ButtonConfirm);
    EXPECT_EQ(5, BattMsg);
    EXPECT_EQ(MenuStageNone, MenuStage);
    EXPECT_EQ(0, JoySwitch);
}

}  // namespace
}  // namespace lnf
