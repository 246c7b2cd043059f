// "Optimize" of the equipment menu: the strongest owned weapon, armour, shield and helmet.
#include <cstdint>

#include "data/Codes.h"
#include "data/Globals.h"
#include "engine/Audio.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

using party::ItemOf;

void OptimizeEquipment() {
    const int slot = Menu[MenuStageEquipWho].CommandID;
    if (slot < 1 || slot > party::MemberSlotCount()) return;
    PartyDef* member = party::MemberOfSlot(slot);
    if (!member) return;
    PartyDef& m = *member;

    // Weapons compete on strength, the other three on defence; ties keep the earlier
    // candidate (the worn piece, else the lowest id).
    int16_t* const worn[4] = {&m.Weapon, &m.Armor, &m.Shield, &m.Helmet};
    int best[4] = {m.Weapon, m.Armor, m.Shield, m.Helmet};
    for (int i = 1; i <= party::ItemCount(); ++i) {
        const ItemDef& item = Items[i];
        if (item.ItemType != ItemTypeEquipment || PartyItems[i].Quanity < 1 ||
            !CanEquip(m.ClassID, i))
            continue;
        const int kind = item.EquipmentType - EquipmentTypeWeapon;  // 0..3 for the four kinds
        if (kind < 0 || kind > 3) continue;
        const ItemDef& current = ItemOf(best[kind]);
        const bool stronger = kind == 0 ? item.StrBonus > current.StrBonus
                                        : item.DefBonus > current.DefBonus;
        if (stronger) best[kind] = i;
    }

    bool changed = false;
    for (int k = 0; k < 4; ++k) {
        if (best[k] <= 0) continue;
        if (*worn[k] != 0 && ItemOf(*worn[k]).Cursed == 1) continue;  // a curse holds
        party::AddToBag(*worn[k], 1);
        *worn[k] = static_cast<int16_t>(best[k]);
        party::AddToBag(best[k], -1);
        changed = true;
        Hold(200);
        if (ItemOf(best[k]).Cursed == 1) {
            TMus = LastMusic;
            NoRepeat = 1;
            PlayMusic(MusicCursed);
            Hold(4200);
            PlayMusic(TMus);
        }
    }
    if (changed) CalculateEquipment();
}

}  // namespace lnf
