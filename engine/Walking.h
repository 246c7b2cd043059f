// The walking step, the step speed, the world wrap, the time of day; the per-step effects and
// the teleport squares that a completed step runs.
#pragma once

#include <cstdint>

namespace lnf {

// Step directions (DirectBool).
enum DirectBoolCode : int {
    DirectBoolNone = 0,
    DirectBoolUp = 1,
    DirectBoolRight = 2,
    DirectBoolDown = 3,
    DirectBoolLeft = 4,
};

// The player's facings (Faceing).
enum FaceingCode : int {
    FaceingDown = 1,
    FaceingUp = 2,
    FaceingRight = 3,
    FaceingLeft = 4,
};

// Times of day (DayTime).
enum DayTimeCode : int16_t {
    DayTimeDawn = 0,
    DayTimeNight = 1,
    DayTimeDusk = 2,
    DayTimeDay = 3,
};

// Darkness (Dark).
enum DarkCode : int8_t {
    DarkOff = 0,
    DarkOn = 1,
    DarkLit = 2,
};

// Sprites drawn for the player besides the members' own (PlayerSprite).
constexpr int PlayerSpriteShip = 22;
constexpr int PlayerSpriteUndead = 56;
constexpr int PlayerSpriteBird = 82;

void PlayerDirectionCheck();  // advances a step under way, once per field frame
void CheckSpeed();            // the step speed for the current map and vehicle
void StepTaken();             // the per-step effects
void LinkSteps();             // the teleport squares

// Steps counted while a dark map is lit; at 101 the light ends.
extern int DarkStep;

}  // namespace lnf
