// Small builders for the party rule tests, on top of the minimal database: members in battle
// slots, classes, items, commands and spells with just the fields a test names.
#pragma once

#include <cstdio>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf::test {

template <std::size_t N>
void Text(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

// Member `record` of class `classId` in battle slot `slot`, with the given base stats.
inline PartyDef& PutMember(int slot, int record, int classId, int16_t strength = 10,
                           int16_t stamina = 8, int32_t hpMax = 40) {
    PartyDef& m = Party[record];
    m.ClassID = static_cast<int16_t>(classId);
    m.Strength = strength;
    m.Stamina = stamina;
    m.Agility = 6;
    m.Luck = 4;
    m.HPMax = hpMax;
    m.MPMax = 12;
    m.HP = hpMax;
    m.Level = 1;
    BattleLogic[slot].PartyMemberID = static_cast<int16_t>(record);
    if (PartyCharCount < record) PartyCharCount = static_cast<int16_t>(record);
    if (CharBattleCount < slot) CharBattleCount = static_cast<int16_t>(slot);
    return m;
}

inline ItemDef& PutItem(int id, const char* name, int equipmentType) {
    ItemDef& item = Items[id];
    Text(item.Name, name);
    item.ItemType = 0;
    item.EquipmentType = static_cast<uint8_t>(equipmentType);
    if (Items[1].ItemCount < id) Items[1].ItemCount = static_cast<uint16_t>(id);
    return item;
}

inline BattleCommandsDef& PutCommand(int id, const char* name, int type, int usedWhere = 0) {
    BattleCommandsDef& c = BattleCommands[id];
    Text(c.Name, name);
    c.Type = static_cast<int16_t>(type);
    c.UsedWhere = static_cast<int16_t>(usedWhere);
    return c;
}

inline SpellDef& PutSpell(int id, const char* name, int usedWhere, int levelLearnedAt = 1,
                          int autoLearned = 0) {
    SpellDef& s = Spells[id];
    Text(s.Name, name);
    s.UsedWhere = static_cast<int16_t>(usedWhere);
    s.LevelLearnedAt = static_cast<int16_t>(levelLearnedAt);
    s.AutoLearnedatLvl = static_cast<int16_t>(autoLearned);
    if (Spells[1].SpellCount < id) Spells[1].SpellCount = static_cast<int16_t>(id);
    return s;
}

// The database of FillMinimalDatabase with an empty party.
inline void EmptyParty() {
    FillMinimalDatabase();
    PartyCharCount = 0;
    CharBattleCount = 0;
}

}  // namespace lnf::test
