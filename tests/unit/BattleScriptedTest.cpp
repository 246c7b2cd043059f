// Whole battles driven by scripted buttons, from the first frame to the end of the result
// pause, for each way a battle ends.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/BattleFixture.h"

namespace lnf::test {
namespace {

class BattleScripted : public BattleTest {
protected:
    // Attack the first monster with a hit of the lowest damage.
    void AttackFirstMonster() {
        Press(kConfirmKey);  // Attack
        ASSERT_EQ(BattleStage, BattleStageAttackTarget);
        ASSERT_EQ(BattleLogic[1].TargetID, 5);
        host.QueueRandom({0, 50, 0});  // no critical, a hit, the lowest damage
        Press(kConfirmKey);
        ASSERT_EQ(BattleStage, BattleStageAttackResult);
    }
};

TEST_F(BattleScripted, WonByAttackingPaysTheVictoryAndReturnsToTheField) {
    const int gold = PartyGold;
    Meet({1});  // a Slime of 19 HP; the hero's weakest blow deals 19
    OpenToCommands();
    AttackFirstMonster();
    EXPECT_EQ(TurnEnd, 1);
    ASSERT_TRUE(RunUntil([] { return BattleBool == 0; }));

    EXPECT_EQ(BattleLogic[5].Dead, 1);
    EXPECT_EQ(BattleLogic[5].HP, 0);
    EXPECT_EQ(Party[1].XP, 5);
    EXPECT_EQ(PartyGold, gold + 3);
    EXPECT_EQ(Party[1].Level, 1);
    EXPECT_EQ(LvlUp[1][10], 0);
    EXPECT_EQ(Party[1].HP, 40);
    EXPECT_EQ(Party[1].MonstersDeadCount[1], 1);
    EXPECT_EQ(BattleOver, 1);
    EXPECT_EQ(BattleStage, BattleStageGauges);
    EXPECT_EQ(GameStart, GameStartPlay);
    // The attack's result stayed 1900 ms, the victory as long again.
    int resultPauses = 0;
    for (int ms : host.sleeps) resultPauses += ms == 1900;
    EXPECT_EQ(resultPauses, 2);
}

TEST_F(BattleScripted, AVictoryPastTheNextLevelRaisesOneLevelAndHoldsTheLongerPause) {
    Monsters[1].XP = 100;  // past the thresholds of levels 2 (10) and 3 (40)
    Meet({1});
    OpenToCommands();
    AttackFirstMonster();
    ASSERT_TRUE(RunUntil([] { return BattleBool == 0; }));
    EXPECT_EQ(Party[1].XP, 100);
    EXPECT_EQ(Party[1].Level, 2);
    EXPECT_EQ(LvlUp[1][10], 1);
    EXPECT_GT(Party[1].HPMax, 40);
    EXPECT_TRUE(host.Slept(6600));
}

TEST_F(BattleScripted, FledOnAWonRollCopiesThePartyBackWithoutRewards) {
    PutRun();
    Meet({1});
    OpenToCommands();
    Press(KEY_DOWN);
    Press(kConfirmKey);
    ASSERT_EQ(BattleStage, BattleStageRun);
    BattleLogic[1].HP = 33;  // a wound taken earlier in the battle
    host.QueueRandom({0, 89});  // the throw-away value, then 90: away
    Frame();
    EXPECT_EQ(RTime, RTimeBattleOver);
    ASSERT_TRUE(RunUntil([] { return BattleBool == 0; }));
    EXPECT_EQ(Party[1].HP, 33);
    EXPECT_EQ(Party[1].XP, 0);
    EXPECT_EQ(DirectBool, 0);
    EXPECT_TRUE(host.Slept(1900));
}

TEST_F(BattleScripted, CaughtRunningCostsTheTurnAndQuadruplesTheMonsterGauges) {
    PutRun();
    Meet({1});
    OpenToCommands();
    Press(KEY_DOWN);
    Press(kConfirmKey);
    BattleLogic[5].HasteGage = 300;
    host.QueueRandom({0, 69});  // 70: caught
    Frame();
    EXPECT_EQ(BattleLogic[5].HasteGage, 1200);
    EXPECT_EQ(BattleLogic[1].HasteGage, 0);
    EXPECT_EQ(RTime, 3000);
    Frame();
    Frame();
    EXPECT_TRUE(host.Slept(3000));
    EXPECT_EQ(BattleBool, 1);
}

TEST_F(BattleScripted, LostWhenTheMonstersFellTheOnlyMember) {
    Party[1].HP = 1;
    Party[1].Haste = 1;  // the slime acts long before the hero
    EasyMode = 1;
    Meet({1});
    Frame();
    Press(kConfirmKey);
    ASSERT_TRUE(RunUntil([] { return GameStart == GameStartDead; }, 20000));
    EXPECT_EQ(BattleLogic[1].HP, 0);
    EXPECT_EQ(BattleLogic[1].Dead, 1);
    EXPECT_EQ(EasyMode, 0);
    EXPECT_EQ(Party[1].XP, 0);
}

TEST_F(BattleScripted, TheSameSeedGivesTheSameBattle) {
    auto fight = [this] {
        FillMinimalDatabase();
        Hero(1, 1, "Ayla", 60, 12, 40);
        DisSound = 1;
        GameStart = GameStartPlay;
        ResetRoundCounter();
        Host.Seed(77);
        host.sleeps.clear();
        Meet({1, 2});
        Frame();
        Press(kConfirmKey);
        for (int i = 0; i < 4000 && BattleBool == 1 && GameStart == GameStartPlay; ++i)
            Frame(BattleStage == BattleStageCommand || BattleStage == BattleStageAttackTarget
                      ? std::map<int, bool>{{kConfirmKey, true}}
                      : std::map<int, bool>{});
        return std::vector<int>{Party[1].HP, Party[1].XP, BattleLogic[5].HP, BattleLogic[6].HP,
                                static_cast<int>(host.sleeps.size()), GameStart};
    };
    const std::vector<int> first = fight();
    EXPECT_EQ(fight(), first);
    EXPECT_EQ(first[5], GameStartPlay);
}

}  // namespace
}  // namespace lnf::test
