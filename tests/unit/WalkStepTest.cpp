// The walking step: the slide and its completion frame, the grid updates, ship boarding, the
// world wrap, the time of day and the step speed.
#include <gtest/gtest.h>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Walking.h"
#include "tests/support/HostFake.h"
#include "tests/unit/WalkTestKit.h"

namespace lnf {
namespace {

// Drives walking frame by frame: Walk() sets DirectBool and calls PlayerDirectionCheck() until the
// finished step sets it back to none. The tests then read the position, the Solids grid, the
// ship's save fields or the time of day. Player position (x, y) is grid cell Solids[x + 1][y].
// ShipBoarding reuses this setup on world map 1, while the CheckSpeed test runs without the
// fixture.
class WalkStep : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillWalkWorld();
        test::MakeParty(1);
        StandOn(2, 50, 50);
        Speed = 3.0;
    }
    static void StandOn(int land, int x, int y) { test::StandOn(land, x, y); }

    // Frames until the step in `direction` completes.
    static int Walk(int direction) {
        DirectBool = direction;
        int frames = 0;
        // The cap keeps a step that never completes from hanging the run; at the fixture's speed
        // of 3 a step takes 11 frames.
        while (DirectBool != DirectBoolNone && frames < 100) {
            PlayerDirectionCheck();
            ++frames;
        }
        return frames;
    }

    test::HostFake host;
    test::AudioLog audio;
};

TEST_F(WalkStep, CompletesOnTheFramePastThirtyTwoPixelsAndDropsTheOvershoot) {
    // The slide must pass 32, not just reach it: at speed 2, 16 frames give exactly 32, so the
    // step ends on frame 17 at 34. At speed 3, frame 11 reaches 33 and the extra pixel is dropped.
    const struct {
        double speed;
        int frames;
    } cases[] = {{3.0, 11}, {2.0, 17}, {6.0, 6}, {10.0, 4}};
    for (const auto& c : cases) {
        Speed = c.speed;
        DirectBool = DirectBoolRight;
        for (int f = 1; f < c.frames; ++f) PlayerDirectionCheck();
        EXPECT_EQ(DirectBoolRight, DirectBool) << "speed " << c.speed << " one frame early";
        EXPECT_EQ(50, SpriteX);
        PlayerDirectionCheck();
        EXPECT_EQ(DirectBoolNone, DirectBool) << "speed " << c.speed;
        EXPECT_EQ(51, SpriteX);
        EXPECT_EQ(0.0, DirectBX);
        SpriteX = 50;
    }
}

TEST_F(WalkStep, EachDirectionMovesOneCellAndTakesTheNewTownCell) {
    const struct {
        int direction, x, y;
    } cases[] = {{DirectBoolUp, 50, 49},
                 {DirectBoolRight, 51, 50},
                 {DirectBoolDown, 50, 51},
                 {DirectBoolLeft, 49, 50}};
    for (const auto& c : cases) {
        StandOn(2, 50, 50);
        Solids[51][50].Passable = 1;  // the player's own mark
        Walk(c.direction);
        EXPECT_EQ(c.x, SpriteX) << c.direction;
        EXPECT_EQ(c.y, SpriteY) << c.direction;
        EXPECT_EQ(0, Solids[51][50].Passable) << "the cell left is free ground again";
        EXPECT_EQ(1, Solids[c.x + 1][c.y].Passable) << "the new cell is the player's";
        EXPECT_EQ(0.0, DirectBX);
        EXPECT_EQ(0.0, DirectBY);
        Solids[c.x + 1][c.y].Passable = 0;
    }
}

// The cell left behind gets the code a rebuild would give it: a crossing by bird over a
// blocked layer 2 leaves no hole, and an always-free block no wall.
TEST_F(WalkStep, TheCellLeftGetsItsFullGridCode) {
    NMapBlocks[51][50].ID2 = 2;   // free layer 1 under a blocked layer 2
    // The grid says free while the blocks say blocked, so the 1 expected below shows that the code
    // is worked out again, not simply cleared.
    Solids[51][50].Passable = 0;  // as if crossed by bird
    Walk(DirectBoolRight);
    EXPECT_EQ(1, Solids[51][50].Passable);

    NMapBlocks[52][50].ID1 = 74;  // marked blocked, always free
    Walk(DirectBoolRight);
    EXPECT_EQ(0, Solids[52][50].Passable);

    NPCCount = 1;  // a person who moved onto the cell keeps it blocked
    // A person's X is a grid column, so 53 is the cell the player leaves from SpriteX 52.
    NPC[1].X = 53, NPC[1].Y = 50;
    Walk(DirectBoolDown);
    EXPECT_EQ(1, Solids[53][50].Passable);
}

TEST_F(WalkStep, ATeleportSquareStaysFreeEvenInTown) {
    FlagsCount = 1;
    // A flag's X is in player coordinates, so 51 is grid column 52. An ordinary town cell would be
    // marked as the player's on arrival.
    PermFlags[1].Type = 1, PermFlags[1].X = 51, PermFlags[1].Y = 50;
    PermFlags[1].Amount = 0;  // leads nowhere: only the grid matters here
    Walk(DirectBoolRight);
    EXPECT_EQ(0, Solids[52][50].Passable);
}

TEST_F(WalkStep, WorldMapsWrapAtAllFourEdgesAndTownsNever) {
    // A wrap happens on reaching 14 or 486 and shifts the party by 470 cells: from 15 it steps to
    // 14 and lands on 484, from 485 it steps to 486 and lands on 16.
    const struct {
        int direction, x, y, wrappedX, wrappedY;
    } cases[] = {{DirectBoolUp, 100, 15, 100, 484},
                 {DirectBoolRight, 485, 100, 16, 100},
                 {DirectBoolDown, 100, 485, 100, 16},
                 {DirectBoolLeft, 15, 100, 484, 100},
                 {DirectBoolUp, 100, 16, 100, 15},  // one short of the edge: no wrap
                 {DirectBoolLeft, 16, 100, 15, 100}};
    for (const auto& c : cases) {
        StandOn(1, c.x, c.y);
        Walk(c.direction);
        EXPECT_EQ(c.wrappedX, SpriteX) << c.direction << " from " << c.x << "," << c.y;
        EXPECT_EQ(c.wrappedY, SpriteY) << c.direction << " from " << c.x << "," << c.y;
    }
    StandOn(2, 50, 15);
    Walk(DirectBoolUp);
    EXPECT_EQ(14, SpriteY);
}

class ShipBoarding : public WalkStep {
protected:
    void SetUp() override {
        // The base setup puts the party on town map 2, so the move to world map 1 has to come
        // after it.
        WalkStep::SetUp();
        StandOn(1, 100, 100);
        SaveFiles[1].ShipOwn = 1;
        SaveFiles[1].ShipX = 101, SaveFiles[1].ShipY = 100;
        SaveFiles[1].ShipLandID = 1;
    }
};

TEST_F(ShipBoarding, WalkingOntoTheOwnedShipBoardsIt) {
    Walk(DirectBoolRight);
    const SaveFilesDef& w = SaveFiles[1];
    EXPECT_EQ(1, w.InShip);
    EXPECT_EQ(1, w.ShipLandID);
    EXPECT_EQ(0, w.ShipX);
    EXPECT_EQ(0, w.ShipY);
    EXPECT_EQ(PlayerSpriteShip, PlayerSprite);
    EXPECT_EQ(6.0, Speed);
    EXPECT_EQ(std::vector<int>{MusicShip}, audio.tunes);
}

TEST_F(ShipBoarding, NoBoardingWithoutOwnershipWhileFlyingOrOnAnotherMap) {
    const struct {
        const char* what;
        int own, inBird, shipLand;
    } cases[] = {{"not owned", 0, 0, 1}, {"flying", 1, 1, 1}, {"ship on map 3", 1, 0, 3}};
    for (const auto& c : cases) {
        SaveFiles[1].ShipOwn = static_cast<int16_t>(c.own);
        SaveFiles[1].InBird = static_cast<int16_t>(c.inBird);
        SaveFiles[1].ShipLandID = static_cast<int16_t>(c.shipLand);
        StandOn(1, 100, 100);
        Walk(DirectBoolRight);
        EXPECT_EQ(0, SaveFiles[1].InShip) << c.what;
        // Boarding would set ShipX to 0, so 101 shows that the ship was left alone.
        EXPECT_EQ(101, SaveFiles[1].ShipX) << c.what;
    }
}

// Day 171 steps, dusk 57, night 171, dawn 57 on a map that turns the time of day.
TEST_F(WalkStep, TheTimeOfDayTurnsAfterItsNumberOfSteps) {
    StandOn(1, 100, 100);
    MapValues[1].DayNightRotation = 0;
    DayTime = DayTimeDay;
    DayTimeSteps = 0;
    const struct {
        int steps;
        int16_t next;
    } phases[] = {{171, DayTimeDusk}, {57, DayTimeNight}, {171, DayTimeDawn}, {57, DayTimeDay}};
    for (const auto& p : phases) {
        const int16_t before = DayTime;
        // Right and left alternate to keep the party near column 100, far from the wrap. The 170
        // or 56 steps of this loop end where they began, and the last step moves each phase one
        // column on.
        for (int s = 1; s < p.steps; ++s) {
            Walk(s % 2 ? DirectBoolRight : DirectBoolLeft);
            ASSERT_EQ(before, DayTime) << "step " << s << " of " << p.steps;
        }
        Walk(DirectBoolRight);
        EXPECT_EQ(p.next, DayTime);
        EXPECT_EQ(0, DayTimeSteps);
    }
}

TEST_F(WalkStep, MapsThatDoNotTurnCountNoStepsButAFullCounterStillEndsItsPhase) {
    StandOn(1, 100, 100);
    MapValues[1].DayNightRotation = 2;
    DayTime = DayTimeDay;
    DayTimeSteps = 0;
    // 200 steps are more than the 171 of a day, so an unchanged time shows that none were counted.
    for (int s = 0; s < 200; ++s) Walk(s % 2 ? DirectBoolRight : DirectBoolLeft);
    EXPECT_EQ(DayTimeDay, DayTime);
    EXPECT_EQ(0, DayTimeSteps);

    DayTimeSteps = 171;
    // The full counter is noticed on a frame without a step, even though this map does not turn
    // the time.
    PlayerDirectionCheck();  // standing still
    EXPECT_EQ(DayTimeDusk, DayTime);
}

TEST(CheckSpeed, ByMapVehicleAndDeveloperLevel) {
    // The cases show which rule wins: the ship beats the bird (6, not 10) and a battle value of 2
    // (6, not 2), and level 3 beats the ship (4, not 6). Level 4 gives 10 and is the one case here
    // that turns SolidBool off.
    const struct {
        int zq, battles, inShip, inBird;
        double speed;
        int solid;
    } cases[] = {
        {0, 0, 0, 0, 3.0, 1},  {0, 1, 0, 0, 3.0, 1},  {2, 2, 0, 0, 2.0, 1},
        {0, 2, 1, 0, 6.0, 1},  {1, 0, 0, 1, 10.0, 1}, {0, 0, 1, 1, 6.0, 1},
        {3, 0, 1, 0, 4.0, 1},  {4, 2, 0, 0, 10.0, 0},
    };
    for (const auto& c : cases) {
        test::FillWalkWorld();
        LandID = 1;
        ZQMode = static_cast<int8_t>(c.zq);
        MapValues[1].RandomBattles = static_cast<int16_t>(c.battles);
        SaveFiles[1].InShip = static_cast<int16_t>(c.inShip);
        SaveFiles[1].InBird = static_cast<int16_t>(c.inBird);
        CheckSpeed();
        EXPECT_EQ(c.speed, Speed) << "level " << c.zq << " battles " << c.battles;
        EXPECT_EQ(c.solid, SolidBool) << "level " << c.zq;
    }
}

}  // namespace
}  // namespace lnf
