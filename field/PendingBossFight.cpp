// Boss fights wait for the battle frame: until it is built, a boss speech declares its fight
// and the talk ends, so play never stops in a battle that cannot run. Delete this file, and
// the check in field/Dialogue.cpp, once battles run.
#include "field/Dialogue.h"

namespace lnf {

bool BossFightsPlayable() { return false; }

}  // namespace lnf
