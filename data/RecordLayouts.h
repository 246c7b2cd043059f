// The byte layout of every record file of the game database, one description per file, each
// over its global table (data/LNCStructs.h). The loaders and writers of data/RecordFiles.h,
// the tests and the sample-game builder all go through these.
#pragma once

#include <string>

#include "data/Layout.h"

namespace lnf {

// The file number of a game's own files: 1 for game 1, 2 for game 2, 3 for games 3 and 4.
int GameFileNumber(int gameId);

// "LNFData/<name>" of every record file.
std::string RecordFilePath(const char* name);
std::string SpeechesPath(int gameId);   // LNFData/Speeches1.dat .. Speeches3.dat
std::string MapValuesPath(int gameId);  // LNFData/Maps1.dat .. Maps3.dat

// Whole-table files: records 0..N-1 as they lie in memory, padding included.
layout::FileLayout SpeechesLayout();  // Speeches 0..999, 434,000 bytes
layout::FileLayout MonstersLayout();  // Monsters 0..999, 8,192,000 bytes
layout::FileLayout BaseLayout();      // Base 0..499, 24,000 bytes
layout::FileLayout MovieLayout();     // Movie, 50 scenes of 20 frames, 348,000 bytes

// Record by record: SetupGame 1..4, each field its own item, 104 bytes.
layout::FileLayout SetupGameLayout();

// Column files: each column over records 1..N in the file's own column order.
layout::FileLayout ReturnLayout();          // Return 1..100 of 500 entries, 52,000 bytes
layout::FileLayout BattlesLayout();         // Battles 1..1000, 2,004,000 bytes
layout::FileLayout CharactersLayout();      // Characters 1..100, 12,400 bytes
layout::FileLayout MapValuesLayout();       // MapValues 1..1000, 269,000 bytes
layout::FileLayout ItemsLayout();           // Items 1..1000, 1,679,000 bytes
layout::FileLayout ShopsLayout();           // Shops 1..500, 84,000 bytes
layout::FileLayout SpellsLayout();          // Spells 1..2000, 1,508,000 bytes
layout::FileLayout BattleCommandsLayout();  // BattleCommands 1..100, 410,800 bytes
layout::FileLayout ClassLayout();           // Class 1..100, 136,600 bytes

}  // namespace lnf
