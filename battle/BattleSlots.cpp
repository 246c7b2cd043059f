/*
 * Maps battle slot numbers to the party and monster records behind them and keeps HP and death in
 * step. The battle counts are clamped before use, so a bad count cannot widen the slot ranges.
 * Slots without a valid record yield a blank record, a null pointer or an empty name, depending on
 * the lookup. Sums made in long long are narrowed by saturation instead of wrapping.
 */
#include "battle/BattleSlots.h"

#include <cstdint>
#include <limits>

#include "engine/TextFormat.h"

namespace lnf {

namespace {
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

int MemberSlots() { return Clamp(CharBattleCount, 0, kLastMemberSlot); }
int MonsterSlots() { return Clamp(MonsterBattleCount, 0, kMaxMonsters); }
int SummonSlots() { return Clamp(SummonBattleCount, 0, 2); }

// Slots are filled from the start of each range: with two monsters, only the first two monster
// slots take part.
bool InBattle(int s) {
    if (IsMemberSlot(s)) return s <= MemberSlots();
    if (IsMonsterSlot(s)) return s <= kFirstMonsterSlot - 1 + MonsterSlots();
    if (IsSummonSlot(s)) return s <= kFirstSummonSlot - 1 + SummonSlots();
    return false;
}

bool AliveInBattle(int s) { return InBattle(s) && BattleLogic[s].Dead == 0; }

bool ValidMonsterId(int id) { return id >= 1 && id < kMonsters; }

bool HasMember(int slot) {
    if (!IsBattleSlot(slot)) return false;
    const int id = BattleLogic[slot].PartyMemberID;
    return IsMemberSlot(slot) && id >= 1 && id < kParty;
}

const PartyDef& MemberOf(int slot) {
    // One shared blank record, so a reader gets zeros and needs no null test. Code that writes
    // must use MemberRecord and check for null.
    static const PartyDef nobody{};
    return HasMember(slot) ? Party[BattleLogic[slot].PartyMemberID] : nobody;
}

PartyDef* MemberRecord(int slot) {
    return HasMember(slot) ? &Party[BattleLogic[slot].PartyMemberID] : nullptr;
}

const MonsterDef& MonsterOf(int slot) {
    static const MonsterDef none{};
    // Summon slots pass, since they also find their record through MonID.
    if (!IsBattleSlot(slot) || IsMemberSlot(slot) || !ValidMonsterId(BattleLogic[slot].MonID))
        return none;
    return Monsters[BattleLogic[slot].MonID];
}

std::string_view SlotName(int slot) {
    if (IsMemberSlot(slot)) {
        if (!HasMember(slot)) return {};
        return BoundedText(Party[BattleLogic[slot].PartyMemberID].Name);
    }
    if (!IsBattleSlot(slot) || !ValidMonsterId(BattleLogic[slot].MonID)) return {};
    return BoundedText(Monsters[BattleLogic[slot].MonID].Name);
}

int32_t SaturateInt32(long long v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int16_t SaturateInt16(long long v) {
    if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(v);
}

void SetSlotHP(int slot, long long hp) {
    if (!IsBattleSlot(slot)) return;
    BattleLogicDef& b = BattleLogic[slot];
    // An HPMax of 0 or less means no cap.
    if (b.HPMax > 0 && hp > b.HPMax) hp = b.HPMax;
    b.HP = SaturateInt32(hp);
    SyncDeath(slot);
}

// Works one way only: it marks death but does not clear Dead when HP is above 0, so a revival must
// do that itself.
void SyncDeath(int slot) {
    if (!IsBattleSlot(slot)) return;
    BattleLogicDef& b = BattleLogic[slot];
    if (b.HP < 1) {
        b.HP = 0;
        b.Dead = 1;
    }
}

// Poisoned and Stoned are left alone, so those two outlast a victory.
void ClearBattleStatuses(BattleLogicDef& b) {
    b.Result = 0;
    b.HasteGage = 0;
    b.DeathCounted = b.DeathCountedRound = 0;
    b.Regened = b.RegenedRound = 0;
    b.Blinded = 0;
    b.Confused = b.ConfusedRound = 0;
    b.Silenced = 0;
    b.Stuned = b.StunedRound = 0;
    b.Reflected = 0;
}

}  // namespace lnf
