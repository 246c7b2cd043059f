// The field menu's levels: the cursor moves, Cancel, the Menu button and the Confirm of every
// level, with the main menu, the status pages and the tactics here; the other branches have
// files of their own.
#include "field/MenuLogic.h"

#include <cstdint>

#include "battle/Battle.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Pages.h"
#include "engine/WalkCells.h"
#include "engine/Walking.h"
#include "field/Field.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf {

namespace menu {

// Raised by ConfirmCaster when the chosen member is dead or stoned. Both cursor moves, Confirm,
// Cancel and the Menu button clear it first, so a refusal lasts only until the next of them.
bool CasterRefused = false;

// Each level has its own cursor, so opening one leaves the others standing. Deeper levels rely on
// that: the equipment pages still read the member and slot cursors set further up.
void Open(int level, int32_t cursor) {
    MenuStage = static_cast<int16_t>(level);
    Cursor(level) = cursor;
}

// Cursors and CurrTurn stay as they are; only the stage and JoySwitch are reset.
void Close() {
    MenuStage = MenuStageNone;
    JoySwitch = 0;
}

// Slots count from 1, and a number outside the party gives null, so callers test the result before
// using it.
PartyDef* Member(int slot) {
    if (slot < 1 || slot > party::MemberSlotCount()) return nullptr;
    return party::MemberOfSlot(slot);
}

// Returns 0 for a cursor that names no member, which works as "none" because slots start at 1.
int PickedSlot(int level) {
    const int slot = Cursor(level);
    return Member(slot) ? slot : 0;
}

// CurrTurn is checked again on every call rather than trusted to still name a slot in the party.
int WorkingSlot() { return Member(CurrTurn) ? CurrTurn : 0; }
PartyDef* WorkingMember() { return Member(CurrTurn); }

// EquipmentSlot hands out a writable slot, hence the cast; the record is only read here. An
// unknown slot counts as wearing nothing, 0.
int WornItem(const PartyDef& m, int slot) {
    const int16_t* worn = EquipmentSlot(const_cast<PartyDef&>(m), slot);
    return worn ? *worn : 0;
}

// Slots 1 to 6 share their number with their equipment type. Slot 7 is a further ring slot, so it
// asks for the ring type instead of a type 7.
int SlotEquipmentType(int slot) { return slot == 7 ? EquipmentTypeRing : slot; }

// The member's class is not tested here: a held piece of the right type is listed even if the
// member can't wear it, and ConfirmWhat refuses it through CanEquip.
bool IsCandidate(int item, int slot) {
    if (item < 1 || item > party::ItemCount() || slot < 1 || slot > 7) return false;
    return PartyItems[item].Quanity >= 1 && Items[item].ItemType == ItemTypeEquipment &&
           Items[item].EquipmentType == SlotEquipmentType(slot);
}

// The spell lists are indexed by command id, not by menu row. If row 2 holds command 5, spell row
// 3 is read from BattleSpellsID[5][3]. A row or command out of range gives 0, no spell.
int BattleListSpell(const PartyDef& m, int commandRow, int spellRow) {
    if (commandRow < 1 || commandRow >= kBattleCommands || spellRow < 1 || spellRow >= kSpells)
        return 0;
    const int command = m.BattleCommandsID[commandRow];
    if (command < 1 || command >= kBattleCommands) return 0;
    return m.BattleSpellsID[command][spellRow];
}

// The same two steps as BattleListSpell, but over the field commands and their own spell lists.
int FieldListSpell(const PartyDef& m, int commandRow, int spellRow) {
    if (commandRow < 1 || commandRow >= kBattleCommands || spellRow < 1 || spellRow >= kSpells)
        return 0;
    const int command = m.MapCommandsID[commandRow];
    if (command < 1 || command >= kBattleCommands) return 0;
    return m.MapSpellsID[command][spellRow];
}

// The range test must come first, since it keeps the name lookup inside the table. An empty name
// marks the end of a spell list for the cursor.
bool NamedSpell(int spell) { return spell >= 1 && spell < kSpells && Spells[spell].Name[0] != '\0'; }

}  // namespace menu

namespace {

using menu::Close;
using menu::Cursor;
using menu::Open;

constexpr int kLastSpellRow = 255;

// The spell under the cursor of a spell list (level 27 or 16) as the cursor stands.
int SpellUnderCursor(int level) {
    const PartyDef* m = menu::WorkingMember();
    if (!m) return 0;
    if (level == MenuStageSpells)
        return menu::FieldListSpell(*m, Cursor(MenuStageAbilities), Cursor(MenuStageSpells));
    return menu::BattleListSpell(*m, Cursor(MenuStageLinkCommand), Cursor(MenuStageLinkSpell));
}

// The nearest item id from `from` in steps of `step` (within 1..ItemCount) that `fits`, or 0.
template <typename Fits>
int NearestItem(int from, int step, Fits fits) {
    // The search starts one step away, so the current item is never its own answer. With items 3
    // and 7 fitting, going down from 3 tests 4, 5, 6 and returns 7; going up tests 2 and 1 and
    // returns 0. Starting from 0 with step 1 includes item 1.
    for (int i = from + step; i >= 1 && i <= party::ItemCount(); i += step)
        if (fits(i)) return i;
    return 0;
}

void ItemCursorMove(int level, int step, bool (*fits)(int)) {
    int32_t& cursor = Cursor(level);
    const int next = NearestItem(cursor, step, fits);
    if (next == 0) return;
    // Moving down onto an item without a name is refused: the cursor stays put and does not look
    // further.
    if (step > 0 && Items[next].Name[0] == '\0') return;
    cursor = next;
}

// Has no range check of its own; NearestItem passes only ids from 1 to ItemCount.
bool Owned(int item) { return PartyItems[item].Quanity >= 1; }
bool CandidateForChosenSlot(int item) { return menu::IsCandidate(item, Cursor(MenuStageEquipSlot)); }

// A cursor left beyond a list that has since become shorter comes back to its last entry.
bool IsMemberList(int level) {
    switch (level) {
        case MenuStageStatusWho:
        case MenuStageBattleOrder:
        case MenuStageCommandOrderWho:
        case MenuStageEquipWho:
        case MenuStageItemTarget:
        case MenuStageCaster:
        case MenuStageSpellTarget: return true;
        default: return false;
    }
}

// With 3 members and a cursor left on 4, the cursor becomes 3, and an Up press then moves it on to
// 2. A count of 0 leaves the cursor alone.
void KeepInsideCount(int level) {
    int32_t& cursor = Cursor(level);
    int32_t count = Menu[level].CommandIDCount;
    if (IsMemberList(level)) count = party::MemberSlotCount();
    if (count >= 1 && cursor > count) cursor = count;
}

void ConfirmMain() {
    Menu[MenuStageStatusWho].CommandIDCount = CharBattleCount;
    switch (Cursor(MenuStageMain)) {
        case 1: Open(MenuStageStatusWho, 1); break;
        case 2: Open(MenuStageEquipWho, 1); break;
        case 3: Open(MenuStageCaster, 1); break;
        case 4: {
            // The list opens on the first item the party holds (item 1 when it holds none).
            const int first = NearestItem(0, 1, Owned);
            Open(MenuStageItems, first > 0 ? first : 1);
            break;
        }
        case 5: Open(MenuStageTactics, 1); break;
        case 6:
            MenuStage = MenuStageNone;
            SearchRequest();
            break;
        default: break;
    }
}

void ConfirmTactics() {
    switch (Cursor(MenuStageTactics)) {
        case 1:
            // Cancel does not clear these marks, so an order abandoned halfway is forgotten here,
            // before new picking starts.
            for (int slot = 1; slot <= party::MemberSlotCount(); ++slot)
                BattleLogic[slot].UPartyMemberID = 0;
            TCharBattleCount = 0;
            Open(MenuStageBattleOrder, 1);
            break;
        // This page and the next open on the setting in force, so confirming at once changes
        // nothing.
        case 2: Open(MenuStageMsgSpeed, BattMsg); break;
        case 3: Open(MenuStageDifficulty, EasyMode); break;
        default: break;
    }
}

void ConfirmBattleOrder() {
    const int slot = menu::PickedSlot(MenuStageBattleOrder);
    const int count = party::MemberSlotCount();
    // A slot already picked is ignored, so no member can appear twice in the new order.
    if (slot == 0 || BattleLogic[slot].UPartyMemberID != 0 || TCharBattleCount >= count) return;
    ++TCharBattleCount;
    BattleLogic[slot].UPartyMemberID = 1;
    // The new order is gathered aside while PartyMemberID keeps the old one. If slots 1 to 3 show
    // members 1, 2, 3 and are picked as 3, 1, 2, the gathered order is 3, 1, 2, and it is applied
    // only after the last pick.
    BattleLogic[TCharBattleCount].TPartyMemberID = BattleLogic[slot].PartyMemberID;
    if (TCharBattleCount < count) return;
    // The slots hold their members' HP, MP and lasting states: they go back to the members
    // they belong to, and each slot is filled anew from the member it now shows.
    BattleToPartyStats();
    for (int s = 1; s <= count; ++s) {
        BattleLogic[s].PartyMemberID = BattleLogic[s].TPartyMemberID;
        BattleLogic[s].UPartyMemberID = 0;
    }
    PartyToBattleStats();
    Close();
    RefreshPlayerSprite();
}

void ConfirmCommandOrderWho() {
    const int slot = menu::PickedSlot(MenuStageCommandOrderWho);
    if (slot == 0) return;
    CurrTurn = static_cast<int16_t>(slot);
    Open(MenuStageCommandOrder, 1);
    // The count is the next row to fill, so it starts at 1. Member can't be null here, because
    // PickedSlot has just found this slot.
    menu::Member(slot)->TBattleCommandsIDCount = 1;
}

void ConfirmCommandOrder() {
    PartyDef* m = menu::WorkingMember();
    if (!m) return;
    const int count = m->BattleCommandsIDCount;
    const int row = Cursor(MenuStageCommandOrder);
    if (row < 1 || row > count || row >= kBattleCommands) return;
    // A count of 0, as Cancel leaves it, stops picking until a member is chosen again; the upper
    // bound protects the write below.
    if (m->TBattleCommandsIDCount < 1 || m->TBattleCommandsIDCount >= kBattleCommands) return;
    if (m->UBattleCommandsID[row] != 0) return;
    m->UBattleCommandsID[row] = 1;
    m->TBattleCommandsID[m->TBattleCommandsIDCount] = m->BattleCommandsID[row];
    ++m->TBattleCommandsIDCount;
    // The count runs one ahead of the picks. With 3 commands it reaches 4 after the third pick, 4
    // - 1 is no longer below 3, and the new order is copied over.
    if (m->TBattleCommandsIDCount - 1 < count) return;
    for (int k = 1; k <= count; ++k) {
        m->BattleCommandsID[k] = m->TBattleCommandsID[k];
        m->UBattleCommandsID[k] = 0;
    }
    Close();
}

// Cancel forgets a command order being picked.
void ClearCommandOrderPicks() {
    // Runs on every Cancel, whatever the level, so CurrTurn may hold any value and is checked
    // before it is used as an index.
    if (CurrTurn < 0 || CurrTurn >= kBattleLogic) return;
    PartyDef* m = party::MemberRecord(BattleLogic[CurrTurn].PartyMemberID);
    if (!m) return;
    m->TBattleCommandsIDCount = 0;
    for (int k = 1; k <= 100; ++k) m->TBattleCommandsID[k] = m->UBattleCommandsID[k] = 0;
}

}  // namespace

void MenuCursorUp() {
    menu::CasterRefused = false;
    const int level = MenuStage;
    if (level < 0 || level >= kMenu) return;
    int32_t& cursor = Cursor(level);
    switch (level) {
        case MenuStageItems: ItemCursorMove(level, -1, Owned); break;
        case MenuStageEquipWhat: ItemCursorMove(level, -1, CandidateForChosenSlot); break;
        // The difficulty starts at 0, unlike the other lists, whose first row is 1.
        case MenuStageDifficulty:
            if (cursor > 0) --cursor;
            break;
        default:
            KeepInsideCount(level);
            if (cursor > 1) --cursor;
            break;
    }
}

void MenuCursorDown() {
    menu::CasterRefused = false;
    const int level = MenuStage;
    if (level < 0 || level >= kMenu) return;
    int32_t& cursor = Cursor(level);
    switch (level) {
        case MenuStageItems: ItemCursorMove(level, 1, Owned); break;
        case MenuStageEquipWhat: ItemCursorMove(level, 1, CandidateForChosenSlot); break;
        case MenuStageSpells:
        case MenuStageLinkSpell:
            if (cursor < 1) cursor = 1;
            if (cursor < kLastSpellRow && menu::NamedSpell(SpellUnderCursor(level))) {
                // Spell lists carry no count here, so the cursor steps first and looks afterwards.
                // SpellUnderCursor reads this same cursor: with names on rows 1 to 3, a press on 3
                // tries 4, finds no name and goes back to 3.
                ++cursor;
                if (!menu::NamedSpell(SpellUnderCursor(level))) --cursor;
            }
            break;
        case MenuStageDifficulty:
            if (cursor < 2) ++cursor;
            break;
        default:
            KeepInsideCount(level);
            if (cursor < (IsMemberList(level) ? party::MemberSlotCount() : Menu[level].CommandIDCount))
                ++cursor;
            break;
    }
}

void MenuConfirm() {
    menu::CasterRefused = false;
    switch (MenuStage) {
        case MenuStageMain: ConfirmMain(); break;
        case MenuStageStatusWho:
            if (menu::PickedSlot(MenuStageStatusWho) != 0) Open(MenuStageStatus, 1);
            break;
        case MenuStageStatus: Open(MenuStageStatusSkills, 1); break;
        case MenuStageStatusSkills: Open(MenuStageStatusSpells, 1); break;
        case MenuStageStatusSpells:
            MenuStage = MenuStageNone;
            Talking = 0;
            JoySwitch = 0;
            break;
        case MenuStageTactics: ConfirmTactics(); break;
        case MenuStageBattleOrder: ConfirmBattleOrder(); break;
        case MenuStageMsgSpeed: {
            const int speed = Cursor(MenuStageMsgSpeed);
            if (speed < 1 || speed > 6) break;
            BattMsg = static_cast<uint8_t>(speed);
            // Must follow the assignment, so that the speed is worked out after the new BattMsg is
            // in place.
            CalculateControlSpeed();
            Close();
            break;
        }
        case MenuStageDifficulty: {
            const int mode = Cursor(MenuStageDifficulty);
            if (mode < 0 || mode > 2) break;
            EasyMode = static_cast<int8_t>(mode);
            Close();
            break;
        }
        case MenuStageCommandOrderWho: ConfirmCommandOrderWho(); break;
        case MenuStageCommandOrder: ConfirmCommandOrder(); break;
        case MenuStageViewBorder:
            BlockMask = static_cast<uint8_t>(Cursor(MenuStageViewBorder));
            ClearCanvas();
            Close();
            break;
        case MenuStageEquipWho:
        case MenuStageEquipSlot:
        case MenuStageEquipWhat:
        case MenuStageLinkCommand:
        case MenuStageLinkSpell: menu::ConfirmEquipment(MenuStage); break;
        case MenuStageCaster:
        case MenuStageAbilities:
        case MenuStageSpells:
        case MenuStageSpellTarget:
        case MenuStageReturnTo: menu::ConfirmAbilities(MenuStage); break;
        case MenuStageItems:
        case MenuStageItemTarget: menu::ConfirmItems(MenuStage); break;
        default: break;  // the result pages wait for the result pause
    }
}

void MenuCancel() {
    menu::CasterRefused = false;
    CantEquip = 0;
    // An item put on just before the link menu still counts, whether or not a spell is linked.
    if (MenuStage == MenuStageLinkCommand || MenuStage == MenuStageLinkSpell) CalculateEquipment();
    if (MenuStage == MenuStageMain) {
        Close();
        Searching = 0;
        Talking = 0;
    } else if (MenuStage > MenuStageMain) {
        // Cancel returns straight to the main menu from any deeper level, not one level up. The
        // stage is set without Open, so the main cursor stays on the branch just left.
        MenuStage = MenuStageMain;
    }
    ClearCommandOrderPicks();
}

void MenuButton() {
    menu::CasterRefused = false;
    // On the candidate list this button takes off the worn piece instead of opening the menu.
    // Unequip does nothing if the slot is empty or the piece is cursed.
    if (MenuStage == MenuStageEquipWhat) {
        menu::Unequip();
        return;
    }
    // A door message open also keeps the menu shut: it closes by a Confirm facing the door.
    if (MenuStage != MenuStageNone || Talking != 0 || Searching != 0 || ShopStage != 0 ||
        DoorBool != 0)
        return;
    SetupSpells();
    PlaySound(SoundConfirm);
    Open(MenuStageMain, 1);
    // Stays set while the menu is open; Close puts it back to 0.
    JoySwitch = 1;
}

}  // namespace lnf
