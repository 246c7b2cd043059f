// Summons: a monster called to fight on the party's side in summon slot 12 (or 13), and what
// its caller pays when it falls.
#include "battle/Battle.h"
#include "battle/Spells.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"

namespace lnf {

void LoadSummonStats(int MonID) {
    if (MonID < 1 || MonID >= kMonsters) return;
    int s = 0;
    if (SummonBattleCount == 0)
        s = 12;
    else if (SummonBattleCount == 1)
        s = 13;
    else
        return;
    const MonsterDef& e = Monsters[MonID];
    BattleLogicDef& b = BattleLogic[s];
    b.AI = 1;
    b.Dead = 0;
    b.MonID = static_cast<int16_t>(MonID);
    b.HP = b.HPMax = e.HPMax;
    b.MP = b.MPMax = e.MPMax;
    b.NoOneHere = 0;
    b.SummonActivated = CurrTurn;
    b.HasteGage = 5000;
    // A new summon brings none of the statuses of one that fell before it.
    b.Stuned = b.StunedRound = b.Poisoned = b.Stoned = b.Blinded = 0;
    b.Confused = b.ConfusedRound = b.Silenced = b.Reflected = 0;
    b.DeathCounted = b.DeathCountedRound = b.Regened = b.RegenedRound = 0;
    SummonActivated = 1;
    SummonBattleCount = static_cast<int16_t>(s == 12 ? 1 : 2);
}

void CheckSummonLoss() {
    if (BattleBool != 1 || CurrTurn < 1 || CurrTurn >= kBattleLogic) return;
    const int t = BattleLogic[CurrTurn].TargetID;
    if (t != 12 && t != 13) return;
    BattleLogicDef& summon = BattleLogic[t];
    if (summon.HP >= 1) return;
    summon.Dead = 1;
    SummonActivated = 0;
    SummonBattleCount = 0;
    const int caller = summon.SummonActivated;
    if (caller >= 1 && caller < kBattleLogic) {
        BattleLogicDef& c = BattleLogic[caller];
        // Only a caller still standing pays; a fallen one stays fallen.
        if (c.Dead == 0) {
            c.MP /= 4;
            c.HP = 1;
        }
    }
    summon.SummonActivated = 0;
}

}  // namespace lnf
