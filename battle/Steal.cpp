// A member's steal (or the steal of a mug) on the monster it targets: whether it succeeds, and
// which of the monster's three items it takes.
#include "battle/Battle.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "engine/Host.h"
#include "party/Lookups.h"

namespace lnf {

namespace {

bool IsItem(int id) { return id >= 1 && id < kPartyItems; }

}  // namespace

void StealChance() {
    const int r = RandRange(1, 100);
    if (CurrTurn < 1 || CurrTurn > 4) return;
    BattleLogicDef& thief = BattleLogic[CurrTurn];
    const int t = thief.TargetID;
    if (t < 5 || t > 11) return;
    BattleLogicDef& target = BattleLogic[t];
    if (target.Stolen >= StolenEmpty) return;
    const MonsterDef& e = Monsters[target.MonID >= 0 && target.MonID < kMonsters ? target.MonID : 0];
    if (!IsItem(e.ItemsID[1])) {
        target.Stolen = StolenEmpty;
        return;
    }
    const int id = thief.PartyMemberID;
    const int luck = id >= 1 && id < kParty ? Party[id].Luck : 0;
    if (r > (luck > e.Luck ? 70 : 85)) target.Stolen = StolenOpen;
    if (target.Stolen != StolenOpen) return;

    const int r2 = RandRange(1, 100);
    int item = r2 > 90 ? e.ItemsID[3] : r2 >= 30 ? e.ItemsID[1] : e.ItemsID[2];
    // A monster without a second or third item gives its first: a steal that succeeds always
    // takes something.
    if (!IsItem(item)) item = e.ItemsID[1];
    thief.ItemStolenID = static_cast<int16_t>(item);
    party::AddToBag(item, 1);
}

}  // namespace lnf
