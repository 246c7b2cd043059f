// The abilities branch of the field menu: the caster, the field command, the field spell and
// its target or the return point, each cast going through the spell code.
#include <cstdint>

#include "battle/Battle.h"
#include "battle/Spells.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "field/MenuLogic.h"

namespace lnf::menu {

namespace {

// Field spells are cast with the silence rule on and their MP cost paid.
void CastFieldSpell() { CastSpell(BattleLogic[CurrTurn].FinalSpellsID, 1, 0, 0); }

void ConfirmCaster() {
    const int slot = PickedSlot(MenuStageCaster);
    if (slot == 0) return;
    CurrTurn = static_cast<int16_t>(slot);
    const PartyDef& m = *Member(slot);
    if (m.Dead == 0 && m.Stoned == 0)
        Open(MenuStageAbilities, 1);
    else
        CasterRefused = true;
}

void ConfirmCommand() {
    const PartyDef* m = WorkingMember();
    const int row = Cursor(MenuStageAbilities);
    if (!m || row < 1 || row > m->MapCommandsIDCount || row >= kBattleCommands) return;
    const int command = m->MapCommandsID[row];
    if (command < 1 || command >= kBattleCommands || m->MapSpellsIDCount[command] <= 0) return;
    BattleLogic[CurrTurn].TargetID = 1;
    Open(MenuStageSpells, 1);
}

void ConfirmSpell() {
    if (!WorkingMember()) return;
    const int spell = BattleLogic[CurrTurn].FinalSpellsID;
    if (!NamedSpell(spell)) return;
    const SpellDef& s = Spells[spell];
    if (s.Effect == EffectReturn) {
        LoadReturn();
        Open(MenuStageReturnTo, 1);
        Menu[MenuStageReturnTo].CommandIDCount = SaveFiles[1].ReturnCount;
    } else if (s.Target == TargetSelf) {
        BattleLogic[CurrTurn].TargetID = CurrTurn;
        CastFieldSpell();
        MenuStage = MenuStageSpellResult;
    } else if (s.Target == TargetOneAlly) {
        BattleLogic[CurrTurn].TargetID = 1;
        Open(MenuStageSpellTarget, 1);
    } else if (s.Target == TargetAllAllies) {
        FindAlive();
        MenuStage = MenuStageGroupSpellResult;
        BattleLogic[CurrTurn].TargetID = static_cast<int16_t>(CharF);
        CastFieldSpell();
        // Too little MP for the first member stops the whole group: the others get nothing.
        SNumber = LastSpellCast.outcome == CastOutcome::NoMP ? 0 : static_cast<int8_t>(CharC - 1);
    }
}

void ConfirmTarget() {
    const int slot = PickedSlot(MenuStageSpellTarget);
    if (slot == 0 || !WorkingMember()) return;
    BattleLogic[CurrTurn].TargetID = static_cast<int16_t>(slot);
    CastFieldSpell();
    MenuStage = MenuStageSpellResult;
}

void ConfirmReturnPoint() {
    const int point = Cursor(MenuStageReturnTo);
    // With no point known the list shows "None" under cursor 1; the cast then says so.
    const int count = SaveFiles[1].ReturnCount > 0 ? SaveFiles[1].ReturnCount : 1;
    if (!WorkingMember() || point < 1 || point > count || point > 100) return;
    ReturnSelected = static_cast<int16_t>(point);
    CastFieldSpell();
    MenuStage = MenuStageSpellResult;
}

}  // namespace

void ConfirmAbilities(int stage) {
    switch (stage) {
        case MenuStageCaster: ConfirmCaster(); break;
        case MenuStageAbilities: ConfirmCommand(); break;
        case MenuStageSpells: ConfirmSpell(); break;
        case MenuStageSpellTarget: ConfirmTarget(); break;
        case MenuStageReturnTo: ConfirmReturnPoint(); break;
        default: break;
    }
}

}  // namespace lnf::menu
