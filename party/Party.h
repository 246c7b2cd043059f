// Party and character rules.
#pragma once

#include <cstdint>

namespace lnf {

void PartyToBattleStats();   // party records -> battle slots 1..4
void BattleToPartyStats();   // battle slots 1..4 -> party records
int32_t RollStat(int min, int max, int percent);
void NewGame();              // a fresh party for the current game
void CalculateEquipment();   // every derived value of every member
void GetWhoCanEquip();       // the derived item texts, once per run
void OptimizeEquipment();

}  // namespace lnf
