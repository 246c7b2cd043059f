// The talks and finds of the built sample game: every town holds a locked door whose key a
// townsperson gives, a gold chest, an item chest and a hidden find, and people who heal, join,
// give, change a class, rename and end the game, and who give the bird and (but in the first
// game) the ship; across the games every dialogue type is spoken.
#include <gtest/gtest.h>
#include <allegro.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "data/Codes.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/MapFileLayout.h"
#include "data/RecordFiles.h"

namespace lnf {
namespace {

const std::string kSampleDir = std::string(LNF_BINARY_DIR) + "/sample";

bool ReadMap(int table, int map) {
    const MapValueDef& v = MapValues[map];
    const std::string path = MapFilePath(table, v.Name, sizeof v.Name);
    const std::size_t expected = v.Size == 0 ? kWorldMapFileSize : kTownMapFileSize;
    packfile_password(nullptr);
    PACKFILE* f = pack_fopen(path.c_str(), F_READ_PACKED);
    if (!f) return false;
    std::vector<uint8_t> bytes(expected + 1);
    const long got = pack_fread(bytes.data(), static_cast<long>(bytes.size()), f);
    pack_fclose(f);
    if (got != static_cast<long>(expected)) return false;
    layout::Decode(v.Size == 0 ? WorldMapLayout() : TownMapLayout(), bytes.data());
    return true;
}

// The speeches a talk with one of the loaded map's people can reach.
std::set<int> SpeechesOfPeople() {
    std::set<int> seen;
    std::deque<int> next;
    for (int n = 1; n <= NPC[1].NPCCount; ++n) next.push_back(NPC[n].SpeechID);
    while (!next.empty()) {
        const int s = next.front();
        next.pop_front();
        if (s < 1 || s >= kSpeeches || !seen.insert(s).second) continue;
        next.push_back(Speeches[s].SpeechLink1);
        next.push_back(Speeches[s].SpeechLink2);
    }
    return seen;
}

TEST(SampleTalks, EveryTownHoldsItsFindsAndItsPeople) {
    char previous[4096];
    ASSERT_NE(nullptr, ::getcwd(previous, sizeof previous));
    if (::chdir(kSampleDir.c_str()) != 0) GTEST_SKIP() << "no sample game in " << kSampleDir;
    if (!system_driver) install_allegro(SYSTEM_NONE, &errno, atexit);

    const struct {
        int table;
        const char* town;
        bool ship;  // the first game gives none: it counts as finished only without one
    } towns[] = {{1, "Brightwater", false}, {2, "Saltmere", true}, {3, "Thornfield", true},
                 {3, "Ostrel", true}};
    std::set<int> types;
    for (const auto& t : towns) {
        SCOPED_TRACE(t.town);
        ASSERT_TRUE(LoadMapValues(t.table) && LoadSpeeches(t.table));
        for (int s = 1; s < kSpeeches; ++s) types.insert(Speeches[s].DialogueType);
        int map = 0;
        for (int m = 1; m < kMapValues; ++m)
            if (std::string(MapValues[m].Name) == t.town) map = m;
        ASSERT_NE(0, map);
        ASSERT_TRUE(ReadMap(t.table, map));

        const std::set<int> spoken = SpeechesOfPeople();
        std::set<int> spokenTypes, vehicles, gifts;
        for (int s : spoken) {
            spokenTypes.insert(Speeches[s].DialogueType);
            vehicles.insert(Speeches[s].OwnShip);
            if (Speeches[s].DialogueType == DialogueTypeGift) gifts.insert(Speeches[s].GiveItem);
        }
        for (int type : {DialogueTypePriest, DialogueTypeJoin, DialogueTypeGift, DialogueTypeGameEnd,
                         DialogueTypeClassChange, DialogueTypeRename})
            EXPECT_EQ(1u, spokenTypes.count(type)) << "dialogue type " << type;
        EXPECT_EQ(t.ship ? 1u : 0u, vehicles.count(OwnShipShip)) << "a ship giver";
        EXPECT_EQ(1u, vehicles.count(OwnShipBird)) << "a bird giver";

        std::set<int> kinds;
        for (int f = 1; f <= PermFlags[1].Count; ++f) {
            kinds.insert(PermFlags[f].Type);
            if (PermFlags[f].Type == FlagTypeDoor) {
                EXPECT_EQ(1u, gifts.count(PermFlags[f].Amount)) << "a townsperson gives the door's key";
            }
        }
        for (int kind : {FlagTypeDoor, FlagTypeGoldChest, FlagTypeItemChest, FlagTypeHiddenItem})
            EXPECT_EQ(1u, kinds.count(kind)) << "flag kind " << kind;
    }
    for (int type = DialogueTypePlain; type <= DialogueTypeMastered; ++type)
        EXPECT_EQ(1u, types.count(type)) << "dialogue type " << type << " in no game";
    ASSERT_EQ(0, ::chdir(previous));
}

}  // namespace
}  // namespace lnf
