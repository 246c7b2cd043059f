// The main loop: one pass after another until done is set, each dispatching on GameStart
// (and on the ending scroll while the game's end was reached).
#pragma once

namespace lnf {

void RunMainLoop();
void MainLoopPass();

void FieldPass();    // GameStart 2, BattleBool 0
void BattlePass();   // GameStart 2, BattleBool 1
void ResultPause();  // the field's result pause after a frame

// While the game's end was reached, the ending scroll replaces every mode.
bool GameEnded();

}  // namespace lnf
