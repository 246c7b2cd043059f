// Frames drawn again exactly as before stay on the pages: a field frame or a selection screen
// whose key has not changed is neither drawn nor shown again, and whatever is drawn over a
// kept frame (the exit question) or changes its key shows as a freshly drawn frame would. A
// field frame with a window open is shown only when it changed, and then as drawn afresh.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "data/Codes.h"
#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/Frame.h"
#include "engine/FrameKey.h"
#include "engine/MainLoop.h"
#include "engine/ModeScreens.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"
#include "field/Dialogue.h"
#include "field/MenuLogic.h"
#include "field/OverlayKey.h"
#include "tests/render/MapViewFixture.h"
#include "tests/render/ShownPages.h"
#include "tests/support/DbFixture.h"
#include "tests/support/HostFake.h"

namespace lnf {
namespace {

using test::CountShow;
using test::SamePixels;
using test::shows;

class KeptFrames : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillMinimalDatabase();
        test::MakeFixturePictures();
        menu::CasterRefused = false;  // the field's own flags, which the state reset leaves
        SaveFailedShown = false;
        LandID = 1;
        SpriteX = SpriteY = 250;
        GameStart = GameStartPlay;
        DisSound = 1;
        page_num = 1;
        for (int x = 240; x <= 262; ++x)
            for (int y = 240; y <= 260; ++y) MapBlocks[x][y] = MapDef{1, 0, 0};
        reference = create_bitmap(kPageW, kPageH);
        shows = 0;
        SetShowHook(CountShow);
        SetFramesKeptOnMemoryPages(true);
    }
    void TearDown() override {
        SetFramesKeptOnMemoryPages(false);
        SetShowHook(nullptr);
        destroy_bitmap(reference);
    }
    // The frame of the current state drawn afresh on both pages, without keeping: its picture.
    void DrawReference(void (*draw)()) {
        SetFramesKeptOnMemoryPages(false);
        const int saved = shows;
        draw();
        blit(ShownPage(), reference, 0, 0, 0, 0, kPageW, kPageH);
        draw();
        shows = saved;
        SetFramesKeptOnMemoryPages(true);
    }
    BITMAP* reference = nullptr;
    test::HostFake host;
};

TEST_F(KeptFrames, AFieldFrameStaysWhileNothingChangesAndOverlaysStillShow) {
    PlayerSprite = 2;
    Face = 1;
    PaintPicture();
    PaintPicture();
    EXPECT_EQ(shows, 2);
    const int backPage = page_num;
    for (int pass = 0; pass < 3; ++pass) PaintPicture();
    EXPECT_EQ(shows, 2) << "the frame on screen is the one that would be drawn";
    EXPECT_EQ(page_num, backPage);

    // The exit question opens: drawn over the kept frame, it shows as on a fresh frame.
    RUSure = 1;
    DrawReference(PaintPicture);
    shows = 0;
    RUSure = 0;
    PaintPicture();
    PaintPicture();  // both pages hold the frame without the question again
    RUSure = 1;
    shows = 0;
    PaintPicture();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(SamePixels(ShownPage(), reference));

    // It closes: the next frames are drawn whole, without it.
    RUSure = 0;
    DrawReference(PaintPicture);
    shows = 0;
    PaintPicture();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(SamePixels(ShownPage(), reference));

    // The next walking frame changes the key.
    PaintPicture();
    shows = 0;
    Face = 2;
    DrawReference(PaintPicture);
    Face = 1;
    PaintPicture();
    PaintPicture();
    shows = 0;
    Face = 2;
    PaintPicture();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(SamePixels(ShownPage(), reference));

    // Something else drawing on a page is never mistaken for the kept frame.
    PaintPicture();
    clear_to_color(BackPage(), makecol(255, 0, 0));
    shows = 0;
    PaintPicture();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(SamePixels(ShownPage(), reference));
}

struct WindowCase {
    const char* what;
    void (*open)();
    void (*keyedChange)(bool on);    // a change of the windows' state (or its undoing)
    void (*unkeyedChange)(bool on);  // a change of what they show that only the picture tells
                                     // (a database value, which no rule changes in play)
};

void SetLine(char (&line)[50], const char* text) { std::snprintf(line, sizeof line, "%s", text); }

TEST_F(KeptFrames, AFieldWindowIsShownOnlyWhenItChanged) {
    const WindowCase cases[] = {
        {"a speech",
         [] {
             SetLine(Speeches[5].Lines[1], "Hello there.");
             SetLine(Speeches[5].Lines[2], "Stay a while.");
             CurrSpeechID = 5;
             Talking = 1;
             SYesNo = 1;
         },
         [](bool on) { SYesNo = on ? 2 : 1; },
         [](bool on) { SetLine(Speeches[5].Lines[2], on ? "Go away now." : "Stay a while."); }},
        {"the field menu",
         [] {
             MenuStage = 1;
             Menu[1].CommandID = 1;
             CharBattleCount = 1;  // the hero's status window shows his name
             BattleLogic[1].PartyMemberID = 1;
             ShowCoordinates = 5;  // the coordinates show on maps that are not return maps
         },
         [](bool on) { Menu[1].CommandID = on ? 2 : 1; },
         [](bool on) { MapValues[LandID].Return = on ? 1 : 0; }},
        {"the field menu's caster list",
         [] {
             MenuStage = MenuStageCaster;
             Menu[MenuStageCaster].CommandID = 1;
             CharBattleCount = 1;
             BattleLogic[1].PartyMemberID = 1;
             std::snprintf(Party[1].Name, sizeof Party[1].Name, "%s", "Aren");
             CurrTurn = 1;
         },
         // The caster can not move: the red line under the list.
         [](bool on) { menu::CasterRefused = on; },
         nullptr},
    };
    // The frame after `change`, drawn afresh, is in `reference`; then the window is back on
    // screen as it was, kept.
    auto referenceOf = [this](void (*change)(bool)) {
        change(true);
        DrawReference(PaintPicture);
        change(false);
        PaintPicture();
        PaintPicture();
        shows = 0;
        change(true);
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerSprite = 2;
        Face = 1;
        c.open();
        if (c.unkeyedChange != nullptr) c.unkeyedChange(false);
        PaintPicture();
        PaintPicture();
        shows = 0;
        for (int pass = 0; pass < 40; ++pass) PaintPicture();
        EXPECT_EQ(shows, 0) << "the frame on screen is the one that would be drawn";

        referenceOf(c.keyedChange);
        PaintPicture();
        EXPECT_EQ(shows, 1) << "shown at once";
        EXPECT_TRUE(SamePixels(ShownPage(), reference));

        if (c.unkeyedChange != nullptr) {
            referenceOf(c.unkeyedChange);
            for (int pass = 0; pass < 16; ++pass) PaintPicture();
            EXPECT_EQ(shows, 1) << "shown within 16 frames";
            EXPECT_TRUE(SamePixels(ShownPage(), reference));
        }

        Talking = 0;
        MenuStage = 0;
        DrawReference(PaintPicture);
        shows = 0;
        PaintPicture();
        EXPECT_EQ(shows, 1) << "closed, the field shows again";
        EXPECT_TRUE(SamePixels(ShownPage(), reference));
    }
}

struct KeyedValue {
    const char* what;
    void (*change)();
};

unsigned long long WindowsKey() {
    FrameKey k;
    KeyFieldOverlays(k);
    return k.Value();
}

// Every value that a painter of the field windows reads changes the key of their state (the
// database tables, read with the game, are in it by GameID).
TEST_F(KeptFrames, TheFieldWindowsKeyHoldsEveryValueTheyDrawFrom) {
    CharBattleCount = 2;
    BattleLogic[1].PartyMemberID = 1;
    BattleLogic[2].PartyMemberID = 2;
    CurrTurn = 1;
    Party[1].BattleCommandsID[1] = Party[2].BattleCommandsID[1] = 5;
    Menu[MenuStageLinkCommand].CommandID = 1;
    Menu[MenuStageLinkSpell].CommandID = 1;
    const KeyedValue values[] = {
        // The windows' states, cursors and messages.
        {"the menu level", [] { MenuStage = MenuStageStatus; }},
        {"a menu cursor", [] { ++Menu[MenuStageStatusWho].CommandID; }},
        {"the shop stage", [] { ShopStage = ShopStageBuy; }},
        {"the open shop", [] { ++CurrShopID; }},
        {"the shop cursor", [] { ++ShopCursor; }},
        {"the quantity bought or sold", [] { ++TotalBuyQty; }},
        {"a talk", [] { Talking = 1; }},
        {"the speech", [] { ++CurrSpeechID; }},
        {"the speech's question", [] { SYesNo = SYesNoNo; }},
        {"the search", [] { Searching = SearchingShown; }},
        {"the door text", [] { DoorBool = 1; }},
        {"the door's key", [] { ++DoorID; }},
        {"nothing to equip", [] { CantEquip = 1; }},
        {"the name entry", [] { NameChange = NameChangeTyping; }},
        {"the name typed", [] { NameLetter += 'A'; }},
        {"the exit question", [] { RUSure = 1; }},
        {"the members left for a group spell", [] { ++SNumber; }},
        {"the return-square message", [] { ReturnSquareActivate = ReturnSquareShown; }},
        {"the developer's watch value", [] { ++abc; }},
        {"the acting member", [] { CurrTurn = 2; }},
        {"the key item that glowed", [] { ++doh; }},
        {"the caster who can not move", [] { menu::CasterRefused = true; }},
        {"the failed save", [] { SaveFailedShown = true; }},
        {"a result line", [] { ResultL2[0] = 'x'; }},
        {"another result line", [] { ResultL3[0] = 'y'; }},
        // The party.
        {"the gold", [] { PartyGold += 5; }},
        {"a member's name", [] { Party[2].Name[0] = 'Z'; }},
        {"a member's class", [] { ++Party[2].ClassID; }},
        {"a member's stats", [] { ++Party[2].Strength; }},
        {"a member's most hit points", [] { ++Party[2].HPMax2; }},
        {"a member's level and experience", [] { Party[2].XP += 3; }},
        {"a member's equipment", [] { ++Party[2].Weapon; }},
        {"a member's learned spells", [] { Party[2].SpellsLearned[7] = 1; }},
        {"a member's battle commands", [] { ++Party[2].BattleCommandsIDCount; }},
        {"a member's command order", [] { Party[2].UBattleCommandsID[1] = 1; }},
        {"a member's field commands", [] { Party[2].MapCommandsID[1] = 4; }},
        {"a member's skill links", [] { Party[2].SkillsLinkedtoSpellID[1] = 3; }},
        {"a member's immunities", [] { Party[2].ImmuneStone = 1; }},
        {"a member's protections", [] { Party[2].ArmorElements[2] = 3; }},
        {"a member's mastered classes", [] { Party[2].ClassesMastered[4] = 1; }},
        {"the equipment skills of the party", [] { ++PartyGoldUp; }},
        {"a record outside the battle order", [] { Party[9].Name[0] = 'Q'; }},
        {"the spell under the link cursors",
         [] { menu::WorkingMember()->BattleSpellsID[5][1] = 12; }},
        {"the bag", [] { ++PartyItems[3].Quanity; }},
        {"a battle slot's hit points", [] { BattleLogic[2].HP += 4; }},
        {"a battle slot's target", [] { ++BattleLogic[1].TargetID; }},
        {"a battle slot's result", [] { BattleLogic[1].Result += 9; }},
        {"a battle slot's chosen spell", [] { ++BattleLogic[1].FinalSpellsID; }},
        {"the battle order picked", [] { BattleLogic[2].UPartyMemberID = 1; }},
        {"the members in battle", [] { CharBattleCount = 1; }},
        {"a return point", [] { SaveFiles[1].ReturnX[2] = 40; }},
        {"a return point's name", [] { SaveFiles[1].ReturnNameID[2] = 3; }},
        {"the difficulty", [] { ++EasyMode; }},
        {"the game", [] { ++GameID; }},
        // The place.
        {"the map", [] { ++LandID; }},
        {"the player's column", [] { ++SpriteX; }},
        {"the player's row", [] { ++SpriteY; }},
        {"the coordinates switch", [] { ShowCoordinates = 5; }},
        // The developer overlay.
        {"the developer level", [] {
             ZQEdit = 1;
             ZQMode = 1;
         }},
        {"the frame rate", [] { framerate.store(framerate.load() + 1); }},
        {"the step speed", [] { Speed += 0.0001; }},
        {"the ship owned", [] { SaveFiles[1].ShipOwn = 1; }},
        {"the bird owned", [] { SaveFiles[1].BirdOwn = 1; }},
    };
    for (const KeyedValue& v : values) {
        SCOPED_TRACE(v.what);
        const unsigned long long before = WindowsKey();
        v.change();
        EXPECT_NE(WindowsKey(), before);
    }
}

void SelectionPass() {
    done = 0;
    MainLoopPass();
}

TEST_F(KeptFrames, TheSelectionScreenStaysUntilItsCursorMoves) {
    GameStart = GameStartSelect;
    GameMenu = 1;
    SMax = 3;
    SelectionPass();
    SelectionPass();
    shows = 0;
    SelectionPass();
    SelectionPass();
    EXPECT_EQ(shows, 0);

    GameMenu = 2;
    DrawReference(SelectionPass);
    GameMenu = 1;
    SelectionPass();
    SelectionPass();
    shows = 0;
    GameMenu = 2;
    SelectionPass();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(SamePixels(ShownPage(), reference));
}

}  // namespace
}  // namespace lnf
