// The night at an inn: at dusk or night the party wakes on the map's day twin (or the map
// again), the day begins, and every living member is restored. The inn tune and the held
// night frame are drawn by the shop windows and the frame.
#include <cstddef>

#include "data/Codes.h"
#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Maps.h"
#include "engine/Startup.h"
#include "field/Shops.h"
#include "party/Party.h"

namespace lnf {

namespace {

// Loads map LandID again by the loader its size asks for; the player keeps the position.
void ReloadMap() {
    if (LandID < 1 || LandID >= kMapValues) return;
    const MapValueDef& map = MapValues[LandID];
    char name[sizeof map.Name + 1];
    for (std::size_t i = 0; i < sizeof map.Name; ++i) name[i] = map.Name[i];
    name[sizeof map.Name] = '\0';
    const int x = SpriteX, y = SpriteY;
    // A map that cannot be loaded again stays as it was; the refusal is told.
    if (!(map.Size == 0 ? LoadMap(name) : LoadNMap(name))) TellRefusal(DataError());
    SpriteX = x;
    SpriteY = y;
}

}  // namespace

void InnNight() {
    if (DayTime == DayTimeNight || DayTime == DayTimeDusk) {
        // A twin outside the map table is no twin.
        if (TwinLandID > 0 && TwinLandID < kMapValues) LandID = TwinLandID;
        ReloadMap();
    }
    const bool alwaysNight = LandID >= 0 && LandID < kMapValues &&
                             MapValues[LandID].DayNightRotation == DayNightRotationNight;
    DayTime = alwaysNight ? DayTimeNight : DayTimeDay;
    DayTimeSteps = 0;
    EnableSolidBlocks();

    BattleToPartyStats();
    const int members = PartyCharCount < 0 ? 0 : PartyCharCount < kParty ? PartyCharCount : kParty - 1;
    for (int m = 1; m <= members; ++m) {
        PartyDef& p = Party[m];
        if (p.Dead != 0) continue;
        p.HP = p.HPMax2;
        p.MP = p.MPMax2;
    }
    PartyToBattleStats();
}

}  // namespace lnf
