// Physical strikes: hit and miss thresholds, criticals, damage ranges, element protections,
// the attacker's item links; and monster and summon behaviour, whose draws always end.
#include <gtest/gtest.h>

#include "battle/Attacks.h"
#include "battle/MonsterTurns.h"
#include "tests/support/BattleFixture.h"

namespace lnf::test {
namespace {

// Resolves single strikes and single monster or summon turns with chosen dice, outside the frame
// loop. SetUp leaves two members in slots 1 and 2 and two monsters in slots 5 and 6, with the
// battle begun. Strike names the attacker and the target, queues the dice and calls AttackDamage,
// which leaves its outcome in YHit, TResult, the attacker's Result and the target's HP. The
// behaviour tests set CurrTurn and usually the stage, call MonsterTurn or SummonTurn and read the
// target chosen. Slots and globals carry over between the rows of a table, so rows restore what
// they depend on.
class Strikes : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Hero(2, 2, "Bren");
        Meet({1, 2});
        BattleBegin();
        // Target draws use the living ranges, so these are worked out once the slots have been
        // filled.
        FindAlive();
    }
    // One strike of `actor` on `target` with the dice c and h and, for a strike that lands,
    // the raw amount (none queued when negative).
    void Strike(int actor, int target, int c, int h, int amount = -1) {
        CurrTurn = static_cast<int16_t>(actor);
        BattleLogic[actor].TargetID = static_cast<int16_t>(target);
        // The parameters are the dice as the rules count them, from 1, while the queue takes raw
        // values from 0. The critical die comes first and the hit die second.
        host.QueueRandom({c - 1, h - 1});
        // Raw amounts count up from the lowest damage, so 0 gives the bottom of the range. If it
        // is left out and the strike lands, the amount is not fixed by the test.
        if (amount >= 0) host.QueueRandom({amount});
        AttackDamage();
    }
};

// The striker's slot, the level and agility given to the member involved, the striker's blindness
// and the hit die.
struct HitCase {
    const char* what;
    int actor, level, agility, blind, h;
    bool lands;
};

// For a member the high dice hit: above 7 normally, above 20 against a faster monster, above 80
// when blind. A monster attacking a member of level 5 also needs more than 20, but against a slow
// member of level 11 the other end counts: up to 94 hits and 95 misses.
TEST_F(Strikes, HitAndMissThresholds) {
    const HitCase cases[] = {
        {"member level 10: 7 misses", 1, 10, 0, 0, 7, false},
        {"member level 10: 8 hits", 1, 10, 0, 0, 8, true},
        {"member above 10, slower: 20 misses", 1, 11, 0, 0, 20, false},
        {"member above 10, slower: 21 hits", 1, 11, 0, 0, 21, true},
        {"member above 10, faster: 8 hits", 1, 11, 50, 0, 8, true},
        {"blind member: 80 misses", 1, 1, 0, 1, 80, false},
        {"blind member: 81 hits", 1, 1, 0, 1, 81, true},
        {"monster on a low member: 20 misses", 5, 5, 0, 0, 20, false},
        {"monster on a low member: 21 hits", 5, 5, 0, 0, 21, true},
        {"monster on a slow member: 94 hits", 5, 11, 0, 0, 94, true},
        {"monster on a slow member: 95 misses", 5, 11, 0, 0, 95, false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The level and agility belong to the member in the strike, who is the striker in slot 1
        // or, when a monster attacks, the target in slot 2.
        const int member = c.actor == 1 ? 1 : 2;
        Party[member].Level = static_cast<int16_t>(c.level);
        Party[member].Agility2 = static_cast<int16_t>(c.agility);
        BattleLogic[c.actor].Blinded = static_cast<int16_t>(c.blind);
        // Filled up before each row, so hits landed in earlier rows cannot fell a target halfway
        // through the table.
        BattleLogic[5].HP = BattleLogic[5].HPMax = 500;
        BattleLogic[2].HP = BattleLogic[2].HPMax = 500;
        Strike(c.actor, c.actor == 1 ? 5 : 2, 1, c.h);
        EXPECT_EQ(YHit == 1, c.lands);
        BattleLogic[c.actor].Blinded = 0;
    }
}

// How the weapon draws its strength, the critical die and the raw amount, then the damage and the
// critical mark expected.
struct DamageCase {
    const char* what;
    int strByStats, c, amountRaw;
    int result, critical;
};

// The bottom of the normal range is half of 40 less 2, which is 19, and raw 20 reaches 39. Rolls
// of 6 and 12 are critical and use the upper range, where raw 10 on top of 30 gives 40. The other
// rows replace attack power by a figure of the member, such as the level or the HP.
TEST_F(Strikes, DamageRangesAndCriticals) {
    // Attack power 40 against the Slime's defence 2: [19, 39]; critical [30, 40].
    const DamageCase cases[] = {
        {"normal, lowest", 0, 1, 0, 19, 0},
        {"normal, highest", 0, 1, 20, 39, 0},
        {"critical on 6, lowest", 0, 6, 0, 30, 1},
        {"critical on 12, highest", 0, 12, 10, 40, 1},
        {"by level 1: [5, 6]", 3, 1, 0, 5, 0},
        {"by lost HP at full HP: widened to [1, 2]", 4, 1, 1, 2, 0},
        {"by HP 40: [20, 24]", 1, 1, 0, 20, 0},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        Party[1].WeaponStrbyStats = static_cast<int16_t>(c.strByStats);
        BattleLogic[5].HP = BattleLogic[5].HPMax = 500;
        Strike(1, 5, c.c, 50, c.amountRaw);
        ASSERT_EQ(YHit, 1);
        EXPECT_EQ(BattleLogic[1].Result, c.result);
        EXPECT_EQ(BattleLogic[1].CritcalHit, c.critical);
        EXPECT_EQ(BattleLogic[5].HP, 500 - c.result);
        EXPECT_EQ(BattleLogic[5].Blink, 1);
        EXPECT_EQ(TurnEnd, 1);
        // Cleared so that the next row shows its own strike ending the turn, not the mark of the
        // last one.
        TurnEnd = 0;
    }
    // Back to attack power for the strikes that follow.
    Party[1].WeaponStrbyStats = 0;
    // A monster's 12 is no critical.
    BattleLogic[2].HP = 500;
    Strike(5, 2, 12, 50);
    EXPECT_EQ(BattleLogic[5].CritcalHit, 0);
}

// The weapon's element, the protection planted in the monster, the raw amount, and the result, HP
// and message expected.
struct ProtectionCase {
    const char* what;
    int element, protection, amountRaw;
    int result, hpAfter;
    const char* line;
};

// Weakness adds half, rounded down: 7 becomes 10. Half protection turns 3 into 1, immunity gives
// 0, and absorbing adds the 7 to the target's HP, so 50 becomes 57.
TEST_F(Strikes, ElementProtections) {
    // Attack power 8 against defence 2: [3, 7]; the target at 50 of 100 HP.
    Party[1].AttackPower = 8;
    const ProtectionCase cases[] = {
        {"normal", 1, 0, 4, 7, 43, "The %s gets hit for %i damage."},
        {"weak: 7 becomes 10", 1, 1, 4, 10, 40, "The %s gets hit for %i damage."},
        {"half: 3 becomes 1", 1, 2, 0, 1, 49, "The %s gets hit for %i damage."},
        {"immune", 1, 3, 4, 0, 50, "The %s gets hit for %i damage."},
        {"absorb heals", 1, 4, 4, 7, 57, "The %s absorbs the %i damage into HP."},
        {"element 0 is always normal", 0, 1, 4, 7, 43, "The %s gets hit for %i damage."},
        {"an element past 7 is normal", 9, 1, 4, 7, 43, "The %s gets hit for %i damage."},
    };
    for (const ProtectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        Party[1].WeaponElement = static_cast<int16_t>(c.element);
        // The whole table gets the same protection. The rows with elements 0 and 9 thus show that
        // those elements ignore it, not that they met an entry without protection.
        for (int e = 0; e < 10; ++e) Monsters[1].Elements[e] = static_cast<int16_t>(c.protection);
        // Leaves room above 50 HP, so healing by absorption is not cut off at the maximum.
        BattleLogic[5].HPMax = 100;
        BattleLogic[5].HP = 50;
        Strike(1, 5, 1, 50, c.amountRaw);
        EXPECT_EQ(BattleLogic[1].Result, c.result);
        EXPECT_EQ(BattleLogic[5].HP, c.hpAfter);
        // ResultL3 holds the line with its placeholders still in it, so the check compares the
        // pattern and not the finished text.
        EXPECT_STREQ(ResultL3, c.line);
    }
}

TEST_F(Strikes, LinksKillsAndTheSuperBoss) {
    // Self damage can fell the striker: it is marked dead at once.
    Party[1].DamageSelf = 100;
    BattleLogic[1].HP = 10;
    Strike(1, 5, 1, 50, 0);  // 19 damage, 19 to the striker
    EXPECT_EQ(TResult, 19);
    EXPECT_EQ(BattleLogic[1].HP, 0);
    EXPECT_EQ(BattleLogic[1].Dead, 1);
    EXPECT_EQ(BattleLogic[5].Dead, 1);
    EXPECT_EQ(BattleLogic[5].HP, 0);
    // Both drains pay the MP percentage into HP and MP.
    Party[2].DamageSelf = 0;
    // The two percentages differ on purpose: TResult at half the damage shows that 50 was used and
    // not 10.
    Party[2].DamageHPAbsorb = 10;
    Party[2].DamageMPAbsorb = 50;
    Party[2].AttackPower = 40;
    BattleLogic[2].HP = 20;
    BattleLogic[2].MP = 0;
    BattleLogic[6].HP = BattleLogic[6].HPMax = 500;
    Strike(2, 6, 1, 50, 0);
    EXPECT_EQ(TResult, BattleLogic[2].Result / 2);
    EXPECT_EQ(BattleLogic[2].MP, 10);  // held to its maximum
    // In a super-boss fight a monster always lands 9999.
    SuperBossFight = 1;
    // More than 9999, so the target survives the blow.
    BattleLogic[2].HPMax = BattleLogic[2].HP = 20000;
    Strike(6, 2, 1, 99);
    EXPECT_EQ(YHit, 1);
    EXPECT_EQ(BattleLogic[6].Result, 9999);
}

// With slot 1 down, slot 2 is the one valid target, so the answer is known even where later draws
// are left to chance.
TEST_F(Strikes, AFighterNeverStrikesADeadMemberAndADeadSummonDoesNotStallTheDraw) {
    SetSlotHP(1, 0);
    CurrTurn = 5;
    BattleStage = BattleStageMonsterTurn;
    host.QueueRandom({0});  // a first value naming slot 1, which is down
    MonsterTurn();
    EXPECT_EQ(BattleLogic[5].TargetID, 2);
    EXPECT_EQ(BattleStage, BattleStageMonsterAttackResult);
    // A summon counted as out but fallen without being struck: the draw ends on a member.
    SummonBattleCount = 1;
    // The summon is counted and active but has no HP. A draw that trusted the count could keep
    // choosing slot 12 and never finish.
    SummonActivated = 1;
    BattleLogic[12].Dead = 1;
    BattleLogic[12].HP = 0;
    // These draws are not queued, so the turn is repeated to meet different values.
    for (int i = 0; i < 20; ++i) {
        // MonsterTurn moves the stage on to the attack's result, so it is set back before each
        // try.
        BattleStage = BattleStageMonsterTurn;
        MonsterTurn();
        EXPECT_EQ(BattleLogic[5].TargetID, 2);
    }
}

TEST_F(Strikes, CastersWithoutSpellsAndUnknownBehavioursAttack) {
    // Types 1 to 3 have been given no spells here, and 9 stands for a value with no behaviour of
    // its own. They must end in a plain attack instead of a lost turn.
    for (int type : {1, 2, 3, 9}) {
        SCOPED_TRACE(type);
        Monsters[1].MonsterType = static_cast<int16_t>(type);
        CurrTurn = 5;
        BattleStage = BattleStageMonsterTurn;
        MonsterTurn();
        EXPECT_EQ(BattleStage, BattleStageMonsterAttackResult);
        EXPECT_TRUE(BattleLogic[5].TargetID == 1 || BattleLogic[5].TargetID == 2);
    }
}

// The first value names a slot directly: raw 4 is 5, so slot 5. If that slot holds no living
// monster, the redraw counts from the first living monster instead, so raw 1 gives slot 6 and raw
// 0 gives slot 5.
TEST_F(Strikes, ACasterSummonsStrikeTakesItsFirstValueWhenItNamesALivingMonster) {
    struct Case {
        const char* what;
        int first, next;  // raw values: the first value, then the redraw (or a value that
                          // must not be drawn)
        bool seventhDown;
        int target;
    } cases[] = {
        {"slot 5", 4, 1, false, 5},
        {"slot 6", 5, 0, false, 6},
        {"slot 7", 6, 0, false, 7},
        {"a member slot: drawn again", 0, 1, false, 6},
        {"a fallen monster: drawn again", 6, 0, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new line-up for each row, as the last row fells slot 7 after set-up.
        Meet({1, 2, 1});
        BattleBegin();
        if (c.seventhDown) SetSlotHP(7, 0);
        // Slot 12 is the summon's place. It is filled by hand after BattleBegin, because set-up
        // marks it dead and clears the summon count.
        Monsters[3].MonsterType = MonsterTypeCaster;
        BattleLogic[12].MonID = 3;
        BattleLogic[12].Dead = 0;
        BattleLogic[12].HP = BattleLogic[12].HPMax = 20;
        SummonBattleCount = 1;
        SummonActivated = 1;
        CurrTurn = 12;
        BattleStage = BattleStageSummonTurn;
        host.QueueRandom({0, c.first, c.next});  // 1: an attack, then the values
        SummonTurn();
        EXPECT_EQ(BattleLogic[12].TargetID, c.target);
        EXPECT_EQ(BattleStage, BattleStageSummonAttackResult);
    }
}

// Equal HP is not settled simply by the first or the last slot. With 30, 12, 12 the third member
// is struck and not the second; with 12, 12, 30 it is the first.
TEST_F(Strikes, AHunterStrikesTheWeakest) {
    Hero(3, 3, "Cato");
    Meet({1});
    BattleBegin();
    // The third member joined after SetUp, so the living ranges have to be worked out again.
    FindAlive();
    Monsters[1].MonsterType = MonsterTypeHunter;
    const int hps[][3] = {{30, 12, 12}, {12, 12, 30}};
    const int expected[] = {3, 1};
    for (int i = 0; i < 2; ++i) {
        for (int s = 1; s <= 3; ++s) BattleLogic[s].HP = hps[i][s - 1];
        CurrTurn = 5;
        host.QueueRandom({0});  // a low roll: the weakest
        MonsterTurn();
        EXPECT_EQ(BattleLogic[5].TargetID, expected[i]);
    }
}

}  // namespace
}  // namespace lnf::test
