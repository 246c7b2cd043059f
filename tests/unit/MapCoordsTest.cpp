// The two position conventions: the player, flag squares, ship and bird are stored one column
// left of their cell; people store the cell itself.
#include <gtest/gtest.h>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/MapCoords.h"
#include "engine/Maps.h"
#include "engine/People.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf {
namespace {

TEST(MapCoords, CellsOfTheCurrentMap) {
    test::FillMinimalDatabase();
    struct Case {
        int land, column, row;
        bool on;
    } cases[] = {
        {1, 1, 1, true},    {1, 499, 499, true}, {1, 0, 5, false},  {1, 500, 5, false},
        {1, 5, 500, false}, {2, 99, 99, true},   {2, 100, 5, false}, {2, 5, 100, false},
        {2, 5, 0, false},   {2, 1, 1, true},
    };
    for (const Case& c : cases) {
        LandID = c.land;
        EXPECT_EQ(c.on, CellOnCurrentMap(c.column, c.row))
            << "map " << c.land << " cell " << c.column << "," << c.row;
    }
    EXPECT_EQ(11, ColumnOfStored(10));
    EXPECT_EQ(10, StoredOfColumn(11));
}

TEST(MapCoords, DoorFlagBlocksTheCellRightOfItsStoredColumnAPersonItsOwn) {
    test::FillMinimalDatabase();
    LandID = 2;
    FlagsCount = 1;
    PermFlags[1].Type = 5;
    PermFlags[1].X = 10;
    PermFlags[1].Y = 20;
    NPCCount = 1;
    NPC[1].X = 30;
    NPC[1].Y = 20;
    EnableSolidBlocks();
    EXPECT_EQ(1, Solids[11][20].Passable);
    EXPECT_EQ(0, Solids[10][20].Passable);
    EXPECT_EQ(1, Solids[30][20].Passable);
    EXPECT_EQ(0, Solids[31][20].Passable);
}

// A wandering person never walks onto the player's cell, which is one column right of the
// player's stored position, nor onto the cell of the player's step under way.
TEST(MapCoords, PeopleKeepOffThePlayersCell) {
    struct Case {
        int spriteX, spriteY, direct;  // the player's stored position and step under way
        bool moves;                    // the person at [20][20] steps right onto [21][20]
    } cases[] = {
        {20, 20, 0, false},  // the player stands on [21][20]
        {20, 21, 0, true},   // on [21][21]
        {21, 20, 0, true},   // on [22][20]
        {20, 21, 1, false},  // on [21][21], stepping up onto [21][20]
        {21, 20, 4, false},  // on [22][20], stepping left onto [21][20]
        {22, 20, 4, true},   // on [23][20], stepping left onto [22][20]
    };
    for (const Case& c : cases) {
        test::FillMinimalDatabase();
        test::HostFake host;
        for (int land : {1, 2}) {
            LandID = land;
            NPCCount = 1;
            NPC[1] = NPCDef{};
            NPC[1].X = 20;
            NPC[1].Y = 20;
            NPC[1].Faceing = 1;
            SpriteX = c.spriteX;
            SpriteY = c.spriteY;
            DirectBool = c.direct;
            EnableSolidBlocks();
            host.QueueRandom({0, 99});  // r1 = 1, r2 = 100: step right
            CheckNPCMovement();
            EXPECT_EQ(c.moves, NPC[1].MovingD == 2)
                << "map " << land << ", player stored at " << c.spriteX << "," << c.spriteY
                << " stepping " << c.direct;
        }
    }
}

}  // namespace
}  // namespace lnf
