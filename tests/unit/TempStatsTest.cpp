// Buffs and debuffs: their amount, their rounds, the opposite change that cancels them, the
// kind locked by a change of nothing, and the undo at the battle's end on the right record.
#include "party/Party.h"
#include "tests/unit/SpellFixture.h"

namespace lnf {
namespace {

constexpr int kBuff = 30, kDebuff = 31;

class TempStatsTest : public test::SpellTest {
protected:
    void SetUp() override {
        test::SpellTest::SetUp();
        Make(kBuff, EffectBuff, TempStatsStr, 50, 2);
        Make(kDebuff, EffectDebuff, TempStatsStr, 50, 2);
        Party[1].AttackPower = 41;
    }
    static void Make(int id, int effect, int kind, int percent, int rounds) {
        SpellDef& s = Spell(id, effect);
        s.TempStats = static_cast<int16_t>(kind);
        s.PercentDamageHeal = static_cast<int16_t>(percent);
        s.RoundDuration = static_cast<int16_t>(rounds);
    }
};

TEST_F(TempStatsTest, ABuffExpiresAfterItsRoundsAndRestoresExactly) {
    Cast(kBuff, 1, 1);
    EXPECT_EQ(61, Party[1].AttackPower);
    EXPECT_EQ(20, TempStats[1][TempStatsStr]);
    CheckNegTempStats();  // debuffs' round end leaves buffs alone
    CheckTempStats();
    EXPECT_EQ(61, Party[1].AttackPower);
    CheckTempStats();
    EXPECT_EQ(41, Party[1].AttackPower);
    EXPECT_EQ(0, TempStats[1][TempStatsStr]);
    EXPECT_EQ(0, TempStatsRound[1][TempStatsStr]);
    // The kind is free again.
    Cast(kBuff, 1, 1);
    EXPECT_EQ(61, Party[1].AttackPower);
}

TEST_F(TempStatsTest, ASecondBuffOfTheKindHasNoEffect) {
    Cast(kBuff, 1, 1);
    Cast(kBuff, 1, 1);
    EXPECT_EQ(61, Party[1].AttackPower);
    EXPECT_EQ("The Spell had no effect.", Line3());
}

TEST_F(TempStatsTest, TheOppositeChangeCancelsAndShortensTheOthers) {
    // A debuff on member 1 and one on monster 5, then a buff on member 1.
    Party[1].AttackPower = 40;
    Cast(kDebuff, 5, 1);
    EXPECT_EQ(20, Party[1].AttackPower);
    Monsters[1].Strength = 40;
    Make(kDebuff, EffectDebuff, TempStatsStr, 50, 3);
    Cast(kDebuff, 1, 5);
    EXPECT_EQ(20, Monsters[1].Strength);

    Cast(kBuff, 1, 1);
    EXPECT_EQ(40, Party[1].AttackPower) << "the debuff is undone, no buff is added";
    EXPECT_EQ(0, TempStats[1][TempStatsStr]);
    EXPECT_EQ(2, TempStatsRound[5][TempStatsStr]) << "every other debuff lost a round";
    EXPECT_EQ(20, Monsters[1].Strength);
}

TEST_F(TempStatsTest, AChangeOfNothingLocksTheKindUntilTheBattleEnds) {
    Party[1].AttackPower = 1;  // 50% of 1 is 0
    Cast(kBuff, 1, 1);
    EXPECT_EQ(1, Party[1].AttackPower);
    for (int round = 0; round < 5; ++round) CheckTempStats();
    Party[1].AttackPower = 41;
    Cast(kBuff, 1, 1);
    EXPECT_EQ(41, Party[1].AttackPower);
    Cast(kDebuff, 1, 1);
    EXPECT_EQ(41, Party[1].AttackPower);
    EraseTempStats();
    Cast(kBuff, 1, 1);
    EXPECT_EQ(61, Party[1].AttackPower);
}

TEST_F(TempStatsTest, ABuffWithoutRoundsLastsTheBattle) {
    Make(kBuff, EffectBuff, TempStatsStr, 50, 0);
    Cast(kBuff, 1, 1);
    for (int round = 0; round < 5; ++round) CheckTempStats();
    EXPECT_EQ(61, Party[1].AttackPower);
    EraseTempStats();
    EXPECT_EQ(41, Party[1].AttackPower);
}

TEST_F(TempStatsTest, EveryKindOnMembersAndMonsters) {
    struct Case {
        int kind, slot;
        int16_t* small;
        int32_t* large;
    };
    PartyDef& m = Party[1];
    MonsterDef& e = Monsters[1];
    BattleLogicDef& mb = BattleLogic[1];
    BattleLogicDef& eb = BattleLogic[5];
    const Case cases[] = {
        {TempStatsStr, 1, &m.AttackPower, nullptr}, {TempStatsDef, 1, &m.DefencePower, nullptr},
        {TempStatsAgl, 1, &m.Agility2, nullptr},    {TempStatsInt, 1, &m.Int, nullptr},
        {TempStatsLuck, 1, &m.Luck2, nullptr},      {TempStatsHaste, 1, &m.Haste, nullptr},
        {TempStatsHPMax, 1, nullptr, &mb.HPMax},    {TempStatsMPMax, 1, nullptr, &mb.MPMax},
        {TempStatsStr, 5, &e.Strength, nullptr},    {TempStatsDef, 5, &e.Defence, nullptr},
        {TempStatsAgl, 5, &e.Agility, nullptr},     {TempStatsInt, 5, &e.Int, nullptr},
        {TempStatsLuck, 5, &e.Luck, nullptr},       {TempStatsHaste, 5, &e.Haste, nullptr},
        {TempStatsHPMax, 5, nullptr, &eb.HPMax},    {TempStatsMPMax, 5, nullptr, &eb.MPMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " slot " << c.slot);
        if (c.small) *c.small = 30;
        if (c.large) *c.large = 30;
        Make(kDebuff, EffectDebuff, c.kind, 50, 1);
        Cast(kDebuff, 2, c.slot);
        EXPECT_EQ(15, c.small ? *c.small : *c.large);
        CheckNegTempStats();
        EXPECT_EQ(30, c.small ? *c.small : *c.large);
    }
    // A kind outside 1..8 changes nothing and reads nothing past the tables.
    Make(kBuff, EffectBuff, 9, 50, 1);
    Cast(kBuff, 1, 1);
    Make(kBuff, EffectBuff, -1, 50, 1);
    Cast(kBuff, 1, 1);
    EXPECT_EQ(30, m.AttackPower);
}

TEST_F(TempStatsTest, TheUndoFindsTheRecordThatWasChanged) {
    // A field buff on member 1 in slot 1; the party is reordered before the next battle.
    BattleBool = 0;
    Party[2].AttackPower = 10;
    Cast(kBuff, 1, 1);
    BattleLogic[1].PartyMemberID = 2;
    BattleLogic[2].PartyMemberID = 1;
    EraseTempStats();
    EXPECT_EQ(41, Party[1].AttackPower);
    EXPECT_EQ(10, Party[2].AttackPower);

    // A debuffed monster type; the next battle's line-up is in the slot before the undo.
    Make(kDebuff, EffectDebuff, TempStatsDef, 50, 2);
    Cast(kDebuff, 1, 5);
    EXPECT_EQ(5, Monsters[1].Defence);
    BattleLogic[5].MonID = 2;
    EraseTempStats();
    EXPECT_EQ(9, Monsters[1].Defence);
    EXPECT_EQ(9, Monsters[2].Defence);
}

TEST_F(TempStatsTest, ARecomputedStatIsNotUndoneTwice) {
    // The equipment recomputation rebuilds attack power while a buff is recorded.
    Party[1].Strength = 41;
    PartyCharCount = 1;
    CalculateEquipment();
    const int base = Party[1].AttackPower;
    Cast(kBuff, 1, 1);
    EXPECT_GT(Party[1].AttackPower, base);
    CalculateEquipment();
    EraseTempStats();
    EXPECT_EQ(base, Party[1].AttackPower);
}

TEST_F(TempStatsTest, ARefilledMaximumIsNotUndoneTwice) {
    // A field buff of a member slot's maximum HP or MP; the slot is refilled from the party
    // (a step, the equipment recomputation) before the battle set-up's undo.
    struct Case {
        const char* name;
        int kind;
        int32_t BattleLogicDef::*field;
        int32_t base;
        void (*refill)();
    } cases[] = {
        {"HP max, a step", TempStatsHPMax, &BattleLogicDef::HPMax, 100, PartyToBattleStats},
        {"MP max, a step", TempStatsMPMax, &BattleLogicDef::MPMax, 60, PartyToBattleStats},
        {"HP max, recomputation", TempStatsHPMax, &BattleLogicDef::HPMax, 100,
         [] { CalculateEquipment(); }},
        {"MP max, recomputation", TempStatsMPMax, &BattleLogicDef::MPMax, 60,
         [] { CalculateEquipment(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        BattleBool = 0;
        PartyCharCount = 1;
        Party[1].HPMax = 100;  // what the recomputation starts from
        Party[1].MPMax = 60;
        Make(kBuff, EffectBuff, c.kind, 50, 2);
        Cast(kBuff, 1, 1);
        ASSERT_EQ(c.base * 3 / 2, BattleLogic[1].*c.field);
        c.refill();
        ASSERT_EQ(c.base, BattleLogic[1].*c.field);
        PartyToBattleStats();  // the set-up fills the slots, then undoes every change
        EraseTempStats();
        EXPECT_EQ(c.base, BattleLogic[1].*c.field);
        EXPECT_EQ(0, TempStats[1][c.kind]);
    }
}

TEST_F(TempStatsTest, AStatMovedByOtherMeansLosesJustTheChange) {
    // A seed eaten during a buff of a stat the recomputation never rebuilds: the buff's
    // amount comes off, the seed's gain stays.
    struct Case {
        int kind;
        int16_t PartyDef::*field;
    } cases[] = {{TempStatsInt, &PartyDef::Int}, {TempStatsHaste, &PartyDef::Haste}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SetUp();
        BattleBool = 0;
        Make(kBuff, EffectBuff, c.kind, 50, 2);
        Party[1].*c.field = 40;
        Cast(kBuff, 1, 1);
        ASSERT_EQ(60, Party[1].*c.field);
        Party[1].*c.field += 3;
        PartyCharCount = 1;
        CalculateEquipment();
        EraseTempStats();
        EXPECT_EQ(43, Party[1].*c.field);
    }
}

TEST_F(TempStatsTest, AHugeBuffSaturatesAndStillRestores) {
    Party[1].AttackPower = 30000;
    Make(kBuff, EffectBuff, TempStatsStr, 100, 1);
    Cast(kBuff, 1, 1);
    EXPECT_EQ(32767, Party[1].AttackPower);
    CheckTempStats();
    EXPECT_EQ(30000, Party[1].AttackPower);
}

}  // namespace
}  // namespace lnf
