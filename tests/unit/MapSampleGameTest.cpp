// The sample game's maps through the game's own loaders: every named map of every game loads,
// the hero starts on a free cell of the first world map, and every teleport square leads to a
// map that loads and to a cell of it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "engine/MapCoords.h"
#include "engine/Maps.h"
#include "tests/support/DbFixture.h"
#include "tests/unit/MapFixture.h"
#include "tests/unit/SampleFolderFixture.h"

namespace lnf {
namespace {

class SampleGameMaps : public test::SampleFolder {
protected:
    void SetUp() override {
        SampleFolder::SetUp();
        if (!Ready()) return;
        ASSERT_TRUE(LoadSetupGame()) << DataError();
        DisSound = 1;
    }
};

TEST_F(SampleGameMaps, EveryMapLoadsAndEveryTeleportLeadsToALoadableCell) {
    for (int game = 1; game <= 4; ++game) {
        GameID = game;
        ASSERT_TRUE(LoadMapValues(game)) << DataError();
        const int first = game == 4 ? 166 : 1;
        ASSERT_NE('\0', MapValues[first].Name[0]) << "game " << game;
        ASSERT_EQ(0, MapValues[first].Size) << "game " << game << ": the first map is a world";

        // The story screen's start: the hero stands on a free cell of the first map.
        ASSERT_TRUE(Load(first)) << "game " << game << ": " << DataError();
        const int column = ColumnOfStored(SetupGame[game].StartingX), row = SetupGame[game].StartingY;
        ASSERT_TRUE(CellOnCurrentMap(column, row)) << "game " << game;
        EXPECT_EQ(0, Solids[column][row].Passable) << "game " << game << " start";

        int maps = 0;
        for (int id = 1; id < kMapValues; ++id) {
            if (MapValues[id].Name[0] == '\0') continue;
            ++maps;
            ASSERT_TRUE(Load(id)) << "game " << game << " map " << id << ": " << DataError();
            std::vector<PermFlagsDef> teleports;
            for (int f = 1; f <= FlagsCount; ++f)
                if (PermFlags[f].Type == 1) teleports.push_back(PermFlags[f]);
            for (const PermFlagsDef& t : teleports) {
                ASSERT_NE('\0', MapValues[t.Amount].Name[0])
                    << "game " << game << " map " << id << " teleport to " << t.Amount;
                ASSERT_TRUE(Load(t.Amount)) << DataError();
                EXPECT_TRUE(CellOnCurrentMap(ColumnOfStored(t.TX), t.TY))
                    << "game " << game << " map " << id << " teleport to " << t.Amount;
                ASSERT_TRUE(Load(id));
            }
        }
        EXPECT_GE(maps, 2) << "game " << game << ": a world and a town at least";
    }
}

}  // namespace
}  // namespace lnf
