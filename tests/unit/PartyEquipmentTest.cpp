// The equipment recomputation: derived stats from the worn pieces, protections and immunities,
// item skills and their order, command skills, party-wide effects, ids past the tables, and
// the linked spells, which only the equipment menu's link choice changes.
#include <gtest/gtest.h>

#include "party/Party.h"
#include "tests/unit/PartyFixture.h"

namespace lnf {
namespace {

using test::PutItem;
using test::PutMember;

// Tests CalculateEquipment through the global tables: a test fills Party, Items, Class and
// BattleLogic, makes the call, and reads the results from the member record, the battle slot and
// the party-wide globals. A call rebuilds its results instead of adding to the old ones, which
// some tests show by taking a piece off and calling again. The derived fixture adds a second
// member and stored spell links; there the call, given LinkSpells::FromLinkMenu, also depends on
// CurrTurn and Menu[13] to Menu[16], which must be set beforehand.
class PartyEquipment : public testing::Test {
protected:
    // The tables are globals shared by the tests, so they are refilled before member 1 goes into
    // slot 1 with PutMember's defaults: strength 10, stamina 8, HPMax 40.
    void SetUp() override {
        test::EmptyParty();
        PutMember(1, 1, 1);
    }
    PartyDef& m = Party[1];
};

// The belt's three bonuses of 9 must not show up while its WalkHP of 2 must; the cap raises only
// intelligence, so the pairs compared below stay equal.
TEST_F(PartyEquipment, AnEmptySlotAddsNothingAndTheWaistAddsNoStat) {
    ItemDef& belt = PutItem(50, "Belt", EquipmentTypeWaist);
    belt.StrBonus = belt.DefBonus = belt.HPMaxBonus = 9;
    belt.WalkHP = 2;
    ItemDef& cap = PutItem(51, "Cap", EquipmentTypeHelmet);
    cap.IntBonus = 10;
    m.Waist = 50;
    m.Helmet = 51;
    // An empty slot holds id 0, so a bonus left in this record could be added for an empty slot.
    // The last check shows that the call clears it.
    Items[0].StrBonus = 77;  // record 0 never adds anything

    CalculateEquipment();

    EXPECT_EQ(m.Strength, m.AttackPower);
    EXPECT_EQ(m.Stamina, m.DefencePower);
    EXPECT_EQ(m.Agility, m.Agility2);
    EXPECT_EQ(m.Luck, m.Luck2);
    EXPECT_EQ(m.HPMax, m.HPMax2);
    EXPECT_EQ(m.MPMax, m.MPMax2);
    EXPECT_EQ(2, m.GainHPbyStep) << "the waist's skills still apply";
    EXPECT_EQ(0, Items[0].StrBonus);
}

TEST_F(PartyEquipment, ACursedPieceCountsLikeAnyOtherAndBonusesSaturate) {
    ItemDef& blade = PutItem(52, "Dread Blade", EquipmentTypeWeapon);
    blade.Cursed = 1;
    blade.StrBonus = 30;
    blade.HPMaxBonus = 5;
    ItemDef& ring = PutItem(53, "Giant Ring", EquipmentTypeRing);
    // 10 base + 30 + 65535 = 65575, above the 32767 that an int16_t holds. Taken as signed 16-bit,
    // this bonus would be -1 and the sum 39, so it has to be added unsigned and in a wider type.
    ring.StrBonus = 65535;
    m.Weapon = 52;
    m.LRing = 53;

    CalculateEquipment();

    EXPECT_EQ(32767, m.AttackPower) << "a 16-bit sum saturates instead of wrapping";
    EXPECT_EQ(m.HPMax + 5, m.HPMax2);
    // The battle slot has its own copy of the maximum, 40 + 5 = 45 here, which must follow the
    // member record.
    EXPECT_EQ(m.HPMax2, BattleLogic[1].HPMax);
}

// Fire starts at the class's 2, the mail makes it 3 and the shield 5. A protection that a piece
// leaves unset does not overwrite, which is how wind keeps the class's 1.
TEST_F(PartyEquipment, ProtectionsOfTwoPiecesOverrideTheClassInSlotOrder) {
    Class[1].ArmorElements[1] = 2;  // fire: the class halves it
    Class[1].ArmorElements[4] = 1;  // wind: the class is weak
    Class[1].Immunity[1] = 1;       // poison
    ItemDef& mail = PutItem(54, "Mail", EquipmentTypeArmor);
    mail.ArmorElements[1] = 3;
    mail.ArmorElements[2] = 3;  // ice
    ItemDef& shield = PutItem(55, "Flame Shield", EquipmentTypeShield);
    shield.ArmorElements[1] = 5;  // fire absorbed
    // An item names its immunity by number, while the class has an array with one flag per
    // immunity; 7 arrives as ImmuneInstantDeath.
    shield.Immunities = 7;
    m.Armor = 54;
    m.Shield = 55;

    CalculateEquipment();

    EXPECT_EQ(5, m.ArmorElements[1]) << "the later slot wins";
    EXPECT_EQ(3, m.ArmorElements[2]);
    EXPECT_EQ(1, m.ArmorElements[4]) << "the class's own protection stays";
    EXPECT_EQ(1, m.ImmunePoison);
    EXPECT_EQ(1, m.ImmuneInstantDeath);
    EXPECT_EQ(0, m.ImmuneStun);

    // Without the shield the mail's 3 must come back and the immunity must go, so the second call
    // may not build on the first one's results.
    m.Shield = 0;
    CalculateEquipment();
    EXPECT_EQ(3, m.ArmorElements[1]);
    EXPECT_EQ(0, m.ImmuneInstantDeath);
}

struct SkillCase {
    const char* what;
    int skillType, oldCommand, newCommand;  // item command numbers: one below the id
    bool know3, know4;                      // commands 3 and 4 afterwards
};

TEST_F(PartyEquipment, CommandSkills) {
    test::PutCommand(3, "Steal", 4);
    test::PutCommand(4, "Jump", 6);
    // Command 3 has to be known from the class, or the replacing rows would have nothing to take
    // away.
    Class[1].CommandsStartWith[3] = 1;
    const SkillCase cases[] = {
        {"adds command 4", 1, 0, 3, true, true},
        {"replaces 3 by 4", 2, 2, 3, false, true},
        {"replaces a command not known: nothing", 2, 5, 3, true, false},
        {"adds a nameless command: dropped again", 1, 0, 6, true, false},
        {"adds a command past the table: nothing", 1, 0, 300, true, false},
        {"replaces by a command past the table: nothing", 2, 2, 65535, true, false},
        {"another skill type: nothing", 3, 2, 3, true, false},
    };
    // The rows share one member with no new SetUp between them. Command 4, gained in the second
    // row, must be gone in the third, so the learned commands have to start from the class again.
    for (const SkillCase& c : cases) {
        SCOPED_TRACE(c.what);
        ItemDef& gloves = PutItem(56, "Gloves", EquipmentTypeRing);
        gloves.SkillType = static_cast<uint8_t>(c.skillType);
        gloves.SkillOldCommand = static_cast<uint16_t>(c.oldCommand);
        // The id is this number plus one: 3 gives command 4. For 65535 that is 65536, which would
        // wrap to 0 in 16 bits and slip past a check against the table's end.
        gloves.SkillNewCommand = static_cast<uint16_t>(c.newCommand);
        m.RRing = 56;

        CalculateEquipment();

        EXPECT_EQ(1, m.CommandsLearned[1]);
        EXPECT_EQ(c.know3 ? 1 : 0, m.CommandsLearned[3]);
        EXPECT_EQ(c.know4 ? 1 : 0, m.CommandsLearned[4]);
        EXPECT_EQ(0, m.CommandsLearned[7]);
        bool listed4 = false;
        // The battle list is filled from index 1, so the loop includes the count itself.
        for (int k = 1; k <= m.BattleCommandsIDCount; ++k) listed4 |= m.BattleCommandsID[k] == 4;
        EXPECT_EQ(c.know4, listed4) << "the battle list shows the command the item gives";
    }
}

// Slot 1 sets the gold bonus to 10, then slot 2 replaces it with 25; a sum would be 35. The Gold
// Charm has no XYOn, and that does not undo the ShowCoordinates value from the Coin Charm.
TEST_F(PartyEquipment, PartyWideEffectsComeFromTheLastPieceAppliedAndAreResetFirst) {
    PutMember(2, 2, 1);
    ItemDef& a = PutItem(57, "Coin Charm", EquipmentTypeRing);
    a.GoldUp = 10;
    a.XYOn = 1;
    ItemDef& b = PutItem(58, "Gold Charm", EquipmentTypeRing);
    b.GoldUp = 25;
    b.EncounterRateChange = 3;
    Party[1].RRing = 57;
    Party[2].RRing = 58;

    CalculateEquipment();
    EXPECT_EQ(25, PartyGoldUp) << "the later member in battle order, not the sum";
    EXPECT_EQ(3, PartyEncounterRateChange);
    EXPECT_EQ(5, ShowCoordinates);

    Party[1].RRing = 0;
    CalculateEquipment();
    EXPECT_EQ(0, ShowCoordinates);
}

// Item and member fields for one skill differ in name, so a crossed assignment is easy to make:
// the MP counter must leave its HP twin at 0. CounterAttack ends as 40, not 15 + 40 = 55.
TEST_F(PartyEquipment, SkillValuesGoToTheirFields) {
    ItemDef& spear = PutItem(59, "Spear", EquipmentTypeWeapon);
    spear.CounterMagicbyMP = 30;
    spear.WeaponElement = 2;
    spear.CounterAttack = 15;
    spear.DamageAbsorbHP = 8;
    ItemDef& ring = PutItem(60, "Ring", EquipmentTypeRing);
    ring.CounterAttack = 40;  // a later slot replaces the value
    m.Weapon = 59;
    m.LRing = 60;
    CalculateEquipment();
    EXPECT_EQ(30, m.CounterWithSpellLinkbyMP);
    EXPECT_EQ(0, m.CounterWithSpellLinkbyHP);
    EXPECT_EQ(2, m.WeaponElement);
    EXPECT_EQ(40, m.CounterAttack);
    EXPECT_EQ(8, m.DamageHPAbsorb);
}

// Ids serve as table indexes, so 1500, the negative -3 and class 300 must be caught before the
// lookup. The stats then equal the base values, as with empty slots.
TEST_F(PartyEquipment, IdsPastTheTablesAreNone) {
    m.Weapon = 1500;
    m.Armor = -3;
    m.ClassID = 300;
    CalculateEquipment();
    EXPECT_EQ(m.Strength, m.AttackPower);
    EXPECT_EQ(m.Stamina, m.DefencePower);
    EXPECT_EQ(0, m.CommandsLearnedCount) << "a class past the table starts with no command";

    BattleLogic[1].PartyMemberID = 40;  // a slot naming no member record
    CalculateEquipment();
    EXPECT_EQ(0, BattleLogic[1].HP);
}

// Linked spells. Member 1 (slot 1) wears a ring whose final-attack skill casts spell 3, chosen
// earlier. Member 2 (slot 2) knows a Magic command with spells 1 and 2 in battle.
class PartyLinkedSpells : public PartyEquipment {
protected:
    // The base SetUp must run first, since it refills the database that the other lines extend.
    // Class 2 starts with commands 1 and 2, which puts Magic at position 2 of the battle list.
    void SetUp() override {
        PartyEquipment::SetUp();
        test::PutSpell(2, "Fire", 0, 1);
        test::PutSpell(3, "Ice", 0, 1);
        BattleCommands[2].SpellsEnabled[2] = 1;
        BattleCommands[2].SpellsEnabled[3] = 1;
        Class[2].CommandsStartWith[1] = Class[2].CommandsStartWith[2] = 1;
        PutMember(2, 2, 2);
        Party[2].SpellsLearned[1] = Party[2].SpellsLearned[2] = 1;
        ItemDef& ring = PutItem(61, "Phoenix Ring", EquipmentTypeRing);
        ring.FinalAttack = 50;
        ring.CounterMagic = 20;
        ItemDef& staff = PutItem(62, "Staff", EquipmentTypeWeapon);
        staff.LowerSpellMP = 30;
        Party[1].RRing = 61;
        Party[1].SkillsLinkedtoSpellID[LinkedFinalAttack] = 3;
        Party[1].SkillsLinkedtoSpellID[LinkedCounterMagic] = 3;
        Party[2].Weapon = 62;
        Party[2].SkillsLinkedtoSpellID[LinkedLowerSpellMP] = 1;
        CalculateEquipment();  // lists as the menus show them
        // The tests point at commands and spells by position, so these places must hold Magic and
        // Fire; a fatal failure here keeps the test body from running.
        ASSERT_EQ(2, Party[2].BattleCommandsID[2]);
        ASSERT_EQ(2, Party[2].BattleSpellsID[2][2]);
    }
    // The link-menu cursors on member 2's Magic command, second spell (Fire).
    void CursorsOnFire() {
        // Cursors hold list positions, not ids: Menu[15] selects BattleCommandsID[2], and Menu[16]
        // then selects BattleSpellsID[2][2]. Here both positions happen to equal the ids.
        Menu[15].CommandID = 2;
        Menu[16].CommandID = 2;
    }
};

// The cursors rest on spell 2, yet a call without an argument must ignore them: the links stay 3
// and 1 whichever slot has the turn.
TEST_F(PartyLinkedSpells, ARecomputationOutsideTheEquipmentMenuKeepsEveryChoice) {
    CursorsOnFire();
    for (int turn : {1, 2, 7}) {  // 7: a monster slot, as after a victory
        SCOPED_TRACE(turn);
        CurrTurn = static_cast<int16_t>(turn);
        CalculateEquipment();
        EXPECT_EQ(3, Party[1].SkillsLinkedtoSpellID[LinkedFinalAttack]);
        EXPECT_EQ(3, Party[1].SkillsLinkedtoSpellID[LinkedCounterMagic]);
        EXPECT_EQ(1, Party[2].SkillsLinkedtoSpellID[LinkedLowerSpellMP]);
        EXPECT_EQ(0, Party[2].SkillsLinkedtoSpellID[LinkedFinalAttack]);
        EXPECT_EQ(50, Party[1].FinalAttackLink);
    }
}

// CurrTurn gives the battle slot, Menu[13] the equipment slot and Menu[14] the item expected in
// it; the cursors lead to spell 2. Both linked skills of the amulet receive that spell.
TEST_F(PartyLinkedSpells, PuttingOnALinkedItemStoresTheLinkMenuChoiceForThatItemOnly) {
    ItemDef& amulet = PutItem(63, "Amulet", EquipmentTypeRing);
    amulet.FinalAttack = 25;
    amulet.WeaponEffect = 1;
    Party[2].LRing = 63;  // just put on in slot 7 by the equipment menu
    CurrTurn = 2;
    Menu[13].CommandID = 7;
    Menu[14].CommandID = 63;
    CursorsOnFire();

    CalculateEquipment(LinkSpells::FromLinkMenu);

    EXPECT_EQ(2, Party[2].SkillsLinkedtoSpellID[LinkedFinalAttack]);
    EXPECT_EQ(2, Party[2].SkillsLinkedtoSpellID[LinkedWeaponEffect]);
    EXPECT_EQ(1, Party[2].SkillsLinkedtoSpellID[LinkedLowerSpellMP]) << "the staff keeps its spell";
    EXPECT_EQ(3, Party[1].SkillsLinkedtoSpellID[LinkedFinalAttack]) << "others keep theirs";
    EXPECT_EQ(25, Party[2].FinalAttackLink);
}

// Each row spoils one value of the valid choice {2, 7, 63, 2, 2} used in the test above, so a
// single mismatch must be enough to store nothing.
TEST_F(PartyLinkedSpells, ALinkChoiceForAnItemNotWornOrOutOfPlaceStoresNothing) {
    ItemDef& amulet = PutItem(63, "Amulet", EquipmentTypeRing);
    amulet.FinalAttack = 25;
    struct Case {
        const char* what;
        int turn, slot, item, commandPos, spellPos;
    };
    const Case cases[] = {
        {"the exchange was refused: slot 7 holds another piece", 2, 7, 61, 2, 2},
        {"no member in the slot", 9, 7, 63, 2, 2},
        {"command cursor past the list", 2, 7, 63, 9, 2},
        {"spell cursor past the table", 2, 7, 63, 2, 5000},
        {"spell cursor on an empty place", 2, 7, 63, 2, 40},
        {"no such equipment slot", 2, 8, 63, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Party[2].LRing = 63;
        // Cleared per row, so a spell wrongly stored by one row cannot make the later rows fail
        // too.
        Party[2].SkillsLinkedtoSpellID[LinkedFinalAttack] = 0;
        CurrTurn = static_cast<int16_t>(c.turn);
        Menu[13].CommandID = c.slot;
        Menu[14].CommandID = c.item;
        Menu[15].CommandID = c.commandPos;
        Menu[16].CommandID = c.spellPos;
        CalculateEquipment(LinkSpells::FromLinkMenu);
        EXPECT_EQ(0, Party[2].SkillsLinkedtoSpellID[LinkedFinalAttack]);
        EXPECT_EQ(3, Party[1].SkillsLinkedtoSpellID[LinkedFinalAttack]);
    }
}

}  // namespace
}  // namespace lnf
