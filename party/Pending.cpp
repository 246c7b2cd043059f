// Party rules that are not built yet.
#include "party/Party.h"

namespace lnf {

void PartyToBattleStats() {}
void BattleToPartyStats() {}
int32_t RollStat(int min, int, int) { return min; }
void NewGame() {}
void CalculateEquipment() {}
void GetWhoCanEquip() {}
void OptimizeEquipment() {}

}  // namespace lnf
