// Locked doors and talk-through counters: the flags that act on a Confirm facing them.
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Maps.h"
#include "engine/WalkCells.h"
#include "field/Field.h"
#include "field/FieldMoves.h"

namespace lnf {

namespace {

// The flag whose door message is shown (0 while none is).
int doorShown = 0;

// Flag f lies on the place just ahead of the player, who faces one of the four ways.
bool FlagAhead(int f) {
    if (f < 1 || f >= kPermFlags || DirectionOfFaceing(Faceing) == DirectBoolNone) return false;
    const Place ahead = StoredAhead(Faceing);
    return PermFlags[f].X == ahead.x && PermFlags[f].Y == ahead.y;
}

bool KeyOwned(int item) { return item >= 1 && item < kPartyItems && PartyItems[item].Quanity >= 1; }

}  // namespace

// The first Confirm facing a closed door shows the message: that the key unlocks it, or that
// it is locked. The next Confirm opens the door when the party holds its key, with the door
// sound, and closes the message. The key is kept; the door closes again when the map is loaded
// anew.
void CheckDoors(int z) {
    if (DoorBool == 1) {
        // The message closes on the next Confirm, by the door it names; also when the player no
        // longer faces that door (then nothing opens).
        const bool shownAhead = doorShown != 0 && FlagAhead(doorShown);
        if (shownAhead && z != doorShown) return;
        if (shownAhead && KeyOwned(DoorID) && LandID >= 0 && LandID < kSaveFiles) {
            SaveFiles[LandID].PermFlag[z] = 1;
            PlaySound(SoundDoor);
        }
        DoorBool = 0;
        JoySwitch = 0;
        Talking = 0;
        SYesNo = SYesNoNone;
        EnableSolidBlocks();
        DoorID = 0;
        doorShown = 0;
    } else if (FlagAhead(z) && PermFlags[z].Type == FlagTypeDoor) {
        DoorBool = 1;
        JoySwitch = 1;
        Talking = 0;
        SYesNo = SYesNoNone;
        MenuStage = MenuStageNone;
        ShopStage = ShopStageNone;
        DoorID = PermFlags[z].Amount;
        doorShown = z;
    }
    if (DoorBool == 1) PlaySound(SoundConfirm);
}

// A counter ahead lets the talk reach the person behind it.
void CheckTalkThru() {
    for (int f = 1; f <= FlagsOnMap(); ++f) {
        if (PermFlags[f].Type != FlagTypeCounter || PermFlags[f].Amount <= 0 || !FlagAhead(f)) continue;
        O = Faceing == FaceingLeft ? 1 : 2;
    }
}

}  // namespace lnf
