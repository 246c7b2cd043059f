// The solidity grid: block codes of both layers, the always-free blocks, people and locked
// doors, the map kind, flying and the walk-through developer level.
#include <gtest/gtest.h>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Maps.h"
#include "tests/support/DbFixture.h"

namespace lnf {
namespace {

// Blocks used below: layer 1 -- 1 free, 2 blocked, 3..6 one-way up/right/down/left, 7 water
// (free on foot, sailable), 74 and 75 special (blocked by their own code); layer 2 -- 1 free,
// 2 blocked, 9 blocked with a one-way code, 32 and 33 special.
class Solidity : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillMinimalDatabase();
        Blocks1[2].Passable = 1;
        for (int code = 2; code <= 5; ++code) Blocks1[code + 1].Passable = static_cast<int16_t>(code);
        Blocks1[7].ShipPassable = 1;
        Blocks1[74].Passable = Blocks1[75].Passable = 1;
        Blocks2[2].Passable = 1;
        Blocks2[9].Passable = 3;
        Blocks2[32].Passable = Blocks2[33].Passable = 1;
        LandID = 2;  // a town map
        for (int x = 1; x <= 99; ++x)
            for (int y = 1; y <= 99; ++y) NMapBlocks[x][y].ID1 = 1;
    }
};

TEST_F(Solidity, CodesOfTheTwoLayers) {
    struct Case {
        int id1, id2, code;
    } cases[] = {
        {1, 0, 0},  {1, 1, 0},  {2, 0, 1},   {1, 2, 1},   // a blocked layer 2 over free ground
        {3, 0, 2},  {4, 0, 3},  {5, 0, 4},   {6, 0, 5},   // one-way codes of layer 1
        {4, 2, 3},                                         // one-way over a blocked layer 2
        {1, 9, 1},                                         // layer 2 only ever blocks
        {7, 0, 0},                                         // water is free for the grid
        {74, 0, 0}, {75, 2, 0}, {2, 32, 0}, {6, 33, 0},   // the always-free blocks
    };
    int row = 1;
    for (const Case& c : cases) {
        NMapBlocks[10][row].ID1 = static_cast<int16_t>(c.id1);
        NMapBlocks[10][row].ID2 = static_cast<int16_t>(c.id2);
        ++row;
    }
    EnableSolidBlocks();
    row = 1;
    for (const Case& c : cases) {
        EXPECT_EQ(c.code, Solids[10][row].Passable) << c.id1 << " under " << c.id2;
        EXPECT_EQ(c.code, SolidCellCode(10, row)) << c.id1 << " under " << c.id2;
        ++row;
    }
}

TEST_F(Solidity, LivingPeopleAndLockedDoorsBlockEvenFreeBlocks) {
    NMapBlocks[20][20].ID1 = 74;
    NMapBlocks[21][20].ID1 = 74;
    NPCCount = 3;
    NPC[1].X = 20, NPC[1].Y = 20;                      // living, on a special free block
    NPC[2].X = 21, NPC[2].Y = 20, NPC[2].IsDead = 1;   // hidden
    NPC[3].X = 30, NPC[3].Y = 30, NPC[3].MovingD = 1;  // sliding up: holds the cell above
    NPC[4].X = 40, NPC[4].Y = 40;                      // past NPCCount
    FlagsCount = 3;
    PermFlags[1].Type = 5, PermFlags[1].X = 49, PermFlags[1].Y = 50;  // locked door, cell [50][50]
    PermFlags[2].Type = 5, PermFlags[2].X = 59, PermFlags[2].Y = 60;  // opened door
    SaveFiles[2].PermFlag[2] = 1;
    PermFlags[3].Type = 3, PermFlags[3].X = 69, PermFlags[3].Y = 70;  // a chest does not block

    EnableSolidBlocks();

    EXPECT_EQ(1, Solids[20][20].Passable);
    EXPECT_EQ(0, Solids[21][20].Passable);
    EXPECT_EQ(1, Solids[30][29].Passable);
    EXPECT_EQ(0, Solids[30][30].Passable);
    EXPECT_EQ(0, Solids[40][40].Passable);
    EXPECT_EQ(1, Solids[50][50].Passable);
    EXPECT_EQ(0, Solids[49][50].Passable);
    EXPECT_EQ(0, Solids[60][60].Passable);
    EXPECT_EQ(0, Solids[70][70].Passable);
    NPC[3].MovingD = 4;  // sliding left: holds the cell to the left
    EXPECT_EQ(1, SolidCellCode(29, 30));
    EXPECT_EQ(0, SolidCellCode(30, 30));
}

TEST_F(Solidity, MapKindChoosesTheCellsAndTheRange) {
    Solids[150][150].Passable = 7;  // outside a town map: left alone
    MapBlocks[150][150].ID1 = 2;
    NMapBlocks[50][50].ID1 = 2;
    EnableSolidBlocks();
    EXPECT_EQ(7, Solids[150][150].Passable);
    EXPECT_EQ(1, Solids[50][50].Passable);
    EXPECT_EQ(1, SolidCellCode(100, 5));  // off the town map
    EXPECT_EQ(1, SolidCellCode(0, 5));

    LandID = 1;  // the world map
    EnableSolidBlocks();
    EXPECT_EQ(1, Solids[150][150].Passable);
    EXPECT_EQ(0, Solids[50][50].Passable);
    EXPECT_EQ(1, SolidCellCode(500, 5));
    EXPECT_EQ(0, SolidCellCode(499, 499));
}

TEST_F(Solidity, FlyingTurnsCollisionOffButStillRebuilds) {
    NMapBlocks[5][5].ID1 = 2;
    SaveFiles[1].InBird = 1;
    EnableSolidBlocks();
    EXPECT_EQ(0, SolidBool);
    EXPECT_EQ(1, Solids[5][5].Passable);
    SaveFiles[1].InBird = 0;
    EnableSolidBlocks();
    EXPECT_EQ(1, SolidBool);
}

TEST_F(Solidity, WalkThroughLevelKeepsThePreviousGrid) {
    Solids[5][5].Passable = 4;
    NMapBlocks[5][5].ID1 = 1;
    ZQMode = 4;
    EnableSolidBlocks();
    EXPECT_EQ(4, Solids[5][5].Passable);
    ZQMode = 3;
    EnableSolidBlocks();
    EXPECT_EQ(0, Solids[5][5].Passable);
}

TEST_F(Solidity, DisableClearsTheCurrentMapOnly) {
    SolidBool = 0;
    Solids[99][99].Passable = 1;
    Solids[100][100].Passable = 1;
    DisableSolidBlocks();
    EXPECT_EQ(1, SolidBool);
    EXPECT_EQ(0, Solids[99][99].Passable);
    EXPECT_EQ(1, Solids[100][100].Passable);
}

}  // namespace
}  // namespace lnf
