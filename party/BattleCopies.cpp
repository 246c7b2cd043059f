// The two copies between the party records and the member battle slots 1..4.
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

void PartyToBattleStats() {
    // Member, monster and first summon slots start empty; the second summon slot keeps its HP.
    for (int slot = 1; slot <= 12; ++slot) BattleLogic[slot].HP = 0;

    static const PartyDef kNobody{};
    for (int slot = 1; slot <= party::kMemberSlots; ++slot) {
        // Every member slot is filled, whatever the party size; record 0 stands for a slot
        // that was never given a member, and an id past the table for nobody.
        const int id = BattleLogic[slot].PartyMemberID;
        const PartyDef& m = id >= 0 && id <= party::kMemberRecords ? Party[id] : kNobody;
        BattleLogicDef& b = BattleLogic[slot];
        b.HP = m.HP;
        b.MP = m.MP;
        b.HPMax = m.HPMax2;
        b.MPMax = m.MPMax2;
        b.Level = m.Level;
        b.Poisoned = m.Poisoned;
        b.Stoned = m.Stoned;
        b.Dead = m.Dead;
    }
}

void BattleToPartyStats() {
    for (int slot = 1; slot <= party::MemberSlotCount(); ++slot) {
        PartyDef* m = party::MemberOfSlot(slot);
        if (!m) continue;
        const BattleLogicDef& b = BattleLogic[slot];
        m->HP = b.HP;
        m->MP = b.MP;
        m->Poisoned = b.Poisoned;
        m->Stoned = b.Stoned;
        m->Dead = b.Dead;
    }
}

}  // namespace lnf
