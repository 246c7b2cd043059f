// The sample game's random battles: on the open ground around each game's start a new hero
// wins by attacking alone.
#include <allegro.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "battle/Battle.h"
#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "data/SettingsFiles.h"
#include "engine/MapCoords.h"
#include "engine/Maps.h"
#include "engine/Pages.h"
#include "party/Party.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"
#include "tests/unit/MapFixture.h"

namespace lnf {
namespace {

// Plays real battles from the sample game's own record files, with no display, and counts how many
// a new hero wins. The fixture moves into the sample folder and loads the records into the game's
// global tables, then Fight plays one battle on a given cell by feeding key polls frame by frame.
// The test finds the encounter groups near each start and calls Fight repeatedly for each group.
// Everything passes through globals, so the map and GameID must be set before Fight runs.
class SampleBattles : public ::testing::Test {
protected:
    void SetUp() override {
        test::StartHeadlessLibrary();
        test::FillMinimalDatabase();
        const std::string folder = std::string(LNF_BINARY_DIR) + "/sample";
        // Skipping here leaves moved_ false, so TearDown does not change folder.
        if (::access((folder + "/LNFData/LNC.dat").c_str(), F_OK) != 0)
            GTEST_SKIP() << "no sample game in " << folder;
        if (!::getcwd(previous_, sizeof previous_)) previous_[0] = '\0';
        ASSERT_EQ(0, ::chdir(folder.c_str()));
        moved_ = true;
        for (auto load : {LoadSetupGame, LoadItems, LoadBattleCommands, LoadSpells, LoadMonsters,
                          LoadBattles, LoadCharacters, LoadClass, LoadBase})
            ASSERT_TRUE(load()) << DataError();
        DefaultConfig();
        DefaultJoystick();
        ASSERT_TRUE(CreateMemoryPages());
        DisSound = 1;
    }
    void TearDown() override {
        if (moved_ && previous_[0]) {
            EXPECT_EQ(0, ::chdir(previous_));
        }
        std::memset(const_cast<char*>(key), 0, KEY_MAX);
    }

    // One battle of a new hero on the world cell (column, row), attacking every turn; true
    // when won.
    bool Fight(int column, int row) {
        NewGame();
        SpriteX = StoredOfColumn(column);
        SpriteY = row;
        GameStart = GameStartPlay;
        BattleBool = 0;
        ZQMode = ZQModeEncounters;  // the encounter on this very step
        CheckforBattle();
        ZQMode = ZQModeOff;
        if (BattleBool != 1) return false;
        // The frame cap ends a battle that never finishes; BattleBool is then still 1, so it
        // counts as not won.
        for (int frame = 0; frame < 20000 && BattleBool == 1 && GameStart == GameStartPlay;
             ++frame) {
            if (TurnEnd == 1) {
                BattleShowTurnEnd();
                continue;
            }
            // Right Control is down only in the three stages that wait for a choice; other stages
            // get a poll with no keys.
            const bool choose = BattleStage == BattleStageOpening ||
                                BattleStage == BattleStageCommand ||
                                BattleStage == BattleStageAttackTarget;
            host.QueuePolls({choose ? std::map<int, bool>{{KEY_RCONTROL, true}}
                                    : std::map<int, bool>{}});
            BattleMain();
        }
        // A battle that ends by changing GameStart is not a win, even if BattleBool is 0.
        return BattleBool == 0 && GameStart == GameStartPlay;
    }

    test::HostFake host;
    char previous_[4096] = {};
    bool moved_ = false;
};

TEST_F(SampleBattles, ANewHeroWinsTheBattlesAroundTheStartByAttacking) {
    for (int game = 1; game <= 4; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        GameID = game;
        ASSERT_TRUE(LoadMapValues(game)) << DataError();
        LandID = game == 4 ? 166 : 1;
        ASSERT_TRUE(LoadMap(MapValues[LandID].Name)) << DataError();
        const SetupGameDef& setup = SetupGame[game];
        const int c0 = ColumnOfStored(setup.StartingX), r0 = setup.StartingY;
        std::set<int> groups;
        int cells[1001][2] = {};
        for (int c = c0 - 2; c <= c0 + 2; ++c)
            for (int r = r0 - 2; r <= r0 + 2; ++r) {
                const int g = MapBlocks[c][r].BattleID;
                // insert reports true only for a group's first cell, so later cells of the same
                // group do not replace it. The bounds keep g inside cells.
                if (g > 0 && g < 1001 && groups.insert(g).second) {
                    cells[g][0] = c;
                    cells[g][1] = r;
                }
            }
        // Without this check, an empty set would pass with no battle fought.
        ASSERT_FALSE(groups.empty()) << "no encounters around the start";
        for (int g : groups) {
            SCOPED_TRACE(testing::Message() << "group " << g);
            int wins = 0;
            const int trials = 30;
            for (int t = 0; t < trials; ++t) {
                // Seeds run 5000, 5097 up to 7813, the same for each group, so a failure can be
                // repeated.
                Host.Seed(static_cast<unsigned>(5000 + 97 * t));
                wins += Fight(cells[g][0], cells[g][1]);
            }
            // 30 * 9 / 10 is 27, so three losses are tolerated; a fight that never started counts
            // as one.
            EXPECT_GE(wins, trials * 9 / 10);
        }
    }
}

}  // namespace
}  // namespace lnf
