// Spells in whole battles driven by scripted buttons: a member's damage spell on a monster and
// heal on a member, shown in the result lines; a monster's status spell; a status that ends
// the battle; a summon that fights and is lost.
#include <gtest/gtest.h>

#include "battle/Spells.h"
#include "engine/Pages.h"
#include "tests/support/BattleFixture.h"

namespace lnf::test {
namespace {

constexpr int kFire = 21, kHeal = 22, kStun = 23, kDeath = 24, kWolf = 25;

class SpellBattle : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        MakeSpell(kFire, "Fire", EffectDamage, 3, 10, 10, 3, "%s casts Fire.", "The %s takes %i damage.");
        MakeSpell(kHeal, "Heal", EffectHealHP, 1, 12, 12, 4, "%s casts Heal.", "%s regains %i HP.");
        MakeSpell(kStun, "Roar", 0, 3, 0, 0, 0, "The %s roars.", "%s is stunned.").Stuns = 1;
        Spells[kStun].RoundDuration = 2;
        MakeSpell(kDeath, "Death", EffectInstantDeath, 3, 0, 0, 0, "The %s points.", "%s falls.");
        MakeSpell(kWolf, "Call Wolf", EffectSummon, 0, 0, 0, 5, "%s calls.", "A wolf comes.")
            .SummonID = 2;  // monster 3, the Wolf
        // The hero's Magic: Fire, Heal and Call Wolf.
        PartyDef& m = Party[1];
        m.BattleCommandsID[2] = 2;
        m.BattleCommandsIDCount = 2;
        m.BattleSpellsID[2][1] = kFire;
        m.BattleSpellsID[2][2] = kHeal;
        m.BattleSpellsID[2][3] = kWolf;
        m.BattleSpellsIDCount[2] = 3;
        m.MP = m.MPMax = m.MPMax2 = 30;
    }

    static SpellDef& MakeSpell(int id, const char* name, int effect, int target, int min, int max,
                               int cost, const char* text2, const char* text3) {
        SpellDef& s = Spells[id];
        s = SpellDef{};
        SetName(s.Name, name);
        SetName(s.SText2, text2);
        SetName(s.SText3, text3);
        s.Effect = static_cast<int16_t>(effect);
        s.Target = static_cast<int16_t>(target);
        s.MinAmount = min;
        s.MaxAmount = max;
        s.MPCost = static_cast<int16_t>(cost);
        s.Calculation[1] = s.Calculation[2] = 10;
        s.SpellCount = 10;
        if (Spells[1].SpellCount < id) Spells[1].SpellCount = static_cast<int16_t>(id);
        return s;
    }

    // From the command menu: Magic, the spell of list entry `entry`, its first target.
    void CastFromList(int entry) {
        Press(KEY_DOWN);
        Press(kConfirmKey);
        ASSERT_EQ(BattleStage, BattleStageSpellList);
        for (int i = 1; i < entry; ++i) Press(KEY_DOWN);
        Press(kConfirmKey);
    }

    // A caster of spell `spell` among the monsters, faster than the hero.
    void MonsterCaster(int spell) {
        Monsters[1].MonsterType = MonsterTypeCaster;
        Monsters[1].SpellsEditor[spell] = 1;
        Monsters[1].MPMax = 40;
        Party[1].Haste = 1;
    }
};

TEST_F(SpellBattle, AMemberBurnsAMonsterThenHealsAMember) {
    Meet({1});  // a Slime of 19 HP
    OpenToCommands();
    CastFromList(1);
    ASSERT_EQ(BattleStage, BattleStageSpellEnemy);
    host.QueueRandom({0, 0});  // the success roll, the amount
    Press(kConfirmKey);
    ASSERT_TRUE(RunUntil([] { return BattleStage == BattleStagePause; }));
    EXPECT_EQ(BattleLogic[5].HP, 9);
    EXPECT_EQ(BattleLogic[1].MP, 27);
    EXPECT_TRUE(ShowsText(BackPage(), "Ayla casts Fire.", 145, 335, 255, 255, 255));
    EXPECT_TRUE(ShowsText(BackPage(), "The Slime takes 10 damage.", 145, 345, 255, 255, 255));

    ASSERT_TRUE(RunUntil([] { return BattleStage == BattleStageCommand; }));
    BattleLogic[1].HP = 20;
    CastFromList(2);
    ASSERT_EQ(BattleStage, BattleStageSpellAlly);
    host.QueueRandom({0, 0});
    Press(kConfirmKey);
    ASSERT_TRUE(RunUntil([] { return BattleStage == BattleStagePause; }));
    EXPECT_EQ(BattleLogic[1].HP, 32);
    EXPECT_EQ(Party[1].HP, 32);
    EXPECT_TRUE(ShowsText(BackPage(), "Ayla casts Heal.", 145, 335, 255, 255, 255));
    EXPECT_TRUE(ShowsText(BackPage(), "Ayla regains 12 HP.", 145, 345, 255, 255, 255));
}

TEST_F(SpellBattle, TooLittleMPGivesTheMemberTheChoiceAgain) {
    Meet({1});
    OpenToCommands();
    BattleLogic[1].MP = 2;
    CastFromList(1);
    Press(kConfirmKey);
    ASSERT_TRUE(RunUntil([] { return BattleStage == BattleStageCommand; }));
    EXPECT_EQ(BattleLogic[1].MP, 2);
    EXPECT_EQ(BattleLogic[5].HP, 19);
}

TEST_F(SpellBattle, AMonsterStunsTheHero) {
    MonsterCaster(kStun);
    Meet({1});
    Frame();
    Press(kConfirmKey);
    ASSERT_TRUE(RunUntil([] { return BattleLogic[1].Stuned == 1; }, 4000));
    EXPECT_EQ(BattleLogic[1].StunedRound, 2);
}

TEST_F(SpellBattle, AStatusThatEndsTheBattle) {
    MonsterCaster(kDeath);
    Meet({1});
    Frame();
    Press(kConfirmKey);
    ASSERT_TRUE(RunUntil([] { return GameStart == GameStartDead; }, 4000));
    EXPECT_EQ(BattleLogic[1].Dead, 1);
    EXPECT_EQ(BattleLogic[1].HP, 0);
}

TEST_F(SpellBattle, ASummonFightsAndIsLost) {
    Meet({2});  // a Bat
    OpenToCommands();
    CastFromList(3);  // Call Wolf targets its caster: cast at once
    ASSERT_TRUE(RunUntil([] { return BattleStage == BattleStagePause; }));
    ASSERT_EQ(SummonBattleCount, 1);
    EXPECT_EQ(BattleLogic[12].MonID, 3);
    EXPECT_EQ(BattleLogic[1].MP, 25);

    // The wolf fights the bat, which strikes it down in turn: its caller pays.
    Party[1].Haste = 1;  // the hero waits meanwhile
    BattleLogic[1].MP = 43;
    BattleLogic[12].HP = 1;
    BattleLogic[5].HP = 999;
    ASSERT_TRUE(RunUntil([] { return SummonBattleCount == 0; }, 6000));
    EXPECT_EQ(BattleLogic[1].HP, 1);
    EXPECT_EQ(BattleLogic[1].MP, 10);
    EXPECT_EQ(BattleLogic[12].Dead, 1);
    EXPECT_LT(BattleLogic[5].HP, 999) << "the wolf struck first";
}

}  // namespace
}  // namespace lnf::test
