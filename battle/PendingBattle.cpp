// Battle entry points that are not built yet: no battle starts, and the others do nothing.
#include "battle/Battle.h"

namespace lnf {

void CalculateControlSpeed() {}
void CheckforBattle() {}
void CheckMonsterSize() {}
void BattleMain() {}
void BattleShowTurnEnd() {}
void CheckforPartyDeads() {}
void LevelUp(int, int, int) {}
void FindAlive() {}
void CheckforDeads() {}
void AttackDamage() {}
void DisplayBattleWindows() {}
void DisplayStatWindows() {}

}  // namespace lnf
