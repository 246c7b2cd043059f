// Wandering people and the animation ticks.
#pragma once

namespace lnf {

// The 250 ms timer callback only counts ticks; the main thread runs the passes it counted
// (animation phases, wandering decisions) at fixed points, so the timer thread never touches
// the people table, the solidity grid or the animation phases.
void CheckSpriteTickCount();  // the 250 ms timer callback
void RunSpriteTicks();        // main thread: runs the passes counted since the last call
void ContinueNPCMove();       // advances sliding people, once per field frame

// One pass of the tick, as RunSpriteTicks runs it (main thread only).
void CheckPlayerTickCount();  // the player's walking frame
void CheckNPCMovement();      // the wandering decisions of the people
int PendingSpriteTicks();     // ticks counted and not yet run

}  // namespace lnf
