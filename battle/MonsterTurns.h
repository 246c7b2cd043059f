// What a monster or a summoned monster does when its turn comes, and the party's run-away and
// examine, whose whole effect lies in the stage handler.
#pragma once

namespace lnf {

void MonsterTurn();  // stage 101
void SummonTurn();   // stage 201
void RunAway();      // stage 56
void ShowExamine();  // stage 12

// Draws: a first value by the rule's formula, kept when it names a living slot of the side,
// otherwise one of the side's living slots at random; 0 when the side has none.
int MemberDraw(int first);
int MonsterDraw(int first);
int SummonDraw(int first);

}  // namespace lnf
