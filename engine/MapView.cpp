// The map view painter and the world overview.
//
// The view is 22 columns by 17 rows of cells; view cell (c, r), both from 1, is map cell
// [SpriteX - 11 + c][SpriteY - 9 + r] and canvas tile (c - 1, r - 1), so the player's cell
// [SpriteX + 1][SpriteY] is view cell (12, 9). Cells are drawn column by column from the left,
// each column from the top, so a sliding person, which overhangs only into the cell above or to
// the left, is never drawn over by a later block.
//
// A view is first gathered as the list of its cell copies, then drawn. The field frame draws
// only what changed since the view it drew last (most frames change nothing: the player stands
// still, or only a few cells animate); what ends up in the canvas is the same as drawing the
// whole view.
#include "engine/MapView.h"

#include <allegro.h>

#include <new>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/MapCoords.h"
#include "engine/Pages.h"
#include "engine/Painters.h"
#include "engine/Pictures.h"
#include "engine/WalkCells.h"

namespace lnf {

int JS, KS;

namespace {

constexpr int kViewColumns = 22, kViewRows = 17;
constexpr int kCell = 32;
constexpr int kClosedChest = 17, kOpenChest = 18;
constexpr int kShipFrame = 7, kBirdFrame = 2;  // of the sprites PlayerSpriteShip, PlayerSpriteBird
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
    const int flags = FlagsOnMap();
    for (int f = flags; f >= 1; --f) {
        int c, r;
        const int16_t type = PermFlags[f].Type;
        if (type != FlagTypeGoldChest && type != FlagTypeItemChest && type != FlagTypeDoor)
            continue;
        if (!ViewCellOf(ColumnOfStored(PermFlags[f].X), PermFlags[f].Y, c, r)) continue;
        index.nextFlag[f] = index.firstFlag[c][r];
        index.firstFlag[c][r] = f;
    }
    const int people = PeopleOnMap();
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

// The copies of one view, in drawing order, grouped by view cell: the copies of cell k
// (k = (c - 1) * kViewRows + r - 1) are copies[first[k]] up to copies[first[k + 1] - 1]. At most
// four per cell (both layers, ship, bird), and each flag and person in one cell only.
constexpr int kViewCells = kViewColumns * kViewRows;
constexpr int kMaxCopies = 4 * kViewCells + kPermFlags + kNPC;

struct ViewCopies {
    CellCopy copies[kMaxCopies];
    int first[kViewCells + 1];
    int count;
};

// Adds the copy that `make` returns, made right in its place in the list (the copies are
// gathered hundreds of times a frame); a copy from no sheet draws nothing and is not kept.
template <typename Make>
void Add(ViewCopies& view, Make make) {
    if (view.count >= kMaxCopies) return;
    const CellCopy* made = new (&view.copies[view.count]) CellCopy(make());
    if (made->sheet != nullptr) ++view.count;
}

void AddSpriteAt(ViewCopies& view, int sprite, int frame, int x, int y) {
    if (!ValidFrame(sprite, frame)) return;
    const SpriteBlocksDef& cell = SpriteBlocks[sprite][frame];
    Add(view, [&] { return NPCCopy(cell.IDX, cell.IDY, x, y); });
}

int Animated(const BlocksDef (&blocks)[kBlocks], int id, int phase) {
    if (id < 0 || id >= kBlocks) return id;
    return blocks[id].AnimateID > 0 && phase == 1 ? blocks[id].AnimateID : id;
}

void AddFlags(ViewCopies& view, const ViewIndex& index, int c, int r,
              const SaveFilesDef* saved) {
    for (int f = index.firstFlag[c][r]; f != 0; f = index.nextFlag[f]) {
        const PermFlagsDef& flag = PermFlags[f];
        const bool done = saved != nullptr && saved->PermFlag[f] != 0;
        if (flag.Type == FlagTypeGoldChest || flag.Type == FlagTypeItemChest) {
            Add(view, [&] { return MiscCopy(done ? kOpenChest : kClosedChest, 0, c - 1, r - 1); });
        } else if (flag.Type == FlagTypeDoor && !done) {
            // The door's picture is its key item: keys past the seven pictures take them in
            // turn, so every locked door shows.
            const int key = flag.Amount;
            const int a = key >= 1 ? (key - 1) % kDoorPictures + 1 : 0;
            if (a >= 1)
                Add(view, [&] { return MiscCopy(Door[a].X, Door[a].Y, c - 1, r - 1); });
        }
    }
}

// Every copy the map view makes now, in its order.
void CollectView(ViewCopies& view) {
    const int16_t dayTime = DayTime;
    const MapValueDef* map = CurrentMapValues();
    if (map != nullptr && map->Outside == 0) DayTime = DayTimeNight;  // indoors: the night sheets

    const bool world = CurrentMapIsWorld();
    const int darkLeft = world ? 9 : 8, darkRight = world ? 15 : 16;
    const int darkTop = world ? 6 : 5, darkBottom = world ? 12 : 13;
    const int layer1Phase = world ? WalkB : WalkA;
    const SaveFilesDef* saved = LandID >= 0 && LandID < kSaveFiles ? &SaveFiles[LandID] : nullptr;
    const SaveFilesDef& vehicles = SaveFiles[1];

    static ViewIndex index;
    BuildIndex(index);

    view.count = 0;
    for (int c = 1; c <= kViewColumns; ++c) {
        for (int r = 1; r <= kViewRows; ++r) {
            view.first[(c - 1) * kViewRows + r - 1] = view.count;
            if (Dark != DarkOff && !(c >= darkLeft && c <= darkRight && r >= darkTop && r <= darkBottom))
                continue;
            if (!(BlockMask < c && c < 23 - BlockMask && BlockMask < r && r < 18 - BlockMask))
                continue;
            const int x = SpriteX - 11 + c, y = SpriteY - 9 + r;
            if (!CellOnCurrentMap(x, y)) continue;  // off the map: nothing is drawn

            const int id1 = world ? MapBlocks[x][y].ID1 : NMapBlocks[x][y].ID1;
            const int id2 = world ? MapBlocks[x][y].ID2 : NMapBlocks[x][y].ID2;
            Add(view, [&] { return BlockLayer1Copy(Animated(Blocks1, id1, layer1Phase), c - 1, r - 1); });
            if (id2 != 0)
                Add(view, [&] { return BlockLayer2Copy(Animated(Blocks2, id2, WalkA), c - 1, r - 1); });

            AddFlags(view, index, c, r, saved);
            for (int n = index.firstPerson[c][r]; n != 0; n = index.nextPerson[n])
                AddSpriteAt(view, NPC[n].SpriteID, NPC[n].Face, kCell * (c - 1) - NPC[n].DX,
                            kCell * (r - 1) - NPC[n].DY);

            const int storedX = StoredOfColumn(x);
            if (vehicles.ShipX == storedX && vehicles.ShipY == y && vehicles.ShipOwn == 1 &&
                vehicles.ShipLandID == LandID)
                AddSpriteAt(view, PlayerSpriteShip, kShipFrame, kCell * (c - 1), kCell * (r - 1));
            if (vehicles.BirdX == storedX && vehicles.BirdY == y && vehicles.BirdOwn == 1 &&
                vehicles.BirdLandID == LandID)
                AddSpriteAt(view, PlayerSpriteBird, kBirdFrame, kCell * (c - 1), kCell * (r - 1));
        }
    }
    view.first[kViewCells] = view.count;
    DayTime = dayTime;
}

// The view last drawn into the canvas, and whether the canvas still holds it (nothing else
// has drawn into it since).
struct DrawnView {
    ViewCopies views[2];
    int last = 0;  // views[last] is the view drawn last
    bool known = false;
    BITMAP* canvas = nullptr;
    unsigned draws = 0;
};

DrawnView& Drawn() {
    static DrawnView drawn;
    return drawn;
}

void DrawAll(const ViewCopies& view) {
    for (int i = 0; i < view.count; ++i) PaintCellCopy(vimage, view.copies[i]);
}

// The canvas tiles a copy touches, clipped to the canvas; false when it touches none.
bool TilesOf(const CellCopy& copy, int& tx0, int& ty0, int& tx1, int& ty1) {
    const int size = copy.size > kCell ? kCell : copy.size;
    const int x0 = copy.x < 0 ? 0 : copy.x, y0 = copy.y < 0 ? 0 : copy.y;
    const int x1 = copy.x + size > vimage->w ? vimage->w : copy.x + size;
    const int y1 = copy.y + size > vimage->h ? vimage->h : copy.y + size;
    if (size <= 0 || x0 >= x1 || y0 >= y1) return false;
    tx0 = x0 / kCell, ty0 = y0 / kCell, tx1 = (x1 - 1) / kCell, ty1 = (y1 - 1) / kCell;
    return true;
}

bool SameCell(const ViewCopies& a, const ViewCopies& b, int k) {
    const int n = a.first[k + 1] - a.first[k];
    if (n != b.first[k + 1] - b.first[k]) return false;
    for (int i = 0; i < n; ++i)
        if (a.copies[a.first[k] + i] != b.copies[b.first[k] + i]) return false;
    return true;
}

// Draws the view `now` over a canvas that holds the view `before`: only the tiles that some
// copy of a changed cell touches (before or now) are drawn again, each with every copy of
// `now` that reaches into it, in order. Every other pixel is touched by the same copies in
// the same order in both views, so it holds what drawing `now` in full would leave there.
void DrawChanges(const ViewCopies& before, const ViewCopies& now) {
    bool dirty[kViewColumns][kViewRows] = {};
    int dirtyTiles = 0;
    auto mark = [&](const CellCopy& copy) {
        int tx0, ty0, tx1, ty1;
        if (!TilesOf(copy, tx0, ty0, tx1, ty1)) return;
        for (int tx = tx0; tx <= tx1; ++tx)
            for (int ty = ty0; ty <= ty1; ++ty)
                if (!dirty[tx][ty]) {
                    dirty[tx][ty] = true;
                    ++dirtyTiles;
                }
    };
    for (int k = 0; k < kViewCells; ++k) {
        if (SameCell(before, now, k)) continue;
        for (int i = before.first[k]; i < before.first[k + 1]; ++i) mark(before.copies[i]);
        for (int i = now.first[k]; i < now.first[k + 1]; ++i) mark(now.copies[i]);
        if (2 * dirtyTiles >= kViewCells) {  // most of the view (a step): drawn whole, unclipped
            DrawAll(now);
            return;
        }
    }
    if (dirtyTiles == 0) return;
    for (int i = 0; i < now.count; ++i) {
        const CellCopy& copy = now.copies[i];
        int tx0, ty0, tx1, ty1;
        if (!TilesOf(copy, tx0, ty0, tx1, ty1)) continue;
        for (int tx = tx0; tx <= tx1; ++tx)
            for (int ty = ty0; ty <= ty1; ++ty)
                if (dirty[tx][ty])
                    PaintCellCopyInside(vimage, copy, kCell * tx, kCell * ty, kCell * (tx + 1),
                                        kCell * (ty + 1));
    }
}

void Remember(DrawnView& drawn, int index) {
    drawn.last = index;
    drawn.known = true;
    drawn.canvas = vimage;
    drawn.draws = CanvasDrawCount();
}

}  // namespace

void PaintBackground() {
    if (vimage == nullptr) return;
    DrawnView& drawn = Drawn();
    const int next = 1 - drawn.last;
    CollectView(drawn.views[next]);
    DrawAll(drawn.views[next]);
    Remember(drawn, next);
}

void PaintBackgroundChanges() {
    if (vimage == nullptr) return;
    DrawnView& drawn = Drawn();
    const int next = 1 - drawn.last;
    CollectView(drawn.views[next]);
    // The tile grid covers a canvas of the usual size; any other canvas is drawn whole.
    const bool canvasHeld = drawn.known && drawn.canvas == vimage &&
                            drawn.draws == CanvasDrawCount() && vimage->w <= kCell * kViewColumns &&
                            vimage->h <= kCell * kViewRows;
    if (canvasHeld)
        DrawChanges(drawn.views[drawn.last], drawn.views[next]);
    else
        DrawAll(drawn.views[next]);
    Remember(drawn, next);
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
