// Map loading, the block definitions and the solidity grid.
#pragma once

#include <cstdint>

namespace lnf {

// Loading a map. The caller has set LandID to the map's number first. A map is taken only when
// its file (LNFData/Maps<n>/<name>.dat, read through the packed-file layer) and LNFData/LNC.dat
// both exist and have exactly their sizes, and the name stays inside the map folder. Otherwise
// the message naming the file is in DataError() (told by the caller), the cell, people, flag and
// block tables keep the map loaded before, LandID is put back to that map's number, and the
// result is false.
bool LoadMap(const char* MapName);   // a 500 x 500 world map
bool LoadNMap(const char* MapName);  // a 100 x 100 town map
// Map record `target` (1..kMapValues-1) loaded by the loader its size asks for, LandID set to
// it; false, with LandID as it was and the refusal told (TellRefusal), when the map cannot be
// loaded.
bool LoadMapRecord(int target);
bool Loaddat();                      // LNFData/LNC.dat into Blocks1 and Blocks2
void ClearMap();                     // every world cell: layer 1 PlaceID1, layer 2 empty
extern int16_t PlaceID1;             // the block ClearMap lays

// The solidity grid of the current map.
void EnableSolidBlocks();   // sets SolidBool and rebuilds the grid
void DisableSolidBlocks();  // SolidBool 1 and every cell of the current map free
// The code the rebuild gives one cell of the current map: its blocks, the living people and
// the locked doors on it. Cells outside the current map are blocked (1).
uint8_t SolidCellCode(int column, int row);

}  // namespace lnf
