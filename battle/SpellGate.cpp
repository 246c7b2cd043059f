#include "battle/SpellGate.h"

namespace lnf {

namespace {
// The one switch: true once CastSpell, StealChance and the other spell-side operations are
// built.
bool ready = false;
}  // namespace

bool SpellSideReady() { return ready; }

void SetSpellSideReady(bool isReady) { ready = isReady; }

}  // namespace lnf
