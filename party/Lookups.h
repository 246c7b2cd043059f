// Safe ways into the tables for the party rules: an id outside its table reads as "none" (an
// empty record, or no member), never past an array.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/LNCStructs.h"
#include "data/LNFMaps.h"

namespace lnf::party {

// Party slots of the battle order, and party records of members.
constexpr int kMemberSlots = 4;
constexpr int kMemberRecords = kParty - 1;  // 10

// The class, item or character template of an id; an empty record when the id is outside
// 1..the table's last id.
const ClassDef& ClassOf(int id);
const ItemDef& ItemOf(int id);
const CharacterDef& CharacterOf(int id);

// The party record of member `id` 1..10, or nullptr.
PartyDef* MemberRecord(int id);
// The party record shown by battle slot 1..4, or nullptr.
PartyDef* MemberOfSlot(int slot);

// Table sizes from record 1, bounded by the tables.
int SpellCount();  // Spells[1].SpellCount, 0..2000
int ItemCount();   // Items[1].ItemCount, 0..1000
int ClassCount();  // Class[1].ClassCount, 0..100
int MemberCount();      // PartyCharCount, 0..10
int MemberSlotCount();  // CharBattleCount, 0..4

// True when the text of a fixed array is empty.
template <std::size_t N>
bool IsEmptyText(const char (&text)[N]) {
    return text[0] == '\0';
}

// Copies a text of a fixed array (which may fill its array without a terminator) into another.
void CopyText(char* dst, std::size_t dstSize, const char* src, std::size_t srcSize);

// Stores a value into a 16-bit field, saturating at the ends of its range.
int16_t Saturate16(int64_t value);
int32_t Saturate32(int64_t value);

// The seven equipment slots in the order every rule visits them, numbered as the slot list of
// the equipment menu (1 weapon .. 7 left ring); nullptr outside 1..7.
int16_t* EquipmentSlot(PartyDef& m, int slot);

// Adds to a bag quantity, saturating; ids outside 1..1000 are ignored.
void AddToBag(int itemId, int amount);

}  // namespace lnf::party
