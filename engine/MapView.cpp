// The map view painter and the world overview.
//
// The view is 22 columns by 17 rows of cells; view cell (c, r), both from 1, is map cell
// [SpriteX - 11 + c][SpriteY - 9 + r] and canvas tile (c - 1, r - 1), so the player's cell
// [SpriteX + 1][SpriteY] is view cell (12, 9). Cells are drawn column by column from the left,
// each column from the top, so a sliding person, which overhangs only into the cell above or to
// the left, is never drawn over by a later block.
#include "engine/MapView.h"

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/MapCoords.h"
#include "engine/Painters.h"

namespace lnf {

int JS, KS;

namespace {

constexpr int kViewColumns = 22, kViewRows = 17;
constexpr int kCell = 32;
constexpr int16_t kFlagTypeGoldChest = 3, kFlagTypeItemChest = 4, kFlagTypeDoor = 5;
constexpr int kClosedChest = 17, kOpenChest = 18;
constexpr int kShipSprite = 22, kShipFrame = 7, kBirdSprite = 82, kBirdFrame = 2;
constexpr int kDoorPictures = 7;

// Flags and people of the view, chained per view cell in table order, so each drawn cell
// visits only what stands on it.
struct ViewIndex {
    int firstFlag[kViewColumns + 1][kViewRows + 1];
    int nextFlag[kPermFlags];
    int firstPerson[kViewColumns + 1][kViewRows + 1];
    int nextPerson[kNPC];
};

// The view cell of a map cell, false when the map cell is outside the view.
bool ViewCellOf(int column, int row, int& c, int& r) {
    c = column - SpriteX + 11;
    r = row - SpriteY + 9;
    return c >= 1 && c <= kViewColumns && r >= 1 && r <= kViewRows;
}

void BuildIndex(ViewIndex& index) {
    for (int c = 0; c <= kViewColumns; ++c)
        for (int r = 0; r <= kViewRows; ++r) index.firstFlag[c][r] = index.firstPerson[c][r] = 0;
    const int flags = FlagsCount < 0 ? 0 : (FlagsCount < kPermFlags ? FlagsCount : kPermFlags - 1);
    for (int f = flags; f >= 1; --f) {
        int c, r;
        const int16_t type = PermFlags[f].Type;
        if (type != kFlagTypeGoldChest && type != kFlagTypeItemChest && type != kFlagTypeDoor)
            continue;
        if (!ViewCellOf(ColumnOfStored(PermFlags[f].X), PermFlags[f].Y, c, r)) continue;
        index.nextFlag[f] = index.firstFlag[c][r];
        index.firstFlag[c][r] = f;
    }
    const int people = NPCCount < 0 ? 0 : (NPCCount < kNPC ? NPCCount : kNPC - 1);
    for (int n = people; n >= 1; --n) {
        int c, r;
        if (NPC[n].IsDead != 0 || !ViewCellOf(NPC[n].X, NPC[n].Y, c, r)) continue;
        index.nextPerson[n] = index.firstPerson[c][r];
        index.firstPerson[c][r] = n;
    }
}

bool ValidFrame(int sprite, int frame) {
    return sprite >= 0 && sprite < kSpriteBlocks && frame >= 1 && frame < kSpriteFrames;
}

void PaintSpriteAt(int sprite, int frame, int x, int y) {
    if (!ValidFrame(sprite, frame)) return;
    PaintNPC(SpriteBlocks[sprite][frame].IDX, SpriteBlocks[sprite][frame].IDY, x, y);
}

int Animated(const BlocksDef (&blocks)[kBlocks], int id, int phase) {
    if (id < 0 || id >= kBlocks) return id;
    return blocks[id].AnimateID > 0 && phase == 1 ? blocks[id].AnimateID : id;
}

void PaintFlags(const ViewIndex& index, int c, int r, const SaveFilesDef* saved) {
    for (int f = index.firstFlag[c][r]; f != 0; f = index.nextFlag[f]) {
        const PermFlagsDef& flag = PermFlags[f];
        const bool done = saved != nullptr && saved->PermFlag[f] != 0;
        if (flag.Type == kFlagTypeGoldChest || flag.Type == kFlagTypeItemChest) {
            PaintMisc(done ? kOpenChest : kClosedChest, 0, c - 1, r - 1);
        } else if (flag.Type == kFlagTypeDoor && !done) {
            const int a = flag.Amount;  // the door's picture (and its key item)
            if (a >= 1 && a <= kDoorPictures) PaintMisc(Door[a].X, Door[a].Y, c - 1, r - 1);
        }
    }
}

}  // namespace

void PaintBackground() {
    const int16_t dayTime = DayTime;
    const MapValueDef* map = CurrentMapValues();
    if (map != nullptr && map->Outside == 0) DayTime = 1;  // indoors: the night sheets

    const bool world = CurrentMapIsWorld();
    const int darkLeft = world ? 9 : 8, darkRight = world ? 15 : 16;
    const int darkTop = world ? 6 : 5, darkBottom = world ? 12 : 13;
    const int layer1Phase = world ? WalkB : WalkA;
    const SaveFilesDef* saved = LandID >= 0 && LandID < kSaveFiles ? &SaveFiles[LandID] : nullptr;
    const SaveFilesDef& vehicles = SaveFiles[1];

    static ViewIndex index;
    BuildIndex(index);

    for (int c = 1; c <= kViewColumns; ++c) {
        for (int r = 1; r <= kViewRows; ++r) {
            if (Dark != 0 && !(c >= darkLeft && c <= darkRight && r >= darkTop && r <= darkBottom))
                continue;
            if (!(BlockMask < c && c < 23 - BlockMask && BlockMask < r && r < 18 - BlockMask))
                continue;
            const int x = SpriteX - 11 + c, y = SpriteY - 9 + r;
            if (!CellOnCurrentMap(x, y)) continue;  // off the map: nothing is drawn

            const int id1 = world ? MapBlocks[x][y].ID1 : NMapBlocks[x][y].ID1;
            const int id2 = world ? MapBlocks[x][y].ID2 : NMapBlocks[x][y].ID2;
            PaintBlockLayer1(Animated(Blocks1, id1, layer1Phase), c - 1, r - 1);
            if (id2 != 0) PaintBlockLayer2(Animated(Blocks2, id2, WalkA), c - 1, r - 1);

            PaintFlags(index, c, r, saved);
            for (int n = index.firstPerson[c][r]; n != 0; n = index.nextPerson[n])
                PaintSpriteAt(NPC[n].SpriteID, NPC[n].Face, kCell * (c - 1) - NPC[n].DX,
                              kCell * (r - 1) - NPC[n].DY);

            const int storedX = StoredOfColumn(x);
            if (vehicles.ShipX == storedX && vehicles.ShipY == y && vehicles.ShipOwn == 1 &&
                vehicles.ShipLandID == LandID)
                PaintSpriteAt(kShipSprite, kShipFrame, kCell * (c - 1), kCell * (r - 1));
            if (vehicles.BirdX == storedX && vehicles.BirdY == y && vehicles.BirdOwn == 1 &&
                vehicles.BirdLandID == LandID)
                PaintSpriteAt(kBirdSprite, kBirdFrame, kCell * (c - 1), kCell * (r - 1));
        }
    }
    DayTime = dayTime;
}

void PaintMap() {
    MapPixel = MapSize == 500 ? 1 : 5;
    if (!CurrentMapIsWorld()) return;
    JS = 100;
    KS = 20;
    const int last = MapSize - 1 < kWorldSize - 1 ? MapSize - 1 : kWorldSize - 1;
    for (int i = 1; i <= last; ++i)
        for (int j = 1; j <= last; ++j) {
            const MapDef& cell = MapBlocks[i][j];
            PaintMapBlockLayer1(cell.ID1, JS + i - 1, KS + j - 1);
            if (cell.ID2 != 0) PaintMapBlockLayer2(cell.ID2, JS + i - 1, KS + j - 1);
        }
}

}  // namespace lnf
