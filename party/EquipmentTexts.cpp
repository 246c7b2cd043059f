// The derived item texts of the shop and equipment windows: the bonus summary, the list of
// classes that may wear an item, and the priceless flag.
#include <cstdio>
#include <cstring>
#include <string>

#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

bool CanEquip(int classId, int itemId) {
    if (classId < 1 || classId >= kClass) return false;
    if (itemId < 1 || itemId >= static_cast<int>(sizeof Class[0].EquipableItemID /
                                                 sizeof Class[0].EquipableItemID[0]))
        return false;
    return Class[classId].EquipableItemID[itemId] == 1;
}

void GetWhoCanEquip() {
    const int classes = party::ClassCount();
    for (int i = 1; i < kItems; ++i) {
        ItemDef& item = Items[i];
        if (item.SellPrice < 1) item.Priceless = 1;

        if (item.EquipmentType != 0)
            std::snprintf(item.EquipStats, sizeof item.EquipStats,
                          "Str:+%u Def:+%u Agl:+%u Int:+%u Lck:+%u HP:+%u MP:+%u",
                          unsigned{item.StrBonus}, unsigned{item.DefBonus},
                          unsigned{item.AglBonus}, unsigned{item.IntBonus},
                          unsigned{item.LuckBonus}, unsigned{item.HPMaxBonus},
                          unsigned{item.MPMaxBonus});

        std::string list;
        int found = 0;
        for (int c = 1; c <= classes; ++c) {
            if (!CanEquip(c, i)) continue;
            const ClassDef& cls = Class[c];
            list += found == 0 ? "Equip: " : ", ";
            list.append(cls.Nick, strnlen(cls.Nick, sizeof cls.Nick));
            ++found;
            if (found == classes) list = "Equip: All Classes";
        }
        // A long list is cut to the field; an item no class may wear keeps its stored text.
        if (found > 0) party::CopyText(item.EquipBy, sizeof item.EquipBy, list.data(), list.size());
    }
}

}  // namespace lnf
