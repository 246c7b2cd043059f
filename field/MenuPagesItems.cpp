// The item pages: the item under the cursor with its count, the target list and the results.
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

namespace lnf::menu {

namespace {

// The cursor is an item id that indexes Items and PartyItems alike, so both tables must keep the
// same numbering. Outside 0..kItems-1 the two windows stay empty.
void ItemList() {
    DisplayWindow(ItemCountTextBox.windowX, 3, ItemCountTextBox.windowWidth, 2);
    DisplayWindow(ItemTextBox.windowX, 10, ItemTextBox.windowWidth, 2);
    const int i = Cursor(MenuStageItems);
    if (i < 0 || i >= kItems) return;
    const ItemDef& item = Items[i];
    PaintStrInt(ItemCountLine, ItemCountTextBox.x, 126, White(), item.Name, PartyItems[i].Quanity);
    PaintStr("%s", ItemTextBox.x, 335, White(), item.Description);
    PaintStr("%s", ItemTextBox.x, 350, White(), item.EquipBy);
}

void ItemResult() {
    DisplayMainWindow();
    if (CurrTurn < 0 || CurrTurn >= kBattleLogic) return;
    const BattleLogicDef& actor = BattleLogic[CurrTurn];
    // A spell book's line names the spell it taught; a spell item's first line is its spell's
    // own, which names the one who uses it, as in battle.
    const ItemDef& item = party::ItemOf(Cursor(MenuStageItems));
    // The item's SpellID is one below the spell's id in this lookup: a book with SpellID 4 prints
    // the name of spell 5. The line carries no number, so 0 is passed.
    if (item.ItemType == ItemTypeSpellBook)
        PaintResultLine(ResultL2, 145, 335, SpellName(item.SpellID + 1), 0);
    else
        PaintResultLine(ResultL2, 145, 335, BoundedText(SlotRecord(CurrTurn).Name), actor.Result);
    // Drawn for books and spell items alike, naming the target by battle slot.
    PaintResultLine(ResultL3, 145, 350, BoundedText(SlotRecord(actor.TargetID).Name), actor.Result);
}

// Takes its data from the fixed entry BattleLogic[1], whatever CurrTurn is. Whoever uses a seed
// must fill TempInt with the item id, TargetID and Result there before this page opens.
void SeedResult() {
    DisplayMainWindow();
    const BattleLogicDef& result = BattleLogic[1];
    PaintResultLine(ResultL2, 145, 335, ItemName(result.TempInt), result.Result);
    const int member = result.TargetID;
    // Here TargetID is an index into Party, not a battle slot as in ItemResult. An index outside
    // the table falls back to record 0.
    const PartyDef& m = member >= 0 && member < kParty ? Party[member] : Party[0];
    PaintResultLine(ResultL3, 145, 350, BoundedText(m.Name), result.Result);
}

}  // namespace

void PaintItemPages(int stage) {
    switch (stage) {
        case MenuStageItems: ItemList(); break;
        case MenuStageItemTarget:
            LabelWindow(4);
            DisplayWindow(MemberListTextBox.windowX, 3, MemberListTextBox.windowWidth, 4);
            MemberList(MemberListTextBox.x, Cursor(MenuStageItemTarget));
            break;
        case MenuStageItemResult:
            ItemResult();
            // Every result page below arms the pause on each repaint; that is harmless, since only
            // a PauseSwitch of 0 is changed. RTimeWaitButton keeps the text up until a button is
            // pressed.
            ArmResultPause(RTimeWaitButton);
            break;
        case MenuStageItemNothing:
            DisplayMainWindow();
            PaintText("Nothing happened.", 145, 335, White());
            ArmResultPause(RTimeWaitButton);
            break;
        case MenuStageKeyItemResult:
            DisplayMainWindow();
            // `doh` holds the id of the key item that was used.
            PaintStr("The %s glowed.", 145, 335, White(), ItemName(doh));
            ArmResultPause(RTimeWaitButton);
            break;
        case MenuStageSeedResult:
            SeedResult();
            ArmResultPause(RTimeWaitButton);
            break;
        default: break;
    }
}

}  // namespace lnf::menu
