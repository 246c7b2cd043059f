// Walking with the direction buttons: on foot, in the ship and on the bird, with the bump of a
// refused step; and the places ahead of the player.
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Host.h"
#include "engine/MapCoords.h"
#include "engine/WalkCells.h"
#include "engine/Walking.h"
#include "field/FieldMoves.h"

namespace lnf {

namespace {

constexpr int kBumpWait = 200;

// The grid code that lets a step in `direction` into a one-way cell.
int OneWayCode(int direction) {
    switch (direction) {
        case DirectBoolUp: return PassableUpOnly;
        case DirectBoolRight: return PassableRightOnly;
        case DirectBoolDown: return PassableDownOnly;
        case DirectBoolLeft: return PassableLeftOnly;
        default: return -1;
    }
}

int FaceingOf(int direction) {
    switch (direction) {
        case DirectBoolUp: return FaceingUp;
        case DirectBoolRight: return FaceingRight;
        case DirectBoolDown: return FaceingDown;
        default: return FaceingLeft;
    }
}

void Bump() {
    PlaySound(SoundBump);
    Rest(kBumpWait);
}

// The owned ship lies at the stored position (x, y) of this map.
bool ShipParkedAt(int x, int y) {
    const SaveFilesDef& world = SaveFiles[1];
    return world.ShipOwn == 1 && world.ShipX == x && world.ShipY == y &&
           world.ShipLandID == LandID;
}

void StepAshore(int direction) {
    SaveFilesDef& world = SaveFiles[1];
    DirectBool = direction;
    world.InShip = 0;
    if (const MapValueDef* map = CurrentMapValues()) PlayMusic(map->MusicID);
    // The ship stays on the last water cell, on this map.
    world.ShipX = static_cast<int16_t>(SpriteX);
    world.ShipY = static_cast<int16_t>(SpriteY);
    world.ShipLandID = static_cast<int16_t>(LandID);
    CheckSpeed();
    RefreshPlayerSprite();
    if (direction == DirectBoolUp) world.ShipFace = 1;
}

}  // namespace

int DirectionOfFaceing(int faceing) {
    switch (faceing) {
        case FaceingUp: return DirectBoolUp;
        case FaceingRight: return DirectBoolRight;
        case FaceingDown: return DirectBoolDown;
        case FaceingLeft: return DirectBoolLeft;
        default: return DirectBoolNone;
    }
}

Place StoredAhead(int faceing, int reach) {
    const int d = DirectionOfFaceing(faceing);
    return Place{SpriteX + reach * ColumnStep(d), SpriteY + reach * RowStep(d)};
}

Place CellAhead(int faceing, int reach) {
    const int d = DirectionOfFaceing(faceing);
    return Place{PlayerColumn() + reach * ColumnStep(d), PlayerRow() + reach * RowStep(d)};
}

void WalkButton(int direction) {
    const SaveFilesDef& world = SaveFiles[1];
    const int column = PlayerColumn() + ColumnStep(direction);
    const int row = PlayerRow() + RowStep(direction);
    const int code = SolidAt(column, row);
    const int ship = Layer1Block(CellLayer1(column, row)).ShipPassable;

    if (SolidBool == 0) {
        // Collision is off (the bird, or walking through walls), but never off the map's cells.
        if (CellOnCurrentMap(column, row))
            DirectBool = direction;
        else
            Bump();
    } else if (world.InShip == 0) {
        if ((code == PassableFree || code == OneWayCode(direction)) && ship == 0)
            DirectBool = direction;
        else if (CellOnCurrentMap(column, row) &&
                 ShipParkedAt(SpriteX + ColumnStep(direction), SpriteY + RowStep(direction)))
            DirectBool = direction;  // boarded when the step completes
        else
            Bump();
    } else if (world.InShip == 1) {
        if (code == PassableFree && ship == 0)
            StepAshore(direction);
        else if (code == PassableFree && ship == 1)
            DirectBool = direction;
        else
            Bump();
    }
    Faceing = FaceingOf(direction);
}

}  // namespace lnf
