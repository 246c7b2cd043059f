// Buffs and debuffs: a change of one statistic of a battle slot for a number of rounds, undone
// when it runs out, when the opposite change cancels it, or when the battle ends.
//
// Each change remembers whose statistic it changed (the party record or monster record of the
// slot at the time) and by how much, and is undone by that amount on that record: a party
// reorder or the next battle's line-up in between never moves the undo onto someone else. The
// equipment recomputation rebuilds a member's attack, defence, agility and luck from scratch,
// and every step, the battle set-up and the recomputation refill a member slot's maximum HP and
// MP from the party; one of those rebuilt in the meantime has lost the change already and is
// left alone. Int and haste are never rebuilt, so whatever else moved them since (a seed) the
// change comes off.
#include <cstdint>

#include "battle/Battle.h"
#include "battle/Spells.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "data/Text.h"

namespace lnf {

namespace {

constexpr int kFirstSlot = 1, kLastSlot = 13, kFirstKind = 1, kLastKind = 8;

// What one change did.
struct Change {
    bool member = false;  // a party record (slots 1..4) or a monster record
    int owner = 0;        // its party or monster id
    int32_t amount = 0;   // the amount recorded in TempStats
    int32_t applied = 0;  // what the statistic actually moved by (it saturates at its ends)
    int32_t after = 0;    // the statistic right after the change
};
Change Changes[kLastSlot + 1][kLastKind + 1];

// The statistic of kind k of slot t, through the records the slot names now. Null when the
// slot names no record.
struct Stat {
    int16_t* small = nullptr;  // kinds 1..6
    int32_t* large = nullptr;  // kinds 7, 8
    int32_t Get() const { return small ? *small : large ? *large : 0; }
    int32_t Add(int64_t amount) const {  // saturating; returns the amount applied
        const int32_t before = Get();
        int64_t v = int64_t{before} + amount;
        if (small) {
            v = v > INT16_MAX ? INT16_MAX : v < INT16_MIN ? INT16_MIN : v;
            *small = static_cast<int16_t>(v);
        } else if (large) {
            v = v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v;
            *large = static_cast<int32_t>(v);
        }
        return Get() - before;
    }
};

Stat StatOfMember(PartyDef& m, int k) {
    switch (k) {
        case TempStatsStr: return {&m.AttackPower};
        case TempStatsDef: return {&m.DefencePower};
        case TempStatsAgl: return {&m.Agility2};
        case TempStatsInt: return {&m.Int};
        case TempStatsLuck: return {&m.Luck2};
        case TempStatsHaste: return {&m.Haste};
        default: return {};
    }
}

Stat StatOfMonster(MonsterDef& e, int k) {
    switch (k) {
        case TempStatsStr: return {&e.Strength};
        case TempStatsDef: return {&e.Defence};
        case TempStatsAgl: return {&e.Agility};
        case TempStatsInt: return {&e.Int};
        case TempStatsLuck: return {&e.Luck};
        case TempStatsHaste: return {&e.Haste};
        default: return {};
    }
}

Stat StatOf(bool member, int owner, int t, int k) {
    if (k == TempStatsHPMax) return {nullptr, &BattleLogic[t].HPMax};
    if (k == TempStatsMPMax) return {nullptr, &BattleLogic[t].MPMax};
    if (member) return owner >= 1 && owner < kParty ? StatOfMember(Party[owner], k) : Stat{};
    return owner >= 0 && owner < kMonsters ? StatOfMonster(Monsters[owner], k) : Stat{};
}

// Kinds rebuilt on a member from scratch: all but int and haste, which only changes move.
bool Rebuilt(int k) { return k != TempStatsInt && k != TempStatsHaste; }

bool SlotIsMember(int t) { return t >= 1 && t <= 4; }
int OwnerOf(int t) { return SlotIsMember(t) ? BattleLogic[t].PartyMemberID : BattleLogic[t].MonID; }

// Undoes the change of kind k of slot t.
void Undo(int t, int k) {
    const int32_t amount = TempStats[t][k];
    if (amount == 0) return;
    const Change& c = Changes[t][k];
    if (c.amount == amount) {
        const Stat s = StatOf(c.member, c.owner, t, k);
        // A member's statistic rebuilt since the change has lost it already.
        if (c.member && Rebuilt(k) && s.Get() != c.after) return;
        s.Add(-int64_t{c.applied});
        return;
    }
    // A change this file did not make: undone through the slot as it is now.
    StatOf(SlotIsMember(t), OwnerOf(t), t, k).Add(-int64_t{amount});
}

void End(int t, int k) {
    Undo(t, k);
    TempStats[t][k] = 0;
    TempStatsRound[t][k] = 0;
    Changes[t][k] = Change{};
}

// Starts a change of `sign` (1 buff, -1 debuff) on the target of CurrTurn.
void Setup(int SpellID, int sign) {
    if (SpellID < 1 || SpellID >= kSpells) return;
    if (CurrTurn < 1 || CurrTurn >= kBattleLogic) return;
    const SpellDef& s = Spells[SpellID];
    const int t = BattleLogic[CurrTurn].TargetID, k = s.TempStats;
    if (t < kFirstSlot || t > kLastSlot || k < kFirstKind || k > kLastKind) return;
    int& amount = TempStats[t][k];
    int& rounds = TempStatsRound[t][k];
    if (rounds < 1 && amount == 0) {
        const bool member = SlotIsMember(t);
        const int owner = OwnerOf(t);
        const Stat stat = StatOf(member, owner, t, k);
        int64_t change = int64_t{s.PercentDamageHeal} * stat.Get() / 100;
        if (sign < 0) change = -change;
        change = change > INT32_MAX ? INT32_MAX : change < INT32_MIN ? INT32_MIN : change;
        amount = static_cast<int32_t>(change);
        rounds = s.RoundDuration;
        Change& c = Changes[t][k];
        c.member = member;
        c.owner = owner;
        c.amount = amount;
        c.applied = stat.Add(amount);
        c.after = stat.Get();
        return;
    }
    const bool sameWay = sign > 0 ? amount >= 0 : amount < 1;
    if (rounds < 1 || sameWay) {
        SetText(ResultL3, "The Spell had no effect.");
        return;
    }
    // The opposite change is running: this cast ends it, as a full round end of its kind.
    rounds = 1;
    if (sign > 0)
        CheckNegTempStats();
    else
        CheckTempStats();
}

// One round end of the buffs (`sign` 1) or the debuffs (-1).
void CountDown(int sign) {
    for (int t = kFirstSlot; t <= kLastSlot; ++t)
        for (int k = kFirstKind; k <= kLastKind; ++k) {
            const int amount = TempStats[t][k];
            if (TempStatsRound[t][k] < 1 || (sign > 0 ? amount <= 0 : amount >= 0)) continue;
            if (--TempStatsRound[t][k] < 1) End(t, k);
        }
}

}  // namespace

void SetupTempStats(int SpellID) { Setup(SpellID, 1); }
void SetupNegTempStats(int SpellID) { Setup(SpellID, -1); }
void CheckTempStats() { CountDown(1); }
void CheckNegTempStats() { CountDown(-1); }

void EraseTempStats() {
    for (int t = kFirstSlot; t <= kLastSlot; ++t) {
        BattleLogic[t].TurnReset = 0;
        for (int k = kFirstKind; k <= kLastKind; ++k) End(t, k);
    }
    LoadMonsters();
}

}  // namespace lnf
