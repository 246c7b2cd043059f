// The equipment pages: the member list, the slot list, the piece worn in the chosen slot beside
// the candidate from the bag, and the link box of the link menu.
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Painters.h"
#include "engine/TextBoxes.h"
#include "field/MenuDraw.h"
#include "field/MenuLogic.h"
#include "field/MenuPages.h"
#include "party/Lookups.h"
#include "party/Party.h"

namespace lnf::menu {

namespace {

void MemberWindow() {
    DisplayWindow(MemberListTextBox.windowX, 3, MemberListTextBox.windowWidth, 4);
    PaintText("Equip Who", 403, 105, Magenta());
    MemberList(MemberListTextBox.x, Cursor(MenuStageEquipWho));
}

// Eight rows for seven equipment slots: row 8, "Optimize", is a command, which is why the other
// functions here stop at slot 7. A cursor outside 1..8 leaves the window without any labels.
void SlotWindow() {
    DisplayWindow(15, 3, 3, 6);
    static const char* const slots[] = {"Weapon", "Armor", "Shield", "Helmet",
                                        "Waist",  "R Ring", "L Ring", "Optimize"};
    const int cursor = Cursor(MenuStageEquipSlot);
    if (cursor < 1 || cursor > 8) return;
    // Rows are 20 pixels apart: k = 1 lands at y 120 and k = 8 at y 260.
    for (int k = 1; k <= 8; ++k)
        PaintText(slots[k - 1], 496, 120 + 20 * (k - 1), Highlight(k == cursor));
}

// Worn piece and candidate both go through here, so equal bonuses stand at equal heights and can
// be compared across the two windows. Only x and colour differ.
void BonusLines(const ItemDef& item, int x, int colour) {
    PaintInt("Attack Power: %i", x, 135, colour, item.StrBonus);
    PaintInt("Defense Power: %i", x, 150, colour, item.DefBonus);
    PaintInt("Agility: %i", x, 165, colour, item.AglBonus);
    PaintInt("Luck: %i", x, 180, colour, item.LuckBonus);
    PaintInt("Int: %i", x, 195, colour, item.IntBonus);
    PaintInt("Hitpoints Max: %i", x, 210, colour, item.HPMaxBonus);
    PaintInt("Magicpoints Max: %i", x, 225, colour, item.MPMaxBonus);
}

// Reads the member from the picker's cursor, whereas LinkBox takes the working member of CurrTurn.
void WornWindow() {
    DisplayWindow(EquipWornTextBox.windowX, 3, EquipWornTextBox.windowWidth, 5);
    const PartyDef& m = SlotRecord(Cursor(MenuStageEquipWho));
    PaintStr("%s", EquipWornTextBox.x, 105, Orange(), m.Name);
    const int slot = Cursor(MenuStageEquipSlot);
    // On "Optimize" (8) there is no single worn piece, so only the member's name is shown.
    if (slot < 1 || slot > 7) return;
    // An empty slot yields item 0, which is looked up and drawn like any other id.
    const ItemDef& item = party::ItemOf(WornItem(m, slot));
    PaintStr("%s", EquipWornTextBox.x, 120, Green(), item.Name);
    BonusLines(item, 12, Orange());
    if (item.Cursed == 1) PaintText("Cursed: Unequipable.", 12, 240, Red());
}

// Decides the highlight of the candidate's name and nothing else; whether the party holds the item
// is not asked here.
bool Fits(const PartyDef& m, int item, int slot) {
    const ItemDef& it = party::ItemOf(item);
    if (it.ItemType != ItemTypeEquipment || !CanEquip(m.ClassID, item)) return false;
    // A type normally equals its slot number, so type 2 fits slot 2. Slot 7 has no type of its own
    // and takes rings, hence the second test.
    return it.EquipmentType == slot || (it.EquipmentType == EquipmentTypeRing && slot == 7);
}

void CandidateWindow() {
    DisplayWindow(EquipCandidateTextBox.windowX, 3, EquipCandidateTextBox.windowWidth, 5);
    PaintText("Equip What", EquipCandidateTextBox.x, 105, Yellow());
    // This cursor holds an item id itself, not a row of a list.
    const int c = Cursor(MenuStageEquipWhat);
    const ItemDef& item = party::ItemOf(c);
    const PartyDef& m = SlotRecord(Cursor(MenuStageEquipWho));
    PaintStr("%s", EquipCandidateTextBox.x, 120, Highlight(Fits(m, c, Cursor(MenuStageEquipSlot))),
             item.Name);
    BonusLines(item, 204, Yellow());
    PaintStr("%s", MessageTextBox.x, 335, White(), item.Description);
}

// The two lines trade emphasis: while the command is picked it is white and the spell grey; while
// the spell is picked the command turns orange and the spell white.
void LinkBox(bool choosingSpell) {
    DisplayWindow(0, 8, 4, 2);
    PaintText("Link to Spell", 17, 262, Magenta());
    const PartyDef* m = WorkingMember();
    // A null member counts as having no commands, so the return below also protects every later
    // use of m.
    const int count = m ? m->BattleCommandsIDCount : 0;
    if (count < 1) {
        if (!choosingSpell) PaintText("No Abilities", 17, 275, Orange());
        return;
    }
    const int row = Cursor(MenuStageLinkCommand);
    const int command = row >= 1 && row < kBattleCommands ? m->BattleCommandsID[row] : 0;
    PaintStr("%s", 17, 275, choosingSpell ? Orange() : White(), CommandName(command));
    // The spell line is drawn at the command level too, using whatever row the spell level's
    // cursor holds at that time.
    PaintStr("%s", 17, 295, choosingSpell ? White() : Grey(),
             SpellName(BattleListSpell(*m, row, Cursor(MenuStageLinkSpell))));
}

// Only reads CantEquip; the message stays on each repaint until other code changes the flag.
void NoFitMessage() {
    if (CantEquip == 1) PaintText("There is nothing you can Equip.", 145, 303, White());
}

}  // namespace

void PaintEquipmentPages(int stage) {
    switch (stage) {
        case MenuStageEquipWho:
            LabelWindow(2);
            DisplayWindow(4, 9, 12, 2);
            MemberWindow();
            NoFitMessage();
            break;
        case MenuStageEquipSlot:
            LabelWindow(2);
            MemberWindow();
            SlotWindow();
            NoFitMessage();
            break;
        // The link levels repaint the whole candidate page first and then lay their box over it,
        // so the piece being linked stays in view.
        case MenuStageEquipWhat:
        case MenuStageLinkCommand:
        case MenuStageLinkSpell:
            LabelWindow(2);
            DisplayWindow(MessageTextBox.windowX, 10, MessageTextBox.windowWidth, 2);
            MemberWindow();
            SlotWindow();
            WornWindow();
            CandidateWindow();
            if (stage == MenuStageLinkCommand) LinkBox(false);
            NoFitMessage();
            if (stage == MenuStageLinkSpell) LinkBox(true);
            break;
        // Stages of other branches come through here as well and still get the message while
        // CantEquip is 1.
        default: NoFitMessage(); break;
    }
}

}  // namespace lnf::menu
