// The items branch of the field menu: spell items, spell books, stat seeds and key items.
// Only an item the party holds can be used.
#include <cstdint>
#include <cstring>

#include "battle/Battle.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/Text.h"
#include "engine/Host.h"
#include "engine/Maps.h"
#include "engine/WalkCells.h"
#include "field/FieldMoves.h"
#include "field/MenuLogic.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf::menu {

namespace {

// The item under the item list's cursor when the party holds it, else 0.
int ChosenItem() {
    const int item = Cursor(MenuStageItems);
    if (item < 1 || item > party::ItemCount() || PartyItems[item].Quanity < 1) return 0;
    return item;
}

// The spell of a spell item or spell book (one above its stored number), or 0.
int ItemSpell(const ItemDef& item) {
    const int spell = item.SpellID + 1;
    return spell < kSpells ? spell : 0;
}

// Spell items are used without MP and whatever a silence says.
void CastItemSpell(int item, int targetSlot) {
    CurrTurn = 1;
    BattleLogic[1].TargetID = static_cast<int16_t>(targetSlot);
    CastSpell(ItemSpell(Items[item]), 0, 1, 0);
    party::AddToBag(item, -1);
    MenuStage = MenuStageItemResult;
}

void UseSpellBook(int item) {
    const int spell = ItemSpell(Items[item]);
    if (spell < 1 || Spells[spell].AutoLearnedatLvl != 1) {
        // A book that teaches nothing says so rather than showing the last action's lines.
        MenuStage = MenuStageItemNothing;
        return;
    }
    for (int m = 1; m <= party::kMemberRecords; ++m) Party[m].SpellsLearned[spell] = 1;
    SetText(ResultL2, "The %s Spell has been enabled.");
    SetText(ResultL1, "");
    SetText(ResultL3, "");
    SetText(ResultL4, "");
    party::AddToBag(item, -1);
    MenuStage = MenuStageItemResult;
}

void UseKeyItem(int item) {
    doh = static_cast<int16_t>(item);
    const Place spot = StoredAhead(Faceing);
    for (int f = 1; f <= FlagsOnMap(); ++f) {
        const PermFlagsDef& flag = PermFlags[f];
        if (flag.Type != FlagTypeKeySpot || flag.Amount != item || flag.X != spot.x ||
            flag.Y != spot.y)
            continue;
        const Place cell = CellAhead(Faceing);
        if (CellOnCurrentMap(cell.x, cell.y)) {
            const int16_t block = static_cast<int16_t>(Items[item].NewBlockID);
            if (CurrentMapIsWorld())
                MapBlocks[cell.x][cell.y].ID1 = block;
            else
                NMapBlocks[cell.x][cell.y].ID1 = block;
        }
        Open(MenuStageKeyItemResult, 1);
        EnableSolidBlocks();
        return;
    }
    MenuStage = MenuStageItemNothing;
}

void ConfirmItem() {
    const int item = ChosenItem();
    if (item == 0) return;
    const ItemDef& it = Items[item];
    switch (it.ItemType) {
        case ItemTypeSpell: {
            const int spell = ItemSpell(it);
            const int target = spell > 0 ? Spells[spell].Target : -1;
            if (target == TargetOneAlly)
                Open(MenuStageItemTarget, 1);
            else if (target == TargetSelf)
                CastItemSpell(item, 1);
            else
                MenuStage = MenuStageItemNothing;
            break;
        }
        case ItemTypeSpellBook: UseSpellBook(item); break;
        case ItemTypeSeed: Open(MenuStageItemTarget, 1); break;
        case ItemTypeKey: UseKeyItem(item); break;
        default: MenuStage = MenuStageItemNothing; break;
    }
}

// A seed raises one stat of the member by a roll in its range; an inverted range gives its
// minimum. Stats stop at the top of their range.
void UseSeed(int item, int slot) {
    PartyDef& m = *Member(slot);
    const ItemDef& seed = Items[item];
    const int min = seed.MinAmount;
    const int max = seed.MaxAmount < seed.MinAmount ? seed.MinAmount : seed.MaxAmount;
    const int amount = min + Rand() % (max - min + 1);
    SetText(ResultL2, "The %s was used.");
    auto raise16 = [&](int16_t& stat, const char* text) {
        stat = party::Saturate16(int64_t{stat} + amount);
        SetText(ResultL3, text);
    };
    auto raise32 = [&](int32_t& stat, const char* text) {
        stat = party::Saturate32(int64_t{stat} + amount);
        SetText(ResultL3, text);
    };
    switch (seed.StatsBonusType) {
        case 0: raise16(m.Strength, "%s's Strength was raised by %i."); break;
        case 1: raise16(m.Stamina, "%s's Stamina was raised by %i."); break;
        case 2: raise16(m.Agility, "%s's Agility was raised by %i."); break;
        case 3: raise16(m.Int, "%s's Intelligence was raised by %i."); break;
        case 4: raise16(m.Luck, "%s's Luck was raised by %i."); break;
        case 5: raise32(m.HPMax, "%s's HP was raised by %i."); break;
        case 6: raise32(m.MPMax, "%s's MP was raised by %i."); break;
        default: break;
    }
    BattleLogic[1].Result = amount;
    BattleLogic[1].TempInt = item;
    BattleLogic[1].TargetID = BattleLogic[slot].PartyMemberID;
    party::AddToBag(item, -1);
    CalculateEquipment();
    MenuStage = MenuStageSeedResult;
}

void ConfirmItemTarget() {
    const int item = ChosenItem();
    const int slot = PickedSlot(MenuStageItemTarget);
    if (item == 0 || slot == 0) return;
    switch (Items[item].ItemType) {
        case ItemTypeSpell: CastItemSpell(item, slot); break;
        case ItemTypeSeed: UseSeed(item, slot); break;
        default: break;
    }
}

}  // namespace

void ConfirmItems(int stage) {
    if (stage == MenuStageItems)
        ConfirmItem();
    else if (stage == MenuStageItemTarget)
        ConfirmItemTarget();
}

}  // namespace lnf::menu
