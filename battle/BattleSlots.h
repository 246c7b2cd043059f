// The battle slots and the rules every part of a battle keeps on them: which slots belong to
// which side, the records behind a slot, its name, and the one place where a slot's hit points
// change, so that a slot is dead exactly when its HP is below 1.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/LNCStructs.h"
#include "data/LNFMaps.h"

namespace lnf {

constexpr int kFirstMemberSlot = 1, kLastMemberSlot = 4;
constexpr int kFirstMonsterSlot = 5, kLastMonsterSlot = 11;
constexpr int kFirstSummonSlot = 12, kLastSummonSlot = 13;
constexpr int kMaxMonsters = 7;

inline bool IsBattleSlot(int s) { return s >= 1 && s <= kLastSummonSlot; }
inline bool IsMemberSlot(int s) { return s >= kFirstMemberSlot && s <= kLastMemberSlot; }
inline bool IsMonsterSlot(int s) { return s >= kFirstMonsterSlot && s <= kLastMonsterSlot; }
inline bool IsSummonSlot(int s) { return s >= kFirstSummonSlot && s <= kLastSummonSlot; }

// The counts kept in slot 1, held to their ranges (1..4 members, 0..7 monsters, 0..2 summons).
int MemberSlots();
int MonsterSlots();
int SummonSlots();

// Whether slot s takes part in this battle: a member slot up to the member count, a monster
// slot up to the monster count, a summon slot up to the summon count.
bool InBattle(int s);
// In the battle and alive.
bool AliveInBattle(int s);

// A monster id from data outside the table counts as no monster.
bool ValidMonsterId(int id);

// The party record of a member slot, the monster record of a monster or summon slot; an empty
// record when the slot names none (so rules read zeros instead of a stray record).
const PartyDef& MemberOf(int slot);
const MonsterDef& MonsterOf(int slot);
bool HasMember(int slot);
// The party record of a member slot to change, or nullptr.
PartyDef* MemberRecord(int slot);

// The name shown for a slot: the member's name, or the monster's.
std::string_view SlotName(int slot);

// Sets a slot's HP, held to 0..HPMax (HPMax above 0) and to the 32-bit range; a slot whose HP
// is now below 1 is dead with 0 HP. A living slot stays alive only with HP above 0. Revival
// (Dead back to 0) is the caller's.
void SetSlotHP(int slot, long long hp);
// Marks a slot dead when its HP is below 1 (HP 0), alive slots keep theirs.
void SyncDeath(int slot);

// Clears what a battle leaves on a slot: the result, the haste gauge and the passing statuses
// (death count, regeneration, blindness, confusion, silence, stun, reflection) with their
// rounds.
void ClearBattleStatuses(BattleLogicDef& b);

// Saturating arithmetic for rewards, damage and gauges.
int32_t SaturateInt32(long long v);
int16_t SaturateInt16(long long v);

}  // namespace lnf
