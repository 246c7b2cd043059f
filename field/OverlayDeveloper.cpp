// The developer overlay in the top-left corner: the developer level, the frame rate, the step
// speed, the map, the position, the level of the strongest monster of the player's tile, and
// the ship and bird flags.
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/MapCoords.h"
#include "engine/Painters.h"
#include "engine/WalkCells.h"
#include "field/FieldOverlays.h"
#include "field/OverlayColours.h"

namespace lnf {

namespace {

// A watch value for developers; no game logic sets it.
int abc2 = 0;

// The highest monster id 1..700 of the encounter group of the player's own cell; 0 for none.
int StrongestMonsterHere() {
    const MapValueDef* map = CurrentMapValues();
    if (map == nullptr || (map->Size != 0 && map->Size != 1)) return 0;
    const int column = PlayerColumn(), row = PlayerRow();
    if (!CellOnCurrentMap(column, row)) return 0;
    const int group = map->Size == 0 ? MapBlocks[column][row].BattleID : NMapBlocks[column][row].BattleID;
    if (group < 0 || group >= kBattles) return 0;
    for (int m = 700; m >= 1; --m)
        if (Battles[group].MonID[m] == 1) return m;
    return 0;
}

}  // namespace

void PaintDeveloperOverlay() {
    if (ZQEdit != 1 || ZQMode == 0) return;
    const int white = overlay::White();
    PaintInt("ZQ Mode: %i", 10, 10, white, ZQMode);
    PaintInt("FPS: %i", 10, 20, white, framerate.load());
    PaintDouble("Speed: %f", 10, 30, white, Speed);
    if (const MapValueDef* map = CurrentMapValues()) PaintStr("LandID: %s", 10, 50, white, map->Name);
    PaintInt("Sprite X: %i", 10, 60, white, SpriteX);
    PaintInt("Sprite Y: %i", 10, 70, white, SpriteY);
    const int m = StrongestMonsterHere();
    PaintInt("BattleID Level: %i", 10, 80, white, m >= 0 && m < kMonsters ? Monsters[m].Level : 0);
    PaintInt("abc: %i", 10, 90, white, abc);
    PaintInt("abc2: %i", 10, 100, white, abc2);
    PaintInt("ShipOwn: %i", 10, 110, white, SaveFiles[1].ShipOwn);
    PaintInt("BirdOwn: %i", 10, 120, white, SaveFiles[1].BirdOwn);
}

}  // namespace lnf
