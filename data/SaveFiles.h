// The save file of each game (LNFData/LNFT1.sav .. LNFT4.sav) and the game-end files
// (LNFData/LN1GameEnd.sav .. LN3GameEnd.sav).
#pragma once

#include <string>

namespace lnf {

// The save file at `path` (SaveFilePath) read into the tables it stores: members 1..10, the
// bag, the battle slots, the world records and the three options; a message speed of 0 reads
// as 3. Everything a load changes (those tables and the position, map, sprite, time of day,
// darkness and mode of the running game) is kept first. False when the file has not its exact
// size or a value that picks a map, a member, a class or a sprite lies outside its table: then
// the save is refused (RefuseSave).
bool ReadSaveFile(const std::string& path);
// Puts back everything the last ReadSaveFile kept, says the refusal on stderr and keeps it for
// LoadRefusal(); false.
bool RefuseSave(const std::string& message);
// Why the last Load Game was refused, naming the file; empty after a load or a missing save.
const std::string& LoadRefusal();
void ClearLoadRefusal();
// Writes the tables of the save file to `path`; false (DataError() says why) when it could not
// be written whole, in which case the previous file is kept.
bool WriteSaveFile(const std::string& path);

void SaveFileGameEnd1();
void SaveFileGameEnd2();
void SaveFileGameEnd3();
void SaveFileGameEnd4();
void LoadFileGameEnd1();
void LoadFileGameEnd2();
void LoadFileGameEnd3();
void LoadFileGameEnd4();

// The games the selection screen offers: 4 when games 1 to 3 are finished (their game-end files
// read) and developer mode is on, otherwise 3.
int GamesOffered();

}  // namespace lnf
