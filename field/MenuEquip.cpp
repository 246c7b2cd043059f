// The equipment branch of the field menu: the member, the slot, the candidate put on or taken
// off, "Optimize", and the spell linked to a piece with a linked skill.
#include <cstdint>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "field/MenuLogic.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf::menu {

namespace {

constexpr int kEquipWait = 200;
constexpr int kCursedJingle = 4200;

// The member whose equipment the branch changes (the slot under the member cursor).
PartyDef* EquipMember() { return Member(Cursor(MenuStageEquipWho)); }

bool HasLinkedSkill(const ItemDef& item) {
    return item.FinalAttack != 0 || item.CounterMagic != 0 || item.LowerSpellMP != 0 ||
           item.HPAbsorbLink != 0 || item.MPAbsorbLink != 0 || item.WeaponEffect != 0 ||
           item.CounterMagicbyHP != 0 || item.CounterMagicbyMP != 0;
}

bool InflictsStatus(int spell) {
    if (spell < 1 || spell >= kSpells) return false;
    const SpellDef& s = Spells[spell];
    return s.Poisons > 0 || s.Stuns > 0 || s.Silences > 0 || s.Stones > 0 || s.Confuses > 0 ||
           s.Blinds > 0;
}

void ConfirmWho() {
    const int slot = PickedSlot(MenuStageEquipWho);
    if (slot == 0) return;
    Open(MenuStageEquipSlot, 1);
    CurrTurn = static_cast<int16_t>(slot);
    CantEquip = 0;
}

void ConfirmSlot() {
    const int slot = Cursor(MenuStageEquipSlot);
    if (slot == 8) {
        Cursor(MenuStageStatusWho) = Cursor(MenuStageEquipWho);
        OptimizeEquipment();
        Open(MenuStageStatus, 1);
        CantEquip = 0;
        return;
    }
    if (slot < 1 || slot > 7) return;
    abc = SlotEquipmentType(slot);
    int first = 0;
    for (int i = 1; i <= party::ItemCount() && first == 0; ++i)
        if (IsCandidate(i, slot)) first = i;
    if (first > 0) {
        Open(MenuStageEquipWhat, first);
        return;
    }
    CantEquip = 1;
    Cursor(MenuStageEquipWhat) = 0;
    Open(MenuStageEquipWho, 1);
    CurrTurn = 1;
}

void PlayCursedJingle() {
    TMus = LastMusic;
    NoRepeat = 1;
    PlayMusic(MusicCursed);
    Hold(kCursedJingle);
    PlayMusic(TMus);
}

void ConfirmWhat() {
    PartyDef* m = EquipMember();
    const int slot = Cursor(MenuStageEquipSlot);
    const int item = Cursor(MenuStageEquipWhat);
    if (!m || slot < 1 || slot > 7 || item < 1 || item > party::ItemCount()) return;
    const ItemDef& piece = Items[item];
    // Only a piece the party holds can be put on.
    if (PartyItems[item].Quanity < 1) return;
    if (piece.ItemType != ItemTypeEquipment || !CanEquip(m->ClassID, item)) return;
    if (piece.EquipmentType != SlotEquipmentType(slot)) return;
    if (slot == 7 && party::ItemOf(m->LRing).Cursed == 1) return;

    int16_t& worn = *EquipmentSlot(*m, slot);
    const bool exchanged = !(worn > 0 && party::ItemOf(worn).Cursed == 1);
    if (exchanged) {
        party::AddToBag(worn, 1);
        worn = static_cast<int16_t>(item);
        party::AddToBag(item, -1);
        if (piece.Cursed == 1) PlayCursedJingle();
    }
    if (HasLinkedSkill(piece)) {
        Open(MenuStageLinkCommand, 1);
    } else if (exchanged) {
        CalculateEquipment();
        Hold(kEquipWait);
        Close();
    }
}

void ConfirmLinkCommand() {
    PartyDef* m = WorkingMember();
    const int row = Cursor(MenuStageLinkCommand);
    if (!m || row < 1 || row > m->BattleCommandsIDCount || row >= kBattleCommands) return;
    const int command = m->BattleCommandsID[row];
    if (command < 1 || command >= kBattleCommands) return;
    const int type = BattleCommands[command].Type;
    if (type == CommandTypeMagic || type == CommandTypeMonsterMagic) Open(MenuStageLinkSpell, 1);
}

void ConfirmLinkSpell() {
    PartyDef* m = WorkingMember();
    if (!m) return;
    const int spell =
        BattleListSpell(*m, Cursor(MenuStageLinkCommand), Cursor(MenuStageLinkSpell));
    // A piece without a weapon effect takes whatever the cursor stands on, also no spell at all
    // (a command whose list is empty): the menu closes and nothing is linked. A weapon effect
    // takes only a spell that inflicts a status.
    const ItemDef& piece = party::ItemOf(Cursor(MenuStageEquipWhat));
    if (piece.WeaponEffect != 0 && !InflictsStatus(spell)) return;
    CalculateEquipment(LinkSpells::FromLinkMenu);
    Hold(kEquipWait);
    Close();
}

}  // namespace

void ConfirmEquipment(int stage) {
    switch (stage) {
        case MenuStageEquipWho: ConfirmWho(); break;
        case MenuStageEquipSlot: ConfirmSlot(); break;
        case MenuStageEquipWhat: ConfirmWhat(); break;
        case MenuStageLinkCommand: ConfirmLinkCommand(); break;
        case MenuStageLinkSpell: ConfirmLinkSpell(); break;
        default: break;
    }
}

void Unequip() {
    PartyDef* m = EquipMember();
    if (!m) return;
    int16_t* worn = EquipmentSlot(*m, Cursor(MenuStageEquipSlot));
    if (!worn || *worn <= 0 || party::ItemOf(*worn).Cursed == 1) return;
    party::AddToBag(*worn, 1);
    *worn = 0;
    PlaySound(SoundConfirm);
    CalculateEquipment();
    Hold(kEquipWait);
    Close();
}

}  // namespace lnf::menu
