// The field menu's logic shared by its branches: the member a level works on, the bounds of a
// level's cursor, and the Confirm of each branch (status and tactics in MenuLogic.cpp, the
// equipment in MenuEquip.cpp, the abilities in MenuAbilities.cpp, the items in MenuItems.cpp).
#pragma once

#include <cstdint>

#include "data/LNFMaps.h"
#include "party/Lookups.h"

namespace lnf::menu {

// The cursor of a level.
inline int32_t& Cursor(int level) { return Menu[level].CommandID; }

// Opens a level with its cursor on `cursor`.
void Open(int level, int32_t cursor);

// Closes the menu: MenuStage 0 and JoySwitch 0.
void Close();

// The party record of the member in battle slot `slot` 1..CharBattleCount, or nullptr.
PartyDef* Member(int slot);

// The battle slot under a member picker's cursor, or 0 when it names no member of the battle
// order (a list that shrank since the cursor was put there).
int PickedSlot(int level);

// The working battle slot CurrTurn when it names a member, else 0; and its party record.
int WorkingSlot();
PartyDef* WorkingMember();

// An equipment slot 1..7 of a member (1 weapon .. 7 left ring), or nullptr.
using party::EquipmentSlot;
int WornItem(const PartyDef& m, int slot);  // 0 for an empty slot or one outside 1..7
// The equipment type an equipment slot takes: its number, a ring for slot 7.
int SlotEquipmentType(int slot);
// An item id the party holds at least one of that fits slot `slot` as a candidate.
bool IsCandidate(int item, int slot);

// The spell id of a battle or field list entry of a member (0 outside the lists).
int BattleListSpell(const PartyDef& m, int commandRow, int spellRow);
int FieldListSpell(const PartyDef& m, int commandRow, int spellRow);
// Whether a spell id names a spell of the table with a name.
bool NamedSpell(int spell);

// The Confirm of each branch, at its levels.
void ConfirmEquipment(int stage);
void ConfirmAbilities(int stage);
void ConfirmItems(int stage);
void Unequip();  // the Menu button at the candidate list

// Shown under the caster list after a Confirm on a member who can not cast; cleared by the next
// menu button.
extern bool CasterRefused;

}  // namespace lnf::menu
