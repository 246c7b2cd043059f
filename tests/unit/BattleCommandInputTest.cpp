// Battle command input: each command kind's path from the command menu, the target cursor,
// Cancel, the spell and item lists, and the routing of a spell by its target.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/CommandInput.h"
#include "engine/CloseButton.h"
#include "engine/EndSignals.h"
#include "engine/Holds.h"
#include "tests/support/BattleFixture.h"

namespace lnf::test {
namespace {

class CommandInput : public BattleTest {
protected:

    // The hero's only command is one of kind `type`.
    void OnlyCommand(int type) {
        SetName(BattleCommands[5].Name, "Cmd");
        BattleCommands[5].Type = static_cast<int16_t>(type);
        Party[1].BattleCommandsID[1] = 5;
        Party[1].BattleCommandsIDCount = 1;
    }

    // The hero's only command is Magic with one spell, Bolt, aimed at one enemy.
    void OnlyMagic() {
        OnlyCommand(CommandTypeMagic);
        SetName(Spells[11].Name, "Bolt");
        Spells[11].Target = TargetOneEnemy;
        Party[1].BattleSpellsID[5][1] = 11;
        Party[1].BattleSpellsIDCount[5] = 1;
    }

    // The hero's only command is Item, with two Tonics (spell items aimed at one ally), the
    // first item of the list.
    void OnlyItems() {
        OnlyCommand(CommandTypeItem);
        Items[1].ItemCount = 20;
        SetName(Items[1].Name, "Tonic");
        Items[1].ItemType = ItemTypeSpell;
        Items[1].SpellID = 0;
        Spells[1].Target = TargetOneAlly;
        for (int i = 0; i < kPartyItems; ++i) PartyItems[i].Quanity = 0;
        PartyItems[1].Quanity = 2;
    }
};

struct KindCase {
    const char* what;
    int type;
    int stage, target, attackNumber;
};

TEST_F(CommandInput, EachCommandKindFromTheMenu) {
    const KindCase cases[] = {
        {"Attack", CommandTypeAttack, BattleStageAttackTarget, 5, 0},
        {"Attack twice", CommandTypeAttack2, BattleStageAttackTarget, 5, 1},
        {"Attack four times", CommandTypeAttack4, BattleStageAttackTarget, 5, 3},
        {"Attack eight times", CommandTypeAttack8, BattleStageAttackTarget, 5, 7},
        {"Attack every monster: strikes at once", CommandTypeAttackAll, BattleStageAttackAllResult, 5, 2},
        {"Examine", CommandTypeExamine, BattleStageExamineTarget, 5, 0},
        {"Run", CommandTypeRun, BattleStageRun, 1, 0},
        {"a kind that does nothing", 3, BattleStageCommand, 1, 0},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        OnlyCommand(c.type);
        if (c.type == 3) {  // a second command that does something, so the turn is kept
            Party[1].BattleCommandsID[2] = 1;
            Party[1].BattleCommandsIDCount = 2;
        }
        Meet({1, 1, 1});
        OpenToCommands();
        BattleLogic[1].TargetID = 1;
        Press(kConfirmKey);
        EXPECT_EQ(BattleStage, c.stage);
        EXPECT_EQ(BattleLogic[1].TargetID, c.target);
        EXPECT_EQ(BattleLogic[1].AttackNumber, c.attackNumber);
    }
}

TEST_F(CommandInput, TheCommandCursorAndCancel) {
    PutRun();
    Meet({1});
    OpenToCommands();
    Press(KEY_UP);
    EXPECT_EQ(BattleLogic[1].SelectedCommandID, 1);
    Press(KEY_DOWN);
    Press(KEY_DOWN);
    EXPECT_EQ(BattleLogic[1].SelectedCommandID, 2);
    Press(KEY_UP);
    Press(kConfirmKey);
    ASSERT_EQ(BattleStage, BattleStageAttackTarget);
    Press(kCancelKey);
    EXPECT_EQ(BattleStage, BattleStageCommand);
    EXPECT_EQ(BattleLogic[1].TargetID, 1);
}

TEST_F(CommandInput, TheTargetCursorSkipsADeadMonster) {
    Meet({1, 2, 3});
    OpenToCommands();
    BattleLogic[6].HP = 0;
    BattleLogic[6].Dead = 1;
    Press(kConfirmKey);
    ASSERT_EQ(BattleLogic[1].TargetID, 5);
    const size_t before = host.sleeps.size();
    Press(KEY_RIGHT);
    EXPECT_EQ(BattleLogic[1].TargetID, 7);
    Press(KEY_RIGHT);
    EXPECT_EQ(BattleLogic[1].TargetID, 7);
    Press(KEY_LEFT);
    EXPECT_EQ(BattleLogic[1].TargetID, 5);
    Frame();  // the target stage waits on every frame, pressed or not
    const std::vector<int> wait = test::HostFake::HoldOf(ControlSpeed);
    EXPECT_EQ(std::vector<int>(host.sleeps.begin() + static_cast<long>(before), host.sleeps.end()),
              test::Waits({wait, wait, wait, wait}));
}

// At the slowest message speed a cursor move or a choice waits 300 ms; an end request that
// comes meanwhile ends that wait within a slice, as in a long wait.
TEST_F(CommandInput, TheWaitAfterAChoiceGivesWayToAnEndRequest) {
    constexpr int kRequestAt = 50;
    for (const auto request : HostFake::kEndRequests) {
        BattMsg = 5;
        CalculateControlSpeed();
        ASSERT_GT(ControlSpeed, 250);
        Meet({1, 2});
        OpenToCommands();
        host.sleeps.clear();
        host.RequestEndAt(kRequestAt, request);
        Press(kConfirmKey);
        host.afterSleep = nullptr;
        EXPECT_EQ(BattleStage, BattleStageAttackTarget) << "the choice is taken";
        EXPECT_LE(host.WaitedAfterRequest(), kHoldSlice);
        done = 0;
        SetEndSignalled(false);
        TakeCloseRequest();
        SetUp();
    }
}

struct RestCase {
    const char* what;
    int commandKind;     // the hero's only command (0: the sample's Attack)
    int confirms;        // Confirms from the command menu to the stage (-1: the opening)
    int stage;
    int key;             // held on the measured frame (0: none)
    bool controlWait;    // the frame waits ControlSpeed (else the short rest, or nothing)
    bool shortRest;
    int lastTurn = 0;    // the acting slot the last battle left in CurrTurn
};

// A stage waiting for the player rests a little on a frame in which its input did nothing,
// whatever is held; a cursor move or a choice keeps its own wait (or none) and no more.
TEST_F(CommandInput, AStageWaitingForThePlayerRestsWhenItsInputDidNothing) {
    const RestCase cases[] = {
        {"opening, nothing held", 0, -1, BattleStageOpening, 0, false, true},
        {"opening, Left held", 0, -1, BattleStageOpening, KEY_LEFT, false, true},
        {"opening after a battle the hero ended", 0, -1, BattleStageOpening, 0, false, true, 1},
        {"opening after a battle the hero ended, Left held", 0, -1, BattleStageOpening, KEY_LEFT,
         false, true, 1},
        {"opening after a battle a monster ended", 0, -1, BattleStageOpening, 0, false, true, 5},
        {"command menu, nothing held", 0, 0, BattleStageCommand, 0, false, true},
        {"command menu, Left held", 0, 0, BattleStageCommand, KEY_LEFT, false, true},
        {"command menu, Cancel held", 0, 0, BattleStageCommand, kCancelKey, false, true},
        {"command menu, Up at the top waits as ever", 0, 0, BattleStageCommand, KEY_UP, true, false},
        {"command menu, Confirm waits and chooses", 0, 0, BattleStageCommand, kConfirmKey, true, false},
        {"target cursor, nothing held: its own wait", 0, 1, BattleStageAttackTarget, 0, true, false},
        {"target cursor, Up held: its own wait", 0, 1, BattleStageAttackTarget, KEY_UP, true, false},
        {"spell list, Left held", CommandTypeMagic, 1, BattleStageSpellList, KEY_LEFT, false, true},
        {"spell list, Up at the top waits", CommandTypeMagic, 1, BattleStageSpellList, KEY_UP, true, false},
        {"spell list, Cancel goes back at once", CommandTypeMagic, 1, BattleStageSpellList, kCancelKey, false, false},
        {"item list, Right held", CommandTypeItem, 1, BattleStageItemList, KEY_RIGHT, false, true},
        {"item target, Up held", CommandTypeItem, 2, BattleStageItemTarget, KEY_UP, false, true},
        {"item target, Right waits", CommandTypeItem, 2, BattleStageItemTarget, KEY_RIGHT, true, false},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.commandKind == CommandTypeMagic) OnlyMagic();
        if (c.commandKind == CommandTypeItem) OnlyItems();
        CurrTurn = static_cast<int16_t>(c.lastTurn);
        Meet({1, 2});
        if (c.confirms < 0) {
            Frame();
        } else {
            OpenToCommands();
            for (int i = 0; i < c.confirms; ++i) Press(kConfirmKey);
        }
        Frame();  // the stage's first frame (the spell list sets its spell on it)
        ASSERT_EQ(BattleStage, c.stage);
        host.sleeps.clear();
        if (c.key != 0)
            Press(c.key);
        else
            Frame();
        std::vector<int> expected;
        if (c.controlWait) expected = test::HostFake::HoldOf(ControlSpeed);
        if (c.shortRest) expected.push_back(8);
        EXPECT_EQ(host.sleeps, expected);
        SetUp();  // the next case starts a battle of its own
    }
}

TEST_F(CommandInput, AMemberWithNothingToDoPassesItsTurn) {
    OnlyCommand(3);
    Meet({1});
    Frame();
    Press(kConfirmKey);
    ASSERT_TRUE(RunUntil([] { return BattleStage == BattleStagePause; }, 10));
    ASSERT_TRUE(RunUntil([] { return BattleStage == BattleStageGauges; }, 10));
    EXPECT_EQ(BattleLogic[1].HasteGage, 0);
}

// A member whose only command can't lead anywhere: Item with nothing usable in the bag, or a
// skill whose spell is missing. A player pressing Confirm and Cancel would go round the menu
// for ever; the turn passes instead.
TEST_F(CommandInput, AMemberWhoseOnlyCommandLeadsNowherePassesItsTurn) {
    struct Case {
        const char* what;
        int type, spell;  // the skill's EqualToSpellID
        int item;         // an item held, or 0
        uint8_t itemType;
        int itemTarget;   // the held item's spell target
    } cases[] = {
        {"Item with an empty bag", CommandTypeItem, 0, 0, 0, 0},
        {"Item with only a seed", CommandTypeItem, 0, 3, ItemTypeSeed, TargetOneAlly},
        {"Item with a spell item aimed at the foe", CommandTypeItem, 0, 3, ItemTypeSpell,
         TargetOneEnemy},
        {"a skill past the spell table", CommandTypeSkill, 4000, 0, 0, 0},
        {"a skill of no spell", CommandTypeSkill, -1, 0, 0, 0},
        {"a skill whose spell has no target", CommandTypeSkill, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnlyCommand(c.type);
        BattleCommands[5].EqualToSpellID = static_cast<int16_t>(c.spell);
        Spells[11].Target = 77;
        Items[1].ItemCount = 20;
        for (int i = 0; i < kPartyItems; ++i) PartyItems[i].Quanity = 0;
        if (c.item > 0) {
            SetName(Items[c.item].Name, "Thing");
            Items[c.item].ItemType = c.itemType;
            Items[c.item].SpellID = 0;  // spell 1
            Spells[1].Target = static_cast<int16_t>(c.itemTarget);
            PartyItems[c.item].Quanity = 1;
        }
        Party[1].Haste = 1000;  // the hero's turn comes first
        Meet({1});
        Frame();
        Press(kConfirmKey);
        bool passed = false;
        for (int i = 0; i < 40 && !passed; ++i) {
            passed = CurrTurn == 1 && BattleStage == BattleStagePause;
            if (!passed) Press(i % 2 == 0 ? kConfirmKey : kCancelKey);
        }
        EXPECT_TRUE(passed) << "stage " << BattleStage;
        if (!passed) continue;
        EXPECT_TRUE(RunUntil([] { return BattleStage == BattleStageGauges; }, 10));
        EXPECT_EQ(BattleLogic[1].HasteGage, 0);
    }
}

struct RouteCase {
    const char* what;
    int target, effect;
    bool fromList;
    int stage, firstTarget, spellNumber;
};

TEST_F(CommandInput, ASpellIsRoutedByItsTarget) {
    Hero(2, 2, "Bren");
    Hero(3, 3, "Cato");
    const RouteCase cases[] = {
        {"one enemy", TargetOneEnemy, 1, true, BattleStageSpellEnemy, 6, 0},
        {"one enemy, a revive starts on slot 5", TargetOneEnemy, 19, true, BattleStageSpellEnemy, 5, 0},
        {"one ally", TargetOneAlly, 2, true, BattleStageSpellAlly, 2, 0},
        {"one ally, a revive starts on slot 1", TargetOneAlly, 20, true, BattleStageSpellAlly, 1, 0},
        {"self", TargetSelf, 2, true, BattleStageSpellResult, 2, 0},
        {"all enemies", TargetAllEnemies, 1, true, BattleStageGroupSpellResult, 6, 0},
        {"all allies from the list, a summon out", TargetAllAllies, 2, true, BattleStageGroupSpellResult, 2, 2},
        {"all allies from a skill", TargetAllAllies, 2, false, BattleStageGroupSpellResult, 2, 1},
        {"everyone", TargetEveryone, 1, true, BattleStageAllSpellResult, 2, 2},
        {"random", TargetRandom, 1, true, BattleStageSpellResult, -1, 0},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.what);
        Meet({1, 1});
        BattleBegin();
        SetSlotHP(1, 0);
        SetSlotHP(5, 0);
        SummonBattleCount = 1;
        FindAlive();
        CurrTurn = 2;
        BattleLogic[2].SpellNumber = 0;
        Spells[9].Target = static_cast<int16_t>(c.target);
        Spells[9].Effect = static_cast<int16_t>(c.effect);
        SetName(Spells[9].Name, "Spell");
        RouteSpell(9, c.fromList);
        EXPECT_EQ(BattleStage, c.stage);
        if (c.firstTarget > 0) {
            EXPECT_EQ(BattleLogic[2].TargetID, c.firstTarget);
        } else {
            const int t = BattleLogic[2].TargetID;
            EXPECT_TRUE(t == 2 || t == 3 || t == 6) << t;  // a living slot of 1..MonL
        }
        EXPECT_EQ(BattleLogic[2].SpellNumber, c.spellNumber);
    }
}

TEST_F(CommandInput, ASpellIdOrTargetFromDataOutsideTheTablesIsNone) {
    Meet({1});
    BattleBegin();
    FindAlive();
    CurrTurn = 1;
    BattleStage = BattleStageSkill;
    EXPECT_FALSE(RouteSpell(-32768, false));
    EXPECT_FALSE(RouteSpell(2001, false));
    Spells[9].Target = 77;
    EXPECT_FALSE(RouteSpell(9, true));
    EXPECT_EQ(BattleStage, BattleStageSkill);
}

TEST_F(CommandInput, TheSpellListAndItsTargets) {
    OnlyCommand(CommandTypeMagic);
    for (int s = 11; s <= 13; ++s) {
        SetName(Spells[s].Name, s == 11 ? "Bolt" : (s == 12 ? "Mend" : "Blaze"));
        Party[1].BattleSpellsID[5][s - 10] = static_cast<int16_t>(s);
    }
    Spells[11].Target = TargetOneEnemy;
    Spells[12].Target = TargetOneAlly;
    Party[1].BattleSpellsIDCount[5] = 3;
    Meet({1, 2});
    OpenToCommands();
    Press(kConfirmKey);
    ASSERT_EQ(BattleStage, BattleStageSpellList);
    Frame();
    EXPECT_EQ(BattleLogic[1].FinalSpellsID, 11);
    for (int i = 0; i < 4; ++i) Press(KEY_DOWN);  // past the third: back onto it
    EXPECT_EQ(BattleLogic[1].SelectedSpellID, 3);
    EXPECT_EQ(BattleLogic[1].FinalSpellsID, 13);
    Press(KEY_UP);
    Press(KEY_UP);
    Press(kConfirmKey);  // Bolt: one enemy
    ASSERT_EQ(BattleStage, BattleStageSpellEnemy);
    EXPECT_EQ(BattleLogic[1].TargetID, 5);
    Press(KEY_RIGHT);
    EXPECT_EQ(BattleLogic[1].TargetID, 6);
    Press(kCancelKey);
    EXPECT_EQ(BattleStage, BattleStageSpellList);
    EXPECT_EQ(BattleLogic[1].TargetID, 1);
    Press(KEY_DOWN);
    Press(kConfirmKey);  // Mend: one ally
    ASSERT_EQ(BattleStage, BattleStageSpellAlly);
    EXPECT_EQ(BattleLogic[1].TargetID, 1);
    Press(kConfirmKey);
    EXPECT_EQ(BattleStage, BattleStageSpellResult);
    Press(kCancelKey);
}

// A revive's cursor reaches every slot of the side it aims at, whatever the battle holds.
TEST_F(CommandInput, AReviveCursorCoversTheWholeSide) {
    struct Case {
        const char* what;
        int target, first, last;
    } cases[] = {
        {"monsters", TargetOneEnemy, 5, 11},
        {"members", TargetOneAlly, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnlyCommand(CommandTypeMagic);
        SetName(Spells[11].Name, "Raise");
        Spells[11].Target = static_cast<int16_t>(c.target);
        Spells[11].Effect = 19;
        Party[1].BattleSpellsID[5][1] = 11;
        Party[1].BattleSpellsIDCount[5] = 1;
        Meet({1, 2});
        OpenToCommands();
        Press(kConfirmKey);
        ASSERT_EQ(BattleStage, BattleStageSpellList);
        Press(kConfirmKey);
        ASSERT_EQ(BattleLogic[1].TargetID, c.first);
        for (int i = 0; i < 10; ++i) Press(KEY_RIGHT);
        EXPECT_EQ(BattleLogic[1].TargetID, c.last);
        for (int i = 0; i < 10; ++i) Press(KEY_LEFT);
        EXPECT_EQ(BattleLogic[1].TargetID, c.first);
        // A slot the battle leaves empty can be aimed at; raising it changes no side.
        for (int i = 0; i < 10; ++i) Press(KEY_RIGHT);
        Press(kConfirmKey);
        ASSERT_TRUE(RunUntil([] { return BattleStage == BattleStageGauges; }, 10));
        FindAlive();
        EXPECT_EQ(CharC, 1);
        EXPECT_EQ(MonC, 2);
    }
}

TEST_F(CommandInput, CancelForgetsAPendingSkillAndAPendingMug) {
    OnlyCommand(CommandTypeSkill);
    BattleCommands[5].EqualToSpellID = 10;  // spell 11
    SetName(Spells[11].Name, "Bolt");
    Spells[11].Target = TargetOneEnemy;
    Meet({1});
    OpenToCommands();
    Press(kConfirmKey);
    EXPECT_EQ(BattleStage, BattleStageSkill);
    EXPECT_EQ(UsingCommand, 1);
    Frame();
    ASSERT_EQ(BattleStage, BattleStageSpellEnemy);
    EXPECT_EQ(BattleLogic[1].FinalSpellsID, 11);
    Press(kCancelKey);
    EXPECT_EQ(UsingCommand, 0);

    OnlyCommand(CommandTypeMug);
    BattleStage = BattleStageCommand;
    Press(kConfirmKey);
    ASSERT_EQ(BattleStage, BattleStageStealTarget);
    EXPECT_EQ(BattleLogic[1].Mug, 1);
    Press(kCancelKey);
    EXPECT_EQ(BattleStage, BattleStageCommand);
    EXPECT_EQ(BattleLogic[1].Mug, 0);
}

TEST_F(CommandInput, TheItemListWalksOnlyTheItemsInTheBag) {
    OnlyCommand(CommandTypeItem);
    Items[1].ItemCount = 20;
    SetName(Items[12].Name, "Tonic");
    Items[12].ItemType = ItemTypeSpell;
    Items[12].SpellID = 0;  // spell 1, Heal: one ally
    Spells[1].Target = TargetOneAlly;
    for (int i = 0; i < kPartyItems; ++i) PartyItems[i].Quanity = 0;
    PartyItems[12].Quanity = 2;
    Meet({1});
    OpenToCommands();
    Press(kConfirmKey);
    ASSERT_EQ(BattleStage, BattleStageItemList);
    EXPECT_EQ(BattleLogic[1].SelectedSpellID, 1);  // item 1, not held
    Press(kConfirmKey);
    EXPECT_EQ(BattleStage, BattleStageItemList) << "an item not held is refused";
    Press(KEY_DOWN);
    EXPECT_EQ(BattleLogic[1].SelectedSpellID, 12);
    Press(KEY_UP);
    EXPECT_EQ(BattleLogic[1].SelectedSpellID, 12);
    Press(KEY_DOWN);
    EXPECT_EQ(BattleLogic[1].SelectedSpellID, 12);
    Press(kConfirmKey);
    ASSERT_EQ(BattleStage, BattleStageItemTarget);
    Press(kConfirmKey);
    EXPECT_EQ(BattleStage, BattleStageItemResult);
    EXPECT_EQ(PartyItems[12].Quanity, 1);
}

// Only a spell item is used in battle. Any other item, even one whose stored spell number
// names a spell aimed at an ally, is refused and the cursor stays on it in the list.
TEST_F(CommandInput, TheItemListRefusesItemsThatAreNotSpellItems) {
    struct Case {
        const char* what;
        uint8_t type;
    };
    const Case cases[] = {
        {"a weapon", ItemTypeEquipment}, {"a spell book", ItemTypeSpellBook},
        {"a seed", ItemTypeSeed},        {"a key item", ItemTypeKey},
        {"a plain item", ItemTypePlain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnlyCommand(CommandTypeItem);
        Items[1].ItemCount = 20;
        SetName(Items[3].Name, "Short Sword");
        Items[3].ItemType = c.type;
        Items[3].EquipmentType = c.type == ItemTypeEquipment ? EquipmentTypeWeapon : 0;
        Items[3].SpellID = 0;  // spell 1, Heal: one ally
        Spells[1].Target = TargetOneAlly;
        for (int i = 0; i < kPartyItems; ++i) PartyItems[i].Quanity = 0;
        PartyItems[3].Quanity = 1;
        SetName(Items[12].Name, "Tonic");  // a usable item too, so the command is open
        Items[12].ItemType = ItemTypeSpell;
        Items[12].SpellID = 0;
        PartyItems[12].Quanity = 1;
        Meet({1});
        OpenToCommands();
        Press(kConfirmKey);
        ASSERT_EQ(BattleStage, BattleStageItemList);
        Press(KEY_DOWN);
        ASSERT_EQ(BattleLogic[1].SelectedSpellID, 3);
        Press(kConfirmKey);
        EXPECT_EQ(BattleStage, BattleStageItemList);
        EXPECT_EQ(BattleLogic[1].SelectedSpellID, 3);
        EXPECT_EQ(PartyItems[3].Quanity, 1);
        Press(kCancelKey);
        EXPECT_EQ(BattleStage, BattleStageCommand);
    }
}

TEST_F(CommandInput, ARandomReviveWithNobodyDownEndsTheTurn) {
    Meet({1});
    BattleBegin();
    FindAlive();
    CurrTurn = 1;
    Spells[9].Target = TargetRandom;
    Spells[9].Effect = 19;
    RouteSpell(9, true);
    EXPECT_EQ(BattleStage, BattleStagePause);
    EXPECT_EQ(PauseSwitch, PauseSwitchArmed);
}

}  // namespace
}  // namespace lnf::test
