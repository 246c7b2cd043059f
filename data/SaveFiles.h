// The save file of each game (LNFData/LNFT1.sav .. LNFT4.sav) and the game-end files
// (LNFData/LN1GameEnd.sav .. LN3GameEnd.sav).
#pragma once

namespace lnf {

// Writes the current game's save file; false (with a message on stderr naming the file) when
// it could not be written whole, in which case the previous save is kept.
bool SaveFile1();
void LoadFile1();

void SaveFileGameEnd1();
void SaveFileGameEnd2();
void SaveFileGameEnd3();
void SaveFileGameEnd4();
void LoadFileGameEnd1();
void LoadFileGameEnd2();
void LoadFileGameEnd3();
void LoadFileGameEnd4();

}  // namespace lnf
