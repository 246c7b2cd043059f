// Recruiting (into the last battle slot, never into a full party) and class change (re-roll,
// everything back into the bag, level spells forgotten, other spells kept).
#include <gtest/gtest.h>

#include <utility>

#include "party/Party.h"
#include "tests/unit/PartyFixture.h"

namespace lnf {
namespace {

using test::HostFake;
using test::TempWorkDir;

// A party of three in battle order 3, 1, 2, and character 9 who can join: a level-2 mage of
// class 2 with a ring that raises HP.
void PartyOfThreeAndAMage() {
    test::EmptyParty();
    test::PutMember(1, 3, 1);
    test::PutMember(2, 1, 1);
    test::PutMember(3, 2, 1);
    for (int slot = 1; slot <= 3; ++slot) BattleLogic[slot].HP = 11 * slot;
    ClassDef& mage = Class[2];
    test::Text(mage.Name, "Mage");
    mage.CommandsStartWith[2] = 1;
    mage.MagDefPercent = 30;
    CharacterDef& t = Characters[9];
    test::Text(t.Name, "Mira");
    t.ClassID = 2;
    t.Level = 2;
    t.XP = 15;
    t.SpriteID = 14;
    t.RRingID = 30;
    test::PutItem(30, "Life Ring", EquipmentTypeRing).HPMaxBonus = 25;
    PartyItems[30].Quanity = 2;
    test::PutSpell(1, "Heal", 2, 1);
    test::PutSpell(2, "Bolt", 0, 2);
    test::PutSpell(3, "Storm", 0, 3);
    BattleCommands[2].SpellsEnabled[2] = 1;
}

// Each test runs in an empty working folder, with that party and that mage in the tables.
class PartyRecruit : public ::testing::Test {
protected:
    void SetUp() override { PartyOfThreeAndAMage(); }

    TempWorkDir dir;
    HostFake host;
};

TEST_F(PartyRecruit, TheFourthMemberTakesTheLastSlot) {

    SetupPartyMember(9);

    EXPECT_EQ(4, PartyCharCount);
    EXPECT_EQ(4, CharBattleCount);
    EXPECT_EQ(4, BattleLogic[4].PartyMemberID);
    EXPECT_EQ(3, BattleLogic[1].PartyMemberID) << "the battle order is kept";
    const PartyDef& m = Party[4];
    EXPECT_STREQ("Mira", m.Name);
    EXPECT_EQ(9, m.CharacterID);
    EXPECT_EQ(2, m.ClassID);
    EXPECT_EQ(14, m.SpriteID);
    EXPECT_EQ(2, m.Level);
    EXPECT_EQ(15, m.XP);
    EXPECT_EQ(30, m.MagDef);
    EXPECT_EQ(30, m.RRing);
    EXPECT_EQ(2, PartyItems[30].Quanity) << "the ring comes with her, not from the bag";
    EXPECT_EQ(m.HPMax, m.HP) << "full HP of the rolled maximum";
    EXPECT_EQ(m.HPMax + 25, m.HPMax2) << "the ring raises the maximum, not HP";
    EXPECT_EQ(m.HPMax2, BattleLogic[4].HPMax);
    EXPECT_EQ(1, m.SpellsLearned[1]);
    EXPECT_EQ(1, m.SpellsLearned[2]);
    EXPECT_EQ(0, m.SpellsLearned[3]);
    EXPECT_EQ(1, m.CommandsLearned[2]);
    ASSERT_EQ(2, m.BattleSpellsIDCount[2]);
    EXPECT_EQ(1, m.BattleSpellsID[2][1]);
    EXPECT_EQ(2, m.BattleSpellsID[2][2]);
    // The working HP of the others went to their records before the recomputation.
    EXPECT_EQ(11, Party[3].HP);
    EXPECT_EQ(22, Party[1].HP);
    EXPECT_EQ(11, BattleLogic[1].HP);
}

// The generator is seeded once at start-up: two recruits within the same clock second roll
// their own stats, not the same ones again.
TEST_F(PartyRecruit, TwoRecruitsInTheSameSecondRollDifferentStats) {
    auto recruit = [this] {
        PartyOfThreeAndAMage();
        Base[1].HPMin = 20;
        Base[1].HPMax = 900;
        Base[1].StrengthMin = 5;
        Base[1].StrengthMax = 900;
        Class[2].HPPercent = 100;
        Class[2].StrPercent = 100;
        SetupPartyMember(9);
        return std::make_pair(Party[4].HPMax, Party[4].Strength);
    };
    Host.Seed(7);
    const auto first = recruit();
    const auto second = recruit();
    EXPECT_EQ(1000000, host.clock) << "the clock stood still";
    EXPECT_NE(first, second);
    EXPECT_EQ(7u, host.seed) << "no reseed between the recruits";
}

TEST_F(PartyRecruit, NoOneJoinsAFullParty) {
    SetupPartyMember(9);
    ASSERT_EQ(4, PartyCharCount);
    Characters[10] = Characters[9];

    SetupPartyMember(10);

    EXPECT_EQ(4, PartyCharCount);
    EXPECT_EQ(4, CharBattleCount);
    EXPECT_EQ(0, Party[5].CharacterID) << "no fifth member";
    EXPECT_EQ(0, BattleLogic[5].PartyMemberID);
    EXPECT_EQ(9, Party[4].CharacterID);
}

TEST_F(PartyRecruit, ACharacterIdPastTheTableIsNoOne) {
    for (int id : {0, 101, -4}) {
        SCOPED_TRACE(id);
        PartyOfThreeAndAMage();
        SetupPartyMember(id);
        EXPECT_EQ(3, PartyCharCount);
        EXPECT_EQ(3, CharBattleCount);
        EXPECT_EQ(0, Party[4].CharacterID);
    }
}

TEST_F(PartyRecruit, AMonsterMagicMemberListsItsLevelSpellsUnderMonsterMagic) {
    Class[2].MonsterMagic = 1;
    Class[2].CommandsStartWith[2] = 0;
    Class[2].CommandsStartWith[6] = 1;
    test::PutCommand(6, "Lore", 18);

    SetupPartyMember(9);

    const PartyDef& m = Party[4];
    // Heal (both uses) and Bolt, whatever the command enables; never in the field.
    ASSERT_EQ(2, m.BattleSpellsIDCount[6]);
    EXPECT_EQ(1, m.BattleSpellsID[6][1]);
    EXPECT_EQ(2, m.BattleSpellsID[6][2]);
    EXPECT_EQ(0, m.MapSpellsIDCount[6]);
    EXPECT_EQ(0, m.BattleSpellsIDCount[2]);
}

// A member of class 1 who knows level spells 1, 1000 and 1500 and a spell-book spell 2, wearing
// seven pieces, one of them a cursed weapon.
void AWarriorWithEverything() {
    test::EmptyParty();
    PartyDef& m = test::PutMember(1, 1, 1);
    m.SpriteID = 5;
    m.Level = 12;
    m.XP = 900;
    test::PutSpell(1, "Heal", 2, 1);
    test::PutSpell(2, "Warp", 1, 1, 1);
    test::PutSpell(1000, "Gust", 0, 5);
    test::PutSpell(1500, "Quake", 0, 9);
    m.SpellsLearned[1] = m.SpellsLearned[2] = m.SpellsLearned[1000] = m.SpellsLearned[1500] = 1;
    int16_t* slots[] = {&m.Weapon, &m.Armor, &m.Shield, &m.Helmet, &m.Waist, &m.RRing, &m.LRing};
    for (int k = 0; k < 7; ++k) {
        *slots[k] = static_cast<int16_t>(40 + k);
        test::PutItem(40 + k, "Piece", k < 6 ? k + 1 : 6);
    }
    Items[40].Cursed = 1;
    PartyItems[41].Quanity = 3;
    ClassDef& monk = Class[4];
    test::Text(monk.Name, "Monk");
    monk.CommandsStartWith[2] = 1;
    monk.MagDefPercent = 44;
    test::Text(BattleCommands[2].Name, "Magic");
    PlayerSprite = 1;
    test::PutMember(2, 2, 1).SpriteID = 6;  // another member
    LeadMember = 1;
}

// With that warrior in the tables.
class PartyClassChange : public ::testing::Test {
protected:
    void SetUp() override { AWarriorWithEverything(); }

    HostFake host;
};

TEST_F(PartyClassChange, ResetForgetsLevelSpellsAndUnequipsEverything) {

    ChangeClass(1, 4, 1);

    const PartyDef& m = Party[1];
    EXPECT_EQ(4, m.ClassID);
    EXPECT_EQ(1, m.Level);
    EXPECT_EQ(1, m.XP);
    EXPECT_EQ(44, m.MagDef);
    EXPECT_EQ(m.HPMax, m.HP);
    EXPECT_EQ(5, PlayerSprite) << "the changed lead's own sprite";
    EXPECT_EQ(0, m.SpellsLearned[1]);
    EXPECT_EQ(1, m.SpellsLearned[1500]) << "level spells above id 1000 stay learned";
    EXPECT_EQ(0, m.SpellsLearned[1000]) << "the last id forgotten";
    EXPECT_EQ(1, m.SpellsLearned[2]) << "a spell-book spell stays";
    for (int16_t slot : {m.Weapon, m.Armor, m.Shield, m.Helmet, m.Waist, m.RRing, m.LRing})
        EXPECT_EQ(0, slot);
    EXPECT_EQ(1, PartyItems[40].Quanity) << "the cursed weapon goes back like any other";
    EXPECT_EQ(4, PartyItems[41].Quanity);
    for (int id = 42; id <= 46; ++id) EXPECT_EQ(1, PartyItems[id].Quanity) << id;
    EXPECT_EQ(0, m.CommandsLearned[1]);
    EXPECT_EQ(1, m.CommandsLearned[2]) << "the new class's start commands";
    EXPECT_EQ(m.Strength, m.AttackPower);
}

TEST_F(PartyClassChange, WithoutResetLevelAndStatsStay) {
    const int16_t strength = Party[1].Strength;
    ChangeClass(1, 4, 0);
    EXPECT_EQ(12, Party[1].Level);
    EXPECT_EQ(900, Party[1].XP);
    EXPECT_EQ(strength, Party[1].Strength);
    EXPECT_EQ(44, Party[1].MagDef);
    EXPECT_EQ(0, Party[1].SpellsLearned[1]);
}

TEST_F(PartyClassChange, NoSuchClassOrMemberChangesNothing) {
    const int cases[][2] = {{1, 0}, {1, 101}, {0, 4}, {11, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "member " << c[0] << " class " << c[1]);
        AWarriorWithEverything();
        ChangeClass(c[0], c[1], 1);
        EXPECT_EQ(1, Party[1].ClassID);
        EXPECT_EQ(40, Party[1].Weapon);
        EXPECT_EQ(1, Party[1].SpellsLearned[1]);
    }
}

// The player is drawn for the party after the change: the lead as it now looks, or the vehicle.
TEST_F(PartyClassChange, ThePlayerLooksAsTheLeadOrTheVehicle) {
    struct Case {
        const char* what;
        int member, lead;
        int16_t oldClassUndead, newClassUndead, inShip, inBird;
        int sprite;
    } cases[] = {
        {"the lead becomes undead", 1, 1, 0, 1, 0, 0, PlayerSpriteUndead},
        {"the lead becomes undead in the ship", 1, 1, 0, 1, 1, 0, PlayerSpriteShip},
        {"the lead changes on the bird", 1, 1, 0, 0, 0, 1, PlayerSpriteBird},
        {"the lead was undead and is no more", 1, 1, 1, 0, 0, 0, 5},
        {"a member behind the lead changes", 1, 2, 0, 0, 0, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AWarriorWithEverything();
        Class[1].Undead = c.oldClassUndead;  // the class left behind
        Class[4].Undead = c.newClassUndead;
        LeadMember = static_cast<int16_t>(c.lead);
        SaveFiles[1].InShip = c.inShip;
        SaveFiles[1].InBird = c.inBird;
        ChangeClass(c.member, 4, 0);
        EXPECT_EQ(c.sprite, PlayerSprite);
    }
}

}  // namespace
}  // namespace lnf
