// The set-up of a battle on its first frame and the opening lines that name the monsters.
#pragma once

namespace lnf {

void BattleBegin();     // every slot's battle state, rewards on offer, HP and MP, head start
void BattleWho();       // "You come across a ..." for every monster of the line-up
void CheckBlinkTime();  // clears the hit-blink marks of the monster slots

// Puts the monster table back as its file holds it (battle effects change the records).
void RestoreMonsters();

}  // namespace lnf
