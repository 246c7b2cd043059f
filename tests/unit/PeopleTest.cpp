// The animation tick and wandering people: ticks counted on the timer thread and run on the
// main thread, the phases, the wandering rolls with a scripted generator, and the slides.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Maps.h"
#include "engine/People.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf {
namespace {

class People : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillMinimalDatabase();
        RunSpriteTicks();  // drop ticks left by another test
        LandID = 2;        // a town map of free cells
        SpriteX = 80;
        SpriteY = 80;
        NPCCount = 1;
        Walker(1, 20, 20);
    }
    static void Walker(int n, int x, int y) {
        NPC[n] = NPCDef{};
        NPC[n].X = static_cast<int16_t>(x);
        NPC[n].Y = static_cast<int16_t>(y);
        NPC[n].Faceing = 1;
        NPC[n].Face = 1;
        NPC[n].SpriteID = 2;
    }
    // Raw generator values giving the rolls r1 and r2 (value modulo 100, plus 1).
    static std::vector<int> Rolls(std::initializer_list<int> rolls) {
        std::vector<int> raw;
        for (int r : rolls) raw.push_back(r - 1 + 100 * static_cast<int>(raw.size()));
        return raw;
    }
};

TEST_F(People, TimerOnlyCountsAndTheMainThreadRunsThePasses) {
    test::HostFake host;
    NPC[1].Faceing = 3;
    Faceing = 2;
    for (int i = 0; i < 3; ++i) CheckSpriteTickCount();
    EXPECT_EQ(3, PendingSpriteTicks());
    EXPECT_EQ(1, WalkA);  // nothing changes until the main thread runs them
    host.QueueRandom(Rolls({50, 50, 50}));  // 50 % rolls: nobody starts a move

    RunSpriteTicks();
    EXPECT_EQ(0, PendingSpriteTicks());
    // WalkA 1 -> 0 -> 1 -> 0; WalkB toggles on the passes that find WalkA 1 (the first and
    // third); the frames follow the last phase.
    EXPECT_EQ(0, WalkA);
    EXPECT_EQ(1, WalkB);
    EXPECT_EQ(0, WalkC);
    EXPECT_EQ(4, Face);
    EXPECT_EQ(6, NPC[1].Face);
    RunSpriteTicks();  // nothing pending: nothing changes
    EXPECT_EQ(0, WalkA);
}

TEST_F(People, PlayerFrameAlternatesEveryTickWhileStanding) {
    test::HostFake host;
    NPCCount = 0;
    Faceing = 4;
    const int frames[] = {8, 7, 8, 7};
    const int16_t walkB[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        CheckSpriteTickCount();
        RunSpriteTicks();
        EXPECT_EQ(frames[i], Face) << "tick " << i + 1;
        EXPECT_EQ(walkB[i], WalkB) << "tick " << i + 1;
    }
    Faceing = 0;  // a facing outside 1..4 keeps the frame
    CheckSpriteTickCount();
    RunSpriteTicks();
    EXPECT_EQ(7, Face);
}

TEST_F(People, DirectionByTheSecondRoll) {
    test::HostFake host;
    struct Case {
        int r2;
        int16_t faceing, face, moving, x, y, dx, dy;
        int targetX, targetY;  // the cell the move takes in the grid
    } cases[] = {
        {1, 2, 4, 1, 20, 20, 0, 0, 20, 19},   {25, 2, 4, 1, 20, 20, 0, 0, 20, 19},
        {26, 1, 2, 3, 20, 21, 0, 32, 20, 21}, {50, 1, 2, 3, 20, 21, 0, 32, 20, 21},
        {51, 4, 8, 4, 20, 20, 0, 0, 19, 20},  {75, 4, 8, 4, 20, 20, 0, 0, 19, 20},
        {76, 3, 6, 2, 21, 20, 32, 0, 21, 20}, {100, 3, 6, 2, 21, 20, 32, 0, 21, 20},
    };
    for (const Case& c : cases) {
        Walker(1, 20, 20);
        EnableSolidBlocks();
        ASSERT_EQ(1, Solids[20][20].Passable);
        host.QueueRandom(Rolls({10, c.r2}));
        CheckNPCMovement();
        const NPCDef& p = NPC[1];
        EXPECT_EQ(c.faceing, p.Faceing) << c.r2;
        EXPECT_EQ(c.face, p.Face) << c.r2;
        EXPECT_EQ(c.moving, p.MovingD) << c.r2;
        EXPECT_EQ(c.x, p.X) << c.r2;
        EXPECT_EQ(c.y, p.Y) << c.r2;
        EXPECT_EQ(c.dx, p.DX) << c.r2;
        EXPECT_EQ(c.dy, p.DY) << c.r2;
        EXPECT_EQ(0, Solids[20][20].Passable) << c.r2;
        EXPECT_EQ(1, Solids[c.targetX][c.targetY].Passable) << c.r2;
    }
}

TEST_F(People, MovesOnlyOnATenPercentRollOntoAFreeCell) {
    struct Case {
        const char* what;
        int r1;
        void (*prepare)();
        bool moves;
    } cases[] = {
        {"roll 10", 10, [] {}, true},
        {"roll 11", 11, [] {}, false},
        {"blocked target", 1, [] { NMapBlocks[21][20].ID1 = 2; }, false},
        {"unwalkable target", 1, [] { NMapBlocks[21][20].NPCUnWalkable = 1; }, false},
        {"another person", 1, [] { NPCCount = 2; Walker(2, 21, 20); }, false},
        {"stationary", 1, [] { NPC[1].Stationary = 1; }, false},
        {"hidden", 1, [] { NPC[1].IsDead = 1; }, false},
        {"talking", 1, [] { Talking = 1; }, false},
        {"town edge", 1, [] { Walker(1, 99, 20); }, false},
        {"world map", 1, [] { LandID = 1; Walker(1, 20, 20); }, true},
        {"world edge", 1, [] { LandID = 1; Walker(1, 499, 20); }, false},
    };
    for (const Case& c : cases) {
        test::HostFake host;  // a fresh script per case: some cases take no roll
        SetUp();
        Blocks1[2].Passable = 1;
        c.prepare();
        EnableSolidBlocks();
        const int16_t faceing = NPC[1].Faceing;
        host.QueueRandom(Rolls({c.r1, 100}));  // r2 100: right
        CheckNPCMovement();
        EXPECT_EQ(c.moves, NPC[1].MovingD == 2) << c.what;
        if (!c.moves) {
            EXPECT_EQ(faceing, NPC[1].Faceing) << c.what << ": no turn either";
        }
    }
}

TEST_F(People, APersonUnderWayRollsButStartsNoNewMove) {
    test::HostFake host;
    NPCCount = 2;
    Walker(2, 40, 40);
    EnableSolidBlocks();
    NPC[1].MovingD = 1;  // just started up: the slide is still 0
    host.QueueRandom(Rolls({1, 100, 1, 100}));
    CheckNPCMovement();
    EXPECT_EQ(1, NPC[1].MovingD);
    EXPECT_EQ(20, NPC[1].X);
    EXPECT_EQ(2, NPC[2].MovingD);  // the second person got the next two rolls

    NPC[1].MovingD = 3;
    NPC[1].DY = 12;
    NPC[2] = NPCDef{};
    NPCCount = 1;
    host.QueueRandom(Rolls({1, 1}));
    CheckNPCMovement();
    EXPECT_EQ(3, NPC[1].MovingD);
    EXPECT_EQ(12, NPC[1].DY);
}

TEST_F(People, SlidesEndAfterTheirFrames) {
    test::HostFake host;
    struct Case {
        int r2;
        int frames;      // frames until the move ends
        int x, y;        // position at the end
    } cases[] = {{1, 33, 20, 19}, {100, 32, 21, 20}, {26, 32, 20, 21}, {51, 33, 19, 20}};
    for (const Case& c : cases) {
        Walker(1, 20, 20);
        EnableSolidBlocks();
        host.QueueRandom(Rolls({1, c.r2}));
        CheckNPCMovement();
        for (int f = 1; f < c.frames; ++f) ContinueNPCMove();
        EXPECT_NE(0, NPC[1].MovingD) << c.r2 << ": still sliding after " << c.frames - 1;
        ContinueNPCMove();
        EXPECT_EQ(0, NPC[1].MovingD) << c.r2;
        EXPECT_EQ(0, NPC[1].DX) << c.r2;
        EXPECT_EQ(0, NPC[1].DY) << c.r2;
        EXPECT_EQ(c.x, NPC[1].X) << c.r2;
        EXPECT_EQ(c.y, NPC[1].Y) << c.r2;
        EXPECT_EQ(1, Solids[c.x][c.y].Passable) << c.r2;
        EXPECT_EQ(0, Solids[20][20].Passable) << c.r2;
        EnableSolidBlocks();  // a rebuild at the end agrees with the grid kept by the moves
        EXPECT_EQ(1, Solids[c.x][c.y].Passable) << c.r2;
        EXPECT_EQ(0, Solids[20][20].Passable) << c.r2;
    }
}

// A rebuild in the middle of a slide up keeps the cell the person slides into, and the end of
// the slide leaves no blocked cell behind.
TEST_F(People, RebuildDuringASlideUpLeavesNoPhantomWall) {
    test::HostFake host;
    EnableSolidBlocks();
    host.QueueRandom(Rolls({1, 1}));
    CheckNPCMovement();
    for (int f = 0; f < 10; ++f) ContinueNPCMove();
    EnableSolidBlocks();
    EXPECT_EQ(1, Solids[20][19].Passable);
    EXPECT_EQ(0, Solids[20][20].Passable);
    for (int f = 0; f < 23; ++f) ContinueNPCMove();
    EXPECT_EQ(0, NPC[1].MovingD);
    EXPECT_EQ(1, Solids[20][19].Passable);
    EXPECT_EQ(0, Solids[20][20].Passable);
}

TEST_F(People, APersonHiddenDuringASlideLeavesItsCellFree) {
    test::HostFake host;
    EnableSolidBlocks();
    host.QueueRandom(Rolls({1, 51}));  // left
    CheckNPCMovement();
    NPC[1].IsDead = 1;  // hidden by a speech, which rebuilds the grid
    EnableSolidBlocks();
    for (int f = 0; f < 33; ++f) ContinueNPCMove();
    EXPECT_EQ(0, Solids[19][20].Passable);
    EXPECT_EQ(0, Solids[20][20].Passable);
}

TEST_F(People, WithNobodyOnTheMapOnlyThePhasesChange) {
    test::HostFake host;
    NPCCount = 0;
    NPC[1].X = 20;
    EnableSolidBlocks();
    for (int i = 0; i < 40; ++i) CheckSpriteTickCount();
    RunSpriteTicks();
    EXPECT_EQ(20, NPC[1].X);
    EXPECT_EQ(0, NPC[1].MovingD);
    EXPECT_TRUE(host.sleeps.empty());
}

// The timer thread counts while the main thread runs passes and slides (clean under a
// ThreadSanitizer build).
TEST_F(People, TimerThreadAndMainThreadShareOnlyTheCounter) {
    test::HostFake host;
    NPCCount = 10;
    for (int n = 1; n <= 10; ++n) Walker(n, 10 + 3 * n, 30);
    EnableSolidBlocks();
    std::atomic<bool> stop{false};
    std::thread timer([&stop] {
        for (int i = 0; i < 2000 && !stop.load(); ++i) CheckSpriteTickCount();
    });
    for (int frame = 0; frame < 500; ++frame) {
        RunSpriteTicks();
        ContinueNPCMove();
    }
    stop = true;
    timer.join();
    RunSpriteTicks();
    for (int n = 1; n <= 10; ++n) {
        EXPECT_GE(NPC[n].X, 1);
        EXPECT_LE(NPC[n].X, 99);
    }
}

}  // namespace
}  // namespace lnf
