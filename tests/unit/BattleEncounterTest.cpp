// The encounter check after a step: the roll against the counted steps at the rate
// boundaries, the repel countdown, the monster count and candidates, and the line-up fitting.
#include <gtest/gtest.h>

#include "battle/Encounter.h"
#include "tests/support/BattleFixture.h"

namespace lnf::test {
namespace {

// Drives CheckforBattle on one prepared map cell and reads the outcome from BattleBool,
// BattleSteps and the battle slots. SetUp places the party on that cell with group 1 and the plain
// rate. Tests then change the cell, the map or the party, and queue raw random numbers in the
// order the check draws them. A raw number is one less than the value it yields, so 49 is a roll
// of 50. The last test calls CheckMonsterSize directly on a line-up it fills itself.
class Encounter : public BattleTest {
protected:
    void SetUp() override {
        // The base fixture goes first, so that the values below are not overwritten by its own
        // setup.
        BattleTest::SetUp();
        LandID = 1;
        SpriteX = 99;
        SpriteY = 100;
        MapBlocks[100][100].BattleID = 1;
        // Ties the cell to Blocks1[3], whose fields the encounter tile test changes.
        MapBlocks[100][100].ID1 = 3;
        MapValues[1].RandomBattles = 0;
        BattleBool = 0;
    }
    MapDef& Cell() { return MapBlocks[100][100]; }
};

// stepsBefore leaves out the step being taken: the check adds it first, then multiplies by the
// rate and needs a result strictly above the roll.
struct RollCase {
    const char* what;
    int randomBattles, easy, zq, rateChange, stepsBefore, rawRoll;
    bool battle;
};

TEST_F(Encounter, TheRollAgainstTheCountedStepsAtTheRateBoundaries) {
    // With equipment x4, 12 steps before make 13 x 4 = 52, which beats 50, while 11 make only 48.
    // At x0.5, 101 steps give 50.5, just enough. Easy adds 70 to the roll, so a raw 0 becomes 71.
    const RollCase cases[] = {
        // Rate 1: a battle needs more counted steps than the roll 1..100.
        {"rate 1, 50 steps against 50", 0, 0, 0, 0, 49, 49, false},
        {"rate 1, 51 steps against 50", 0, 0, 0, 0, 50, 49, true},
        {"rate 2 doubles the steps", 1, 0, 0, 0, 25, 49, true},
        {"Normal adds 30 to the roll", 0, 1, 0, 0, 79, 49, false},
        {"Normal, 81 steps against 80", 0, 1, 0, 0, 80, 49, true},
        {"Easy: 71 steps never beat 71", 0, 2, 0, 0, 70, 0, false},
        {"Easy: 72 steps beat 71", 0, 2, 0, 0, 71, 0, true},
        {"equipment x4: 48 against 50", 0, 0, 0, 1, 11, 49, false},
        {"equipment x4: 52 against 50", 0, 0, 0, 1, 12, 49, true},
        {"equipment x0.5", 0, 0, 0, 3, 100, 49, true},
        {"equipment x0 never", 0, 0, 0, 5, 900, 0, false},
        {"developer level 1 on every step", 0, 0, 1, 5, 0, 99, true},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.what);
        MapValues[1].RandomBattles = static_cast<int16_t>(c.randomBattles);
        EasyMode = static_cast<int8_t>(c.easy);
        ZQMode = static_cast<int8_t>(c.zq);
        PartyEncounterRateChange = static_cast<int16_t>(c.rateChange);
        BattleSteps = static_cast<int16_t>(c.stepsBefore);
        // An earlier case may have started a battle, which would make this one look like a
        // success.
        BattleBool = 0;
        // The roll; for a battle also r (die 5), the count (1) and the one slot's draw.
        host.QueueRandom({c.rawRoll});
        if (c.battle) host.QueueRandom({0, 0, 0});
        CheckforBattle();
        EXPECT_EQ(BattleBool == 1, c.battle);
        // A battle starts the count again from 0; otherwise the step is kept, even at a rate of
        // zero, where 900 becomes 901.
        EXPECT_EQ(BattleSteps, c.battle ? 0 : c.stepsBefore + 1);
    }
}

TEST_F(Encounter, AnEncounterTileDoublesTheRate) {
    Blocks1[3].HPMPType = HPMPTypeEncounters;
    Blocks1[3].HPMPAmount = 1;
    EXPECT_DOUBLE_EQ(CellEncounterRate(), 2.0);
    Blocks1[3].HPMPAmount = 0;
    EXPECT_DOUBLE_EQ(CellEncounterRate(), 1.0);
}

TEST_F(Encounter, NoStepIsCountedOnTheBirdOnACellWithoutAGroupOrWithAnEmptyGroup) {
    BattleSteps = 10;
    SaveFiles[1].InBird = 1;
    CheckforBattle();
    EXPECT_EQ(BattleSteps, 10);
    SaveFiles[1].InBird = 0;
    Cell().BattleID = 0;
    CheckforBattle();
    EXPECT_EQ(BattleSteps, 10);
    Cell().BattleID = 7;  // a group that flags no monster
    // With encounters forced, only the empty group can explain that no battle starts.
    ZQMode = ZQModeEncounters;
    CheckforBattle();
    EXPECT_EQ(BattleSteps, 10);
    EXPECT_EQ(BattleBool, 0);
}

TEST_F(Encounter, AStartedBattleTakesTheFirstSevenCandidatesAndTheLevelCapOfTheLast) {
    for (int m = 1; m <= 9; ++m) Battles[2].MonID[m] = 1;
    for (int m = 1; m <= 9; ++m) Monsters[m].Level = 20;
    // The seventh candidate is the last one taken, so its level sets the cap; the others stay at
    // 20 to make the difference visible.
    Monsters[7].Level = 7;
    Cell().BattleID = 2;
    ZQMode = ZQModeEncounters;
    // r = 1 gives the die of 5, count 5; the cap of level 7 keeps 2; the slots draw 6 and 7.
    host.QueueRandom({0, 0, 4, 5, 6});
    CheckforBattle();
    ASSERT_EQ(BattleBool, 1);
    EXPECT_EQ(MonsterBattleCount, 2);
    EXPECT_EQ(BattleSetup[7].MonID, 7);
    // Monsters take the battle slots from 5 on, after the four party slots.
    EXPECT_EQ(BattleLogic[5].MonID, 6);
    EXPECT_EQ(BattleLogic[6].MonID, 7);
    EXPECT_EQ(BattleStart, 1);
    EXPECT_EQ(BattleStage, BattleStageOpening);
    EXPECT_EQ(BossFight, 0);
}

struct RepelCase {
    const char* what;
    int repelSteps, group, level, mapReturn;
    bool repelAfter;
};

TEST_F(Encounter, TheRepelCountdown) {
    const RepelCase cases[] = {
        {"the 72nd protected step", 71, 1, 5, 0, true},
        {"the 73rd step ends it", 72, 1, 5, 0, false},
        {"a group above the first slot's level ends it", 0, 6, 5, 0, false},
        {"a map with Return 1 cancels it", 0, 1, 5, 1, false},
        {"other Return values keep it", 0, 1, 5, 2, true},
    };
    for (const RepelCase& c : cases) {
        SCOPED_TRACE(c.what);
        RepelOn = 1;
        RepelSteps = static_cast<uint8_t>(c.repelSteps);
        Cell().BattleID = static_cast<int16_t>(c.group);
        // A group without a monster would leave the step uncounted, and the cases that end the
        // repel expect it counted.
        Battles[c.group].MonID[1] = 1;
        BattleLogic[1].Level = static_cast<int16_t>(c.level);
        MapValues[1].Return = static_cast<int16_t>(c.mapReturn);
        BattleSteps = 0;
        host.QueueRandom({99});  // a roll of 100: no battle
        CheckforBattle();
        EXPECT_EQ(RepelOn == 1, c.repelAfter);
        // A protected step does not count towards a battle, but the step that ends the repel does.
        EXPECT_EQ(BattleSteps, c.repelAfter ? 0 : 1);
    }
}

TEST_F(Encounter, TheLineUpIsCutUntilItFitsTheScreenButKeepsOneMonster) {
    // Static, so the bitmaps are made once and stay valid for as long as Mon may point at them.
    static BITMAP* const wide = create_bitmap(60, 20);
    static BITMAP* const huge = create_bitmap(400, 20);
    Mon[9] = wide;
    Mon[10] = huge;
    MonsterBattleCount = 7;
    for (int s = 5; s <= 11; ++s) BattleLogic[s].MonID = 9;
    CheckMonsterSize();
    // Each monster takes twice its bitmap's width: seven need 840 and six 720, both too wide, so
    // two are dropped.
    EXPECT_EQ(MonsterBattleCount, 5);  // 5 x 60 x 2 = 600
    EXPECT_EQ(Wid, 600);
    MonsterBattleCount = 2;
    BattleLogic[5].MonID = 10;
    CheckMonsterSize();
    // The 400 wide monster alone needs 800 and still does not fit, but the last one is never cut.
    EXPECT_EQ(MonsterBattleCount, 1);
}

}  // namespace
}  // namespace lnf::test
