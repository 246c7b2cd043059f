// Spell casting, buffs, counters, stealing and summons that are not built yet: each does nothing.
#include "battle/Battle.h"

namespace lnf {

void CastSpell(int, int, int, int) {}
void SpellResultsText() {}
void SpellResultMisc() {}
void CheckTempStats() {}
void CheckNegTempStats() {}
void EraseTempStats() {}
void CounterMoves() {}
void StealChance() {}
void CheckSummonLoss() {}

}  // namespace lnf
