// The battle system's entry points used by the rest of the game.
#pragma once

namespace lnf {

void CalculateControlSpeed();  // battle pacing from the message speed
void CheckforBattle();         // encounter check after a completed step
void CheckMonsterSize();       // fits the monster line-up to the screen
void BattleMain();             // one battle frame
void BattleShowTurnEnd();      // the hit-blink frame at a turn's end
// The key of a battle frame that waits for the player (0 for any other frame), and such a
// frame's work when the screen shows it already: everything but the drawing.
unsigned long long BattleFrameKey();
void BattleMainKept();
void CheckforPartyDeads();     // starts the defeat when no member lives
void CastSpell(int SpellID, int SilenceMatters, int AlreadySpentMP, int EffectOnly);
void LevelUp(int ID, int Lvl, int BID);

// The battle frame's operations that the spell side and the field menu call as well.
void FindAlive();             // the living ranges CharF..CharL, MonF..MonL and their counts
void CheckforDeads();         // party deaths, then monster deaths
void AttackDamage();          // one strike of CurrTurn on its TargetID
void DisplayBattleWindows();  // the battle's status, summon and message windows
void DisplayStatWindows();    // the same status and summon windows in the field menu

// The spell side's operations that the battle frame calls.
void SpellResultsText();      // the third result line of a cast
void SpellResultMisc();       // the fourth result line of a cast
void CheckTempStats();        // round end: buffs count down and expire
void CheckNegTempStats();     // round end: debuffs count down and expire
void EraseTempStats();        // every buff and debuff undone
void CounterMoves();          // a struck member's counter
void StealChance();           // a thief's steal roll on its target
void CheckSummonLoss();       // after every strike and cast: summons at 0 HP leave

}  // namespace lnf
