// The map view into the map canvas: reference pictures of the world map in the middle, at the
// four edges the world wrap keeps the player within, and partly off the map; of a town map at
// its corners; of a dark indoor map; at day, dusk and night. Then the rules one pixel shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/MapView.h"
#include "engine/Pages.h"
#include "engine/Painters.h"
#include "engine/Pictures.h"
#include "tests/render/MapViewFixture.h"
#include "tests/support/DbFixture.h"

namespace lnf {
namespace {

using test::At;
using test::Colour;
using test::Rgb;

Rgb TileCentre(int tx, int ty) { return At(vimage, 32 * tx + 16, 32 * ty + 16); }
Rgb TileCorner(int tx, int ty) { return At(vimage, 32 * tx + 1, 32 * ty + 1); }
// The colour of a layer-1 block whose sheet cell is the default one (cell number = block id).
Rgb Layer1(int block, int set) { return Colour(test::KindColour(1, block, set)); }
constexpr int kSentinel = 0x123;  // a colour the view never draws

// The world map: a diagonal pattern of five ground blocks that shows every cell's place,
// edge bands, and around (250, 250) animated water, trees, chests, doors, people, ship, bird.
void WorldScene() {
    test::FillMinimalDatabase();
    test::MakeFixturePictures();
    LandID = 1;
    MapSize = 500;
    for (int x = 1; x < kWorldSize; ++x)
        for (int y = 1; y < kWorldSize; ++y) {
            MapDef& c = MapBlocks[x][y];
            c.ID1 = static_cast<int16_t>(1 + (x + 2 * y) % 5);
            if (x <= 10) c.ID1 = 30;
            if (x >= 490) c.ID1 = 31;
            if (y <= 10) c.ID1 = 32;
            if (y >= 490) c.ID1 = 33;
            c.ID2 = 0;
        }
    for (int x = 245; x <= 247; ++x) MapBlocks[x][248].ID1 = 20;
    Blocks1[20].AnimateID = 21;
    MapBlocks[240][245].ID2 = 3;
    MapBlocks[242][245].ID2 = 4;
    Blocks2[4].AnimateID = 5;
    for (int b = 1; b < kBlocks; ++b) {
        Blocks2[b].X = static_cast<int16_t>(b % 25);
        Blocks2[b].Y = static_cast<int16_t>(b / 25);
    }

    FlagsCount = 4;
    auto flag = [](int f, int type, int x, int y, int amount) {
        PermFlags[f] = PermFlagsDef{};
        PermFlags[f].Type = static_cast<int16_t>(type);
        PermFlags[f].X = static_cast<int16_t>(x);
        PermFlags[f].Y = static_cast<int16_t>(y);
        PermFlags[f].Amount = static_cast<int16_t>(amount);
    };
    flag(1, 3, 251, 252, 100);  // closed gold chest on cell [252][252]
    flag(2, 4, 253, 252, 1);    // opened item chest
    flag(3, 5, 255, 252, 2);    // locked door, picture 2
    flag(4, 5, 257, 252, 3);    // opened door: nothing drawn
    PermFlags[1].Count = 4;
    SaveFiles[1].PermFlag[2] = 1;
    SaveFiles[1].PermFlag[4] = 1;

    NPCCount = 3;
    auto person = [](int n, int x, int y, int sprite, int face) {
        NPC[n] = NPCDef{};
        NPC[n].X = static_cast<int16_t>(x);
        NPC[n].Y = static_cast<int16_t>(y);
        NPC[n].SpriteID = static_cast<int16_t>(sprite);
        NPC[n].Face = static_cast<int16_t>(face);
    };
    person(1, 248, 250, 2, 1);
    person(2, 254, 249, 3, 5);
    NPC[2].MovingD = 2;
    NPC[2].DX = 20;  // sliding right: 20 pixels left of its cell
    person(3, 250, 252, 4, 1);
    NPC[3].IsDead = 1;

    SaveFilesDef& v = SaveFiles[1];
    v.ShipOwn = 1, v.ShipLandID = 1, v.ShipX = 258, v.ShipY = 255;
    v.BirdOwn = 1, v.BirdLandID = 1, v.BirdX = 243, v.BirdY = 255;

    SpriteX = 250;
    SpriteY = 250;
    DayTime = 3;
    WalkA = 1;
    WalkB = 1;
    Dark = 0;
    BlockMask = 0;
}

// A town map of 99 x 99 cells in the same pattern, a person and a chest near each corner.
void TownScene() {
    WorldScene();
    LandID = 2;
    MapSize = 100;
    for (int x = 1; x < kTownSize; ++x)
        for (int y = 1; y < kTownSize; ++y) {
            NMapBlocks[x][y] = NMapDef{};
            NMapBlocks[x][y].ID1 = static_cast<int16_t>(1 + (x + 2 * y) % 5);
        }
    NMapBlocks[3][3].ID2 = 3;
    NMapBlocks[97][97].ID2 = 3;
    NMapBlocks[6][4].ID1 = 20;  // animates with WalkA on a town map
    FlagsCount = 2;
    PermFlags[1].X = 1, PermFlags[1].Y = 2;    // chest on cell [2][2]
    PermFlags[2].Type = 4, PermFlags[2].X = 97, PermFlags[2].Y = 98;
    SaveFiles[2].PermFlag[1] = 0;
    NPCCount = 2;
    NPC[1].X = 1, NPC[1].Y = 1;
    NPC[2].X = 99, NPC[2].Y = 99, NPC[2].MovingD = 0, NPC[2].DX = 0;
    SaveFiles[1].ShipOwn = 0;
    SaveFiles[1].BirdOwn = 0;
}

struct Scene {
    const char* name;
    std::function<void()> setUp;
};

TEST(MapView, MatchesReferencePictures) {
    const Scene scenes[] = {
        {"world_middle_day", [] { WorldScene(); }},
        {"world_middle_dusk", [] { WorldScene(); DayTime = 2; }},
        {"world_middle_night", [] { WorldScene(); DayTime = 1; }},
        {"world_edge_left", [] { WorldScene(); SpriteX = 15; }},
        {"world_edge_right", [] { WorldScene(); SpriteX = 485; }},
        {"world_edge_top", [] { WorldScene(); SpriteY = 15; }},
        {"world_edge_bottom", [] { WorldScene(); SpriteY = 485; }},
        {"world_off_the_corner", [] { WorldScene(); SpriteX = 2; SpriteY = 495; }},
        {"town_corner_top_left", [] { TownScene(); SpriteX = 0; SpriteY = 1; }},
        {"town_corner_bottom_right", [] { TownScene(); SpriteX = 98; SpriteY = 99; }},
        {"town_indoor_dark", [] {
             TownScene();
             MapValues[2].Outside = 0;
             Dark = 1;
             SpriteX = 5;
             SpriteY = 4;
         }},
        {"world_lit", [] { WorldScene(); Dark = 2; }},
    };
    for (const Scene& s : scenes) {
        s.setUp();
        ClearCanvas();
        PaintBackground();
        std::string message;
        EXPECT_TRUE(test::MatchesReference(vimage, s.name, message)) << s.name << ": " << message;
    }
}

TEST(MapView, PlacesOfTheTwoConventions) {
    WorldScene();
    NPCCount = 1;
    NPC[1].X = static_cast<int16_t>(SpriteX);  // a person stored at the player's position
    NPC[1].Y = static_cast<int16_t>(SpriteY);
    FlagsCount = 1;
    PermFlags[1].X = static_cast<int16_t>(SpriteX);  // a chest stored at the player's position
    PermFlags[1].Y = static_cast<int16_t>(SpriteY);
    ClearCanvas();
    PaintBackground();
    const Rgb person = Colour(test::KindColour(3, SpriteBlocks[2][1].IDX + 25 * SpriteBlocks[2][1].IDY, 1));
    const Rgb chest = Colour(test::KindColour(4, 17, 1));
    EXPECT_EQ(person, At(vimage, 32 * 10 + 16, 32 * 8 + 20));  // one tile left of the player
    EXPECT_EQ(chest, TileCentre(11, 8));                         // under the player
    EXPECT_EQ(Layer1(1 + (SpriteX + 1 + 2 * SpriteY) % 5, 1), TileCorner(11, 8));
}

TEST(MapView, AnimationPhasesByMapKind) {
    struct Case {
        bool town;
        int walkA, walkB;
        int block;  // shown at the animated cell
    } cases[] = {{false, 0, 0, 20}, {false, 1, 0, 20}, {false, 0, 1, 21},
                 {true, 0, 1, 20},  {true, 1, 0, 21}};
    for (const Case& c : cases) {
        if (c.town) {
            TownScene();
            SpriteX = 10, SpriteY = 10;  // cell [6][4] is view (7, 3), tile (6, 2)
        } else {
            WorldScene();  // cell [246][248] is view (7, 7), tile (6, 6)
        }
        WalkA = static_cast<int16_t>(c.walkA);
        WalkB = static_cast<int16_t>(c.walkB);
        ClearCanvas();
        PaintBackground();
        EXPECT_EQ(Layer1(c.block, 1), c.town ? TileCorner(6, 2) : TileCorner(6, 6))
            << (c.town ? "town" : "world") << " WalkA " << c.walkA << " WalkB " << c.walkB;
    }
}

TEST(MapView, SkipsHiddenBorderAndKeepsTheCanvasThere) {
    WorldScene();
    BlockMask = 3;
    clear_to_color(vimage, kSentinel);
    PaintBackground();
    const Rgb sentinel = Colour(kSentinel);
    EXPECT_EQ(sentinel, TileCentre(2, 8));   // view column 3
    EXPECT_NE(sentinel, TileCentre(3, 8));   // view column 4
    EXPECT_NE(sentinel, TileCentre(18, 8));  // view column 19
    EXPECT_EQ(sentinel, TileCentre(19, 8));  // view column 20
    EXPECT_EQ(sentinel, TileCentre(10, 2));  // view row 3
    EXPECT_NE(sentinel, TileCentre(10, 3));
    EXPECT_NE(sentinel, TileCentre(10, 13));  // view row 14
    EXPECT_EQ(sentinel, TileCentre(10, 14));
}

TEST(MapView, DawnUsesTheDuskSheetsAndIndoorsRestoresTheTimeOfDay) {
    WorldScene();
    DayTime = 0;
    ClearCanvas();
    PaintBackground();
    EXPECT_EQ(Layer1(1 + (251 + 500) % 5, 2), TileCorner(11, 8));

    TownScene();
    MapValues[2].Outside = 0;
    SpriteX = 50, SpriteY = 50;
    DayTime = 3;
    ClearCanvas();
    PaintBackground();
    EXPECT_EQ(Layer1(1 + (51 + 100) % 5, 3), TileCorner(11, 8));
    EXPECT_EQ(3, DayTime);
}

// A door's Amount is both its key item and its picture: keys past the seven pictures take
// them in turn (8 is picture 1), and a door without a key item draws none (it still blocks).
TEST(MapView, DoorPicturesOfEveryKey) {
    struct Case {
        int amount;
        int picture;  // 0: none
    } cases[] = {{1, 1}, {7, 7}, {0, 0}, {8, 1}, {9, 2}, {15, 1}, {255, 3}, {-1, 0}};
    for (const Case& c : cases) {
        WorldScene();
        PermFlags[3].Amount = static_cast<int16_t>(c.amount);  // the locked door on [256][252]
        ClearCanvas();
        PaintBackground();
        const Rgb expected = c.picture ? Colour(test::KindColour(4, 9 + c.picture, 1))
                                       : Layer1(1 + (256 + 504) % 5, 1);
        EXPECT_EQ(expected, TileCentre(16, 10)) << "door picture " << c.amount;
    }
}

TEST(MapView, VehiclesOnlyOnTheirMap) {
    WorldScene();
    SaveFiles[1].ShipLandID = 7;  // owned, but parked on another map
    ClearCanvas();
    PaintBackground();
    // The ship's cell [259][255] is view (20, 14), tile (19, 13): only ground there.
    EXPECT_EQ(Layer1(1 + (259 + 510) % 5, 1), TileCentre(19, 13));
    SaveFiles[1].ShipLandID = 1;
    SaveFiles[1].ShipOwn = 0;
    ClearCanvas();
    PaintBackground();
    EXPECT_EQ(Layer1(1 + (259 + 510) % 5, 1), TileCentre(19, 13));
}

TEST(MapView, OverviewOfTheWorldMap) {
    WorldScene();
    clear_to_color(vimage, kSentinel);
    PaintMap();
    EXPECT_EQ(1, MapPixel);
    EXPECT_EQ(100, JS);
    EXPECT_EQ(20, KS);
    EXPECT_EQ(Layer1(32, 1), At(vimage, 100, 20));   // cell [1][1], top band
    EXPECT_EQ(Layer1(33, 1), At(vimage, 598, 518));  // cell [499][499]
    EXPECT_EQ(Layer1(1 + (250 + 500) % 5, 1), At(vimage, 349, 269));
    EXPECT_EQ(Colour(kSentinel), At(vimage, 99, 20));
    EXPECT_EQ(Colour(kSentinel), At(vimage, 599, 518));

    TownScene();
    clear_to_color(vimage, kSentinel);
    PaintMap();
    EXPECT_EQ(5, MapPixel);
    EXPECT_EQ(Colour(kSentinel), At(vimage, 100, 20));  // no overview of a town map
}

}  // namespace
}  // namespace lnf
