// A member takes another class: optionally re-rolled as a new level-1 character, all
// equipment back in the bag, level spells forgotten.
#include "data/Globals.h"
#include "engine/Host.h"
#include "engine/Walking.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

void ChangeClass(int32_t ID, int32_t NewClass, int32_t ResetLevel) {
    PartyDef* member = party::MemberRecord(ID);
    if (!member || NewClass < 1 || NewClass >= kClass) return;  // no such member or class
    PartyDef& m = *member;

    m.ClassID = static_cast<int16_t>(NewClass);
    if (ResetLevel == 1) {
        RollFirstStats(m, NewClass);
        m.Level = 1;
        m.XP = 1;
    }
    m.MagDef = Class[NewClass].MagDefPercent;

    // Everything worn goes back to the bag, cursed pieces included.
    for (int16_t* slot : {&m.Weapon, &m.Armor, &m.Shield, &m.Helmet, &m.Waist, &m.RRing, &m.LRing}) {
        party::AddToBag(*slot, 1);
        *slot = 0;
    }

    // Level spells 1..1000 are forgotten; spells learned another way (a spell book) stay, and
    // so do level spells with ids above 1000. The level spells come back with the next
    // level-up.
    constexpr int kLastForgotten = 1000;
    for (int s = 1; s <= kLastForgotten; ++s) {
        if (Spells[s].AutoLearnedatLvl == 0 && m.SpellsLearned[s] == 1) {
            m.SpellsLearned[s] = 0;
            --m.SpellsLearnedCount;
        }
    }

    CalculateEquipment();
    RefreshPlayerSprite();  // the new class may be undead, or no longer
}

}  // namespace lnf
