// The save file of each game (LNFData/LNFT1.sav .. LNFT4.sav) and the game-end files
// (LNFData/LN1GameEnd.sav .. LN3GameEnd.sav).
#pragma once

#include <string>

namespace lnf {

// Writes the current game's save file; false (with a message on stderr naming the file) when
// it could not be written whole, in which case the previous save is kept.
bool SaveFile1();
// Loads the current game's save file and goes on to play. Without a save, or when the save is
// refused (wrong size, a value outside its table, its map missing), the title screen stays and
// nothing of the game changes; a refusal is said on stderr and kept in LoadRefusal().
void LoadFile1();
// Why the last Load Game was refused, naming the file; empty after a load or a missing save.
const std::string& LoadRefusal();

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
