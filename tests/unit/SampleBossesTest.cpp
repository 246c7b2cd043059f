// The sample's bosses: a boss speech makes the boss vanish once the fight starts (the builder
// refuses one that does not), and a boss that guards a chest stands where the party must pass
// him to reach it.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "data/Codes.h"
#include "data/FileIO.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "data/RecordFiles.h"
#include "engine/MapCoords.h"
#include "engine/Maps.h"
#include "engine/WalkCells.h"
#include "tests/support/DbFixture.h"
#include "tests/unit/SampleFolderFixture.h"
#include "tools/SampleChecks.h"

namespace lnf {
namespace {

TEST(SampleBossChecks, TheBuilderRefusesABossSpeechWithoutVanishing) {
    const struct {
        const char* what;
        int type;
        int vanishes;
        bool accepted;
    } cases[] = {
        {"a boss that vanishes", DialogueTypeBoss, 1, true},
        {"a boss that stays", DialogueTypeBoss, 0, false},
        {"a super boss that stays", DialogueTypeSuperBoss, 0, false},
        {"a plain speech that stays", DialogueTypePlain, 0, true},
    };
    // The four rows share one set-up, and two of them are accepted, so a refusal can only come
    // from the DialogueType and TurnInvisable given to speech 200.
    for (const auto& c : cases) {
        test::FillMinimalDatabase();
        for (int s = 1; s <= 3; ++s) Speeches[s].Lines[1][0] = 'x';
        SpeechDef& boss = Speeches[200];
        boss.Lines[1][0] = 'x';
        boss.DialogueType = static_cast<int16_t>(c.type);
        boss.BossID = 1;
        boss.TurnInvisable = static_cast<int16_t>(c.vanishes);
        std::string error;
        EXPECT_EQ(c.accepted, sample::CheckTableRecords(2, error)) << c.what << ": " << error;
        // A refusal has to name the record, its map table (the 2 passed in) and the field, so that
        // the data can be corrected from the message alone.
        if (!c.accepted) {
            EXPECT_NE(std::string::npos, error.find("speech 200 of map table 2")) << error;
            EXPECT_NE(std::string::npos, error.find("TurnInvisable")) << error;
        }
    }
}

class SampleBosses : public test::SampleFolder {
protected:
    // The cells of the loaded town map reached on foot from its first teleport square.
    static std::vector<std::vector<bool>> Reached() {
        // Indexed [column][row] from 1; row and column 0 stay false because the walk rejects them.
        std::vector<std::vector<bool>> seen(kTownSize, std::vector<bool>(kTownSize));
        std::deque<std::array<int, 2>> next;
        // The loop stops at the first teleport square, as the queue is then no longer empty. A map
        // without one leaves the queue empty, and no cell counts as reached.
        for (int f = 1; f <= FlagsCount && next.empty(); ++f)
            if (PermFlags[f].Type == FlagTypeTeleport)
                next.push_back({ColumnOfStored(PermFlags[f].X), PermFlags[f].Y});
        while (!next.empty()) {
            const auto [c, r] = next.front();
            next.pop_front();
            // The bounds come first because seen and the grid are indexed with c and r right
            // after. A cell can be queued by several neighbours; the seen test drops the repeats
            // and lets the walk end. The start square and the chest's own cell must be free too,
            // or they are not reached.
            if (c < 1 || r < 1 || c >= kTownSize || r >= kTownSize || seen[c][r] ||
                SolidAt(c, r) != PassableFree)
                continue;
            seen[c][r] = true;
            for (const auto& [dc, dr] : {std::array<int, 2>{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                next.push_back({c + dc, r + dr});
        }
        return seen;
    }
};

TEST_F(SampleBosses, ABossStandsBetweenThePartyAndWhatHeGuards) {
    if (!Ready()) return;
    const struct {
        int game;
        int map;
        int item;  // the chest he guards
    } bosses[] = {
        {2, 3, 19},  // the Frost Giant and the Sunstone
        {3, 3, 22},  // the warlord of the roots and the Heartroot
    };
    for (const auto& b : bosses) {
        SCOPED_TRACE("game " + std::to_string(b.game));
        GameID = b.game;
        ASSERT_TRUE(LoadMapValues(b.game) && LoadSpeeches(b.game)) << DataError();
        ASSERT_TRUE(Load(b.map)) << DataError();
        // People count from 1, so 0 means none found; with several bosses the last one is kept.
        int boss = 0;
        for (int n = 1; n <= NPCCount; ++n)
            if (Speeches[NPC[n].SpeechID].DialogueType == DialogueTypeBoss) boss = n;
        ASSERT_NE(boss, 0) << "no boss on map " << b.map;
        EXPECT_GT(Speeches[NPC[boss].SpeechID].TurnInvisable, 0) << "the beaten boss stays";
        int chestColumn = 0, chestRow = 0;
        for (int f = 1; f <= FlagsCount; ++f)
            if (PermFlags[f].Type == FlagTypeItemChest && PermFlags[f].Amount == b.item) {
                chestColumn = ColumnOfStored(PermFlags[f].X);
                chestRow = PermFlags[f].Y;
            }
        // Column 0 is never reached, so without this stop a missing chest would pass the first
        // reachability check below.
        ASSERT_NE(chestColumn, 0) << "no chest of item " << b.item;

        EnableSolidBlocks();
        // On its own this would also hold for a chest walled off from everywhere; the second walk,
        // with only the boss gone, shows that he is what blocks the way.
        EXPECT_FALSE(Reached()[chestColumn][chestRow]) << "the chest is reached past the boss";
        NPC[boss].IsDead = 1;
        // The walk reads the grid, not the people, so hiding the boss opens his cell only after
        // this rebuild.
        EnableSolidBlocks();
        EXPECT_TRUE(Reached()[chestColumn][chestRow]) << "the chest is not reached once he is gone";
    }
}

}  // namespace
}  // namespace lnf
