// The per-frame renderer of every field overlay: the layers in their fixed order, the exit
// question over everything.
#include "engine/ModeScreens.h"
#include "field/Field.h"
#include "field/FieldOverlays.h"

namespace lnf {

void CheckMenu() {
    PaintDeveloperOverlay();
    PaintShopGreeting();
    PaintReturnSquareMessage();
    PaintShopWindows();
    PaintSearchDoorSpeech();
    PaintMenuPages();
    PaintNameEntry();
    PaintExitPrompt();
}

}  // namespace lnf
