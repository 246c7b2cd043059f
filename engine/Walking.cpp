// The walking step: the slide of the view, the completion of a step with its grid updates,
// ship boarding and the world wrap; the step speed; the time of day.
#include "engine/Walking.h"

#include "battle/Battle.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/MapCoords.h"
#include "engine/Maps.h"
#include "engine/WalkCells.h"

namespace lnf {

namespace {

constexpr double kStepPixels = 32.0;

// The world wrap: stepping into the outer 15 cells of a world map comes back in on the far side.
void WrapWorld(int direction) {
    switch (direction) {
        case DirectBoolUp:
            if (SpriteY <= 14) SpriteY = MapSize - 16;
            break;
        case DirectBoolRight:
            if (SpriteX > MapSize - 15) SpriteX = 16;
            break;
        case DirectBoolDown:
            if (SpriteY > MapSize - 15) SpriteY = 16;
            break;
        case DirectBoolLeft:
            if (SpriteX <= 14) SpriteX = MapSize - 16;
            break;
    }
}

// The parked ship is boarded by walking onto it. Only a ship that lies on this map counts: a
// position alone would also match a spot of another map, where the ship is neither drawn nor
// parked.
void BoardParkedShip() {
    SaveFilesDef& world = SaveFiles[1];
    if (world.ShipOwn != 1 || PartyFlies()) return;
    if (world.ShipX != SpriteX || world.ShipY != SpriteY || world.ShipLandID != LandID) return;
    world.ShipLandID = static_cast<int16_t>(LandID);
    world.InShip = 1;
    PlayMusic(MusicShip);
    CheckSpeed();
    RefreshPlayerSprite();
    world.ShipX = 0;
    world.ShipY = 0;
}

void CompleteStep(int direction) {
    const bool world = CurrentMapIsWorld();

    // The cell left behind gets back the code a rebuild of the grid gives it (its blocks, and a
    // person or a locked door on it), so neither a crossing by bird nor the player's own mark
    // leaves a hole or a wall behind.
    const int leftColumn = PlayerColumn(), leftRow = PlayerRow();
    SetSolidAt(leftColumn, leftRow, SolidCellCode(leftColumn, leftRow));

    SpriteX += ColumnStep(direction);
    SpriteY += RowStep(direction);

    BoardParkedShip();

    // On a town map the player's cell is blocked, so that people do not walk into the player;
    // a teleport square stays free.
    if (!world) SetSolidAt(PlayerColumn(), PlayerRow(), PassableBlocked);
    for (int f = 1; f <= FlagsOnMap(); ++f)
        if (PermFlags[f].Type == FlagTypeTeleport && PermFlags[f].X == SpriteX &&
            PermFlags[f].Y == SpriteY)
            SetSolidAt(PlayerColumn(), PlayerRow(), PassableFree);

    DirectBool = DirectBoolNone;
    if (direction == DirectBoolUp || direction == DirectBoolDown)
        DirectBY = 0.0;
    else
        DirectBX = 0.0;

    const MapValueDef* map = CurrentMapValues();
    if (map != nullptr && map->DayNightRotation == 0) ++DayTimeSteps;

    if (world) WrapWorld(direction);

    CheckforBattle();
    StepTaken();
    LinkSteps();
}

// The time of day moves on once its phase has lasted long enough: day and night last
// DayTimeStepsShift steps, dusk and dawn a third of that.
void AdvanceDayTime() {
    const int shortPhase = DayTimeStepsShift / 3;
    switch (DayTime) {
        case DayTimeDawn:
            if (DayTimeSteps > shortPhase) {
                DayTime = DayTimeDay;
                DayTimeSteps = 0;
            }
            break;
        case DayTimeDusk:
            if (DayTimeSteps > shortPhase) {
                DayTime = DayTimeNight;
                DayTimeSteps = 0;
            }
            break;
        default:
            if (DayTimeSteps > DayTimeStepsShift) {
                DayTime = static_cast<int16_t>(DayTime - 1);
                if (DayTime < 0) DayTime = DayTimeDay;
                DayTimeSteps = 0;
            }
            break;
    }
}

}  // namespace

void CheckSpeed() {
    const SaveFilesDef& world = SaveFiles[1];
    if (ZQMode == ZQModeStrong) {
        Speed = 4.0;
        return;
    }
    if (ZQMode == ZQModeWalkThrough) {
        Speed = 10.0;
        SolidBool = 0;
        return;
    }
    const MapValueDef* map = CurrentMapValues();
    const int battles = map != nullptr ? map->RandomBattles : 0;
    Speed = battles == 0 || battles == 1 ? 3.0 : 2.0;
    if (world.InShip == 1)
        Speed = 6.0;
    else if (world.InBird == 1)
        Speed = 10.0;
}

void RefreshPlayerSprite() {
    const SaveFilesDef& world = SaveFiles[1];
    if (world.InShip == 1)
        PlayerSprite = PlayerSpriteShip;
    else if (world.InBird == 1)
        PlayerSprite = PlayerSpriteBird;
    else
        PlayerSprite = LeadMemberSprite();
}

void PlayerDirectionCheck() {
    if (DirectBool == DirectBoolUp) {
        DirectBY -= Speed;
        if (DirectBY < -kStepPixels) CompleteStep(DirectBoolUp);
    }
    if (DirectBool == DirectBoolRight) {
        DirectBX += Speed;
        if (DirectBX > kStepPixels) CompleteStep(DirectBoolRight);
    }
    if (DirectBool == DirectBoolDown) {
        DirectBY += Speed;
        if (DirectBY > kStepPixels) CompleteStep(DirectBoolDown);
    }
    if (DirectBool == DirectBoolLeft) {
        DirectBX -= Speed;
        if (DirectBX < -kStepPixels) CompleteStep(DirectBoolLeft);
    }
    AdvanceDayTime();
}

}  // namespace lnf
