// The save file of each game (LNFData/LNFT1.sav .. LNFT4.sav) and the game-end files
// (LNFData/LN1GameEnd.sav .. LN3GameEnd.sav).
#pragma once

namespace lnf {

void SaveFile1();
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
