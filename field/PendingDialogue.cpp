// Dialogue, doors and search that are not built yet: a Confirm ends a talk at once, and the
// doors and the search do nothing.
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "field/Field.h"
#include "field/FieldOverlays.h"

namespace lnf {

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

void PaintDeveloperOverlay() {}
void PaintReturnSquareMessage() {}
void PaintSearchDoorSpeech() {}
void PaintNameEntry() {}

}  // namespace lnf
