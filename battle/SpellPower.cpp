// The power a caster brings to a spell (P1, P2) and the resistance of its target (Vs), by the
// spell's three selectors. Members and summons read their target as a monster, monsters read
// theirs as a member: a cast on one's own side reads the other table's record 0, no object.
#include "battle/Spells.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"

namespace lnf {

int32_t P1 = 0, P2 = 0, Vs = 0;

namespace {

const BattleLogicDef& Slot(int slot) {
    static const BattleLogicDef kNone{};
    return slot >= 1 && slot < kBattleLogic ? BattleLogic[slot] : kNone;
}

const PartyDef& MemberOf(const BattleLogicDef& b) {
    static const PartyDef kNone{};
    return b.PartyMemberID >= 0 && b.PartyMemberID < kParty ? Party[b.PartyMemberID] : kNone;
}

const MonsterDef& MonsterOf(const BattleLogicDef& b) {
    static const MonsterDef kNone{};
    return b.MonID >= 0 && b.MonID < kMonsters ? Monsters[b.MonID] : kNone;
}

const SpellDef* SpellOf(int id) { return id >= 1 && id < kSpells ? &Spells[id] : nullptr; }

// One selector's row: the caster's two bonuses and the target's resistance.
struct Row {
    int32_t p1, p2, vs;
};

void Apply(const SpellDef& s, const Row (&rows)[9], int32_t defaultVs) {
    const int c1 = s.Calculation[1], c2 = s.Calculation[2], c3 = s.SpellCount;
    if (c1 >= 0 && c1 <= 8) P1 = rows[c1].p1;
    if (c2 >= 0 && c2 <= 8) P2 = rows[c2].p2;
    Vs = c3 >= 0 && c3 <= 8 ? rows[c3].vs : defaultVs;
}

}  // namespace

void SpellCharCalculations(int SpellID) {
    const SpellDef* s = SpellOf(SpellID);
    if (!s) return;
    const BattleLogicDef& self = Slot(CurrTurn);
    const BattleLogicDef& t = Slot(self.TargetID);
    const PartyDef& m = MemberOf(self);
    const MonsterDef& e = MonsterOf(t);
    const Row rows[9] = {
        {m.AttackPower / 3, m.AttackPower / 4, e.Strength / 4},
        {m.DefencePower / 3, m.DefencePower / 4, e.Defence / 4},
        {m.Agility / 2, m.Agility / 3, e.Agility / 4},
        {m.Int / 2, m.Int / 3, e.Int / 4},
        {m.Luck / 2, m.Luck / 3, e.Luck / 4},
        {m.HP / 4, m.HP / 4, t.HP / 20},
        {m.MP / 4, m.MP / 4, t.MP / 10},
        {m.HPMax2 / 4, m.HPMax2 / 4, t.HPMax / 20},
        {m.MPMax2 / 4, m.MPMax2 / 4, t.MPMax / 10},
    };
    Apply(*s, rows, e.Level / 4);
}

void SpellMonCalculations(int SpellID) {
    const SpellDef* s = SpellOf(SpellID);
    if (!s) return;
    const BattleLogicDef& self = Slot(CurrTurn);
    const BattleLogicDef& t = Slot(self.TargetID);
    const MonsterDef& e = MonsterOf(self);
    const PartyDef& m = MemberOf(t);
    const Row rows[9] = {
        {e.Strength / 4, e.Strength / 4, m.AttackPower / 4},
        {e.Defence / 4, e.Defence / 4, m.DefencePower / 4},
        {e.Agility / 2, e.Agility / 3, m.Agility / 4},
        {e.Int / 2, e.Int / 3, m.Int / 4},
        {e.Luck / 2, e.Luck / 3, m.Luck / 4},
        {self.HP / 20, self.HP / 20, m.HP / 20},
        {self.MP / 10, self.MP / 10, m.MP / 10},
        {self.HPMax / 20, self.HPMax / 20, m.HPMax2 / 20},
        {self.MPMax / 10, self.MPMax / 10, m.MPMax2 / 10},
    };
    Apply(*s, rows, m.Int / 8);
    // Every monster is stronger in a boss fight, not only the boss.
    if (BossFight == 1) {
        P1 *= 2;
        P2 *= 2;
    }
}

void SpellSummonCalculations(int SpellID) {
    const SpellDef* s = SpellOf(SpellID);
    if (!s) return;
    const BattleLogicDef& self = Slot(CurrTurn);
    const BattleLogicDef& t = Slot(self.TargetID);
    const MonsterDef& me = MonsterOf(self);
    const MonsterDef& e = MonsterOf(t);
    const Row rows[9] = {
        {me.Strength / 4, me.Strength / 4, e.Strength / 4},
        {me.Defence / 4, me.Defence / 4, e.Defence / 4},
        {me.Agility / 4, me.Agility / 4, e.Agility / 4},
        {me.Int / 4, me.Int / 4, e.Int / 4},
        {me.Luck / 4, me.Luck / 4, e.Luck / 4},
        {self.HP / 20, self.HP / 20, t.HP / 20},
        {self.MP / 10, self.MP / 10, t.MP / 10},
        {self.HPMax / 20, self.HPMax / 20, t.HPMax / 20},
        {self.MPMax / 10, self.MPMax / 10, t.MPMax / 10},
    };
    Apply(*s, rows, e.Level / 4);
}

}  // namespace lnf
