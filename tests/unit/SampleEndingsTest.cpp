// The endings of the sample games: each game is finished the natural way, through its real
// maps and speeches and the game's own dialogue, and the first three games' game-end files
// count as finished (the first game without the ship, the second with it, the third with the
// ship and the bird). The thing the ender asks for lies where just those vehicles take the
// party. The fourth game (the crown from Ostrel's throne hall, brought to the queen) gives the
// ship and the bird and writes no game-end file. The builder refuses a ship given in the first
// game.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "data/Codes.h"
#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "data/SaveFiles.h"
#include "engine/MapCoords.h"
#include "engine/WalkCells.h"
#include "engine/Maps.h"
#include "field/Dialogue.h"
#include "field/Field.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"
#include "tests/unit/SampleFolderFixture.h"
#include "tests/unit/WalkTestKit.h"
#include "tools/SampleBuilder.h"
#include "tools/SampleChecks.h"

namespace lnf {
namespace {

enum Vehicle { kShip = 1, kBird = 2 };
using Vehicles = std::set<int>;

// The cells of the loaded world map the party can reach from the start with the vehicles it
// owns: on foot, sailing the ship from where it lies (stepping ashore anywhere beside water),
// flying the bird from where it sits (landing where the game lets it land).
class Reach {
public:
    Reach(const SetupGameDef& setup, const Vehicles& owned) {
        Walk(ColumnOfStored(setup.StartingX), setup.StartingY);
        for (bool grew = true; grew;) {
            grew = false;
            const int sc = ColumnOfStored(setup.ShipX), sr = setup.ShipY;
            if (owned.count(kShip) && !sailed_ && NextToReached(sc, sr)) {
                sailed_ = grew = true;
                Sail(sc, sr);
            }
            const int bc = ColumnOfStored(setup.BirdX), br = setup.BirdY;
            if (owned.count(kBird) && !flown_ && reached_[bc][br]) {
                flown_ = grew = true;
                for (int c = 1; c < kWorldSize; ++c)
                    for (int r = 1; r < kWorldSize; ++r)
                        if (Landing(c, r)) Walk(c, r);
            }
        }
    }
    bool Has(int column, int row) const { return reached_[column][row]; }

private:
    static bool Ground(int c, int r) {
        return SolidAt(c, r) == PassableFree && Layer1Block(CellLayer1(c, r)).ShipPassable == 0;
    }
    static bool Water(int c, int r) {
        return SolidAt(c, r) == PassableFree && Layer1Block(CellLayer1(c, r)).ShipPassable == 1;
    }
    static bool Landing(int c, int r) { return Ground(c, r) && CellLayer2(c, r) == 0; }
    bool NextToReached(int c, int r) const {
        return reached_[c - 1][r] || reached_[c + 1][r] || reached_[c][r - 1] || reached_[c][r + 1];
    }
    template <typename Enter>
    void Flood(int c, int r, std::vector<std::vector<bool>>& seen, Enter enter) {
        std::deque<std::array<int, 2>> next{{c, r}};
        while (!next.empty()) {
            const auto [x, y] = next.front();
            next.pop_front();
            if (x < 1 || y < 1 || x >= kWorldSize || y >= kWorldSize || seen[x][y] || !enter(x, y))
                continue;
            seen[x][y] = true;
            next.push_back({x - 1, y});
            next.push_back({x + 1, y});
            next.push_back({x, y - 1});
            next.push_back({x, y + 1});
        }
    }
    void Walk(int c, int r) { Flood(c, r, reached_, Ground); }
    void Sail(int c, int r) {
        std::vector<std::vector<bool>> sea(kWorldSize, std::vector<bool>(kWorldSize));
        Flood(c, r, sea, Water);
        for (int x = 2; x < kWorldSize - 1; ++x)
            for (int y = 2; y < kWorldSize - 1; ++y)
                if (sea[x][y])
                    for (const auto& [dx, dy] : {std::array<int, 2>{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                        if (Ground(x + dx, y + dy)) Walk(x + dx, y + dy);
    }

    std::vector<std::vector<bool>> reached_ =
        std::vector<std::vector<bool>>(kWorldSize, std::vector<bool>(kWorldSize));
    bool sailed_ = false, flown_ = false;
};

// What one game's ending needs, read from its maps and speeches.
struct Ending {
    int ender = 0;                   // the speech that ends the game
    int item = 0;                    // what it asks for
    int itemMap = 0;                 // the map whose chest holds it
    std::array<int, 3> givers{};     // by vehicle: the speech of the person who gives it
};

class SampleEndings : public test::SampleFolder {
protected:
    test::HostFake host;
    test::AudioLog audio;

    // Reads the ending of `game` from the town maps its world leads to.
    Ending ReadEnding(int game) {
        Ending e;
        EXPECT_TRUE(LoadMapValues(game) && LoadSpeeches(game)) << DataError();
        EXPECT_TRUE(Load(sample::FirstMapOfGame(game))) << DataError();
        std::vector<int> towns;
        for (int f = 1; f <= FlagsCount; ++f)
            if (PermFlags[f].Type == FlagTypeTeleport) towns.push_back(PermFlags[f].Amount);
        for (int town : towns) {
            EXPECT_TRUE(Load(town)) << DataError();
            for (int n = 1; n <= NPCCount; ++n) {
                const int s = NPC[n].SpeechID;
                if (!SpeechInTable(s)) continue;
                if (Speeches[s].DialogueType == DialogueTypeGameEnd) {
                    e.ender = s;
                    e.item = Speeches[s].ItemNeededID;
                }
                const int v = Speeches[s].OwnShip;
                if (v == kShip || v == kBird) e.givers[v] = s;
            }
        }
        for (int town : towns) {
            EXPECT_TRUE(Load(town)) << DataError();
            for (int f = 1; f <= FlagsCount; ++f)
                if (PermFlags[f].Type == FlagTypeItemChest && PermFlags[f].Amount == e.item)
                    e.itemMap = town;
        }
        return e;
    }

    // Whether the world's teleport square to `map` lies among the reached cells.
    static bool Reaches(const Reach& reach, int map) {
        for (int f = 1; f <= FlagsCount; ++f) {
            const PermFlagsDef& flag = PermFlags[f];
            if (flag.Type == FlagTypeTeleport && flag.Amount == map &&
                reach.Has(ColumnOfStored(flag.X), flag.Y))
                return true;
        }
        return false;
    }

    // A talk through the field's own dialogue with someone saying speech `s`, Confirm after
    // Confirm until it ends.
    static void Talk(int s) {
        NPCCount = 1;
        NPC[1] = NPCDef{};
        NPC[1].X = 51, NPC[1].Y = 51;  // on the cell below the player, who faces down
        NPC[1].SpeechID = static_cast<int16_t>(s);
        Faceing = FaceingDown;
        EnableSolidBlocks();
        for (int press = 0; press < 20 && (press == 0 || Talking == 1); ++press) {
            JButton = static_cast<int16_t>(JoystickSetup[ButtonConfirm].ID);
            RunFieldButton(Faceing);
        }
    }
};

TEST_F(SampleEndings, EachGameFinishedTheNaturalWayWritesAGameEndFileThatCounts) {
    if (!Ready()) return;
    const struct {
        int game;
        Vehicles needed;  // what the way to the ender's item takes
        Vehicles given;   // what the game's people give on the way
        int* played;      // the game-end file's mark, or nullptr where the game writes none
        void (*load)();
    } games[] = {
        {1, {}, {}, &PlayedPrior1, LoadFileGameEnd1},
        {2, {kShip}, {kShip}, &PlayedPrior2, LoadFileGameEnd2},
        {3, {kShip, kBird}, {kShip, kBird}, &PlayedPrior3, LoadFileGameEnd3},
        {4, {}, {kShip, kBird}, nullptr, nullptr},
    };
    for (const auto& g : games) {
        SCOPED_TRACE("game " + std::to_string(g.game));
        GameID = g.game;
        ASSERT_TRUE(Loaddat() && LoadSetupGame()) << DataError();
        const Ending e = ReadEnding(g.game);
        ASSERT_NE(e.ender, 0) << "no ender in the towns";
        ASSERT_NE(e.itemMap, 0) << "no chest holds item " << e.item;
        for (int v : g.given) ASSERT_NE(e.givers[v], 0) << "nobody in the towns gives vehicle " << v;

        // The chest's map is reached with the vehicles the game needs, and with no fewer.
        ASSERT_TRUE(Load(sample::FirstMapOfGame(g.game))) << DataError();
        const SetupGameDef& setup = SetupGame[g.game];
        EXPECT_TRUE(Reaches(Reach(setup, g.needed), e.itemMap));
        for (int v : g.needed) {
            Vehicles fewer = g.needed;
            fewer.erase(v);
            EXPECT_FALSE(Reaches(Reach(setup, fewer), e.itemMap)) << "reached without vehicle " << v;
        }
        if (g.game == 1) {
            EXPECT_EQ(e.givers[kShip], 0) << "the first game gives no ship";
        }

        // The way itself, in a working folder of its own: the givers of the vehicles, the item
        // from its chest, the ender.
        test::FillWalkWorld();
        test::MakeParty(1);
        test::StandOn(2, 50, 50);
        GameID = g.game;
        ASSERT_TRUE(LoadSpeeches(g.game)) << DataError();
        test::TempWorkDir dir;
        for (int v : g.given) Talk(e.givers[v]);
        EXPECT_EQ(SaveFiles[1].ShipOwn, g.given.count(kShip) ? 1 : 0);
        EXPECT_EQ(SaveFiles[1].BirdOwn, g.given.count(kBird) ? 1 : 0);
        PartyItems[e.item].Quanity = 1;
        Talk(e.ender);
        ASSERT_EQ(SaveFiles[1].GameEnd, 1) << "the ender did not end the game";
        if (!g.played) continue;

        SaveFiles[1] = SaveFilesDef{};
        *g.played = 0;
        g.load();
        EXPECT_EQ(*g.played, PlayedPriorDone) << "the game-end file does not count";
        PlayedPrior1 = PlayedPrior2 = PlayedPrior3 = 0;
    }
}

// A speech of the first game that gives the ship is refused by the builder; the same speech
// in the second game is not.
TEST(SampleEndingChecks, TheBuilderRefusesAShipInTheFirstGame) {
    test::FillMinimalDatabase();
    for (int s = 1; s <= 3; ++s) Speeches[s].Lines[1][0] = 'x';
    Speeches[8].Lines[1][0] = 'x';
    Speeches[8].OwnShip = OwnShipShip;
    for (int table : {1, 2}) {
        std::string error;
        const bool accepted = sample::CheckTableRecords(table, error);
        EXPECT_EQ(accepted, table != 1) << table;
        if (table == 1) {
            EXPECT_NE(std::string::npos, error.find("speech 8 of map table 1")) << error;
            EXPECT_NE(std::string::npos, error.find("gives no ship")) << error;
        }
    }
}

}  // namespace
}  // namespace lnf
