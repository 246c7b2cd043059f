// A struck member's answer to a monster's landed strike, from its equipment: a counter attack,
// a counter spell, a spell once HP or MP has fallen to a share of the maximum, or a last spell
// when the strike killed it. At most one answer follows a strike.
#include <cstdint>

#include "battle/Battle.h"
#include "battle/Spells.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "engine/Host.h"

namespace lnf {

int32_t DamPer = 0;

namespace {

// The struck member's party record: the target of the acting slot, when it is a member slot.
PartyDef* StruckMember(int& slot) {
    slot = CurrTurn >= 1 && CurrTurn < kBattleLogic ? BattleLogic[CurrTurn].TargetID : 0;
    if (slot < 1 || slot > 4) return nullptr;
    const int id = BattleLogic[slot].PartyMemberID;
    return id >= 1 && id < kParty ? &Party[id] : nullptr;
}

// A roll of 1..100, kept in the acting slot.
int Roll() {
    const int roll = RandRange(1, 100);
    BattleLogic[CurrTurn].TempInt = roll;
    return roll;
}

// The linked spell of a link slot; 0 when none is linked there.
int LinkedSpell(const PartyDef& m, int link) {
    const int id = m.SkillsLinkedtoSpellID[link];
    return id >= 1 && id < kSpells ? id : 0;
}

// The member answers with the spell of link slot `link`; the stage machine casts it.
void CounterSpell(int member, int monster, int link, int spell, bool stopMonster) {
    if (stopMonster) {
        BattleLogic[monster].ReadTurn = 0;
        BattleLogic[monster].HasteGage = 0;
    }
    CounterM = static_cast<int16_t>(link);
    CurrTurn = static_cast<int16_t>(member);
    BattleLogicDef& b = BattleLogic[member];
    b.FinalSpellsID = static_cast<int16_t>(spell);
    b.TargetID = static_cast<int16_t>(monster);
    b.SpellNumber = 1;
}

// The HP or MP counter: no roll, a threshold; it leaves the generator alone.
bool ThresholdCounter(int16_t percent, int32_t max, int32_t value) {
    DamPer = static_cast<int32_t>(int64_t{percent} * max / 100);
    return percent > 0 && value <= DamPer;
}

}  // namespace

void CounterMoves() {
    if (CurrTurn < 1 || CurrTurn >= kBattleLogic) return;
    const int monster = CurrTurn;
    int t = 0;

    // 1. Counter attack.
    if (PartyDef* m = StruckMember(t); m && BattleLogic[t].Dead == 0 && m->CounterAttack > 0) {
        if (Roll() <= m->CounterAttack) {
            BattleLogic[monster].ReadTurn = 0;
            BattleLogic[monster].HasteGage = 0;
            BattleLogic[t].TargetID = static_cast<int16_t>(monster);
            CurrTurn = static_cast<int16_t>(t);
            AttackDamage();
            BattleLogic[t].AttackNumber = 1;
        }
    }
    // 2. Counter spell.
    if (PartyDef* m = StruckMember(t); m && BattleLogic[t].Dead == 0 && m->CounterWithSpellLink > 0) {
        const int spell = LinkedSpell(*m, LinkedCounterMagic);
        if (Roll() <= m->CounterWithSpellLink && spell)
            CounterSpell(t, monster, LinkedCounterMagic, spell, true);
    }
    // 3. HP counter spell.
    if (PartyDef* m = StruckMember(t); m && BattleLogic[t].Dead == 0) {
        const int spell = LinkedSpell(*m, LinkedCounterMagicbyHP);
        if (ThresholdCounter(m->CounterWithSpellLinkbyHP, BattleLogic[t].HPMax, BattleLogic[t].HP) &&
            spell)
            CounterSpell(t, monster, LinkedCounterMagicbyHP, spell, true);
    }
    // 4. MP counter spell.
    if (PartyDef* m = StruckMember(t); m && BattleLogic[t].Dead == 0) {
        const int spell = LinkedSpell(*m, LinkedCounterMagicbyMP);
        if (ThresholdCounter(m->CounterWithSpellLinkbyMP, BattleLogic[t].MPMax, BattleLogic[t].MP) &&
            spell)
            CounterSpell(t, monster, LinkedCounterMagicbyMP, spell, true);
    }
    // 5. Last words.
    if (PartyDef* m = StruckMember(t); m && BattleLogic[t].Dead == 1 && m->FinalAttackLink > 0) {
        const int spell = LinkedSpell(*m, LinkedFinalAttack);
        if (Roll() <= m->FinalAttackLink && spell)
            CounterSpell(t, monster, LinkedFinalAttack, spell, false);
    }
}

}  // namespace lnf
