// The per-step effects: hurting and healing tiles, poison, regeneration, the clamps and deaths,
// the undead revival count, the light's end, outside points and return squares, and what the
// bird spares.
#include <gtest/gtest.h>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Walking.h"
#include "tests/support/HostFake.h"
#include "tests/unit/WalkTestKit.h"

namespace lnf {
namespace {

// Calls StepTaken() directly, without walking, and compares the global party, save and flag tables
// afterwards. SetUp builds the shared scene: members 1 and 2 alive, member 3 dead, the party on
// map 2 at (50, 50). Tests then change the fields an effect reads, with Tile() putting a block
// effect under the player. Members, flags, items and list entries count from 1, and the Outside
// fields of SaveFiles[2] hold the last return square.
class StepEffects : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillWalkWorld();
        test::MakeParty(3);
        Party[3].Dead = 1;
        Party[3].HP = 0;
        test::StandOn(2, 50, 50);  // on cell [51][50]
    }
    // The layer-1 block under the player: block 20 with the given effect.
    static void Tile(int type, int amount) {
        Blocks1[20].HPMPType = static_cast<int16_t>(type);
        Blocks1[20].HPMPAmount = static_cast<int16_t>(amount);
        // The grid column is the player's X plus one, so position 50 reads column 51.
        NMapBlocks[51][50].ID1 = 20;
    }

    test::HostFake host;
    test::AudioLog audio;
};

TEST_F(StepEffects, TileEffectsOnEveryLivingMember) {
    // Worked from HP 90 and MP 40: type 3 takes 20 from both, giving 70 and 20. Type 6 adds 30 to
    // both, and the sums 120 and 70 are cut to the maxima 100 and 50.
    const struct {
        int type, hp, mp, sounds;
    } cases[] = {
        {1, 70, 40, 2}, {2, 90, 20, 2}, {3, 70, 20, 2},  // hurt: one sound per member hurt
        {4, 100, 40, 0}, {5, 90, 50, 0}, {6, 100, 50, 0},  // heal up to the maxima
        {7, 90, 40, 0}, {0, 90, 40, 0},                    // no effect here
    };
    for (const auto& c : cases) {
        for (int m : {1, 2}) Party[m].HP = 90, Party[m].MP = 40;
        Tile(c.type, c.type >= 4 ? 30 : 20);
        audio.sounds.clear();
        StepTaken();
        for (int m : {1, 2}) {
            EXPECT_EQ(c.hp, Party[m].HP) << "type " << c.type << " member " << m;
            EXPECT_EQ(c.mp, Party[m].MP) << "type " << c.type << " member " << m;
        }
        EXPECT_EQ(0, Party[3].HP) << "the dead are not healed";
        EXPECT_EQ(1, Party[3].Dead);
        EXPECT_EQ(c.sounds, audio.Count(SoundTileDamage)) << "type " << c.type;
    }
}

// One HP is the limit: 50 - 95 falls below it, so member 1 dies and is stored with 0 HP instead of
// -45, while 96 - 95 leaves member 2 alive with exactly 1.
TEST_F(StepEffects, DamageBelowOneHPKillsOnTheSpot) {
    Tile(1, 95);
    Party[1].HP = 50;
    Party[2].HP = 96;
    Party[1].MP = 0;
    StepTaken();
    EXPECT_EQ(1, Party[1].Dead);
    EXPECT_EQ(0, Party[1].HP);
    EXPECT_EQ(0, Party[2].Dead);
    EXPECT_EQ(1, Party[2].HP);
    EXPECT_EQ(0, Party[1].MP);
}

// Poison replaces the HP gain: member 1 goes from 60 to 55, where a gain of 10 on top would give
// 65. For member 2, 95 + 10 is cut to 100, while 35 + 10 = 45 stays under the MP maximum.
TEST_F(StepEffects, PoisonHurtsAndStopsRegenerationWhichStopsAtTheMaxima) {
    Party[1].Poisoned = 1;
    Party[1].HPMax2 = 130;  // loses 130 / 25 = 5
    Party[1].HP = 60;
    Party[1].GainHPbyStep = 10;
    Party[1].GainMPbyStep = 10;
    Party[2].GainHPbyStep = 10;
    Party[2].GainMPbyStep = 10;
    Party[2].HP = 95;
    Party[2].MP = 35;
    StepTaken();
    EXPECT_EQ(55, Party[1].HP);
    EXPECT_EQ(50, Party[1].MP);
    EXPECT_EQ(100, Party[2].HP);
    EXPECT_EQ(45, Party[2].MP);

    // The loss of 5 is more than the 3 HP left, so poison alone kills within the step.
    Party[1].HP = 3;
    StepTaken();
    EXPECT_EQ(1, Party[1].Dead);
}

// A dead undead member revives on the step that finds its count at the rate; the rate code of
// an undead member's equipment multiplies the rate for itself and the members after it.
TEST_F(StepEffects, UndeadMembersReviveAfterTheirRateOfSteps) {
    Class[2].Undead = 1;
    // The base rate is 140 and the count is compared before it is raised: 140 steps bring it from
    // 0 to 140, and step 141 revives. Codes 1 to 4 turn the rate into 560, 280, 70 and 35, code 5
    // into 0, so the first step revives, and code 9 leaves it at 140.
    const struct {
        int code, steps;
    } cases[] = {{0, 141}, {1, 561}, {2, 281}, {3, 71}, {4, 36}, {5, 1}, {9, 141}};
    for (const auto& c : cases) {
        PartyDef& u = Party[3];
        u.ClassID = 2;
        u.Dead = 1, u.HP = 0, u.MP = 0, u.UndeadRevive = 0;
        u.UndeadRateChange = static_cast<int16_t>(c.code);
        int step = 0;
        // The cap ends the loop if no revival comes; it has to stay above the longest case, 561
        // steps.
        while (u.Dead == 1 && step < 1000) {
            StepTaken();
            ++step;
        }
        EXPECT_EQ(c.steps, step) << "code " << c.code;
        EXPECT_EQ(100, u.HP);
        EXPECT_EQ(50, u.MP);
        EXPECT_EQ(c.steps - 1, u.UndeadRevive) << "a revival keeps the count";
    }
}

// Both members share one running rate: member 2 halves 140 to 70 and revives on step 71, then
// member 3 halves that 70 to 35 and revives on step 36.
TEST_F(StepEffects, TwoHalvingUndeadGiveTheSecondARateOf35) {
    Class[2].Undead = 1;
    for (int m : {2, 3}) {
        Party[m].ClassID = 2;
        Party[m].Dead = 1, Party[m].HP = 0;
        Party[m].UndeadRateChange = 3;
    }
    int second = 0, first = 0;
    for (int step = 1; step <= 100 && (first == 0 || second == 0); ++step) {
        StepTaken();
        if (second == 0 && Party[3].Dead == 0) second = step;
        if (first == 0 && Party[2].Dead == 0) first = step;
    }
    EXPECT_EQ(71, first);
    EXPECT_EQ(36, second);
}

TEST_F(StepEffects, AnyOtherDeadMemberHasItsCountCleared) {
    Party[3].UndeadRevive = 77;
    StepTaken();
    EXPECT_EQ(0, Party[3].UndeadRevive);
}

// Tile damage, a revival count, a return square and an outside point are all set up for the same
// step. The count must stay at 5, neither raised nor cleared. The clamps still run: 200 HP is cut
// to 100, and 0 HP becomes a death.
TEST_F(StepEffects, TheBirdSparesEverythingButTheClamps) {
    SaveFiles[1].InBird = 1;
    Tile(1, 50);
    Class[2].Undead = 1;
    Party[3].ClassID = 2;
    Party[3].UndeadRevive = 5;
    Party[1].Poisoned = 1;
    Party[2].GainHPbyStep = 5;
    Party[2].HP = 200;  // above the maximum
    Party[1].HP = 0;    // below 1 without being dead
    FlagsCount = 2;
    PermFlags[1].Type = 8, PermFlags[1].X = 50, PermFlags[1].Y = 50, PermFlags[1].Amount = 4;
    PermFlags[2].Type = 9, PermFlags[2].X = 50, PermFlags[2].Y = 50, PermFlags[2].Amount = 1;
    StepTaken();
    EXPECT_EQ(100, Party[2].HP);
    EXPECT_EQ(5, Party[3].UndeadRevive);
    EXPECT_EQ(1, Party[1].Dead);
    EXPECT_TRUE(audio.sounds.empty());
    EXPECT_EQ(0, SaveFiles[1].ReturnCount);
    EXPECT_EQ(0, SaveFiles[1].OutsideX);
    EXPECT_EQ(0, ReturnSquareActivate);
}

// The light lasts 100 steps every time, also when it is lit again before the next step.
TEST_F(StepEffects, ALitDarkMapGoesDarkOnThe101stStepButNotInDeveloperLevelsThreeAndFour) {
    // The second round relights the map right after it went dark, so it passes only if the light's
    // step count starts afresh.
    for (int round = 1; round <= 2; ++round) {
        Dark = DarkLit;
        for (int step = 1; step <= 100; ++step) StepTaken();
        EXPECT_EQ(DarkLit, Dark) << "round " << round;
        StepTaken();
        EXPECT_EQ(DarkOn, Dark) << "round " << round;
    }

    Dark = DarkLit;
    for (int step = 0; step < 150; ++step) {
        ZQMode = static_cast<int8_t>(step % 2 ? 3 : 4);
        StepTaken();
    }
    EXPECT_EQ(DarkLit, Dark);
}

TEST_F(StepEffects, AnOutsidePointIsRecordedWhereItLies) {
    LandID = 2;
    FlagsCount = 2;
    PermFlags[1].Type = 9, PermFlags[1].X = 50, PermFlags[1].Y = 50, PermFlags[1].Amount = 0;
    StepTaken();
    EXPECT_EQ(0, SaveFiles[1].OutsideX) << "an outside point needs an Amount";
    // Flag 1 still lies on this square with Amount 0, so the search has to go on past it.
    PermFlags[2].Type = 9, PermFlags[2].X = 50, PermFlags[2].Y = 50, PermFlags[2].Amount = 1;
    StepTaken();
    EXPECT_EQ(2, SaveFiles[1].OutsideLandID);
    EXPECT_EQ(50, SaveFiles[1].OutsideX);
    EXPECT_EQ(50, SaveFiles[1].OutsideY);
}

TEST_F(StepEffects, AReturnSquareJoinsTheListOnce) {
    FlagsCount = 1;
    PermFlags[1].Type = 8, PermFlags[1].X = 50, PermFlags[1].Y = 50, PermFlags[1].Amount = 6;
    StepTaken();
    const SaveFilesDef& w = SaveFiles[1];
    EXPECT_EQ(1, w.ReturnCount);
    EXPECT_EQ(6, w.ReturnNameID[1]);
    EXPECT_EQ(2, w.ReturnLandID[1]);
    EXPECT_EQ(50, w.ReturnX[1]);
    EXPECT_EQ(50, w.ReturnY[1]);
    EXPECT_EQ(1, ReturnSquareActivate);
    EXPECT_EQ(2, SaveFiles[2].OutsideLandID);  // LastReturnSquare

    // Entries are matched by Amount, not by position: 6 is already listed, so the square at X 40
    // adds nothing.
    SpriteX = 40;  // the same return point from another square
    PermFlags[1].X = 40;
    StepTaken();
    EXPECT_EQ(1, w.ReturnCount);
    EXPECT_EQ(0, ReturnSquareActivate);
    EXPECT_EQ(40, SaveFiles[2].OutsideX) << "the last square is still updated";

    PermFlags[1].Amount = 0;
    SpriteX = 30, PermFlags[1].X = 30;
    StepTaken();
    EXPECT_EQ(40, SaveFiles[2].OutsideX) << "Amount 0 does nothing";
}

// The list holds 100 entries; further return points are not written past it.
TEST_F(StepEffects, AFullReturnListTakesNoMoreEntries) {
    SaveFilesDef& w = SaveFiles[1];
    w.ReturnCount = 100;
    // Ids 1 to 100 fill the list, so the Amount 200 below matches none of them and would need a
    // new entry.
    for (int e = 1; e <= 100; ++e) w.ReturnNameID[e] = static_cast<int16_t>(e);
    const int16_t countAfter = w.ReturnCount;
    FlagsCount = 1;
    PermFlags[1].Type = 8, PermFlags[1].X = 50, PermFlags[1].Y = 50, PermFlags[1].Amount = 200;
    StepTaken();
    EXPECT_EQ(countAfter, w.ReturnCount);
    EXPECT_EQ(0, ReturnSquareActivate);
    EXPECT_EQ(50, SaveFiles[2].OutsideX);

    // A count far past the 100 entries must not lead to a write, and the step leaves it as it is.
    w.ReturnCount = 3000;  // a count from a damaged save
    StepTaken();
    EXPECT_EQ(3000, w.ReturnCount);
}

TEST_F(StepEffects, NoBagCountStaysBelowZero) {
    PartyItems[1].Quanity = -1;
    PartyItems[500].Quanity = -5;
    PartyItems[501].Quanity = -2;
    PartyItems[1000].Quanity = -9;
    PartyItems[7].Quanity = 3;
    StepTaken();
    for (int i : {1, 500, 501, 1000}) EXPECT_EQ(0, PartyItems[i].Quanity) << i;
    EXPECT_EQ(3, PartyItems[7].Quanity);
}

// Member, class and block ids from data outside their tables are read as none.
TEST_F(StepEffects, IdsOutsideTheirTablesAreNeverUsedAsIndexes) {
    CharBattleCount = 14;
    BattleLogic[1].PartyMemberID = 77;
    BattleLogic[2].PartyMemberID = -1;
    Party[3].ClassID = 5000;
    Party[3].UndeadRateChange = 2;
    NMapBlocks[51][50].ID1 = 30000;
    FlagsCount = 9999;
    StepTaken();
    EXPECT_EQ(1, Party[3].Dead);
    EXPECT_EQ(100, Party[1].HP);
}

}  // namespace
}  // namespace lnf
