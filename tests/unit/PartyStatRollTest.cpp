// The stat roll (range ends, the class offset, the floor at 0), first stats and growth, the
// end of the base table, and the two copies between party records and battle slots.
#include <gtest/gtest.h>

#include "party/Party.h"
#include "tests/unit/PartyFixture.h"

namespace lnf {
namespace {

using test::HostFake;

struct RollCase {
    int32_t min, max, percent;
    int raw;  // the generator's value
    int32_t expected;
};

TEST(PartyStatRoll, RangeEndsOffsetAndFloor) {
    const RollCase cases[] = {
        {3, 6, 20, 0, 3},          // bottom of the range
        {3, 6, 20, 3, 6},          // top of the range
        {3, 6, 20, 4, 3},          // the value wraps by the range's size
        {3, 6, 25, 3, 11},         // 25 adds 5 points
        {3, 6, 15, 0, 0},          // 15 takes 5 away: 3 - 5 floors at 0
        {3, 6, 0, 3, 0},           // percent 0 lowers every roll by 20: never negative
        {25, 25, 0, 12345, 5},     // min = max: always min + percent - 20
        {7, 7, 20, 32767, 7},
        {5, 3, 20, 9, 5},          // an inverted range counts as min..min
        {20, 30, 20, 32767, 29},   // 32767 % 11 = 9
    };
    for (const RollCase& c : cases) {
        HostFake host;
        host.QueueRandom({c.raw, 4242});
        EXPECT_EQ(c.expected, RollStat(c.min, c.max, c.percent))
            << c.min << ".." << c.max << " percent " << c.percent << " raw " << c.raw;
        EXPECT_EQ(4242, Host.Random()) << "exactly one generator value per roll";
    }
}

// Base record 1 with a range per stat that shows which roll went to which stat.
void DistinctRanges(BaseDef& b) {
    b.HPMin = 100; b.HPMax = 199;
    b.MPMin = 200; b.MPMax = 299;
    b.StrengthMin = 300; b.StrengthMax = 399;
    b.DefenceMin = 400; b.DefenceMax = 499;
    b.IntMin = 500; b.IntMax = 599;
    b.LuckMin = 600; b.LuckMax = 699;
    b.AgilityMin = 700; b.AgilityMax = 799;
    b.HasteMin = 800; b.HasteMax = 899;
}

TEST(PartyStatRoll, FirstStatsTakeOneValueEachInOrderAndStartFull) {
    test::EmptyParty();
    DistinctRanges(Base[1]);
    Class[3].HPPercent = 21;  // +1
    Class[3].StrPercent = 20;
    Class[3].HastePercent = 22;  // +2
    HostFake host;
    host.QueueRandom({1, 2, 3, 4, 5, 6, 7, 8});
    PartyDef m{};
    RollFirstStats(m, 3);
    // Order: HP max, MP max, strength, stamina, int, luck, agility, haste. Unset percents are
    // 0 (minus 20).
    EXPECT_EQ(102, m.HPMax);
    EXPECT_EQ(182, m.MPMax);
    EXPECT_EQ(303, m.Strength);
    EXPECT_EQ(384, m.Stamina);
    EXPECT_EQ(485, m.Int);
    EXPECT_EQ(586, m.Luck);
    EXPECT_EQ(687, m.Agility);
    EXPECT_EQ(810, m.Haste);
    EXPECT_EQ(m.HPMax, m.HP);
    EXPECT_EQ(m.MPMax, m.MP);
}

TEST(PartyStatRoll, GrowthAddsTheGainsOfTheNewLevelsRecord) {
    test::EmptyParty();
    DistinctRanges(Base[7]);
    for (int16_t* p : {&Class[1].HPPercent, &Class[1].MPPercent, &Class[1].StrPercent,
                       &Class[1].DefPercent, &Class[1].IntPercent, &Class[1].LuckPercent,
                       &Class[1].AglPercent, &Class[1].HastePercent})
        *p = 20;
    PartyDef m{};
    m.ClassID = 1;
    m.HPMax = 50;
    m.HP = 10;
    m.Strength = 32700;  // near the top of 16 bits
    HostFake host;
    host.QueueRandom({0, 0, 0, 0, 0, 0, 0, 0});
    const StatGains g = RollStatGrowth(m, 7);
    EXPECT_EQ(100, g.HPMax);
    EXPECT_EQ(300, g.Strength);
    EXPECT_EQ(800, g.Haste);
    EXPECT_EQ(150, m.HPMax);
    EXPECT_EQ(10, m.HP) << "HP itself does not grow";
    EXPECT_EQ(32767, m.Strength) << "a 16-bit stat saturates instead of wrapping";
}

TEST(PartyStatRoll, NoBaseRecordPastTheLastLevel) {
    test::EmptyParty();
    Base[kBase - 1].XP = 123456;
    ASSERT_NE(nullptr, BaseForLevel(kBase - 1));
    EXPECT_EQ(123456, BaseForLevel(kBase - 1)->XP);
    EXPECT_EQ(nullptr, BaseForLevel(kBase));  // Level + 1 of a member at the last level
    EXPECT_EQ(nullptr, BaseForLevel(-1));

    PartyDef m{};
    m.ClassID = 1;
    m.Level = kBase - 1;
    m.Strength = 9;
    HostFake host;
    host.QueueRandom({77});
    const StatGains g = RollStatGrowth(m, m.Level + 1);
    EXPECT_EQ(0, g.Strength);
    EXPECT_EQ(0, g.HPMax);
    EXPECT_EQ(9, m.Strength);
    EXPECT_EQ(77, Host.Random()) << "no roll past the table";
}

TEST(PartyBattleCopies, PartyToBattleFillsAllFourMemberSlotsAndClearsTheOthers) {
    test::EmptyParty();
    test::PutMember(1, 2, 1).HP = 31;
    test::PutMember(2, 1, 1).HP = 17;
    Party[2].HPMax2 = 55;
    Party[2].MPMax2 = 9;
    Party[2].Level = 4;
    Party[2].Poisoned = 1;
    Party[0].HP = 3;  // what a slot never given a member shows
    BattleLogic[3].PartyMemberID = 0;
    BattleLogic[4].PartyMemberID = 200;  // not a member record: shows nobody
    for (int slot = 1; slot <= 13; ++slot) BattleLogic[slot].HP = 999;
    BattleLogic[1].Blinded = 1;

    PartyToBattleStats();

    EXPECT_EQ(31, BattleLogic[1].HP);
    EXPECT_EQ(55, BattleLogic[1].HPMax);
    EXPECT_EQ(9, BattleLogic[1].MPMax);
    EXPECT_EQ(4, BattleLogic[1].Level);
    EXPECT_EQ(1, BattleLogic[1].Poisoned);
    EXPECT_EQ(1, BattleLogic[1].Blinded) << "battle-only statuses are not touched";
    EXPECT_EQ(17, BattleLogic[2].HP);
    EXPECT_EQ(3, BattleLogic[3].HP) << "slot 3 beyond a party of two shows record 0";
    EXPECT_EQ(0, BattleLogic[4].HP);
    for (int slot = 5; slot <= 12; ++slot) EXPECT_EQ(0, BattleLogic[slot].HP) << slot;
    EXPECT_EQ(999, BattleLogic[13].HP) << "the second summon slot keeps its HP";
}

TEST(PartyBattleCopies, BattleToPartyCopiesBackOnlyTheWorkingValuesOfTheLineUp) {
    test::EmptyParty();
    test::PutMember(1, 2, 1);
    test::PutMember(2, 1, 1);
    Party[3].HP = 5;
    BattleLogic[3].PartyMemberID = 3;
    CharBattleCount = 2;
    BattleLogic[1].HP = 8;
    BattleLogic[1].MP = 2;
    BattleLogic[1].HPMax = 999;
    BattleLogic[1].Level = 50;
    BattleLogic[1].Dead = 1;
    BattleLogic[1].Stoned = 1;
    BattleLogic[2].HP = 6;
    BattleLogic[3].HP = 77;

    BattleToPartyStats();

    EXPECT_EQ(8, Party[2].HP);
    EXPECT_EQ(2, Party[2].MP);
    EXPECT_EQ(1, Party[2].Dead);
    EXPECT_EQ(1, Party[2].Stoned);
    EXPECT_EQ(40, Party[2].HPMax) << "maxima are not copied back";
    EXPECT_EQ(1, Party[2].Level);
    EXPECT_EQ(6, Party[1].HP);
    EXPECT_EQ(5, Party[3].HP) << "slots past CharBattleCount are not copied";
}

}  // namespace
}  // namespace lnf
