// The two ways the game stores a place on the map, and the cells of the current map.
//
// Cells are addressed [column][row], both from 1. The player (SpriteX, SpriteY), the flag
// squares (X, Y and the teleport targets TX, TY), the parked ship and the bird are stored one
// column to the left of their cell: a stored (x, y) stands on cell [x + 1][y]. People store
// their cell itself: a person at (X, Y) stands on cell [X][Y].
#pragma once

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"

namespace lnf {

// The cell of a position stored the player's way.
inline int ColumnOfStored(int storedX) { return storedX + 1; }
inline int StoredOfColumn(int column) { return column - 1; }

// The map table entry of the current map, or nullptr when LandID is outside the table.
inline const MapValueDef* CurrentMapValues() {
    return LandID >= 0 && LandID < kMapValues ? &MapValues[LandID] : nullptr;
}

// The current map is a 500 x 500 world map (Size 0); any other Size is a 100 x 100 town map.
inline bool CurrentMapIsWorld() {
    const MapValueDef* m = CurrentMapValues();
    return m == nullptr || m->Size == 0;
}

// The last column and row of the current map's cells: 499 on a world map, 99 on a town map.
inline int CurrentMapLastCell() { return CurrentMapIsWorld() ? kWorldSize - 1 : kTownSize - 1; }

// The cell lies on the current map (columns and rows 1 to the last cell).
inline bool CellOnCurrentMap(int column, int row) {
    const int last = CurrentMapLastCell();
    return column >= 1 && column <= last && row >= 1 && row <= last;
}

}  // namespace lnf
