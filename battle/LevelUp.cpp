// A member's level-up: the stat growth of the new level, the level spells, class mastery.
#include "battle/Battle.h"
#include "battle/BattleEnd.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

namespace {
constexpr int kMasteryLevel = 30;
constexpr int kMasterableClasses = 17;
}  // namespace

void LevelUp(int ID, int /*Lvl*/, int BID) {
    PartyDef* m = party::MemberRecord(ID);
    if (!m) return;
    BattleToPartyStats();
    PlaySound(SoundLevelUp);
    // No level past the last one the base table can grow to.
    if (m->Level >= LastLevel()) return;
    const int L = m->Level + 1;
    m->Level = static_cast<int16_t>(L);

    const StatGains g = RollStatGrowth(*m, L);
    if (BID >= 1 && BID <= 4) {
        LvlUp[BID][7] = g.HPMax;
        LvlUp[BID][8] = g.MPMax;
        LvlUp[BID][1] = g.Strength;
        LvlUp[BID][2] = g.Stamina;
        LvlUp[BID][5] = g.Int;
        LvlUp[BID][4] = g.Luck;
        LvlUp[BID][3] = g.Agility;
        LvlUp[BID][6] = g.Haste;
    }

    if (party::ClassOf(m->ClassID).MonsterMagic != 1 && L <= CurrentSetupGame().MaxLevel) {
        const int spells = party::SpellCount();
        for (int s = 1; s <= spells; ++s)
            if (Spells[s].LevelLearnedAt <= L && Spells[s].AutoLearnedatLvl == 0)
                m->SpellsLearned[s] = 1;
    }

    for (int i = 1; i <= party::MemberCount(); ++i) {
        PartyDef& p = Party[i];
        if (p.Level >= kMasteryLevel && p.ClassID >= 1 && p.ClassID <= kMasterableClasses)
            p.ClassesMastered[p.ClassID] = 1;
    }

    PartyToBattleStats();
    CalculateEquipment();
}

}  // namespace lnf
