// A buff cast from the field menu lasts in the field, but never into a save: the save is made
// of the members as they are without it.
#include <gtest/gtest.h>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNFMaps.h"
#include "data/Text.h"
#include "engine/Input.h"
#include "engine/SavedGame.h"
#include "tests/support/DbFixture.h"
#include "tests/unit/MenuFixture.h"

namespace lnf {
namespace {

using test::MenuTest;

TEST_F(MenuTest, AFieldBuffIsUndoneBeforeASave) {
    test::TempWorkDir dir;
    SpellDef& focus = Spells[8];
    SetText(focus.Name, "Focus");
    focus.Effect = EffectBuff;
    focus.TempStats = TempStatsInt;
    focus.PercentDamageHeal = 50;
    focus.RoundDuration = 3;
    focus.Target = TargetOneAlly;
    focus.UsedWhere = UsedWhereBoth;
    Spells[1].SpellCount = 8;
    BattleCommands[2].SpellsEnabled[8] = 1;
    for (int m = 1; m <= 4; ++m) {
        Party[m].SpellsLearned[8] = 1;
        Party[m].Int = 10;
    }
    SetupSpells();

    At(MenuStageCaster, 1);
    Press(ButtonConfirm);  // Aria
    Press(ButtonConfirm);  // Magic
    while (BattleLogic[1].FinalSpellsID != 8 && Menu[MenuStageSpells].CommandID < 10)
        Press(ButtonDown);
    ASSERT_EQ(8, BattleLogic[1].FinalSpellsID);
    Press(ButtonConfirm);
    Menu[MenuStageSpellTarget].CommandID = 2;
    Press(ButtonConfirm);
    ASSERT_EQ(MenuStageSpellResult, MenuStage);
    ASSERT_EQ(15, Party[2].Int) << "the buff holds in the field";

    GameID = 1;
    ASSERT_TRUE(SaveFile1());
    EXPECT_EQ(10, Party[2].Int);
    EXPECT_EQ(0, TempStats[2][TempStatsInt]);
}

}  // namespace
}  // namespace lnf
