// The player's input in battle: the opening, the command menu, target choice, the spell and
// item lists, and the routing of a chosen spell by its target.
#pragma once

namespace lnf {

void CheckBattleJoy();   // acts on the frame's logical button by BattleStage
void CheckBattleKeys();  // empties the key buffer; Esc ends the program in developer mode

// The command id under the acting member's command cursor (0 when none).
int CommandUnderCursor(int slot);
// The kind of that command (0 when none).
int CommandKindUnderCursor(int slot);

// Routes a chosen spell of the acting member by its target code: the next stage, the first
// target, the further targets and, for the targets that need no choice, the cast. `fromList`
// is true for a spell from a spell list (MP paid, silence applies), false for a command that
// equals a spell. False when the spell is none (an id outside the table, a target code no
// rule knows), and nothing changed.
bool RouteSpell(int spell, bool fromList);

// Whether a battle stage waits for the player's input (the opening, the command menu, the
// target cursors, the spell and item lists).
bool StageWaitsForThePlayer(int stage);

// The item cursor's memory back to its start.
void ResetItemCursor();

}  // namespace lnf
