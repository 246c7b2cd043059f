// What the field menu's pages share: their colours, the label window of the open branch, the
// member list, and the names and texts of members, items, spells and commands read safely.
#pragma once

#include <string>
#include <string_view>

#include "data/LNFMaps.h"

namespace lnf::menu {

// Colours of the menu texts.
int White();
int Grey();
int Orange();
int Magenta();
int Cyan();
int Green();
int Yellow();
int Red();
// White for the entry under the cursor, grey for the others.
inline int Highlight(bool selected) { return selected ? White() : Grey(); }

// The label window, tile (9, 3) 3 x 2, with the name of a branch: 1 "Status", 2 "Equipment",
// 3 "Abilities", 4 "Items", 5 "Tactics", 6 "Search" (another number: the window alone).
void LabelWindow(int branch);

// Four rows at (x, 120 + 20 (k - 1)), the names of battle slots 1..4, the row `cursor` white.
void MemberList(int x, int cursor);

// The party record shown by battle slot `slot` (record 0, with its empty name, when the slot
// names no record).
const PartyDef& SlotRecord(int slot);

// Names by id; empty outside their tables.
std::string_view ItemName(int id);
std::string_view SpellName(int id);
std::string_view CommandName(int id);
std::string_view ClassName(int id);

// A result line (a stored printf format) drawn with a name and a number.
void PaintResultLine(const char (&line)[100], int x, int y, std::string_view name, int number);

}  // namespace lnf::menu
