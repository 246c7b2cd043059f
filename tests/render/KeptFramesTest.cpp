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
#include "engine/MainLoop.h"
#include "engine/ModeScreens.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"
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
         },
         [](bool on) { Menu[1].CommandID = on ? 2 : 1; },
         [](bool on) { std::snprintf(Party[1].Name, sizeof Party[1].Name, "%s", on ? "Zed" : "Aren"); }},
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
        c.unkeyedChange(false);
        PaintPicture();
        PaintPicture();
        shows = 0;
        for (int pass = 0; pass < 40; ++pass) PaintPicture();
        EXPECT_EQ(shows, 0) << "the frame on screen is the one that would be drawn";

        referenceOf(c.keyedChange);
        PaintPicture();
        EXPECT_EQ(shows, 1) << "shown at once";
        EXPECT_TRUE(SamePixels(ShownPage(), reference));

        referenceOf(c.unkeyedChange);
        for (int pass = 0; pass < 16; ++pass) PaintPicture();
        EXPECT_EQ(shows, 1) << "shown within 16 frames";
        EXPECT_TRUE(SamePixels(ShownPage(), reference));

        Talking = 0;
        MenuStage = 0;
        DrawReference(PaintPicture);
        shows = 0;
        PaintPicture();
        EXPECT_EQ(shows, 1) << "closed, the field shows again";
        EXPECT_TRUE(SamePixels(ShownPage(), reference));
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
