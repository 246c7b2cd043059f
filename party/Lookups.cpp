/*
 * Checks ids, slots and stored counts against the table sizes before an array is indexed. Template
 * lookups fall back to shared constant empty records, while member and slot lookups give null,
 * which callers must test. The copy and number helpers shorten or clamp what does not fit.
 */
#include "party/Lookups.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace lnf::party {

namespace {
const ClassDef kNoClass{};
const ItemDef kNoItem{};
const CharacterDef kNoCharacter{};

// A negative stored count becomes 0, so a loop from 1 up to it does not run.
int Bounded(int value, int last) { return std::clamp(value, 0, last); }
}  // namespace

const ClassDef& ClassOf(int id) { return id >= 1 && id < kClass ? Class[id] : kNoClass; }

const ItemDef& ItemOf(int id) { return id >= 1 && id < kItems ? Items[id] : kNoItem; }

const CharacterDef& CharacterOf(int id) {
    return id >= 1 && id < kCharacters ? Characters[id] : kNoCharacter;
}

PartyDef* MemberRecord(int id) { return id >= 1 && id <= kMemberRecords ? &Party[id] : nullptr; }

PartyDef* MemberOfSlot(int slot) {
    if (slot < 1 || slot > kMemberSlots) return nullptr;
    // A slot that holds member 0 also gives null, through the range check in MemberRecord.
    return MemberRecord(BattleLogic[slot].PartyMemberID);
}

int SpellCount() { return Bounded(Spells[1].SpellCount, kSpells - 1); }
int ItemCount() { return Bounded(Items[1].ItemCount, kItems - 1); }
int ClassCount() { return Bounded(Class[1].ClassCount, kClass - 1); }
int MemberCount() { return Bounded(PartyCharCount, kMemberRecords); }
int MemberSlotCount() { return Bounded(CharBattleCount, kMemberSlots); }

void CopyText(char* dst, std::size_t dstSize, const char* src, std::size_t srcSize) {
    if (dstSize == 0) return;
    // One byte stays free for the terminator: an 8-byte field takes at most 7 characters.
    std::size_t n = 0;
    while (n < srcSize && n + 1 < dstSize && src[n] != '\0') ++n;
    std::memcpy(dst, src, n);
    // Ends the text and wipes the tail of a longer one stored before.
    std::memset(dst + n, 0, dstSize - n);
}

int16_t Saturate16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

int32_t Saturate32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void AddToBag(int itemId, int amount) {
    if (itemId < 1 || itemId >= kPartyItems) return;
    // Summed in 64 bits before clamping, so 32767 plus 1 stays 32767; a negative amount can take
    // the quantity below 0.
    PartyItems[itemId].Quanity = Saturate16(int64_t{PartyItems[itemId].Quanity} + amount);
}

int16_t* EquipmentSlot(PartyDef& m, int slot) {
    switch (slot) {
        case 1: return &m.Weapon;
        case 2: return &m.Armor;
        case 3: return &m.Shield;
        case 4: return &m.Helmet;
        case 5: return &m.Waist;
        case 6: return &m.RRing;
        case 7: return &m.LRing;
        default: return nullptr;
    }
}

}  // namespace lnf::party
