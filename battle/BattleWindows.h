// The battle's windows: the party's status blocks along the top, the summon blocks, the
// message window, the acting member's turn window and the spell window.
#pragma once

namespace lnf {

class FrameKey;

void DisplayCharsTurn();     // the turn window and the acting slot's name in cyan
void DisplayBattleSpells();  // the spell window: the chosen command and spell
void CharTurn(int CurrTurn);

// The cycle statics of both window painters back to their start.
void ResetWindowCycles();

// For a battle frame that is not drawn again: the status lines' cycle moves on as a drawn
// frame moves it, and what the lines of the next drawn frame show goes into a frame key.
void SkipBattleWindows();
void KeyBattleWindows(FrameKey& key);
// The same for the status windows of the field menu (they are drawn on every menu frame).
void KeyStatWindows(FrameKey& key);

}  // namespace lnf
