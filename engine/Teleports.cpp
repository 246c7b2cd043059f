// Step-on teleport squares: after every completed step, a teleport square under the player
// moves the party to its target, on this map or another, when it works at this time of day.
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/MapCoords.h"
#include "engine/Maps.h"
#include "engine/WalkCells.h"
#include "engine/Walking.h"

namespace lnf {

namespace {

constexpr int kLongTeleportBlock = 32;  // layer-1 block of the slow teleport
constexpr int kLongTeleportPause = 10000;
constexpr int kNightTeleportPause = 1500;

bool WorksNow(int dayNight) {
    if (DayTime == DayTimeDay || DayTime == DayTimeDawn)
        return dayNight == DayNightAny || dayNight == DayNightDay;
    if (DayTime == DayTimeNight || DayTime == DayTimeDusk)
        return dayNight == DayNightAny || dayNight == DayNightNight;
    return false;
}

// The target position lies on a cell of the target map (a world map for Size 0, a town map
// otherwise).
bool TargetOnMap(const MapValueDef& map, int tx, int ty) {
    const int last = map.Size == 0 ? kWorldSize - 1 : kTownSize - 1;
    const int column = ColumnOfStored(tx);
    return column >= 1 && column <= last && ty >= 1 && ty <= last;
}

// The pause of a teleport blocks the game; the keyboard (with the keys of the exit prompt) is
// still read between its slices, and the pause ends once the player has chosen to quit.
void TeleportPause(int ms) { HoldReadingExitKeys(ms); }

// The sound and the pause of a teleport, by the time of day and the block under the player
// (the same rule on world and town maps).
void SoundAndPause() {
    const bool night = DayTime == DayTimeNight || DayTime == DayTimeDusk;
    if (CellLayer1(PlayerColumn(), PlayerRow()) == kLongTeleportBlock) {
        PlaySound(SoundLongTeleport);
        TeleportPause(kLongTeleportPause);
        return;
    }
    PlaySound(SoundTeleport);
    if (night) TeleportPause(kNightTeleportPause);
}

}  // namespace

void LinkSteps() {
    // The count is read again on every pass: after a map change the loop goes on over the
    // flags of the map just loaded.
    for (int f = 1; f <= FlagsOnMap(); ++f) {
        const PermFlagsDef flag = PermFlags[f];  // a load replaces the table
        if (flag.X != SpriteX || flag.Y != SpriteY || PartyFlies()) continue;
        if (flag.Type != FlagTypeTeleport) continue;
        if (!WorksNow(flag.DayNight)) continue;
        // A target outside the map table, without a name, or off its map's cells is refused.
        const int target = flag.Amount;
        if (target < 1 || target >= kMapValues) continue;
        if (MapValues[target].Name[0] == '\0') continue;
        if (!TargetOnMap(MapValues[target], flag.TX, flag.TY)) continue;

        SoundAndPause();
        if (target != LandID && !LoadMapRecord(target)) continue;  // the party stays where it is
        SpriteX = flag.TX;
        SpriteY = flag.TY;

        const MapValueDef& arrived = MapValues[LandID];
        if (arrived.Outside == 1) {
            SaveFiles[1].OutsideX = 0;
            Dark = DarkOff;
        } else if (arrived.Outside == 0 && Dark == DarkOff) {
            Dark = DarkOn;
        }
    }
}

}  // namespace lnf
