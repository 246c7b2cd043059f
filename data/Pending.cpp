// Save and game-end files that are not built yet: there is never a save to load and no game
// has been finished.
#include "data/Globals.h"
#include "data/SaveFiles.h"

namespace lnf {

bool SaveFile1() { return false; }
void LoadFile1() { GameStart = GameStartTitle; }

void SaveFileGameEnd1() {}
void SaveFileGameEnd2() {}
void SaveFileGameEnd3() {}
void SaveFileGameEnd4() {}
void LoadFileGameEnd1() {}
void LoadFileGameEnd2() {}
void LoadFileGameEnd3() {}
void LoadFileGameEnd4() {}

}  // namespace lnf
