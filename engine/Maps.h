// Map loading, the block definitions and the solidity grid.
#pragma once

namespace lnf {

void LoadMap(const char* MapName);   // a 500 x 500 world map; LandID is already set
void LoadNMap(const char* MapName);  // a 100 x 100 town map; LandID is already set
void LoadFlags();
void Loaddat();                      // LNFData/LNC.dat into Blocks1 and Blocks2
void EnableSolidBlocks();            // rebuilds the solidity grid of the current map

}  // namespace lnf
