// The solidity grid: one walking code per cell of the current map.
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/MapCoords.h"
#include "engine/Maps.h"
#include "engine/WalkCells.h"

namespace lnf {

namespace {

const BlocksDef& Block(const BlocksDef (&blocks)[kBlocks], int id) {
    return blocks[id >= 0 && id < kBlocks ? id : 0];
}

// The code of a cell from its two blocks alone.
uint8_t TerrainCode(int id1, int id2) {
    const int16_t p1 = Block(Blocks1, id1).Passable;
    const int16_t p2 = Block(Blocks2, id2).Passable;
    uint8_t code = (p1 != 0 || p2 != 0) ? PassableBlocked : PassableFree;
    if (p1 > PassableBlocked) code = static_cast<uint8_t>(p1);  // a one-way code of layer 1
    if (id1 == 74 || id1 == 75 || id2 == 32 || id2 == 33) code = 0;
    return code;
}

template <typename Cell, std::size_t N>
void RebuildTerrain(const Cell (&cells)[N][N], int last) {
    for (int x = 1; x <= last; ++x)
        for (int y = 1; y <= last; ++y)
            Solids[x][y].Passable = TerrainCode(cells[x][y].ID1, cells[x][y].ID2);
}

uint8_t TerrainCodeAt(int column, int row) {
    if (CurrentMapIsWorld()) {
        const MapDef& c = MapBlocks[column][row];
        return TerrainCode(c.ID1, c.ID2);
    }
    const NMapDef& c = NMapBlocks[column][row];
    return TerrainCode(c.ID1, c.ID2);
}

// The cell a living person takes in the grid: its own, or the one it is sliding into on a
// move up or left (those keep the old cell as the position until the slide ends).
void OccupiedCell(const NPCDef& p, int& column, int& row) {
    column = p.X;
    row = p.Y;
    if (p.MovingD == DirectBoolUp) row = p.Y - 1;
    if (p.MovingD == DirectBoolLeft) column = p.X - 1;
}

bool LockedDoor(int f) {
    return PermFlags[f].Type == FlagTypeDoor && LandID >= 0 && LandID < kSaveFiles &&
           SaveFiles[LandID].PermFlag[f] == 0;
}

}  // namespace

uint8_t SolidCellCode(int column, int row) {
    if (!CellOnCurrentMap(column, row)) return PassableBlocked;
    uint8_t code = TerrainCodeAt(column, row);
    const int people = PeopleOnMap();
    for (int n = 1; n <= people; ++n) {
        if (NPC[n].IsDead != 0) continue;
        int x, y;
        OccupiedCell(NPC[n], x, y);
        if (x == column && y == row) code = PassableBlocked;
    }
    const int flags = FlagsOnMap();
    for (int f = 1; f <= flags; ++f)
        if (LockedDoor(f) && ColumnOfStored(PermFlags[f].X) == column && PermFlags[f].Y == row)
            code = PassableBlocked;
    return code;
}

void EnableSolidBlocks() {
    SolidBool = SaveFiles[1].InBird != 0 ? 0 : 1;
    if (ZQMode == ZQModeWalkThrough) return;  // the grid of the map before stays

    if (CurrentMapIsWorld())
        RebuildTerrain(MapBlocks, kWorldSize - 1);
    else
        RebuildTerrain(NMapBlocks, kTownSize - 1);

    // People and locked doors block whatever lies beneath; one pass over each table gives the
    // same grid as testing every cell against every person and flag.
    const int people = PeopleOnMap();
    for (int n = 1; n <= people; ++n) {
        if (NPC[n].IsDead != 0) continue;
        int x, y;
        OccupiedCell(NPC[n], x, y);
        if (CellOnCurrentMap(x, y)) Solids[x][y].Passable = PassableBlocked;
    }
    const int flags = FlagsOnMap();
    for (int f = 1; f <= flags; ++f) {
        const int x = ColumnOfStored(PermFlags[f].X), y = PermFlags[f].Y;
        if (LockedDoor(f) && CellOnCurrentMap(x, y)) Solids[x][y].Passable = PassableBlocked;
    }
}

void DisableSolidBlocks() {
    SolidBool = 1;
    const int last = CurrentMapLastCell();
    for (int x = 1; x <= last; ++x)
        for (int y = 1; y <= last; ++y) Solids[x][y].Passable = PassableFree;
}

}  // namespace lnf
