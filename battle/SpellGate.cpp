#include "battle/SpellGate.h"

namespace lnf {

// The one switch: true once CastSpell, StealChance and the other spell-side operations are built.
bool SpellSideReady() { return false; }

}  // namespace lnf
