// The battle system's entry points used by the rest of the game.
#pragma once

namespace lnf {

void CalculateControlSpeed();  // battle pacing from the message speed
void CheckforBattle();         // encounter check after a completed step
void CheckMonsterSize();       // fits the monster line-up to the screen
void BattleMain();             // one battle frame
void BattleShowTurnEnd();      // the hit-blink frame at a turn's end
void CheckforPartyDeads();     // starts the defeat when no member lives
void CastSpell(int SpellID, int SilenceMatters, int AlreadySpentMP, int EffectOnly);
void LevelUp(int ID, int Lvl, int BID);

}  // namespace lnf
