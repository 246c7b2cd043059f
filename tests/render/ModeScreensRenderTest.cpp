// Each screen of the main loop outside play, as one pass of the loop draws and shows it:
// game selection, title, difficulty list, story scroll, ending scroll, death screen and the
// exit question. Texts are checked where and in which colour they stand; each frame is also
// compared with its reference picture.
#include <allegro.h>
#include <gtest/gtest.h>

#include "data/Globals.h"
#include "data/LNCStructs.h"
#include "data/LNFMaps.h"
#include "engine/MainLoop.h"
#include "engine/ModeScreens.h"
#include "engine/Pages.h"
#include "engine/Pictures.h"
#include "tests/render/ScreenFixture.h"

namespace lnf {
namespace {

using test::ScreenTest;
using test::ShowsText;

// Rows stand 15 pixels apart from y = 200 and GameMenu counts from 1, so 2 is the row at 215, red
// while its neighbours stay grey.
TEST_F(ScreenTest, GameSelectionOffersThreeGames) {
    GameMenu = 2;
    MainLoopPass();
    // A wrong count ends the test here: with no frame recorded Last() returns null, and ShowsText
    // reads the picture's depth without a null check.
    ASSERT_EQ(frames.Count(), 1u);
    BITMAP* f = frames.Last();
    EXPECT_TRUE(ShowsText(f, "Please choose your game.", 220, 180, 128, 0, 128));
    EXPECT_TRUE(ShowsText(f, "Lanternfall I", 220, 200, 128, 128, 128));
    EXPECT_TRUE(ShowsText(f, "Lanternfall II", 220, 215, 255, 0, 0));
    EXPECT_TRUE(ShowsText(f, "Lanternfall III", 220, 230, 128, 128, 128));
    EXPECT_FALSE(ShowsText(f, "Lanternfall Ostrel", 220, 245, 128, 128, 128));
    EXPECT_EQ(EasyMode, 1) << "Normal is preselected";
    Expect(f, "screen_selection");
}

TEST_F(ScreenTest, GameSelectionOffersTheFourthGame) {
    // SMax 4 brings in the fourth row, at 200 + 3 * 15 = 245.
    SMax = 4;
    GameMenu = 4;
    MainLoopPass();
    BITMAP* f = frames.Last();
    EXPECT_TRUE(ShowsText(f, "Lanternfall III", 220, 230, 128, 128, 128));
    EXPECT_TRUE(ShowsText(f, "Lanternfall Ostrel", 220, 245, 255, 0, 0));
    Expect(f, "screen_selection_four");
}

TEST_F(ScreenTest, TitleWithNewGameAndLoadGame) {
    GameStart = GameStartTitle;
    GameMenu = 2;
    MainLoopPass();
    ASSERT_EQ(frames.Count(), 1u);
    BITMAP* f = frames.Last();
    EXPECT_TRUE(ShowsText(f, "New Game", 270, 347, 128, 128, 128));
    EXPECT_TRUE(ShowsText(f, "Load Game", 270, 377, 255, 255, 255));
    EXPECT_TRUE(ShowsText(f, "*Press ESC at anytime to end your game.", 170, 430, 255, 255, 255));
    Expect(f, "screen_title");
}

TEST_F(ScreenTest, TitleWithTheDifficultyList) {
    GameStart = GameStartTitle;
    // A non-zero EasyModeSelect puts three rows, 25 pixels apart, in place of the two title
    // entries; EasyMode 1 picks the middle one.
    EasyModeSelect = 1;
    EasyMode = 1;
    MainLoopPass();
    BITMAP* f = frames.Last();
    EXPECT_TRUE(ShowsText(f, "Hard", 270, 337, 128, 128, 128));
    EXPECT_TRUE(ShowsText(f, "Normal", 270, 362, 255, 255, 255));
    EXPECT_TRUE(ShowsText(f, "Easy", 270, 387, 128, 128, 128));
    Expect(f, "screen_difficulty");
}

TEST_F(ScreenTest, StoryScrollsUpAndStops) {
    GameStart = GameStartStory;
    StoryScroll = 100;
    MainLoopPass();
    BITMAP* f = frames.Last();
    EXPECT_TRUE(ShowsText(f, "Story 1 line 1", 130, 100, 255, 255, 255));
    EXPECT_TRUE(ShowsText(f, "Story 1 line 7", 130, 220, 255, 255, 255));
    EXPECT_TRUE(ShowsText(f, "Story 2 line 1", 130, 240, 255, 255, 255));
    EXPECT_TRUE(ShowsText(f, "Story 3 line 5", 130, 100 + 20 * 18, 255, 255, 255));
    EXPECT_EQ(StoryScroll, 99);
    EXPECT_TRUE(host.Slept(80));
    Expect(f, "screen_story");
    // At this limit the last of the 21 lines stands at -300 + 20 * 20 = 100.
    StoryScroll = -300;
    MainLoopPass();
    EXPECT_EQ(StoryScroll, -300) << "the scroll stops at -300";
    EXPECT_EQ(GameStart, GameStartStory);
}

TEST_F(ScreenTest, EndingScrollAndItsPrompt) {
    // The ending appears through GameEnd while GameStart still says play. Speech CurrSpeechID and
    // the one after it run as a single scroll, so speech 21 starts seven lines below speech 20, at
    // 100 + 7 * 20 = 240.
    SaveFiles[1].GameEnd = 1;
    GameStart = GameStartPlay;
    CurrSpeechID = 20;
    EndScroll = 100;
    MainLoopPass();
    BITMAP* f = frames.Last();
    EXPECT_TRUE(ShowsText(f, "The end, line 1", 130, 100, 255, 255, 255));
    EXPECT_TRUE(ShowsText(f, "Epilogue line 1", 130, 240, 255, 255, 255));
    EXPECT_FALSE(ShowsText(f, "*Press ESC then Y at anytime to end your game.", 170, 430, 255, 0,
                           255));
    EXPECT_EQ(EndScroll, 99);
    Expect(f, "screen_ending");
    EndScroll = -180;
    MainLoopPass();
    EXPECT_TRUE(ShowsText(frames.Last(), "*Press ESC then Y at anytime to end your game.", 170,
                          430, 255, 0, 255));
    EXPECT_EQ(EndScroll, -180);
}

TEST_F(ScreenTest, EndingOfTheLastSpeechReadsNoFurther) {
    SaveFiles[1].GameEnd = 1;
    // The second speech of the ending would be CurrSpeechID + 1, here kSpeeches, one past the last
    // index; the pass has to show this speech and stop there.
    CurrSpeechID = kSpeeches - 1;
    SetText(Speeches[kSpeeches - 1].Lines[1], "Last speech");
    EndScroll = 100;
    MainLoopPass();
    EXPECT_TRUE(ShowsText(frames.Last(), "Last speech", 130, 100, 255, 255, 255));
}

TEST_F(ScreenTest, DeathScreenThenTheTitle) {
    GameStart = GameStartDead;
    GameID = 2;
    // Two different values, so a swap of X and Y would show in SpriteX and SpriteY below.
    SetupGame[2].StartingX = 77;
    SetupGame[2].StartingY = 88;
    ASSERT_TRUE(SaveSetupGame());
    // Non-zero beforehand, so the zeros checked after the pass prove a reset.
    BattleBool = 1;
    DirectBool = 3;
    Dark = 1;
    MainLoopPass();
    ASSERT_EQ(frames.Count(), 2u) << "the death frame, then the title in the same pass";
    // Taken by index, since Last() would give the title that followed.
    BITMAP* death = frames[0];
    EXPECT_TRUE(ShowsText(death, "Thou art Dead.", 145, 335, 255, 0, 0));
    Expect(death, "screen_death");
    EXPECT_TRUE(ShowsText(frames[1], "New Game", 270, 347, 255, 255, 255));
    EXPECT_TRUE(host.Held(5000));
    EXPECT_EQ(GameStart, GameStartTitle);
    EXPECT_EQ(EasyModeSelect, 0);
    EXPECT_EQ(GameMenu, 1);
    EXPECT_EQ(BattleBool, 0);
    EXPECT_EQ(DirectBool, 0);
    EXPECT_EQ(Dark, 0);
    EXPECT_EQ(LandID, 1);
    EXPECT_EQ(SpriteX, 77);
    EXPECT_EQ(SpriteY, 88);
    EXPECT_EQ(Face, 1);
    EXPECT_EQ(Faceing, 1);
}

TEST_F(ScreenTest, ExitQuestionOverTheTitle) {
    GameStart = GameStartTitle;
    RUSure = 1;
    MainLoopPass();
    BITMAP* f = frames.Last();
    EXPECT_TRUE(ShowsText(f, "Don't forget to save with a priest,", 170, 170, 255, 0, 0));
    EXPECT_TRUE(ShowsText(f, "before exiting.", 170, 190, 255, 0, 0));
    EXPECT_TRUE(ShowsText(f, "Are you sure you want to exit the game?", 170, 210, 255, 255, 255));
    EXPECT_TRUE(ShowsText(f, "Press Y for Yes or N for No.", 170, 230, 255, 255, 255));
    Expect(f, "screen_exit_prompt");
}

}  // namespace
}  // namespace lnf
