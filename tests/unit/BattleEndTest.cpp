// The end of a battle: experience shares by level, rewards only for the living, gold and
// experience bonuses, the victory texts, the level-up and defeat.
#include <gtest/gtest.h>

#include "battle/BattleEnd.h"
#include "tests/support/BattleFixture.h"

namespace lnf::test {
namespace {

using BattleEnd = BattleTest;

// Sets up party and monster records, opens a battle with Meet and BattleBegin, then calls
// MonstersDead or PartyDead directly instead of fighting. The results are read from the party
// records, the text drawn on the back page and the globals that steer what follows. MonstersDead
// leaves RTime at RTimeLevelUp when someone gains a level and at RTimeBattleOver when nobody does.
// ExperienceShare and LevelUp are also tested by themselves.
struct ShareCase {
    int level, average;
    long long share;
};

TEST_F(BattleEnd, TheExperienceShareByLevel) {
    // The steps are not symmetric: two levels below the average already triples the share, while
    // two above still gets all of it. Three above drops to a fifth, ten above to a tenth.
    const ShareCase cases[] = {
        {40, 17, 5}, {10, 17, 300}, {5, 24, 500}, {20, 20, 100}, {21, 20, 100}, {18, 20, 300},
        {23, 20, 20}, {22, 20, 100}, {30, 20, 10}, {0, 20, 1000},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " of average " << c.average);
        EXPECT_EQ(ExperienceShare(100, c.level, c.average), c.share);
    }
}

TEST_F(BattleEnd, RewardsGoToTheLivingAndTheAverageCountsTheDead) {
    Hero(2, 2, "Bren");
    Hero(3, 3, "Cato");
    Party[1].Level = 10;
    Party[2].Level = 10;
    Party[3].Level = 40;
    PartyGoldUp = 50;
    Monsters[1].XP = 20;
    Monsters[1].Gold = 15;
    Meet({1});
    BattleBegin();
    // Killed only after the battle has begun. Its level still counts: (10 + 10 + 40) / 3 = 20,
    // where the living alone would average 25.
    SetSlotHP(2, 0);
    const int gold = PartyGold;
    MonstersDead();
    // Average 20: level 10 gets x5, level 40 gets /20; the fallen member nothing.
    EXPECT_EQ(Party[1].XP, 100);
    EXPECT_EQ(Party[2].XP, 0);
    EXPECT_EQ(Party[3].XP, 1);
    // 15 gold plus 50 percent is 22.5, rounded down to 22.
    EXPECT_EQ(PartyGold, gold + 22);
    EXPECT_EQ(RTime, RTimeLevelUp);  // the fixture's level 11 asks for no experience
}

TEST_F(BattleEnd, AVictoryTextAndNoSecondPayment) {
    Meet({1});
    BattleBegin();
    MonstersDead();
    EXPECT_TRUE(ShowsText(BackPage(), "The Monsters were slain.", 145, 335, 255, 255, 255));
    EXPECT_TRUE(ShowsText(BackPage(), "Ayla Gains 5 Experience Points.", 145, 345, 255, 255, 255));
    EXPECT_TRUE(ShowsText(BackPage(), "Ayla Gains 3 Gold.", 145, 355, 255, 255, 255));
    EXPECT_EQ(RTime, RTimeBattleOver);
    EXPECT_EQ(BattleStage, BattleStageOpening);
    EXPECT_EQ(PauseSwitch, PauseSwitchArmed);
    // A second call while the result is showing must not pay again, or the experience would be 10.
    MonstersDead();
    EXPECT_EQ(Party[1].XP, 5);
}

TEST_F(BattleEnd, ALevelUpAcrossTwoThresholdsGainsOneLevelAndShowsItsColumn) {
    Monsters[1].XP = 50;  // past levels 2 (10) and 3 (40)
    Meet({1});
    BattleBegin();
    host.QueueRandom({0, 0, 0, 0, 0, 0, 0, 0});  // the lowest of every growth range
    MonstersDead();
    // One battle gives at most one level, although 50 points also pass the threshold of level 3.
    EXPECT_EQ(Party[1].Level, 2);
    EXPECT_EQ(LvlUp[1][10], 1);
    EXPECT_EQ(LvlUp[1][7], 20);  // HP: 20..30 + 20 - 20
    EXPECT_EQ(LvlUp[1][1], 3);   // strength
    EXPECT_EQ(LvlUp[1][6], 5);   // haste
    EXPECT_EQ(Party[1].HPMax, 40 + 20);
    EXPECT_EQ(Party[1].HP, 40);  // the HP itself does not grow
    EXPECT_EQ(RTime, RTimeLevelUp);
    EXPECT_TRUE(ShowsText(BackPage(), "Level Up!", 110, 70, 255, 0, 255));
    EXPECT_TRUE(ShowsText(BackPage(), "Str Up 3 pts", 110, 80, 255, 255, 255));
    EXPECT_TRUE(ShowsText(BackPage(), "Sta Up 3 pts", 110, 90, 0, 255, 0));
    EXPECT_TRUE(ShowsText(BackPage(), "Ayla has gained a level.", 145, 375, 255, 255, 255));
}

TEST_F(BattleEnd, LevelSpellsAndMastery) {
    Spells[1].LevelLearnedAt = 2;
    Spells[2].LevelLearnedAt = 2;
    Spells[2].AutoLearnedatLvl = 1;
    Spells[3].LevelLearnedAt = 3;
    Spells[1].SpellCount = 3;
    Party[1].Level = 29;
    // Fills the record for level 30 with that of level 2, so the level-up has growth values to
    // work from.
    Base[30] = Base[2];
    LevelUp(1, 30, 1);
    EXPECT_EQ(Party[1].Level, 30);
    EXPECT_EQ(Party[1].SpellsLearned[1], 1);
    // A spell with AutoLearnedatLvl at 1 is left out, despite the name. The other two are learned
    // because their level is at or below the new one, not only equal to it.
    EXPECT_EQ(Party[1].SpellsLearned[2], 0);
    EXPECT_EQ(Party[1].SpellsLearned[3], 1);
    EXPECT_EQ(Party[1].ClassesMastered[1], 1);
}

TEST_F(BattleEnd, TheLastBaseRecordIsTheLastLevel) {
    ASSERT_EQ(LastLevel(), kBase - 1);
    struct Case {
        // The first case takes the final step up; the second is already at the top and must stay
        // there rather than go past the table.
        int from, to;
    } cases[] = {{kBase - 2, kBase - 1}, {kBase - 1, kBase - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Party[1].Level = static_cast<int16_t>(c.from);
        Party[1].XP = 2000000000;
        // The sum of 4000000000 does not fit in 32 bits, so the total has to stop at the largest
        // value instead of wrapping to a negative one.
        Monsters[1].XP = 2000000000;
        Meet({1});
        BattleBegin();
        MonstersDead();
        EXPECT_EQ(Party[1].Level, c.to);
        EXPECT_EQ(Party[1].XP, 2147483647);  // saturated
    }
}

TEST_F(BattleEnd, DefeatShowsTheDeathScreenOnHard) {
    // Starts away from 0, as BossFight does below, so that the reset by the defeat can be seen.
    EasyMode = 2;
    BossFight = 1;
    Meet({1});
    BattleBegin();
    PartyDead();
    EXPECT_EQ(GameStart, GameStartDead);
    EXPECT_EQ(EasyMode, 0);
    EXPECT_EQ(BossFight, 0);
    EXPECT_DOUBLE_EQ(Speed, 1.0);
}

}  // namespace
}  // namespace lnf::test
