// The night at an inn: at dusk or night the party wakes on the map's day twin (or the map
// again), the day begins, and every living member is restored. The inn tune and the held
// night frame are drawn by the shop windows and the frame.
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Maps.h"
#include "field/Shops.h"
#include "party/Party.h"

namespace lnf {

void InnNight() {
    if (DayTime == DayTimeNight || DayTime == DayTimeDusk) {
        // A twin outside the map table is no twin. The player keeps the position; a map that
        // cannot be loaded leaves the party where it is, on the map it stood on.
        const int target = TwinLandID > 0 && TwinLandID < kMapValues ? TwinLandID : LandID;
        if (target >= 1 && target < kMapValues) {
            const int x = SpriteX, y = SpriteY;
            LoadMapRecord(target);
            SpriteX = x;
            SpriteY = y;
        }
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
