// The walking step, the step speed, the world wrap, the time of day; the per-step effects and
// the teleport squares that a completed step runs.
#pragma once

namespace lnf {

void PlayerDirectionCheck();  // advances a step under way, once per field frame
void CheckSpeed();            // the step speed for the current map and vehicle
void RefreshPlayerSprite();   // the sprite for the vehicle ridden, else the walking lead's
void StepTaken();             // the per-step effects
void LinkSteps();             // the teleport squares

// Steps counted while a dark map is lit; at 101 the light ends.
extern int DarkStep;

}  // namespace lnf
