// The sample game's spells as the build leaves them: a member with the Magic command can meet
// every effect and every status with its cure, items cast theirs, monsters cast theirs, and
// every spell the data names exists.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <unistd.h>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/RecordFiles.h"

namespace lnf {
namespace {

const std::string kSampleDir = std::string(LNF_BINARY_DIR) + "/sample";

class SampleSpells : public testing::Test {
protected:
    void SetUp() override {
        ResetState();
        char here[4096];
        ASSERT_TRUE(::getcwd(here, sizeof here));
        previous_ = here;
        ASSERT_EQ(0, ::chdir(kSampleDir.c_str())) << "build the target sample_data";
        ASSERT_TRUE(LoadSpells() && LoadItems() && LoadMonsters() && LoadBattleCommands());
    }
    void TearDown() override { ASSERT_EQ(0, ::chdir(previous_.c_str())); }
    std::string previous_;
};

TEST_F(SampleSpells, AMageMeetsEveryEffectAndStatus) {
    const int count = Spells[1].SpellCount;
    std::set<int> effects;
    std::set<std::pair<int, int>> statuses;  // (status field, value)
    for (int s = 1; s <= count; ++s) {
        const SpellDef& sp = Spells[s];
        if (BattleCommands[2].SpellsEnabled[s] != 1 || sp.AutoLearnedatLvl != 0) continue;
        effects.insert(sp.Effect);
        const int16_t fields[] = {sp.Poisons, sp.Stuns, sp.Stones, sp.Silences, sp.Blinds,
                                  sp.Confuses};
        for (int f = 0; f < 6; ++f)
            if (fields[f]) statuses.insert({f, fields[f]});
    }
    // 18 is no effect; the return (12) is taught by a spell book, not by level.
    for (int e = 1; e <= 28; ++e) {
        if (e == 18 || e == 12) continue;
        EXPECT_TRUE(effects.count(e)) << "effect " << e;
    }
    for (int f = 0; f < 6; ++f) {
        EXPECT_TRUE(statuses.count({f, StatusInflict})) << "status field " << f;
        EXPECT_TRUE(statuses.count({f, StatusCure})) << "status field " << f;
    }
}

TEST_F(SampleSpells, ItemsAndMonstersCastSpellsThatExist) {
    const int count = Spells[1].SpellCount;
    int casters = 0;
    for (int m = 1; m <= Monsters[1].MonsterCount; ++m) {
        bool knows = false;
        for (int s = 1; s < 2001; ++s)
            if (Monsters[m].SpellsEditor[s] == 1) {
                knows = true;
                EXPECT_LE(s, count) << "monster " << m;
            }
        if (knows) {
            ++casters;
            EXPECT_NE(0, Monsters[m].MonsterType) << "monster " << m << " knows spells";
        }
    }
    EXPECT_GE(casters, 3);
    for (int i = 80; i <= 85; ++i) {
        EXPECT_EQ(ItemTypeSpell, Items[i].ItemType) << "item " << i;
        EXPECT_LE(Items[i].SpellID + 1, count);
    }
}

}  // namespace
}  // namespace lnf
