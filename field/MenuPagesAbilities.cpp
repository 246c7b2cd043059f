// The abilities pages: the caster list, the field command and spell under the cursors, the
// target list, the return list and the result of a cast.
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Painters.h"
#include "engine/TextBoxes.h"
#include "field/MenuDraw.h"
#include "field/MenuLogic.h"
#include "field/MenuPages.h"

namespace lnf::menu {

namespace {

// The slot in CurrTurn picks the record here, while the caster list is highlighted by the cursor
// of MenuStageCaster; the command box and the result lines name the right member only as long as
// the two agree.
const PartyDef& Acting() { return SlotRecord(CurrTurn); }

// Rows count from 1, so 0 and anything from kBattleCommands up give command 0. The bound is the
// array's, not MapCommandsIDCount.
int FieldCommandUnderCursor(const PartyDef& m) {
    const int row = Cursor(MenuStageAbilities);
    return row >= 1 && row < kBattleCommands ? m.MapCommandsID[row] : 0;
}

void CasterPage() {
    LabelWindow(3);
    DisplayWindow(4, 9, 12, 2);
    DisplayWindow(MemberListTextBox.windowX, 3, MemberListTextBox.windowWidth, 4);
    PaintText("Caster", 403, 105, Magenta());
    MemberList(MemberListTextBox.x, Cursor(MenuStageCaster));
}

// `chosen` tells whether the command is already settled: white while the cursor still picks it,
// orange once the spell or target level is open. The "No Abilities" text belongs to the picking
// state only.
void CommandBox(bool chosen) {
    DisplayWindow(CommandTextBox.windowX, 1, CommandTextBox.windowWidth, 2);
    const PartyDef& m = Acting();
    if (!chosen && m.MapCommandsIDCount < 1) {
        PaintText("No Abilities", CommandTextBox.x, 50, Orange());
        return;
    }
    PaintStr("%s", CommandTextBox.x, 50, chosen ? Orange() : White(),
             CommandName(FieldCommandUnderCursor(m)));
}

// Follows FinalSpellsID of the acting slot and not a cursor, so code that moves the spell cursor
// has to store the spell there before the page is drawn.
void SpellLine() {
    const int spell = CurrTurn >= 0 && CurrTurn < kBattleLogic ? BattleLogic[CurrTurn].FinalSpellsID : 0;
    PaintStr("%s", SpellTextBox.x, 70, White(), SpellName(spell));
}

void ReturnList() {
    LabelWindow(3);
    DisplayWindow(ReturnTextBox.windowX, 3, ReturnTextBox.windowWidth, 2);
    PaintText("Return To", 403, 105, Magenta());
    const int n = Cursor(MenuStageReturnTo);
    const SaveFilesDef& world = SaveFiles[1];
    // The range test has to come first, as n indexes ReturnX right after it. An entry whose
    // ReturnX is below 1 counts as empty and reads "None".
    if (n < 0 || n > 100 || world.ReturnX[n] < 1) {
        PaintText("None", 400, 120, White());
        return;
    }
    const int name = world.ReturnNameID[n];
    if (name >= 0 && name < kReturn) PaintStr("%s", ReturnTextBox.x, 120, White(), Return[name].Name);
}

void CastResult() {
    DisplayMainWindow();
    // Leaves the message window empty when no valid slot is acting; the reference below would
    // otherwise index outside BattleLogic.
    if (CurrTurn < 0 || CurrTurn >= kBattleLogic) return;
    const BattleLogicDef& actor = BattleLogic[CurrTurn];
    PaintResultLine(ResultL2, 145, 335, BoundedText(Acting().Name), actor.Result);
    // Same Result as the line above, but the name is that of the target's slot.
    PaintResultLine(ResultL3, 145, 350, BoundedText(SlotRecord(actor.TargetID).Name), actor.Result);
}

}  // namespace

void PaintAbilityPages(int stage) {
    switch (stage) {
        case MenuStageCaster:
            CasterPage();
            if (CasterRefused) {
                DisplayMainWindow();
                PaintStr("%s can not move and is unable to cast spells.", 145, 335, Red(),
                         Acting().Name);
            }
            break;
        case MenuStageAbilities:
            CasterPage();
            CommandBox(false);
            break;
        case MenuStageSpells:
            CasterPage();
            CommandBox(true);
            SpellLine();
            break;
        case MenuStageSpellTarget:
            CasterPage();
            CommandBox(true);
            SpellLine();
            // A second member list beside the casters, with a cursor of its own, so caster and
            // target stay highlighted together.
            DisplayWindow(15, 3, 3, 4);
            PaintText("Target", 499, 105, Magenta());
            MemberList(496, Cursor(MenuStageSpellTarget));
            break;
        case MenuStageReturnTo: ReturnList(); break;
        case MenuStageSpellResult:
            CastResult();
            ArmResultPause(RTimeWaitButton);
            break;
        case MenuStageGroupSpellResult:
            CastResult();
            // With SNumber 0 the page waits for a button; with 1 or more it goes on by itself
            // after ResultSpeed.
            ArmResultPause(SNumber < 1 ? RTimeWaitButton : ResultSpeed);
            break;
        default: break;
    }
}

}  // namespace lnf::menu
