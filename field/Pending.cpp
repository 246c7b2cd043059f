// Field logic and overlays that are not built yet: the dialogue ends a talk at the first Confirm,
// the doors, the search, the shops and the menu do nothing, and of the overlays over the map only
// the last, the exit question, is drawn.
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "engine/ModeScreens.h"
#include "field/Field.h"

namespace lnf {

void CheckMenu() { PaintExitPrompt(); }

// A Confirm on an open talk ends it: the window closes and the person turns back.
void DialogueStep() {
    Talking = 0;
    JoySwitch = 0;
    SYesNo = 0;
    if (NPCCurrent >= 1 && NPCCurrent < kNPC) NPC[NPCCurrent].Faceing = NPC[NPCCurrent].TFaceing;
}
void AnswerUp() {}
void AnswerDown() {}

void CheckDoors(int) {}
void CheckTalkThru() {}
void SearchRequest() {}

void GetShopID() {}
void CheckShops() {}
void ShopUp() {}
void ShopDown() {}
void ShopRight() {}
void ShopLeft() {}
void ShopCancel() {}

void MenuCursorUp() {}
void MenuCursorDown() {}
void MenuConfirm() {}
void MenuCancel() {}
void MenuButton() {}

}  // namespace lnf
