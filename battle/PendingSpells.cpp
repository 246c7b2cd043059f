// Spell casting that is not built yet: a cast does nothing.
#include "battle/Battle.h"

namespace lnf {

void CastSpell(int, int, int, int) {}

}  // namespace lnf
