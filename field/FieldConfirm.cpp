// The field branch of Confirm: boarding and landing the bird, the doors ahead, and the talk
// with the person ahead (or the next step of an open talk).
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/MapCoords.h"
#include "engine/WalkCells.h"
#include "engine/Walking.h"
#include "field/Field.h"
#include "field/FieldMoves.h"

namespace lnf {

namespace {

// The owned bird is boarded where it stands on this map; flying, it lands on the player's own
// cell when that is free land without a layer-2 block.
void BirdConfirm() {
    SaveFilesDef& world = SaveFiles[1];
    if (world.InBird == 0) {
        if (world.BirdOwn != 1 || world.BirdX != SpriteX || world.BirdY != SpriteY ||
            world.BirdLandID != LandID)
            return;
        world.InBird = 1;
        PlayMusic(MusicBird);
        CheckSpeed();
        RefreshPlayerSprite();
        world.BirdX = 0;
        world.BirdY = 0;
    } else if (world.InBird == 1) {
        const int column = PlayerColumn(), row = PlayerRow();
        if (!CellOnCurrentMap(column, row) || SolidAt(column, row) != PassableFree ||
            Layer1Block(CellLayer1(column, row)).ShipPassable != 0 || CellLayer2(column, row) != 0)
            return;
        world.InBird = 0;
        if (const MapValueDef* map = CurrentMapValues()) PlayMusic(map->MusicID);
        world.BirdX = static_cast<int16_t>(SpriteX);
        world.BirdY = static_cast<int16_t>(SpriteY);
        world.BirdLandID = static_cast<int16_t>(LandID);
        world.BirdFace = 1;
        CheckSpeed();
        RefreshPlayerSprite();
    }
}

// Person n stands on the cell the talk reaches: O cells ahead, or O + 1 facing left.
bool InTalkReach(const NPCDef& p) {
    const int column = PlayerColumn();  // SpriteX + 1
    switch (Faceing) {
        case FaceingUp: return p.X == column && p.Y == SpriteY - O;
        case FaceingDown: return p.X == column && p.Y == SpriteY + O;
        case FaceingRight: return p.X == column + O && p.Y == SpriteY;
        case FaceingLeft: return p.X == SpriteX - O && p.Y == SpriteY;
        default: return false;
    }
}

int16_t FaceingTowardsPlayer() {
    switch (Faceing) {
        case FaceingUp: return FaceingDown;
        case FaceingDown: return FaceingUp;
        case FaceingRight: return FaceingLeft;
        default: return FaceingRight;
    }
}

// Every person in reach starts a talk, so of several the last in the table is talked to.
void StartTalk() {
    for (int n = 1; n <= PeopleOnMap(); ++n) {
        NPCDef& p = NPC[n];
        if (p.IsDead != 0 || !InTalkReach(p)) continue;
        Talking = 1;
        JoySwitch = 1;
        NPCCurrent = n;
        p.TFaceing = p.Faceing;
        p.Faceing = FaceingTowardsPlayer();
        CurrSpeechID = p.SpeechID;
        DoorBool = 0;
        PlaySound(SoundConfirm);
    }
}

}  // namespace

void FieldConfirm() {
    BirdConfirm();
    SolidBool = SaveFiles[1].InBird == 0 ? 1 : 0;

    // Closed doors ahead; while a door message is shown, the one it names closes it.
    if (const SaveFilesDef* record = CurrentWorldRecord())
        for (int f = 1; f <= FlagsOnMap(); ++f)
            if (record->PermFlag[f] == 0 || DoorBool == 1) CheckDoors(f);

    if (Talking == 0 && DoorBool == 0) {
        O = Faceing == FaceingLeft ? 0 : 1;
        CheckTalkThru();
        GetShopID();
        if (ShopStage == ShopStageNone) StartTalk();
    } else if (Talking == 1 && DoorBool == 0) {
        DialogueStep();
    }
}

}  // namespace lnf
