// The map files (world and town), and the block definition file LNC.dat: one description each,
// shared by the game's map loader and the sample-game builder.
#pragma once

#include <string>

#include "data/Layout.h"

namespace lnf {

constexpr std::size_t kWorldMapFileSize = 1501706;
constexpr std::size_t kTownMapFileSize = 86108;
constexpr std::size_t kBlockFileSize = 14000;
constexpr const char* kBlockFilePath = "LNFData/LNC.dat";

// The unpacked stream of a 500 x 500 map file: MapBlocks cells 1..499, people 1..50, flags 1..300.
layout::FileLayout WorldMapLayout();
// The unpacked stream of a 100 x 100 map file: NMapBlocks cells 1..99, people, flags.
layout::FileLayout TownMapLayout();
// LNC.dat: Blocks1 and Blocks2, blocks 1..500, record by record.
layout::FileLayout BlockFileLayout();

// The folder of a game's map files: "LNFData/Maps1/" for game 1, Maps2 for game 2, Maps3 for
// games 3 and 4.
std::string MapFolder(int gameId);
// The map file of a map name, or an empty string when the name is empty or could leave the
// folder (a path separator or "..").
std::string MapFilePath(int gameId, const char* name, std::size_t nameSize);

}  // namespace lnf
