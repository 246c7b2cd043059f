// Every effect code of a spell, as a table: the caster, the target, the state before, the
// rolls, and the target and caster after.
#include <functional>
#include <string>
#include <vector>

#include "tests/unit/SpellFixture.h"

namespace lnf {
namespace {

// Runs one table of spell casts against the battle code and checks what each cast leaves behind. A
// row names an effect code, an amount range and two battle slots, and may carry a hook that
// changes the standard battle before the cast and another that checks more state after it. The
// single test walks the rows, rebuilding battle and spell for each, because the spell code works
// on global arrays that a previous row has changed. HP, MP, the hit flag and the third message
// line are compared for every row.
constexpr int kSpell = 20;

// A row is filled by position, so the order of the fields matters: inserting one in the middle
// shifts the values of the whole table. The standard battle gives members 50 of 100 HP and 40 of
// 60 MP, monsters 60 of 80 HP and 20 of 30 MP, and the expected values are worked out from those.
struct EffectCase {
    const char* name;
    int effect, min, max;
    int caster, target;
    // Raw random values, without the success roll, which Cast puts in front. With a range of 10 to
    // 20 a raw 5 gives 10 + 5 = 15. Effects that roll no amount leave the list empty.
    std::vector<int> rolls;
    // Runs after the battle and the spell are set up and just before the cast, so it can override
    // either. nullptr keeps the defaults.
    std::function<void(SpellDef&)> before;
    // Absolute values after the cast, not differences. When caster and target are the same slot,
    // both pairs describe that slot and must agree.
    int targetHP, targetMP, casterHP, casterMP;
    const char* line3;  // nullptr: the spell's own text stays
    std::function<void()> after;
};

// Makes the combatant in a slot undead. It looks up the record through the slot's ID, so the
// battle must already be set up.
void Undead(int slot) {
    if (slot <= 4) {
        // Undeath of a member belongs to the class. Both members start in class 1, so the chosen
        // one moves to class 2, and the other stays living.
        Class[2].Undead = 1;
        Party[BattleLogic[slot].PartyMemberID].ClassID = 2;
    } else {
        // For a monster the flag sits on its type, so it would hold for any other slot with the
        // same MonID. Slots 5 and 6 use different types.
        Monsters[BattleLogic[slot].MonID].Undead = 1;
    }
}

const std::vector<EffectCase>& Cases() {
    // Built once, on the first call. The hooks capture nothing and reach the globals only when
    // they run, so building the table early changes no battle state.
    static const std::vector<EffectCase> cases = {
        {"damage rolls in its range", EffectDamage, 10, 20, 1, 5, {5}, nullptr, 45, 20, 50, 40,
         nullptr,
         [] {
             // The amount is left in the caster's slot, not the target's: 10 + 5 = 15, which takes
             // the monster from 60 to 45 HP.
             EXPECT_EQ(15, BattleLogic[1].Result);
             EXPECT_EQ(1, BattleLogic[5].Blink);
             EXPECT_EQ(1, TurnEnd);
         }},
        {"damage that takes all HP kills", EffectDamage, 70, 70, 1, 5, {0}, nullptr, 0, 20, 50,
         40, nullptr, [] { EXPECT_EQ(1, BattleLogic[5].Dead); }},
        {"damage is capped at three times its max", EffectDamage, 5, 10, 1, 5, {0},
         [](SpellDef& s) {
             s.Calculation[1] = CalculationInt;
             // Half of Int counts as power, so the sum is 5 + 200 = 205. The cap of 3 * 10 = 30
             // applies, and 60 HP drop to 30.
             Party[1].Int = 400;  // P1 200
         },
         30, 20, 50, 40, nullptr, [] { EXPECT_EQ(30, BattleLogic[1].Result); }},
        {"heal HP", EffectHealHP, 10, 20, 1, 2, {5}, nullptr, 65, 40, 50, 40, nullptr, nullptr},
        {"heal on an undead takes a quarter", EffectHealHP, 41, 41, 1, 2, {0},
         [](SpellDef&) { Undead(2); }, 40, 40, 50, 40, nullptr,
         [] { EXPECT_EQ(-10, BattleLogic[1].Result); }},
        {"heal MP", EffectHealMP, 10, 20, 1, 2, {5}, nullptr, 50, 55, 50, 40, nullptr, nullptr},
        {"heal both", EffectHealBoth, 10, 20, 1, 2, {5}, nullptr, 65, 55, 50, 40, nullptr,
         nullptr},
        {"HP drain takes no more than the target has", EffectDrainHP, 80, 80, 1, 5, {0},
         [](SpellDef&) { BattleLogic[5].HP = 30; }, 0, 20, 80, 40, nullptr,
         [] { EXPECT_EQ(1, BattleLogic[5].Dead); }},
        {"HP drain on an undead drains nothing", EffectDrainHP, 10, 20, 1, 5, {5},
         [](SpellDef&) { Undead(5); }, 60, 20, 50, 40, "Undead's are Immune.", nullptr},
        {"MP drain", EffectDrainMP, 10, 20, 1, 5, {5}, nullptr, 60, 5, 50, 55, nullptr, nullptr},
        {"MP drain works on an undead", EffectDrainMP, 10, 20, 1, 5, {5},
         [](SpellDef&) { Undead(5); }, 60, 5, 50, 55, nullptr, nullptr},
        {"drain both", EffectDrainBoth, 10, 20, 1, 5, {5}, nullptr, 45, 5, 65, 55, nullptr,
         nullptr},
        {"reflect for its rounds", EffectReflect, 0, 0, 1, 5, {},
         [](SpellDef& s) { s.RoundDuration = 2; }, 60, 20, 50, 40, nullptr,
         [] {
             EXPECT_EQ(1, BattleLogic[5].Reflected);
             // Reflection keeps its remaining rounds in RegenedRound, taken from the spell's
             // RoundDuration.
             EXPECT_EQ(2, BattleLogic[5].RegenedRound);
         }},
        {"regenerate HP", EffectRegenHP, 0, 0, 1, 2, {}, nullptr, 50, 40, 50, 40, nullptr,
         [] { EXPECT_EQ(RegenedHP, BattleLogic[2].Regened); }},
        {"no HP regeneration for an undead", EffectRegenHP, 0, 0, 1, 2, {},
         [](SpellDef&) { Undead(2); }, 50, 40, 50, 40, "Undead's are Immune.",
         [] { EXPECT_EQ(0, BattleLogic[2].Regened); }},
        {"regenerate MP, undead too", EffectRegenMP, 0, 0, 1, 2, {},
         [](SpellDef&) { Undead(2); }, 50, 40, 50, 40, nullptr,
         [] { EXPECT_EQ(RegenedMP, BattleLogic[2].Regened); }},
        {"regenerate both", EffectRegenBoth, 0, 0, 1, 2, {}, nullptr, 50, 40, 50, 40, nullptr,
         [] { EXPECT_EQ(RegenedBoth, BattleLogic[2].Regened); }},
        {"repel", EffectRepel, 0, 0, 1, 1, {}, nullptr, 50, 40, 50, 40, nullptr,
         [] { EXPECT_EQ(1, RepelOn); }},
        {"instant death", EffectInstantDeath, 0, 0, 1, 5, {}, nullptr, 0, 20, 50, 40, nullptr,
         [] { EXPECT_EQ(1, BattleLogic[5].Dead); }},
        {"no instant death in a boss fight", EffectInstantDeath, 0, 0, 1, 5, {},
         [](SpellDef&) { BossFight = 1; }, 60, 20, 50, 40, "The Spell had no effect.", nullptr},
        {"no instant death on the immune", EffectInstantDeath, 0, 0, 1, 5, {},
         [](SpellDef&) { Monsters[1].Immunity[ImmunityInstantDeath] = 1; }, 60, 20, 50, 40,
         "The Spell had no effect.", nullptr},
        {"no instant death on an undead", EffectInstantDeath, 0, 0, 1, 5, {},
         [](SpellDef&) { Undead(5); }, 60, 20, 50, 40, "Undead's are Immune.", nullptr},
        {"instant death on the dead", EffectInstantDeath, 0, 0, 1, 5, {},
         [](SpellDef&) { BattleLogic[5].Dead = 1; }, 0, 20, 50, 40, "Failed, Already Dead.",
         nullptr},
        {"doom starts its countdown", EffectDoom, 0, 0, 1, 5, {},
         [](SpellDef& s) { s.RoundDuration = 3; }, 60, 20, 50, 40, nullptr,
         [] {
             EXPECT_EQ(1, BattleLogic[5].DeathCounted);
             EXPECT_EQ(3, BattleLogic[5].DeathCountedRound);
         }},
        {"doom keeps a running countdown", EffectDoom, 0, 0, 1, 5, {},
         [](SpellDef& s) {
             s.RoundDuration = 3;
             // A countdown at 1 must survive the new cast. Were it restarted, the check below
             // would find 3.
             BattleLogic[5].DeathCountedRound = 1;
         },
         60, 20, 50, 40, nullptr, [] { EXPECT_EQ(1, BattleLogic[5].DeathCountedRound); }},
        {"no doom in a boss fight", EffectDoom, 0, 0, 1, 5, {},
         [](SpellDef&) { BossFight = 1; }, 60, 20, 50, 40, "The Spell had no effect.",
         [] { EXPECT_EQ(0, BattleLogic[5].DeathCounted); }},
        {"payback returns the target's last amount", EffectPayback, 0, 0, 1, 5, {},
         [](SpellDef&) { BattleLogic[5].Result = 25; }, 35, 20, 50, 40, nullptr,
         [] { EXPECT_EQ(25, BattleLogic[1].Result); }},
        {"revive the fallen with 1 HP and no statuses", EffectRevive, 0, 0, 1, 2, {},
         [](SpellDef&) {
             BattleLogicDef& b = BattleLogic[2];
             // Two statuses that revival clears, and the doom flag that it must leave alone, are
             // set together so that one cast shows both.
             b.Dead = 1, b.HP = 0, b.Poisoned = 1, b.Stuned = 1, b.DeathCounted = 1;
         },
         1, 40, 50, 40, nullptr,
         [] {
             const BattleLogicDef& b = BattleLogic[2];
             EXPECT_EQ(0, b.Dead);
             EXPECT_EQ(0, b.Poisoned + b.Stuned);
             EXPECT_EQ(1, b.DeathCounted) << "doom stays";
         }},
        {"revive on the living", EffectRevive, 0, 0, 1, 2, {}, nullptr, 50, 40, 50, 40,
         "%s is already alive.", nullptr},
        {"no revival of an undead", EffectRevive, 0, 0, 1, 2, {},
         [](SpellDef&) {
             Undead(2);
             // Dead and HP are set by hand, as no blow has been struck; a member still alive would
             // get the "already alive" message instead.
             BattleLogic[2].Dead = 1, BattleLogic[2].HP = 0;
         },
         0, 40, 50, 40, "Undead's can not be revived.", nullptr},
        {"full revive", EffectFullRevive, 0, 0, 1, 2, {},
         [](SpellDef&) { BattleLogic[2].Dead = 1, BattleLogic[2].HP = 0; }, 100, 40, 50, 40,
         nullptr, nullptr},
        {"summon", EffectSummon, 0, 0, 1, 1, {},
         [](SpellDef& s) {
             // SummonID counts from one below the monster record: 2 brings in Monsters[3], which
             // is why that record gets the HP and MP.
             s.SummonID = 2;
             Monsters[3].HPMax = 70;
             Monsters[3].MPMax = 9;
         },
         50, 40, 50, 40, nullptr,
         [] {
             EXPECT_EQ(3, BattleLogic[12].MonID);
             // The summon takes slot 12 and enters with the full HP of its record.
             EXPECT_EQ(70, BattleLogic[12].HP);
             EXPECT_EQ(1, SummonBattleCount);
         }},
        {"percent damage", EffectPercentDamage, 0, 0, 1, 5, {},
         [](SpellDef& s) {
             s.PercentDamageHeal = 50;
             // An odd HP shows the rounding: 50% of 7 is 3.5, cut to 3, which leaves 4.
             BattleLogic[5].HP = 7;
         },
         4, 20, 50, 40, nullptr, [] { EXPECT_EQ(3, BattleLogic[1].Result); }},
        {"percent damage of a huge HP saturates", EffectPercentDamage, 0, 0, 1, 5, {},
         [](SpellDef& s) {
             s.PercentDamageHeal = 200;
             // 200% of 2000000000 is 4000000000, more than a 32-bit int holds. The result must
             // stop at 2147483647 and not wrap to a negative number, which would heal.
             BattleLogic[5].HP = 2000000000;
         },
         0, 20, 50, 40, nullptr,
         [] { EXPECT_EQ(2147483647, BattleLogic[1].Result); }},
        {"percent damage heals an undead", EffectPercentDamage, 0, 0, 1, 5, {},
         [](SpellDef& s) {
             s.PercentDamageHeal = 50;
             BattleLogic[5].HP = 7;
             // The same 3 points are now added, so 7 HP become 10.
             Undead(5);
         },
         10, 20, 50, 40, nullptr, nullptr},
        {"percent damage by a boss's helper", EffectPercentDamage, 0, 0, 6, 1, {},
         [](SpellDef& s) {
             s.PercentDamageHeal = 50;
             // The caster is slot 6, the second monster. In a boss fight its cast still counts as
             // a hit but takes nothing from the member's 50 HP.
             BossFight = 1;
         },
         50, 40, 60, 20, "The Spell had no effect.", nullptr},
        {"heal a share of the HP", EffectHealPercentHP, 0, 0, 1, 2, {},
         [](SpellDef& s) { s.PercentDamageHeal = 10; }, 60, 40, 50, 40, nullptr, nullptr},
        {"a share of the HP hurts an undead", EffectHealPercentHP, 0, 0, 1, 2, {},
         [](SpellDef& s) {
             s.PercentDamageHeal = 10;
             // The share is of the maximum: 10% of 100 is 10, as the living member's row shows. An
             // undead loses a quarter of it, 2.5 cut to 2, so 50 becomes 48.
             Undead(2);
         },
         48, 40, 50, 40, nullptr, nullptr},
        {"heal a share of the MP", EffectHealPercentMP, 0, 0, 1, 2, {},
         [](SpellDef& s) { s.PercentDamageHeal = 10; }, 50, 46, 50, 40, nullptr, nullptr},
        {"light on a dark map", EffectLight, 0, 0, 1, 1, {}, [](SpellDef&) { Dark = DarkOn; },
         50, 40, 50, 40, "You can now see further.", [] { EXPECT_EQ(DarkLit, Dark); }},
        {"light where it is not dark", EffectLight, 0, 0, 1, 1, {},
         [](SpellDef&) { Dark = DarkOff; }, 50, 40, 50, 40, "The room is not dark.", nullptr},
        {"light twice", EffectLight, 0, 0, 1, 1, {}, [](SpellDef&) { Dark = DarkLit; }, 50, 40,
         50, 40, "Radiant has already been cast.", nullptr},
        {"buff", EffectBuff, 0, 0, 1, 1, {},
         [](SpellDef& s) {
             s.TempStats = TempStatsStr, s.PercentDamageHeal = 50, s.RoundDuration = 2;
             // Odd again for the rounding: half of 41 is 20, giving 61. The debuff row below takes
             // half of 9, cut to 4, from Defence and leaves 5 on the monster's record.
             Party[1].AttackPower = 41;
         },
         50, 40, 50, 40, nullptr, [] { EXPECT_EQ(61, Party[1].AttackPower); }},
        {"debuff on a monster type", EffectDebuff, 0, 0, 1, 5, {},
         [](SpellDef& s) { s.TempStats = TempStatsDef, s.PercentDamageHeal = 50, s.RoundDuration = 2; },
         60, 20, 50, 40, nullptr, [] { EXPECT_EQ(5, Monsters[1].Defence); }},
        {"code 0 has no effect part, its statuses act", 0, 10, 20, 1, 5, {},
         [](SpellDef& s) { s.Poisons = StatusInflict; }, 60, 20, 50, 40, nullptr,
         [] { EXPECT_EQ(1, BattleLogic[5].Poisoned); }},
        {"code 18 has no effect part", 18, 10, 20, 1, 5, {}, nullptr, 60, 20, 50, 40, nullptr,
         nullptr},
        {"a code no spell has does nothing", 29, 10, 20, 1, 5, {}, nullptr, 60, 20, 50, 40,
         nullptr, nullptr},
        {"a negative code does nothing", -3, 10, 20, 1, 5, {}, nullptr, 60, 20, 50, 40, nullptr,
         nullptr},
        {"no return in battle", EffectReturn, 0, 0, 1, 1, {}, nullptr, 50, 40, 50, 40,
         "A magical force blocks the spell.", [] { EXPECT_EQ(1, LandID); }},
        {"no way outside in battle", EffectOutside, 0, 0, 1, 1, {},
         [](SpellDef&) { SaveFiles[1].OutsideLandID = 2, SaveFiles[1].OutsideX = 5; }, 50, 40,
         50, 40, "A magical force blocks the spell.", [] { EXPECT_EQ(1, LandID); }},
        {"no last square in battle", EffectLastSquare, 0, 0, 1, 1, {},
         [](SpellDef&) { SaveFiles[2].OutsideLandID = 2, SaveFiles[2].OutsideX = 5; }, 50, 40,
         50, 40, "A magical force blocks the spell.", [] { EXPECT_EQ(1, LandID); }},
    };
    return cases;
}

class SpellEffects : public test::SpellTest {};

// Uses EXPECT checks throughout, so a failing row is reported and the rows after it still run.
TEST_F(SpellEffects, EveryEffectCode) {
    for (const EffectCase& c : Cases()) {
        // Adds the row's name to any failure, including those raised inside the hooks, whose line
        // alone would not tell which row was running.
        SCOPED_TRACE(c.name);
        // The framework has called this once before the test body; calling it again per row gives
        // each one a fresh battle, without the deaths, statuses and flags of the row before.
        SetUp();
        // Cleared so that the 1 expected by the first damage row can come only from its own cast.
        TurnEnd = 0;
        SpellDef& s = Spell(kSpell, c.effect, c.min, c.max);
        // Must follow Spell, which resets the whole spell record and would wipe the hook's
        // changes, and must precede the cast that reads them.
        if (c.before) c.before(s);
        Cast(kSpell, c.caster, c.target, c.rolls);
        // Holds for refused effects and unknown codes too: the success roll is always won, and a
        // refusal shows only in the message and the unchanged values.
        EXPECT_EQ(1, YHit);
        const BattleLogicDef& t = BattleLogic[c.target];
        const BattleLogicDef& a = BattleLogic[c.caster];
        EXPECT_EQ(c.targetHP, t.HP);
        EXPECT_EQ(c.targetMP, t.MP);
        EXPECT_EQ(c.casterHP, a.HP);
        EXPECT_EQ(c.casterMP, a.MP);
        // Messages are compared as templates, with %s and %i still in place. A null line3 stands
        // for "%s: %i.", the text Spell writes into SText3; it is tested first because a
        // std::string cannot be built from a null pointer.
        EXPECT_EQ(c.line3 ? std::string(c.line3) : std::string("%s: %i."), Line3());
        if (c.after) c.after();
    }
}

}  // namespace
}  // namespace lnf
