// The field logic of one input poll: the button handlers in their fixed order with their
// pacing waits, and the refresh of the field menu's entry counts that ends every call. Walking
// and the ship are in FieldWalk.cpp, the field branch of Confirm (the bird, the doors, the talk)
// in FieldConfirm.cpp.
#include <cstddef>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Holds.h"
#include "engine/Host.h"
#include "engine/Input.h"
#include "engine/WalkCells.h"
#include "engine/Walking.h"
#include "field/Field.h"
#include "field/FieldMoves.h"

namespace lnf {

int16_t O = 1;

namespace {

constexpr int kSearchWait = 1000;
constexpr int kCursorWait = 200;
constexpr int kConfirmWait = 500;
constexpr int kMenuStaysOpenWait = 50;
constexpr int kCancelWait = 300;

template <typename T, std::size_t N>
constexpr int Length(const T (&)[N]) {
    return static_cast<int>(N);
}

void DirectionButton(int direction) {
    switch (direction) {
        case DirectBoolUp: ShopUp(); break;
        case DirectBoolDown: ShopDown(); break;
        case DirectBoolRight: ShopRight(); break;
        case DirectBoolLeft: ShopLeft(); break;
    }
    if (JoySwitch == 1) {
        // A window is open: Up and Down move its cursor, once every 200 ms while held.
        if (direction == DirectBoolUp) {
            MenuCursorUp();
            AnswerUp();
            Rest(kCursorWait);
        } else if (direction == DirectBoolDown) {
            MenuCursorDown();
            AnswerDown();
            Rest(kCursorWait);
        }
    } else if (JoySwitch == 0) {
        WalkButton(direction);
    }
}

// A changed facing shows the next walking frame of the new facing.
void TurnFrame(int faceingBefore) {
    if (Faceing == faceingBefore) return;
    WalkC = WalkC == 1 ? 0 : 1;
    Face = WalkC == 0 ? 2 * Faceing : 2 * Faceing - 1;
}

void ConfirmButton() {
    if (ShopStage > 0 || Talking > 0 || MenuStage > 0 || Searching > 0) PlaySound(SoundConfirm);
    if (MenuStage > 0) {
        MenuConfirm();
        if (JoySwitch == 1) Hold(kMenuStaysOpenWait);
    } else if (ShopStage > 0) {
        CheckShops();
    } else {
        FieldConfirm();
    }
    Hold(kConfirmWait);
}

// Entry counts of the field menu's levels, refreshed after every button; m is the member of
// the working battle slot CurrTurn.
void RefreshMenuCounts() {
    const bool slotValid = CurrTurn >= 0 && CurrTurn < kBattleLogic;
    const PartyDef* m = nullptr;
    if (slotValid) {
        const int id = BattleLogic[CurrTurn].PartyMemberID;
        if (id >= 0 && id < kParty) m = &Party[id];
    }
    Menu[MenuStageTactics].CommandIDCount = 2;
    for (int level : {MenuStageBattleOrder, MenuStageCommandOrderWho, MenuStageEquipWho,
                      MenuStageItemTarget, MenuStageCaster, MenuStageSpellTarget})
        Menu[level].CommandIDCount = CharBattleCount;
    Menu[MenuStageEquipSlot].CommandIDCount = 8;
    Menu[MenuStageEquipWhat].CommandIDCount = Items[1].ItemCount;
    Menu[MenuStageItems].CommandIDCount = Items[1].ItemCount;
    Menu[MenuStageLinkSpell].CommandIDCount = 255;
    Menu[MenuStageSpells].CommandIDCount = 255;
    Menu[MenuStageMsgSpeed].CommandIDCount = 6;
    if (m != nullptr) {
        Menu[MenuStageCommandOrder].CommandIDCount = m->BattleCommandsIDCount;
        Menu[MenuStageLinkCommand].CommandIDCount = m->BattleCommandsIDCount;
        Menu[MenuStageAbilities].CommandIDCount = m->MapCommandsIDCount;
    }
    if (!slotValid) return;

    // The field spell under the Abilities cursors. A member, cursor or list entry outside its
    // table names no spell.
    int16_t spell = 0;
    const int commandRow = Menu[MenuStageAbilities].CommandID;
    if (m != nullptr && commandRow >= 0 && commandRow < Length(m->MapCommandsID)) {
        const int command = m->MapCommandsID[commandRow];
        const int spellRow = Menu[MenuStageSpells].CommandID;
        if (command >= 0 && command < Length(m->MapSpellsID) && spellRow >= 0 &&
            spellRow < Length(m->MapSpellsID[0]))
            spell = m->MapSpellsID[command][spellRow];
    }
    BattleLogic[CurrTurn].FinalSpellsID = spell;
}

}  // namespace

void RunFieldButton(int faceingBefore) {
    if (ButtonPressed(ButtonSearch)) {
        SearchRequest();
        Hold(kSearchWait);
    }
    if (ButtonPressed(ButtonUp)) DirectionButton(DirectBoolUp);
    if (ButtonPressed(ButtonDown)) DirectionButton(DirectBoolDown);
    if (ButtonPressed(ButtonRight)) DirectionButton(DirectBoolRight);
    if (ButtonPressed(ButtonLeft)) DirectionButton(DirectBoolLeft);
    TurnFrame(faceingBefore);
    if (ButtonPressed(ButtonConfirm)) ConfirmButton();
    if (ButtonPressed(ButtonCancel)) {
        ShopCancel();
        MenuCancel();
        Hold(kCancelWait);
    }
    if (ButtonPressed(ButtonMenu)) MenuButton();

    JButton = JButtonNone;
    RefreshMenuCounts();
}

void CheckJoystick() {
    // A step already started has the player between tiles, even before its slide has moved:
    // no button acts until it completes.
    if (DirectBool != DirectBoolNone) return;
    const int faceingBefore = Faceing;
    CheckButtons();
    // While a name is typed the keyboard is the name entry's: no button acts (its Enter would
    // be a Confirm that opens the entry anew), but the exit prompt still answers.
    if (NameChange != NameChangeNone) {
        JButton = JButtonNone;
        return;
    }
    RunFieldButton(faceingBefore);
}

}  // namespace lnf
