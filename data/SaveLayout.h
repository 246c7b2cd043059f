// The byte layout of the save file of each game and of the game-end files, described once over
// the tables they store. The save file's loader and writer (data/SaveFile.cpp), the game-end
// files (data/GameEndFiles.cpp), the tests and the benchmark all go through these.
#pragma once

#include <string>

#include "data/Layout.h"
#include "data/LNFMaps.h"

namespace lnf {

// "LNFData/LNFT<g>.sav": the save file of game g (1..4).
std::string SaveFilePath(int gameId);

// The save file, 18,951,794 bytes, in five sections:
//   members 1..10 of Party (808,090 bytes each), the bag (Quanity of items 1..1000), battle
//   slots 1..13 (2,068 bytes each), world records 1..1000 of SaveFiles (10,842 bytes each),
//   then BattMsg (1 byte), Speed (8 bytes) and EasyMode (1 byte).
layout::FileLayout SaveFileLayout();

constexpr std::size_t kSaveMemberBytes = 808090;
constexpr std::size_t kSaveBagAt = 8080900;
constexpr std::size_t kSaveSlotsAt = 8082900, kSaveSlotBytes = 2068;
constexpr std::size_t kSaveWorldAt = 8109784, kSaveWorldBytes = 10842;
constexpr std::size_t kSaveOptionsAt = 18951784;
constexpr std::size_t kSaveFileBytes = 18951794;

// Game-end files 1..3 ("LNFData/LN<n>GameEnd.sav"). Game 4 has none.
constexpr int kGameEndFiles = 3;
constexpr int kGameEndWorlds = 100;  // world records 1..100 are stored
std::string GameEndPath(int file);

// World records 1..100 of `worlds` (10,832 bytes each; 10,834 in file 3, which also stores
// BirdOwn), then the view border and the step speed. `worlds` holds records 0..100.
layout::FileLayout GameEndLayout(int file, SaveFilesDef (&worlds)[kGameEndWorlds + 1],
                                 uint8_t& blockMask, double& speed);
std::size_t GameEndFileBytes(int file);  // 1,083,209 for files 1 and 2, 1,083,409 for file 3

}  // namespace lnf
