// The field menu's layer of the overlays: the menu frame, then the page of the open level.
#include "field/MenuPages.h"

#include "battle/Battle.h"
#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/MapCoords.h"
#include "engine/Painters.h"
#include "field/FieldOverlays.h"
#include "field/MenuDraw.h"

namespace lnf {

namespace menu {

// Paints the open menu level by drawing the shared frame first and then offering the stage to each
// branch's painter, which picks out its own pages. Nothing is painted while the menu is closed. A
// page that should pass by itself arms the main loop's pause from here.
void PaintMenuFrame() {
    DisplayWindow(0, 12, 4, 2);
    PaintInt("Gold: %i", 8, 412, White(), PartyGold);
    const MapValueDef* map = CurrentMapValues();
    if (ShowCoordinates == 5 && map != nullptr && map->Return == 0) {
        DisplayWindow(15, 12, 5, 2);
        PaintInt("Loc X,Y: %i", 488, 412, White(), SpriteX);
        PaintInt(", %i", 590, 412, White(), SpriteY);
    }
    DisplayStatWindows();
}

void ArmResultPause(int ms) {
    // Only an idle pause is armed, so repainting the page does not restart one already under way,
    // though its length is written again.
    if (PauseSwitch == PauseSwitchOff) PauseSwitch = PauseSwitchArmed;
    RTime = ms;
}

}  // namespace menu

void PaintMenuPages() {
    if (MenuStage <= MenuStageNone) return;
    menu::PaintMenuFrame();
    const int stage = MenuStage;
    menu::PaintStatusPages(stage);
    menu::PaintEquipmentPages(stage);
    menu::PaintAbilityPages(stage);
    menu::PaintItemPages(stage);
    menu::PaintTacticsPages(stage);
    if (stage == MenuStagePause) menu::ArmResultPause(1000);
}

}  // namespace lnf
