// The power a caster brings and the resistance of its target, by the spell's three selectors,
// for a member, a monster and a summon casting.
#include <array>

#include "tests/unit/SpellFixture.h"

namespace lnf {
namespace {

constexpr int kSpell = 20;

class SpellPower : public test::SpellTest {
protected:
    void SetUp() override {
        test::SpellTest::SetUp();
        PartyDef& m = Party[1];
        m.AttackPower = 100, m.DefencePower = 60, m.Agility = 30, m.Int = 24, m.Luck = 12;
        m.HP = 95, m.MP = 41, m.HPMax2 = 200, m.MPMax2 = 81;
        PartyDef& t = Party[2];
        t.AttackPower = 40, t.DefencePower = 20, t.Agility = 8, t.Int = 15, t.Luck = 4;
        t.HP = 60, t.MP = 30, t.HPMax2 = 100, t.MPMax2 = 50;
        MonsterDef& e = Monsters[1];
        e.Strength = 100, e.Defence = 60, e.Agility = 30, e.Int = 24, e.Luck = 12, e.Level = 13;
        MonsterDef& f = Monsters[2];
        f.Strength = 40, f.Defence = 20, f.Agility = 8, f.Int = 16, f.Luck = 4, f.Level = 9;
        BattleLogic[5].HP = 95, BattleLogic[5].MP = 41;
        BattleLogic[5].HPMax = 200, BattleLogic[5].MPMax = 81;
        BattleLogic[6].HP = 60, BattleLogic[6].MP = 30;
        BattleLogic[6].HPMax = 100, BattleLogic[6].MPMax = 50;
        BattleLogic[12] = BattleLogic[5];  // a summon of monster 1
    }
    // The three numbers for selectors (code, code, code) with `caster` casting on `target`.
    static std::array<int, 3> Power(int code, int caster, int target) {
        SpellDef& s = Spell(kSpell, 0);
        s.Calculation[1] = s.Calculation[2] = s.SpellCount = static_cast<int16_t>(code);
        CurrTurn = static_cast<int16_t>(caster);
        BattleLogic[caster].TargetID = static_cast<int16_t>(target);
        P1 = P2 = 0;
        if (caster <= 4)
            SpellCharCalculations(kSpell);
        else if (caster <= 11)
            SpellMonCalculations(kSpell);
        else
            SpellSummonCalculations(kSpell);
        return {P1, P2, Vs};
    }
};

TEST_F(SpellPower, TheThreeTables) {
    struct Case {
        int code;
        std::array<int, 3> member, monster, summon;  // (P1, P2, Vs) of each caster
    } cases[] = {
        {CalculationStr, {33, 25, 10}, {25, 25, 10}, {25, 25, 10}},
        {CalculationDef, {20, 15, 5}, {15, 15, 5}, {15, 15, 5}},
        {CalculationAgl, {15, 10, 2}, {15, 10, 2}, {7, 7, 2}},
        {CalculationInt, {12, 8, 4}, {12, 8, 3}, {6, 6, 4}},
        {CalculationLuck, {6, 4, 1}, {6, 4, 1}, {3, 3, 1}},
        {CalculationHP, {23, 23, 3}, {4, 4, 3}, {4, 4, 3}},
        {CalculationMP, {10, 10, 3}, {4, 4, 3}, {4, 4, 3}},
        {CalculationHPMax, {50, 50, 5}, {10, 10, 5}, {10, 10, 5}},
        {CalculationMPMax, {20, 20, 5}, {8, 8, 5}, {8, 8, 5}},
        // The default resistance: a quarter of a monster's level, an eighth of a member's Int.
        {CalculationMagDef, {0, 0, 2}, {0, 0, 1}, {0, 0, 2}},
        {10, {0, 0, 2}, {0, 0, 1}, {0, 0, 2}},
        {-1, {0, 0, 2}, {0, 0, 1}, {0, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.member, Power(c.code, 1, 6));
        EXPECT_EQ(c.monster, Power(c.code, 5, 2));
        EXPECT_EQ(c.summon, Power(c.code, 12, 6));
    }
}

TEST_F(SpellPower, EveryMonsterIsStrongerInABossFight) {
    BossFight = 1;
    EXPECT_EQ((std::array<int, 3>{50, 50, 10}), Power(CalculationStr, 5, 2));
    EXPECT_EQ((std::array<int, 3>{33, 25, 10}), Power(CalculationStr, 1, 6)) << "not members";
}

TEST_F(SpellPower, ACastOnOnesOwnSideReadsNoObject) {
    // A member's heal on a member reads the target as monster record 0, which is empty.
    EXPECT_EQ((std::array<int, 3>{33, 25, 0}), Power(CalculationStr, 1, 2));
    // A monster's spell on a monster reads party record 0.
    EXPECT_EQ((std::array<int, 3>{25, 25, 0}), Power(CalculationStr, 5, 6));
}

}  // namespace
}  // namespace lnf
