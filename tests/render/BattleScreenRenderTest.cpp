// The battle screen: a full line-up of seven monsters, four members (one fallen, one
// poisoned), two summons, the command window and the target cursor, against a reference;
// and the line-up's placement and cursors by pixel.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "battle/LineUp.h"
#include "battle/StageHandler.h"
#include "tests/support/BattleFixture.h"

namespace lnf::test {
namespace {

class BattleScreen : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        page_num = 1;
        DayTime = 3;
        clear_bitmap(BackPage());
    }
};

TEST_F(BattleScreen, AFullLineUpWithEveryWindow) {
    Hero(2, 2, "Bren");
    Hero(3, 3, "Cato");
    Hero(4, 4, "Dara");
    Meet({1, 2, 3, 4, 1, 2, 3});
    BattleBegin();
    SetSlotHP(3, 0);
    BattleLogic[2].Poisoned = 1;
    SummonBattleCount = 2;
    for (int s = 12; s <= 13; ++s) {
        BattleLogic[s].MonID = 4;
        BattleLogic[s].Dead = s == 13;
        BattleLogic[s].HP = s == 12 ? 30 : 0;
    }
    CurrTurn = 1;
    BattleLogic[1].TargetID = 6;
    BattleStage = BattleStageAttackTarget;
    DisplayBattleWindows();
    PaintMonster();
    CheckCommand();
    std::string message;
    EXPECT_TRUE(MatchesReference(BackPage(), "battle_full_lineup", message)) << message;
}

TEST_F(BattleScreen, TheLineUpStandsOnOneBaselineAndKeepsItsGaps) {
    Meet({1, 2, 3});  // widths 40, 60 and 20: 240 at twice the size
    BattleBegin();
    PaintMonster();
    EXPECT_EQ(Wid, 240);
    EXPECT_EQ(LineUpSlotX(5), 200);
    EXPECT_EQ(LineUpSlotX(6), 280);
    EXPECT_EQ(LineUpSlotX(7), 400);
    EXPECT_EQ(At(BackPage(), 200, 269), Colour(makecol(200, 40, 40)));  // the first monster's last row
    EXPECT_EQ(At(BackPage(), 400, 170), Colour(makecol(40, 40, 200)));  // 50 high: from row 170
    SetSlotHP(6, 0);
    clear_bitmap(BackPage());
    PaintMonster();
    EXPECT_NE(At(BackPage(), 300, 260), Colour(makecol(40, 200, 40)));  // the gap
    EXPECT_EQ(At(BackPage(), 400, 260), Colour(makecol(40, 40, 200)));  // the third stays in place
    BattleLogic[7].Blink = 1;
    clear_bitmap(BackPage());
    PaintMonster();
    EXPECT_NE(At(BackPage(), 400, 260), Colour(makecol(40, 40, 200)));  // hit: not drawn
}

TEST_F(BattleScreen, TheCursors) {
    Meet({1});  // 40 x 30: drawn 80 x 60 at (280, 210)
    BattleBegin();
    PaintMonster();
    EXPECT_EQ(At(BackPage(), 280, 210), Colour(makecol(200, 40, 40)));
    CurrTurn = 1;
    BattleLogic[1].TargetID = 5;
    MonSelect();  // a 16-pixel cursor at (313, 290)
    EXPECT_EQ(At(BackPage(), 313, 290), Colour(makecol(255, 255, 0)));
    EXPECT_NE(At(BackPage(), 312, 290), Colour(makecol(255, 255, 0)));
    BattleLogic[1].TargetID = 3;
    CharSelect();
    EXPECT_EQ(At(BackPage(), 360, 70), Colour(makecol(255, 255, 0)));
    clear_bitmap(BackPage());
    MonTurn();  // a member's turn: no marker
    EXPECT_EQ(At(BackPage(), 313, 290), (Rgb{0, 0, 0}));
}

TEST_F(BattleScreen, StatusWindowsOfAFallenMemberAndTheStateCycle) {
    Hero(2, 2, "Bren");
    Meet({1});
    BattleBegin();
    SetSlotHP(2, 0);
    BattleLogic[1].Poisoned = 1;
    BattleLogic[1].Silenced = 1;
    DisplayBattleWindows();
    EXPECT_TRUE(ShowsText(BackPage(), "NM: Bren", 220, 10, 255, 0, 0));
    EXPECT_TRUE(ShowsText(BackPage(), "St: Dead", 220, 50, 255, 0, 0));
    EXPECT_TRUE(ShowsText(BackPage(), "St: Poisoned", 110, 50, 255, 255, 255));
    for (int i = 0; i < 25; ++i) DisplayBattleWindows();
    clear_bitmap(BackPage());
    DisplayBattleWindows();
    EXPECT_TRUE(ShowsText(BackPage(), "St: Silenced", 110, 50, 255, 255, 255));
    // The party window of two members is seven tiles wide.
    EXPECT_NE(At(BackPage(), 96 + 7 * 32 - 16, 16), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(BackPage(), 96 + 7 * 32 + 16, 16), (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace lnf::test
