// The record files of the game database, in LNFData/ below the working folder. Every loader
// takes its file only when it exists and has exactly the size of its layout; otherwise it
// leaves its table as it was, records a message naming the file, the expected and the actual
// size (DataError(), data/FileIO.h) and returns false. Every writer replaces its file
// atomically and returns false, with a message, when it cannot.
#pragma once

#include "data/Layout.h"

namespace lnf {

// Speeches1.dat (game 1), Speeches2.dat (game 2), Speeches3.dat (games 3 and 4).
bool LoadSpeeches1();
bool LoadSpeeches2();
bool LoadSpeeches3();
bool SaveSpeeches1();
bool SaveSpeeches2();
bool SaveSpeeches3();
bool LoadSpeeches(int gameId);  // the file of the given game
bool SaveSpeeches(int gameId);

bool LoadSetupGame();  // SG.dat
bool SaveSetupGame();
bool LoadMonsters();  // Monsters.dat
bool SaveMonsters();
bool LoadBase();  // Base.dat
bool SaveBase();
bool LoadMovie();  // Movies.dat
bool SaveMovie();
bool LoadReturn();  // Return.dat
bool SaveReturn();
bool LoadBattles();  // Battles.dat
bool SaveBattles();
bool LoadCharacters();  // Character.dat
bool SaveCharacters();

// Maps1.dat (game 1), Maps2.dat (game 2), Maps3.dat (games 3 and 4).
bool LoadMapValues1();
bool LoadMapValues2();
bool LoadMapValues3();
bool SaveMapValues1();
bool SaveMapValues2();
bool SaveMapValues3();
bool LoadMapValues(int gameId);
bool SaveMapValues(int gameId);

bool LoadItems();  // Item.dat
bool SaveItems();
bool LoadShops();  // Shops.dat
bool SaveShops();
bool LoadSpells();  // Spells.dat
bool SaveSpells();  // refuses a MinAmount outside 0..65535
bool LoadBattleCommands();  // BattleCommands.dat
bool SaveBattleCommands();
bool LoadClass();  // Class.dat
bool SaveClass();

}  // namespace lnf
