// Cells, blocks and table bounds shared by the walking step, the per-step effects, the teleport
// squares, the solidity grid, the wandering people, the map view and the field logic. Every
// lookup stays inside its table: a cell off the current map, a block id outside the block
// table, a count beyond its table or a member id outside the party is never used as an index.
#pragma once

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/MapCoords.h"

namespace lnf {

// Where a direction leads: the column and row offsets of the cell ahead.
inline int ColumnStep(int direction) {
    return direction == DirectBoolRight ? 1 : direction == DirectBoolLeft ? -1 : 0;
}
inline int RowStep(int direction) {
    return direction == DirectBoolDown ? 1 : direction == DirectBoolUp ? -1 : 0;
}

// The player's own cell (the player stands one column right of the stored position).
inline int PlayerColumn() { return ColumnOfStored(SpriteX); }
inline int PlayerRow() { return SpriteY; }

// The block ids of a cell of the current map; 0 off the map.
inline int CellLayer1(int column, int row) {
    if (!CellOnCurrentMap(column, row)) return 0;
    return CurrentMapIsWorld() ? MapBlocks[column][row].ID1 : NMapBlocks[column][row].ID1;
}
inline int CellLayer2(int column, int row) {
    if (!CellOnCurrentMap(column, row)) return 0;
    return CurrentMapIsWorld() ? MapBlocks[column][row].ID2 : NMapBlocks[column][row].ID2;
}

// The layer-1 block of an id; an empty block (free, land, no step effect) outside the table.
inline const BlocksDef& Layer1Block(int id) {
    static const BlocksDef none{};
    return id >= 0 && id < kBlocks ? Blocks1[id] : none;
}

// The grid code of a cell of the current map; blocked off the map. Writes off the map are
// dropped.
inline int SolidAt(int column, int row) {
    if (!CellOnCurrentMap(column, row)) return PassableBlocked;
    return Solids[column][row].Passable;
}
inline void SetSolidAt(int column, int row, uint8_t code) {
    if (CellOnCurrentMap(column, row)) Solids[column][row].Passable = code;
}

// The counts of the current map's flags and people, bounded by their tables.
inline int FlagsOnMap() {
    return FlagsCount < 0 ? 0 : FlagsCount < kPermFlags ? FlagsCount : kPermFlags - 1;
}
inline int PeopleOnMap() { return NPCCount < 0 ? 0 : NPCCount < kNPC ? NPCCount : kNPC - 1; }

// The world record of the current map, or nullptr when LandID lies outside the table.
inline SaveFilesDef* CurrentWorldRecord() {
    return LandID >= 0 && LandID < kSaveFiles ? &SaveFiles[LandID] : nullptr;
}

// The party flies the bird.
inline bool PartyFlies() { return SaveFiles[1].InBird != 0; }

// The party record of member `id` 1..10, or nullptr.
inline PartyDef* PartyMember(int id) { return id >= 1 && id < kParty ? &Party[id] : nullptr; }

// Whether members of class `id` are undead; false for ids outside the class table.
inline bool ClassIsUndead(int id) { return id >= 0 && id < kClass && Class[id].Undead == 1; }

// The sprite of the walking member: its own, or the undead sprite for an undead class.
inline int LeadMemberSprite() {
    const PartyDef* lead = PartyMember(LeadMember);
    if (lead == nullptr) lead = &Party[1];
    return ClassIsUndead(lead->ClassID) ? PlayerSpriteUndead : lead->SpriteID;
}

}  // namespace lnf
