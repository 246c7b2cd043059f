// Step-on teleport squares: the time of day they work at, refused targets, the move on the same
// map and onto a world or a town map through their loaders, the squares taken at the arrival
// point, darkness and the outside point on arrival, the sound and the pause.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Audio.h"
#include "engine/Walking.h"
#include "tests/support/HostFake.h"
#include "tests/unit/MapFixture.h"
#include "tests/unit/WalkTestKit.h"

namespace lnf {
namespace {

class Teleport : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillWalkWorld();
        test::MakeParty(1);
        test::StandOn(2, 50, 50);  // the town, on cell [51][50]
        DayTime = DayTimeDay;
        FlagsCount = 1;
        Square(1, 50, 50, 2, 60, 61);  // to (60, 61) of the same town
    }
    static void Square(int f, int x, int y, int target, int tx, int ty, int dayNight = 0) {
        PermFlagsDef& p = PermFlags[f];
        p.Type = 1;
        p.X = static_cast<int16_t>(x), p.Y = static_cast<int16_t>(y);
        p.Amount = static_cast<int16_t>(target);
        p.TX = static_cast<int16_t>(tx), p.TY = static_cast<int16_t>(ty);
        p.DayNight = static_cast<int16_t>(dayNight);
    }
    static bool Moved() { return SpriteX != 50 || SpriteY != 50; }

    test::HostFake host;
    test::AudioLog audio;
};

TEST_F(Teleport, WorksAtTheTimesOfDayItIsMadeFor) {
    const struct {
        int16_t dayTime;
        int dayNight;
        bool works;
    } cases[] = {
        {DayTimeDay, 0, true},    {DayTimeDay, 1, true},    {DayTimeDay, 2, false},
        {DayTimeDawn, 0, true},   {DayTimeDawn, 1, true},   {DayTimeDawn, 2, false},
        {DayTimeNight, 0, true},  {DayTimeNight, 1, false}, {DayTimeNight, 2, true},
        {DayTimeDusk, 0, true},   {DayTimeDusk, 1, false},  {DayTimeDusk, 2, true},
        {7, 0, false},            {DayTimeDay, 3, false},
    };
    for (const auto& c : cases) {
        SpriteX = SpriteY = 50;
        DayTime = c.dayTime;
        PermFlags[1].DayNight = static_cast<int16_t>(c.dayNight);
        audio.sounds.clear();
        LinkSteps();
        EXPECT_EQ(c.works, Moved()) << "time " << c.dayTime << " square " << c.dayNight;
        EXPECT_EQ(c.works ? 1 : 0, audio.Count(SoundTeleport));
    }
}

TEST_F(Teleport, ASameMapTargetMovesThePartyWithoutALoad) {
    MapValues[2].Outside = 1;
    Dark = DarkOn;
    SaveFiles[1].OutsideX = 9;
    LinkSteps();
    EXPECT_EQ(2, LandID);
    EXPECT_EQ(60, SpriteX);
    EXPECT_EQ(61, SpriteY);
    EXPECT_EQ(std::vector<int>{SoundTeleport}, audio.sounds);
    EXPECT_TRUE(host.sleeps.empty());
    EXPECT_TRUE(audio.tunes.empty()) << "no map was loaded";
    EXPECT_EQ(DarkOff, Dark);  // outdoors: no darkness, no outside point
    EXPECT_EQ(0, SaveFiles[1].OutsideX);
}

TEST_F(Teleport, ArrivingIndoorsTurnsTheDarknessOnButKeepsALight) {
    MapValues[2].Outside = 0;
    const struct {
        int8_t before, after;
    } cases[] = {{DarkOff, DarkOn}, {DarkOn, DarkOn}, {DarkLit, DarkLit}};
    for (const auto& c : cases) {
        SpriteX = SpriteY = 50;
        Dark = c.before;
        LinkSteps();
        EXPECT_EQ(c.after, Dark) << int{c.before};
    }
}

// A target outside the map table, without a name, or off the cells of its map is refused:
// nothing moves and nothing sounds.
TEST_F(Teleport, RefusedTargets) {
    MapValues[3].Size = 0;  // map 3: a world map without a name
    MapValues[4].Size = 1;
    std::snprintf(MapValues[4].Name, sizeof MapValues[4].Name, "%s", "Cave");
    const struct {
        int target, tx, ty;
    } cases[] = {
        {0, 60, 61},  {-4, 60, 61}, {1001, 60, 61}, {30000, 60, 61}, {3, 60, 61},
        {2, -1, 61},  {2, 99, 61},  {2, 60, 0},     {2, 60, 100},    {4, 98, 100},
        {1, 499, 10}, {1, 10, 500}, {1, -2, 10},
    };
    for (const auto& c : cases) {
        Square(1, 50, 50, c.target, c.tx, c.ty);
        LinkSteps();
        EXPECT_FALSE(Moved()) << c.target << " at " << c.tx << "," << c.ty;
        EXPECT_EQ(2, LandID);
    }
    EXPECT_TRUE(audio.sounds.empty());
}

TEST_F(Teleport, TheBirdTakesNoTeleport) {
    SaveFiles[1].InBird = 1;
    LinkSteps();
    EXPECT_FALSE(Moved());
    EXPECT_TRUE(audio.sounds.empty());
}

TEST_F(Teleport, SoundAndPauseByTheBlockUnderThePlayerAndTheTimeOfDay) {
    const struct {
        int land, block;
        int16_t dayTime;
        int sound, pause;
    } cases[] = {
        {2, 32, DayTimeDay, SoundLongTeleport, 10000},
        {2, 32, DayTimeNight, SoundLongTeleport, 10000},
        {2, 1, DayTimeDay, SoundTeleport, 0},
        {2, 1, DayTimeDawn, SoundTeleport, 0},
        {2, 1, DayTimeNight, SoundTeleport, 1500},
        {2, 1, DayTimeDusk, SoundTeleport, 1500},
        {1, 32, DayTimeDusk, SoundLongTeleport, 10000},  // a world map follows the same rule
        {1, 1, DayTimeNight, SoundTeleport, 1500},
        {1, 1, DayTimeDay, SoundTeleport, 0},
    };
    for (const auto& c : cases) {
        test::StandOn(c.land, 50, 50);
        Square(1, 50, 50, c.land, 60, 61);
        NMapBlocks[51][50].ID1 = MapBlocks[51][50].ID1 = static_cast<int16_t>(c.block);
        DayTime = c.dayTime;
        audio.sounds.clear();
        host.sleeps.clear();
        LinkSteps();
        EXPECT_EQ(std::vector<int>{c.sound}, audio.sounds) << c.land << " " << c.block;
        EXPECT_EQ(c.pause, host.TotalSleep()) << c.land << " " << c.block << " " << c.dayTime;
        for (int ms : host.sleeps) EXPECT_LE(ms, 100) << "the pause is taken in slices";
    }
}

TEST_F(Teleport, ChoosingToQuitEndsThePauseButNotTheMove) {
    NMapBlocks[51][50].ID1 = 32;
    done = -1;
    LinkSteps();
    EXPECT_EQ(0, host.TotalSleep());
    EXPECT_EQ(60, SpriteX);
}

// The long pause blocks the game, but the exit prompt still opens and the quit is taken.
TEST_F(Teleport, TheExitPromptIsTakenDuringTheLongPause) {
    NMapBlocks[51][50].ID1 = 32;
    host.QueuePolls({{}, {{KEY_ESC, true}}, {}, {{KEY_Y, true}}});
    LinkSteps();
    EXPECT_EQ(1, RUSure);
    EXPECT_EQ(-1, done);
    EXPECT_EQ(600, host.TotalSleep());  // four slices and the prompt's own 200 ms
    EXPECT_EQ(60, SpriteX);
}

// Real map files in a temporary data folder: map 1 "World" (a world map), map 2 "Town" (a town
// map, indoors).
class TeleportLoads : public Teleport {
protected:
    void SetUp() override {
        Teleport::SetUp();
        test::StartHeadlessLibrary();
        test::MakeFolder("LNFData/Maps2");
        ASSERT_TRUE(test::BlockBytes().Write());
        MapValues[1].Outside = 1;
        MapValues[2].Outside = 0;
    }
    // Writes map `name` with teleport squares (x, y) -> map `target` at (tx, ty), in order.
    struct FlagSpec {
        int x, y, target, tx, ty;
    };
    static void WriteMap(const std::string& name, bool world, std::vector<FlagSpec> flags) {
        test::MapBytes map(world ? 499 : 99);
        map.Flag(1, test::FCount, static_cast<int>(flags.size()));
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const int f = static_cast<int>(i) + 1;
            map.Flag(f, test::FType, 1);
            map.Flag(f, test::FX, flags[i].x);
            map.Flag(f, test::FY, flags[i].y);
            map.Flag(f, test::FAmount, flags[i].target);
            map.Flag(f, test::FTX, flags[i].tx);
            map.Flag(f, test::FTY, flags[i].ty);
        }
        ASSERT_TRUE(test::WriteMapFile("LNFData/Maps2/" + name + ".dat", map.bytes));
    }

    test::TempWorkDir dir;
};

TEST_F(TeleportLoads, OntoAWorldMap) {
    WriteMap("World", true, {});
    Square(1, 50, 50, 1, 120, 130);
    Dark = DarkOn;
    SaveFiles[1].OutsideX = 7;
    LinkSteps();
    EXPECT_EQ(1, LandID);
    EXPECT_EQ(500, MapSize);
    EXPECT_EQ(120, SpriteX);
    EXPECT_EQ(130, SpriteY);
    EXPECT_EQ(0, FlagsCount);
    EXPECT_EQ(DarkOff, Dark);
    EXPECT_EQ(0, SaveFiles[1].OutsideX);
    EXPECT_EQ(std::vector<int>{10}, audio.tunes);  // the world's music
}

TEST_F(TeleportLoads, OntoATownMap) {
    WriteMap("Town", false, {});
    test::StandOn(1, 200, 200);
    Square(1, 200, 200, 2, 98, 99);  // the town's last cell
    Dark = DarkOff;
    LinkSteps();
    EXPECT_EQ(2, LandID);
    EXPECT_EQ(100, MapSize);
    EXPECT_EQ(98, SpriteX);
    EXPECT_EQ(99, SpriteY);
    EXPECT_EQ(DarkOn, Dark);
}

// After a map change the loop goes on over the new map's squares: one with a higher number at
// the arrival point is taken in the same call, one with a lower number is not.
TEST_F(TeleportLoads, ASquareOfTheNewMapAtTheArrivalPointIsTakenInTheSameCall) {
    WriteMap("World", true, {{120, 130, 2, 20, 20}, {120, 130, 2, 30, 31}, {5, 5, 2, 1, 1}});
    WriteMap("Town", false, {{1, 1, 1, 400, 400}, {1, 1, 1, 400, 400}, {30, 31, 2, 40, 41}});
    Square(1, 50, 50, 1, 120, 130);
    LinkSteps();
    EXPECT_EQ(2, LandID);
    EXPECT_EQ(40, SpriteX);
    EXPECT_EQ(41, SpriteY);
    EXPECT_EQ(3, audio.Count(SoundTeleport));
}

TEST_F(TeleportLoads, AMapThatCannotBeLoadedLeavesThePartyWhereItIs) {
    Square(1, 50, 50, 1, 120, 130);  // no World.dat
    LinkSteps();
    EXPECT_EQ(2, LandID);
    EXPECT_EQ(50, SpriteX);
    EXPECT_EQ(50, SpriteY);
}

}  // namespace
}  // namespace lnf
